// The window animation's page of the component gallery.
#pragma once

#include "platform/controls/TWinControl.h"
#include "platform/forms/TCustomForm.h"

// Fills a 720 x 520 page with a button per growth group ("A: 1-6, 21, 25, 29-40" ... "F: 26,
// 27") and "Random (0)", and an up-down for the steps (5 to 200 by 5, 60 at first). Each press
// opens a 400 x 260 sample window that grows into view through the group's next type (the
// group's types in turn), captioned with type and group, and vanishes through the same shapes
// when it is closed. The sample windows belong to the page. Reads no file.
void BuildTrevaloDemo(TWinControl* Page);

// Opens the sample window of effect type Typ (1..54, 0 for a random type per run) as a press
// would, with the steps the page's up-down shows; returns it (owned by the page).
TForm* OpenTrevaloDemoSample(TWinControl* Page, int Typ);
// The frame counter of the sample's animation: 0 before the first frame, n after frame n.
int TrevaloDemoSampleFrame(TForm* Sample);
