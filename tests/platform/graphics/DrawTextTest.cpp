/*
 * Checks edge drawing, text measuring and drawing, the rectangle helpers and the device context
 * functions that act on a canvas. Edges are drawn on a 6 x 5 bitmap and compared as pictures. Text
 * tests take their expected numbers from the canvas's own TextWidth, TextHeight and TextExtent, so
 * they do not depend on the pixel size of the font.
 */
#include <gtest/gtest.h>

#include "PixelHelpers.h"

namespace {

// W highlight, L 3D light, F face, S shadow, D dark shadow, '.' untouched (red).
const std::map<TColor, char> kEdgeLegend = {{RGB(255, 255, 255), 'W'}, {RGB(223, 223, 223), 'L'},
                                            {RGB(192, 192, 192), 'F'}, {RGB(128, 128, 128), 'S'},
                                            {RGB(0, 0, 0), 'D'},       {clRed, '.'}};

// Draws one edge around the whole bitmap and returns the picture. The red ground is none of the
// edge colours, so untouched pixels stand out. If given, adjusted receives the rectangle as
// DrawEdge left it.
std::vector<std::string> Edge(unsigned edge, unsigned flags, TRect* adjusted = nullptr) {
  TBitmap bmp(6, 5);
  Fill(bmp, clRed);
  TRect r(0, 0, 6, 5);
  bmp.Canvas()->Brush->SetColor(clLime);
  EXPECT_TRUE(DrawEdge(bmp.Canvas(), &r, edge, flags));
  EXPECT_EQ(bmp.Canvas()->Brush->Color(), clLime);  // the brush is left as it was
  if (adjusted) *adjusted = r;
  return Picture(bmp, kEdgeLegend);
}

}  // namespace

TEST(DrawEdge, EdgePatterns) {
  // An edge has up to two rings, the outer one on the border and the inner one a pixel further in,
  // which leaves a 2 x 1 middle here. BF_SOFT swaps the two tones of the top and left sides: W
  // outside L instead of L outside W. The right and bottom sides own the corners they share with
  // the top and left, but a top side drawn without a right one runs to the last column.
  struct Case {
    unsigned Edge, Flags;
    std::vector<std::string> Expected;
  } cases[] = {
      // A raised push button: white and light on top/left, shadow and black at bottom/right.
      {EDGE_RAISED,
       BF_RECT | BF_MIDDLE | BF_SOFT,
       {"WWWWWD", "WLLLSD", "WLFFSD", "WSSSSD", "DDDDDD"}},
      {EDGE_RAISED, BF_RECT, {"LLLLLD", "LWWWSD", "LW..SD", "LSSSSD", "DDDDDD"}},
      {EDGE_SUNKEN,
       BF_RECT | BF_MIDDLE | BF_SOFT,
       {"DDDDDW", "DSSSLW", "DSFFLW", "DLLLLW", "WWWWWW"}},
      {EDGE_SUNKEN, BF_RECT, {"SSSSSW", "SDDDLW", "SD..LW", "SLLLLW", "WWWWWW"}},
      // The flat button edges: a single ring.
      {BDR_RAISEDINNER, BF_RECT, {"WWWWWS", "W....S", "W....S", "W....S", "SSSSSS"}},
      {BDR_SUNKENOUTER, BF_RECT, {"SSSSSW", "S....W", "S....W", "S....W", "WWWWWW"}},
      {EDGE_ETCHED, BF_RECT, {"SSSSSW", "SWWWSW", "SW..SW", "SSSSSW", "WWWWWW"}},
      // Partial edges.
      {BDR_RAISEDINNER, BF_TOP | BF_LEFT, {"WWWWWW", "W.....", "W.....", "W.....", "W....."}},
      {BDR_RAISEDINNER,
       BF_BOTTOMRIGHT | BF_MIDDLE,
       {"FFFFFS", "FFFFFS", "FFFFFS", "FFFFFS", "SSSSSS"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Edge(c.Edge, c.Flags), c.Expected) << c.Edge << " / " << std::hex << c.Flags;
}

TEST(DrawEdge, AdjustShrinksTheRectangleByTheRingsDrawn) {
  TRect r;
  Edge(EDGE_RAISED, BF_RECT | BF_ADJUST, &r);
  // Two rings take two pixels from each side: 6 x 5 becomes columns 2..3 and row 2.
  EXPECT_EQ(r, TRect(2, 2, 4, 3));
  Edge(BDR_RAISEDINNER, BF_LEFT | BF_BOTTOM | BF_ADJUST, &r);
  // A single ring moves only the sides that were drawn, here left from 0 to 1 and bottom from 5 to
  // 4.
  EXPECT_EQ(r, TRect(1, 0, 6, 4));
  Edge(EDGE_RAISED, BF_RECT, &r);
  EXPECT_EQ(r, TRect(0, 0, 6, 5));
}

TEST(DrawText, CalcRectMeasuresSingleAndWrappedText) {
  TBitmap bmp(1, 1);
  TCanvas* c = bmp.Canvas();
  const int h = c->TextHeight("Ag");
  TRect r(10, 20, 10, 20);
  // A length of -1 takes the whole string. The ampersand only marks the accelerator and adds no
  // width, and the rectangle keeps its left and top while right and bottom are moved to fit.
  EXPECT_EQ(DrawText(c, "&Open file", -1, &r, DT_CALCRECT), h);
  EXPECT_EQ(r, TRect(10, 20, 10 + c->TextWidth("Open file"), 20 + h));
  // Word wrap at spaces within the width; the space at a break is dropped.
  const int w = c->TextWidth("one two");
  r = TRect(0, 0, w, 0);
  // The width holds exactly "one two", so "three" and "four" each take a line of their own. The
  // widest line fills the width, which is why r.Right stays at w.
  EXPECT_EQ(DrawText(c, "one two three four", -1, &r, DT_CALCRECT | DT_WORDBREAK), 3 * h);
  EXPECT_EQ(r.Right, w);
  // Line breaks count unless single-line; a word longer than the width stays whole.
  r = TRect(0, 0, 5, 0);
  EXPECT_EQ(DrawText(c, "a\r\nb\nc", -1, &r, DT_CALCRECT), 3 * h);
  r = TRect(0, 0, 5, 0);
  EXPECT_EQ(DrawText(c, "unbreakable", -1, &r, DT_CALCRECT | DT_WORDBREAK), h);
  EXPECT_EQ(r.Right, c->TextWidth("unbreakable"));
  r = TRect(0, 0, 0, 0);
  // The count of 3 cuts the text to "a&&", and the doubled ampersand stands for one literal
  // character.
  EXPECT_EQ(DrawText(c, "a&&b", 3, &r, DT_CALCRECT | DT_SINGLELINE), h);
  EXPECT_EQ(r.Right, c->TextWidth("a&"));
}

TEST(DrawText, AlignsHorizontallyAndCentresVertically) {
  struct Case {
    unsigned Format;
    // Selects the formula below rather than giving a position: 0 expects the text at the left edge
    // 10, 1 expects it to end at the right edge 90.
    int ExpectLeft;  // -1: centred
  } cases[] = {{DT_LEFT, 0}, {DT_RIGHT, 1}, {DT_CENTER, -1}};
  for (const Case& k : cases) {
    TBitmap bmp(100, 40);
    TCanvas* c = bmp.Canvas();
    // The brush paints the cell behind the text, so the cell's corners can be probed: blue at the
    // first and last pixel, white one pixel left of and above it.
    c->Brush->SetColor(clBlue);
    TRect r(10, 0, 90, 40);
    DrawText(c, "Text", -1, &r, k.Format | DT_SINGLELINE | DT_VCENTER);
    const TSize ext = c->TextExtent("Text");
    const int left = k.ExpectLeft == 0   ? 10
                     : k.ExpectLeft == 1 ? 90 - ext.cx
                                         : 10 + (80 - ext.cx) / 2;
    const int top = (40 - ext.cy) / 2;
    EXPECT_EQ(c->Pixels(left, top), clBlue) << k.Format;
    EXPECT_EQ(c->Pixels(left - 1, top), clWhite) << k.Format;
    EXPECT_EQ(c->Pixels(left, top - 1), clWhite) << k.Format;
    EXPECT_EQ(c->Pixels(left + ext.cx - 1, top + ext.cy - 1), clBlue) << k.Format;
  }
}

TEST(DrawText, AcceleratorIsUnderlinedUnderItsCharacterOnly) {
  auto render = [](const AnsiString& text, unsigned format) {
    auto bmp = std::make_unique<TBitmap>(80, 20);
    // Without a background fill, only the text's own ink differs from white, so the images can be
    // compared and counted.
    bmp->Canvas()->Brush->SetStyle(bsClear);
    TRect r(0, 0, 80, 20);
    DrawText(bmp->Canvas(), text, -1, &r, format | DT_SINGLELINE);
    return bmp;
  };
  auto marked = render("&File", 0);
  auto plain = render("File", 0);
  auto literal = render("&File", DT_NOPREFIX);
  TCanvas* c = marked->Canvas();
  const int fw = c->TextWidth("F");
  int differing = 0;
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 80; ++x) {
      // The two renderings differ only in the accelerator mark, so any differing pixel belongs to
      // the underline.
      if (marked->Canvas()->Pixels(x, y) == plain->Canvas()->Pixels(x, y)) continue;
      ++differing;
      EXPECT_LT(x, fw);  // only under the F
    }
  EXPECT_GE(differing, fw - 1);
  EXPECT_GT(CountNot(*literal, clWhite), CountNot(*plain, clWhite));  // "&" drawn
}

TEST(DrawText, DrawingIsClippedToTheRectangle) {
  TBitmap bmp(60, 30);
  bmp.Canvas()->Brush->SetColor(clBlue);
  TRect r(5, 5, 20, 12);
  DrawText(bmp.Canvas(), "A long line of text", -1, &r, DT_LEFT);
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 60; ++x)
      if (!r.Contains({x, y})) {
        // ASSERT stops at the first stray pixel instead of reporting up to 1800 of them.
        ASSERT_EQ(bmp.Canvas()->Pixels(x, y), clWhite) << x << "," << y;
      }
}

TEST(Rects, InflateOffsetIntersectUnion) {
  TRect r(1, 2, 3, 4);
  // A negative amount shrinks: top goes from 2 to 3 and bottom from 4 to 3, leaving a rectangle of
  // height 0 that is not turned inside out.
  InflateRect(&r, 2, -1);
  EXPECT_EQ(r, TRect(-1, 3, 5, 3));
  OffsetRect(&r, 1, 1);
  EXPECT_EQ(r, TRect(0, 4, 6, 4));
  TRect d;
  EXPECT_TRUE(IntersectRect(&d, {0, 0, 4, 4}, {2, 2, 6, 6}));
  EXPECT_EQ(d, TRect(2, 2, 4, 4));
  EXPECT_FALSE(IntersectRect(&d, {0, 0, 1, 1}, {2, 2, 3, 3}));
  EXPECT_TRUE(UnionRect(&d, {0, 0, 1, 1}, {2, 2, 3, 3}));
  EXPECT_EQ(d, TRect(0, 0, 3, 3));
}

TEST(DeviceContext, WindowsNamedHelpersMapOntoTheCanvas) {
  TBitmap bmp(10, 10);
  HDC dc = bmp.Canvas()->Handle();
  const int saved = SaveDC(dc);
  TPoint old;
  // Origin (-3, -4) puts logical (3, 4) on device (0, 0). The clip (3, 4)-(5, 6) is therefore the
  // top-left 2 x 2 pixels, which explains the count of 4 and the probe at the first pixel.
  SetViewportOrgEx(dc, -3, -4, &old);
  EXPECT_EQ(old, TPoint(0, 0));
  EXPECT_EQ(IntersectClipRect(dc, 3, 4, 5, 6), 2);  // a simple region
  TRect box;
  GetClipBox(dc, &box);
  EXPECT_EQ(box, TRect(3, 4, 5, 6));
  dc->Brush->SetColor(clBlack);
  dc->FillRect({0, 0, 100, 100});
  EXPECT_EQ(CountNot(bmp, clWhite), 4);
  EXPECT_EQ(PixelToColor(bmp.ScanLine(0)[0]), clBlack);
  EXPECT_TRUE(RestoreDC(dc, saved));
  EXPECT_EQ(dc->ViewportOrg(), TPoint(0, 0));
  EXPECT_EQ(dc->ClipRect(), TRect(0, 0, 10, 10));
  EXPECT_EQ(IntersectClipRect(dc, 9, 9, 9, 9), 1);  // an empty clip
  // Without a device context the result is 0, which keeps failure distinct from the empty clip's
  // 1.
  EXPECT_EQ(IntersectClipRect(nullptr, 0, 0, 1, 1), 0);
}
