// Paint: the tiles as written (places, lengths, the unpainted rest), backwards target
// rectangles, tilings far finer than the pixels, the setters' paints on a foreign canvas
// (clipped to its area) and on the own canvas (through the paint pass), and the description.
#include <gtest/gtest.h>

#include "platform/stdctrls/StdCtrls.h"
#include "tests/components/gradient/GradientSheet.h"
#include "tests/support/TestHost.h"

namespace {

class GradientTiling : public ::testing::Test {
 protected:
  TGradient G{nullptr};
  // Paint on a sheet of the given size with the target rectangle R, and the reference: the
  // same tiles painted one by one with Zeichne.
  void ExpectPaintEqualsTiles(const TRect& R, int SheetW, int SheetH, bool DropRepeats = false) {
    TSheet painted(SheetW, SheetH), reference(SheetW, SheetH);
    G.SetCanvas(painted.Canvas(), R);
    G.Paint();
    G.SetCanvas(nullptr, {});
    PaintTilesOneByOne(G, reference.Canvas(),
                       TilesAsWritten(R.Left, R.Top, R.Right - R.Left, R.Bottom - R.Top, G.Rows(),
                                      G.Cols(), DropRepeats));
    EXPECT_EQ(painted.Pixels(), reference.Pixels());
  }
};

TEST_F(GradientTiling, RowsAndColsBelowOneBecomeOne) {
  for (int v : {0, -5, INT32_MIN}) {
    G.SetRows(v);
    G.SetCols(v);
    EXPECT_EQ(G.Rows(), 1);
    EXPECT_EQ(G.Cols(), 1);
  }
  G.SetRows(3);
  EXPECT_EQ(G.Rows(), 3);
}

TEST_F(GradientTiling, TilesStartWhereThePreviousRealLengthEnds) {
  // 100 / 3: tiles at 0, 33 and 66, each 33 wide; column 99 stays unpainted.
  EXPECT_EQ(TilesAsWritten(0, 0, 100, 1, 1, 3, false),
            (std::vector<TTile>{{0, 0, 33, 1}, {33, 0, 33, 1}, {66, 0, 33, 1}}));
  // 10 / 4: the remainder is 2, so only tile 1 is one longer (3.5): 0, 3, 5, 7.
  EXPECT_EQ(TilesAsWritten(0, 0, 10, 1, 1, 4, false),
            (std::vector<TTile>{{0, 0, 3, 1}, {3, 0, 2, 1}, {5, 0, 2, 1}, {7, 0, 2, 1}}));
  G.SetDirection(gr_Horiz);
  G.SetCols(3);
  TSheet s(100, 10);
  G.SetCanvas(s.Canvas(), {0, 0, 100, 10});
  G.Paint();
  for (int y = 0; y < 10; ++y) EXPECT_FALSE(s.Painted(99, y));
  EXPECT_EQ(s.Grey(0, 0), s.Grey(33, 0));
  EXPECT_EQ(s.Grey(33, 0), s.Grey(66, 0));
  EXPECT_EQ(s.Grey(32, 0), 255 - 252);  // a tile's last column: stripe 252 of a 33 wide one
  G.SetCols(4);
  ExpectPaintEqualsTiles({0, 0, 10, 6}, 12, 8);
  G.SetRows(3);
  G.SetDirection(gr_Center);
  ExpectPaintEqualsTiles({2, 1, 12, 8}, 14, 10);
}

TEST_F(GradientTiling, ABackwardsTargetIsTiledWithNegativeLengths) {
  // (110, 70, 10, 20): width -100, height -50; -100 mod 3 is -1 (C++ remainder), so no tile
  // is longer: tiles at 110, 76 and 42, each -33 wide (trunc(-33.3)).
  EXPECT_EQ(TilesAsWritten(110, 70, -100, -50, 1, 3, false),
            (std::vector<TTile>{{110, 70, -33, -50}, {76, 70, -33, -50}, {42, 70, -33, -50}}));
  for (GRADIENT_DIRECTION d : {gr_Horiz, gr_Center, gr_RightDiag, gr_VertCenter}) {
    SCOPED_TRACE(d);
    G.SetDirection(d);
    G.SetRows(2);
    G.SetCols(3);
    ExpectPaintEqualsTiles({110, 70, 10, 20}, 120, 80);
    G.SetRows(7);
    G.SetCols(9);
    ExpectPaintEqualsTiles({110, 70, 10, 20}, 120, 80);
  }
}

// Repeated sizes are painted once and copied through their masks: pixel for pixel what painting
// every tile gives, for every pattern, soft and inverted, forwards and backwards.
TEST_F(GradientTiling, CopiedTilesEqualPaintedTiles) {
  G.SetColor1(RGB(200, 30, 90));
  G.SetColor2(clBtnShadow);
  for (int d = gr_Horiz; d <= gr_VertCenter; ++d)
    for (bool soft : {false, true}) {
      SCOPED_TRACE(testing::Message() << "direction " << d << (soft ? " soft" : ""));
      G.SetDirection(GRADIENT_DIRECTION(d));
      G.SetSoft(soft);
      G.SetInverted(soft);
      G.SetRows(8);
      G.SetCols(8);
      ExpectPaintEqualsTiles({3, 2, 203, 202}, 210, 210);
      G.SetRows(13);
      G.SetCols(40);
      ExpectPaintEqualsTiles({61, 47, 1, 2}, 70, 50);
    }
}

// 100000 x 100000 tiles on 200 x 200: 199 columns of width 1, then 99,801 of width 0 at
// x = 199 (the same rows down), 40,000 distinct tiles in all. Painted as fast as the area.
TEST_F(GradientTiling, AHugeTilingEqualsItsDistinctTilesPaintedInOrder) {
  G.SetDirection(gr_Center);
  G.SetRows(100000);
  G.SetCols(100000);
  TSheet painted(202, 202), reference(202, 202);
  G.SetCanvas(painted.Canvas(), {0, 0, 200, 200});
  G.Paint();
  G.SetCanvas(nullptr, {});
  std::vector<TTile> tiles;
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 200; ++x) tiles.push_back({x, y, x < 199 ? 1 : 0, y < 199 ? 1 : 0});
  ASSERT_EQ(TilesAsWritten(0, 0, 200, 200, 100000, 100000, true), tiles);
  PaintTilesOneByOne(G, reference.Canvas(), tiles);
  EXPECT_EQ(painted.Pixels(), reference.Pixels());
  EXPECT_EQ(painted.CountUnpainted({0, 0, 200, 200}), 0);
}

TEST_F(GradientTiling, ASetterOnAForeignCanvasPaintsOnlyItsArea) {
  TSheet s(130, 90);
  s.Canvas()->SetClipRect({0, 0, 120, 90});
  G.SetCanvas(s.Canvas(), {10, 20, 110, 70});
  EXPECT_EQ(s.CountUnpainted({0, 0, 130, 90}), 130 * 90);  // no paint yet
  G.SetDirection(gr_RightDiag);                            // reaches column 110
  EXPECT_EQ(s.CountUnpainted({10, 20, 110, 70}), 50);      // column 10, never painted
  EXPECT_EQ(s.CountUnpainted({0, 0, 130, 90}), 130 * 90 - 100 * 50 + 50);
  EXPECT_EQ(s.Grey(109, 20), 255 - 2);  // band 2: rows B(2) .. B(3) = 0 .. 1, up to W - A(2)
  // The canvas's own clip and state come back.
  EXPECT_EQ(s.Canvas()->ClipRect(), TRect(0, 0, 120, 90));
  // Paint itself, as the class library calls it, is not clipped: band 1 covers column 110.
  G.Paint();
  EXPECT_TRUE(s.Painted(110, 20));
}

class GradientOnAForm : public ControlTest {};

TEST_F(GradientOnAForm, ASetterRepaintsThroughThePaintPassUnderTheControlsAboveIt) {
  auto* g = Make<TGradient>(10, 10, 120, 90);
  auto* label = Make<TLabel>(40, 40, 30, 13);
  label->SetAutoSize(false);
  label->SetTransparent(false);
  label->SetColor(clRed);
  Pump();
  EXPECT_EQ(PaintedPixel(label, 5, 5), 0xFF0000u);
  g->SetDirection(gr_Horiz);  // painted now, before any loop turn
  EXPECT_EQ(PaintedPixel(label, 5, 5), 0xFF0000u);
  EXPECT_EQ(PaintedPixel(g, 0, 5) & 0xFF, 254u);  // column 0 is band 1: A(1) = 0, A(2) = 1
  EXPECT_LT(PaintedPixel(g, 119, 5) & 0xFF, 4u);
  SaveLook(g, "horizontal");
  // The own area is painted as long as no foreign canvas is set; not past its right edge.
  g->SetDirection(gr_RightDiag);
  EXPECT_EQ(PaintedPixel(form, 10 + 120, 30), ColorToPixel(form->Color()));
}

TEST_F(GradientOnAForm, WithoutAParentASetterDoesNothing) {
  TGradient g(nullptr);
  g.SetBounds(0, 0, 50, 50);
  g.SetColor1(clRed);
  g.SetRows(4);
  EXPECT_EQ(g.Color1(), clRed);
  EXPECT_EQ(g.Rows(), 4);
}

TEST_F(GradientOnAForm, ADescriptionRoundTripKeepsEveryProperty) {
  RegisterGradientClasses();
  auto* g = Make<TGradient>(5, 6, 70, 80);
  g->SetName("Gradient1");
  g->SetColor1(clBtnFace);
  g->SetColor2(RGB(1, 2, 3));
  g->SetDirection(gr_RightDiag);
  g->SetInverted(true);
  g->SetSoft(true);
  g->SetRows(3);
  g->SetCols(-2);
  g->SetVisible(false);
  g->SetAlign(alBottom);
  const DescriptionRoundTrip trip = RoundTrip(form);
  EXPECT_EQ(trip.CopyText, trip.Text);
  EXPECT_NE(trip.Text.find("    Color1 = clBtnFace\n    Color2 = 197121\n"
                           "    Direction = gr_RightDiag\n    Inverted = True\n"
                           "    Soft = True\n    Rows = 3\n  end\n"),
            AnsiString::npos)
      << trip.Text;
  auto* read = dynamic_cast<TGradient*>(trip.Copy->FindComponent("Gradient1"));
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->Direction(), gr_RightDiag);
  EXPECT_EQ(read->Cols(), 1);
  EXPECT_FALSE(read->Visible());
  EXPECT_EQ(read->Align(), alBottom);
}

}  // namespace
