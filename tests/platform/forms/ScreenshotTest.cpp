// A small form with a few self-drawn controls, composed by the headless screen and written to a
// PNG file (TempDir()/forms_screenshot.png), then read back.
#include <cstdio>

#include "platform/graphics/Graphics.h"
#include "tests/support/TestHost.h"

namespace {

// A push-button look: raised edge, centred caption, sunken while pressed.
class TTestButton : public TCustomControl {
 public:
  using TCustomControl::TCustomControl;
  bool down = false;

 protected:
  void MouseDown(TMouseButton, TShiftState, int, int) override {
    down = true;
    Invalidate();
  }
  void MouseUp(TMouseButton, TShiftState, int, int) override {
    down = false;
    Invalidate();
  }
  void Paint() override {
    TCanvas* c = Canvas();
    TRect r = ClientRect();
    c->Brush->SetColor(clBtnFace);
    c->FillRect(r);
    DrawEdge(c, &r, down ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
    c->Brush->SetStyle(bsClear);
    DrawText(c, Caption(), -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  }
};

// A label-like non-windowed control.
class TTestLabel : public TGraphicControl {
 public:
  using TGraphicControl::TGraphicControl;

 protected:
  void Paint() override {
    Canvas()->Brush->SetStyle(bsClear);
    Canvas()->TextOut(0, 0, Caption());
  }
};

// A sunken white box with a diagonal cross.
class TTestBox : public TCustomControl {
 public:
  using TCustomControl::TCustomControl;

 protected:
  void Paint() override {
    TCanvas* c = Canvas();
    TRect r = ClientRect();
    c->Brush->SetColor(clWhite);
    c->FillRect(r);
    DrawEdge(c, &r, EDGE_SUNKEN, BF_RECT);
    c->Pen->SetColor(clRed);
    c->MoveTo(2, 2);
    c->LineTo(r.Right - 2, r.Bottom - 2);
    c->MoveTo(r.Right - 3, 2);
    c->LineTo(1, r.Bottom - 2);
  }
};

class ScreenshotTest : public HostTest {};

TEST_F(ScreenshotTest, ASmallFormWithSelfDrawnControlsIsWrittenAsPng) {
  hb->SetScreenSize(320, 240);
  TForm* f = NewForm(20, 20, 280, 180, "Controls");
  f->SetColor(RGB(0, 255, 64));
  auto* label = new TTestLabel(f);
  label->SetParent(f);
  label->SetBounds(12, 10, 200, 16);
  label->SetCaption("A label on the form");
  label->Font()->SetStyle(TFontStyles{fsBold});
  auto* button = new TTestButton(f);
  button->SetParent(f);
  button->SetBounds(12, 40, 100, 28);
  button->SetCaption("Button");
  auto* pressed = new TTestButton(f);
  pressed->SetParent(f);
  pressed->SetBounds(124, 40, 100, 28);
  pressed->SetCaption("Pressed");
  auto* box = new TTestBox(f);
  box->SetParent(f);
  box->SetBounds(12, 80, 212, 60);
  f->Show();
  Application->ProcessMessages();
  TPoint p = pressed->ClientToScreen({50, 14});
  hb->MoveMouse(p.x, p.y);
  hb->Press();
  Application->ProcessMessages();

  std::string file = ::testing::TempDir() + "forms_screenshot.png";
  SaveScreenAreaToPng(file, TRect{});
  TBitmap shot;
  LoadPng(shot, file);
  ASSERT_EQ(shot.Width(), 320);
  ASSERT_EQ(shot.Height(), 240);
  auto at = [&](TPoint q) { return shot.ScanLine(q.y)[q.x]; };
  EXPECT_EQ(at({5, 5}), hb->DesktopColor());
  EXPECT_EQ(at(f->ClientToScreen({250, 150})), 0x00FF40u);
  EXPECT_EQ(at(box->ClientToScreen({100, 10})), 0xFFFFFFu);
  int red = 0;  // the cross passes through the middle column near the middle row
  for (int y = 26; y < 34; ++y) red += at(box->ClientToScreen({106, y})) == 0xFF0000u;
  EXPECT_GE(red, 1);
  // The pressed button shows the sunken edge: dark at its top-left.
  EXPECT_EQ(at(pressed->ClientToScreen({5, 0})), ColorToPixel(clBtnShadow));
  EXPECT_EQ(at(button->ClientToScreen({5, 0})), ColorToPixel(cl3DLight));
  hb->Release();
  Application->ProcessMessages();
  // An area of the screen.
  std::string area = ::testing::TempDir() + "forms_screenshot_area.png";
  SaveScreenAreaToPng(area, Bounds(20, 20, 100, 50));
  LoadPng(shot, area);
  EXPECT_EQ(shot.Width(), 100);
  EXPECT_EQ(shot.Height(), 50);
}

}  // namespace
