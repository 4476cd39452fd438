// Window shapes and the window's life: created once on first use of the handle, the shape kept
// through hide, show, moves and state changes, applied before the first frame when set in
// OnShow, and input following it.
#include "tests/support/TestHost.h"

namespace {

class ShapeTest : public HostTest {};

std::vector<backend::Box> Boxes(const backend::Shape& s) {
  return s ? *s : std::vector<backend::Box>{};
}

TEST_F(ShapeTest, TheWindowIsCreatedOnceOnFirstUseOfTheHandle) {
  TForm* f = NewForm(10, 10, 100, 80);
  EXPECT_FALSE(f->HandleAllocated());
  f->SetComponentStateFlag(csLoading, true);
  HWND h = f->Handle();  // while loading and hidden
  f->Loaded();
  ASSERT_NE(f->Surface(), nullptr);
  backend::WindowId w = WindowOf(f);
  EXPECT_FALSE(hb->WindowVisible(w));
  for (int i = 0; i < 2; ++i) {
    f->Show();
    f->Hide();
  }
  EXPECT_EQ(f->Handle(), h);
  EXPECT_EQ(WindowOf(f), w);
  EXPECT_EQ(hb->StackingOrder().size(), 1u);
}

TEST_F(ShapeTest, TheShapeStaysThroughHideShowMoveMinimiseAndMaximise) {
  TForm* f = NewForm(10, 10, 100, 80);
  ASSERT_NE(SetWindowRgn(f->Handle(), CreateRectRgn(0, 0, 10, 10), true), 0);  // set while hidden
  std::vector<backend::Box> expected{{0, 0, 10, 10}};
  const std::vector<std::pair<const char*, std::function<void()>>> steps = {
      {"show", [&] { f->Show(); }},
      {"move", [&] { f->SetBounds(40, 50, 100, 80); }},
      {"minimise", [&] { f->SetWindowState(wsMinimized); }},
      {"restore", [&] { f->SetWindowState(wsNormal); }},
      {"maximise", [&] { f->SetWindowState(wsMaximized); }},
      {"restore the size", [&] { f->SetWindowState(wsNormal); }},
      {"hide", [&] { f->Hide(); }},
      {"show again", [&] { f->Show(); }},
  };
  for (auto& [name, step] : steps) {
    step();
    Application->ProcessMessages();
    EXPECT_EQ(Boxes(hb->WindowShape(WindowOf(f))), expected) << name;
    ASSERT_TRUE(WindowShape(f->Handle()).has_value()) << name;
    EXPECT_EQ(*WindowShape(f->Handle()), Region::FromRect(0, 0, 10, 10)) << name;
  }
}

TEST_F(ShapeTest, NoRegionGivesBackTheRectangleAndAnEmptyRegionShowsNothing) {
  TForm* f = NewForm(10, 10, 100, 80);
  f->Show();
  HRGN empty = CreateRectRgn(0, 0, 0, 0);
  SetWindowRgn(f->Handle(), empty, true);
  ASSERT_TRUE(hb->WindowShape(WindowOf(f)).has_value());
  EXPECT_TRUE(hb->WindowShape(WindowOf(f))->empty());
  EXPECT_EQ(hb->WindowAt(50, 50), 0u);  // no pixel of it is on the screen
  HRGN copy = CreateRectRgn(0, 0, 1, 1);
  EXPECT_EQ(GetWindowRgn(f->Handle(), copy), NULLREGION);
  SetWindowRgn(f->Handle(), nullptr, true);
  EXPECT_FALSE(hb->WindowShape(WindowOf(f)).has_value());
  EXPECT_EQ(GetWindowRgn(f->Handle(), copy), ERROR);
  EXPECT_EQ(hb->WindowAt(50, 50), WindowOf(f));
  DeleteObject(copy);
  // A handle that is no form's window still takes the region over (and fails).
  EXPECT_EQ(SetWindowRgn(nullptr, CreateRectRgn(0, 0, 5, 5), true), 0);
}

TEST_F(ShapeTest, AShapeSetInOnShowIsInPlaceBeforeTheWindowFirstAppears) {
  TForm* f = NewForm(10, 10, 100, 80);
  f->OnShow = [&](TObject*) { SetWindowRgn(f->Handle(), CreateRectRgn(0, 0, 1, 1), true); };
  f->Handle();
  hb->SetRecording(true);
  f->Show();
  Application->ProcessMessages();
  bool shown = false;
  for (const backend::RecordedFrame& r : hb->RecordedFrames()) {
    if (r.kind == backend::RecordKind::Show) shown = true;
    for (const backend::SceneWindow& w : r.scene.windows) {
      if (w.id != WindowOf(f)) continue;
      // Whenever the window is on the screen it has its one-pixel shape.
      ASSERT_TRUE(w.shape.has_value());
      EXPECT_EQ(Boxes(w.shape), (std::vector<backend::Box>{{0, 0, 1, 1}}));
      EXPECT_NE(w.pixels, nullptr);  // and its first frame
    }
  }
  EXPECT_TRUE(shown);
}

TEST_F(ShapeTest, InputOutsideTheShapeGoesToWhatLiesBelow) {
  TForm* below = NewForm(0, 0, 300, 300, "below");
  TForm* above = NewForm(0, 0, 300, 300, "above");
  below->Show();
  above->Show();
  Application->ProcessMessages();
  // Only the top-left 100 x 100 of the upper form remains.
  SetWindowRgn(above->Handle(), CreateRectRgn(0, 0, 100, 100), true);
  std::vector<std::string> clicks;
  below->OnClick = [&](TObject*) { clicks.push_back("below"); };
  above->OnClick = [&](TObject*) { clicks.push_back("above"); };
  ClickScreen(50, 50);
  ClickScreen(200, 200);
  EXPECT_EQ(clicks, (std::vector<std::string>{"above", "below"}));
  EXPECT_EQ(FindDragTarget({200, 200}, true), below);
}

TEST_F(ShapeTest, WindowStateFollowsTheWindowWhoeverIconifiesIt) {
  TForm* f = NewForm(10, 10, 100, 80);
  f->Show();
  Application->ProcessMessages();
  hb->Minimize(WindowOf(f));  // the user, not the program
  Application->ProcessMessages();
  EXPECT_EQ(f->WindowState(), wsMinimized);
  hb->Restore(WindowOf(f));
  Application->ProcessMessages();
  EXPECT_EQ(f->WindowState(), wsNormal);
  f->SetWindowState(wsMinimized);
  Application->ProcessMessages();
  EXPECT_TRUE(hb->WindowMinimized(WindowOf(f)));
  EXPECT_EQ(f->WindowState(), wsMinimized);
}

}  // namespace
