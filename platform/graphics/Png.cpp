/*
 * Turns pixel words into PNG data and back through libpng, wholly in memory; the file functions
 * only add reading and writing around that. Encoding packs one row at a time into RGB bytes and
 * collects libpng's output in a vector. Decoding checks the raw header first, then lets libpng
 * fill an image, and the bitmap loader copies that into a temporary bitmap before assigning it to
 * the caller's. Failures of libpng leave as EInvalidGraphic after its structures are released.
 */
#include "platform/graphics/Png.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <new>

#include "platform/rtl/FileIO.h"

namespace {

// libpng hands over its output in pieces; each is appended to the vector registered as the io
// pointer in EncodePng.
void WriteToVector(png_structp png, png_bytep data, png_size_t size) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + size);
}

// Passed explicitly because libpng's default flush would treat the io pointer as a stdio file.
void FlushNothing(png_structp) {}

// Reads four bytes, which the caller must have checked exist. For example 00 00 01 2C gives 300.
std::uint32_t BigEndian32(const std::uint8_t* p) {
  return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

// Deflate turns at most 1032 bytes into two bits (a match of 258 bytes): no PNG data can
// produce more than this many bytes of image rows per byte of the file.
constexpr std::uint64_t kDeflateMaxRatio = 1032;

// The size in the header, checked before anything is allocated: within the picture bounds, and
// no more pixels than the file's compressed data can produce at the densest packing of its
// colour type (the rows of a 1-bit grey picture of W x H hold at least W x H / 8 bytes).
void CheckPngHeader(std::span<const std::uint8_t> Data, const AnsiString& Name) {
  static constexpr std::uint8_t kSignature[8] = {137, 80, 78, 71, 13, 10, 26, 10};
  // 33 bytes cover the signature (8) and the whole IHDR chunk: length, type, 13 data bytes and
  // checksum. The fixed offsets read below therefore lie inside the data.
  if (Data.size() < 33 || std::memcmp(Data.data(), kSignature, 8) != 0 ||
      std::memcmp(Data.data() + 12, "IHDR", 4) != 0)
    throw EInvalidGraphic(Name + ": not a PNG file");
  const std::uint32_t width = BigEndian32(&Data[16]), height = BigEndian32(&Data[20]);
  const unsigned depth = Data[24], colourType = Data[25];
  // Palette pictures (type 3) store one index per pixel, so they count as one channel, like grey.
  const unsigned channels = colourType == 2 ? 3 : colourType == 4 ? 2 : colourType == 6 ? 4 : 1;
  if (width == 0 || height == 0) throw EInvalidGraphic(Name + ": invalid image size");
  CheckPictureSize(width, height, Name);
  // The side check has already passed, so 64 bits hold this product easily.
  const std::uint64_t rowBits = std::uint64_t(width) * height * depth * channels;
  // For example, 1000 bytes of data allow 1,032,000 bytes of rows, so a 1000 x 1000 picture in
  // 8-bit RGB, which needs 3,000,000, is refused.
  if (rowBits / 8 > kDeflateMaxRatio * Data.size())
    throw EInvalidGraphic(Name + ": image data too short for " + std::to_string(width) + " x " +
                          std::to_string(height) + " pixels");
}

}  // namespace

std::vector<std::uint8_t> EncodePng(const backend::PixelView& Pixels, TPngFilter Filter) {
  if (Pixels.Empty()) throw EInvalidGraphic("Cannot encode an empty picture as PNG");
  std::vector<std::uint8_t> out;
  std::vector<std::uint8_t> row(static_cast<std::size_t>(Pixels.width) * 3);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // The null test comes first so that setjmp is not reached without a valid png. A later libpng
  // error returns here with a nonzero value and takes the same cleanup path.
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
      // The word 0x00FF8040 becomes the bytes FF, 80, 40; the top byte is dropped.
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
  // Tested here too, so that an empty picture raises the file error and not EncodePng's
  // EInvalidGraphic.
  if (Pixels.Empty())
    throw EFCreateError("Cannot create file \"" + FileName + "\": the picture is empty");
  ReplaceFile(FileName, EncodePng(Pixels, Filter));
}

void SavePng(const TBitmap& Bitmap, const AnsiString& FileName) {
  SavePng(Bitmap.View(), FileName);
}

backend::Image DecodePng(std::span<const std::uint8_t> Data, const AnsiString& Name) {
  CheckPngHeader(Data, Name);
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, Data.data(), Data.size()))
    throw EInvalidGraphic(Name + ": " + image.message);
  image.format = PNG_FORMAT_BGRA;  // the bytes of 0xAARRGGBB words
  backend::Image decoded;
  try {
    // The memory failure is caught so that libpng's read state is freed before the error goes on.
    decoded = backend::Image(int(image.width), int(image.height));
  } catch (const std::bad_alloc&) {
    png_image_free(&image);
    throw EInvalidGraphic(Name + ": not enough memory for " + std::to_string(image.width) + " x " +
                          std::to_string(image.height) + " pixels");
  }
  // A row stride of 0 means tightly packed rows, matching the pixel vector.
  if (!png_image_finish_read(&image, nullptr, decoded.pixels.data(), 0, nullptr)) {
    const AnsiString reason = image.message;
    png_image_free(&image);
    throw EInvalidGraphic(Name + ": " + reason);
  }
  return decoded;
}

void LoadPngFromBytes(TBitmap& Bitmap, std::span<const std::uint8_t> Data, const AnsiString& Name) {
  const backend::Image decoded = DecodePng(Data, Name);
  // Work happens in a local bitmap, so an exception before Assign leaves the caller's untouched.
  // Assign also replaces its format, palette and transparency settings with those of the local
  // one.
  TBitmap loaded(decoded.width, decoded.height);
  for (std::size_t i = 0; i < decoded.pixels.size(); ++i)
    loaded.PixelData()[i] = decoded.pixels[i] & 0xFFFFFF;
  loaded.SetPixelFormat(pf32bit);
  Bitmap.Assign(&loaded);
}

void LoadPng(TBitmap& Bitmap, const AnsiString& FileName) {
  const AnsiString data = ReadRegularFile(FileName, kMaxPictureFileBytes);
  LoadPngFromBytes(Bitmap, {reinterpret_cast<const std::uint8_t*>(data.data()), data.size()},
                   FileName);
}
