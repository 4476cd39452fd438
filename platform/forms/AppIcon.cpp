/*
 * Supplies the application's icon at a requested size, from the program's MAINICON resource or, if
 * that is missing or cannot be decoded, from a drawing made here. Both ways end in ScaleIcon,
 * which averages source pixels, and ApplicationIcon keeps each finished size so that the work is
 * done once per size.
 */
#include "platform/forms/AppIcon.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>

#include "platform/graphics/Png.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TCanvas.h"
#include "platform/rtl/Resources.h"

namespace {

constexpr int kSupersample = 4;
// Red and blue are equal here, so the value reads the same as a TColor (0x00BBGGRR) and as
// 0x00RRGGBB.
constexpr std::uint32_t kKey = 0xFF00FF;  // the background, made transparent

// The library's icon drawn on a 16-unit grid at Size / 16 pixels a unit, four times larger than
// wanted so that scaling it down smooths its edges.
backend::Image DrawDefaultIcon(int Size) {
  const int n = Size * kSupersample;
  TBitmap bitmap(n, n);
  TCanvas* c = bitmap.Canvas();
  // Rounds grid units to pixels: at Size 32, n is 128, so 0.5 becomes 4 and 15.5 becomes 124, or 1
  // and 31 after scaling down.
  auto u = [n](double units) { return static_cast<int>(std::lround(units * n / 16.0)); };
  c->Brush->SetColor(static_cast<TColor>(0xFF00FF));
  c->FillRect({0, 0, n, n});
  c->Pen->SetStyle(psClear);
  c->Brush->SetColor(static_cast<TColor>(0x602000));  // dark blue outline
  c->FillRect({u(0.5), u(1.5), u(15.5), u(14.5)});
  c->Brush->SetColor(static_cast<TColor>(0xD06010));  // caption blue
  c->FillRect({u(1.5), u(2.5), u(14.5), u(5)});
  c->Brush->SetColor(clWhite);
  c->FillRect({u(1.5), u(5.5), u(14.5), u(13.5)});
  // A five-pointed star in the body.
  std::array<TPoint, 10> star;
  const double cx = 8, cy = 9.6, outer = 3.6, inner = 1.5;
  for (int i = 0; i < 10; ++i) {
    const double r = i % 2 == 0 ? outer : inner;
    // Starts straight up, as y grows downwards, and turns 36 degrees a step, alternating tips and
    // notches; the first tip is at (8, 6) on the grid.
    const double a = -M_PI / 2 + i * M_PI / 5;
    star[i] = {u(cx + r * std::cos(a)), u(cy + r * std::sin(a))};
  }
  c->Brush->SetColor(static_cast<TColor>(0x3CC800));  // green (TColor: 0x00BBGGRR)
  c->Polygon(star);
  backend::Image image(n, n);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      const std::uint32_t p = bitmap.ScanLine(y)[x] & 0xFFFFFF;
      // Background pixels get zero alpha, so they weigh nothing in ScaleIcon and leave no fringe
      // of the key colour.
      image.At(x, y) = p == kKey ? 0 : (0xFF000000u | p);
    }
  return ScaleIcon(image, Size);
}

// The program's own icon, or an empty image.
backend::Image ProgramIcon() {
  const auto bytes = FindResource("MAINICON");
  if (bytes.empty()) return {};
  try {
    return DecodePng({bytes.data(), bytes.size()}, "MAINICON");
  } catch (const Exception& e) {
    // Reported once per run, since ApplicationIcon decodes the resource again for each new size.
    static bool said = false;
    if (!said) std::fprintf(stderr, "application icon: %s\n", e.Message().c_str());
    said = true;
    return {};
  }
}

}  // namespace

backend::Image ScaleIcon(const backend::Image& Source, int Size) {
  backend::Image out(Size, Size);
  if (Source.Empty() || Size <= 0) return out;
  for (int y = 0; y < Size; ++y) {
    const int y0 = y * Source.height / Size;
    // At least one source row is taken, so enlarging repeats rows: from 16 to 32, row 1 reads
    // source row 0. From 64 to 16, row 1 averages rows 4 to 7.
    const int y1 = std::max(y0 + 1, (y + 1) * Source.height / Size);
    for (int x = 0; x < Size; ++x) {
      const int x0 = x * Source.width / Size;
      const int x1 = std::max(x0 + 1, (x + 1) * Source.width / Size);
      double a = 0, r = 0, g = 0, b = 0;
      for (int sy = y0; sy < y1; ++sy)
        for (int sx = x0; sx < x1; ++sx) {
          const std::uint32_t p = Source.At(sx, sy);
          const double pa = (p >> 24) / 255.0;
          a += pa;
          r += pa * ((p >> 16) & 0xFF);
          g += pa * ((p >> 8) & 0xFF);
          b += pa * (p & 0xFF);
        }
      const int count = (x1 - x0) * (y1 - y0);
      if (a <= 0) continue;  // transparent
      auto byte = [](double v) {
        return static_cast<std::uint32_t>(std::clamp(std::lround(v), 0L, 255L));
      };
      // Colours are divided by the alpha sum, not the pixel count, so edges do not darken: one
      // opaque red pixel among three transparent ones gives alpha 64 and red 255.
      out.At(x, y) =
          byte(255 * a / count) << 24 | byte(r / a) << 16 | byte(g / a) << 8 | byte(b / a);
    }
  }
  return out;
}

const backend::Image& ApplicationIcon(int Size) {
  // References into a std::map stay valid as later sizes are added, so callers may keep the
  // returned icon.
  static std::map<int, backend::Image> made;
  auto it = made.find(Size);
  if (it != made.end()) return it->second;
  const backend::Image program = ProgramIcon();
  backend::Image icon = program.Empty() ? DrawDefaultIcon(Size) : ScaleIcon(program, Size);
  return made.emplace(Size, std::move(icon)).first->second;
}

const std::vector<int>& ApplicationIconSizes() {
  static const std::vector<int> sizes{16, 32, 48};
  return sizes;
}
