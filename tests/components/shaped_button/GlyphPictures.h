// Small glyphs written and read as rows of characters, one character a pixel, through a legend
// of colours ('?' reads a colour that is not in it).
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "components/shaped_button/BMButtonGlyph.h"
#include "components/shaped_button/BMGlyphPixels.h"

using TLegend = std::map<char, TColor>;
using TRows = std::vector<std::string>;

inline std::unique_ptr<TBitmap> BitmapOf(const TRows& Rows, const TLegend& Legend) {
  auto bmp = std::make_unique<TBitmap>(int(Rows[0].size()), int(Rows.size()));
  for (int y = 0; y < bmp->Height(); ++y)
    for (int x = 0; x < bmp->Width(); ++x)
      bmp->ScanLine(y)[x] = ColorToPixel(Legend.at(Rows[std::size_t(y)][std::size_t(x)]));
  return bmp;
}

inline TRows RowsOf(const TBitmap& Bitmap, const TLegend& Legend) {
  TRows rows;
  for (int y = 0; y < Bitmap.Height(); ++y) {
    std::string row;
    for (int x = 0; x < Bitmap.Width(); ++x) {
      const TColor c = PixelToColor(Bitmap.ScanLine(y)[x]);
      char ch = '?';
      for (const auto& [key, color] : Legend)
        if (ColorToRGB(color) == c) ch = key;
      row += ch;
    }
    rows.push_back(row);
  }
  return rows;
}

// The finished image of State drawn on a Background of the image's size.
inline TRows StateImageRows(TButtonGlyph& Glyph, TButtonStatePlus State, int Relief,
                            const TLegend& Legend, TColor Background, bool Designing = false) {
  const TButtonGlyph::TStateImage image = Glyph.BuildStateImage(State, Relief, Designing);
  if (image.Index < 0) return {};
  TGlyphList* list = Glyph.GlyphList(image.List);
  TBitmap target(list->Width(), list->Height());
  FillBitmap(&target, Background);
  Glyph.DrawStateImage(target.Canvas(), {0, 0}, State, Relief, Designing);
  return RowsOf(target, Legend);
}
