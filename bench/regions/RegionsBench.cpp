// Region speed at 1920 x 1080: the full-size ellipse, its XOR with the full rectangle, its turn
// by 37 degrees through the transform and a four-triangle polygon union; pixman building and
// XOR-ing the same bands runs alongside as the yardstick.
#include <benchmark/benchmark.h>
#include <pixman.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "platform/regions/Regions.h"

namespace {

constexpr int W = 1920, H = 1080;

const Region& Ellipse() {
  static const Region e = Region::FromEllipse(0, 0, W, H);
  return e;
}

// One box per pixel row of the ellipse, the input pixman gets to build the same region.
std::vector<pixman_box32_t> EllipseRowBoxes() {
  std::vector<pixman_box32_t> rows;
  for (const TRect& r : Ellipse().Rects()) {
    for (int y = r.Top; y < r.Bottom; ++y) rows.push_back({r.Left, y, r.Right, y + 1});
  }
  return rows;
}

void BM_Ellipse(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(Region::FromEllipse(0, 0, W, H));
}
BENCHMARK(BM_Ellipse)->Unit(benchmark::kMicrosecond);

void BM_PixmanEllipseFromRowBands(benchmark::State& state) {
  std::vector<pixman_box32_t> rows = EllipseRowBoxes();
  for (auto _ : state) {
    pixman_region32_t r;
    pixman_region32_init_rects(&r, rows.data(), static_cast<int>(rows.size()));
    benchmark::DoNotOptimize(r.data);
    pixman_region32_fini(&r);
  }
  state.counters["rows"] = static_cast<double>(rows.size());
}
BENCHMARK(BM_PixmanEllipseFromRowBands)->Unit(benchmark::kMicrosecond);

void BM_XorEllipseWithFull(benchmark::State& state) {
  Region full = Region::FromRect(0, 0, W, H);
  for (auto _ : state) benchmark::DoNotOptimize(Ellipse().Xor(full));
}
BENCHMARK(BM_XorEllipseWithFull)->Unit(benchmark::kMicrosecond);

// pixman's exclusive or of the same two regions: (a - b) + (b - a).
void BM_PixmanXorEllipseWithFull(benchmark::State& state) {
  std::vector<pixman_box32_t> rows = EllipseRowBoxes();
  pixman_region32_t e, full;
  pixman_region32_init_rects(&e, rows.data(), static_cast<int>(rows.size()));
  pixman_region32_init_rect(&full, 0, 0, W, H);
  for (auto _ : state) {
    pixman_region32_t a, b, x;
    pixman_region32_init(&a);
    pixman_region32_init(&b);
    pixman_region32_init(&x);
    pixman_region32_subtract(&a, &e, &full);
    pixman_region32_subtract(&b, &full, &e);
    pixman_region32_union(&x, &a, &b);
    benchmark::DoNotOptimize(x.data);
    pixman_region32_fini(&a);
    pixman_region32_fini(&b);
    pixman_region32_fini(&x);
  }
  pixman_region32_fini(&e);
  pixman_region32_fini(&full);
}
BENCHMARK(BM_PixmanXorEllipseWithFull)->Unit(benchmark::kMicrosecond);

// The window animation's turn, through the region calls as it makes them: about the centre
// of the bounding box, with cos and sin stored as floats.
void BM_TurnEllipse37Degrees(benchmark::State& state) {
  double a = 37.0 / 180 * std::numbers::pi;
  XFORM x;
  x.eM11 = x.eM22 = static_cast<float>(std::cos(a));
  x.eM12 = -static_cast<float>(std::sin(a));
  x.eM21 = static_cast<float>(std::sin(a));
  std::vector<std::uint32_t> buffer;
  for (auto _ : state) {
    HRGN rgn = new Region(Ellipse());
    OffsetRgn(rgn, -W / 2, -H / 2);
    std::uint32_t size = GetRegionData(rgn, 0, nullptr);
    buffer.resize(size / sizeof(std::uint32_t) + 1);
    auto* data = reinterpret_cast<RGNDATA*>(buffer.data());
    GetRegionData(rgn, size, data);
    HRGN turned = ExtCreateRegion(&x, size, data);
    DeleteObject(rgn);
    OffsetRgn(turned, W / 2, H / 2);
    benchmark::DoNotOptimize(turned);
    DeleteObject(turned);
  }
}
BENCHMARK(BM_TurnEllipse37Degrees)->Unit(benchmark::kMicrosecond);

// Four corner triangles at half size, the largest frame of the four-triangle shape.
void BM_FourTriangleUnion(benchmark::State& state) {
  const int X = W / 2, Y = H / 2;
  const TPoint tris[4][3] = {{{0, Y}, {0, 0}, {X, 0}},
                             {{W - X, H}, {W, H}, {W, H - Y}},
                             {{0, H - Y}, {0, H}, {X, H}},
                             {{W - X, 0}, {W, 0}, {W, Y}}};
  for (auto _ : state) {
    Region r = Region::FromPolygon(tris[0], 3, WINDING);
    for (int i = 1; i < 4; ++i) r = r.Union(Region::FromPolygon(tris[i], 3, WINDING));
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_FourTriangleUnion)->Unit(benchmark::kMicrosecond);

}  // namespace
