// The hex log panel's page of the component gallery: one panel in the text view and one in
// the hex view, filled with fixed entries (multi-line ones, the bytes 0 and 255).
#pragma once

class TWinControl;

void BuildHexPanelDemo(TWinControl* Page);
