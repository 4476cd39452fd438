// Writing what the screen shows to a PNG file.
#pragma once

#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Types.h"

// Writes the area of the screen (screen coordinates, clipped to the screen; an empty rectangle
// means the whole screen) as the running backend shows it, as a PNG file. Raises
// EInvalidOperation when no part of the area is on the screen and EFCreateError when the file
// cannot be written.
void SaveScreenAreaToPng(const AnsiString& FileName, const TRect& Area);
