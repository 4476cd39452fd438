// PNG files through libpng: the one encoder of pixel words into PNG data (8-bit RGB) that still
// pictures and the frames of animations share, the writer of encoded files, and the reader.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/backend/Image.h"
#include "platform/graphics/TBitmap.h"

// How the encoder filters the rows before compressing them. Adaptive lets libpng try every
// filter on every row; Sub takes one cheap filter, which compresses pictures of large flat
// areas (the frames of an animation) as well in a fraction of the time.
enum class TPngFilter { Adaptive, Sub };

// The PNG file contents of the pixels; EInvalidGraphic for an empty picture or when libpng
// fails.
std::vector<std::uint8_t> EncodePng(const backend::PixelView& Pixels,
                                    TPngFilter Filter = TPngFilter::Adaptive);
// Writes the pixels as a PNG file; EFCreateError with the file name when the picture is empty
// or the file cannot be written.
void SavePng(const backend::PixelView& Pixels, const AnsiString& FileName,
             TPngFilter Filter = TPngFilter::Adaptive);
void SavePng(const TBitmap& Bitmap, const AnsiString& FileName);
// Reads a PNG file into Bitmap (32 bits; alpha dropped); EInvalidGraphic when malformed.
void LoadPng(TBitmap& Bitmap, const AnsiString& FileName);

// Writes Bytes as the whole contents of a file; EFCreateError with the file name and the
// reason when it cannot.
void WriteFileBytes(const AnsiString& FileName, std::span<const std::uint8_t> Bytes);
