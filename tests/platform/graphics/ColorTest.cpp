/*
 * Checks how colour values become RGB values and pixel words, and how MulDiv rounds. System
 * colours are looked up in a table that can be changed while the program runs and that outlives a
 * single test. A test that writes an entry therefore puts the old value back, because other tests
 * expect the usual colours.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/graphics/Graphics.h"

TEST(Color, SystemColourValuesResolveThroughTheEntryOfTheirIndex) {
  // Form descriptions store system colours as numbers: 0x80000000 plus the index, negative.
  struct Case {
    // -2147483643 is 0x80000005, so it selects entry 5 of the table. The stored number and the
    // named constant must reach the same entry.
    TColor Stored, Named;
    int Index;
  } cases[] = {
      {-2147483643, clWindow, COLOR_WINDOW},
      {-2147483633, clBtnFace, COLOR_BTNFACE},
      {-2147483624, clInfoBk, COLOR_INFOBK},
      {-2147483635, clHighlight, COLOR_HIGHLIGHT},
  };
  for (const Case& c : cases) {
    const TColor old = GetSysColor(c.Index);
    SetSysColor(c.Index, RGB(1, 2, 3));
    EXPECT_EQ(ColorToRGB(c.Stored), RGB(1, 2, 3)) << c.Stored;
    EXPECT_EQ(ColorToRGB(c.Named), RGB(1, 2, 3)) << c.Stored;
    SetSysColor(c.Index, old);
  }
  // Every entry of the table is reached by the value of its own index.
  std::vector<TColor> saved;
  for (int i = 0; i < COLOR_ENDCOLORS; ++i) {
    saved.push_back(GetSysColor(i));
    // The value differs for each index, so a lookup that hits a neighbouring entry shows up.
    SetSysColor(i, RGB(i, 255 - i, 7));
  }
  for (int i = 0; i < COLOR_ENDCOLORS; ++i) EXPECT_EQ(ColorToRGB(SysColor(i)), RGB(i, 255 - i, 7));
  for (int i = 0; i < COLOR_ENDCOLORS; ++i) SetSysColor(i, saved[static_cast<std::size_t>(i)]);
}

TEST(Color, ColorToRGBResolvesSystemColoursOnly) {
  struct Case {
    // clNone, clDefault and values with other bits in the high byte come back unchanged; callers
    // must handle them before treating the result as plain RGB.
    TColor In, Out;
  } cases[] = {
      {clBtnFace, RGB(192, 192, 192)},
      {clBtnShadow, RGB(128, 128, 128)},
      {clBtnHighlight, RGB(255, 255, 255)},
      {clWindow, RGB(255, 255, 255)},
      {clWindowText, RGB(0, 0, 0)},
      {clHighlight, RGB(0, 0, 128)},
      {clInfoBk, RGB(255, 255, 225)},
      {clRed, 0x0000FF},
      {clPurple, 0x800080},
      {clNone, clNone},
      {clDefault, clDefault},
      {0x02123456, 0x02123456},
  };
  for (const Case& c : cases) EXPECT_EQ(ColorToRGB(c.In), c.Out) << std::hex << c.In;
}

TEST(Color, PixelWordsAreBlueGreenRedInMemory) {
  // RGB keeps red in the lowest byte while the pixel word keeps blue there, so the conversion
  // swaps the two. The flag in the high byte must not reach the pixel, and PixelToColor ignores
  // whatever that byte holds.
  const std::uint32_t px = ColorToPixel(RGB(0x11, 0x22, 0x33) | clPaletteRelative);
  const auto* bytes = reinterpret_cast<const unsigned char*>(&px);
  EXPECT_EQ(bytes[0], 0x33);  // blue
  EXPECT_EQ(bytes[1], 0x22);  // green
  EXPECT_EQ(bytes[2], 0x11);  // red
  EXPECT_EQ(bytes[3], 0);
  EXPECT_EQ(PixelToColor(px | 0xFF000000u), RGB(0x11, 0x22, 0x33));
}

TEST(Color, SysColorTableCanBeChanged) {
  const TColor old = GetSysColor(COLOR_BTNFACE);
  SetSysColor(COLOR_BTNFACE, RGB(1, 2, 3));
  EXPECT_EQ(ColorToRGB(clBtnFace), RGB(1, 2, 3));
  SetSysColor(COLOR_BTNFACE, old);
  EXPECT_EQ(ColorToRGB(clBtnFace), old);
}

TEST(MulDiv, RoundsHalvesAwayFromZero) {
  // 128 / 255 is just over one half and gives 1, 127 / 255 just under and gives 0. 46341 * 46341
  // is 2147488281, too large for an int, yet half of it fits, so the product needs 64 bits.
  // Division by zero and a result that does not fit, such as 2^33 / 2, both give -1, which is also
  // a valid result of other inputs.
  struct Case {
    int a, b, c, expected;
  } cases[] = {
      {127, 1, 255, 0},
      {128, 1, 255, 1},
      {1, 128, 256, 1},
      {-1, 128, 256, -1},
      {1, -128, 256, -1},
      {1, 128, -256, -1},
      {-1, -128, 256, 1},
      {3, 1, 2, 2},
      {-3, 1, 2, -2},
      {5, 1, 4, 1},
      {7, 1, 4, 2},
      {255, 255, 255, 255},
      {0, 5, 7, 0},
      {99, 100, 256, 39},
      {100, 100, 256, 39},
      {8, 96, 72, 11},
      {5, 7, 0, -1},
      {1 << 30, 8, 2, -1},
      {46341, 46341, 2, 1073744141},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.expected) << c.a << " * " << c.b << " / " << c.c;
}
