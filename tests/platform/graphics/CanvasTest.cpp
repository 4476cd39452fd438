/*
 * Draws on small bitmaps through TCanvas and compares the pixels with expected pictures, one
 * string per row and one character per pixel, translated through kLegend. A new bitmap reads as
 * white, so a dot marks a pixel that no call has touched. Pen, brush, font, origin, clip and copy
 * mode live in the canvas and carry over from one call to the next, so the order of calls inside a
 * test matters. Tests share no bitmap and can run in any order.
 */
#include <gtest/gtest.h>

#include "PixelHelpers.h"

namespace {

const std::map<TColor, char> kLegend = {
    {clWhite, '.'}, {clBlack, '#'}, {clRed, 'r'}, {clBlue, 'b'}, {clLime, 'g'}};

}  // namespace

// Columns right + 1 .. left for right < left, rows bottom + 1 .. top for bottom < top.
TEST(Canvas, FillRectOfMirroredRectangles) {
  // For {4, 1, 1, 3} the right edge is 1 and the left edge 4, so columns 2..4 are filled, one
  // column further right than for {1, 1, 4, 3}. Equal edges, as in {2, 1, 2, 3}, give an empty
  // rectangle, while {3, 0, 2, 1} still covers column 3. The last case spans columns -19..20 and
  // is cut to the six that exist.
  struct Case {
    TRect R;
    std::vector<std::string> Expected;
  } cases[] = {
      {{1, 1, 4, 3}, {"......", ".###..", ".###..", "......"}},
      {{4, 1, 1, 3}, {"......", "..###.", "..###.", "......"}},
      {{1, 3, 4, 1}, {"......", "......", ".###..", ".###.."}},
      {{4, 3, 1, 1}, {"......", "......", "..###.", "..###."}},
      {{2, 1, 2, 3}, {"......", "......", "......", "......"}},
      {{3, 0, 2, 1}, {"...#..", "......", "......", "......"}},
      {{-3, -3, 2, 2}, {"##....", "##....", "......", "......"}},
      {{20, 2, -20, 3}, {"......", "......", "######", "......"}},
  };
  for (const Case& c : cases) {
    // A new bitmap per case keeps the fill of one case out of the picture of the next.
    TBitmap bmp(6, 4);
    bmp.Canvas()->Brush->SetColor(clBlack);
    bmp.Canvas()->FillRect(c.R);
    EXPECT_EQ(Picture(bmp, kLegend), c.Expected)
        << c.R.Left << "," << c.R.Top << "," << c.R.Right << "," << c.R.Bottom;
  }
}

TEST(Canvas, FillRectWithAClearBrushDrawsNothing) {
  TBitmap bmp(4, 4);
  bmp.Canvas()->Brush->SetStyle(bsClear);
  bmp.Canvas()->FillRect({0, 0, 4, 4});
  EXPECT_EQ(CountNot(bmp, clWhite), 0);
}

TEST(Canvas, RectangleIsOutlinedWithThePenAndFilledWithTheBrush) {
  TBitmap bmp(6, 5);
  TCanvas* c = bmp.Canvas();
  c->Pen->SetColor(clBlack);
  c->Brush->SetColor(clRed);
  // Right and bottom are exclusive: the outline lies on columns 0 and 4 and rows 0 and 3, so
  // column 5 and row 4 stay white.
  c->Rectangle(0, 0, 5, 4);
  EXPECT_EQ(Picture(bmp, kLegend),
            (std::vector<std::string>{"#####.", "#rrr#.", "#rrr#.", "#####.", "......"}));
  // Without a pen the fill leaves out the last row and column.
  Fill(bmp, clWhite);
  c->Pen->SetStyle(psClear);
  // With a pen this box would cover columns 1..4 and rows 1..3. With the clear pen only columns
  // 1..3 and rows 1..2 are painted.
  c->Rectangle(1, 1, 5, 4);
  EXPECT_EQ(Picture(bmp, kLegend),
            (std::vector<std::string>{"......", ".rrr..", ".rrr..", "......", "......"}));
}

TEST(Canvas, PixelsReadsWritesAndRejectsOutsidePoints) {
  TBitmap bmp(3, 3);
  TCanvas* c = bmp.Canvas();
  c->SetPixel(1, 2, clBlue);
  // Writes left of the bitmap and at x = 3, one past its last column, must be dropped silently.
  // The count of one changed pixel below proves that neither landed elsewhere.
  c->SetPixel(-1, 0, clBlue);
  c->SetPixel(3, 0, clBlue);
  EXPECT_EQ(c->Pixels(1, 2), clBlue);
  EXPECT_EQ(c->Pixels(0, 0), clWhite);
  // -1 is the answer for a point that has no pixel, so it must stay distinct from the colours that
  // a pixel can hold.
  EXPECT_EQ(c->Pixels(3, 3), -1);
  EXPECT_EQ(c->Pixels(-1, 0), -1);
  EXPECT_EQ(CountNot(bmp, clWhite), 1);
  // A system colour is resolved when it is written, so reading back gives its RGB value and not
  // the system constant. The expected grey relies on the system colour table holding its usual
  // entry.
  c->SetPixel(0, 0, clBtnShadow);
  EXPECT_EQ(c->Pixels(0, 0), RGB(128, 128, 128));
}

TEST(Canvas, OriginAndClipApplyToEveryOperation) {
  TBitmap bmp(8, 4);
  TCanvas* c = bmp.Canvas();
  c->SetViewportOrg({2, 1});
  // The clip is given in logical coordinates, so it must follow the origin: set first, the same
  // numbers would mean device (0, 0)-(3, 2). ClipRect answers in logical coordinates too.
  c->IntersectClipRect({0, 0, 3, 2});  // device (2, 1)-(5, 3)
  EXPECT_EQ(c->ClipRect(), TRect(0, 0, 3, 2));
  c->Brush->SetColor(clBlack);
  c->FillRect({-10, -10, 100, 100});
  EXPECT_EQ(Picture(bmp, kLegend),
            (std::vector<std::string>{"........", "..###...", "..###...", "........"}));
  // Reading goes through the origin as well: logical (0, 0) is device (2, 1), the first filled
  // pixel.
  EXPECT_EQ(c->Pixels(0, 0), clBlack);
  // Logical (3, 0) is device (5, 1), a point on the bitmap, so the -1 comes from the clip alone.
  EXPECT_EQ(c->Pixels(3, 0), -1);  // outside the clip
}

TEST(Canvas, SaveAndRestoreTheDrawingState) {
  TBitmap bmp(4, 4);
  TCanvas* c = bmp.Canvas();
  c->Brush->SetColor(clRed);
  {
    // The saver restores the state when its block ends, so the checks must stand after the closing
    // brace. Font size, pen width and copy mode are not set before it; the values expected for
    // them are the defaults of a new canvas.
    TCanvasSaver saver(c);
    c->Brush->SetColor(clBlue);
    c->Pen->SetWidth(3);
    c->Font->SetSize(20);
    c->SetViewportOrg({5, 5});
    c->IntersectClipRect({0, 0, 1, 1});
    c->SetCopyMode(cmSrcAnd);
  }
  EXPECT_EQ(c->Brush->Color(), clRed);
  EXPECT_EQ(c->Pen->Width(), 1);
  EXPECT_EQ(c->Font->Size(), 8);
  EXPECT_EQ(c->ViewportOrg(), TPoint(0, 0));
  EXPECT_EQ(c->ClipRect(), TRect(0, 0, 4, 4));
  EXPECT_EQ(c->CopyMode(), cmSrcCopy);
  // Numbered levels: restoring level 1 drops level 2 as well.
  const int l1 = c->Save();
  c->Brush->SetColor(clLime);
  const int l2 = c->Save();
  EXPECT_EQ(l2, l1 + 1);
  c->Brush->SetColor(clBlack);
  EXPECT_TRUE(c->Restore(l1));
  EXPECT_EQ(c->Brush->Color(), clRed);
  EXPECT_EQ(c->SaveLevel(), 0);
  // No saved state is left at this point, so there is nothing to go back to and Restore reports
  // false.
  EXPECT_FALSE(c->Restore(-1));
}

TEST(Canvas, LinesExcludeTheirEndPointAndMoveThePen) {
  TBitmap bmp(5, 3);
  TCanvas* c = bmp.Canvas();
  c->MoveTo(0, 1);
  c->LineTo(4, 1);
  EXPECT_EQ(c->PenPos(), TPoint(4, 1));
  // The first line paints columns 0..3 of row 1 and leaves the pen at (4, 1). This one starts
  // there, so it supplies the fifth pixel of row 1 and then (4, 2). Its own end point (4, 3) lies
  // below the bitmap.
  c->LineTo(4, 3);
  EXPECT_EQ(Picture(bmp, kLegend), (std::vector<std::string>{".....", "#####", "....#"}));
}

// The small drop-down arrow of a button: a filled triangle outlined in its fill colour.
TEST(Canvas, PolygonTriangleCoversItsOutline) {
  TBitmap bmp(11, 4);
  TCanvas* c = bmp.Canvas();
  c->Pen->SetColor(clBlack);
  c->Brush->SetColor(clBlack);
  const TPoint tri[] = {{4, 0}, {8, 0}, {6, 2}};
  // The outline is closed, so the corners (8, 0) and (6, 2) are painted although a single LineTo
  // leaves out its end point. The rows shrink from columns 4..8 to 5..7 and then to column 6
  // alone.
  c->Polygon(tri);
  EXPECT_EQ(Picture(bmp, kLegend),
            (std::vector<std::string>{"....#####..", ".....###...", "......#....", "..........."}));
}

TEST(Canvas, EllipseStaysInsideItsBoxAndIsSymmetric) {
  TBitmap bmp(12, 9);
  TCanvas* c = bmp.Canvas();
  c->Pen->SetColor(clBlack);
  c->Brush->SetColor(clRed);
  // The box covers columns 1..10 and rows 1..7. One free column on either side of the 12 makes a
  // symmetric ellipse read the same backwards in every row, which is what the loop checks.
  c->Ellipse(1, 1, 11, 8);
  for (int y = 0; y < 9; ++y) {
    const std::string row = RowString(bmp, y, kLegend);
    EXPECT_EQ(row, std::string(row.rbegin(), row.rend())) << y;
    if (y == 0 || y == 8) {
      EXPECT_EQ(row, "............");
    }
    EXPECT_EQ(row[0], '.');
  }
  EXPECT_EQ(RowString(bmp, 4, kLegend), ".#rrrrrrrr#.");
  // The top row of the ellipse consists of outline only; fill showing there would mean that the
  // brush reached past the pen.
  EXPECT_EQ(RowString(bmp, 1, kLegend).find('r'), std::string::npos);
}

TEST(Canvas, PenModeXorInvertsTwice) {
  TBitmap bmp(4, 1);
  TCanvas* c = bmp.Canvas();
  c->Pen->SetMode(pmXor);
  // White XOR white is black, so the first pass turns the row black. The second pass covers only
  // columns 0 and 1 and turns just those back to white.
  c->Pen->SetColor(clWhite);
  c->MoveTo(0, 0);
  c->LineTo(4, 0);
  EXPECT_EQ(RowString(bmp, 0, kLegend), "####");
  c->MoveTo(0, 0);
  c->LineTo(2, 0);
  EXPECT_EQ(RowString(bmp, 0, kLegend), "..##");
}

TEST(Canvas, StretchDrawScalesToTheTargetRectangle) {
  TBitmap src(2, 1);
  src.Canvas()->SetPixel(0, 0, clRed);
  src.Canvas()->SetPixel(1, 0, clBlue);
  TBitmap dst(8, 3);
  // The target is 6 x 2, so each of the two source pixels becomes a block three columns wide and
  // two rows high.
  dst.Canvas()->StretchDraw({1, 1, 7, 3}, &src);
  EXPECT_EQ(Picture(dst, kLegend), (std::vector<std::string>{"........", ".rrrbbb.", ".rrrbbb."}));
  // A mirrored rectangle mirrors the picture.
  dst.Canvas()->StretchDraw({7, 0, 1, 1}, &src);
  EXPECT_EQ(RowString(dst, 0, kLegend), ".bbbrrr.");
}

TEST(Canvas, StretchDrawOfSixtyFourBySixteenFillsExactlyTheRectangle) {
  TBitmap src(64, 16);
  Fill(src, clBlack);
  TBitmap dst(700, 200);
  dst.Canvas()->StretchDraw({10, 20, 650, 180}, &src);
  // The rectangle is 650 - 10 = 640 wide and 180 - 20 = 160 high, ten times the source each way.
  // The probes below check both sides of its edges: column 649 is the last one inside, 650 and 9
  // are outside.
  EXPECT_EQ(CountNot(dst, clWhite), 640 * 160);
  EXPECT_EQ(dst.Canvas()->Pixels(10, 20), clBlack);
  EXPECT_EQ(dst.Canvas()->Pixels(649, 179), clBlack);
  EXPECT_EQ(dst.Canvas()->Pixels(650, 179), clWhite);
  EXPECT_EQ(dst.Canvas()->Pixels(9, 20), clWhite);
}

TEST(Canvas, DrawHonoursTransparencyAndCopyMode) {
  TBitmap src(3, 1);
  src.Canvas()->SetPixel(0, 0, clLime);
  src.Canvas()->SetPixel(1, 0, clBlack);
  src.Canvas()->SetPixel(2, 0, clLime);  // also the bottom-left pixel: transparent
  TBitmap dst(5, 1);
  Fill(dst, clRed);
  dst.Canvas()->Draw(1, 0, &src);
  EXPECT_EQ(RowString(dst, 0, kLegend), "rg#gr");
  src.SetTransparent(true);
  // No transparent colour has been chosen yet, so the bottom-left pixel supplies it. The reported
  // value carries the clPaletteRelative flag and does not compare equal to plain clLime.
  EXPECT_EQ(src.TransparentColor(), clLime | clPaletteRelative);
  Fill(dst, clRed);
  dst.Canvas()->Draw(1, 0, &src);
  EXPECT_EQ(RowString(dst, 0, kLegend), "rr#rr");
  src.SetTransparentColor(clBlack);
  Fill(dst, clRed);
  // With black chosen instead, the lime pixels are drawn on columns 1 and 3 and the red of column
  // 2 shows through.
  dst.Canvas()->Draw(1, 0, &src);
  EXPECT_EQ(RowString(dst, 0, kLegend), "rgrgr");
  // cmSrcAnd: red AND lime is black, red AND white stays red.
  src.SetTransparent(false);
  Fill(dst, clRed);
  dst.Canvas()->SetCopyMode(cmSrcAnd);
  // At x = -1 the first source pixel falls off the bitmap. Black lands on column 0 and lime on
  // column 1, and both give black when combined with red.
  dst.Canvas()->Draw(-1, 0, &src);
  EXPECT_EQ(RowString(dst, 0, kLegend), "##rrr");
}

TEST(Canvas, DrawMaskedCopiesTheMaskedPixelsThroughOriginAndClip) {
  TBitmap src(3, 2);
  Fill(src, clLime);
  src.Canvas()->SetPixel(1, 0, clBlack);
  // The mask has one byte per source pixel, row by row, and a nonzero byte lets the pixel through.
  const std::uint8_t mask[] = {1, 1, 0,  //
                               0, 1, 1};
  TBitmap dst(6, 3);
  Fill(dst, clRed);
  dst.Canvas()->SetViewportOrg({1, 0});
  dst.Canvas()->SetClipRect({-1, 0, 3, 3});  // device columns 0..3
  // Logical x = -2 with origin 1 puts source column 0 on device column -1. In row 1 only the black
  // pixel at source column 1 remains, on device column 0. In row 2 source columns 1 and 2 land on
  // device columns 0 and 1.
  dst.Canvas()->DrawMasked(-2, 1, &src, mask);
  EXPECT_EQ(RowString(dst, 0, kLegend), "rrrrrr");
  EXPECT_EQ(RowString(dst, 1, kLegend), "#rrrrr");  // device x -1 (lime) is off the bitmap
  EXPECT_EQ(RowString(dst, 2, kLegend), "ggrrrr");
  // A mask shorter than the picture copies nothing; so does a place far away.
  dst.Canvas()->DrawMasked(0, 0, &src, std::span(mask, 5));
  // With the origin at x = 1, INT32_MAX + 1 does not fit a 32-bit int, so this call also covers
  // the coordinate arithmetic.
  dst.Canvas()->DrawMasked(INT32_MAX, INT32_MIN, &src, mask);
  EXPECT_EQ(RowString(dst, 0, kLegend), "rrrrrr");
  // Onto itself: the copy reads the picture as it was.
  dst.Canvas()->SetViewportOrg({0, 0});
  dst.Canvas()->ResetClip();
  const std::uint8_t all[18] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  // The mask holds 6 x 3 = 18 bytes for the whole bitmap. Drawing at y = -1 moves the picture up
  // one row: row 0 receives the old row 1 and row 1 the old row 2.
  dst.Canvas()->DrawMasked(0, -1, &dst, all);
  EXPECT_EQ(RowString(dst, 0, kLegend), "#rrrrr");
  EXPECT_EQ(RowString(dst, 1, kLegend), "ggrrrr");
}

TEST(Canvas, CopyRectConvertsBetweenColourAndMonochrome) {
  TBitmap colour(4, 1);
  TCanvas* cc = colour.Canvas();
  cc->SetPixel(0, 0, clRed);
  cc->SetPixel(1, 0, clBlue);
  cc->SetPixel(2, 0, clRed);
  cc->SetPixel(3, 0, clLime);
  TBitmap mono(4, 1);
  mono.SetMonochrome(true);
  // Pixels of the source's background (brush) colour become white, the others black.
  cc->Brush->SetColor(clRed);
  // The brush that matters is the source's: red pixels 0 and 2 become white, blue and lime become
  // black.
  mono.Canvas()->CopyRect({0, 0, 4, 1}, cc, {0, 0, 4, 1});
  EXPECT_EQ(RowString(mono, 0, kLegend), ".#.#");
  // Back to colour: white takes the destination's brush colour, black its font colour.
  TBitmap out(4, 1);
  out.Canvas()->Brush->SetColor(clLime);
  out.Canvas()->Font->SetColor(clBlue);
  out.Canvas()->CopyRect({0, 0, 4, 1}, mono.Canvas(), {0, 0, 4, 1});
  EXPECT_EQ(RowString(out, 0, kLegend), "gbgb");
  // Draw shows a monochrome picture in black and white whatever the destination's colours.
  out.Canvas()->Draw(0, 0, &mono);
  EXPECT_EQ(RowString(out, 0, kLegend), ".#.#");
  // Drawing colours on a monochrome bitmap picks the nearer of black and white.
  mono.Canvas()->Brush->SetColor(RGB(200, 200, 200));
  // 200 is nearer to 255 than to 0, so columns 0 and 1 become white and the black pixel at column
  // 1 disappears.
  mono.Canvas()->FillRect({0, 0, 2, 1});
  EXPECT_EQ(RowString(mono, 0, kLegend), "...#");
}

TEST(Canvas, CanvasTargetsAnotherBitmapWithOriginAndClip) {
  TBitmap form(10, 6);
  TCanvas canvas;
  // This brush is set before there is a bitmap and is not set again, so the black pixels at the
  // end also show that SetBitmap keeps the drawing state.
  canvas.Brush->SetColor(clBlack);
  canvas.FillRect({0, 0, 3, 3});  // no target yet: nothing happens
  canvas.SetBitmap(&form);
  canvas.SetViewportOrg({4, 2});
  canvas.SetClipRect({0, 0, 2, 2});
  // The clip cuts the fill to 2 x 2 logical pixels, which are device columns 4..5 and rows 2..3.
  // ScanLine takes device rows, so the checks below look at two opposite corners of that square.
  canvas.FillRect({-1, -1, 5, 5});
  EXPECT_EQ(CountNot(form, clWhite), 4);
  EXPECT_EQ(PixelToColor(form.ScanLine(2)[4]), clBlack);
  EXPECT_EQ(PixelToColor(form.ScanLine(3)[5]), clBlack);
}

TEST(Canvas, DrawingRaisesTheBitmapsChangeNotification) {
  TBitmap bmp(2, 2);
  int changes = 0;
  bmp.OnChange = [&](TObject*) { ++changes; };
  bmp.Canvas()->FillRect({0, 0, 1, 1});
  bmp.SetSize(3, 3);
  bmp.SetSize(3, 3);
  // The fill counts once and the first SetSize once. The second asks for the size the bitmap
  // already has and must stay silent.
  EXPECT_EQ(changes, 2);
}

// Shapes far larger than the bitmap are clipped, not walked pixel by pixel off the bitmap.
TEST(Canvas, HugeShapesOnlyTouchTheBitmap) {
  TBitmap bmp(8, 8);
  TCanvas* c = bmp.Canvas();
  c->Brush->SetColor(clBlack);
  // The 8 x 8 bitmap lies at the centre of the ellipse, so each pixel is interior and must take
  // the brush colour.
  c->Ellipse(-100000000, -100000000, 100000008, 100000008);
  EXPECT_EQ(CountNot(bmp, clBlack), 0);
  Fill(bmp, clWhite);
  // The line is 4,000,000,000 rows high, more than a 32-bit int can hold, so the slope arithmetic
  // needs wider numbers.
  c->MoveTo(-2000000000, -2000000000);
  c->LineTo(-1000000000, 2000000000);  // far left of the bitmap
  const TPoint tri[] = {{-1000000, 4}, {1000000, 4}, {0, 1000000}};
  c->Polygon(tri);
  // The rectangle ends above row 2 and the triangle starts at row 4, so row 3 must stay white
  // between them.
  c->Rectangle(-1000000000, -1000000000, 1000000000, 2);
  EXPECT_EQ(RowString(bmp, 1, kLegend), "########");
  EXPECT_EQ(RowString(bmp, 3, kLegend), "........");
  EXPECT_EQ(RowString(bmp, 5, kLegend), "########");
}
