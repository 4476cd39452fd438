// The effect renderer's own parts: its command line, the contact sheet and the stage.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/controls/TWindowSurface.h"
#include "platform/forms/Forms.h"
#include "platform/graphics/TBitmap.h"
#include "tests/support/ExpectThrow.h"
#include "tools/effect_renderer/ContactSheet.h"
#include "tools/effect_renderer/EffectStage.h"
#include "tools/effect_renderer/RenderOptions.h"

using namespace render;

namespace {

// Checks the renderer's parts separately: arguments become options or a usage error, small solid
// images become a sheet whose pixels are read at computed places, and a stage plays its runs while
// OnTick collects each frame. The stage tests set OnTick before PlayShow and PlayClose, since the
// ticks arrive during those calls. RegionLines turns a tick into text, which lets whole runs be
// compared as strings.
backend::Image Solid(int w, int h, std::uint32_t color) {
  return backend::Image(w, h, color);
}

}  // namespace

TEST(RenderOptions, ReadsEveryOption) {
  // Mixes both spellings, the value as the next argument and the value after an equals sign;
  // --close stands alone.
  TRenderOptions o =
      ParseRenderOptions({"--type", "17", "--steps=60", "--size", "320x200", "--close", "--out",
                          "frames", "--sheet=s.png", "--frame", "12"});
  EXPECT_EQ(o.Type, 17);
  EXPECT_EQ(o.Steps, 60);
  EXPECT_EQ(o.Width, 320);
  EXPECT_EQ(o.Height, 200);
  EXPECT_TRUE(o.Close);
  EXPECT_EQ(o.OutDir, "frames");
  EXPECT_EQ(o.SheetFile, "s.png");
  EXPECT_EQ(o.Frame, 12);
  // The library's options, and steps outside 5..200, which the component clamps.
  EXPECT_EQ(ParseRenderOptions({"--regions", "--quit-after=300", "--backend=headless"}).QuitAfterMs,
            300);
  EXPECT_EQ(ParseRenderOptions({"--regions", "--steps", "3"}).Steps, 3);
}

TEST(RenderOptions, BadArgumentsAreNamed) {
  // Most cases carry --regions so that the bad option is the only thing to complain about; "--type
  // 3" without it fails for having nothing to do. 55 and 16385 are each one past the largest
  // accepted value.
  struct Case {
    std::vector<std::string> args;
    const char* mentions;
  } cases[] = {
      {{"--type", "55", "--regions"}, "--type"},
      {{"--type", "-1", "--regions"}, "--type"},
      {{"--type", "x", "--regions"}, "--type"},
      {{"--type"}, "--type"},
      {{"--size", "0x10", "--regions"}, "--size"},
      {{"--size", "10", "--regions"}, "--size"},
      {{"--size", "10x-3", "--regions"}, "--size"},
      {{"--size", "10x3x", "--regions"}, "--size"},
      {{"--size", "+10x3", "--regions"}, "--size"},
      {{"--size", "16385x10", "--regions"}, "--size is at most 16384x16384, not \"16385x10\""},
      {{"--size", "32768x32768", "--regions"}, "--size is at most 16384x16384"},
      {{"--steps", "1e3", "--regions"}, "--steps"},
      {{"--frame", "0", "--sheet", "a.png"}, "--frame"},
      {{"--bogus"}, "--bogus"},
      {{"--regions", "--out", "d"}, "--regions"},
      {{"--type", "3"}, "nothing to do"},
      {{"--close=yes", "--regions"}, "--close"},
      {{"--backend=x11", "--regions"}, "headless"},
      {{"--quit-after=-5", "--regions"}, "--quit-after"},
  };
  for (const Case& c : cases)
    EXPECT_THROW_CONTAINING(ParseRenderOptions(c.args), EUsageError, c.mentions) << c.args[0];
}

TEST(ContactSheet, CellsUnderTheirLabels) {
  std::vector<backend::Image> cells = {Solid(10, 6, 0x00112233), Solid(10, 6, 0x00445566),
                                       Solid(10, 6, 0x00778899)};
  backend::Image sheet = ContactSheet(cells, {1, 2, 3}, 2);
  // Two columns, two rows: 8 + 2 * (10 + 8) wide, 8 + 2 * (21 + 6 + 8) high.
  ASSERT_EQ(sheet.width, 44);
  ASSERT_EQ(sheet.height, 78);
  auto at = [&](int x, int y) { return sheet.At(x, y); };
  // A cell's picture starts 21 rows below the top of its place, under the label: 8 + 21 = 29.
  EXPECT_EQ(at(8, 8 + 21), 0x00112233u);
  // The second column starts at 8 + 10 + 8 = 26; adding 9 and 5 reaches the last pixel of the 10 x
  // 6 cell.
  EXPECT_EQ(at(26 + 9, 8 + 21 + 5), 0x00445566u);
  // The second row starts at 8 + 21 + 6 + 8 = 43.
  EXPECT_EQ(at(8, 43 + 21), 0x00778899u);
  EXPECT_EQ(at(26, 43 + 21), 0x00303030u);  // no fourth cell
  // The label "1" of the first cell: the digit's middle column is lit in every row.
  for (int row = 0; row < 5; ++row) EXPECT_EQ(at(8 + 3 + 1, 10 + row * 3 + 1), 0x00F0F0F0u);
}

TEST(ContactSheet, ShrinkAveragesBlocks) {
  backend::Image image(4, 2);
  image.pixels = {0x00000000, 0x00FFFFFF, 0x00102030, 0x00102030,
                  0x00FFFFFF, 0x00000000, 0x00102030, 0x00102030};
  backend::Image small = Shrink(image, 2);
  ASSERT_EQ(small.width, 2);
  ASSERT_EQ(small.height, 1);
  // Two black and two white pixels average 127.5 per channel, which is cut to 127, or 7F.
  EXPECT_EQ(small.pixels[0], 0x007F7F7Fu);
  EXPECT_EQ(small.pixels[1], 0x00102030u);
}

TEST(EffectStage, RegionLinesOfAWholeShowAndCloseRun) {
  // 40 x 30 with 5 steps, type 4: 4 and 3 pixels of growth per frame.
  TEffectStage stage(40, 30, 4, 5);
  std::string text;
  stage.OnTick = [&](const TTick& tick) { text += RegionLines(tick); };
  stage.PlayShow();
  stage.PlayClose();
  // Show frame 1 reaches 4 and 3 pixels out from the centre (20, 15), giving 16,12,24,18. Close
  // counts by two and lists what lies outside the growing shape, so close 2 leaves out 12,9,28,21.
  // The last count, 6, passes the 5 steps: the shape is then larger than the window, and only the
  // strips beyond the window's edges remain.
  EXPECT_EQ(text,
            "show 1 16,12,24,18\n"
            "show 2 12,9,28,21\n"
            "show 3 8,6,32,24\n"
            "show 4 4,3,36,27\n"
            "show 5 0,0,40,30\n"
            "show end none\n"
            "close 2 0,0,40,9 0,9,12,21 28,9,40,21 0,21,40,30\n"
            "close 4 0,0,40,3 0,3,4,27 36,3,40,27 0,27,40,30\n"
            "close 6 -4,-3,44,0 -4,0,0,30 40,0,44,30 -4,30,44,33\n");
}

// The regions depend on nothing but the form's size: a stage whose screen shows no pixels gives
// the same lines, and its form keeps no picture of its size.
TEST(EffectStage, RegionsWithoutPixelsAreTheSameAndAllocateNoPicture) {
  for (int type = 1; type <= trevalo::kTypeCount; ++type) {
    SCOPED_TRACE(type);
    std::string with, without;
    for (bool pixels : {true, false}) {
      // Built inside the loop, so each stage is gone before the next one starts and the form count
      // below stays at 1.
      TEffectStage stage(120, 90, type, 10, pixels);
      std::string& text = pixels ? with : without;
      stage.OnTick = [&](const TTick& tick) { text += RegionLines(tick); };
      stage.PlayShow();
      stage.PlayClose();
      ASSERT_EQ(Screen->FormCount(), 1);
      const TBitmap* buffer = Screen->Forms(0)->Surface()->Buffer();
      // Without pixels the buffer is a single pixel, whatever the form's size.
      EXPECT_EQ(buffer->Width() * buffer->Height(), pixels ? 120 * 90 : 1);
    }
    // Two empty texts would also be equal, so this makes sure the run produced lines.
    EXPECT_FALSE(with.empty());
    EXPECT_EQ(without, with);
  }
}

TEST(EffectStage, EmptyRegionsAndTheFrameNumberBeforeAnEndRule) {
  // Type 25 ends through its own rule (n := 1000) before Steps; ticks count n before it.
  TEffectStage stage(20, 10, 25, 8);
  std::vector<TTick> ticks;
  stage.OnTick = [&](const TTick& tick) { ticks.push_back(tick); };
  stage.PlayShow();
  ASSERT_FALSE(ticks.empty());
  // A show counts n up by one per tick, so the last number equals the number of ticks. Had the
  // tick been reported after the rule, it would carry 1000.
  EXPECT_EQ(ticks.back().N, static_cast<int>(ticks.size()));  // counted before the rule
  EXPECT_LT(ticks.size(), 8u);
  // The component's Tag still shows the value set by the end rule after the run.
  EXPECT_EQ(stage.Trevalo()->Components(0)->Tag(), 1000);
  // A frame with no boxes gives just its number, without a trailing space, unlike the end line,
  // which says "none".
  EXPECT_EQ(RegionLines(TTick{false, 3, {backend::Shape(std::vector<backend::Box>{})}, false}),
            "show 3\n");
}
