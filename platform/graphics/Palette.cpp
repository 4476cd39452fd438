// Bits per pixel of the pixel formats and the default palettes of the palette formats.
#include <iterator>

#include "platform/graphics/TBitmap.h"

int BitsPerPixel(TPixelFormat Format) {
  switch (Format) {
    case pf1bit:
      return 1;
    case pf4bit:
      return 4;
    case pf8bit:
      return 8;
    case pf15bit:
      return 15;
    case pf16bit:
      return 16;
    case pf24bit:
      return 24;
    default:
      return 32;
  }
}

std::vector<TColor> DefaultPalette(TPixelFormat Format) {
  static const TColor vga[16] = {clBlack, clMaroon,  clGreen,  clOlive, clNavy, clPurple,
                                 clTeal,  clGray,    clSilver, clRed,   clLime, clYellow,
                                 clBlue,  clFuchsia, clAqua,   clWhite};
  switch (Format) {
    case pf1bit:
      return {clBlack, clWhite};
    case pf4bit:
      return {std::begin(vga), std::end(vga)};
    case pf8bit: {
      std::vector<TColor> pal(std::begin(vga), std::end(vga));
      for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
          for (int b = 0; b < 6; ++b) pal.push_back(RGB(r * 51, g * 51, b * 51));
      // A grey ramp fills the rest (the cube's greys are already there).
      for (int i = 0; pal.size() < 256; ++i) pal.push_back(RGB(i * 11 + 8, i * 11 + 8, i * 11 + 8));
      return pal;
    }
    default:
      return {};
  }
}
