// The library's forms on a real X server: a click injected through the server reaches a
// button on a form, a screen capture shows the form, and a window animation run shapes the
// form's real window frame by frame.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <thread>

#include <gtest/gtest.h>

#include "components/window_animation/Trevalo.h"
#include "platform/backend/x11/X11Backend.h"
#include "platform/forms/Forms.h"
#include "platform/forms/WindowRgn.h"
#include "platform/graphics/Png.h"
#include "platform/stdctrls/TButton.h"
#include "tests/platform/x11/X11FormFixture.h"

namespace backend::x11 {
namespace {

class X11FormTest : public X11FormFixture {
 protected:
  // Gives one flag per pixel, row by row, so that the result can be compared directly with what
  // ShapeCoverage reads from the server. No region means an unshaped window, so the flags start
  // true; a region without rectangles leaves them all false. Right and Bottom are exclusive, and
  // the clamping keeps a rectangle that reaches past the window from writing outside the vector.
  static std::vector<bool> RegionCoverage(const std::optional<Region>& r, int width, int height) {
    std::vector<bool> cover(static_cast<std::size_t>(width) * height, !r.has_value());
    if (!r) return cover;
    for (const TRect& b : r->Rects()) {
      for (int y = std::max(b.Top, 0); y < std::min(b.Bottom, height); ++y) {
        for (int x = std::max(b.Left, 0); x < std::min(b.Right, width); ++x) {
          cover[y * width + x] = true;
        }
      }
    }
    return cover;
  }
};

TEST_F(X11FormTest, InjectedClickReachesAButton) {
  auto* form = new TForm(Application);
  form->SetBounds(200, 150, 300, 200);
  auto* button = new TButton(form);
  button->SetParent(form);
  button->SetBounds(20, 20, 100, 30);
  button->SetCaption("Go");
  int clicks = 0;
  button->OnClick = [&](TObject*) { ++clicks; };
  form->Show();
  const WindowId w = form->Surface()->Window();
  ASSERT_TRUE(Pump([&] { return FRaw.Viewable(w); }));
  Pump([] { return false; }, 200);  // let the first paint and exposure settle

  // The middle of the 100 by 30 button, in screen coordinates because the click is injected on the
  // screen, not sent to the form.
  const TPoint p = button->ClientToScreen({50, 15});
  FRaw.Click(p.x, p.y);
  EXPECT_TRUE(Pump([&] { return clicks > 0; }));
  EXPECT_EQ(clicks, 1);
}

TEST_F(X11FormTest, ScreenCaptureWritesWhatTheServerShows) {
  auto* form = new TForm(Application);
  form->SetBounds(100, 120, 200, 150);
  form->SetColor(clLime);
  form->Show();
  const WindowId w = form->Surface()->Window();
  ASSERT_TRUE(Pump([&] { return FRaw.Viewable(w); }));
  Pump([] { return false; }, 200);  // let the first paint and exposure settle

  const std::string file = ::testing::TempDir() + "trevalo-x11-capture.png";
  // The area reaches 10 pixels past the form's bounds on each side: 200 + 2 * 10 by 150 + 2 * 10
  // gives the 220 by 170 checked below.
  SaveScreenAreaToPng(file, Bounds(90, 110, 220, 170));
  TBitmap shot;
  LoadPng(shot, file);
  ASSERT_EQ(shot.Width(), 220);
  ASSERT_EQ(shot.Height(), 170);
  // Subtracting the capture's corner (90, 110) turns a screen point into an image pixel: screen
  // (200, 220) would be read at column 110, row 110.
  const TPoint client = form->ClientToScreen({100, 100});
  EXPECT_EQ(shot.ScanLine(client.y - 110)[client.x - 90], ColorToPixel(clLime));
  std::remove(file.c_str());
}

TEST_F(X11FormTest, AnimationRunShapesTheRealWindow) {
  if (!FBackend->HasShapeExtension()) GTEST_SKIP() << "no shape extension";
  constexpr int kW = 670, kH = 407;
  auto* form = new TForm(Application);
  form->SetBounds(40, 30, kW, kH);
  auto* trevalo = new TTrevalo(form);
  trevalo->SetTyp(17);
  trevalo->SetSteps(20);
  form->OnShow = [&](TObject*) { trevalo->Show(); };
  auto* timer = dynamic_cast<TTimer*>(trevalo->Components(0));
  ASSERT_NE(timer, nullptr);
  // The component's own handler is kept and called first, so each comparison looks at the frame
  // that this tick has just set.
  const TNotifyEvent tick = timer->OnTimer;
  int frames = 0, mismatches = 0;
  timer->OnTimer = [&](TObject* sender) {
    tick(sender);
    ++frames;
    // The shape is read over a second connection; without this sync the server could still answer
    // with the previous frame's.
    FBackend->Sync();
    const WindowId w = form->Surface()->Window();
    if (FRaw.ShapeCoverage(w, kW, kH) != RegionCoverage(WindowShape(form->Handle()), kW, kH)) {
      ++mismatches;
    }
  };
  form->Show();
  // A timer that has not ticked yet must not pass for a finished run, hence the check on frames.
  ASSERT_TRUE(Pump([&] { return frames > 0 && !timer->Enabled(); }));
  EXPECT_GE(frames, 10);
  EXPECT_EQ(mismatches, 0);
  EXPECT_FALSE(WindowShape(form->Handle()).has_value());  // whole again after the run
}

}  // namespace
}  // namespace backend::x11
