// Cursor files: a directory (type 2) whose first entry holds the hot spot, then a bitmap
// header, a two-entry palette, the colour rows and the mask rows, both bottom-up and padded to
// four bytes. A pixel whose mask bit is set is transparent (an inverted pixel, mask and colour
// both set, is shown black); the others take their palette colour, black or white.
#include "platform/controls/CursorsLoad.h"

#include "platform/rtl/Resources.h"

namespace {

std::uint32_t Le(std::span<const std::uint8_t> D, size_t At, int Bytes) {
  std::uint32_t v = 0;
  for (int i = Bytes - 1; i >= 0; --i) v = (v << 8) | D[At + static_cast<size_t>(i)];
  return v;
}

bool Bit(std::span<const std::uint8_t> D, size_t RowStart, int X) {
  return (D[RowStart + static_cast<size_t>(X / 8)] >> (7 - X % 8)) & 1;
}

}  // namespace

std::optional<backend::CursorImage> DecodeCursorFile(std::span<const std::uint8_t> D) {
  if (D.size() < 22 || Le(D, 0, 2) != 0 || Le(D, 2, 2) != 2 || Le(D, 4, 2) == 0)
    return std::nullopt;
  backend::CursorImage img;
  img.hot_x = static_cast<int>(Le(D, 10, 2));
  img.hot_y = static_cast<int>(Le(D, 12, 2));
  size_t bmp = Le(D, 18, 4);
  if (bmp + 40 + 8 > D.size() || Le(D, bmp, 4) < 40) return std::nullopt;
  int width = static_cast<int>(Le(D, bmp + 4, 4));
  int height = static_cast<int>(Le(D, bmp + 8, 4)) / 2;  // colour and mask rows
  if (Le(D, bmp + 14, 2) != 1 || width <= 0 || height <= 0 || width > 256 || height > 256)
    return std::nullopt;
  size_t palette = bmp + Le(D, bmp, 4);
  size_t stride = static_cast<size_t>((width + 31) / 32 * 4);
  size_t colours = palette + 8;
  size_t masks = colours + stride * static_cast<size_t>(height);
  if (masks + stride * static_cast<size_t>(height) > D.size()) return std::nullopt;
  auto white = [&](size_t entry) {
    size_t at = palette + entry * 4;
    return D[at] + D[at + 1] + D[at + 2] > 3 * 127;
  };
  img.width = width;
  img.height = height;
  img.pixels.assign(static_cast<size_t>(width * height), 0);
  for (int y = 0; y < height; ++y) {
    size_t row = static_cast<size_t>(height - 1 - y) * stride;  // bottom-up
    for (int x = 0; x < width; ++x) {
      bool mask = Bit(D, masks + row, x);
      bool colour = Bit(D, colours + row, x);
      std::uint8_t& p = img.pixels[static_cast<size_t>(y * width + x)];
      if (mask)
        p = colour ? 1 : 0;
      else
        p = white(colour ? 1 : 0) ? 2 : 1;
    }
  }
  if (img.hot_x >= width || img.hot_y >= height) img.hot_x = img.hot_y = 0;
  return img;
}

HCURSOR LoadCursor(HINSTANCE, const char* Name) {
  auto data = FindResource(Name != nullptr ? Name : "");
  if (auto img = DecodeCursorFile(data)) return CreateCursorFromImage(*img);
  return GetCursorHandle(crArrow);
}
