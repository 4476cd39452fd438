// TPanel and TImage: bevels and the aligned children inside them, the caption, and the
// image's picture placement, canvas and auto size.
#include "platform/stdctrls/StdCtrls.h"
#include "tests/support/TestHost.h"

namespace {

class PanelImageTest : public ControlTest {};

TEST_F(PanelImageTest, BevelsAndAlignedChildren) {
  auto* panel = Make<TPanel>(10, 10, 200, 100);
  panel->SetCaption("");
  panel->SetBevelOuter(bvRaised);
  panel->SetBevelInner(bvLowered);
  panel->SetBevelWidth(2);
  panel->SetBorderWidth(3);
  auto* top = new TPanel(form);
  top->SetParent(panel);
  top->SetHeight(31);
  top->SetAlign(alTop);
  Pump();
  EXPECT_EQ(top->BoundsRect(), TRect(7, 7, 193, 38));
  // Raised outside: light on the top-left, dark on the bottom-right.
  EXPECT_EQ(PaintedPixel(panel, 0, 50), ColorToPixel(clBtnHighlight) & 0xFFFFFF);
  EXPECT_EQ(PaintedPixel(panel, 199, 50), ColorToPixel(clBtnShadow) & 0xFFFFFF);
  // Lowered inside the border: dark on the top-left.
  EXPECT_EQ(PaintedPixel(panel, 5, 60), ColorToPixel(clBtnShadow) & 0xFFFFFF);
  // Children keep the panel's own coordinates.
  auto* b = new TButton(form);
  b->SetParent(top);
  b->SetBounds(4, 4, 23, 22);
  EXPECT_EQ(b->ClientToScreen({0, 0}), panel->ClientToScreen({7 + 4, 7 + 4}));
}

TEST_F(PanelImageTest, CaptionIsDrawnCentred) {
  auto* panel = Make<TPanel>(10, 10, 200, 40);
  panel->SetCaption("Menu");
  Pump();
  // One capture for all the pixels read: the panel has no frame of its own, so its picture
  // starts at its client origin.
  const backend::Image pixels = PaintedPixels(panel);
  int ink = 0;
  for (int x = 60; x < 140; ++x)
    for (int y = 10; y < 30; ++y)
      if (pixels.At(x, y) != (ColorToPixel(clBtnFace) & 0xFFFFFF)) ++ink;
  EXPECT_GT(ink, 20);
  int outside = 0;  // nothing is written left or right of the centred caption
  for (int y = 10; y < 30; ++y) {
    for (int x : {20, 40, 160, 180})
      if (pixels.At(x, y) != (ColorToPixel(clBtnFace) & 0xFFFFFF)) ++outside;
  }
  EXPECT_EQ(outside, 0);
}

TEST_F(PanelImageTest, ImagePlacementAndCanvas) {
  auto* image = Make<TImage>(10, 10, 100, 100);
  TBitmap red(20, 10);
  red.Canvas()->Brush->SetColor(clRed);
  red.Canvas()->FillRect(TRect(0, 0, 20, 10));
  image->Picture()->Assign(&red);
  Pump();
  EXPECT_EQ(PaintedPixel(image, 5, 5), ColorToPixel(clRed) & 0xFFFFFF);
  EXPECT_NE(PaintedPixel(image, 50, 50), ColorToPixel(clRed) & 0xFFFFFF);
  image->SetCenter(true);
  EXPECT_EQ(image->DestRect(), TRect(40, 45, 60, 55));
  image->SetStretch(true);
  Pump();
  EXPECT_EQ(PaintedPixel(image, 90, 90), ColorToPixel(clRed) & 0xFFFFFF);
  image->SetProportional(true);
  EXPECT_EQ(image->DestRect(), TRect(0, 25, 100, 75));
  // The canvas draws into the picture, and the control shows it.
  image->Canvas()->Brush->SetColor(clBlue);
  image->Canvas()->FillRect(TRect(0, 0, 20, 10));
  Pump();
  EXPECT_EQ(image->Picture()->Bitmap()->Canvas()->Pixels(3, 3), clBlue);
  EXPECT_EQ(PaintedPixel(image, 50, 50), ColorToPixel(clBlue) & 0xFFFFFF);
  image->SetAutoSize(true);
  EXPECT_EQ(image->Width(), 20);
  EXPECT_EQ(image->Height(), 10);
}

TEST_F(PanelImageTest, TransparentImageLeavesOutItsTransparentColour) {
  form->SetColor(clLime);
  auto* image = Make<TImage>(10, 10, 20, 20);
  TBitmap pic(20, 20);
  pic.Canvas()->Brush->SetColor(clFuchsia);  // the bottom-left colour: transparent
  pic.Canvas()->FillRect(TRect(0, 0, 20, 20));
  pic.Canvas()->Brush->SetColor(clNavy);
  pic.Canvas()->FillRect(TRect(5, 5, 15, 15));
  image->Picture()->Assign(&pic);
  Pump();
  EXPECT_EQ(PaintedPixel(image, 1, 1), ColorToPixel(clFuchsia) & 0xFFFFFF);
  image->SetTransparent(true);
  Pump();
  EXPECT_EQ(PaintedPixel(image, 1, 1), ColorToPixel(clLime) & 0xFFFFFF);
  EXPECT_EQ(PaintedPixel(image, 10, 10), ColorToPixel(clNavy) & 0xFFFFFF);
}

TEST_F(PanelImageTest, ChildrenFollowThePanelFont) {
  auto* panel = Make<TPanel>(10, 10, 200, 100);
  auto* label = new TLabel(form);
  label->SetParent(panel);
  auto* client = new TMemo(form);
  client->SetParent(panel);
  client->SetAlign(alClient);
  panel->Font()->SetHeight(-16);
  EXPECT_EQ(label->Font()->Height(), -16);
  EXPECT_EQ(client->BoundsRect(), panel->InnerRect());
}

TEST_F(PanelImageTest, EmptyImageCanvasTakesTheControlSize) {
  auto* image = Make<TImage>(10, 10, 64, 32);
  image->Canvas()->Pen->SetColor(clBlack);
  EXPECT_EQ(image->Picture()->Width(), 64);
  EXPECT_EQ(image->Picture()->Height(), 32);
}

}  // namespace
