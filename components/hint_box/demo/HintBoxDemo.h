// The hint box's page of the component gallery.
#pragma once

#include "platform/controls/TWinControl.h"

// Fills a 720 x 520 page with a shadowed hint box showing headings, styles, named and numeric
// colours, two faces, the three alignments and a box colour; the same lines in plain mode; and
// a copy that stretches its content with its size. Reads no file.
void BuildHintBoxDemo(TWinControl* Page);
