// The finished images of a glyph: which cell each state uses, the relief outline, the grey,
// bright and disabled looks, pixel for pixel.
#include <gtest/gtest.h>

#include "GlyphPictures.h"

namespace {

constexpr TColor kGreyOfRed = RGB(76, 76, 76);   // GreyPixel of pure red
constexpr TColor kBrightRed = RGB(255, 50, 50);  // BrightenPixel of pure red
const TLegend kIn = {{'.', clWhite}, {'#', clBlack}, {'g', clGray}, {'S', clSilver}, {'r', clRed}};
const TLegend kOut = {{'m', clFuchsia}, {'h', clBtnHighlight}, {'s', clBtnShadow},
                      {'r', clRed},     {'R', kBrightRed},     {'y', kGreyOfRed}};

// A glyph of one red pixel in the middle of a white 3 x 3 cell.
std::unique_ptr<TButtonGlyph> RedDot() {
  auto glyph = std::make_unique<TButtonGlyph>();
  glyph->AssignSource(BitmapOf({"...", ".r.", "..."}, kIn).get());
  return glyph;
}

}  // namespace

TEST(GlyphImages, NumGlyphsFollowsTheShapeOfTheBitmap) {
  struct Case {
    int Width, Height, NumGlyphs;
  };
  const Case cases[] = {{112, 16, 7}, {40, 16, 1}, {32, 16, 2},  {16, 16, 1},
                        {16, 32, 1},  {0, 0, 1},   {70000, 1, 1}};  // 70000 cells: no short
  for (const Case& c : cases) {
    TButtonGlyph glyph;
    TBitmap source(c.Width, c.Height);
    glyph.AssignSource(&source);
    EXPECT_EQ(glyph.NumGlyphs(), c.NumGlyphs) << c.Width << " x " << c.Height;
  }
}

TEST(GlyphImages, NumGlyphsIsAtLeastOneAndOneWhileAnImageListIsTheSource) {
  TButtonGlyph glyph;
  TBitmap strip(112, 16);
  glyph.AssignSource(&strip);
  glyph.ChangeNumGlyphs(0);
  EXPECT_EQ(glyph.NumGlyphs(), 1);
  glyph.ChangeNumGlyphs(-3);
  EXPECT_EQ(glyph.NumGlyphs(), 1);
  TImageList list(nullptr, 16, 16);
  glyph.SetImages(&list);
  glyph.ChangeNumGlyphs(5);
  EXPECT_EQ(glyph.NumGlyphs(), 1);
  glyph.SetImages(nullptr);
  glyph.DeriveNumGlyphs();
  EXPECT_EQ(glyph.NumGlyphs(), 7);
}

TEST(GlyphImages, EachStateUsesItsCell) {
  // Cell k of a strip is a 3 x 3 square with a dot of its own colour in the middle.
  auto cellColor = [](int k) { return RGB(20 + 30 * k, 60, 100); };
  const TLegend none;
  struct Case {
    int NumGlyphs;
    int Cells[kButtonStateCount];  // per state the cell whose dot shows (-1: the computed look)
  };
  const Case cases[] = {
      {1, {0, -1, 0, 0, 0, 0, 0}}, {2, {0, 1, 0, 0, 0, 0, 0}}, {7, {0, 1, 2, 3, 4, 5, 6}}};
  const int r = 2;
  for (const Case& c : cases) {
    TBitmap strip(3 * c.NumGlyphs, 3);
    FillBitmap(&strip, clWhite);
    for (int k = 0; k < c.NumGlyphs; ++k) strip.ScanLine(1)[3 * k + 1] = ColorToPixel(cellColor(k));
    TButtonGlyph glyph;
    glyph.AssignSource(&strip);
    ASSERT_EQ(glyph.NumGlyphs(), c.NumGlyphs);
    for (int s = 0; s < kButtonStateCount; ++s) {
      const auto state = static_cast<TButtonStatePlus>(s);
      TBitmap target(3 + 1 + 2 * r, 3 + 1 + 2 * r);
      glyph.DrawStateImage(target.Canvas(), {0, 0}, state, r, /*Designing=*/true);
      TColor expected = clBtnShadow;  // the computed disabled look embosses the dot
      if (c.Cells[s] >= 0) expected = cellColor(c.Cells[s]);
      if (IsHotState(state)) expected = PixelToColor(BrightenPixel(ColorToPixel(expected)));
      EXPECT_EQ(PixelColor(&target, r + 1, r + 1), ColorToRGB(expected))
          << c.NumGlyphs << " cells, state " << s;
    }
  }
}

TEST(GlyphImages, PressedAndHotImagesOutlineTheSilhouette) {
  auto glyph = RedDot();
  // Relief 1: shadow at the upper left and highlight at the lower right when pressed (sunken),
  // the other way round and the dot brightened when hot (raised).
  EXPECT_EQ(StateImageRows(*glyph, bsDown, 1, kOut, clFuchsia),
            (TRows{"mmmmm", "mssmm", "msrhm", "mmhhm", "mmmmm"}));
  EXPECT_EQ(StateImageRows(*glyph, bsHot, 1, kOut, clFuchsia),
            (TRows{"mmmmm", "mhhmm", "mhRsm", "mmssm", "mmmmm"}));
  glyph->ReleaseImages();
  // Relief 2: the wide passes and the one-pixel-narrower inner ring.
  EXPECT_EQ(StateImageRows(*glyph, bsDown, 2, kOut, clFuchsia),
            (TRows{"mmmmmmm", "msssmmm", "msssmmm", "mssrhhm", "mmhhhhm", "mmmhhhm", "mmmmmmm"}));
  EXPECT_EQ(StateImageRows(*glyph, bsExclusiveHot, 2, kOut, clFuchsia),
            (TRows{"mmmmmmm", "msssmmm", "msssmmm", "mssRhhm", "mmhhhhm", "mmmhhhm", "mmmmmmm"}));
}

TEST(GlyphImages, TheUpImageIsGreyAtRunTimeAndInColourWhileDesigning) {
  auto glyph = RedDot();
  EXPECT_EQ(StateImageRows(*glyph, bsUp, 1, kOut, clFuchsia),
            (TRows{"mmmmm", "mmmmm", "mmymm", "mmmmm", "mmmmm"}));
  glyph->ReleaseImages();
  EXPECT_EQ(StateImageRows(*glyph, bsUp, 1, kOut, clFuchsia, /*Designing=*/true),
            (TRows{"mmmmm", "mmmmm", "mmrmm", "mmmmm", "mmmmm"}));
}

TEST(GlyphImages, TheDisabledLooksEmbossTheInk) {
  // Black, gray, silver and red on white: the older look embosses only the black pixel, the
  // newer one everything but the transparent colour, white and silver.
  const TRows source{".#gSr", "....."};
  const TRows older{"mmmmmmmm", "mmsmmmmm", "mmmhmmmm", "mmmmmmmm", "mmmmmmmm"};
  const TRows newer{"mmmmmmmm", "mmssmsmm", "mmmhhmhm", "mmmmmmmm", "mmmmmmmm"};
  TButtonGlyph glyph;
  glyph.AssignSource(BitmapOf(source, kIn).get());
  EXPECT_EQ(StateImageRows(glyph, bsDisabled, 1, kOut, clFuchsia), newer);
  // A built image keeps its look until the images are released.
  glyph.SetOldDisabledStyle(true);
  EXPECT_EQ(StateImageRows(glyph, bsDisabled, 1, kOut, clFuchsia), newer);
  glyph.ReleaseImages();
  EXPECT_EQ(StateImageRows(glyph, bsDisabled, 1, kOut, clFuchsia), older);
  // A palette bitmap of 16 colours gives the same looks.
  glyph.SetOldDisabledStyle(false);
  auto palette = BitmapOf(source, kIn);
  palette->SetPixelFormat(pf4bit);
  glyph.AssignSource(palette.get());
  EXPECT_EQ(StateImageRows(glyph, bsDisabled, 1, kOut, clFuchsia), newer);
}

TEST(GlyphImages, AStripsOwnDisabledCellTakesTheSystemColours) {
  // Cell 1 of the strip is the disabled one: its white and gray become highlight and shadow.
  const TLegend in = {{'.', clYellow}, {'w', clWhite}, {'g', clGray}, {'r', clRed}};
  const TColor highlight = GetSysColor(COLOR_BTNHIGHLIGHT), shadow = GetSysColor(COLOR_BTNSHADOW);
  SetSysColor(COLOR_BTNHIGHLIGHT, clLime);
  SetSysColor(COLOR_BTNSHADOW, clNavy);
  TButtonGlyph strip;
  strip.AssignSource(BitmapOf({"..wg", ".r.r"}, in).get());
  ASSERT_EQ(strip.NumGlyphs(), 2);
  const TLegend out = {{'m', clFuchsia}, {'L', clLime}, {'N', clNavy}, {'r', clRed}};
  EXPECT_EQ(StateImageRows(strip, bsDisabled, 1, out, clFuchsia),
            (TRows{"mmmmm", "mLNmm", "mmrmm", "mmmmm", "mmmmm"}));
  SetSysColor(COLOR_BTNHIGHLIGHT, highlight);
  SetSysColor(COLOR_BTNSHADOW, shadow);
}

TEST(GlyphImages, AnEmptySourceDrawsNothing) {
  TButtonGlyph glyph;
  EXPECT_EQ(glyph.BuildStateImage(bsHot, 2, false).Index, -1);
  TImageList list(nullptr, 8, 8);
  glyph.SetImages(&list);
  glyph.SetImageIndex(0);  // the list has no image 0
  EXPECT_EQ(glyph.BuildStateImage(bsHot, 2, false).Index, -1);
  TBitmap narrow(3, 3);  // more cells than pixels
  glyph.SetImages(nullptr);
  glyph.AssignSource(&narrow);
  glyph.ChangeNumGlyphs(5);
  EXPECT_EQ(glyph.BuildStateImage(bsUp, 2, false).Index, -1);
  EXPECT_EQ(glyph.GlyphList(1), nullptr);
}

TEST(GlyphImages, AnImageListImageIsTheSource) {
  TImageList list(nullptr, 3, 3);
  list.AddMasked(BitmapOf({"...", ".r.", "..."}, kIn).get(), clWhite);
  TButtonGlyph glyph;
  glyph.SetImages(&list);
  glyph.SetImageIndex(0);
  glyph.ChangeNumGlyphs(1);
  // The list's transparent pixels show the button face, which the relief leaves out.
  EXPECT_EQ(StateImageRows(glyph, bsDown, 1, kOut, clFuchsia),
            (TRows{"mmmmm", "mssmm", "msrhm", "mmhhm", "mmmmm"}));
  EXPECT_EQ(StateImageRows(glyph, bsDisabled, 1, kOut, clFuchsia),
            (TRows{"mmmmmm", "mmmmmm", "mmsmmm", "mmmhmm", "mmmmmm", "mmmmmm"}));
}
