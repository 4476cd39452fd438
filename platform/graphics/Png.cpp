#include "platform/graphics/Png.h"

#include <png.h>

#include <algorithm>
#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>

namespace {

void WriteToVector(png_structp png, png_bytep data, png_size_t size) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + size);
}

void FlushNothing(png_structp) {}

}  // namespace

std::vector<std::uint8_t> EncodePng(const backend::PixelView& Pixels, TPngFilter Filter) {
  if (Pixels.Empty()) throw EInvalidGraphic("Cannot encode an empty picture as PNG");
  std::vector<std::uint8_t> out;
  std::vector<std::uint8_t> row(static_cast<std::size_t>(Pixels.width) * 3);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (info == nullptr || setjmp(png_jmpbuf(png))) {  // libpng reports its errors by longjmp
    png_destroy_write_struct(&png, info ? &info : nullptr);
    throw EInvalidGraphic("Cannot encode a PNG image");
  }
  png_set_write_fn(png, &out, WriteToVector, FlushNothing);
  png_set_IHDR(png, info, png_uint_32(Pixels.width), png_uint_32(Pixels.height), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  if (Filter == TPngFilter::Sub) png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
  png_write_info(png, info);
  for (int y = 0; y < Pixels.height; ++y) {
    const std::uint32_t* src = Pixels.Row(y);
    for (int x = 0; x < Pixels.width; ++x) {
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

void SavePng(const backend::PixelView& Pixels, const AnsiString& FileName, TPngFilter Filter) {
  if (Pixels.Empty()) throw EFCreateError("Cannot save an empty picture to \"" + FileName + "\"");
  WriteFileBytes(FileName, EncodePng(Pixels, Filter));
}

void SavePng(const TBitmap& Bitmap, const AnsiString& FileName) {
  SavePng(Bitmap.View(), FileName);
}

void WriteFileBytes(const AnsiString& FileName, std::span<const std::uint8_t> Bytes) {
  std::FILE* f = std::fopen(FileName.c_str(), "wb");
  if (!f) throw EFCreateError("Cannot create file \"" + FileName + "\": " + std::strerror(errno));
  errno = 0;
  const bool written = std::fwrite(Bytes.data(), 1, Bytes.size(), f) == Bytes.size();
  int error = written ? 0 : errno;
  const bool closed = std::fclose(f) == 0;
  if (!closed && error == 0) error = errno;
  if (written && closed) return;
  throw EFCreateError("Cannot write file \"" + FileName +
                      "\": " + std::strerror(error != 0 ? error : EIO));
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
