// What controls last painted, read from the frame their form presented last, and pictures of
// them for a person to look at. Pixels are 0x00RRGGBB words. A change shows once the loop has
// repainted (Pump, or any input helper of the host).
#pragma once

#include <cstdint>
#include <string>

#include "platform/backend/headless/Scene.h"
#include "platform/controls/TControl.h"

// The control's whole rectangle as its form last showed it: (0, 0) is the control's outer
// top-left (its client origin unless it has a frame of its own); what lies outside the form's
// window is black. A form gives its whole window, frame included.
backend::Image PaintedPixels(const TControl* C);
// The pixel at the control's client point (X, Y). A point outside the form's last frame is a
// test failure and reads as 0xFFFFFFFF, which no pixel is.
std::uint32_t PaintedPixel(const TControl* C, int X, int Y);

// Writes PaintedPixels(C) as a PNG file under build/look/<test program>/, named after the
// running test (<Suite>.<Test>, then "-" and Name when given), and returns its path. The file is
// for looking at; no test compares it.
std::string SaveLook(const TControl* C, const std::string& Name = "");
