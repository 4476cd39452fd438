// What a form's window is to the desktop: its kind follows the form's border (a dialog frame
// makes a dialog, the tool frames a tool window), its size limits follow the border and
// Constraints, and every form offers the program's icon at each size the window system may show.
#pragma once

#include <vector>

#include "platform/backend/Backend.h"
#include "platform/controls/TSizeConstraints.h"
#include "platform/forms/FormFrame.h"
#include "platform/forms/FormTypes.h"

backend::WindowKind WindowKindOf(TFormBorderStyle Style);
// The sizes a window manager may give the form: for a border the user drags, Constraints and no
// smaller than the frame's own parts (TFormFrame::MinTrackSize); for one that can be neither
// dragged nor maximised (a dialog, a tool window, no border, a single border without a usable
// maximise box), the present size, so that the manager does not size it either; otherwise
// Constraints. Where a smallest size exceeds the largest, the largest wins, as in SetBounds.
backend::SizeLimits DesktopSizeLimits(TFormBorderStyle Style, const TFormFrame& Frame,
                                      const TSizeConstraints& Constraints);
// ApplicationIcon at every one of ApplicationIconSizes, smallest first.
std::vector<backend::Image> ApplicationIcons();
