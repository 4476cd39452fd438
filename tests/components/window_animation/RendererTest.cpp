// The effect renderer's own parts: its command line, the animated PNG and the contact sheet.
#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/support/ExpectThrow.h"
#include "tools/effect_renderer/Apng.h"
#include "tools/effect_renderer/ContactSheet.h"
#include "tools/effect_renderer/EffectStage.h"
#include "tools/effect_renderer/RenderOptions.h"

using namespace render;

namespace {

struct Chunk {
  std::string type;
  std::vector<std::uint8_t> data;
};

std::uint32_t U32(const std::uint8_t* p) {
  return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

// The chunks of a PNG file, each CRC checked.
std::vector<Chunk> Chunks(const std::vector<std::uint8_t>& file) {
  std::vector<Chunk> out;
  EXPECT_GE(file.size(), 8u);
  for (std::size_t at = 8; at + 12 <= file.size();) {
    const std::uint32_t length = U32(&file[at]);
    Chunk c{std::string(reinterpret_cast<const char*>(&file[at + 4]), 4),
            std::vector<std::uint8_t>(&file[at + 8], &file[at + 8] + length)};
    EXPECT_EQ(U32(&file[at + 8 + length]), crc32(0, &file[at + 4], 4 + length)) << c.type;
    out.push_back(std::move(c));
    at += 12 + length;
  }
  return out;
}

TPixels Solid(int w, int h, std::uint32_t color) {
  return TPixels{w, h, std::vector<std::uint32_t>(static_cast<std::size_t>(w) * h, color)};
}

std::vector<std::uint8_t> ReadFile(const std::string& name) {
  std::vector<std::uint8_t> bytes;
  if (FILE* f = std::fopen(name.c_str(), "rb")) {
    int c;
    while ((c = std::fgetc(f)) != EOF) bytes.push_back(static_cast<std::uint8_t>(c));
    std::fclose(f);
  }
  return bytes;
}

}  // namespace

TEST(RenderOptions, ReadsEveryOption) {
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

TEST(Apng, FramesInOrderAndTheFirstIsTheDefaultImage) {
  TApngWriter writer;
  writer.AddFrame(Solid(5, 4, 0x00FF0000), 10);
  writer.AddFrame(Solid(5, 4, 0x0000FF00), 10);
  writer.AddFrame(Solid(5, 4, 0x000000FF), 30);
  EXPECT_THROW(writer.AddFrame(Solid(4, 4, 0), 10), EInvalidGraphic);
  const std::string file = testing::TempDir() + "trevalo-apng-test.png";
  writer.Save(file);
  const std::vector<std::uint8_t> bytes = ReadFile(file);

  std::vector<std::string> order;
  std::vector<std::uint32_t> sequence;
  for (const Chunk& c : Chunks(bytes)) {
    order.push_back(c.type);
    if (c.type == "acTL") {
      EXPECT_EQ(U32(c.data.data()), 3u);  // frames
    }
    if (c.type == "fcTL" || c.type == "fdAT") sequence.push_back(U32(c.data.data()));
    if (c.type == "fcTL") {
      EXPECT_EQ(U32(&c.data[4]), 5u);  // width
    }
  }
  EXPECT_EQ(order, (std::vector<std::string>{"IHDR", "acTL", "fcTL", "IDAT", "fcTL", "fdAT", "fcTL",
                                             "fdAT", "IEND"}));
  EXPECT_EQ(sequence, (std::vector<std::uint32_t>{0, 1, 2, 3, 4}));

  // An ordinary PNG reader sees the first frame.
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()));
  image.format = PNG_FORMAT_RGB;
  std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(image));
  ASSERT_TRUE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr));
  EXPECT_EQ(image.width, 5u);
  EXPECT_EQ(rgb[0], 0xFF);
  EXPECT_EQ(rgb[1], 0x00);
  std::remove(file.c_str());
}

TEST(ContactSheet, CellsUnderTheirLabels) {
  std::vector<TPixels> cells = {Solid(10, 6, 0x00112233), Solid(10, 6, 0x00445566),
                                Solid(10, 6, 0x00778899)};
  TPixels sheet = ContactSheet(cells, {1, 2, 3}, 2);
  // Two columns, two rows: 8 + 2 * (10 + 8) wide, 8 + 2 * (21 + 6 + 8) high.
  ASSERT_EQ(sheet.Width, 44);
  ASSERT_EQ(sheet.Height, 78);
  auto at = [&](int x, int y) { return sheet.Data[static_cast<std::size_t>(y) * sheet.Width + x]; };
  EXPECT_EQ(at(8, 8 + 21), 0x00112233u);
  EXPECT_EQ(at(26 + 9, 8 + 21 + 5), 0x00445566u);
  EXPECT_EQ(at(8, 43 + 21), 0x00778899u);
  EXPECT_EQ(at(26, 43 + 21), 0x00303030u);  // no fourth cell
  // The label "1" of the first cell: the digit's middle column is lit in every row.
  for (int row = 0; row < 5; ++row) EXPECT_EQ(at(8 + 3 + 1, 10 + row * 3 + 1), 0x00F0F0F0u);
}

TEST(ContactSheet, ShrinkAveragesBlocks) {
  TPixels image{4,
                2,
                {0x00000000, 0x00FFFFFF, 0x00102030, 0x00102030, 0x00FFFFFF, 0x00000000, 0x00102030,
                 0x00102030}};
  TPixels small = Shrink(image, 2);
  ASSERT_EQ(small.Width, 2);
  ASSERT_EQ(small.Height, 1);
  EXPECT_EQ(small.Data[0], 0x007F7F7Fu);
  EXPECT_EQ(small.Data[1], 0x00102030u);
}

TEST(EffectStage, RegionLinesOfAWholeShowAndCloseRun) {
  // 40 x 30 with 5 steps, type 4: 4 and 3 pixels of growth per frame.
  TEffectStage stage(40, 30, 4, 5);
  std::string text;
  stage.OnTick = [&](const TTick& tick) { text += RegionLines(tick); };
  stage.PlayShow();
  stage.PlayClose();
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

TEST(EffectStage, EmptyRegionsAndTheFrameNumberBeforeAnEndRule) {
  // Type 25 ends through its own rule (n := 1000) before Steps; ticks count n before it.
  TEffectStage stage(20, 10, 25, 8);
  std::vector<TTick> ticks;
  stage.OnTick = [&](const TTick& tick) { ticks.push_back(tick); };
  stage.PlayShow();
  ASSERT_FALSE(ticks.empty());
  EXPECT_EQ(ticks.back().N, static_cast<int>(ticks.size()));  // counted before the rule
  EXPECT_LT(ticks.size(), 8u);
  EXPECT_EQ(stage.Trevalo()->Components(0)->Tag(), 1000);
  EXPECT_EQ(RegionLines(TTick{false, 3, {backend::Shape(std::vector<backend::Box>{})}, false}),
            "show 3\n");
}
