/*
 * Times three canvas operations, each drawing into an in-memory bitmap that is set up once before
 * the timed loop and overdrawn on every pass. Handing the pixel pointer to DoNotOptimize keeps the
 * drawing observable.
 */
#include <benchmark/benchmark.h>

#include "platform/graphics/Graphics.h"

// A 20-character line at 8 points, opaque, on a canvas whose glyph cache is warm.
static void BM_TextOut20Chars8pt(benchmark::State& state) {
  TBitmap bmp(300, 30);
  TCanvas* c = bmp.Canvas();
  c->Font->SetName("MS Sans Serif");
  c->Font->SetSize(8);
  const AnsiString text = "The quick brown fox!";
  for (auto _ : state) {
    c->TextOut(4, 4, text);
    benchmark::DoNotOptimize(bmp.PixelData().data());
  }
  // Items are characters, so the reported rate is characters per second, 20 for each pass.
  state.SetItemsProcessed(state.iterations() * std::int64_t(text.size()));
}
BENCHMARK(BM_TextOut20Chars8pt);

// 256 vertical bands in interpolated colours across 1920 x 1080 (a horizontal gradient).
static void BM_FillRect256Bands1920x1080(benchmark::State& state) {
  TBitmap bmp(1920, 1080);
  TCanvas* c = bmp.Canvas();
  for (auto _ : state) {
    for (int n = 0; n < 256; ++n) {
      c->Brush->SetColor(RGB(255 - n, n, MulDiv(n, 128, 255)));
      // Each right edge is computed like the next band's left edge, so the 7.5-pixel steps round
      // to widths of 7 or 8 without gaps or overlaps.
      c->FillRect({MulDiv(n, 1920, 256), 0, MulDiv(n + 1, 1920, 256), 1080});
    }
    benchmark::DoNotOptimize(bmp.PixelData().data());
  }
  state.SetBytesProcessed(state.iterations() * 1920 * 1080 * 4);
}
BENCHMARK(BM_FillRect256Bands1920x1080)->Unit(benchmark::kMicrosecond);

// A 64 x 16 bitmap stretched to 640 x 160.
static void BM_StretchDraw64x16To640x160(benchmark::State& state) {
  TBitmap src(64, 16);
  // The largest values, 63 * 4 = 252 and 15 * 16 = 240, each fit their byte.
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 64; ++x) src.ScanLine(y)[x] = std::uint32_t(x * 4 << 16 | y * 16);
  TBitmap dst(640, 160);
  TCanvas* c = dst.Canvas();
  for (auto _ : state) {
    c->StretchDraw({0, 0, 640, 160}, &src);
    benchmark::DoNotOptimize(dst.PixelData().data());
  }
  // Counts destination pixels, 102,400 a pass.
  state.SetItemsProcessed(state.iterations() * 640 * 160);
}
BENCHMARK(BM_StretchDraw64x16To640x160)->Unit(benchmark::kMicrosecond);
