// Zeichne and Paint against a plain model of the band arithmetic: every band's rectangles
// computed literally with a rounding multiply-divide of its own and filled into an array of
// colours (mirrored rectangles from right + 1 to left, bottom + 1 to top), the tiles walked
// row by row with real lengths. Pixel for pixel over sizes from empty to large, backwards
// ones, every pattern, plain and system colours, inverted and soft.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "tests/components/gradient/GradientSheet.h"

namespace {

constexpr TColor kUnpainted = clFuchsia;

// a * b / c rounded to the nearest integer, halves away from zero (c > 0 here).
std::int64_t RoundedMulDiv(std::int64_t a, std::int64_t b, std::int64_t c) {
  const std::int64_t p = a * b;
  const std::int64_t q = (2 * (p < 0 ? -p : p) + c) / (2 * c);
  return p < 0 ? -q : q;
}

struct TModel {
  int Width, Height;
  std::vector<TColor> Pixels;
  TModel(int W, int H) : Width(W), Height(H), Pixels(size_t(W) * size_t(H), kUnpainted) {}

  void Set(std::int64_t X, std::int64_t Y, TColor C) {
    if (X >= 0 && Y >= 0 && X < Width && Y < Height)
      Pixels[size_t(Y) * size_t(Width) + size_t(X)] = C;
  }
  void Fill(std::int64_t L, std::int64_t T, std::int64_t R, std::int64_t B, TColor C) {
    if (R < L) std::swap(L, R), ++L, ++R;
    if (B < T) std::swap(T, B), ++T, ++B;
    for (std::int64_t y = std::max<std::int64_t>(T, 0); y < std::min<std::int64_t>(B, Height); ++y)
      for (std::int64_t x = std::max<std::int64_t>(L, 0); x < std::min<std::int64_t>(R, Width); ++x)
        Set(x, y, C);
  }

  struct TSettings {
    GRADIENT_DIRECTION Direction;
    TColor Color1, Color2;
    bool Inverted, Soft;
  };

  void Zeichne(const TSettings& S, std::int64_t X, std::int64_t Y, std::int64_t W, std::int64_t H) {
    TColor c1 = S.Inverted ? S.Color2 : S.Color1;
    TColor c2 = S.Inverted ? S.Color1 : S.Color2;
    const TColor rgb1 = ColorToRGB(c1), rgb2 = ColorToRGB(c2);
    const std::int64_t r1 = rgb1 & 0xFF, g1 = (rgb1 >> 8) & 0xFF, b1 = (rgb1 >> 16) & 0xFF;
    const std::int64_t r2 = rgb2 & 0xFF, g2 = (rgb2 >> 8) & 0xFF, b2 = (rgb2 >> 16) & 0xFF;
    auto A = [W](std::int64_t k) { return RoundedMulDiv(k, W, 256); };
    auto B = [H](std::int64_t k) { return RoundedMulDiv(k, H, 256); };
    for (int n = 0; n <= 255; ++n) {
      std::int64_t t = n;
      if (S.Soft && S.Direction == gr_VertCenter) t = std::int64_t(std::log(double(n + 1)) * 46);
      const TColor c = TColor(((r1 + RoundedMulDiv(t, r2 - r1, 255)) & 0xFF) |
                              (((g1 + RoundedMulDiv(t, g2 - g1, 255)) & 0xFF) << 8) |
                              (((b1 + RoundedMulDiv(t, b2 - b1, 255)) & 0xFF) << 16));
      switch (S.Direction) {
        case gr_Horiz:
          Fill(X + A(n), Y, X + A(n + 1), Y + H, c);
          break;
        case gr_Vert:
          Fill(X, Y + B(n), X + W, Y + B(n + 1), c);
          break;
        case gr_Center:
          Fill(X + A(n + 1) / 2, Y + B(n) / 2, X + W - A(n + 1) / 2, Y + B(n + 1) / 2, c);
          Fill(X + A(n + 1) / 2, Y + H - B(n) / 2, X + W - A(n + 1) / 2, Y + H - B(n + 1) / 2, c);
          Fill(X + W - (A(n) - 1) / 2, Y + B(n) / 2, X + W - A(n + 1) / 2, Y + H - B(n + 1) / 2 + 1,
               c);
          Fill(X + (A(n) - 1) / 2, Y + B(n) / 2, X + A(n + 1) / 2, Y + H - B(n + 1) / 2 + 1, c);
          break;
        case gr_LeftDiag:
          Fill(X + A(n), Y + B(n), X + W, Y + B(n + 1), c);
          Fill(X + A(n), Y + B(n), X + A(n + 1), Y + H, c);
          break;
        case gr_RightDiag:
          Fill(X + W - A(n), Y + B(n), X, Y + B(n + 1), c);
          Fill(X + W - A(n), Y + B(n), X + W - A(n + 1), Y + H, c);
          break;
        case gr_HorizCenter:
          Fill(X, Y + B(n) / 2, X + W, Y + B(n + 1) / 2 + 1, c);
          Fill(X, Y + H - B(n) / 2, X + W, Y + H - B(n + 1) / 2, c);
          break;
        case gr_VertCenter:
          Fill(X + A(n) / 2, Y, X + A(n + 1) / 2 + 1, Y + H, c);
          Fill(X + W - A(n) / 2, Y, X + W - A(n + 1) / 2, Y + H, c);
          break;
      }
    }
    if (S.Direction == gr_Center) Set(X + W / 2, Y + H / 2, ColorToRGB(c2));
  }

  void Paint(const TSettings& S, int X0, int Y0, int W, int H, int Rows, int Cols) {
    const int colRem = W % Cols, rowRem = H % Rows;
    double y = Y0;
    for (int row = 1; row <= Rows; ++row) {
      const double rowH = double(H) / Rows + (row < rowRem ? 1 : 0);
      double x = X0;
      for (int col = 1; col <= Cols; ++col) {
        const double colW = double(W) / Cols + (col < colRem ? 1 : 0);
        Zeichne(S, std::int64_t(x), std::int64_t(y), std::int64_t(colW), std::int64_t(rowH));
        x = std::trunc(x + colW);
      }
      y = std::trunc(y + rowH);
    }
  }
};

std::vector<TColor> Colours(TSheet& S) {
  std::vector<TColor> out;
  for (int y = 0; y < S.Bitmap.Height(); ++y)
    for (int x = 0; x < S.Bitmap.Width(); ++x) out.push_back(S.Pixel(x, y));
  return out;
}

// The first pixel where the two pictures differ, for the failure message.
std::string FirstDifference(const std::vector<TColor>& A, const std::vector<TColor>& B, int W) {
  for (size_t i = 0; i < A.size(); ++i)
    if (A[i] != B[i])
      return "(" + std::to_string(i % size_t(W)) + ", " + std::to_string(i / size_t(W)) +
             "): " + std::to_string(A[i]) + " vs model " + std::to_string(B[i]);
  return "none";
}

const GRADIENT_DIRECTION kDirections[] = {gr_Horiz,     gr_Vert,        gr_Center,    gr_LeftDiag,
                                          gr_RightDiag, gr_HorizCenter, gr_VertCenter};

struct TColourPair {
  TColor C1, C2;
};
const TColourPair kColours[] = {{clWhite, clBlack},
                                {clBlack, clWhite},
                                {RGB(0x12, 0x34, 0x56), RGB(0xFE, 0xDC, 0x01)},
                                {RGB(0, 1, 255), RGB(1, 0, 0)},
                                {clBtnFace, clHighlight},
                                {clWindow, clInfoBk}};

void Apply(TGradient& G, const TModel::TSettings& S) {
  G.SetDirection(S.Direction);
  G.SetColor1(S.Color1);
  G.SetColor2(S.Color2);
  G.SetInverted(S.Inverted);
  G.SetSoft(S.Soft);
}

TEST(GradientModel, ZeichneEqualsTheLiteralBandsForEverySizeAndPattern) {
  struct TSize {
    int W, H;
  };
  const TSize sizes[] = {{0, 0},    {1, 1},   {2, 1},    {1, 2},    {0, 5},     {5, 0},
                         {3, 3},    {7, 4},   {120, 90}, {121, 91}, {256, 256}, {255, 257},
                         {300, 17}, {513, 3}, {1000, 2}, {-5, 7},   {7, -5},    {-10, -11}};
  TGradient g(nullptr);
  for (const TSize& size : sizes)
    for (GRADIENT_DIRECTION d : kDirections)
      for (const TColourPair& colours : kColours)
        for (int flags = 0; flags < 4; ++flags) {
          const TModel::TSettings s{d, colours.C1, colours.C2, (flags & 1) != 0, (flags & 2) != 0};
          // Room for bands that reach past the area on either side.
          const int sheetW = std::abs(size.W) + 8, sheetH = std::abs(size.H) + 8;
          const int x = 4 + std::max(0, -size.W), y = 4 + std::max(0, -size.H);
          TSheet sheet(sheetW, sheetH);
          Apply(g, s);
          g.Zeichne(sheet.Canvas(), x, y, size.W, size.H);
          TModel model(sheetW, sheetH);
          model.Zeichne(s, x, y, size.W, size.H);
          const std::vector<TColor> painted = Colours(sheet);
          ASSERT_EQ(painted, model.Pixels)
              << size.W << " x " << size.H << " pattern " << d << " colours " << colours.C1 << ", "
              << colours.C2 << " flags " << flags << " first difference "
              << FirstDifference(painted, model.Pixels, sheetW);
        }
}

TEST(GradientModel, PaintEqualsTheLiteralTilingOnAForeignCanvas) {
  struct TCase {
    TRect Target;
    int Rows, Cols;
  };
  const TCase cases[] = {
      {{0, 0, 100, 10}, 1, 3},      {{0, 0, 10, 6}, 1, 4},       {{3, 2, 40, 31}, 3, 2},
      {{1, 1, 2, 2}, 5, 5},         {{0, 0, 0, 0}, 2, 3},        {{4, 4, 4, 30}, 2, 2},
      {{110, 70, 10, 20}, 2, 3},    {{60, 5, 2, 50}, 7, 9},      {{2, 3, 52, 43}, 120, 130},
      {{0, 0, 37, 23}, 37, 23},     {{5, 5, 66, 35}, 8, 8},      {{0, 0, 121, 91}, 1, 1},
      {{-30, -20, 150, 120}, 4, 3}, {{140, 100, -20, -10}, 3, 5}};
  TGradient g(nullptr);
  for (const TCase& c : cases)
    for (GRADIENT_DIRECTION d : kDirections) {
      const TModel::TSettings s{d, RGB(10, 200, 30), clHighlight, d == gr_Center, true};
      TSheet sheet(124, 96);
      Apply(g, s);
      g.SetRows(c.Rows);
      g.SetCols(c.Cols);
      g.SetCanvas(sheet.Canvas(), c.Target);
      g.Paint();
      g.SetCanvas(nullptr, {});
      TModel model(124, 96);
      model.Paint(s, c.Target.Left, c.Target.Top, c.Target.Right - c.Target.Left,
                  c.Target.Bottom - c.Target.Top, c.Rows, c.Cols);
      const std::vector<TColor> painted = Colours(sheet);
      ASSERT_EQ(painted, model.Pixels)
          << "target " << c.Target.Left << "," << c.Target.Top << "," << c.Target.Right << ","
          << c.Target.Bottom << " rows " << c.Rows << " cols " << c.Cols << " pattern " << d
          << " first difference " << FirstDifference(painted, model.Pixels, 124);
    }
}

// Rows = Cols = INT_MAX over 200 x 200: 200 mod INT_MAX is 200, so tiles 1 .. 199 are one pixel
// (1 + 200 / INT_MAX) at 0 .. 198, and every later one is empty at 199 (their starts no longer
// move). Painting those in order is the whole picture; the walk must end all the same.
TEST(GradientModel, ATilingOfIntMaxTilesEndsWithThePixelsOfItsTiles) {
  TGradient g(nullptr);
  g.SetDirection(gr_Center);
  TSheet painted(202, 202);
  g.SetRows(INT32_MAX);
  g.SetCols(INT32_MAX);
  g.SetCanvas(painted.Canvas(), {0, 0, 200, 200});
  g.Paint();
  g.SetCanvas(nullptr, {});
  std::vector<std::pair<int, int>> spans;
  for (int p = 0; p < 199; ++p) spans.emplace_back(p, 1);
  spans.emplace_back(199, 0);
  TSheet reference(202, 202);
  for (const auto& [y, h] : spans)
    for (const auto& [x, w] : spans) g.Zeichne(reference.Canvas(), x, y, w, h);
  EXPECT_EQ(painted.Pixels(), reference.Pixels());
  // Backwards: -200 mod INT_MAX is -200, so no tile is longer; every tile is empty and, as
  // trunc(x - 200 / INT_MAX) is x - 1, they step back one pixel at a time from 200 until they
  // leave the canvas (the last that can touch it starts at -1).
  TSheet backwards(202, 202), steps(202, 202);
  g.SetCanvas(backwards.Canvas(), {200, 200, 0, 0});
  g.Paint();
  g.SetCanvas(nullptr, {});
  for (int y = 200; y >= -1; --y)
    for (int x = 200; x >= -1; --x) g.Zeichne(steps.Canvas(), x, y, 0, 0);
  EXPECT_EQ(backwards.Pixels(), steps.Pixels());
}

}  // namespace
