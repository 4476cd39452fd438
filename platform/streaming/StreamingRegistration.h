// Registers the published tables of the rtl's persistent classes: TComponent (Tag), TStrings
// (Strings) and TStringList. Every room's registration calls it first; calling it again changes
// nothing.
#pragma once

void RegisterStreamingClasses();
