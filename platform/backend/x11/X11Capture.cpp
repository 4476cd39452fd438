// Reading the screen of the X11 backend: the root window's pixels through XGetImage.
#include "platform/backend/x11/X11Backend.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

// Xlib last: its macros would break the headers above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace backend::x11 {

namespace {

// The channel that `mask` selects from a pixel value, scaled to 8 bits.
std::uint32_t Channel(unsigned long pixel, unsigned long mask) {
  if (mask == 0) return 0;
  const int shift = __builtin_ctzl(mask);
  const unsigned long full = mask >> shift;
  const unsigned long value = (pixel & mask) >> shift;
  return static_cast<std::uint32_t>(full == 0xFF ? value : value * 255 / full);
}

// True when the image's rows are already 0x00RRGGBB words in this machine's byte order.
bool HoldsPixelWords(const XImage& image) {
  const int one = 1;
  const bool little_endian = *reinterpret_cast<const char*>(&one) == 1;
  return image.bits_per_pixel == 32 && image.red_mask == 0xFF0000 && image.green_mask == 0xFF00 &&
         image.blue_mask == 0xFF && image.byte_order == (little_endian ? LSBFirst : MSBFirst);
}

void CopyPixels(const XImage& shot, Image& out) {
  const bool words = HoldsPixelWords(shot);
  for (int y = 0; y < out.height; ++y) {
    std::uint32_t* row = out.Row(y);
    if (words) {
      std::memcpy(row, shot.data + static_cast<std::ptrdiff_t>(y) * shot.bytes_per_line,
                  static_cast<std::size_t>(out.width) * 4);
      for (int x = 0; x < out.width; ++x) row[x] &= 0xFFFFFF;
      continue;
    }
    for (int x = 0; x < out.width; ++x) {
      const unsigned long p = XGetPixel(const_cast<XImage*>(&shot), x, y);
      row[x] = Channel(p, shot.red_mask) << 16 | Channel(p, shot.green_mask) << 8 |
               Channel(p, shot.blue_mask);
    }
  }
}

}  // namespace

Image X11Backend::CaptureScreen(const Box& wanted) {
  const Box area{std::max(wanted.left, 0), std::max(wanted.top, 0),
                 std::min(wanted.right, ScreenWidth()), std::min(wanted.bottom, ScreenHeight())};
  if (area.left >= area.right || area.top >= area.bottom) return Image{};
  Sync();  // the screen shows every frame presented so far
  const int width = area.right - area.left, height = area.bottom - area.top;
  XImage* shot = XGetImage(FDisplay, FRoot, area.left, area.top, static_cast<unsigned>(width),
                           static_cast<unsigned>(height), AllPlanes, ZPixmap);
  if (shot == nullptr) throw std::runtime_error("x11 backend: cannot read the screen's pixels");
  Image out(width, height);
  CopyPixels(*shot, out);
  XDestroyImage(shot);
  return out;
}

}  // namespace backend::x11
