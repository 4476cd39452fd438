// Registers the published tables of the forms room for form descriptions: TCustomForm and TForm,
// TPopupMenu and TMenuItem, after the controls room's classes, and installs the loader that reads
// a form's description when TApplication::CreateForm creates it (StreamingForms.h). Calling it
// again changes nothing.
#pragma once

void RegisterFormsClasses();
