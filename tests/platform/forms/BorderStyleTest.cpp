// The frame of each border style and set of border icons: its widths, where its caption buttons
// are and how they look, and what a click on each does to the window state.
#include "tests/support/TestHost.h"

namespace {

class BorderStyleTest : public HostTest {
 protected:
  // A form of the style and icons at (100, 100), 240 x 140, shown.
  TForm* Styled(TFormBorderStyle Style,
                TBorderIcons Icons = {biSystemMenu, biMinimize, biMaximize}) {
    TForm* f = NewForm(100, 100, 240, 140, "Styled");
    f->SetBorderStyle(Style);
    f->SetBorderIcons(Icons);
    f->SetColor(clWhite);
    f->Show();
    Pump();
    return f;
  }
  static TPoint Middle(const TCustomForm* F, const TRect& R) {
    return {F->Left() + (R.Left + R.Right) / 2, F->Top() + (R.Top + R.Bottom) / 2};
  }
  // A click in the middle of a part of the frame (window coordinates).
  void ClickFrame(TCustomForm* F, const TRect& R) {
    hb->AdvanceClock(1000);  // never the second half of a double click
    const TPoint p = Middle(F, R);
    ClickScreen(p.x, p.y);
  }
  std::uint32_t Pixel(TCustomForm* F, int X, int Y) {
    return hb->WindowPixels(WindowOf(F)).At(X, Y);
  }
};

backend::Image Crop(const backend::Image& Image, const TRect& R) {
  backend::Image out(R.Width(), R.Height());
  for (int y = 0; y < R.Height(); ++y)
    for (int x = 0; x < R.Width(); ++x) out.At(x, y) = Image.At(R.Left + x, R.Top + y);
  return out;
}

struct StyleCase {
  TFormBorderStyle Style;
  const char* Name;
  TRect Insets;
  TRect CloseBox;  // empty: none
  bool MinMax;
  bool Icon;
};

// The frames of a 240 x 140 form, all border icons of the default set.
const StyleCase kStyles[] = {
    {bsNone, "bsNone", {0, 0, 0, 0}, {}, false, false},
    {bsSingle, "bsSingle", {4, 23, 4, 4}, {218, 6, 234, 20}, true, true},
    {bsSizeable, "bsSizeable", {4, 23, 4, 4}, {218, 6, 234, 20}, true, true},
    {bsDialog, "bsDialog", {3, 22, 3, 3}, {219, 5, 235, 19}, false, false},
    {bsToolWindow, "bsToolWindow", {3, 18, 3, 3}, {223, 5, 235, 15}, false, false},
    {bsSizeToolWin, "bsSizeToolWin", {4, 19, 4, 4}, {222, 6, 234, 16}, false, false},
};

TEST_F(BorderStyleTest, EachStyleHasItsBorderCaptionAndButtons) {
  std::vector<backend::Image> looks;
  for (const StyleCase& c : kStyles) {
    TForm* f = Styled(c.Style);
    const TFormFrame frame = f->Frame();
    EXPECT_EQ(f->ClientInsets(), c.Insets) << c.Name;
    EXPECT_EQ(frame.CloseBox, c.CloseBox) << c.Name;
    EXPECT_EQ(!frame.MinBox.IsEmpty() && !frame.MaxBox.IsEmpty(), c.MinMax) << c.Name;
    EXPECT_EQ(!frame.Icon.IsEmpty(), c.Icon) << c.Name;
    EXPECT_TRUE(frame.HelpBox.IsEmpty()) << c.Name;
    if (c.MinMax) {
      // Maximise 2 pixels left of close, minimise right beside it.
      EXPECT_EQ(frame.MaxBox, TRect(200, 6, 216, 20)) << c.Name;
      EXPECT_EQ(frame.MinBox, TRect(184, 6, 200, 20)) << c.Name;
    }
    const backend::Image img = hb->WindowPixels(WindowOf(f));
    EXPECT_EQ(img.At(120, 70), 0xFFFFFFu) << c.Name;  // the client area
    if (!c.CloseBox.IsEmpty()) {
      // The raised edge at the box's top-left, its face, and the cross: its top row starts at
      // the box's middle less half the cross.
      const TRect& b = c.CloseBox;
      const int n = b.Height() / 2;
      const int x0 = b.Left + (b.Width() - (n + 1)) / 2, y0 = b.Top + (b.Height() - n) / 2;
      EXPECT_EQ(img.At(b.Left, b.Top), ColorToPixel(cl3DLight)) << c.Name;
      EXPECT_EQ(img.At(b.Left + 2, b.Top + 2), ColorToPixel(clBtnFace)) << c.Name;
      EXPECT_EQ(img.At(x0, y0), ColorToPixel(clBtnText)) << c.Name;
      EXPECT_EQ(img.At(x0 + n, y0), ColorToPixel(clBtnText)) << c.Name;
      EXPECT_EQ(img.At(x0 + n / 2, y0), ColorToPixel(clBtnFace)) << c.Name;
      const int left = c.MinMax ? frame.MinBox.Left : b.Left;
      EXPECT_EQ(img.At(left - 3, b.Top + 3), ColorToPixel(clActiveCaption)) << c.Name;
    }
    looks.push_back(PaintedPixels(f));
    delete f;
  }
  SaveLookSheet(looks, "styles", 2, 2);
}

TEST_F(BorderStyleTest, BorderIconsDecideTheButtonsAndWhichAreDisabled) {
  struct Case {
    const char* Name;
    TFormBorderStyle Style;
    TBorderIcons Icons;
    bool Min, Max, Close, Help, MinEnabled, MaxEnabled;
  };
  const Case cases[] = {
      {"default", bsSizeable, {biSystemMenu, biMinimize, biMaximize}, 1, 1, 1, 0, 1, 1},
      {"no system menu", bsSizeable, {biMinimize, biMaximize}, 0, 0, 0, 0, 0, 0},
      {"minimise only", bsSingle, {biSystemMenu, biMinimize}, 1, 1, 1, 0, 1, 0},
      {"maximise only", bsSizeable, {biSystemMenu, biMaximize}, 1, 1, 1, 0, 0, 1},
      {"help", bsSizeable, {biSystemMenu, biHelp}, 0, 0, 1, 1, 0, 0},
      {"help beside min/max", bsSizeable, {biSystemMenu, biMinimize, biHelp}, 1, 1, 1, 0, 1, 0},
      {"dialog", bsDialog, {biSystemMenu, biMinimize, biMaximize, biHelp}, 0, 0, 1, 1, 0, 0},
      {"tool window", bsToolWindow, {biSystemMenu, biHelp}, 0, 0, 1, 0, 0, 0},
  };
  std::vector<backend::Image> looks;
  for (const Case& c : cases) {
    TForm* f = Styled(c.Style, c.Icons);
    const TFormFrame frame = f->Frame();
    EXPECT_EQ(!frame.MinBox.IsEmpty(), c.Min) << c.Name;
    EXPECT_EQ(!frame.MaxBox.IsEmpty(), c.Max) << c.Name;
    EXPECT_EQ(!frame.CloseBox.IsEmpty(), c.Close) << c.Name;
    EXPECT_EQ(!frame.HelpBox.IsEmpty(), c.Help) << c.Name;
    EXPECT_EQ(frame.ButtonEnabled(HTMINBUTTON), c.MinEnabled) << c.Name;
    EXPECT_EQ(frame.ButtonEnabled(HTMAXBUTTON), c.MaxEnabled) << c.Name;
    if (c.Help) {
      EXPECT_EQ(frame.HelpBox, frame.CloseBox.Offset(-18, 0)) << c.Name;
    }
    // A disabled box's glyph is grey on a white shadow: the maximise box's top row.
    if (c.Max && !c.MaxEnabled) {
      const TRect& b = frame.MaxBox;
      EXPECT_EQ(Pixel(f, b.Left + 4, b.Top + 2), ColorToPixel(clBtnShadow)) << c.Name;
      EXPECT_EQ(Pixel(f, b.Left + 12, b.Top + 11), ColorToPixel(clBtnHighlight)) << c.Name;
    }
    looks.push_back(PaintedPixels(f));
    delete f;
  }
  // The states: maximised (restore glyph), inactive, and disabled by a modal form.
  TForm* f = Styled(bsSizeable);
  f->SetWindowState(wsMaximized);
  Pump();
  EXPECT_EQ(f->Width(), hb->ScreenWidth());
  f->SetWindowState(wsNormal);
  f->SetWindowState(wsMaximized);
  Pump();
  backend::Image maximized = PaintedPixels(f);
  looks.push_back(backend::Image(240, 140));
  for (int y = 0; y < 140; ++y)
    for (int x = 0; x < 240; ++x) looks.back().At(x, y) = maximized.At(f->Width() - 240 + x, y);
  f->SetWindowState(wsNormal);
  TForm* other = Styled(bsSizeable);
  looks.push_back(PaintedPixels(f));  // inactive
  other->SetEnabled(false);
  Pump();
  looks.push_back(PaintedPixels(other));
  SaveLookSheet(looks, "icons", 2, 3);
  // The caption's two ends, close up: the icon, and every kind of button, up and down.
  std::vector<backend::Image> closeUps;
  closeUps.push_back(Crop(looks[0], {0, 0, 60, 26}));
  closeUps.push_back(Crop(looks[0], {180, 0, 240, 26}));
  closeUps.push_back(Crop(looks[2], {180, 0, 240, 26}));   // maximise disabled
  closeUps.push_back(Crop(looks[4], {180, 0, 240, 26}));   // help
  closeUps.push_back(Crop(looks[8], {180, 0, 240, 26}));   // restore
  closeUps.push_back(Crop(looks[10], {180, 0, 240, 26}));  // on a disabled form
  SaveLookSheet(closeUps, "close-up", 6, 2);
}

TEST_F(BorderStyleTest, TheBoxesMinimiseMaximiseRestoreAndClose) {
  hb->SetWorkArea({0, 0, 1280, 990});
  TForm* f = Styled(bsSizeable);
  int resizes = 0;
  f->OnResize = [&](TObject*) { ++resizes; };
  ClickFrame(f, f->Frame().MaxBox);
  EXPECT_EQ(f->WindowState(), wsMaximized);
  EXPECT_EQ(f->BoundsRect(), TRect(0, 0, 1280, 990));
  EXPECT_EQ(hb->WindowBounds(WindowOf(f)), (backend::Box{0, 0, 1280, 990}));
  EXPECT_EQ(resizes, 1);
  EXPECT_EQ(f->ClientWidth(), 1272);
  // The same box now restores the bounds from before.
  ClickFrame(f, f->Frame().MaxBox);
  EXPECT_EQ(f->WindowState(), wsNormal);
  EXPECT_EQ(f->BoundsRect(), Bounds(100, 100, 240, 140));
  ClickFrame(f, f->Frame().MinBox);
  EXPECT_EQ(f->WindowState(), wsMinimized);
  EXPECT_TRUE(hb->WindowMinimized(WindowOf(f)));
  hb->Restore(WindowOf(f));  // the user brings it back
  Pump();
  EXPECT_EQ(f->WindowState(), wsNormal);
  // Maximised, minimised, then restored: maximised again; restored once more: normal.
  f->SetWindowState(wsMaximized);
  f->Perform(WM_SYSCOMMAND, SC_MINIMIZE);
  Pump();
  EXPECT_EQ(f->WindowState(), wsMinimized);
  f->Perform(WM_SYSCOMMAND, SC_RESTORE);
  Pump();
  EXPECT_EQ(f->WindowState(), wsMaximized);
  EXPECT_EQ(f->Width(), 1280);
  f->Perform(WM_SYSCOMMAND, SC_RESTORE);
  EXPECT_EQ(f->BoundsRect(), Bounds(100, 100, 240, 140));
  ClickFrame(f, f->Frame().CloseBox);
  EXPECT_FALSE(f->Visible());
}

TEST_F(BorderStyleTest, ADisabledBoxDoesNothing) {
  TForm* f = Styled(bsSingle, {biSystemMenu, biMinimize});
  ClickFrame(f, f->Frame().MaxBox);
  EXPECT_EQ(f->WindowState(), wsNormal);
  EXPECT_EQ(f->Width(), 240);
  // Not even pressed while the button is held on it.
  const TPoint p = Middle(f, f->Frame().MaxBox);
  hb->MoveMouse(p.x, p.y);
  hb->Press();
  Pump();
  EXPECT_EQ(Pixel(f, f->Frame().MaxBox.Left, f->Frame().MaxBox.Top), ColorToPixel(cl3DLight));
  Release();
}

TEST_F(BorderStyleTest, ADoubleClickOnTheCaptionMaximisesAndRestores) {
  TForm* f = Styled(bsSizeable);
  const TPoint p{f->Left() + 80, f->Top() + 12};
  hb->DoubleClick(p.x, p.y);
  Pump();
  EXPECT_EQ(f->WindowState(), wsMaximized);
  const TPoint q{f->Left() + 80, f->Top() + 12};
  hb->AdvanceClock(1000);
  hb->DoubleClick(q.x, q.y);
  Pump();
  EXPECT_EQ(f->WindowState(), wsNormal);
  EXPECT_EQ(f->BoundsRect(), Bounds(100, 100, 240, 140));
  // Without the maximise box, a double click changes nothing.
  f->SetBorderIcons({biSystemMenu, biMinimize});
  hb->AdvanceClock(1000);
  hb->DoubleClick(p.x, p.y);
  Pump();
  EXPECT_EQ(f->WindowState(), wsNormal);
}

// The state a window manager reports is the form's state, whoever asked for it; its new bounds
// come with it.
TEST_F(BorderStyleTest, TheReportedStateIsTheFormsState) {
  TForm* f = Styled(bsSizeable);
  auto report = [&](backend::EventType Type) {
    backend::Event e;
    e.type = Type;
    e.window = WindowOf(f);
    hb->PostEvent(e);
  };
  // The manager resizes the window, then says so.
  hb->SetBounds(WindowOf(f), 0, 20, 800, 580);
  backend::Event sized;
  sized.type = backend::EventType::Resized;
  sized.window = WindowOf(f);
  sized.box = {0, 20, 800, 600};
  hb->PostEvent(sized);
  report(backend::EventType::Maximized);
  Pump();
  EXPECT_EQ(f->WindowState(), wsMaximized);
  EXPECT_EQ(f->BoundsRect(), TRect(0, 20, 800, 600));
  EXPECT_EQ(PaintedPixels(f).width, 800);
  report(backend::EventType::Iconified);
  Pump();
  EXPECT_EQ(f->WindowState(), wsMinimized);
  report(backend::EventType::Restored);
  Pump();
  EXPECT_EQ(f->WindowState(), wsMaximized);
  report(backend::EventType::Unmaximized);
  Pump();
  EXPECT_EQ(f->WindowState(), wsNormal);
}

TEST_F(BorderStyleTest, AFormShownMaximisedOrMinimisedAppearsSo) {
  TForm* f = NewForm(100, 100, 240, 140);
  f->SetWindowState(wsMaximized);
  EXPECT_EQ(f->Width(), 240);  // hidden: nothing happens yet
  f->Show();
  Pump();
  EXPECT_EQ(f->BoundsRect(), TRect(0, 0, hb->ScreenWidth(), hb->ScreenHeight()));
  EXPECT_EQ(hb->WindowPixels(WindowOf(f)).width, hb->ScreenWidth());  // the first frame too
  f->Hide();
  f->SetWindowState(wsMinimized);
  f->Show();
  Pump();
  EXPECT_TRUE(hb->WindowMinimized(WindowOf(f)));
  f->SetWindowState(wsNormal);
  EXPECT_EQ(f->BoundsRect(), Bounds(100, 100, 240, 140));
}

TEST_F(BorderStyleTest, ADisabledFormIgnoresItsBoxesAndCaption) {
  TForm* f = Styled(bsSizeable);
  f->SetEnabled(false);
  Pump();
  for (const TRect& r : {f->Frame().MinBox, f->Frame().MaxBox, f->Frame().CloseBox})
    ClickFrame(f, r);
  hb->DoubleClick(f->Left() + 80, f->Top() + 12);
  Pump();
  EXPECT_TRUE(f->Visible());
  EXPECT_EQ(f->WindowState(), wsNormal);
  EXPECT_EQ(f->BoundsRect(), Bounds(100, 100, 240, 140));
}

}  // namespace
