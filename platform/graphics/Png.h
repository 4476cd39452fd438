// PNG files through libpng: the one encoder of pixel words into PNG data (8-bit RGB) that still
// pictures and the frames of animations share, the writer of PNG files (through the rtl's safe
// ReplaceFile), and the reader.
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
// Writes the pixels as a PNG file, replacing it safely (ReplaceFile, FileIO.h); EFCreateError
// with the file name and the reason when the picture is empty or the file cannot be written.
void SavePng(const backend::PixelView& Pixels, const AnsiString& FileName,
             TPngFilter Filter = TPngFilter::Adaptive);
void SavePng(const TBitmap& Bitmap, const AnsiString& FileName);
// Decodes PNG data into 0xAARRGGBB words (alpha in the top byte, not premultiplied), with the
// errors of LoadPngFromBytes.
backend::Image DecodePng(std::span<const std::uint8_t> Data, const AnsiString& Name);
// Reads PNG data into Bitmap (32 bits; alpha dropped); EInvalidGraphic("<Name>: <reason>") when
// malformed, or when the declared size is beyond kMaxPictureSide or more than the data can
// hold. A failure leaves the bitmap as it was.
void LoadPngFromBytes(TBitmap& Bitmap, std::span<const std::uint8_t> Data, const AnsiString& Name);
// The same for a file of at most 256 MiB (kMaxPictureFileBytes); EFOpenError when it cannot be
// read.
void LoadPng(TBitmap& Bitmap, const AnsiString& FileName);
