// The folding panel's page of the component gallery.
#pragma once

#include "platform/controls/TWinControl.h"

// Fills a 720 x 520 page with three folding panels and a log of their four events: "Menu"
// along the top with buttons inside (it folds to an 18 pixel strip whose caption reads
// "Menu"), "Tools" along the left edge that opens only when its strip is clicked, and
// "Status" along the bottom, folded from the start. Reads no file.
void BuildPaneldowDemo(TWinControl* Page);
