// Writing what the headless screen shows to a PNG file.
#pragma once

#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Types.h"

// Writes the area of the headless screen (screen coordinates, clipped to the screen; an empty
// rectangle means the whole screen) as a PNG file. Raises EInvalidOperation when the running
// backend is not the headless one and EFCreateError when the file cannot be written.
void SaveScreenAreaToPng(const AnsiString& FileName, const TRect& Area);
