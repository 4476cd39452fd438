// Forms as desktop windows on a real X server, played through XTest, without a window manager
// and under openbox: the minimise box and restore (the state read back from the server), the
// maximise box and restore (the bounds back), a drag of the border's corner and edge, and
// Alt+F4.
#include <X11/keysym.h>

#include "tests/platform/x11/ManagerProcess.h"
#include "tests/platform/x11/X11FormFixture.h"

namespace backend::x11 {
namespace {

constexpr long kNormalState = 1, kIconicState = 3;  // WM_STATE

class X11WindowStateTest : public X11FormFixture {
 protected:
  void SetUp() override {
    X11FormFixture::SetUp();
    if (IsSkipped()) return;
    form = new TForm(Application);
    form->SetBounds(200, 150, 300, 200);
    fill = new TWinControl(form);
    fill->SetParent(form);
    fill->SetAlign(alClient);
    form->Show();
    window = form->Surface()->Window();
    ASSERT_TRUE(Pump([&] { return FRaw.Viewable(window) && form->Active(); })) << "never active";
    Pump([] { return false; }, 100);  // the first paint and exposure settle
  }
  virtual bool Managed() const { return false; }

  TPoint Middle(const TRect& R) const {
    return {form->Left() + (R.Left + R.Right) / 2, form->Top() + (R.Top + R.Bottom) / 2};
  }
  void ClickBox(const TRect& R) {
    const TPoint p = Middle(R);
    FRaw.Click(p.x, p.y);
  }
  // The form's bounds and its window's as the server has them agree with Want.
  bool BoundsAre(const TRect& Want) {
    int x = 0, y = 0, w = 0, h = 0;
    return form->BoundsRect() == Want && FRaw.Geometry(window, x, y, w, h) &&
           TRect(x, y, x + w, y + h) == Want;
  }
  // Presses at the window point, moves by (DX, DY) in steps and lets go.
  void DragBy(TPoint At, int DX, int DY) {
    const int x = form->Left() + At.x, y = form->Top() + At.y;
    FRaw.MovePointer(x, y);
    Pump([] { return false; }, 50);
    FRaw.Button(true);
    Pump([] { return false; }, 100);  // the press reaches the form, and the manager's drag starts
    for (int i = 1; i <= 4; ++i) {
      FRaw.MovePointer(x + DX * i / 4, y + DY * i / 4);
      Pump([] { return false; }, 40);
    }
    FRaw.Button(false);
  }

  void MinimiseAndRestore() {
    ClickBox(form->Frame().MinBox);
    ASSERT_TRUE(Pump([&] { return form->WindowState() == wsMinimized && !FRaw.Viewable(window); }));
    if (Managed()) {
      EXPECT_TRUE(Pump([&] { return FRaw.Longs(window, "WM_STATE").at(0) == kIconicState; }));
    }
    form->SetWindowState(wsNormal);
    ASSERT_TRUE(Pump([&] { return form->WindowState() == wsNormal && FRaw.Viewable(window); }))
        << "state " << form->WindowState() << ", viewable " << FRaw.Viewable(window);
    if (Managed()) {
      EXPECT_EQ(FRaw.Longs(window, "WM_STATE").at(0), kNormalState);
    }
    EXPECT_TRUE(Pump([&] { return BoundsAre(Bounds(200, 150, 300, 200)); }));
  }

  void MaximiseAndRestore() {
    const TRect area = Screen->WorkAreaRect();
    ClickBox(form->Frame().MaxBox);
    ASSERT_TRUE(Pump([&] { return form->WindowState() == wsMaximized && BoundsAre(area); }))
        << form->Width() << " x " << form->Height();
    EXPECT_EQ(fill->Width(), form->ClientWidth());
    if (Managed()) {
      const std::vector<std::string> states = FRaw.AtomNames(window, "_NET_WM_STATE");
      EXPECT_NE(std::find(states.begin(), states.end(), "_NET_WM_STATE_MAXIMIZED_VERT"),
                states.end());
    }
    ClickBox(form->Frame().MaxBox);  // now the restore box
    ASSERT_TRUE(Pump([&] { return form->WindowState() == wsNormal; }));
    EXPECT_TRUE(Pump([&] { return BoundsAre(Bounds(200, 150, 300, 200)); }))
        << form->Left() << ", " << form->Top() << ", " << form->Width() << " x " << form->Height();
  }

  void DragTheBorder() {
    DragBy({298, 198}, 60, 40);  // the bottom-right corner
    EXPECT_TRUE(Pump([&] { return BoundsAre(Bounds(200, 150, 360, 240)); }))
        << form->Left() << ", " << form->Top() << ", " << form->Width() << " x " << form->Height();
    EXPECT_EQ(fill->Width(), form->ClientWidth());
    EXPECT_EQ(fill->Height(), form->ClientHeight());
    DragBy({1, 100}, -50, 0);  // the left edge: the right one stays
    EXPECT_TRUE(Pump([&] { return BoundsAre(Bounds(150, 150, 410, 240)); }))
        << form->Left() << ", " << form->Top() << ", " << form->Width() << " x " << form->Height();
  }

  void AltF4() {
    int closes = 0;
    form->OnClose = [&](TObject*, TCloseAction&) { ++closes; };
    FRaw.Tap(XK_F4, {XK_Alt_L});
    EXPECT_TRUE(Pump([&] { return !form->Visible(); }));
    EXPECT_EQ(closes, 1);
  }

  TForm* form = nullptr;
  TWinControl* fill = nullptr;
  WindowId window = 0;
};

TEST_F(X11WindowStateTest, MinimiseAndRestore) {
  MinimiseAndRestore();
}
TEST_F(X11WindowStateTest, MaximiseAndRestore) {
  MaximiseAndRestore();
}
TEST_F(X11WindowStateTest, DragTheBorder) {
  DragTheBorder();
}
TEST_F(X11WindowStateTest, AltF4) {
  AltF4();
}

class X11WindowStateUnderManagerTest : public X11WindowStateTest {
 protected:
  static void SetUpTestSuite() { s_manager.Start(); }
  static void TearDownTestSuite() { s_manager.Stop(); }
  void SetUp() override {
    if (!s_manager.Running()) GTEST_SKIP() << "no window manager (openbox) to run";
    X11WindowStateTest::SetUp();
  }
  bool Managed() const override { return true; }
  static inline ManagerProcess s_manager;
};

TEST_F(X11WindowStateUnderManagerTest, MinimiseAndRestore) {
  MinimiseAndRestore();
}
TEST_F(X11WindowStateUnderManagerTest, MaximiseAndRestore) {
  MaximiseAndRestore();
}
TEST_F(X11WindowStateUnderManagerTest, DragTheBorder) {
  DragTheBorder();
}
TEST_F(X11WindowStateUnderManagerTest, AltF4) {
  AltF4();
}

}  // namespace
}  // namespace backend::x11
