// The gradient painter's page of the component gallery.
#pragma once

#include "platform/controls/TWinControl.h"

// Fills a 720 x 520 page with the seven patterns, labelled; a 3 x 2 tiling; the soft vertical
// centre beside the plain one; an inverted centre; a gradient between system colours; and a
// gradient painted into a picture through SetCanvas. Reads no file.
void BuildGradientDemo(TWinControl* Page);
