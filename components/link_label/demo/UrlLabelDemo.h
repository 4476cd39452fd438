// The hyperlink label's page of the component gallery.
#pragma once

#include "platform/controls/TWinControl.h"

// Fills a 720 x 520 page with hyperlink labels: one with an address, one with a blank address
// (it opens its caption), one with a mail address in a larger font, and a line that shows what
// the last click handed to the desktop's opener. Right-clicking a label offers "Copy". Reads no
// file.
void BuildUrlLabelDemo(TWinControl* Page);
