// The painted face: the parent's picture under a transparent button, edges, the press offset,
// the split button's parts, the cloud's phases and blend, where glyph and caption go, and the
// images after new system colours.
#include "ShapedButtonHost.h"
#include "components/shaped_button/BMGlyphPixels.h"
#include "platform/graphics/DrawText.h"

namespace {

constexpr TColor kFormColor = RGB(200, 220, 240);

// A graphic control and a windowed one that paint themselves in one colour.
class TColorPatch : public TGraphicControl {
 public:
  using TGraphicControl::TGraphicControl;
  TColor Fill = clLime;

 protected:
  void Paint() override {
    Canvas()->Brush->SetColor(Fill);
    Canvas()->FillRect(ClientRect());
  }
};

class TColorPanel : public TCustomControl {
 public:
  using TCustomControl::TCustomControl;

 protected:
  void Paint() override {
    Canvas()->Brush->SetColor(clBlue);
    Canvas()->FillRect(ClientRect());
  }
};

std::uint32_t Px(TColor C) {
  return ColorToPixel(C);
}

// The smallest rectangle holding the pixels of a colour in a painted control, empty when none.
TRect BoxOf(const TControl* C, std::uint32_t Pixel) {
  const backend::Image image = PaintedPixels(C);
  TRect box(image.width, image.height, 0, 0);
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      if (image.At(x, y) == Pixel)
        box = {std::min(box.Left, x), std::min(box.Top, y), std::max(box.Right, x + 1),
               std::max(box.Bottom, y + 1)};
  return box.IsEmpty() ? TRect{} : box;
}

class ShapedButtonPaint : public ShapedButtonTest {
 protected:
  void SetUp() override {
    ShapedButtonTest::SetUp();
    form->SetColor(kFormColor);
    Pump();
  }
  // Flash ticks by hand until the button shows Phase.
  void FlashTo(TBMShapedButton* B, int Phase) {
    for (int tick = 0; tick < 400 && B->FlashPhase() != Phase; ++tick) FlashTimerPass();
    Pump();
  }
};

}  // namespace

TEST_F(ShapedButtonPaint, ADefaultButtonShowsItsParentAndTheGreyGlyph) {
  auto* below = Make<TColorPanel>(61, 50, 40, 30);  // windowed, made before the button
  auto* b = Button(50, 50, 23, 22);
  b->SetGlyph(DiskGlyph().get());
  auto* patch = Make<TColorPatch>(40, 50, 14, 30);  // graphic, made after: lies under it
  Pump();
  EXPECT_EQ(PaintedPixel(b, 12, 11), GreyPixel(Px(clRed)));  // the glyph's middle at (4, 3) + 8
  EXPECT_EQ(PaintedPixel(b, 1, 20), Px(clLime));             // the graphic sibling shows through
  EXPECT_EQ(PaintedPixel(b, 21, 20), Px(kFormColor));        // the windowed one does not
  EXPECT_EQ(PaintedPixel(b, 8, 0), Px(kFormColor));          // and no edge is drawn
  EXPECT_EQ(PaintedPixel(below, 20, 20), Px(clBlue));
  (void)patch;
}

TEST_F(ShapedButtonPaint, EdgesShowWithTheBorderAsFlatAndRaisedButtonsDo) {
  auto* flat = Button(20, 20, 60, 30);
  auto* raised = Button(120, 20, 60, 30);
  flat->SetBorder(true);
  flat->SetCloudType(ctNone);  // a hot cloud covers the edge too
  raised->SetBorder(true);
  raised->SetFlat(false);
  Pump();
  EXPECT_EQ(PaintedPixel(flat, 0, 10), Px(kFormColor));   // flat: no edge while not hot
  EXPECT_NE(PaintedPixel(raised, 0, 10), Px(clBtnFace));  // raised: always, on its face colour
  EXPECT_EQ(PaintedPixel(raised, 30, 15), Px(clBtnFace));
  MoveTo(flat, 30, 15);
  EXPECT_EQ(PaintedPixel(flat, 0, 10), Px(clBtnHighlight));
  EXPECT_EQ(PaintedPixel(flat, 59, 10), Px(clBtnShadow));
  Press(flat, 30, 15);
  EXPECT_EQ(PaintedPixel(flat, 0, 10), Px(clBtnShadow));  // sunken
  Release();
}

TEST_F(ShapedButtonPaint, PressedContentMovesOnePixelRightAndDown) {
  auto* b = Button(20, 20, 60, 30);
  b->SetGlyph(DiskGlyph().get());
  b->SetCloudType(ctNone);
  MoveTo(b, 30, 15);
  const std::uint32_t bright = BrightenPixel(Px(clRed));
  const TRect hot = BoxOf(b, bright);
  ASSERT_FALSE(hot.IsEmpty());
  Press(b, 30, 15);
  EXPECT_EQ(BoxOf(b, bright), hot.Offset(1, 1));
  Release();
}

TEST_F(ShapedButtonPaint, ASplitButtonHasAnArrowPartOfItsOwn) {
  auto* b = Button(20, 20, 49, 30);
  b->SetDropdownMenu(new TPopupMenu(form));
  b->SetDropdownCombo(true);  // 60 wide
  b->SetBorder(true);
  b->SetFlat(false);
  Pump();
  ASSERT_EQ(b->Width(), 60);
  // The main face's edge ends at x = 48, the arrow part's spans 49 to 57: the same columns as
  // raised edges of those two boxes.
  TBitmap expected(60, 30);
  FillBitmap(&expected, clBtnFace);
  TRect main(0, 0, 49, 30), arrow(49, 0, 58, 30);
  DrawEdge(expected.Canvas(), &main, EDGE_RAISED, BF_RECT | BF_MIDDLE | BF_SOFT);
  DrawEdge(expected.Canvas(), &arrow, EDGE_RAISED, BF_RECT | BF_MIDDLE | BF_SOFT);
  for (int x : {47, 48, 49, 50, 56, 57, 58, 59})
    EXPECT_EQ(PaintedPixel(b, x, 4), expected.ScanLine(4)[x]) << "column " << x;
  EXPECT_NE(expected.ScanLine(4)[48], expected.ScanLine(4)[49]);
  // Its triangle in the font's colour, x 51 to 55, near the middle of the height.
  const int y = 30 / 2 - 1;
  const std::uint32_t ink = Px(clWindowText);
  for (TPoint p : {TPoint(51, y), TPoint(55, y), TPoint(53, y + 1), TPoint(53, y + 2)})
    EXPECT_EQ(PaintedPixel(b, p.x, p.y), ink) << p.x << ", " << p.y;
  for (TPoint p : {TPoint(50, y), TPoint(56, y), TPoint(52, y + 2), TPoint(53, y + 3)})
    EXPECT_NE(PaintedPixel(b, p.x, p.y), ink) << p.x << ", " << p.y;
}

TEST_F(ShapedButtonPaint, TheCloudPulsesThroughItsPhases) {
  auto* b = Button(20, 20, 40, 30);
  b->SetTransparent(false);
  MoveTo(b, 20, 15);
  std::vector<backend::Image> phases(4);
  for (int phase : {1, 2, 3, 0}) {
    FlashTo(b, phase);
    ASSERT_EQ(b->FlashPhase(), phase);
    phases[std::size_t(phase)] = PaintedPixels(b);
  }
  EXPECT_EQ(phases[2].At(20, 15), Px(clYellow));  // bright: the cloud's colour in the middle
  EXPECT_NE(phases[0].At(20, 15), Px(clYellow));  // dim
  EXPECT_EQ(phases[1], phases[3]);
  EXPECT_NE(phases[1], phases[2]);
  // Without flashing every phase draws phase 1; without a cloud every phase is the same face.
  b->SetFlashing(false);
  b->Invalidate();
  Pump();
  EXPECT_EQ(PaintedPixels(b), phases[1]);
  b->SetCloudType(ctNone);
  Pump();
  const backend::Image plain = PaintedPixels(b);
  b->SetFlashing(true);
  FlashTo(b, 2);
  EXPECT_EQ(PaintedPixels(b), plain);
}

TEST_F(ShapedButtonPaint, ATransparentCloudBlendsIntoTheParentsPicture) {
  auto* b = Button(20, 20, 40, 30);
  MoveTo(b, 20, 15);
  FlashTo(b, 2);
  // Opacity 255 in the middle: c / 256 + 255 k / 256 per channel.
  EXPECT_EQ(PaintedPixel(b, 20, 15), Px(RGB(254, 254, 0)));
  EXPECT_FALSE(b->CloudBuffers().Pixels.empty());  // kept while hot
  FlashTo(b, 0);
  // The rim of a dim cloud: the third of the ellipses in the box, opacity 255 * 2 / 50 = 10.
  EXPECT_EQ(PaintedPixel(b, 0, 15), Px(RGB(201, 220, 230)));
  MoveTo(form, 5, 5);
  EXPECT_TRUE(b->CloudBuffers().Pixels.empty());  // freed when the pointer leaves
}

TEST_F(ShapedButtonPaint, GlyphAndCaptionPlacesFollowTheLayout) {
  TButtonGlyph glyph;
  glyph.AssignSource(DiskGlyph().get());
  TBitmap page(10, 10);
  TCanvas* canvas = page.Canvas();
  const AnsiString caption = "Wide caption";
  TRect measured;
  DrawText(canvas, caption, -1, &measured, DT_CALCRECT);
  const int tw = measured.Width(), th = measured.Height();
  ASSERT_GT(tw, 16);
  struct Case {
    const char* What;
    TButtonLayoutPlus Layout;
    int Margin, Spacing;
    bool Text, Arrow, ShowGlyph;
    TPoint Image, Arrowhead;
    TPoint Text_;
  };
  const int r = 2, cw = 100, ch = 40;
  const int third = (cw - (16 + tw)) / 3;
  const int topMargin = (ch - (4 + 16 + th) + 1) / 2 - r;
  const int centreMargin = (cw - tw - 9 - 2 * r) / 2;
  const Case cases[] = {
      {"left, centred glyph alone",
       blGlyphLeft,
       -1,
       4,
       false,
       false,
       true,
       {40, 10},
       {56, 18},
       {60, 20}},
      {"left, thirds",
       blGlyphLeft,
       -1,
       -1,
       true,
       false,
       true,
       {third, 10},
       {0, 0},
       {third + third + 16 + 2 * r, (ch - th + 1) / 2}},
      {"right, margin 5",
       blGlyphRight,
       5,
       4,
       true,
       false,
       true,
       {95 - 16 - r, 10},
       {0, 0},
       {95 - 16 - r - 4 - tw, (ch - th + 1) / 2}},
      {"top",
       blGlyphTop,
       -1,
       4,
       true,
       false,
       true,
       {(cw - 16 + 1) / 2 - r, topMargin},
       {0, 0},
       {(cw - tw + 1) / 2, topMargin + 4 + 16}},
      {"top without a glyph is left",
       blGlyphTop,
       -1,
       4,
       true,
       false,
       false,
       {0, 0},
       {0, 0},
       {(cw - tw + 1) / 2 - r + 2 * r, (ch - th + 1) / 2}},
      {"centre with the arrow after the caption",
       blGlyphCentre,
       -1,
       4,
       true,
       true,
       true,
       {centreMargin + (tw - 16) / 2, (ch - 2 * r - 16) / 2},
       {centreMargin + 4 + r + tw, (ch - 2 * r - 16) / 2 + (16 - 3) / 2},
       {centreMargin + 4 + r, (ch - 2 * r - 16) / 2 + (16 - th) / 2 + r}},
  };
  for (const Case& c : cases) {
    TButtonGlyph::TFaceInputs in;
    in.Client = {3, 4, 3 + cw, 4 + ch};
    in.Offset = {1, 1};
    in.ReliefSize = r;
    in.Layout = c.Layout;
    in.Margin = c.Margin;
    in.Spacing = c.Spacing;
    in.ShowArrow = c.Arrow;
    in.ShowGlyph = c.ShowGlyph;
    in.Caption = c.Text ? caption : "";
    const TButtonGlyph::TFacePlaces got = glyph.LayoutFace(canvas, in);
    if (c.ShowGlyph) {
      EXPECT_EQ(got.ImagePosition, TPoint(c.Image.x + 4, c.Image.y + 5)) << c.What;
    }
    if (c.Arrow) {
      EXPECT_EQ(got.ArrowPosition, TPoint(c.Arrowhead.x + 4, c.Arrowhead.y + 5)) << c.What;
    }
    if (c.Text) {
      EXPECT_EQ(got.CaptionRect, Bounds(c.Text_.x + 4, c.Text_.y + 5, tw, th)) << c.What;
    }
  }
}

TEST_F(ShapedButtonPaint, NewSystemColoursRebuildTheImages) {
  auto* b = Button(20, 20, 60, 30);
  b->SetGlyph(DiskGlyph().get());
  b->SetCloudType(ctNone);
  MoveTo(b, 30, 15);
  Press(b, 30, 15);
  EXPECT_FALSE(BoxOf(b, Px(clBtnShadow)).IsEmpty());
  const TColor shadow = GetSysColor(COLOR_BTNSHADOW);
  SetSysColor(COLOR_BTNSHADOW, RGB(0, 0, 160));
  SysColorsChanged();
  EXPECT_NE(b->ButtonGlyph()->GlyphList(1), nullptr);  // the pressed image is built already
  Pump();
  EXPECT_FALSE(BoxOf(b, Px(RGB(0, 0, 160))).IsEmpty());
  SetSysColor(COLOR_BTNSHADOW, shadow);
  SysColorsChanged();
  Release();
}
