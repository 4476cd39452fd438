/*
 * Checks fonts and text drawing by measuring rendered pixels rather than comparing stored
 * pictures. The font tests cover size conversion, change notification, face lookup and character
 * mapping. The text tests draw on a small TBitmap, then compare its non-white pixels, found by
 * InkBox or CountNot, with what TextExtent, TextWidth and TextHeight report. They rely on a new
 * bitmap being white, so anything else counts as ink.
 */
#include <gtest/gtest.h>

#include "PixelHelpers.h"
#include "platform/graphics/FontEngine.h"

namespace {

// The bounding box of the pixels that differ from white, or an empty rectangle.
TRect InkBox(TBitmap& bmp) {
  // Starts inside out, so the first ink pixel sets all four sides: (5, 3) gives {5, 3, 6, 4}.
  // Right and bottom are exclusive.
  TRect box(bmp.Width(), bmp.Height(), 0, 0);
  for (int y = 0; y < bmp.Height(); ++y)
    for (int x = 0; x < bmp.Width(); ++x)
      if ((bmp.ScanLine(y)[x] & 0xFFFFFF) != 0xFFFFFF)
        box = {std::min(box.Left, x), std::min(box.Top, y), std::max(box.Right, x + 1),
               std::max(box.Bottom, y + 1)};
  // With no ink the box is still inside out; callers get a plain zero rectangle instead.
  return box.IsEmpty() ? TRect{} : box;
}

}  // namespace

// Height in pixels is points * 96 / 72, negated: 8 points give 10.67, so -11, and 24 give -32.
// Back again, 13 * 72 / 96 = 9.75 rounds to 10 points.
TEST(Font, SizeAndHeightAt96Dpi) {
  TFont f;
  EXPECT_EQ(f.Name(), "MS Sans Serif");
  EXPECT_EQ(f.Size(), 8);
  EXPECT_EQ(f.Height(), -11);
  EXPECT_EQ(f.Color(), clWindowText);
  f.SetSize(24);
  EXPECT_EQ(f.Height(), -32);
  f.SetHeight(-13);
  EXPECT_EQ(f.Size(), 10);
}

TEST(Font, ChangesAreNotifiedAndEqualAssignmentsAreNot) {
  TFont a, b;
  int changes = 0;
  a.OnChange = [&](TObject*) { ++changes; };
  a.SetColor(clWindowText);
  a.Assign(&b);
  EXPECT_EQ(changes, 0);
  b.SetStyle({fsBold});
  b.SetName("Arial");
  // Style and name both differ by now, yet the assignment must notify just once.
  a.Assign(&b);
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(a.Equals(b));
  a.SetSize(12);
  EXPECT_EQ(changes, 2);
}

TEST(Font, FaceNamesMapToInstalledFamilies) {
  struct Case {
    const char* Name;
    const char* Family;
  } cases[] = {
      {"MS Sans Serif", "Liberation Sans"},
      {"arial", "Liberation Sans"},
      {"Courier", "Liberation Mono"},
      {"COURIER NEW", "Liberation Mono"},
      {"Symbol", "DejaVu Sans"},
      {"No Such Face At All", "Liberation Sans"},
      {"dejavu sans mono", "dejavu sans mono"},
  };
  // Lookup ignores case, and an unknown face falls back to Liberation Sans. The last entry names a
  // family directly and comes back in the spelling it was given.
  for (const Case& c : cases) EXPECT_EQ(fonts::ResolvedFamily(c.Name), c.Family) << c.Name;
}

// Code page 1252 departs from Latin-1 between 0x80 and 0x9F, so 0x80 and 0x93 need a table, while
// 'A' and 0xE9 keep their value.
TEST(Font, EncodingsMapToUnicode) {
  EXPECT_EQ(fonts::Cp1252ToUnicode(0x80), U'\u20AC');
  EXPECT_EQ(fonts::Cp1252ToUnicode(0x93), U'\u201C');
  EXPECT_EQ(fonts::Cp1252ToUnicode('A'), U'A');
  EXPECT_EQ(fonts::Cp1252ToUnicode(0xE9), U'\u00E9');
  EXPECT_EQ(fonts::SymbolToUnicode('a'), U'\u03B1');
  EXPECT_EQ(fonts::SymbolToUnicode('W'), U'\u03A9');
  EXPECT_EQ(fonts::SymbolToUnicode(0xA5), U'\u221E');
}

TEST(Text, TextOutStaysInsideItsTextExtent) {
  const char* faces[] = {"MS Sans Serif", "Courier New", "Symbol", "Arial"};
  const TFontStyles styles[] = {{}, {fsBold}, {fsItalic}, {fsUnderline, fsStrikeOut}};
  for (const char* face : faces) {
    for (TFontStyles style : styles) {
      TBitmap bmp(300, 60);
      TCanvas* c = bmp.Canvas();
      c->Font->SetName(face);
      c->Font->SetSize(14);
      c->Font->SetStyle(style);
      // A clear brush paints no cell behind the text, so InkBox measures just the glyphs and their
      // lines.
      c->Brush->SetStyle(bsClear);
      // Chosen for its extremes: descenders, slanting and overhanging letters, and bytes above
      // 0x7F.
      const AnsiString text = "Wjgy|fQ_(\x93)\xC5";
      const TSize ext = c->TextExtent(text);
      c->TextOut(20, 10, text);
      const TRect ink = InkBox(bmp);
      ASSERT_FALSE(ink.IsEmpty()) << face;
      EXPECT_GE(ink.Left, 20) << face;
      EXPECT_GE(ink.Top, 10) << face;
      EXPECT_LE(ink.Right, 20 + ext.cx) << face;
      EXPECT_LE(ink.Bottom, 10 + ext.cy) << face;
      EXPECT_EQ(ext.cx, c->TextWidth(text));
      EXPECT_EQ(ext.cy, c->TextHeight(text));
    }
  }
}

TEST(Text, OpaqueTextFillsExactlyItsCellWithTheBrush) {
  TBitmap bmp(100, 30);
  TCanvas* c = bmp.Canvas();
  c->Brush->SetColor(clBlue);
  c->Font->SetColor(clRed);
  c->TextOut(5, 3, "Hi!");
  const TSize ext = c->TextExtent("Hi!");
  // Blue is not white, so the painted background itself is the ink. The box must equal the cell,
  // neither cut short nor spilling over.
  EXPECT_EQ(InkBox(bmp), TRect(5, 3, 5 + ext.cx, 3 + ext.cy));
  // Antialiased red on blue: some pure red pixel, and blends in between.
  int red = 0;
  for (std::uint32_t px : bmp.PixelData()) red += PixelToColor(px) == clRed;
  EXPECT_GT(red, 0);
}

TEST(Text, WidthsAreSumsOfCharacterAdvances) {
  TBitmap bmp(1, 1);
  TCanvas* c = bmp.Canvas();
  c->Font->SetName("Courier");
  // Courier has a fixed pitch, so four wide letters measure the same as four narrow ones.
  EXPECT_EQ(c->TextWidth("MMMM"), 4 * c->TextWidth("i"));
  c->Font->SetName("Arial");
  // No kerning may be applied between the letters, or the sum would not match.
  EXPECT_EQ(c->TextWidth("Wil"), c->TextWidth("W") + c->TextWidth("i") + c->TextWidth("l"));
  EXPECT_EQ(c->TextWidth(""), 0);
  EXPECT_GT(c->TextHeight(""), 0);
  // Height is ascent + descent and grows with the size.
  const int h8 = c->TextHeight("O");
  c->Font->SetSize(24);
  EXPECT_GT(c->TextHeight("O"), 2 * h8);
  // A positive height is the cell height.
  c->Font->SetHeight(30);
  EXPECT_NEAR(c->TextHeight("O"), 30, 1);
}

TEST(Text, BoldAndUnderlineChangeThePixels) {
  // Each style gets its own bitmap with the same text, face, size and origin, so differences in
  // ink come from the style alone.
  auto render = [](TFontStyles style) {
    auto bmp = std::make_unique<TBitmap>(120, 30);
    TCanvas* c = bmp->Canvas();
    c->Font->SetName("Arial");
    c->Font->SetSize(12);
    c->Font->SetStyle(style);
    c->TextOut(2, 2, "Hello");
    return bmp;
  };
  auto plain = render({});
  auto bold = render({fsBold});
  auto under = render({fsUnderline});
  auto strike = render({fsStrikeOut});
  const int ink = CountNot(*plain, clWhite);
  EXPECT_GT(CountNot(*bold, clWhite), ink);
  EXPECT_GT(CountNot(*under, clWhite), ink);
  EXPECT_GT(CountNot(*strike, clWhite), ink);
  // The underline is one solid row under the whole word, below the baseline glyphs.
  TCanvas* c = under->Canvas();
  const int w = c->TextWidth("Hello");
  bool found = false;
  for (int y = 2; y < 30 && !found; ++y) {
    bool solid = true;
    // Gaps between letters break a row of glyphs, so only a line drawn across the full advance
    // width can stay black throughout.
    for (int x = 2; x < 2 + w; ++x) solid = solid && c->Pixels(x, y) == clBlack;
    found = solid;
  }
  EXPECT_TRUE(found);
  EXPECT_NE(bold->Canvas()->TextWidth("Hello"), 0);
}

TEST(Text, TextRectClipsToItsRectangle) {
  TBitmap bmp(100, 30);
  TCanvas* c = bmp.Canvas();
  c->Brush->SetColor(clLime);
  // The text starts inside the rectangle and runs past its right side. An ink box equal to the
  // rectangle shows that the lime background fills all of it and nothing lands outside.
  c->TextRect({10, 5, 30, 20}, 12, 6, "Clipped text that is long");
  EXPECT_EQ(InkBox(bmp), TRect(10, 5, 30, 20));
}

// The hint box searches font sizes from 4 to 252 points by text height: heights must grow
// with the size, also after the cache of sized fonts has turned over.
TEST(Text, HeightGrowsWithSizeAcrossTheWholeRange) {
  TBitmap bmp(1, 1);
  TCanvas* c = bmp.Canvas();
  c->Font->SetName("Arial");
  // One pass asks for 63 sizes; the second starts again at 4 points, when early entries may have
  // left the cache.
  for (int pass = 0; pass < 2; ++pass) {
    int last = 0;
    for (int size = 4; size <= 252; size += 4) {
      c->Font->SetSize(size);
      const int h = c->TextHeight("I");
      EXPECT_GT(h, last) << size;
      last = h;
    }
    // 252 points are 336 pixels, times 1.15 is 386.4, so heights from 367 to 406 pass.
    EXPECT_NEAR(last, 252 * 96 / 72 * 1.15, 20);  // ascent + descent of Liberation Sans
  }
}
