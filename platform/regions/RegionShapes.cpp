// Ellipse and polygon regions, scan-converted straight into bands (pixel rules in Region.h).
#include <algorithm>
#include <new>
#include <vector>

#include "platform/regions/Region.h"
#include "platform/regions/RegionBands.h"
#include "platform/regions/ScanConverter.h"

namespace {

// Below these, the walk's products fit 64 bits: A B < 2^28 keeps every value under 2^60.
constexpr int64_t kNarrowAxes = int64_t{1} << 28;
// More rows than this cannot be held in memory anyway; below it, A B < 2^62 keeps the wide
// walk's values within 128 bits.
constexpr int64_t kMaxEllipseRows = int64_t{1} << 30;

// The ellipse walk of Region.h's rule, in doubled coordinates about the centre of the box's
// pixels (A = w - 1, B = h - 1, F(X, Y) = B^2 X^2 + A^2 Y^2 - A^2 B^2), over the rows of the
// upper half from the top down to the middle row: half[p] is the largest X that belongs to pixel
// row p. No row is empty: its middle pixel, X = A mod 2, always belongs.
//
// Near the top the curve is flat and a row ends at the largest X with
// G1(X, Y) = F(X, Y - 2) + F(X, Y) <= 0, cut at xb, the last X where the curve is still flat
// (B^2 X < A^2 Y). Once the first steep X of a row, xb + 2, passes its own test
// G2(X, Y) = F(X - 2, Y) + F(X, Y) <= 0 (or is below 2), the steep part holds the end of this
// row and of every row below it, and only that test is followed. Each pointer moves one way
// only and every decision value is kept by differences, so the walk is linear in the rows and
// columns.
template <typename Int>
void WalkEllipse(int64_t A, int64_t B, int64_t* half) {
  const Int a2 = Int(A) * A, b2 = Int(B) * B;
  auto G1 = [&](Int X, Int Y) {
    return 2 * b2 * X * X + a2 * ((Y - 2) * (Y - 2) + Y * Y) - 2 * a2 * b2;
  };
  auto G2 = [&](Int X, Int Y) {
    return b2 * ((X - 2) * (X - 2) + X * X) + 2 * a2 * Y * Y - 2 * a2 * b2;
  };
  const int64_t x0 = A & 1;
  int64_t p = 0, Y = B;
  // The flat part: xb falls, xf (the flat end found so far, never beyond xb) rises.
  int64_t xb = A, xf = x0 - 2;
  Int db = a2 * B - b2 * A;  // A^2 Y - B^2 xb: positive while xb is flat
  Int gf = G1(x0, B);        // G1(xf + 2, Y)
  Int g2 = 0;                // G2(xb + 2, Y), once xb + 2 <= A
  bool steep = false;        // whether xb + 2 <= A
  for (; Y >= 0; Y -= 2, ++p) {
    if (p > 0) {
      db -= 2 * a2;
      gf -= 8 * a2 * Y;                   // G1(X, Y) - G1(X, Y + 2)
      if (steep) g2 -= 8 * a2 * (Y + 1);  // G2(X, Y) - G2(X, Y + 2)
    }
    for (; xb >= x0 && db <= 0; xb -= 2) {
      db += 2 * b2;
      if (steep) g2 -= 8 * b2 * xb;  // G2(xb, Y) - G2(xb + 2, Y)
    }
    if (!steep && xb + 2 <= A) {
      steep = true;
      g2 = G2(xb + 2, Y);
    }
    if (xb < x0 || (steep && g2 <= 0)) break;  // the steep part from this row on
    if (Y < 2) {
      half[p] = xb;
      continue;
    }
    for (; xf + 2 <= xb && gf <= 0; xf += 2) gf += 8 * b2 * (xf + 3);  // G1(X + 2) - G1(X)
    half[p] = std::min(xf, xb);
  }
  if (Y < 0) return;
  // The steep part: xs rises from the first steep X, which belongs.
  int64_t xs = std::max(xb + 2, x0);
  Int gs = G2(xs + 2, Y);
  for (; Y >= 0; Y -= 2, ++p) {
    for (; xs + 2 <= A && gs <= 0; xs += 2) gs += 8 * b2 * (xs + 2);  // G2(X + 2) - G2(X)
    half[p] = xs;
    gs -= 8 * a2 * (Y - 1);  // G2(X, Y - 2) - G2(X, Y)
  }
}

// The bands of the ellipse in the box (l, t, r, b), top to bottom, written to room(most), where
// `room` gives space for at least `most` boxes; returns their count, 0 for a box without pixels.
// The extent is the w x h pixels from (l, t), one less than the box on the right and at the
// bottom. The walk gives the upper half, whose runs of equal rows are its bands; the lower half
// is their mirror image, and the middle band joins its own image.
template <typename Room>
long EllipseBands(int l, int t, int r, int b, Room room) {
  const TRect box = TRect(l, t, r, b).Normalized();
  const int64_t w = int64_t{box.Right} - box.Left - 1, h = int64_t{box.Bottom} - box.Top - 1;
  if (w <= 0 || h <= 0) return 0;
  if (w == 1 || h == 1) {  // a line of pixels
    room(1)[0] = {box.Left, box.Top, static_cast<int>(box.Left + w), static_cast<int>(box.Top + h)};
    return 1;
  }
  if (h > kMaxEllipseRows) throw std::bad_alloc();
  const int64_t A = w - 1, B = h - 1, rows = B / 2 + 1;
  thread_local std::vector<int64_t> half;  // kept between calls: no allocation once grown
  half.resize(rows);
  if (A * B < kNarrowAxes) {
    WalkEllipse<int64_t>(A, B, half.data());
  } else {
    WalkEllipse<__int128>(A, B, half.data());
  }
  pixman_box32_t* out = room(2 * rows - 1);
  long n = 0;
  for (int64_t p = 0; p < rows;) {
    const int64_t x = half[p];
    int64_t q = p + 1;
    while (q < rows && half[q] == x) ++q;
    out[n++] = {static_cast<int>(box.Left + (A - x) / 2), static_cast<int>(box.Top + p),
                static_cast<int>(box.Left + (A + x) / 2 + 1), static_cast<int>(box.Top + q)};
    p = q;
  }
  // Pixel row y mirrors row 2 top + h - 1 - y.
  const int sum = static_cast<int>(2 * int64_t{box.Top} + h);
  out[n - 1].y2 = sum - out[n - 1].y1;
  for (long i = n - 2; i >= 0; --i) {
    out[2 * n - 2 - i] = {out[i].x1, sum - out[i].y2, out[i].x2, sum - out[i].y1};
  }
  return 2 * n - 1;
}

// One ellipse's bands in a sweep over several: `at` is the band at or below the sweep's row.
struct TEllipseCursor {
  const pixman_box32_t* at;
  const pixman_box32_t* end;
};

}  // namespace

Region Region::FromEllipse(int l, int t, int r, int b) {
  pixman_region32_data_t* data = nullptr;
  pixman_box32_t line;  // a line of pixels is one box, which pixman keeps without storage
  const long n = EllipseBands(l, t, r, b, [&](long most) {
    if (most == 1) return &line;
    data = AllocateStorage(most);
    return StorageBoxes(data);
  });
  if (n == 0) return Region();
  const pixman_box32_t* bands = data ? StorageBoxes(data) : &line;
  // The middle band is the widest; the first and the last hold the top and the bottom row.
  const pixman_box32_t& middle = bands[n / 2];
  return AdoptStorage(data, n, {middle.x1, bands[0].y1, middle.x2, bands[n - 1].y2});
}

// Each ellipse's bands, then one sweep over all of them from the top: on each vertical span where
// no ellipse's band changes, the row's spans are those of the bands in play, put in order and
// joined where they overlap or touch. An ellipse's bands follow each other without gaps, so an
// ellipse is either still to come, in play or done.
Region Region::FromEllipses(const TRect* boxes, int n) {
  if (!boxes || n <= 0) return Region();
  thread_local std::vector<std::vector<pixman_box32_t>> bands;  // one list per ellipse, kept
  thread_local std::vector<TEllipseCursor> cursors;
  thread_local std::vector<TSpan> spans;
  if (bands.size() < static_cast<size_t>(n)) bands.resize(n);
  cursors.clear();
  long most = 0;  // every band of every ellipse
  for (int i = 0; i < n; ++i) {
    const TRect& b = boxes[i];
    std::vector<pixman_box32_t>& list = bands[i];
    const long count = EllipseBands(b.Left, b.Top, b.Right, b.Bottom, [&](long need) {
      if (list.size() < static_cast<size_t>(need)) list.resize(need);
      return list.data();
    });
    if (count == 0) continue;
    cursors.push_back({list.data(), list.data() + count});
    most += count;
  }
  // In the order of their tops: cursors[0, live) are in play, the rest still to come.
  std::sort(cursors.begin(), cursors.end(),
            [](const TEllipseCursor& a, const TEllipseCursor& b) { return a.at->y1 < b.at->y1; });
  spans.resize(cursors.size());
  BandBuilder builder;
  builder.Reserve(most + 1);
  size_t live = 0;
  int y = cursors.empty() ? 0 : cursors[0].at->y1;
  while (!cursors.empty()) {
    if (live == 0) y = std::max(y, cursors[0].at->y1);  // rows no ellipse covers are skipped
    while (live < cursors.size() && cursors[live].at->y1 <= y) ++live;
    int until = live < cursors.size() ? cursors[live].at->y1 : INT32_MAX;
    if (live == 1) {  // one ellipse alone: its bands as they are, up to the next one's top
      TEllipseCursor& c = cursors[0];
      while (c.at != c.end && y < until) {
        const int bottom = std::min(c.at->y2, until);
        builder.AddBand(y, bottom, c.at->x1, c.at->x2);
        y = bottom;
        if (c.at->y2 == y) ++c.at;
      }
      if (c.at == c.end) {
        cursors.erase(cursors.begin());
        live = 0;
      }
      continue;
    }
    if (live == 2) {  // two ellipses, the common case: their spans side by side or joined
      TEllipseCursor &c0 = cursors[0], &c1 = cursors[1];
      bool ended = false;
      while (y < until && !ended) {
        const pixman_box32_t &a = *c0.at, &b = *c1.at;
        const int bottom = std::min({a.y2, b.y2, until});
        const pixman_box32_t &l = a.x1 <= b.x1 ? a : b, &r = a.x1 <= b.x1 ? b : a;
        pixman_box32_t* out = builder.RowSpace(2);
        out[0].x1 = l.x1;
        long m = 1;
        if (r.x1 <= l.x2) {
          out[0].x2 = std::max(l.x2, r.x2);
        } else {
          out[0].x2 = l.x2;
          out[1].x1 = r.x1;
          out[1].x2 = r.x2;
          m = 2;
        }
        builder.CommitRow(y, bottom, m);
        y = bottom;
        if (a.y2 == y) ended = ++c0.at == c0.end;
        if (b.y2 == y) ended = ++c1.at == c1.end || ended;
      }
      const size_t before = cursors.size();
      std::erase_if(cursors, [](const TEllipseCursor& c) { return c.at == c.end; });
      live -= before - cursors.size();
      continue;
    }
    for (size_t k = 0; k < live; ++k) until = std::min(until, cursors[k].at->y2);
    pixman_box32_t* out = builder.RowSpace(static_cast<long>(live));
    long m = 1;
    if (live == 1) {
      out[0].x1 = cursors[0].at->x1;
      out[0].x2 = cursors[0].at->x2;
    } else {
      for (size_t k = 0; k < live; ++k) {  // insertion by left end: the bands in play are few
        const TSpan next{cursors[k].at->x1, cursors[k].at->x2};
        size_t j = k;
        for (; j > 0 && spans[j - 1].Left > next.Left; --j) spans[j] = spans[j - 1];
        spans[j] = next;
      }
      out[0].x1 = spans[0].Left;
      out[0].x2 = spans[0].Right;
      for (size_t k = 1; k < live; ++k) {
        if (spans[k].Left <= out[m - 1].x2) {
          out[m - 1].x2 = std::max(out[m - 1].x2, spans[k].Right);
        } else {
          out[m].x1 = spans[k].Left;
          out[m++].x2 = spans[k].Right;
        }
      }
    }
    builder.CommitRow(y, until, m);
    y = until;
    bool ended = false;  // whether an ellipse's last band ended here
    for (size_t k = 0; k < live; ++k) {
      if (cursors[k].at->y2 == y) ended = ++cursors[k].at == cursors[k].end || ended;
    }
    if (!ended) continue;
    const size_t before = cursors.size();
    std::erase_if(cursors, [](const TEllipseCursor& c) { return c.at == c.end; });
    live -= before - cursors.size();
  }
  return builder.Finish();
}

namespace {

constexpr int kWinding = 2;  // WINDING in Regions.h; every other mode fills even-odd

void AddClosedPolygon(ScanConverter& scan, const TPoint* pts, int n) {
  auto point = [](TPoint p) { return TScanPoint{p.x, p.y}; };
  for (int i = 0; i < n; ++i) scan.AddEdge(point(pts[i]), point(pts[i + 1 < n ? i + 1 : 0]));
}

}  // namespace

Region Region::FromPolygon(const TPoint* pts, int n, int fillMode) {
  if (!pts || n < 3) return Region();
  ScanConverter& scan = ScanConverter::ForThisThread();
  AddClosedPolygon(scan, pts, n);
  return scan.Fill(fillMode == kWinding);
}

// Polygons of fewer than three points have no area and add nothing.
Region Region::FromPolyPolygon(const TPoint* pts, const int* counts, int polygons, int fillMode) {
  if (!pts || !counts || polygons <= 0) return Region();
  ScanConverter& scan = ScanConverter::ForThisThread();
  for (int i = 0; i < polygons; pts += std::max(counts[i], 0), ++i) {
    if (counts[i] >= 3) AddClosedPolygon(scan, pts, counts[i]);
  }
  return scan.Fill(fillMode == kWinding);
}
