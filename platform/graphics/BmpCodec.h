// Reading and writing BMP data. The reader checks every size and offset against the buffer
// before it touches it and raises EInvalidGraphic("<name>: <reason>") for anything malformed
// or truncated; it never reads or writes outside its buffers. The declared size is checked
// before the picture is allocated: at most kMaxPictureSide a side (TBitmap.h), and no more
// pixels than the data can hold (uncompressed) or produce (RLE, see kRlePixelsPerByte).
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

// Each RLE pair of bytes draws at most a run of 255 pixels: a compressed picture may not declare
// more pixels than that many times half its data, so that a small file cannot make the reader
// allocate a large picture (an end-of-bitmap escape that leaves most of a picture blank is
// allowed within this bound only).
constexpr std::int64_t kRlePixelsPerByte = 255;

DecodedBmp DecodeBmp(std::span<const std::uint8_t> Data, const AnsiString& Name);
// Encodes pixels in the given format (palette formats take the nearest palette index).
std::vector<std::uint8_t> EncodeBmp(std::span<const std::uint32_t> Pixels, int Width, int Height,
                                    TPixelFormat Format, const std::vector<TColor>& Palette);
