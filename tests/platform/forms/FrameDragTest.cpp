// Sizing a form by dragging its border and corners (the form follows the pointer itself here:
// the headless screen has no window manager), the cursor over them, and moving and sizing by
// the keyboard as the system menu's Move and Size do.
#include "platform/controls/Cursors.h"
#include "tests/support/TestHost.h"

namespace {

class FrameDragTest : public HostTest {
 protected:
  // A sizeable form at (100, 100), 240 x 140, with a child aligned to fill its client area.
  TForm* Sizeable() {
    TForm* f = NewForm(100, 100, 240, 140, "Sizing");
    fill = new TWinControl(f);
    fill->SetParent(f);
    fill->SetAlign(alClient);
    f->Show();
    Pump();
    return f;
  }
  // Presses at a window point of the form, moves the pointer by (DX, DY) in two steps and lets
  // go.
  void Drag(TCustomForm* F, TPoint P, int DX, int DY) {
    const int x = F->Left() + P.x, y = F->Top() + P.y;
    hb->AdvanceClock(1000);
    hb->MoveMouse(x, y);
    hb->Press();
    Pump();
    hb->MoveMouse(x + DX / 2, y + DY / 2);
    Pump();
    hb->MoveMouse(x + DX, y + DY);
    Pump();
    Release();
  }
  backend::CursorId CursorAt(TCustomForm* F, TPoint P) {
    hb->MoveMouse(F->Left() + P.x, F->Top() + P.y);
    Pump();
    return hb->WindowCursor(WindowOf(F));
  }

  TWinControl* fill = nullptr;
};

struct EdgeCase {
  const char* Name;
  TPoint At;   // window point on the 240 x 140 form
  TRect Want;  // the bounds after a drag by (25, 15)
  TCursor Cursor;
};

const EdgeCase kEdges[] = {
    {"left", {1, 70}, {125, 100, 340, 240}, crSizeWE},
    {"right", {238, 70}, {100, 100, 365, 240}, crSizeWE},
    {"top", {120, 1}, {100, 115, 340, 240}, crSizeNS},
    {"bottom", {120, 138}, {100, 100, 340, 255}, crSizeNS},
    {"top-left", {1, 1}, {125, 115, 340, 240}, crSizeNWSE},
    {"top-right", {238, 1}, {100, 115, 365, 240}, crSizeNESW},
    {"bottom-left", {1, 138}, {125, 100, 340, 255}, crSizeNESW},
    {"bottom-right", {238, 138}, {100, 100, 365, 255}, crSizeNWSE},
    // Along an edge within the corner's reach the corner is taken.
    {"left, near the top", {2, 20}, {125, 115, 340, 240}, crSizeNWSE},
};

TEST_F(FrameDragTest, EachEdgeAndCornerSizesTheFormAndShowsItsCursor) {
  for (const EdgeCase& c : kEdges) {
    TForm* f = Sizeable();
    int resizes = 0, asked = 0;
    f->OnResize = [&](TObject*) { ++resizes; };
    f->OnCanResize = [&](TObject*, int&, int&, bool&) { ++asked; };
    EXPECT_EQ(CursorAt(f, c.At), GetCursorHandle(c.Cursor)) << c.Name;
    Drag(f, c.At, 25, 15);
    EXPECT_EQ(f->BoundsRect(), c.Want) << c.Name;
    EXPECT_EQ(hb->WindowBounds(WindowOf(f)),
              (backend::Box{c.Want.Left, c.Want.Top, c.Want.Right, c.Want.Bottom}))
        << c.Name;
    EXPECT_GE(resizes, 1) << c.Name;
    EXPECT_GE(asked, 1) << c.Name;
    // Aligned again and painted at the new size, the frame's dark edge at its new corner.
    EXPECT_EQ(fill->Width(), f->ClientWidth()) << c.Name;
    EXPECT_EQ(fill->Height(), f->ClientHeight()) << c.Name;
    const backend::Image img = hb->WindowPixels(WindowOf(f));
    ASSERT_EQ(img.width, c.Want.Width()) << c.Name;
    EXPECT_EQ(img.At(img.width - 1, img.height - 1), ColorToPixel(cl3DDkShadow)) << c.Name;
    // In the client area the pointer is the arrow again.
    EXPECT_EQ(CursorAt(f, {120, 70}), GetCursorHandle(crDefault)) << c.Name;
    delete f;
  }
}

TEST_F(FrameDragTest, ConstraintsAndOnCanResizeHoldAndTheOtherEdgesStay) {
  TForm* f = Sizeable();
  f->Constraints()->SetMinWidth(200);
  f->Constraints()->SetMaxWidth(300);
  f->Constraints()->SetMinHeight(100);
  f->Constraints()->SetMaxHeight(180);
  Drag(f, {1, 70}, -150, 0);  // wider than the maximum: the right edge stays at 340
  EXPECT_EQ(f->BoundsRect(), TRect(40, 100, 340, 240));
  Drag(f, {1, 70}, 150, 0);  // narrower than the minimum
  EXPECT_EQ(f->BoundsRect(), TRect(140, 100, 340, 240));
  Drag(f, {100, 1}, 0, -200);  // the top edge: the bottom stays at 240
  EXPECT_EQ(f->BoundsRect(), TRect(140, 60, 340, 240));
  Drag(f, {198, 178}, 500, 500);  // the bottom-right corner, both maxima
  EXPECT_EQ(f->BoundsRect(), TRect(140, 60, 440, 240));
  // A handler may change the size or refuse it.
  f->OnCanResize = [](TObject*, int& W, int&, bool&) { W = W / 10 * 10; };
  Drag(f, {298, 90}, -33, 0);
  EXPECT_EQ(f->Width(), 260);
  f->OnCanResize = [](TObject*, int&, int&, bool& Resize) { Resize = false; };
  Drag(f, {1, 90}, -20, 0);
  EXPECT_EQ(f->BoundsRect(), TRect(140, 60, 400, 240));
  // Without constraints the frame stays whole: the caption's icon and buttons keep their room.
  f->OnCanResize = nullptr;
  f->Constraints()->SetMinWidth(0);
  f->Constraints()->SetMinHeight(0);
  Drag(f, {259, 179}, -400, -400);
  EXPECT_EQ(f->Width(), f->Frame().MinTrackSize().cx);
  EXPECT_EQ(f->Height(), f->ClientInsets().Top + f->ClientInsets().Bottom);
}

TEST_F(FrameDragTest, EscapePutsTheFormBackAndOnlySizeableNormalFormsSize) {
  TForm* f = Sizeable();
  hb->MoveMouse(f->Left() + 238, f->Top() + 70);
  hb->Press();
  Pump();
  hb->MoveMouse(f->Left() + 300, f->Top() + 70);
  Pump();
  EXPECT_EQ(f->Width(), 302);
  Key(VK_ESCAPE);
  EXPECT_EQ(f->BoundsRect(), Bounds(100, 100, 240, 140));
  hb->MoveMouse(500, 100);
  Release();
  EXPECT_EQ(f->BoundsRect(), Bounds(100, 100, 240, 140));
  // A single border, a maximised form and a disabled one: the border is no handle.
  f->SetBorderStyle(bsSingle);
  EXPECT_EQ(CursorAt(f, {238, 70}), GetCursorHandle(crDefault));
  Drag(f, {238, 70}, 40, 0);
  EXPECT_EQ(f->Width(), 240);
  f->SetBorderStyle(bsSizeable);
  f->SetEnabled(false);
  Drag(f, {238, 70}, 40, 0);
  EXPECT_EQ(f->Width(), 240);
  f->SetEnabled(true);
  f->SetWindowState(wsMaximized);
  Pump();
  Drag(f, {f->Width() - 1, 300}, -40, 0);
  EXPECT_EQ(f->Width(), hb->ScreenWidth());
}

TEST_F(FrameDragTest, TheKeyboardMovesAndSizesAfterMoveAndSize) {
  TForm* f = Sizeable();
  f->Perform(WM_SYSCOMMAND, SC_MOVE);
  Key(VK_RIGHT);
  Key(VK_RIGHT);
  Key(VK_DOWN);
  EXPECT_EQ(f->BoundsRect(), Bounds(116, 108, 240, 140));
  Key(VK_RETURN);
  Key(VK_RIGHT);  // over: the keys go to the form again
  EXPECT_EQ(f->BoundsRect(), Bounds(116, 108, 240, 140));
  // Size: the first arrow takes the edge it points at, a second axis adds the corner.
  f->Perform(WM_SYSCOMMAND, SC_SIZE);
  Key(VK_LEFT);
  EXPECT_EQ(f->BoundsRect(), TRect(108, 108, 356, 248));
  Key(VK_UP);
  Key(VK_RIGHT);
  EXPECT_EQ(f->BoundsRect(), TRect(116, 100, 356, 248));
  Key(VK_ESCAPE);
  EXPECT_EQ(f->BoundsRect(), Bounds(116, 108, 240, 140));
  // A click ends it where it is.
  f->Perform(WM_SYSCOMMAND, SC_MOVE);
  Key(VK_UP);
  ClickScreen(700, 700);
  Key(VK_UP);
  EXPECT_EQ(f->BoundsRect(), Bounds(116, 100, 240, 140));
  // Nothing to size on a single border, nothing to move when maximised.
  f->SetBorderStyle(bsSingle);
  f->Perform(WM_SYSCOMMAND, SC_SIZE);
  Key(VK_LEFT);
  EXPECT_EQ(f->BoundsRect(), Bounds(116, 100, 240, 140));
  f->SetWindowState(wsMaximized);
  f->Perform(WM_SYSCOMMAND, SC_MOVE);
  Key(VK_LEFT);
  EXPECT_EQ(f->Left(), 0);
}

}  // namespace
