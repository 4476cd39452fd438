// Reading and writing BMP data. The reader checks every size and offset against the buffer
// before it touches it and raises EInvalidGraphic("<name>: <reason>") for anything malformed
// or truncated; it never reads or writes outside its buffers.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/graphics/TBitmap.h"

struct DecodedBmp {
  int Width = 0;
  int Height = 0;
  TPixelFormat Format = pf24bit;
  std::vector<TColor> Palette;        // for 1, 4 and 8 bits
  std::vector<std::uint32_t> Pixels;  // 0x00RRGGBB, top row first
};

// Largest width or height the reader accepts, and the largest pixel count.
constexpr int kBmpMaxSide = 32768;
constexpr std::int64_t kBmpMaxPixels = std::int64_t(1) << 26;

DecodedBmp DecodeBmp(std::span<const std::uint8_t> Data, const AnsiString& Name);
// Encodes pixels in the given format (palette formats take the nearest palette index).
std::vector<std::uint8_t> EncodeBmp(std::span<const std::uint32_t> Pixels, int Width, int Height,
                                    TPixelFormat Format, const std::vector<TColor>& Palette);
