/*
 * Lays pictures out in a numbered grid. Shrink reduces a picture by averaging blocks; ContactSheet
 * sizes the grid from its first cell, then for each cell draws the label through DrawNumber and
 * copies the pixels below it. No state is kept between calls.
 */
#include "tools/effect_renderer/ContactSheet.h"

#include <algorithm>
#include <string>

namespace render {

using backend::Image;

namespace {

// Rows of the digits 0..9, three bits each, the high bit on the left.
constexpr unsigned char kDigits[10][5] = {
    {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 7, 1, 7}, {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 1, 1}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7}};

constexpr std::uint32_t kSheetBackground = 0x00303030;
constexpr std::uint32_t kLabelColor = 0x00F0F0F0;
constexpr int kGap = 8;         // between cells and around the sheet
constexpr int kLabelScale = 3;  // digits 9 x 15 pixels
// 5 * 3 + 6 = 21 pixels: 2 above the digits, 15 for them and 4 below.
constexpr int kLabelHeight = 5 * kLabelScale + 6;

void FillRect(Image& image, int left, int top, int width, int height, std::uint32_t color) {
  const int x0 = std::max(left, 0), x1 = std::min(left + width, image.width);
  const int y0 = std::max(top, 0), y1 = std::min(top + height, image.height);
  for (int y = y0; y < y1; ++y) std::fill(image.Row(y) + x0, image.Row(y) + x1, color);
}

}  // namespace

Image Shrink(const Image& image, int factor) {
  if (factor <= 1) return image;
  // Division drops an incomplete last block: 10 pixels at factor 4 give 2, and pixels 8 and 9 are
  // not read. A side shorter than the factor still gives one pixel, averaged over what is there.
  Image out(std::max(1, image.width / factor), std::max(1, image.height / factor));
  for (int y = 0; y < out.height; ++y) {
    for (int x = 0; x < out.width; ++x) {
      unsigned sum[3] = {0, 0, 0}, count = 0;
      for (int sy = y * factor; sy < std::min((y + 1) * factor, image.height); ++sy) {
        for (int sx = x * factor; sx < std::min((x + 1) * factor, image.width); ++sx) {
          const std::uint32_t p = image.At(sx, sy);
          sum[0] += p >> 16 & 0xFF;
          sum[1] += p >> 8 & 0xFF;
          sum[2] += p & 0xFF;
          ++count;
        }
      }
      // An empty source has no pixels to average, and this avoids dividing by zero.
      if (count == 0) continue;
      out.At(x, y) = (sum[0] / count) << 16 | (sum[1] / count) << 8 | sum[2] / count;
    }
  }
  return out;
}

void DrawNumber(Image& image, int x, int y, int number, int scale, std::uint32_t color) {
  for (char c : std::to_string(number)) {
    if (c >= '0' && c <= '9') {
      for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 3; ++col)
          if (kDigits[c - '0'][row] >> (2 - col) & 1)
            FillRect(image, x + col * scale, y + row * scale, scale, scale, color);
    }
    // Three columns and one blank: at scale 3 the next digit starts 12 pixels on. A minus sign
    // leaves an empty place.
    x += 4 * scale;
  }
}

Image ContactSheet(const std::vector<Image>& cells, const std::vector<int>& labels, int columns) {
  // The first cell and the divisions by columns below depend on this check.
  if (cells.empty() || columns < 1) return Image{};
  const int cw = cells[0].width, ch = cells[0].height;
  const int count = static_cast<int>(cells.size());
  // Rounds up: 10 cells in 9 columns need (10 + 8) / 9 = 2 rows.
  const int rows = (count + columns - 1) / columns;
  const int cols = std::min(columns, count);
  Image sheet(kGap + cols * (cw + kGap), kGap + rows * (kLabelHeight + ch + kGap),
              kSheetBackground);
  for (int i = 0; i < count; ++i) {
    const int left = kGap + (i % columns) * (cw + kGap);
    const int top = kGap + (i / columns) * (kLabelHeight + ch + kGap);
    // Cells beyond the last label keep an empty strip.
    if (i < static_cast<int>(labels.size()))
      DrawNumber(sheet, left, top + 2, labels[i], kLabelScale, kLabelColor);
    const Image& cell = cells[i];
    for (int y = 0; y < std::min(ch, cell.height); ++y)
      std::copy_n(cell.Row(y), std::min(cw, cell.width), sheet.Row(top + kLabelHeight + y) + left);
  }
  return sheet;
}

}  // namespace render
