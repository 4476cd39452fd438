/*
 * Builds an animation by taking finished PNG pictures apart and regrouping their compressed data,
 * which is never unpacked here. AddFrame encodes and hands over to AddPngFrame, which joins the
 * IDAT contents and keeps the first frame's IHDR for the whole animation. Save then writes the
 * chunks from these stored parts, so at least one frame must have been added before it.
 */
#include "platform/graphics/Apng.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>

#include "platform/graphics/Png.h"
#include "platform/rtl/FileIO.h"

namespace {

// PNG stores its integers with the highest byte first.
void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}
void PutU16(std::vector<std::uint8_t>& out, std::uint16_t v) {
  out.push_back(static_cast<std::uint8_t>(v >> 8));
  out.push_back(static_cast<std::uint8_t>(v));
}
std::uint32_t GetU32(const std::uint8_t* p) {
  return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

// Appends one chunk: length, type, data, CRC over type and data.
void PutChunk(std::vector<std::uint8_t>& out, const char type[4],
              const std::vector<std::uint8_t>& data) {
  PutU32(out, static_cast<std::uint32_t>(data.size()));
  // Kept as an index, because the inserts below may move the vector's storage. The CRC starts here
  // and so leaves out the length field.
  const std::size_t typeAt = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  uLong crc = crc32(0L, out.data() + typeAt, static_cast<uInt>(4 + data.size()));
  PutU32(out, static_cast<std::uint32_t>(crc));
}

constexpr std::uint8_t kSignature[8] = {137, 80, 78, 71, 13, 10, 26, 10};

// A frame's delay as the fraction numerator / denominator seconds of fcTL, both 16 bits: in
// milliseconds where it fits, else in the finest unit that holds it (up to 18 hours).
void PutDelay(std::vector<std::uint8_t>& out, int delayMs) {
  std::int64_t count = std::max(delayMs, 0);
  std::uint16_t perSecond = 1000;
  // A delay too long for 16 bits gives up precision step by step: 70000 ms becomes 7000 at 100 per
  // second. At one per second the loop stops and the count is capped at 65535. The 64-bit count
  // keeps the rounding from overflowing.
  while (count > 0xFFFF && perSecond > 1) {
    count = (count + 5) / 10;
    perSecond /= 10;
  }
  PutU16(out, static_cast<std::uint16_t>(std::min<std::int64_t>(count, 0xFFFF)));
  PutU16(out, perSecond);
}

}  // namespace

void TApngWriter::AddFrame(const backend::PixelView& Pixels, int DelayMs) {
  AddPngFrame(EncodePng(Pixels, TPngFilter::Sub), DelayMs);
}

void TApngWriter::AddPngFrame(const std::vector<std::uint8_t>& Png, int DelayMs) {
  TFrame frame;
  frame.DelayMs = DelayMs;
  // Walk the chunks after the signature: keep IHDR once and every IDAT's contents.
  for (std::size_t at = sizeof kSignature; at + 12 <= Png.size();) {
    const std::uint32_t length = GetU32(&Png[at]);
    // The 12 bytes are the length, type and CRC fields. The loop condition keeps this subtraction
    // from wrapping, and comparing without a sum lets no huge length slip past.
    if (length > Png.size() - at - 12) throw EInvalidGraphic("Truncated PNG chunk");
    const std::uint8_t* type = &Png[at + 4];
    const std::uint8_t* data = &Png[at + 8];
    if (std::memcmp(type, "IHDR", 4) == 0 && length >= 8) {
      const int width = static_cast<int>(GetU32(data)), height = static_cast<int>(GetU32(data + 4));
      if (!FFrames.empty() && (width != FWidth || height != FHeight))
        throw EInvalidGraphic("Animation frames differ in size");
      FWidth = width;
      FHeight = height;
      // Later frames are shown under this header as well, so they must share the first one's
      // colour type and bit depth, not just its size.
      if (FFrames.empty()) FHeader.assign(data, data + length);
    }
    // A PNG may split one zlib stream over several IDAT chunks; joined in file order they form
    // that stream again.
    if (std::memcmp(type, "IDAT", 4) == 0)
      frame.ImageData.insert(frame.ImageData.end(), data, data + length);
    at += 12 + length;
  }
  FFrames.push_back(std::move(frame));
}

void TApngWriter::SetLastFrameDelay(int DelayMs) {
  if (!FFrames.empty()) FFrames.back().DelayMs = DelayMs;
}

void TApngWriter::Save(const AnsiString& FileName) const {
  std::vector<std::uint8_t> out(kSignature, kSignature + sizeof kSignature);
  PutChunk(out, "IHDR", FHeader);
  std::vector<std::uint8_t> actl;
  PutU32(actl, static_cast<std::uint32_t>(FFrames.size()));
  PutU32(actl, 0);  // loop for ever
  PutChunk(out, "acTL", actl);

  std::uint32_t sequence = 0;
  for (std::size_t i = 0; i < FFrames.size(); ++i) {
    std::vector<std::uint8_t> fctl;
    // fcTL and fdAT chunks share one numbering, while IDAT has no number: with three frames the
    // fcTL chunks get 0, 1 and 3, and the fdAT chunks 2 and 4.
    PutU32(fctl, sequence++);
    PutU32(fctl, static_cast<std::uint32_t>(FWidth));
    PutU32(fctl, static_cast<std::uint32_t>(FHeight));
    PutU32(fctl, 0);  // x offset
    PutU32(fctl, 0);  // y offset
    PutDelay(fctl, FFrames[i].DelayMs);
    fctl.push_back(0);  // dispose: none
    fctl.push_back(0);  // blend: source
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
  ReplaceFile(FileName, out);
}
