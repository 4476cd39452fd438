// The dual list selector's page of the component gallery.
#pragma once

#include "platform/controls/TWinControl.h"

// Fills a 720 x 520 page with a selector of ten fruits carrying objects (the right list
// sorted), a label that counts the moves and one that shows the object of a clicked item; an
// owner-drawn selector of colours with swatches, its middle placed by hand and without the
// add-all button; a button that disables and enables the first selector; and one selector at
// the default size. Reads no file.
void BuildListSwapDemo(TWinControl* Page);
