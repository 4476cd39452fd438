// Helpers of the graphics tests: reading small bitmaps back as rows of characters.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/graphics/Graphics.h"

// Row y of the bitmap between x0 and x1 as characters: each pixel's colour looked up in the
// legend, '?' for colours not in it.
inline std::string RowString(TBitmap& bmp, int y, const std::map<TColor, char>& legend, int x0 = 0,
                             int x1 = -1) {
  if (x1 < 0) x1 = bmp.Width();
  std::string s;
  for (int x = x0; x < x1; ++x) {
    auto it = legend.find(PixelToColor(bmp.ScanLine(y)[x]));
    s += it == legend.end() ? '?' : it->second;
  }
  return s;
}

inline std::vector<std::string> Picture(TBitmap& bmp, const std::map<TColor, char>& legend) {
  std::vector<std::string> rows;
  for (int y = 0; y < bmp.Height(); ++y) rows.push_back(RowString(bmp, y, legend));
  return rows;
}

// Fills the whole bitmap with one colour; the canvas state is left as it was.
inline void Fill(TBitmap& bmp, TColor color) {
  TCanvasSaver saver(bmp.Canvas());
  bmp.Canvas()->Brush->SetColor(color);
  bmp.Canvas()->FillRect({0, 0, bmp.Width(), bmp.Height()});
}

// Number of pixels that differ from the colour.
inline int CountNot(TBitmap& bmp, TColor color) {
  int n = 0;
  for (std::uint32_t px : bmp.PixelData()) n += PixelToColor(px) != ColorToRGB(color);
  return n;
}
