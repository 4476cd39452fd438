// PNG files: the encoder and the reader agree on every pixel for both row filters, errors name
// the file, and the animated PNG writer lays out its chunks and frame delays.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/graphics/Apng.h"
#include "platform/graphics/Png.h"
#include "tests/support/ExpectThrow.h"

namespace {

// One chunk as Chunks cuts it out of a file: the four letters of its type and its payload, without
// the length and CRC around them.
struct Chunk {
  std::string type;
  std::vector<std::uint8_t> data;
};

// PNG stores numbers with the most significant byte first. Each byte is widened before its shift,
// since a promoted int could overflow at 24 bits; 00 00 01 02 gives 258.
std::uint32_t U32(const std::uint8_t* p) {
  return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}
std::uint16_t U16(const std::uint8_t* p) {
  return static_cast<std::uint16_t>(p[0] << 8 | p[1]);
}

// The chunks of a PNG file, each CRC checked.
std::vector<Chunk> Chunks(const std::vector<std::uint8_t>& file) {
  std::vector<Chunk> out;
  EXPECT_GE(file.size(), 8u);
  // The first 8 bytes are the file signature. A chunk takes at least 12 bytes (length, type and
  // CRC, 4 each), so the loop ends once less than that is left.
  for (std::size_t at = 8; at + 12 <= file.size();) {
    const std::uint32_t length = U32(&file[at]);
    Chunk c{std::string(reinterpret_cast<const char*>(&file[at + 4]), 4),
            std::vector<std::uint8_t>(&file[at + 8], &file[at + 8] + length)};
    // The CRC covers the type and the payload but not the length field, hence 4 + length bytes
    // starting at the type.
    EXPECT_EQ(U32(&file[at + 8 + length]), crc32(0, &file[at + 4], 4 + length)) << c.type;
    out.push_back(std::move(c));
    at += 12 + length;
  }
  return out;
}

// A file that can't be opened gives an empty vector, which Chunks then reports through its size
// check.
std::vector<std::uint8_t> ReadFile(const std::string& name) {
  std::vector<std::uint8_t> bytes;
  if (FILE* f = std::fopen(name.c_str(), "rb")) {
    // An int, not a char: fgetc returns EOF outside the byte range, so a 0xFF byte in the file
    // doesn't end the loop.
    int c;
    while ((c = std::fgetc(f)) != EOF) bytes.push_back(static_cast<std::uint8_t>(c));
    std::fclose(f);
  }
  return bytes;
}

// A picture whose every pixel differs from its neighbours, so that a filter that mixed up
// rows or channels would show.
backend::Image Pattern(int w, int h) {
  backend::Image image(w, h);
  // Pixel (2, 3) becomes 74, 159 and 6 in the three channels, 0x4A9F06. The top byte stays 0.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      image.At(x, y) =
          static_cast<std::uint32_t>((x * 37 & 0xFF) << 16 | (y * 53 & 0xFF) << 8 | (x * y & 0xFF));
  return image;
}

std::vector<std::uint32_t> Pixels(const TBitmap& bitmap) {
  return std::vector<std::uint32_t>(bitmap.PixelData().begin(), bitmap.PixelData().end());
}

std::string Temp(const std::string& name) {
  return testing::TempDir() + name;
}

}  // namespace

TEST(Png, EveryPixelSurvivesTheFileWithEitherFilter) {
  const backend::Image image = Pattern(23, 7);
  for (TPngFilter filter : {TPngFilter::Adaptive, TPngFilter::Sub}) {
    const std::string file = Temp("trevalo-png-filter.png");
    SavePng(image.View(), file, filter);
    TBitmap read;
    LoadPng(read, file);
    // The size is checked first because the pixel vectors alone can't tell 23 x 7 from 7 x 23.
    ASSERT_EQ(read.Width(), 23);
    ASSERT_EQ(read.Height(), 7);
    EXPECT_EQ(Pixels(read), image.pixels) << static_cast<int>(filter);
    // Both filters use the same name, so removing the file keeps the second pass from reading the
    // first one's output.
    std::remove(file.c_str());
  }
}

TEST(Png, AViewWithAWiderStrideAndABitmapAreWrittenAsTheyShow) {
  // The right half of a picture: rows are 10 pixels apart, 5 of them written.
  const backend::Image whole = Pattern(10, 4);
  // Width 5, height 4, stride 10, starting at pixel 5 of the first row. The last row begins at 5 +
  // 3 * 10 = 35 and ends exactly at the buffer's 40 pixels.
  const backend::PixelView half{5, 4, 10, whole.pixels.data() + 5};
  const std::string file = Temp("trevalo-png-view.png");
  SavePng(half, file);
  TBitmap read;
  LoadPng(read, file);
  ASSERT_EQ(read.Width(), 5);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 5; ++x) EXPECT_EQ(read.ScanLine(y)[x], whole.At(x + 5, y));

  TBitmap bitmap(3, 2);
  bitmap.ScanLine(1)[2] = 0x00123456;
  SavePng(bitmap, file);
  // The target still holds the 5 x 4 picture, so this load must also replace its size: 6 pixels
  // are expected, not 20.
  LoadPng(read, file);
  EXPECT_EQ(Pixels(read), Pixels(bitmap));
  std::remove(file.c_str());
}

TEST(Png, FailuresNameTheFile) {
  const std::string missingFolder = Temp("trevalo-no-such-folder/out.png");
  // The expected text begins with the path and its closing quote, so the message must quote the
  // full path and end in the system's reason.
  EXPECT_THROW_CONTAINING(SavePng(Pattern(2, 2).View(), missingFolder), EFCreateError,
                          missingFolder + "\": No such file or directory");
  EXPECT_THROW_CONTAINING(SavePng(TBitmap(), Temp("trevalo-empty.png")), EFCreateError,
                          "trevalo-empty.png");
  // Encoding to memory has no file to name, so an empty view raises the graphic error instead of
  // the file error.
  EXPECT_THROW(EncodePng(backend::PixelView{}), EInvalidGraphic);
}

TEST(Apng, FramesInOrderAndTheFirstIsTheDefaultImage) {
  TApngWriter writer;
  writer.AddFrame(backend::Image(5, 4, 0x00FF0000).View(), 10);
  writer.AddFrame(backend::Image(5, 4, 0x0000FF00).View(), 10);
  writer.AddFrame(backend::Image(5, 4, 0x000000FF).View(), 30);
  // Later frames must have the size of the first. The count of 3 below shows that the refused
  // frame was not kept.
  EXPECT_THROW(writer.AddFrame(backend::Image(4, 4).View(), 10), EInvalidGraphic);
  EXPECT_EQ(writer.FrameCount(), 3);
  const std::string file = Temp("trevalo-apng-test.png");
  writer.Save(file);
  const std::vector<std::uint8_t> bytes = ReadFile(file);

  std::vector<std::string> order;
  std::vector<std::uint32_t> sequence;
  for (const Chunk& c : Chunks(bytes)) {
    order.push_back(c.type);
    if (c.type == "acTL") {
      EXPECT_EQ(U32(c.data.data()), 3u);  // frames
    }
    // Frame controls and fdAT chunks share one running number in their first four bytes, while
    // IDAT carries none. Three frames therefore number 0 | 1, 2 | 3, 4, as checked below.
    if (c.type == "fcTL" || c.type == "fdAT") sequence.push_back(U32(c.data.data()));
    if (c.type == "fcTL") {
      EXPECT_EQ(U32(&c.data[4]), 5u);  // width
    }
  }
  // The fcTL ahead of IDAT makes the default image the first frame of the animation as well.
  EXPECT_EQ(order, (std::vector<std::string>{"IHDR", "acTL", "fcTL", "IDAT", "fcTL", "fdAT", "fcTL",
                                             "fdAT", "IEND"}));
  EXPECT_EQ(sequence, (std::vector<std::uint32_t>{0, 1, 2, 3, 4}));

  // An ordinary PNG reader sees the first frame.
  TBitmap first;
  LoadPng(first, file);
  EXPECT_EQ(first.Width(), 5);
  EXPECT_EQ(first.ScanLine(3)[4], 0x00FF0000u);
  std::remove(file.c_str());
}

TEST(Apng, DelaysKeepTheirLengthBeyondSixteenBitsOfMilliseconds) {
  struct Case {
    int delayMs;
    std::uint16_t numerator, denominator;
  };
  // A delay is a fraction of a second in two 16-bit numbers, and the denominator drops from 1000
  // to 100, 10 and 1 until the numerator fits. 65536 ms is 6553.6 hundredths, rounded to 6554; an
  // hour needs tenths. Negative delays become 0 and the longest is capped at 65535 seconds.
  const Case cases[] = {{20, 20, 1000},        {65535, 65535, 1000}, {65536, 6554, 100},
                        {90000, 9000, 100},    {3600000, 36000, 10}, {-5, 0, 1000},
                        {2000000000, 65535, 1}};
  TApngWriter writer;
  for (const Case& c : cases) writer.AddFrame(backend::Image(2, 2).View(), c.delayMs);
  const std::string file = Temp("trevalo-apng-delays.png");
  writer.Save(file);
  std::size_t i = 0;
  for (const Chunk& c : Chunks(ReadFile(file))) {
    if (c.type != "fcTL") continue;
    // Stops before an extra fcTL could index past the table.
    ASSERT_LT(i, std::size(cases));
    SCOPED_TRACE(cases[i].delayMs);
    // The delay follows five 4-byte fields (sequence number, width, height, x and y offset), so it
    // starts at byte 20.
    EXPECT_EQ(U16(&c.data[20]), cases[i].numerator);
    EXPECT_EQ(U16(&c.data[22]), cases[i].denominator);
    ++i;
  }
  // Without this, a file with too few frame controls would pass.
  EXPECT_EQ(i, std::size(cases));
  std::remove(file.c_str());
}
