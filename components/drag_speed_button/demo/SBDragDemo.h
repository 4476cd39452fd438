// The drag-aware speed button's page of the component gallery.
#pragma once

#include "platform/controls/TWinControl.h"

// Fills a 720 x 520 page with a list of colour names to drag from, three drag-aware speed
// buttons to drop on (one accepts and takes the colour, one refuses in its OnDragOver, one has
// no handler and so refuses too), a speed button from which a drag starts into the list, and
// a status line that tells what the drag meets. Reads no file.
void BuildSBDragDemo(TWinControl* Page);
