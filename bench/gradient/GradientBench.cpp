// Painting the gradient onto a foreign canvas (a bitmap), so only the painter's own work is
// timed: every pattern at 1920 x 1080, 200 x 200 in 8 x 8 tiles, 200 x 200 in 100000 x 100000
// tiles (40,000 distinct ones, painted once per size and copied through masks), and for
// comparison those 40,000 distinct tiles painted one by one with Zeichne.
#include <benchmark/benchmark.h>

#include "components/gradient/Gradient.h"
#include "platform/graphics/TBitmap.h"

namespace {

struct TGradientOnBitmap {
  TGradient Gradient{nullptr};
  TBitmap Target;
  TGradientOnBitmap(int Width, int Height, GRADIENT_DIRECTION Direction) {
    Target.SetSize(Width, Height);
    Gradient.SetDirection(Direction);
    Gradient.SetCanvas(Target.Canvas(), {0, 0, Width, Height});
  }
};

void BM_PaintFullHD(benchmark::State& state) {
  TGradientOnBitmap g(1920, 1080, GRADIENT_DIRECTION(state.range(0)));
  for (auto _ : state) g.Gradient.Paint();
}
BENCHMARK(BM_PaintFullHD)->DenseRange(gr_Horiz, gr_VertCenter)->Unit(benchmark::kMillisecond);

void BM_PaintSoftVertCenterFullHD(benchmark::State& state) {
  TGradientOnBitmap g(1920, 1080, gr_VertCenter);
  g.Gradient.SetSoft(true);
  for (auto _ : state) g.Gradient.Paint();
}
BENCHMARK(BM_PaintSoftVertCenterFullHD)->Unit(benchmark::kMillisecond);

void BM_Paint200In8x8Tiles(benchmark::State& state) {
  TGradientOnBitmap g(200, 200, GRADIENT_DIRECTION(state.range(0)));
  g.Gradient.SetRows(8);
  g.Gradient.SetCols(8);
  for (auto _ : state) g.Gradient.Paint();
}
BENCHMARK(BM_Paint200In8x8Tiles)
    ->DenseRange(gr_Horiz, gr_VertCenter)
    ->Unit(benchmark::kMillisecond);

void BM_Paint200In100000x100000Tiles(benchmark::State& state) {
  TGradientOnBitmap g(200, 200, GRADIENT_DIRECTION(state.range(0)));
  g.Gradient.SetRows(100000);
  g.Gradient.SetCols(100000);
  for (auto _ : state) g.Gradient.Paint();
}
BENCHMARK(BM_Paint200In100000x100000Tiles)
    ->DenseRange(gr_Horiz, gr_VertCenter)
    ->Unit(benchmark::kMillisecond);

// The same 40,000 distinct tiles one by one: 199 of width 1 then one of width 0 per row.
void BM_DistinctTilesOneByOne(benchmark::State& state) {
  TGradientOnBitmap g(200, 200, gr_Center);
  for (auto _ : state)
    for (int y = 0; y < 200; ++y)
      for (int x = 0; x < 200; ++x)
        g.Gradient.Zeichne(g.Target.Canvas(), x, y, x < 199 ? 1 : 0, y < 199 ? 1 : 0);
}
BENCHMARK(BM_DistinctTilesOneByOne)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
