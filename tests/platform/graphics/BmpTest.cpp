/*
 * Checks BMP reading and writing through TBitmap, then basic bitmap operations. Pictures drawn by
 * TestPicture go out through SaveToBytes or SaveToFile and come back for a pixel-by-pixel
 * comparison, while BmpBuilder and a hand-written byte array supply layouts chosen by the test,
 * including broken ones. Malformed data must raise EInvalidGraphic with the source name and the
 * reason, and leave the target bitmap as it was. The last test covers resizing, palette reduction,
 * monochrome conversion, assignment and row access without any file.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "PixelHelpers.h"
#include "platform/graphics/BmpCodec.h"
#include "platform/rtl/Resources.h"

namespace {

// Builds BMP files by hand, field by field, so tests can break any of them.
struct BmpBuilder {
  // The defaults give rows of 4 * 3 = 12 bytes, which need no padding, so a matching PixelBytes
  // holds 2 * 12 = 24 bytes.
  int Width = 4, Height = 2, Bits = 24, InfoSize = 40;
  std::uint32_t Compression = 0, ColorsUsed = 0;
  std::vector<std::uint32_t> Palette;  // 0x00RRGGBB
  std::vector<std::uint8_t> PixelBytes;
  std::vector<std::uint32_t> Masks;
  std::int64_t PixelOffset = -1;  // -1: right after the palette

  // Writes the fields as they stand and checks nothing against anything else, which is what lets a
  // test contradict itself on purpose. The info header always takes 40 bytes in the output;
  // InfoSize only changes the size it claims and the offsets computed from it.
  std::vector<std::uint8_t> Build() const {
    std::vector<std::uint8_t> b;
    auto u16 = [&](std::uint32_t v) {
      b.push_back(std::uint8_t(v)), b.push_back(std::uint8_t(v >> 8));
    };
    auto u32 = [&](std::uint32_t v) { u16(v & 0xFFFF), u16(v >> 16); };
    // Masks and palette entries take four bytes each. With the defaults and no palette this is 14
    // + 40 = 54, the offset of the first pixel byte.
    const std::uint32_t headers = 14 + std::uint32_t(InfoSize) + 4 * std::uint32_t(Masks.size()) +
                                  4 * std::uint32_t(Palette.size());
    b.push_back('B'), b.push_back('M');
    u32(headers + std::uint32_t(PixelBytes.size()));
    u32(0);
    u32(PixelOffset < 0 ? headers : std::uint32_t(PixelOffset));
    u32(std::uint32_t(InfoSize));
    u32(std::uint32_t(Width));
    // A negative height keeps its two's complement bits, so -2 is stored as 0xFFFFFFFE and marks a
    // top-down picture.
    u32(std::uint32_t(Height));
    u16(1);
    u16(std::uint32_t(Bits));
    u32(Compression);
    u32(std::uint32_t(PixelBytes.size()));
    u32(0), u32(0);
    // A nonzero ColorsUsed wins over the real palette size, so a header can promise more colours
    // than the file holds.
    u32(ColorsUsed ? ColorsUsed : std::uint32_t(Palette.size()));
    u32(0);
    // The masks must come directly after the 40-byte header and before the palette, where a
    // bit-field BMP has them.
    for (std::uint32_t m : Masks) u32(m);
    for (std::uint32_t c : Palette) u32(c);
    b.insert(b.end(), PixelBytes.begin(), PixelBytes.end());
    return b;
  }
};

std::vector<std::uint32_t> Pixels(const TBitmap& bmp) {
  return {bmp.PixelData().begin(), bmp.PixelData().end()};
}

// A test picture whose colours all lie in the format's palette (or its 16-bit grid).
TBitmap* TestPicture(TPixelFormat format, int w, int h) {
  // The caller owns the returned bitmap; the tests hold it in a unique_ptr.
  auto* bmp = new TBitmap(w, h);
  bmp->SetPixelFormat(format);
  // An empty palette marks a direct-colour format, which takes the computed colours below instead.
  const std::vector<TColor> pal = DefaultPalette(format);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      TColor c;
      if (!pal.empty()) {
        // Steps through the palette so that neighbours differ: with 16 colours, x = 1, y = 0 takes
        // entry 7 and x = 2, y = 1 takes 17 % 16 = 1.
        c = pal[std::size_t(x * 7 + y * 3) % pal.size()];
      } else {
        c = RGB(x * 40, y * 50, (x + y) * 20);
        // 16-bit pictures hold 5 (or 6 for green in 565) bits per channel.
        auto grid = [](int k, int bits) {
          // Scales a channel level to 0..255, rounded to nearest. For 5 bits, level 1 gives (255 +
          // 15) / 31 = 8 and level 31 gives 255. Colours off this grid would change when stored
          // and break the exact comparison.
          return (k * 255 + ((1 << bits) - 1) / 2) / ((1 << bits) - 1);
        };
        if (format == pf15bit) c = RGB(grid(x % 32, 5), grid(y % 32, 5), grid((x + y) % 32, 5));
        if (format == pf16bit) c = RGB(grid(x % 32, 5), grid(y % 64, 6), grid((x + y) % 32, 5));
      }
      bmp->Canvas()->SetPixel(x, y, c);
    }
  return bmp;
}

}  // namespace

TEST(Bmp, RoundTripOfEachDepth) {
  const TPixelFormat formats[] = {pf1bit, pf4bit, pf8bit, pf15bit, pf16bit, pf24bit, pf32bit};
  // The odd widths exercise row padding to four bytes: 33 pixels at 1 bit need 5 bytes and are
  // padded to 8, and 7 pixels at 24 bits need 21 and are padded to 24.
  const int sizes[][2] = {{1, 1}, {7, 3}, {33, 5}};
  for (TPixelFormat f : formats) {
    for (const auto& sz : sizes) {
      std::unique_ptr<TBitmap> bmp(TestPicture(f, sz[0], sz[1]));
      TBitmap back;
      back.LoadFromBytes(bmp->SaveToBytes(), "memory");
      EXPECT_EQ(back.PixelFormat(), f) << BitsPerPixel(f);
      EXPECT_EQ(back.Width(), sz[0]);
      EXPECT_EQ(back.Height(), sz[1]);
      EXPECT_EQ(Pixels(back), Pixels(*bmp)) << BitsPerPixel(f) << " bits, " << sz[0];
      // Relies on the enum order, with the palette formats tested here not above pf8bit.
      if (f <= pf8bit) {
        EXPECT_EQ(back.Palette(), bmp->Palette());
      }
    }
  }
}

TEST(Bmp, RoundTripThroughAFile) {
  const std::string path = ::testing::TempDir() + "/trevalo_roundtrip.bmp";
  std::unique_ptr<TBitmap> bmp(TestPicture(pf24bit, 9, 4));
  bmp->SaveToFile(path);
  // Saving must not leave a temporary file beside the target.
  EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
  TBitmap back;
  back.LoadFromFile(path);
  EXPECT_EQ(Pixels(back), Pixels(*bmp));
  std::remove(path.c_str());
  EXPECT_THROW(back.LoadFromFile(path), EFOpenError);
  EXPECT_EQ(back.Width(), 9);  // a failed load leaves the bitmap as it was
}

TEST(Bmp, ReadsTopDownBitFieldsAndCoreHeaders) {
  // 2 x 2 top-down 24-bit: first row is the top one.
  BmpBuilder top;
  top.Width = 2, top.Height = -2;
  // Each pixel is blue, green, red, so 0, 0, 255 is red. A row has 6 bytes of pixels and 2 of
  // padding.
  top.PixelBytes = {0, 0, 255, 0, 255, 0, 0, 0, 255, 0, 0, 0, 0, 0, 0, 0};
  TBitmap bmp;
  bmp.LoadFromBytes(top.Build(), "top");
  EXPECT_EQ(bmp.Canvas()->Pixels(0, 0), clRed);
  EXPECT_EQ(bmp.Canvas()->Pixels(1, 0), clLime);
  EXPECT_EQ(bmp.Canvas()->Pixels(0, 1), clBlue);
  // 16-bit 565 bit fields: pure red, green and blue.
  BmpBuilder fields;
  fields.Width = 3, fields.Height = 1, fields.Bits = 16, fields.Compression = 3;
  fields.Masks = {0xF800, 0x07E0, 0x001F};
  // Little-endian 16-bit pixels: 0x00, 0xF8 is 0xF800, all red bits. Three pixels take 6 bytes,
  // and two zeros pad the row to 8.
  fields.PixelBytes = {0x00, 0xF8, 0xE0, 0x07, 0x1F, 0x00, 0, 0};
  bmp.LoadFromBytes(fields.Build(), "fields");
  EXPECT_EQ(bmp.PixelFormat(), pf16bit);
  EXPECT_EQ(bmp.Canvas()->Pixels(0, 0), clRed);
  EXPECT_EQ(bmp.Canvas()->Pixels(1, 0), clLime);
  EXPECT_EQ(bmp.Canvas()->Pixels(2, 0), clBlue);
  // An old-style 12-byte header with a 3-byte palette.
  std::vector<std::uint8_t> core = {
      'B',  'M', 0, 0, 0, 0, 0, 0, 0, 0, 32, 0, 0,   0,   12, 0,
      0,    0,   2, 0, 1, 0, 1, 0, 1, 0, 0,  0, 255, 255, 0,  0,  // palette: red, blue
      0x40, 0,   0, 0};                                           // pixels 0, 1
  // The pixel offset is 32, that is 14 + 12 + 2 * 3. The file size field is zero and the picture
  // must load all the same. The top bits of 0x40 are 0 and 1, one for each pixel.
  bmp.LoadFromBytes(core, "core");
  EXPECT_EQ(bmp.PixelFormat(), pf1bit);
  EXPECT_EQ(bmp.Canvas()->Pixels(0, 0), clRed);
  EXPECT_EQ(bmp.Canvas()->Pixels(1, 0), clBlue);
}

TEST(Bmp, ReadsRunLengthEncodedPictures) {
  BmpBuilder rle8;
  rle8.Width = 4, rle8.Height = 2, rle8.Bits = 8, rle8.Compression = 1;
  rle8.Palette = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF};
  rle8.PixelBytes = {4, 1,              // bottom row: four times index 1
                     0, 0,              // end of line
                     0, 3, 2, 1, 2, 0,  // literal run of three, padded
                     1, 3,              // one pixel of index 3
                     0, 1};             // end of picture
  TBitmap bmp;
  bmp.LoadFromBytes(rle8.Build(), "rle8");
  const std::map<TColor, char> legend = {
      {clBlack, '0'}, {clRed, '1'}, {clLime, '2'}, {clBlue, '3'}};
  // Encoded rows run from the bottom up, so the first one, 1111, is the last string here.
  EXPECT_EQ(Picture(bmp, legend), (std::vector<std::string>{"2123", "1111"}));
  BmpBuilder rle4;
  rle4.Width = 6, rle4.Height = 1, rle4.Bits = 4, rle4.Compression = 2;
  rle4.Palette = rle8.Palette;
  // The two pixels skipped by the delta read as index 0. The closing literal run holds 1, 2, 3,
  // but only one column of the six is left, so just the 1 appears and the rest is dropped.
  rle4.PixelBytes = {0, 2,    2,    0,  // delta: two to the right
                     3, 0x23,           // indexes 2, 3, 2
                     0, 3,    0x12, 0x30, 0, 1};
  bmp.LoadFromBytes(rle4.Build(), "rle4");
  EXPECT_EQ(Picture(bmp, legend), (std::vector<std::string>{"002321"}));
}

TEST(Bmp, MalformedFilesRaiseInvalidGraphicWithTheReason) {
  // A loadable 4 x 2 picture at 24 bits; each case built on it spoils the fields it is about.
  auto valid = [] {
    BmpBuilder b;
    b.PixelBytes.assign(24, 0x80);
    return b;
  };
  struct Case {
    // Only a part of the expected message, looked up with find.
    const char* Reason;
    std::vector<std::uint8_t> Data;
  };
  std::vector<Case> cases;
  cases.push_back({"truncated file header", {}});
  cases.push_back({"truncated file header", {'B', 'M', 0, 0}});
  {
    auto d = valid().Build();
    d[0] = 'X';
    cases.push_back({"bad signature", d});
  }
  {
    BmpBuilder b = valid();
    b.InfoSize = 20;
    cases.push_back({"unsupported header size", b.Build()});
  }
  {
    BmpBuilder b = valid();
    b.Width = 0;
    cases.push_back({"invalid width", b.Build()});
  }
  {
    BmpBuilder b = valid();
    b.Width = -4;
    cases.push_back({"invalid width", b.Build()});
  }
  {
    BmpBuilder b = valid();
    b.Height = 0;
    cases.push_back({"invalid height", b.Build()});
  }
  {
    BmpBuilder b = valid();
    b.Bits = 7;
    cases.push_back({"unsupported bit depth", b.Build()});
  }
  {
    BmpBuilder b = valid();
    b.Compression = 1;  // RLE8 with 24 bits
    cases.push_back({"unsupported compression", b.Build()});
  }
  {
    BmpBuilder b = valid();
    b.Compression = 9;
    cases.push_back({"unsupported compression", b.Build()});
  }
  {
    BmpBuilder b = valid();
    b.Width = 30000, b.Height = 30000;
    cases.push_back({"image too large", b.Build()});
  }
  {
    BmpBuilder b = valid();
    // The smallest int, whose magnitude does not fit an int, so a reader cannot simply negate it
    // to get the row count. It is written as a subtraction because 2147483648 is no int literal.
    b.Height = -2147483647 - 1;
    cases.push_back({"image too large", b.Build()});
  }
  {
    BmpBuilder b = valid();
    b.Width = 16385, b.Height = 1;
    cases.push_back({"image too large (16385 x 1, at most 16384 pixels a side)", b.Build()});
  }
  for (int bits : {8, 4}) {  // 60 bytes that would fill 256 MiB
    BmpBuilder b = valid();
    // 8192 * 8192 pixels at four bytes each make the 256 MiB. The few encoded bytes must be
    // refused as too short for that size.
    b.Width = 8192, b.Height = 8192, b.Bits = bits, b.Compression = bits == 8 ? 1 : 2;
    b.Palette = {0, 0xFFFFFF};
    b.PixelBytes = {255, 1, 0, 1};
    cases.push_back({"compressed pixel data too short for 8192 x 8192 pixels", b.Build()});
  }
  {
    auto d = valid().Build();
    d.pop_back();
    cases.push_back({"truncated pixel data", d});
  }
  {
    BmpBuilder b = valid();
    b.PixelOffset = 100000;
    cases.push_back({"truncated pixel data", b.Build()});
  }
  {
    BmpBuilder b = valid();
    // 256 entries need 1024 bytes, but only 8 bytes of palette and 24 of pixels follow the header.
    b.Bits = 8, b.ColorsUsed = 256, b.Palette = {0, 0};
    cases.push_back({"truncated colour table", b.Build()});
  }
  {
    BmpBuilder b = valid();
    b.Bits = 8, b.Compression = 1, b.Palette = {0, 0xFFFFFF};
    b.PixelBytes = {4, 1, 0, 0};  // one row, then the data ends
    cases.push_back({"truncated compressed pixel data", b.Build()});
  }
  {
    BmpBuilder b = valid();
    b.Bits = 8, b.Compression = 1, b.Height = -2, b.Palette = {0, 0xFFFFFF};
    b.PixelBytes = {0, 1};
    cases.push_back({"top-down", b.Build()});
  }
  {
    BmpBuilder b = valid();
    b.Bits = 16, b.Compression = 3;
    auto d = b.Build();
    // Leaves 4 bytes after the header where three masks need 12.
    d.resize(14 + 40 + 4);  // masks cut off
    cases.push_back({"truncated colour masks", d});
  }
  {
    BmpBuilder b = valid();
    // The first mask has bits 0 to 7 and 24 to 26 set, with a gap between them, so it describes no
    // single channel.
    b.Bits = 32, b.Compression = 3, b.Masks = {0x070000FF, 0xFF00, 0xFF0000};
    cases.push_back({"invalid colour masks", b.Build()});
  }
  for (const Case& c : cases) {
    TBitmap bmp(3, 3);
    try {
      bmp.LoadFromBytes(c.Data, "case.bmp");
      ADD_FAILURE() << "no error for: " << c.Reason;
    } catch (const EInvalidGraphic& e) {
      EXPECT_NE(e.Message().find("case.bmp: "), std::string::npos) << e.Message();
      EXPECT_NE(e.Message().find(c.Reason), std::string::npos) << e.Message();
    }
    EXPECT_EQ(bmp.Width(), 3);  // unchanged
  }
}

TEST(Bmp, LoadErrorsNameTheFile) {
  const std::string path = ::testing::TempDir() + "/trevalo_broken.bmp";
  std::ofstream(path, std::ios::binary) << "BMgarbage";
  TBitmap bmp;
  try {
    bmp.LoadFromFile(path);
    ADD_FAILURE();
  } catch (const EInvalidGraphic& e) {
    // rfind with position 0 matches only at the start, so the message must begin with the path.
    EXPECT_EQ(e.Message().rfind(path + ": ", 0), 0u) << e.Message();
  }
  std::remove(path.c_str());
}

TEST(Bmp, LoadsBitmapResourcesByName) {
  // Static, so the bytes behind the registered pointer stay valid after this test returns.
  static std::vector<std::uint8_t> data = [] {
    std::unique_ptr<TBitmap> bmp(TestPicture(pf4bit, 16, 16));
    return bmp->SaveToBytes();
  }();
  RegisterResource("GRAPHICS_TEST_GLYPH", data.data(), data.size());
  TBitmap bmp;
  // The lower-case name must find the resource registered in upper case.
  bmp.LoadFromResourceName("graphics_test_glyph");
  EXPECT_EQ(bmp.Width(), 16);
  EXPECT_EQ(bmp.PixelFormat(), pf4bit);
  EXPECT_THROW(bmp.LoadFromResourceName("NO_SUCH_RESOURCE"), EResNotFound);
}

TEST(Bitmap, SizePaletteMonochromeAndAssign) {
  TBitmap bmp(3, 2);
  EXPECT_EQ(CountNot(bmp, clWhite), 0);  // new pixels are white
  bmp.Canvas()->SetPixel(0, 0, RGB(250, 10, 10));
  bmp.SetSize(4, 3);
  EXPECT_EQ(bmp.Canvas()->Pixels(0, 0), RGB(250, 10, 10));
  EXPECT_EQ(bmp.Canvas()->Pixels(3, 2), clWhite);
  bmp.SetPixelFormat(pf4bit);
  EXPECT_EQ(bmp.Canvas()->Pixels(0, 0), clRed);  // nearest of the 16 colours
  EXPECT_EQ(bmp.Palette().size(), 16u);
  bmp.SetMonochrome(true);
  EXPECT_TRUE(bmp.Monochrome());
  EXPECT_EQ(bmp.Canvas()->Pixels(0, 0), clBlack);
  EXPECT_EQ(bmp.Canvas()->Pixels(3, 2), clWhite);
  // With black as the background colour, exactly the black pixels turn white.
  TBitmap lines(3, 1);
  lines.Canvas()->SetPixel(0, 0, clBlack);
  lines.Canvas()->SetPixel(1, 0, clRed);
  lines.Canvas()->Brush->SetColor(clBlack);
  lines.SetMonochrome(true);
  // Only the first pixel equals the black brush colour and turns white; the red one and the
  // untouched white one both become black.
  EXPECT_EQ(RowString(lines, 0, {{clWhite, '.'}, {clBlack, '#'}}), ".##");
  TBitmap copy;
  copy.Assign(&bmp);
  EXPECT_TRUE(copy.Monochrome());
  EXPECT_EQ(Pixels(copy), Pixels(bmp));
  // The height is 3, so the valid rows are 0 to 2.
  EXPECT_THROW(bmp.ScanLine(3), EInvalidGraphic);
  // Rows lie top-down without gaps, Width() pixels apart: here 2 * 4 = 8 pixels.
  EXPECT_EQ(bmp.ScanLine(2) - bmp.ScanLine(0), 2 * bmp.Width());
  bmp.Dormant();
  // Pixels must still be readable after Dormant.
  EXPECT_EQ(bmp.Canvas()->Pixels(3, 2), clWhite);
}
