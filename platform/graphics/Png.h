// PNG output through libpng: for tests, tools and screenshots. Pixels are written as 8-bit RGB.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/graphics/TBitmap.h"

// Writes Bitmap as a PNG file; EFCreateError with the file name when it cannot be written.
void SavePng(const TBitmap& Bitmap, const AnsiString& FileName);
// The PNG file contents for Bitmap.
std::vector<std::uint8_t> EncodePng(const TBitmap& Bitmap);
// Writes Width x Height pixel words (0x00RRGGBB, rows top first, Stride words apart).
void SavePngPixels(const std::uint32_t* Pixels, int Width, int Height, int Stride,
                   const AnsiString& FileName);
// Reads a PNG file into Bitmap (32 bits; alpha dropped); EInvalidGraphic when malformed.
void LoadPng(TBitmap& Bitmap, const AnsiString& FileName);
