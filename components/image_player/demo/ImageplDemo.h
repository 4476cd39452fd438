// The image player's page of the component gallery.
#pragma once

#include "platform/controls/TWinControl.h"

// Fills a 720 x 520 page with two source strips of 4 x 2 numbered 64 x 64 frames (written as
// BMP files into a fresh temporary folder, removed again with the page) and three players of
// their 16 frames: forward, backward with step 3 between 3 and 14, and stretched to 128 x 128,
// each with a label that its OnChange keeps up to date. Reads no file of the source tree.
void BuildImageplDemo(TWinControl* Page);
