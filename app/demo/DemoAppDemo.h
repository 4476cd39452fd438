// The demo application's page of the component gallery.
#pragma once

#include "platform/controls/TWinControl.h"

// Fills a 720 x 520 page that opens the demo's main window Form1 ("Trevalo form") from its
// description as an ordinary window (closing it returns to the gallery), with Form2 ("Hello")
// beside it for Form1's button, and a button that opens Form1 again. Both forms belong to the
// page and are the demo's Form1 and Form2 while it lives. Reads no file.
void BuildDemoAppDemo(TWinControl* Page);
