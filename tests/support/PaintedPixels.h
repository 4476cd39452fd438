// What controls last painted, read from the frame their form presented last (windows above it,
// the form's shape and the screen's edge change nothing there), and pictures of what the screen
// shows, for a person to look at. Pixels are 0x00RRGGBB words. A change shows once the loop has
// repainted (Pump, or any input helper of the host).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/backend/Image.h"
#include "platform/controls/TControl.h"

// The control's whole rectangle as its form last showed it: (0, 0) is the control's outer
// top-left (its client origin unless it has a frame of its own); what lies outside the form's
// window is black. A form gives its whole window, frame included.
backend::Image PaintedPixels(const TControl* C);
// The pixel at the control's client point (X, Y). A point outside the form's last frame is a
// test failure and reads as 0xFFFFFFFF, which no pixel is.
std::uint32_t PaintedPixel(const TControl* C, int X, int Y);

// Writes what the screen shows at the control's rectangle (a menu or hint over it included,
// cut at the screen's edge) as a PNG file under build/look/<test program>/, named after the
// running test (<Suite>.<Test>, then "-" and Name when given), and returns its path. The file
// is for looking at; no test compares it.
std::string SaveLook(const TControl* C, const std::string& Name = "");
// Writes pictures side by side as one PNG under the same folder and name rule, each pixel
// Scale x Scale (a sheet of small images to look at), with Columns pictures a row and a grey
// gap between them; returns its path.
std::string SaveLookSheet(const std::vector<backend::Image>& Pictures, const std::string& Name,
                          int Scale = 1, int Columns = 0);
