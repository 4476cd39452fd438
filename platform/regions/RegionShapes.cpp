// Ellipse and polygon regions, scan-converted straight into bands (pixel rules in Region.h).
#include <cmath>

#include "platform/regions/Region.h"
#include "platform/regions/RegionBands.h"
#include "platform/regions/ScanConverter.h"

namespace {

using u128 = unsigned __int128;

// The largest s >= 0 with s^2 b2 <= n, or -1 when there is none (n < 0 cannot occur here).
int64_t HalfWidth(u128 n, u128 b2, double estimate) {
  int64_t s = static_cast<int64_t>(estimate);
  if (s < 0) s = 0;
  while (s > 0 && u128(s) * u128(s) * b2 > n) --s;
  while (u128(s + 1) * u128(s + 1) * b2 <= n) ++s;
  return s;
}

}  // namespace

// Works in doubled coordinates centred on the box: a pixel's centre is X = 2x + 1 - l - r,
// Y = 2y + 1 - t - b, the semi-axes are A = r - l and B = b - t, and the pixel belongs when
// X^2 B^2 + Y^2 A^2 <= A^2 B^2. X always has the parity of A + 1. Rows come in mirrored pairs,
// so only the upper half is computed, from the middle outwards: there the half width only
// shrinks, so it is found by counting down when the products fit 64 bits.
Region Region::FromEllipse(int l, int t, int r, int b) {
  TRect box = TRect(l, t, r, b).Normalized();
  int64_t A = int64_t{box.Right} - box.Left, B = int64_t{box.Bottom} - box.Top;
  if (A == 0 || B == 0) return Region();
  const int64_t sum = int64_t{box.Left} + box.Right;
  const int64_t parity = (A + 1) & 1;
  const int64_t rows = B, upper = (B + 1) / 2;
  const bool small = A < (int64_t{1} << 31) / B;  // then A^2 B^2 < 2^62
  std::vector<TSpan> spans(upper);
  int64_t s = A;  // the largest s with s^2 B^2 <= A^2 (B^2 - Y^2), of any parity
  for (int64_t i = upper - 1; i >= 0; --i) {
    int64_t Y = 2 * i + 1 - B;  // negative or zero in the upper half
    if (small) {
      const int64_t n = A * A * (B * B - Y * Y), b2 = B * B;
      while (s > 0 && s * s * b2 > n) --s;
    } else {
      double estimate =
          double(A) * std::sqrt(1.0 - (double(Y) / double(B)) * (double(Y) / double(B)));
      s = HalfWidth(u128(A) * u128(A) * (u128(B) * u128(B) - u128(Y * Y)), u128(B) * u128(B),
                    estimate);
    }
    int64_t h = (s & 1) == parity ? s : s - 1;
    // h < 0: no pixel centre of this row's parity fits (a one pixel wide box's edge rows).
    spans[i] =
        h < 0 ? TSpan{0, 0}
              : TSpan{static_cast<int>((sum - 1 - h) / 2), static_cast<int>((sum + 1 + h) / 2)};
  }
  BandBuilder builder;
  for (int64_t i = 0; i < rows; ++i) {
    const TSpan& span = spans[i < upper ? i : rows - 1 - i];
    int y = static_cast<int>(box.Top + i);
    builder.AddBand(y, y + 1, span.Left, span.Right);
  }
  return builder.Finish();
}

Region Region::FromPolygon(const TPoint* pts, int n, int fillMode) {
  if (!pts || n < 3) return Region();
  ScanConverter scan;
  auto fixed = [](TPoint p) {
    return TFixedPoint{int64_t{p.x} * kFixedOne, int64_t{p.y} * kFixedOne};
  };
  for (int i = 0; i < n; ++i) scan.AddEdge(fixed(pts[i]), fixed(pts[(i + 1) % n]));
  constexpr int kWinding = 2;  // WINDING in Regions.h; every other mode fills even-odd
  return scan.Fill(fillMode == kWinding);
}
