// What a form's window is to the desktop: its kind follows the form's border (a dialog frame
// makes a dialog, the tool frames a tool window), its size limits its Constraints, and every
// form offers the program's icon at each size the window system may show.
#pragma once

#include <vector>

#include "platform/backend/Backend.h"
#include "platform/controls/TSizeConstraints.h"
#include "platform/forms/FormTypes.h"

backend::WindowKind WindowKindOf(TFormBorderStyle Style);
// The limits as the form applies them: where a smallest size exceeds the largest, the largest
// wins.
backend::SizeLimits SizeLimitsOf(const TSizeConstraints& Constraints);
// ApplicationIcon at every one of ApplicationIconSizes, smallest first.
std::vector<backend::Image> ApplicationIcons();
