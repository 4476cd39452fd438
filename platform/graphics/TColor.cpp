#include "platform/graphics/TColor.h"

#include <array>
#include <cstddef>

namespace {

// The standard scheme: grey 3D faces, navy selection, pale yellow tooltips.
std::array<TColor, COLOR_ENDCOLORS> g_sysColors = {
    RGB(192, 192, 192),  // scroll bar
    RGB(0, 128, 128),    // desktop
    RGB(0, 0, 128),      // active caption
    RGB(128, 128, 128),  // inactive caption
    RGB(192, 192, 192),  // menu
    RGB(255, 255, 255),  // window
    RGB(0, 0, 0),        // window frame
    RGB(0, 0, 0),        // menu text
    RGB(0, 0, 0),        // window text
    RGB(255, 255, 255),  // caption text
    RGB(192, 192, 192),  // active border
    RGB(192, 192, 192),  // inactive border
    RGB(128, 128, 128),  // application workspace
    RGB(0, 0, 128),      // highlight
    RGB(255, 255, 255),  // highlight text
    RGB(192, 192, 192),  // button face
    RGB(128, 128, 128),  // button shadow
    RGB(128, 128, 128),  // grey text
    RGB(0, 0, 0),        // button text
    RGB(192, 192, 192),  // inactive caption text
    RGB(255, 255, 255),  // button highlight
    RGB(0, 0, 0),        // 3D dark shadow
    RGB(223, 223, 223),  // 3D light
    RGB(0, 0, 0),        // info text
    RGB(255, 255, 225),  // info background
    RGB(192, 192, 192),  // (unused index 25)
    RGB(0, 0, 255),      // hot-tracked item
    RGB(16, 132, 208),   // active caption gradient
    RGB(181, 181, 181),  // inactive caption gradient
    RGB(0, 0, 128),      // menu highlight
    RGB(192, 192, 192),  // menu bar
};

}  // namespace

TColor GetSysColor(int index) {
  if (index < 0 || index >= COLOR_ENDCOLORS) return 0;
  return g_sysColors[static_cast<std::size_t>(index)];
}

void SetSysColor(int index, TColor rgb) {
  if (index < 0 || index >= COLOR_ENDCOLORS) return;
  g_sysColors[static_cast<std::size_t>(index)] = rgb & 0xFFFFFF;
}

TColor ColorToRGB(TColor color) {
  if (color < 0) return GetSysColor(color & 0xFF);
  return color;
}

std::uint32_t ColorToPixel(TColor color) {
  const TColor rgb = ColorToRGB(color) & 0xFFFFFF;
  return static_cast<std::uint32_t>((GetRValue(rgb) << 16) | (GetGValue(rgb) << 8) |
                                    GetBValue(rgb));
}
