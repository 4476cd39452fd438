// The date/time editor's page of the component gallery.
#pragma once

#include "platform/controls/TWinControl.h"

// Fills a 720 x 520 page with date/time editors on fixed values: the default format; weekday
// and month names; field-wise steps with seconds under a limit; quarter-hour rounding without
// the now button; a larger font on the 12-hour clock; and a label that shows every OnChange.
// Reads no file.
void BuildEditTimeDemo(TWinControl* Page);
