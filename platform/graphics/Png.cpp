#include "platform/graphics/Png.h"

#include <png.h>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

void WriteToVector(png_structp png, png_bytep data, png_size_t size) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + size);
}

void FlushNothing(png_structp) {}

// libpng reports errors by longjmp; the encoder below only feeds it valid images, so an error
// here means memory ran out and the result is left empty.
std::vector<std::uint8_t> Encode(const std::uint32_t* pixels, int w, int h, int stride) {
  std::vector<std::uint8_t> out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return out;
  png_infop info = png_create_info_struct(png);
  std::vector<std::uint8_t> row(std::size_t(std::max(w, 1)) * 3);
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, info ? &info : nullptr);
    out.clear();
    return out;
  }
  png_set_write_fn(png, &out, WriteToVector, FlushNothing);
  png_set_IHDR(png, info, png_uint_32(w), png_uint_32(h), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < h; ++y) {
    const std::uint32_t* src = pixels + std::ptrdiff_t(y) * stride;
    for (int x = 0; x < w; ++x) {
      row[std::size_t(3 * x)] = std::uint8_t(src[x] >> 16);
      row[std::size_t(3 * x + 1)] = std::uint8_t(src[x] >> 8);
      row[std::size_t(3 * x + 2)] = std::uint8_t(src[x]);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}

void WriteFile(const std::vector<std::uint8_t>& data, const AnsiString& FileName) {
  if (data.empty()) throw EFCreateError("Cannot encode PNG file \"" + FileName + "\"");
  std::FILE* f = std::fopen(FileName.c_str(), "wb");
  if (!f) throw EFCreateError("Cannot create file \"" + FileName + "\"");
  const bool ok = std::fwrite(data.data(), 1, data.size(), f) == data.size();
  if (std::fclose(f) != 0 || !ok) throw EFCreateError("Cannot write file \"" + FileName + "\"");
}

}  // namespace

std::vector<std::uint8_t> EncodePng(const TBitmap& Bitmap) {
  if (Bitmap.Empty()) return {};
  return Encode(Bitmap.PixelData().data(), Bitmap.Width(), Bitmap.Height(), Bitmap.Width());
}

void SavePng(const TBitmap& Bitmap, const AnsiString& FileName) {
  if (Bitmap.Empty()) throw EFCreateError("Cannot save an empty picture to \"" + FileName + "\"");
  WriteFile(EncodePng(Bitmap), FileName);
}

void SavePngPixels(const std::uint32_t* Pixels, int Width, int Height, int Stride,
                   const AnsiString& FileName) {
  if (!Pixels || Width <= 0 || Height <= 0)
    throw EFCreateError("Cannot save an empty picture to \"" + FileName + "\"");
  WriteFile(Encode(Pixels, Width, Height, Stride), FileName);
}

void LoadPng(TBitmap& Bitmap, const AnsiString& FileName) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, FileName.c_str()))
    throw EInvalidGraphic(FileName + ": " + image.message);
  image.format = PNG_FORMAT_BGRA;
  if (image.width > 32768 || image.height > 32768) {
    png_image_free(&image);
    throw EInvalidGraphic(FileName + ": image too large");
  }
  std::vector<std::uint32_t> pixels(std::size_t(image.width) * image.height);
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
    png_image_free(&image);
    throw EInvalidGraphic(FileName + ": " + image.message);
  }
  TBitmap loaded(int(image.width), int(image.height));
  for (std::size_t i = 0; i < pixels.size(); ++i) loaded.PixelData()[i] = pixels[i] & 0xFFFFFF;
  loaded.SetPixelFormat(pf32bit);
  Bitmap.Assign(&loaded);
}
