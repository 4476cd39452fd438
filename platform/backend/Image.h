// The platform's plain pixel buffer and its read-only view: 32-bit pixels, rows top first, each
// pixel the bytes blue, green, red, unused (the word 0x00RRGGBB on a little-endian machine).
//
// An Image is what the screen shows (the headless scene, a capture of the screen), a frame of an
// animation and the pixels of an image file; a TBitmap (platform/graphics) is a picture to draw
// on, and TBitmap::View() is the one conversion between the two: a view of the bitmap's own
// pixels in this layout, without a copy. Only standard types, so that every room can use it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace backend {

// A read-only view of pixels that someone else owns.
struct PixelView {
  int width = 0;
  int height = 0;
  int stride = 0;  // pixels per row
  const std::uint32_t* pixels = nullptr;

  const std::uint32_t* Row(int y) const { return pixels + static_cast<std::ptrdiff_t>(y) * stride; }
  bool Empty() const { return width <= 0 || height <= 0 || pixels == nullptr; }
};

// Pixels owned by value, `width` pixels per row.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;

  Image() = default;
  Image(int w, int h, std::uint32_t fill = 0)
      : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, fill) {}
  std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
  std::uint32_t& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  const std::uint32_t* Row(int y) const {
    return pixels.data() + static_cast<std::size_t>(y) * width;
  }
  std::uint32_t* Row(int y) { return pixels.data() + static_cast<std::size_t>(y) * width; }
  bool Empty() const { return width <= 0 || height <= 0; }
  PixelView View() const { return PixelView{width, height, width, pixels.data()}; }
  friend bool operator==(const Image&, const Image&) = default;
};

}  // namespace backend
