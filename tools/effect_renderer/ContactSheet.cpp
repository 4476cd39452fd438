#include "tools/effect_renderer/ContactSheet.h"

#include <algorithm>
#include <string>

namespace render {

namespace {

// Rows of the digits 0..9, three bits each, the high bit on the left.
constexpr unsigned char kDigits[10][5] = {
    {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 7, 1, 7}, {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 1, 1}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7}};

constexpr std::uint32_t kSheetBackground = 0x00303030;
constexpr std::uint32_t kLabelColor = 0x00F0F0F0;
constexpr int kGap = 8;         // between cells and around the sheet
constexpr int kLabelScale = 3;  // digits 9 x 15 pixels
constexpr int kLabelHeight = 5 * kLabelScale + 6;

void FillRect(TPixels& image, int left, int top, int width, int height, std::uint32_t color) {
  const int x0 = std::max(left, 0), x1 = std::min(left + width, image.Width);
  const int y0 = std::max(top, 0), y1 = std::min(top + height, image.Height);
  for (int y = y0; y < y1; ++y)
    std::fill(image.Data.begin() + y * image.Width + x0, image.Data.begin() + y * image.Width + x1,
              color);
}

}  // namespace

TPixels Shrink(const TPixels& image, int factor) {
  if (factor <= 1) return image;
  TPixels out;
  out.Width = std::max(1, image.Width / factor);
  out.Height = std::max(1, image.Height / factor);
  out.Data.resize(static_cast<std::size_t>(out.Width) * out.Height);
  for (int y = 0; y < out.Height; ++y) {
    for (int x = 0; x < out.Width; ++x) {
      unsigned sum[3] = {0, 0, 0}, count = 0;
      for (int sy = y * factor; sy < std::min((y + 1) * factor, image.Height); ++sy) {
        for (int sx = x * factor; sx < std::min((x + 1) * factor, image.Width); ++sx) {
          const std::uint32_t p = image.Data[static_cast<std::size_t>(sy) * image.Width + sx];
          sum[0] += p >> 16 & 0xFF;
          sum[1] += p >> 8 & 0xFF;
          sum[2] += p & 0xFF;
          ++count;
        }
      }
      if (count == 0) continue;
      out.Data[static_cast<std::size_t>(y) * out.Width + x] =
          (sum[0] / count) << 16 | (sum[1] / count) << 8 | sum[2] / count;
    }
  }
  return out;
}

void DrawNumber(TPixels& image, int x, int y, int number, int scale, std::uint32_t color) {
  for (char c : std::to_string(number)) {
    if (c >= '0' && c <= '9') {
      for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 3; ++col)
          if (kDigits[c - '0'][row] >> (2 - col) & 1)
            FillRect(image, x + col * scale, y + row * scale, scale, scale, color);
    }
    x += 4 * scale;
  }
}

TPixels ContactSheet(const std::vector<TPixels>& cells, const std::vector<int>& labels,
                     int columns) {
  TPixels sheet;
  if (cells.empty() || columns < 1) return sheet;
  const int cw = cells[0].Width, ch = cells[0].Height;
  const int count = static_cast<int>(cells.size());
  const int rows = (count + columns - 1) / columns;
  const int cols = std::min(columns, count);
  sheet.Width = kGap + cols * (cw + kGap);
  sheet.Height = kGap + rows * (kLabelHeight + ch + kGap);
  sheet.Data.assign(static_cast<std::size_t>(sheet.Width) * sheet.Height, kSheetBackground);
  for (int i = 0; i < count; ++i) {
    const int left = kGap + (i % columns) * (cw + kGap);
    const int top = kGap + (i / columns) * (kLabelHeight + ch + kGap);
    if (i < static_cast<int>(labels.size()))
      DrawNumber(sheet, left, top + 2, labels[i], kLabelScale, kLabelColor);
    const TPixels& cell = cells[i];
    for (int y = 0; y < std::min(ch, cell.Height); ++y)
      std::copy_n(cell.Data.begin() + static_cast<std::ptrdiff_t>(y) * cell.Width,
                  std::min(cw, cell.Width),
                  sheet.Data.begin() +
                      static_cast<std::ptrdiff_t>(top + kLabelHeight + y) * sheet.Width + left);
  }
  return sheet;
}

}  // namespace render
