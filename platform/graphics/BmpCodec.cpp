// The BMP reader and writer. Every read goes through Reader, which checks the offset against
// the buffer, so malformed input can only end in EInvalidGraphic.
#include "platform/graphics/BmpCodec.h"

#include <algorithm>
#include <bit>
#include <new>
#include <unordered_map>

namespace {

constexpr std::uint32_t kBiRgb = 0, kBiRle8 = 1, kBiRle4 = 2, kBiBitfields = 3,
                        kBiAlphaBitfields = 6;

// A view of the file's bytes with little-endian reads. U8, U16 and U32 do not test the offset
// themselves: a Need that covers the bytes must come first, in the same function or in its caller.
// Name is held by reference and must outlive the Reader.
struct Reader {
  std::span<const std::uint8_t> Data;
  const AnsiString& Name;

  [[noreturn]] void Fail(const AnsiString& reason) const {
    throw EInvalidGraphic(Name + ": " + reason);
  }
  // Compares the size with what is left after the offset instead of adding the two, so large
  // values taken from the file cannot wrap around and pass.
  void Need(std::uint64_t offset, std::uint64_t size, const char* what) const {
    if (offset > Data.size() || size > Data.size() - offset) Fail(AnsiString("truncated ") + what);
  }
  std::uint32_t U8(std::uint64_t at) const { return Data[at]; }
  std::uint32_t U16(std::uint64_t at) const { return Data[at] | (Data[at + 1] << 8); }
  std::uint32_t U32(std::uint64_t at) const { return U16(at) | (U16(at + 2) << 16); }
};

// The checked result of ReadHeader, on which the decoders rely: positive sizes, a supported pair
// of depth and compression, and a PixelOffset not beyond the end of the data. Masks matter for 16
// and 32 bits only, Palette for 8 bits and fewer.
struct Header {
  int Width = 0;
  int Height = 0;  // always positive here
  bool TopDown = false;
  int Bits = 0;
  std::uint32_t Compression = kBiRgb;
  std::uint32_t Masks[3] = {0, 0, 0};
  std::vector<TColor> Palette;
  std::uint64_t PixelOffset = 0;
};

// One colour channel given by a bit mask, scaled to 0..255.
struct Channel {
  std::uint32_t Mask = 0;
  int Shift = 0;
  int Bits = 0;
  explicit Channel(std::uint32_t mask) : Mask(mask) {
    if (mask == 0) return;
    Shift = std::countr_zero(mask);
    Bits = std::popcount(mask);
  }
  // Narrow channels are scaled with rounding so that the highest value gives 255: with 5 bits, 31
  // gives 255 and 16 gives (16 * 255 + 15) / 31 = 132. Channels of 8 bits or more keep their top 8
  // bits, and a zero mask reads as 0.
  std::uint32_t Get(std::uint32_t v) const {
    if (Bits == 0) return 0;
    const std::uint32_t c = (v & Mask) >> Shift;
    if (Bits >= 8) return (c >> (Bits - 8)) & 0xFF;
    const std::uint32_t max = (1u << Bits) - 1;
    return (c * 255 + max / 2) / max;
  }
};

void ReadPalette(const Reader& r, Header& h, std::uint64_t at, std::uint32_t used, int entrySize) {
  if (h.Bits > 8) return;
  const std::uint32_t max = 1u << h.Bits;
  // A count of 0, or one above what the depth can index, means the full table: 4 bits with used =
  // 0 reads 16 entries.
  const std::uint32_t count = used == 0 || used > max ? max : used;
  r.Need(at, std::uint64_t(count) * entrySize, "colour table");
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::uint64_t e = at + std::uint64_t(i) * entrySize;
    // Entries are stored as blue, green, red; the fourth byte of a 4-byte entry is skipped.
    h.Palette.push_back(RGB(int(r.U8(e + 2)), int(r.U8(e + 1)), int(r.U8(e))));
  }
}

Header ReadHeader(const Reader& r) {
  r.Need(0, 18, "file header");
  if (r.U8(0) != 'B' || r.U8(1) != 'M') r.Fail("not a bitmap file (bad signature)");
  Header h;
  h.PixelOffset = r.U32(10);
  const std::uint32_t infoSize = r.U32(14);
  if (infoSize != 12 && infoSize < 40)
    r.Fail("unsupported header size " + std::to_string(infoSize));
  r.Need(14, infoSize, "bitmap header");
  std::int64_t width, height;
  std::uint32_t used = 0;
  // The 12-byte header has unsigned 16-bit sizes and neither a compression field nor a colour
  // count, so those keep their defaults. The longer headers share the layout of their first 40
  // bytes, which is as far as the fields below reach.
  if (infoSize == 12) {
    width = r.U16(18);
    height = r.U16(20);
    h.Bits = int(r.U16(24));
  } else {
    width = std::int32_t(r.U32(18));
    height = std::int32_t(r.U32(22));
    h.Bits = int(r.U16(28));
    h.Compression = r.U32(30);
    used = r.U32(46);
  }
  if (width <= 0) r.Fail("invalid width " + std::to_string(width));
  if (height == 0) r.Fail("invalid height 0");
  h.TopDown = height < 0;
  // The 64-bit type matters here: -2147483648 has no positive counterpart in 32 bits.
  height = height < 0 ? -height : height;
  // Must come before the casts to int and before anything is computed from the size.
  CheckPictureSize(width, height, r.Name);
  h.Width = int(width);
  h.Height = int(height);
  switch (h.Bits) {
    case 1:
    case 4:
    case 8:
    case 16:
    case 24:
    case 32:
      break;
    default:
      r.Fail("unsupported bit depth " + std::to_string(h.Bits));
  }
  const std::uint32_t c = h.Compression;
  const bool ok = c == kBiRgb || (c == kBiRle8 && h.Bits == 8) || (c == kBiRle4 && h.Bits == 4) ||
                  ((c == kBiBitfields || c == kBiAlphaBitfields) && (h.Bits == 16 || h.Bits == 32));
  if (!ok) {
    r.Fail("unsupported compression " + std::to_string(c) + " for " + std::to_string(h.Bits) +
           " bits");
  }
  if ((c == kBiRle8 || c == kBiRle4) && h.TopDown) r.Fail("top-down bitmaps cannot be compressed");
  std::uint64_t paletteAt = 14 + std::uint64_t(infoSize);
  if (c == kBiBitfields || c == kBiAlphaBitfields) {
    // A 40-byte header is followed by the masks; later headers contain them.
    const std::uint64_t at = 14 + 40;
    r.Need(at, 12, "colour masks");
    for (int i = 0; i < 3; ++i) {
      const std::uint32_t m = h.Masks[i] = r.U32(at + 4 * std::uint64_t(i));
      // Each channel must be one run of bits within the pixel.
      const std::uint32_t run = m == 0 ? 0 : m >> std::countr_zero(m);
      // Shifted down to bit 0, an unbroken run has no bit in common with the next number: 0x07E0
      // becomes 0x3F, and 0x3F & 0x40 is 0. A mask with a gap such as 5 gives 5 & 6 = 4 and fails.
      // A zero mask passes and its channel reads as 0.
      if ((run & (run + 1)) != 0 || (h.Bits == 16 && m > 0xFFFF)) r.Fail("invalid colour masks");
    }
    if (infoSize == 40) paletteAt += c == kBiAlphaBitfields ? 16 : 12;
  } else if (h.Bits == 16) {
    // Without masks in the file, 16-bit pixels have five bits a channel with the top bit unused.
    h.Masks[0] = 0x7C00, h.Masks[1] = 0x03E0, h.Masks[2] = 0x001F;
  } else if (h.Bits == 32) {
    h.Masks[0] = 0xFF0000, h.Masks[1] = 0xFF00, h.Masks[2] = 0xFF;
  }
  ReadPalette(r, h, paletteAt, used, infoSize == 12 ? 3 : 4);
  // This bounds only the start of the pixels. DecodeBmp subtracts PixelOffset from the data size
  // later and relies on it.
  if (h.PixelOffset == 0 || h.PixelOffset > r.Data.size()) r.Fail("truncated pixel data");
  return h;
}

TPixelFormat FormatOf(const Header& h) {
  switch (h.Bits) {
    case 1:
      return pf1bit;
    case 4:
      return pf4bit;
    case 8:
      return pf8bit;
    case 16:
      // The green mask alone decides: six bits at 0x07E0 mean pf16bit, anything else is reported
      // as pf15bit. Decoding goes by the masks themselves, so the choice does not alter the
      // pixels.
      return h.Masks[1] == 0x07E0 ? pf16bit : pf15bit;
    case 24:
      return pf24bit;
    default:
      return pf32bit;
  }
}

std::uint32_t PaletteIndexPixel(const Header& h, std::uint32_t index) {
  // Pictures above 8 bits have no palette and still get here, through the initial fill in
  // DecodeBmp.
  if (h.Palette.empty()) return 0;
  if (index >= h.Palette.size()) index = 0;  // out-of-range indexes show the first entry
  return ColorToPixel(h.Palette[index]);
}

// Bytes per stored row, rounded up to a multiple of 4: three pixels of 24 bits are 72 bits, (72 +
// 31) / 32 = 3 words, so 12 bytes. The 64-bit arithmetic keeps wide rows from overflowing.
std::uint64_t RowStride(const Header& h) {
  return ((std::uint64_t(h.Width) * h.Bits + 31) / 32) * 4;
}

// Reads without Need, because DecodeBmp has already checked that the full rows lie within the
// data. The output is top row first whichever way the file stores its rows.
void DecodeUncompressed(const Reader& r, const Header& h, std::vector<std::uint32_t>& out) {
  const std::uint64_t stride = RowStride(h);
  const Channel red(h.Masks[0]), green(h.Masks[1]), blue(h.Masks[2]);
  for (int row = 0; row < h.Height; ++row) {
    const int y = h.TopDown ? row : h.Height - 1 - row;
    const std::uint64_t base = h.PixelOffset + stride * std::uint64_t(row);
    std::uint32_t* dst = out.data() + std::size_t(y) * std::size_t(h.Width);
    for (int x = 0; x < h.Width; ++x) {
      const std::uint64_t bit = std::uint64_t(x) * h.Bits;
      const std::uint64_t at = base + bit / 8;
      switch (h.Bits) {
        case 1:
          // The leftmost pixel sits in the highest bit: x = 10 reads the second byte shifted right
          // by 5.
          dst[x] = PaletteIndexPixel(h, (r.U8(at) >> (7 - bit % 8)) & 1);
          break;
        case 4:
          dst[x] = PaletteIndexPixel(h, (r.U8(at) >> (4 - bit % 8)) & 15);
          break;
        case 8:
          dst[x] = PaletteIndexPixel(h, r.U8(at));
          break;
        case 24:
          dst[x] = r.U8(at) | (r.U8(at + 1) << 8) | (r.U8(at + 2) << 16);
          break;
        default: {
          const std::uint32_t v = h.Bits == 16 ? r.U16(at) : r.U32(at);
          dst[x] = (red.Get(v) << 16) | (green.Get(v) << 8) | blue.Get(v);
        }
      }
    }
  }
}

// Run-length data: (count, index) pairs, or 0 followed by an escape (0 end of line, 1 end of
// bitmap, 2 delta, n >= 3 literal run padded to 16 bits). Writes outside the picture are
// dropped; data that ends before the picture is complete is an error.
void DecodeRle(const Reader& r, const Header& h, std::vector<std::uint32_t>& out) {
  const bool four = h.Compression == kBiRle4;
  std::uint64_t at = h.PixelOffset;
  int x = 0, row = 0;  // row 0 is the bottom row
  // x moves on even when the pixel is dropped, so a run past the right edge does not wrap into the
  // next row.
  auto put = [&](std::uint32_t index) {
    if (x < h.Width && row < h.Height)
      out[std::size_t(h.Height - 1 - row) * std::size_t(h.Width) + std::size_t(x)] =
          PaletteIndexPixel(h, index);
    ++x;
  };
  // Drawing pixels never changes the row. The loop ends when an end of line or a delta brings row
  // to the height, or at the end-of-bitmap escape.
  while (row < h.Height) {
    r.Need(at, 2, "compressed pixel data");
    const std::uint32_t count = r.U8(at), value = r.U8(at + 1);
    at += 2;
    if (count > 0) {
      // With 4 bits a run alternates between the two halves of its byte, high half first: count 5
      // with value 0x12 draws 1, 2, 1, 2, 1.
      for (std::uint32_t i = 0; i < count; ++i)
        put(four ? ((i % 2 == 0) ? value >> 4 : value & 15) : value);
      continue;
    }
    if (value == 0) {
      x = 0;
      ++row;
    } else if (value == 1) {
      // Pixels not drawn so far keep the colour of entry 0 from the initial fill.
      return;
    } else if (value == 2) {
      r.Need(at, 2, "compressed pixel data");
      // The delta only moves the position, right and up; the pixels it jumps over keep the initial
      // fill.
      x += int(r.U8(at));
      row += int(r.U8(at + 1));
      at += 2;
    } else {
      // Two 4-bit pixels share a byte, so a literal run of 5 takes 3 bytes, and the padding below
      // moves on by 4.
      const std::uint64_t bytes = four ? (value + 1) / 2 : value;
      r.Need(at, bytes, "compressed pixel data");
      for (std::uint32_t i = 0; i < value; ++i) {
        const std::uint32_t b = r.U8(at + (four ? i / 2 : i));
        put(four ? ((i % 2 == 0) ? b >> 4 : b & 15) : b);
      }
      at += (bytes + 1) & ~std::uint64_t(1);
    }
    if (x > h.Width + 255) x = h.Width;  // keep the counter bounded on hostile input
  }
}

}  // namespace

// Checks first, allocates next and decodes last. The decoders write straight into Pixels, which
// must already have its full size.
DecodedBmp DecodeBmp(std::span<const std::uint8_t> Data, const AnsiString& Name) {
  const Reader r{Data, Name};
  const Header h = ReadHeader(r);
  DecodedBmp out;
  out.Width = h.Width;
  out.Height = h.Height;
  out.Format = FormatOf(h);
  out.Palette = h.Palette;
  if (out.Format <= pf8bit && out.Palette.empty()) out.Palette = DefaultPalette(out.Format);
  const bool rle = h.Compression == kBiRle8 || h.Compression == kBiRle4;
  // Check the size of the data before allocating the picture.
  if (!rle) r.Need(h.PixelOffset, RowStride(h) * std::uint64_t(h.Height), "pixel data");
  // For example, 100 bytes of data are 50 pairs and allow 50 * 255 = 12750 pixels, so a declared
  // 200 x 100 is refused. The product is taken in 64 bits.
  if (rle && std::int64_t(h.Width) * h.Height >
                 kRlePixelsPerByte * std::int64_t((Data.size() - h.PixelOffset) / 2)) {
    r.Fail("compressed pixel data too short for " + std::to_string(h.Width) + " x " +
           std::to_string(h.Height) + " pixels");
  }
  try {
    // Filled with palette entry 0, since run-length data may leave pixels undrawn.
    out.Pixels.assign(std::size_t(h.Width) * std::size_t(h.Height), PaletteIndexPixel(h, 0));
  } catch (const std::bad_alloc&) {
    r.Fail("not enough memory for " + std::to_string(h.Width) + " x " + std::to_string(h.Height) +
           " pixels");
  }
  if (rle)
    DecodeRle(r, h, out.Pixels);
  else
    DecodeUncompressed(r, h, out.Pixels);
  return out;
}

namespace {

void Put16(std::vector<std::uint8_t>& b, std::uint32_t v) {
  b.push_back(std::uint8_t(v));
  b.push_back(std::uint8_t(v >> 8));
}
void Put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
  Put16(b, v & 0xFFFF);
  Put16(b, v >> 16);
}

}  // namespace

// Writes a 40-byte info header, the masks for pf16bit, the palette, then the rows from bottom to
// top, as the positive height declares. Pixels must hold Width * Height values, top row first.
// Palette is ignored above 8 bits, and an empty one is replaced by the format's default.
std::vector<std::uint8_t> EncodeBmp(std::span<const std::uint32_t> Pixels, int Width, int Height,
                                    TPixelFormat Format, const std::vector<TColor>& Palette) {
  int bits = BitsPerPixel(Format);
  // 15-bit pixels are stored in 16 bits too; the two formats differ in the masks and in the
  // packing below.
  if (bits == 15) bits = 16;
  std::vector<TColor> palette = bits <= 8 ? Palette : std::vector<TColor>{};
  if (bits <= 8 && palette.empty()) palette = DefaultPalette(Format);
  const bool fields565 = Format == pf16bit;
  const std::uint32_t stride = ((std::uint32_t(Width) * bits + 31) / 32) * 4;
  // Also the offset of the pixels, so it must count exactly what is written before them: a
  // two-entry palette gives 54 + 8 = 62, and pf16bit gives 54 + 12 = 66.
  const std::uint32_t headerSize =
      14 + 40 + (fields565 ? 12 : 0) + 4 * std::uint32_t(palette.size());
  std::vector<std::uint8_t> b;
  b.reserve(headerSize + std::size_t(stride) * std::size_t(Height));
  b.push_back('B');
  b.push_back('M');
  Put32(b, headerSize + stride * std::uint32_t(Height));
  Put32(b, 0);
  Put32(b, headerSize);
  Put32(b, 40);
  Put32(b, std::uint32_t(Width));
  Put32(b, std::uint32_t(Height));
  Put16(b, 1);
  Put16(b, std::uint32_t(bits));
  Put32(b, fields565 ? kBiBitfields : kBiRgb);
  Put32(b, stride * std::uint32_t(Height));
  Put32(b, 3780);  // 96 dots per inch
  Put32(b, 3780);
  Put32(b, std::uint32_t(palette.size()));
  Put32(b, 0);
  if (fields565) {
    Put32(b, 0xF800);
    Put32(b, 0x07E0);
    Put32(b, 0x001F);
  }
  // Starts with the palette's exact colours and then also remembers the nearest-entry results, so
  // the search runs once per distinct colour.
  std::unordered_map<std::uint32_t, std::uint32_t> indexOf;
  for (std::size_t i = 0; i < palette.size(); ++i) {
    const std::uint32_t px = ColorToPixel(palette[i]);
    indexOf.emplace(px, std::uint32_t(i));  // the first of equal entries wins
    // Little-endian 0x00RRGGBB comes out as blue, green, red, 0, the entry order ReadPalette
    // expects.
    Put32(b, px);
  }
  auto index = [&](std::uint32_t px) -> std::uint32_t {
    px &= 0xFFFFFF;
    if (auto it = indexOf.find(px); it != indexOf.end()) return it->second;
    std::uint32_t best = 0, bestDist = ~0u;
    for (std::size_t i = 0; i < palette.size(); ++i) {
      const std::uint32_t q = ColorToPixel(palette[i]);
      const int dr = int(px >> 16) - int(q >> 16), dg = int((px >> 8) & 255) - int((q >> 8) & 255),
                db = int(px & 255) - int(q & 255);
      const std::uint32_t d = std::uint32_t(dr * dr + dg * dg + db * db);
      // The strict comparison gives a tie to the earlier entry. The distance is the sum of squared
      // channel differences, at most 3 * 255 * 255.
      if (d < bestDist) bestDist = d, best = std::uint32_t(i);
    }
    indexOf[px] = best;
    return best;
  };
  for (int y = Height - 1; y >= 0; --y) {
    const std::uint32_t* src = Pixels.data() + std::size_t(y) * std::size_t(Width);
    const std::size_t rowStart = b.size();
    // The zeros serve as the row's padding and are needed by the 1-bit and 4-bit cases, which OR
    // their pixels into the byte.
    b.resize(rowStart + stride, 0);
    std::uint8_t* row = b.data() + rowStart;
    for (int x = 0; x < Width; ++x) {
      const std::uint32_t px = src[x];
      const int r = (px >> 16) & 255, g = (px >> 8) & 255, bl = px & 255;
      switch (bits) {
        case 1:
          row[x / 8] |= std::uint8_t(index(px) << (7 - x % 8));
          break;
        case 4:
          // Even columns go into the high half of the byte, as the decoder reads them.
          row[x / 2] |= std::uint8_t(index(px) << (x % 2 ? 0 : 4));
          break;
        case 8:
          row[x] = std::uint8_t(index(px));
          break;
        case 16: {
          // The low bits of the channels are cut off, not rounded: in pf16bit, red 200, green 100,
          // blue 50 become 25, 25, 6, packed as 0xCB26 and stored as 0x26, 0xCB. DecodeBmp then
          // gives red back as 206.
          const std::uint32_t v = fields565 ? ((r >> 3) << 11) | ((g >> 2) << 5) | (bl >> 3)
                                            : ((r >> 3) << 10) | ((g >> 3) << 5) | (bl >> 3);
          row[2 * x] = std::uint8_t(v);
          row[2 * x + 1] = std::uint8_t(v >> 8);
          break;
        }
        case 24:
          row[3 * x] = std::uint8_t(bl), row[3 * x + 1] = std::uint8_t(g),
                  row[3 * x + 2] = std::uint8_t(r);
          break;
        default:
          row[4 * x] = std::uint8_t(bl), row[4 * x + 1] = std::uint8_t(g),
                  row[4 * x + 2] = std::uint8_t(r), row[4 * x + 3] = 0;
      }
    }
  }
  return b;
}
