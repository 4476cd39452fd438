#include <gtest/gtest.h>

#include "platform/graphics/Graphics.h"

TEST(Color, SystemColoursHaveTheirClassicValues) {
  EXPECT_EQ(clWindow, -2147483643);
  EXPECT_EQ(clBtnFace, -2147483633);
  EXPECT_EQ(clInfoBk, -2147483624);
  EXPECT_EQ(clHighlight, -2147483635);
}

TEST(Color, ColorToRGBResolvesSystemColoursOnly) {
  struct Case {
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
