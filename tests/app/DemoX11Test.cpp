// The real demo program on a real X server (Xvfb under ctest): its main window gets a shape
// during the opening animation and its whole rectangle afterwards, a click on Button1 opens
// Form2, and a screenshot taken from the server during Form2's animation shows a shaped window
// (written as a PNG, its path printed). The test plays the user through XTest and the window
// manager's close command, and skips without a display.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "platform/graphics/Png.h"
#include "tests/support/ProgramWatch.h"

namespace {

// The form's own frame: a 4-pixel border and a 19-pixel caption bar above the client area.
constexpr int kClientLeft = 4;
constexpr int kClientTop = 4 + 19;
constexpr std::uint32_t kForm2Color = 0xFF8000;  // TColor 33023 as 0x00RRGGBB

class DemoX11Test : public testing::Test {
 protected:
  void SetUp() override {
    if (!FWatch.Ok()) GTEST_SKIP() << "no X display";
    if (!FWatch.CanPlayInput() || !FWatch.CanReadShapes())
      GTEST_SKIP() << "the X server lacks XTest or the shape extension";
  }

  void Start(const std::vector<std::string>& Args) {
    ASSERT_TRUE(FWatch.Start(TREVALO_DEMO_PATH, Args)) << "the demo did not start";
  }
  double Coverage(std::uint64_t W) { return TProgramWatch::Coverage(FWatch.ShapeMask(W)); }
  // No shape, or one that lets the whole rectangle through.
  bool Unshaped(std::uint64_t W) { return Coverage(W) >= 1.0; }
  static bool Poll(const std::function<bool()>& Done) { return TProgramWatch::Poll(Done); }

  TProgramWatch FWatch;
};

}  // namespace

TEST_F(DemoX11Test, TheRealDemoGrowsItsWindowsThroughShapesAndOpensForm2) {
  // Type 1 at 200 steps: two seconds of animation for each window.
  Start({"--backend=x11", "--type=1", "--steps=200", "--quit-after=60000"});

  // Form1: shaped while it grows, then its whole rectangle.
  std::uint64_t main = 0;
  bool sawShape = false;
  ASSERT_TRUE(Poll([&] {
    if (main == 0) main = FWatch.FindWindow("Trevalo form");
    if (main == 0) return false;
    double c = Coverage(main);
    if (c > 0 && c < 0.9) sawShape = true;
    return sawShape && Unshaped(main);
  })) << "Form1 did not grow through shapes into its whole rectangle";
  const TProgramWatch::TArea g1 = FWatch.Geometry(main);
  EXPECT_EQ(g1.width, 670);
  EXPECT_EQ(g1.height, 407);

  // A click on Button1 (client 32, 152, 185 x 57) opens Form2.
  FWatch.Click(g1.x + kClientLeft + 32 + 92, g1.y + kClientTop + 152 + 28);
  std::uint64_t advert = 0;
  ASSERT_TRUE(Poll([&] { return (advert = FWatch.FindWindow("Hello")) != 0; })) << "no Form2";

  // During its animation: with the server held still, the shape and the screen at one moment.
  backend::Image shot;
  std::vector<bool> mask;
  TProgramWatch::TArea g2;
  ASSERT_TRUE(Poll([&] {
    bool midway = false;
    FWatch.WithServerHeld([&] {
      g2 = FWatch.Geometry(advert);
      mask = FWatch.ShapeMask(advert);
      const double c = TProgramWatch::Coverage(mask);
      midway = c > 0.15 && c < 0.85;
      if (midway) shot = FWatch.Screenshot(g2);
    });
    return midway;
  })) << "Form2 was never seen half grown";
  const std::string path = testing::TempDir() + "trevalo-demo-x11-form2.png";
  SavePng(shot.View(), path);
  std::printf("screenshot during Form2's animation: %s\n", path.c_str());

  // Form2's colour shows only where its shape lets it through, and there it does show. The
  // screenshot is clipped to the screen, so it starts where the visible part of Form2 does.
  const int clipLeft = std::max(-g2.x, 0), clipTop = std::max(-g2.y, 0);
  int inside = 0, outside = 0;
  for (int y = 0; y < shot.height; ++y) {
    for (int x = 0; x < shot.width; ++x) {
      if (shot.At(x, y) != kForm2Color) continue;
      const std::size_t at = static_cast<std::size_t>(y + clipTop) * g2.width + (x + clipLeft);
      (mask[at] ? inside : outside)++;
    }
  }
  EXPECT_GT(inside, 1000);
  EXPECT_EQ(outside, 0);

  // Form2 grows to its whole rectangle, vanishes on the close command; then Form1 closes and
  // the program ends with status 0.
  ASSERT_TRUE(Poll([&] { return Unshaped(advert); }));
  FWatch.RequestClose(advert);
  ASSERT_TRUE(Poll([&] { return !FWatch.Viewable(advert); })) << "Form2 did not close";
  ASSERT_TRUE(Poll([&] { return Unshaped(main); }));
  FWatch.RequestClose(main);
  EXPECT_EQ(FWatch.WaitExit(15000), 0);
}

// Keys typed on the real server: Enter on Form1's focused Button1 opens Form2, and Alt+C, the
// accelerator of Form2's "&Close", makes Form2 play its close run (shaped again) and leave the
// screen.
TEST_F(DemoX11Test, EnterOpensForm2AndAltCClosesItThroughItsCloseRun) {
  Start({"--backend=x11", "--type=1", "--steps=100", "--quit-after=60000"});
  std::uint64_t main = 0;
  ASSERT_TRUE(
      Poll([&] { return (main = FWatch.FindWindow("Trevalo form")) != 0 && Unshaped(main); }));
  // Button1 has the focus (tab order 0): Enter clicks it and opens Form2.
  FWatch.PressKey("Return");
  std::uint64_t advert = 0;
  ASSERT_TRUE(Poll([&] { return (advert = FWatch.FindWindow("Hello")) != 0 && Unshaped(advert); }));

  FWatch.PressChord({"Alt_L", "c"});
  bool sawShape = false;
  ASSERT_TRUE(Poll([&] {
    if (!FWatch.Viewable(advert)) return true;
    const double cover = Coverage(advert);
    if (cover > 0 && cover < 0.9) sawShape = true;
    return false;
  })) << "Form2 did not close";
  EXPECT_TRUE(sawShape) << "no close run";
  ASSERT_TRUE(Poll([&] { return Unshaped(main); }));
  FWatch.RequestClose(main);
  EXPECT_EQ(FWatch.WaitExit(15000), 0);
}
