// The shaped button's page of the component gallery.
#pragma once

#include "platform/controls/TWinControl.h"

// Fills a 720 x 520 page with shaped buttons: glyph buttons on one seven-cell strip, grouped
// toggles, a repeat button that counts, a split and a plain drop-down button with their menu, a
// disabled button in both looks, each caption layout, and glyphs of our own drawn in code with
// the cloud types and relief sizes. Reads no file.
void BuildShapedButtonDemo(TWinControl* Page);
// The button of the page to hover for a picture of the pulsing glow.
TControl* ShapedButtonDemoHoverTarget(TWinControl* Page);
