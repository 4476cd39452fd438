// The demo's command line and the exception guard of its start-up.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <vector>

#include "app/DemoFrames.h"
#include "app/DemoOptions.h"
#include "app/DemoProgram.h"
#include "platform/forms/Forms.h"

namespace {

// Checks the demo's command line, the guard around its start-up and the export of recorded frames,
// each without running a session. The option tests go through one helper that puts a program name
// before the arguments, as the parser receives them from main. The start-up test shares the global
// Application, so it resets it before each case. The frame tests build their scenes by hand and
// need no window.
TDemoOptions Parse(std::vector<const char*> Args) {
  Args.insert(Args.begin(), "trevalo-demo");
  return ParseDemoOptions(static_cast<int>(Args.size()), Args.data());
}

}  // namespace

TEST(DemoOptions, ReadsEachOptionInBothSpellings) {
  TDemoOptions a = Parse(
      {"--type=17", "--steps", "60", "--out", "out/x", "--backend=headless", "--quit-after=500"});
  EXPECT_EQ(a.Typ, 17);
  EXPECT_EQ(a.Steps, 60);
  EXPECT_EQ(a.OutDir, "out/x");
  EXPECT_EQ(a.Backend, "headless");
  EXPECT_TRUE(a.Warnings.empty());

  TDemoOptions b = Parse({"--type", "3", "--steps=200", "--out=dir"});
  EXPECT_EQ(b.Typ, 3);
  EXPECT_EQ(b.Steps, 200);
  EXPECT_EQ(b.OutDir, "dir");
  EXPECT_TRUE(b.Warnings.empty());

  // Absent options stay without a value, which keeps them apart from a given 0.
  TDemoOptions none = Parse({});
  EXPECT_FALSE(none.Typ.has_value());
  EXPECT_FALSE(none.Steps.has_value());
  EXPECT_TRUE(none.OutDir.empty());
}

TEST(DemoOptions, UnknownArgumentsAndBadValuesAreWarnedAboutAndIgnored) {
  struct Case {
    std::vector<const char*> args;
    std::optional<int> typ, steps;
  };
  // Empty braces mean that the option stays unset. Numbers out of range are moved to the nearest
  // limit, and steps go to the nearest multiple of 5, so 62 becomes 60 and 63 becomes 65. Every
  // row expects exactly one warning, also where a corrected value is used.
  const Case cases[] = {
      {{"--frobnicate"}, {}, {}}, {{"plain"}, {}, {}},    {{"--types=3"}, {}, {}},  // not --type
      {{"--type=abc"}, {}, {}},   {{"--type"}, {}, {}},                             // value missing
      {{"--type=99"}, 54, {}},                                                      // clamped
      {{"--type=-4"}, 0, {}},     {{"--steps=1"}, {}, 5}, {{"--steps=1000"}, {}, 200},
      {{"--steps=62"}, {}, 60},  // to the grid of 5
      {{"--steps=63"}, {}, 65},   {{"--out="}, {}, {}},
  };
  for (const Case& c : cases) {
    TDemoOptions o = Parse(c.args);
    EXPECT_EQ(o.Typ, c.typ) << c.args[0];
    EXPECT_EQ(o.Steps, c.steps) << c.args[0];
    // This must stop the test on failure, since the next line reads the first warning.
    ASSERT_EQ(o.Warnings.size(), 1u) << c.args[0];
    EXPECT_EQ(o.Warnings[0].find('\n'), AnsiString::npos);  // one line each
  }
}

TEST(DemoStartup, AnExceptionIsShownAndTheExitStatusIsOne) {
  backend::InstallHeadlessBackend();
  struct Case {
    std::function<void()> steps;
    AnsiString shown;
  };
  // The last row throws an int, which carries no message, yet it must still be recorded as one
  // shown error.
  const Case cases[] = {
      {[] { throw EFOpenError("Cannot open file \"x\""); }, "Cannot open file \"x\""},
      {[] { throw std::runtime_error("no display"); }, "no display"},  // its own message
      {[] { throw 42; }, ""},                                          // none: the empty one
  };
  for (const Case& c : cases) {
    // Errors add up in Application, so without the reset the count of one would fail from the
    // second case on.
    Application->Reset();
    EXPECT_EQ(GuardedStartup(c.steps), 1);
    ASSERT_EQ(Application->ShownErrors().size(), 1u);
    EXPECT_EQ(Application->ShownErrors()[0], c.shown);
  }
  Application->Reset();
  EXPECT_EQ(GuardedStartup([] {}), 0);
  EXPECT_TRUE(Application->ShownErrors().empty());
}

TEST(DemoFrames, TheRecordedAreaHoldsEveryWindowWithinTheScreen) {
  std::vector<backend::RecordedFrame> frames(2);
  frames[0].scene.windows.push_back({1, {200, 219, 870, 626}, std::nullopt, nullptr});
  frames[1].scene.windows.push_back({2, {-20, 300, 500, 1100}, std::nullopt, nullptr});
  backend::Box area = RecordedArea(frames, 1280, 1024);
  // The union of both windows is -20, 219, 870, 1100 as left, top, right and bottom; cutting it to
  // the 1280 x 1024 screen gives this box.
  EXPECT_EQ(area, (backend::Box{0, 219, 870, 1024}));
  // With no frames there is no window to enclose, and the whole screen is taken.
  EXPECT_EQ(RecordedArea({}, 640, 480), (backend::Box{0, 0, 640, 480}));
}

TEST(DemoFrames, OneFramePerMomentAndEqualFramesMerge) {
  auto scene = [](std::uint32_t Color) {
    backend::Scene s;
    s.screen_width = 8;
    s.screen_height = 6;
    s.desktop_color = 0x123456;
    // Each scene gets an image of its own, so the two green frames can be found equal only by
    // their pixels, not by a shared pointer.
    auto px = std::make_shared<backend::Image>(4, 3, Color);
    s.windows.push_back({1, {2, 2, 6, 5}, std::nullopt, px});
    return s;
  };
  std::vector<backend::RecordedFrame> frames(4);
  // Two frames share time 0 and the later one wins, so red never appears. The frame at 10 equals
  // the one before it and only prolongs it.
  const std::int64_t times[] = {0, 0, 10, 30};
  const std::uint32_t colors[] = {0xFF0000, 0x00FF00, 0x00FF00, 0x0000FF};
  for (int i = 0; i < 4; ++i) {
    frames[i].time_ms = times[i];
    frames[i].scene = scene(colors[i]);
  }
  const std::string dir = testing::TempDir() + "trevalo-demo-frames";
  TDemoFrameFiles files = WriteDemoFrames(frames, {{"still", scene(0xFFFFFF)}}, dir);
  EXPECT_EQ(files.FrameCount, 2);  // green (0 to 30 ms), then blue
  // The last frame starts at 30 ms and is held for another 1500.
  EXPECT_EQ(files.DurationMs, 30 + 1500);
  ASSERT_EQ(files.Stills.size(), 1u);
  for (const AnsiString& f : {files.Animation, files.LastFrame, files.Stills[0]})
    EXPECT_TRUE(std::filesystem::is_regular_file(f)) << f;
  std::filesystem::remove_all(dir);
}
