/*
 * Encodes RGB images as PNG in memory and splices several of them into one animated PNG. AddFrame
 * encodes and hands over to AddPngFrame, which takes the PNG apart chunk by chunk and keeps the
 * compressed image data, the delay and the first frame's header. Save rebuilds a chunk stream from
 * those parts and passes it to WriteFileBytes, so pixels are not compressed a second time and the
 * last frame's delay can still change until then.
 */
#include "tools/effect_renderer/Apng.h"

#include <png.h>
#include <zlib.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>

#include "platform/rtl/SysUtils.h"

namespace render {

namespace {

// Most significant byte first, as PNG stores its integers: 0x01020304 goes out as 1, 2, 3, 4. The
// shift has to be signed, since the loop ends when it drops from 0 to -8.
void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}
void PutU16(std::vector<std::uint8_t>& out, std::uint16_t v) {
  out.push_back(static_cast<std::uint8_t>(v >> 8));
  out.push_back(static_cast<std::uint8_t>(v));
}
std::uint32_t GetU32(const std::uint8_t* p) {
  // The high bytes are widened before the shift, so a first byte of 128 or more does not land in
  // the sign bit of an int.
  return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

// Appends one chunk: length, type, data, CRC over type and data.
void PutChunk(std::vector<std::uint8_t>& out, const char type[4],
              const std::vector<std::uint8_t>& data) {
  PutU32(out, static_cast<std::uint32_t>(data.size()));
  // The length just written stays outside the checksum, which starts here. An offset is kept, not
  // a pointer, because the inserts below may reallocate the vector.
  const std::size_t typeAt = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  uLong crc = crc32(0L, out.data() + typeAt, static_cast<uInt>(4 + data.size()));
  PutU32(out, static_cast<std::uint32_t>(crc));
}

// libpng hands over its output piece by piece; the io pointer is the vector that EncodePng gave to
// png_set_write_fn.
void WriteToVector(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}
void FlushNothing(png_structp) {}

constexpr std::uint8_t kSignature[8] = {137, 80, 78, 71, 13, 10, 26, 10};

}  // namespace

std::vector<std::uint8_t> EncodePng(const TPixels& image) {
  std::vector<std::uint8_t> out;
  std::vector<std::uint8_t> row(static_cast<std::size_t>(image.Width) * 3);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // The pointers and both vectors are set up before setjmp, so a jump back here finds png and info
  // unchanged and passes over no destructor in this function.
  if (info == nullptr || setjmp(png_jmpbuf(png))) {  // libpng reports its errors by longjmp
    png_destroy_write_struct(&png, info ? &info : nullptr);
    throw EInvalidGraphic("Cannot encode a PNG image");
  }
  {
    png_set_write_fn(png, &out, WriteToVector, FlushNothing);
    png_set_IHDR(png, info, image.Width, image.Height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // The frames are large areas of flat colour: one cheap filter compresses them as well as
    // the adaptive choice and spares the time libpng spends trying every filter on every row.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_set_compression_level(png, 6);
    png_write_info(png, info);
    for (int y = 0; y < image.Height; ++y) {
      const std::uint32_t* src = image.Data.data() + static_cast<std::size_t>(y) * image.Width;
      for (int x = 0; x < image.Width; ++x) {
        row[3 * x] = static_cast<std::uint8_t>(src[x] >> 16);
        row[3 * x + 1] = static_cast<std::uint8_t>(src[x] >> 8);
        row[3 * x + 2] = static_cast<std::uint8_t>(src[x]);
      }
      png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
  }
  png_destroy_write_struct(&png, &info);
  return out;
}

void TApngWriter::AddFrame(const TPixels& image, int delayMs) {
  AddPngFrame(EncodePng(image), delayMs);
}

void TApngWriter::AddPngFrame(const std::vector<std::uint8_t>& png, int delayMs) {
  Frame frame;
  frame.DelayMs = delayMs;
  // Walk the chunks after the signature: keep IHDR once and every IDAT's contents.
  for (std::size_t at = sizeof kSignature; at + 12 <= png.size();) {
    const std::uint32_t length = GetU32(&png[at]);
    // The loop condition leaves at least 12 bytes for length, type and CRC, so this subtraction
    // cannot wrap.
    if (length > png.size() - at - 12) throw EInvalidGraphic("Truncated PNG chunk");
    const std::uint8_t* type = &png[at + 4];
    const std::uint8_t* data = &png[at + 8];
    if (std::memcmp(type, "IHDR", 4) == 0 && length >= 8) {
      const int width = static_cast<int>(GetU32(data)), height = static_cast<int>(GetU32(data + 4));
      if (!FFrames.empty() && (width != FWidth || height != FHeight))
        throw EInvalidGraphic("Animation frames differ in size");
      FWidth = width;
      FHeight = height;
      // The saved file has a single IHDR, so later frames must share the first one's bit depth and
      // colour type as well as its size.
      if (FFrames.empty()) FHeader.assign(data, data + length);
    }
    // A PNG may split its zlib stream over several IDAT chunks at any byte; joined in order they
    // are one stream again.
    if (std::memcmp(type, "IDAT", 4) == 0)
      frame.ImageData.insert(frame.ImageData.end(), data, data + length);
    // A 13-byte IHDR at offset 8 puts the next chunk at 8 + 12 + 13 = 33.
    at += 12 + length;
  }
  // Reached only after the whole walk, so an exception above adds no frame.
  FFrames.push_back(std::move(frame));
}

void TApngWriter::SetLastFrameDelay(int delayMs) {
  if (!FFrames.empty()) FFrames.back().DelayMs = delayMs;
}

void TApngWriter::Save(const std::string& fileName) const {
  std::vector<std::uint8_t> out(kSignature, kSignature + sizeof kSignature);
  PutChunk(out, "IHDR", FHeader);
  std::vector<std::uint8_t> actl;
  PutU32(actl, static_cast<std::uint32_t>(FFrames.size()));
  PutU32(actl, 0);  // loop for ever
  PutChunk(out, "acTL", actl);

  // One counter runs through fcTL and fdAT together, while IDAT carries no number: the first frame
  // uses 0, the second 1 and 2, the third 3 and 4.
  std::uint32_t sequence = 0;
  for (std::size_t i = 0; i < FFrames.size(); ++i) {
    std::vector<std::uint8_t> fctl;
    PutU32(fctl, sequence++);
    PutU32(fctl, static_cast<std::uint32_t>(FWidth));
    PutU32(fctl, static_cast<std::uint32_t>(FHeight));
    PutU32(fctl, 0);  // x offset
    PutU32(fctl, 0);  // y offset
    PutU16(fctl, static_cast<std::uint16_t>(FFrames[i].DelayMs));
    PutU16(fctl, 1000);  // delay in milliseconds
    fctl.push_back(0);   // dispose: none
    fctl.push_back(0);   // blend: source
    PutChunk(out, "fcTL", fctl);
    if (i == 0) {
      PutChunk(out, "IDAT", FFrames[i].ImageData);
    } else {
      std::vector<std::uint8_t> fdat;
      PutU32(fdat, sequence++);
      fdat.insert(fdat.end(), FFrames[i].ImageData.begin(), FFrames[i].ImageData.end());
      PutChunk(out, "fdAT", fdat);
    }
  }
  PutChunk(out, "IEND", {});
  WriteFileBytes(fileName, out);
}

void WriteFileBytes(const std::string& fileName, const std::vector<std::uint8_t>& out) {
  std::FILE* file = std::fopen(fileName.c_str(), "wb");
  bool written = file != nullptr && std::fwrite(out.data(), 1, out.size(), file) == out.size();
  // Buffered bytes may reach the disk only in fclose, so its result counts as part of the write.
  if (file != nullptr && std::fclose(file) != 0) written = false;
  if (!written)
    throw EFCreateError("Cannot create file \"" + fileName + "\": " + std::strerror(errno));
}

}  // namespace render
