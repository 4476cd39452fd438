// Pixel operations of the shaped button's glyph images. Pixels are the 32-bit words of a
// TBitmap (0x00RRGGBB); masks are bitmaps whose white pixels mark the selected ones.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>

#include "platform/graphics/TBitmap.h"

// The grey of a pixel: v = (29 B + 150 G + 77 R) >> 8 in every channel.
std::uint32_t GreyPixel(std::uint32_t Pixel);
// Each channel c becomes 50 when it is 0, else min(c + c / 4, 255).
std::uint32_t BrightenPixel(std::uint32_t Pixel);
// Replaces every pixel of Bitmap by Filter(pixel), top row first.
void ApplyPixelFilter(TBitmap* Bitmap, std::uint32_t (*Filter)(std::uint32_t));

// Stands in a colour list of MakeColorMask for the colour of the source's bottom-left pixel.
constexpr TColor kBottomLeftColor = -1;

// Dest becomes a monochrome bitmap of Size whose pixel (x, y) is white when Source's pixel at
// Origin + (x, y) has one of Colors, else black (and black outside Source). The palette-relative
// flag of a colour is dropped; for a source of 4 bits or fewer a colour first becomes its
// nearest palette colour, as the colour-to-monochrome conversion of such a bitmap matches it.
void MakeColorMask(TBitmap* Dest, const TBitmap* Source, TPoint Origin, TPoint Size,
                   std::initializer_list<TColor> Colors);
// Every Dest pixel of the rectangle (Origin, Size) whose Mask pixel at (x, y) is white becomes
// Color.
void PaintThroughMask(const TBitmap* Mask, TBitmap* Dest, TPoint Origin, TPoint Size, TColor Color);
// A separate copy of Source: the same pixel format, palette, size and pixels.
std::unique_ptr<TBitmap> CopyAsDib(const TBitmap* Source);

// --- small helpers the image builds share ------------------------------------------------------
// Every pixel of Bitmap becomes Color.
void FillBitmap(TBitmap* Bitmap, TColor Color);
// Copies the part From of Source to At on Dest, clipped to both bitmaps.
void CopyPixels(TBitmap* Dest, TPoint At, const TBitmap* Source, const TRect& From);
// The colour of a pixel of Bitmap (0 <= X < Width, 0 <= Y < Height).
TColor PixelColor(const TBitmap* Bitmap, int X, int Y);
// Black pixels of a mask become white and the others black.
void InvertMask(TBitmap* Mask);
