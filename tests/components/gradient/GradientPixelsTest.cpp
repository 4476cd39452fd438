// Zeichne: band colours by the rounding multiply-divide, band places, the soft curve, the
// inverted centre, and the pictures the band rectangles make as computed, mirrored ones filled
// the canvas's way (bands one past the area, unpainted seams and lines), on magenta.
#include <gtest/gtest.h>

#include "tests/components/gradient/GradientSheet.h"

namespace {

class GradientPixels : public ::testing::Test {
 protected:
  TGradient G{nullptr};
  void Use(GRADIENT_DIRECTION D) { G.SetDirection(D); }
};

TEST_F(GradientPixels, StripesOfAHorizontalGradient) {
  Use(gr_Horiz);
  // 256 wide: stripe n is column n, grey 255 - MulDiv(n, 255, 255) = 255 - n.
  TSheet wide(256, 4);
  G.Zeichne(wide.Canvas(), 0, 0, 256, 4);
  for (int x = 0; x < 256; ++x) ASSERT_EQ(wide.Grey(x, 2), 255 - x) << "column " << x;
  // 100 wide: stripe n covers MulDiv(n, 100, 256) .. MulDiv(n + 1, 100, 256), so many are
  // empty: stripe 0 (0 .. 0) and 2 (1 .. 1) are, stripe 1 is column 0 and stripe 3 column 1.
  // The last stripe (100 .. 100) is empty too: column 99 is stripe 254's, and nothing passes
  // column 100.
  TSheet narrow(101, 2);
  G.Zeichne(narrow.Canvas(), 0, 0, 100, 2);
  EXPECT_EQ(narrow.Grey(0, 0), 255 - 1);
  EXPECT_EQ(narrow.Grey(1, 0), 255 - 3);
  EXPECT_EQ(narrow.Grey(99, 0), 255 - 254);
  EXPECT_FALSE(narrow.Painted(100, 0));
  // Halves go away from zero in places too: with W = 128, A(1) = 1, so column 0 is band 0
  // alone (white) and column 1 is band 2 (A(2) = 1, A(3) = 2).
  TSheet half(129, 1);
  G.Zeichne(half.Canvas(), 0, 0, 128, 1);
  EXPECT_EQ(half.Grey(0, 0), 255);
  EXPECT_EQ(half.Grey(1, 0), 253);
}

TEST_F(GradientPixels, BandColoursRoundHalvesAwayFromZero) {
  Use(gr_Horiz);
  G.SetColor1(RGB(0, 200, 10));
  G.SetColor2(RGB(1, 0, 250));
  TSheet s(256, 1);
  G.Zeichne(s.Canvas(), 0, 0, 256, 1);
  // Red from 0 to 1: MulDiv(127, 1, 255) = 0 and MulDiv(128, 1, 255) = 1.
  EXPECT_EQ(GetRValue(s.Pixel(127, 0)), 0);
  EXPECT_EQ(GetRValue(s.Pixel(128, 0)), 1);
  // Green 200 + MulDiv(100, -200, 255) = 200 - 78 (78.43), blue 10 + MulDiv(100, 240, 255) =
  // 10 + 94 (94.12); at band 51 blue is 10 + 48 (48.0).
  EXPECT_EQ(s.Pixel(100, 0), RGB(0, 122, 10 + 94));
  EXPECT_EQ(GetBValue(s.Pixel(51, 0)), 58);
  EXPECT_EQ(s.Pixel(0, 0), RGB(0, 200, 10));
  EXPECT_EQ(s.Pixel(255, 0), RGB(1, 0, 250));
  // System colours are resolved first.
  G.SetColor1(clBtnFace);
  G.SetColor2(clHighlight);
  G.Zeichne(s.Canvas(), 0, 0, 256, 1);
  EXPECT_EQ(s.Pixel(0, 0), ColorToRGB(clBtnFace));
  EXPECT_EQ(s.Pixel(255, 0), ColorToRGB(clHighlight));
}

TEST_F(GradientPixels, SoftBendsOnlyTheVerticalCentreStripes) {
  // gr_VertCenter at W = 512: band n's first rectangle is columns n .. n + 1, and band n + 1
  // paints over n + 1, so column n shows band n.
  Use(gr_VertCenter);
  TSheet plain(512, 2), soft(512, 2);
  G.Zeichne(plain.Canvas(), 0, 0, 512, 2);
  G.SetSoft(true);
  G.Zeichne(soft.Canvas(), 0, 0, 512, 2);
  EXPECT_EQ(plain.Grey(1, 0), 254);
  EXPECT_EQ(soft.Grey(0, 0), 255);
  EXPECT_EQ(soft.Grey(1, 0), 255 - 31);   // trunc(ln 2 * 46) = 31
  EXPECT_EQ(soft.Grey(9, 0), 255 - 105);  // trunc(ln 10 * 46) = 105
  EXPECT_EQ(soft.Grey(127, 0), 255 - 223);
  EXPECT_EQ(soft.Grey(255, 0), 0);
  // The other patterns look the same with and without it.
  for (GRADIENT_DIRECTION d :
       {gr_Horiz, gr_Vert, gr_Center, gr_LeftDiag, gr_RightDiag, gr_HorizCenter}) {
    Use(d);
    TSheet a(61, 41), b(61, 41);
    G.SetSoft(false);
    G.Zeichne(a.Canvas(), 0, 0, 60, 40);
    G.SetSoft(true);
    G.Zeichne(b.Canvas(), 0, 0, 60, 40);
    EXPECT_EQ(a.Pixels(), b.Pixels()) << "direction " << d;
  }
}

TEST_F(GradientPixels, InvertedCentreHasABlackRimAndAWhiteMiddle) {
  Use(gr_Center);
  TSheet plain(101, 101), inverted(101, 101);
  G.Zeichne(plain.Canvas(), 0, 0, 101, 101);
  G.SetInverted(true);
  G.Zeichne(inverted.Canvas(), 0, 0, 101, 101);
  // The centre pixel (X + W / 2, Y + H / 2) is set to the second colour after the bands.
  EXPECT_EQ(plain.Pixel(50, 50), clBlack);
  EXPECT_EQ(inverted.Pixel(50, 50), clWhite);
  EXPECT_GT(plain.Grey(0, 50), 240);
  EXPECT_LT(inverted.Grey(0, 50), 16);
  EXPECT_EQ(plain.Grey(0, 50), 255 - inverted.Grey(0, 50));
}

// What the computed rectangles leave unpainted inside the area and paint past it.
struct PictureCase {
  GRADIENT_DIRECTION Direction;
  int W, H;
  int UnpaintedInside;
  std::vector<TPoint> Unpainted;  // a few of them
  std::vector<TPoint> PaintedPast;
};

TEST_F(GradientPixels, TheBandRectanglesAsComputed) {
  const std::vector<PictureCase> cases = {
      {gr_Horiz, 121, 91, 0, {}, {}},
      {gr_Vert, 120, 90, 0, {}, {}},
      {gr_LeftDiag, 121, 91, 0, {}, {}},
      // Column X is never painted; band 1 (A(1) = 0, A(2) = 1) covers column X + W.
      {gr_RightDiag, 121, 91, 91, {{0, 0}, {0, 90}}, {{121, 0}, {121, 90}}},
      {gr_RightDiag, 120, 90, 90, {{0, 45}}, {{120, 45}}},
      // The first half reaches row B(256) / 2 = 45, the second half starts at 91 - 45 + 1.
      {gr_HorizCenter, 121, 91, 121, {{0, 46}, {120, 46}}, {{0, 91}}},
      {gr_HorizCenter, 120, 90, 0, {}, {{0, 90}}},
      {gr_VertCenter, 121, 91, 91, {{61, 0}, {61, 90}}, {{121, 0}}},
      {gr_VertCenter, 120, 90, 0, {}, {{120, 0}}},
      // Seams in the right and bottom rings, starting at the top right corner; the right
      // ring's band 0 covers column X + W.
      {gr_Center, 121, 91, 112, {{120, 0}, {119, 1}, {61, 45}}, {{121, 0}, {121, 45}}},
      {gr_Center, 120, 90, 109, {{119, 0}, {118, 1}, {60, 44}}, {{120, 0}}},
  };
  for (const PictureCase& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "direction " << c.Direction << " at " << c.W << " x " << c.H);
    Use(c.Direction);
    TSheet s(c.W + 2, c.H + 2);
    G.Zeichne(s.Canvas(), 0, 0, c.W, c.H);
    EXPECT_EQ(s.CountUnpainted({0, 0, c.W, c.H}), c.UnpaintedInside);
    for (TPoint p : c.Unpainted) EXPECT_FALSE(s.Painted(p.x, p.y)) << p.x << ", " << p.y;
    const int past = s.CountUnpainted({0, 0, c.W + 1, c.H + 1}) - c.UnpaintedInside;
    EXPECT_EQ(past == c.W + c.H + 1, c.PaintedPast.empty());
    for (TPoint p : c.PaintedPast) EXPECT_TRUE(s.Painted(p.x, p.y)) << p.x << ", " << p.y;
    EXPECT_EQ(s.CountUnpainted({c.W + 1, 0, c.W + 2, c.H + 2}), c.H + 2);  // never two past
  }
}

TEST_F(GradientPixels, CornerColoursOfTheDiagonals) {
  TSheet s(200, 100);
  Use(gr_LeftDiag);
  G.Zeichne(s.Canvas(), 0, 0, 200, 100);
  // The far corner is band 254's: band 255 would start at A(255) = W.
  EXPECT_GT(s.Grey(0, 0), 250);
  EXPECT_EQ(s.Grey(199, 99), 1);
  Use(gr_RightDiag);
  G.Zeichne(s.Canvas(), 0, 0, 200, 100);
  EXPECT_GT(s.Grey(199, 0), 250);
  EXPECT_EQ(s.Grey(1, 99), 1);
}

TEST_F(GradientPixels, ZeroAndNegativeSizesPaintOnlyWhatTheirRectanglesCover) {
  // W = 0: the centre patterns' + 1 edges still cover a column.
  Use(gr_VertCenter);
  TSheet s(6, 6);
  G.Zeichne(s.Canvas(), 2, 1, 0, 4);
  EXPECT_EQ(s.CountUnpainted({0, 0, 6, 6}), 36 - 4);
  EXPECT_EQ(s.Grey(2, 1), 0);
  Use(gr_Horiz);
  TSheet t(6, 6);
  G.Zeichne(t.Canvas(), 2, 1, 0, 4);
  EXPECT_EQ(t.CountUnpainted({0, 0, 6, 6}), 36);
  // A negative width mirrors every rectangle: band n covers X + A(n + 1) + 1 .. X + A(n), so
  // columns 1 .. 4 here; A(n) = 0 up to n = 31 and A(32) = -1 (-0.5, away from zero).
  TSheet m(6, 2);
  G.Zeichne(m.Canvas(), 4, 0, -4, 2);
  EXPECT_FALSE(m.Painted(0, 0));
  EXPECT_EQ(m.Grey(4, 0), 255 - 31);
  EXPECT_EQ(m.Grey(1, 0), 255 - 223);
  EXPECT_FALSE(m.Painted(5, 0));
  // Far-off rectangles are clipped away without overflowing.
  G.Zeichne(m.Canvas(), INT32_MAX - 5, INT32_MIN + 5, INT32_MAX, INT32_MAX);
  EXPECT_FALSE(m.Painted(0, 0));
}

}  // namespace
