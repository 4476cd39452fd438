// The frame a form draws itself: its size, its pixels, moving by the caption, the close box
// and the system close command.
#include "tests/support/TestHost.h"

namespace {

class FrameTest : public HostTest {};

TEST_F(FrameTest, FrameIsFourPixelsAndTheCaptionBarSitsOnTop) {
  TForm* f = NewForm(10, 10, 646, 430);
  EXPECT_EQ(f->ClientWidth(), 638);
  EXPECT_EQ(f->ClientHeight(), 430 - 8 - TCustomForm::kCaptionHeight);
  EXPECT_EQ(f->ClientOrigin(), TPoint(14, 14 + TCustomForm::kCaptionHeight));
  TRect cap = f->CaptionRect();
  EXPECT_EQ(cap.Left, 4);
  EXPECT_EQ(cap.Top, 4);
  EXPECT_EQ(cap.Right, 642);
  EXPECT_TRUE(cap.Contains({f->CloseBoxRect().Left, f->CloseBoxRect().Top}));
  // Setting the client size sets the outer size around it.
  f->SetClientSize({200, 100});
  EXPECT_EQ(f->Width(), 208);
  EXPECT_EQ(f->Height(), 108 + TCustomForm::kCaptionHeight);
}

TEST_F(FrameTest, TheFormDrawsItsFrameCaptionAndCloseBox) {
  TForm* f = NewForm(20, 20, 200, 120, "Hello");
  f->SetColor(clWhite);
  f->Show();
  Application->ProcessMessages();
  backend::Image img = hb->WindowPixels(WindowOf(f));
  ASSERT_EQ(img.width, 200);
  auto px = [&](int x, int y) { return img.At(x, y); };
  EXPECT_EQ(px(0, 50), ColorToPixel(cl3DLight));  // raised edge, outer left
  EXPECT_EQ(px(1, 50), ColorToPixel(clBtnHighlight));
  EXPECT_EQ(px(199, 50), ColorToPixel(cl3DDkShadow));
  EXPECT_EQ(px(2, 50), ColorToPixel(clBtnFace));  // plain frame
  EXPECT_EQ(px(100, 50), 0xFFFFFFu);              // client area in the form's colour
  // Active caption colour beside the text, caption text pixels somewhere in its left part.
  EXPECT_EQ(px(120, 6), ColorToPixel(clActiveCaption));
  int textPixels = 0;
  for (int y = 4; y < 22; ++y)
    for (int x = 8; x < 60; ++x) textPixels += px(x, y) != ColorToPixel(clActiveCaption);
  EXPECT_GT(textPixels, 10);
  TRect box = f->CloseBoxRect();
  EXPECT_EQ(px(box.Left + 3, box.Top + 3), ColorToPixel(clBtnFace));
}

TEST_F(FrameTest, DraggingTheCaptionMovesTheForm) {
  TForm* f = NewForm(100, 100, 200, 120);
  f->Show();
  Application->ProcessMessages();
  hb->MoveMouse(150, 110);
  hb->Press();
  Application->ProcessMessages();
  hb->MoveMouse(180, 150);
  hb->MoveMouse(190, 170);
  hb->Release();
  Application->ProcessMessages();
  EXPECT_EQ(f->Left(), 140);
  EXPECT_EQ(f->Top(), 160);
  EXPECT_EQ(hb->WindowBounds(WindowOf(f)).left, 140);
}

TEST_F(FrameTest, TheCloseBoxAndTheSystemCloseCommandCloseTheForm) {
  for (int way = 0; way < 2; ++way) {
    TForm* f = NewForm(50, 50, 200, 120);
    int closes = 0;
    f->OnClose = [&](TObject*, TCloseAction& a) {
      ++closes;
      EXPECT_EQ(a, caHide);
    };
    f->Show();
    Application->ProcessMessages();
    if (way == 0) {
      TPoint p = CloseBoxPoint(f);
      ClickScreen(p.x, p.y);
    } else {
      hb->RequestClose(WindowOf(f));
      Application->ProcessMessages();
    }
    EXPECT_EQ(closes, 1) << way;
    EXPECT_FALSE(f->Visible()) << way;
    EXPECT_FALSE(hb->WindowVisible(WindowOf(f))) << way;
    delete f;
  }
}

TEST_F(FrameTest, APressOnTheCloseBoxReleasedElsewhereDoesNotClose) {
  TForm* f = NewForm(50, 50, 200, 120);
  f->Show();
  Application->ProcessMessages();
  TPoint p = CloseBoxPoint(f);
  hb->MoveMouse(p.x, p.y);
  hb->Press();
  hb->MoveMouse(100, 120);
  hb->Release();
  Application->ProcessMessages();
  EXPECT_TRUE(f->Visible());
}

// The close box looks down only while its press lasts: a release anywhere (here on a button,
// which would otherwise take it) or a lost capture lets it up, and a later press that starts on
// the caption and ends on the box is no click on it.
TEST_F(FrameTest, TheCloseBoxLetsGoWhenItsPressEndsElsewhereOrTheCaptureIsLost) {
  for (int way = 0; way < 3; ++way) {
    TForm* f = NewForm(50, 50, 300, 200);
    auto* other = Make<TWinControl>(f, 10, 10, 100, 60);
    f->Show();
    Pump();
    const TPoint box = CloseBoxPoint(f);
    const TRect r = f->CloseBoxRect();
    auto boxLooksDown = [&] {
      // A pressed box has the sunken edge: its outer top-left ring is the shadow colour.
      return hb->WindowPixels(WindowOf(f)).At(r.Left, r.Top) == ColorToPixel(clBtnShadow);
    };
    hb->MoveMouse(box.x, box.y);
    hb->Press();
    Pump();
    EXPECT_TRUE(boxLooksDown()) << way;
    if (way == 0) {
      const TPoint p = At(other, 20, 20);
      hb->MoveMouse(p.x, p.y);
      hb->Release();
    } else if (way == 1) {
      hb->MoveMouse(10, 10);  // off the form altogether
      hb->Release();
    } else {
      hb->BreakGrab();
    }
    Pump();
    EXPECT_FALSE(boxLooksDown()) << way;
    if (way == 2) Release();
    // Pressed on the caption, let go on the box.
    hb->AdvanceClock(1000);
    hb->MoveMouse(f->Left() + 60, f->Top() + 12);
    hb->Press();
    Pump();
    hb->MoveMouse(box.x, box.y);
    hb->Release();
    Pump();
    EXPECT_TRUE(f->Visible()) << way;
    delete f;
  }
}

}  // namespace
