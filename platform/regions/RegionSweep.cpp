// Exclusive or and union of two regions in one pass over their bands.
//
// Both band lists are swept together from top to bottom: on each vertical span where the set of
// bands in play does not change, the row's spans are the symmetric difference (the merge of
// the bands' sorted edge coordinates with the coordinates both have cancelled) or the union
// (the merge of their spans, overlapping and touching ones joined) of the two bands' spans.
// BandBuilder then merges equal neighbouring bands, so the result is canonical. pixman has no
// exclusive or; forming it as (a - b) + (b - a) would walk the bands three times and allocate
// two intermediate regions.
#include <algorithm>
#include <climits>
#include <vector>

#include "platform/regions/RegionBands.h"

namespace {

// The bands of a region, one at a time from the top.
class BandCursor {
 public:
  explicit BandCursor(const pixman_region32_t* r) {
    int n = 0;
    FBand = pixman_region32_rectangles(const_cast<pixman_region32_t*>(r), &n);
    FEnd = FBand + n;
    FindBandEnd();
  }
  bool Done() const { return FBand == FEnd; }
  int Top() const { return Done() ? INT_MAX : FBand->y1; }
  int Bottom() const { return FBand->y2; }
  const pixman_box32_t* begin() const { return FBand; }
  const pixman_box32_t* end() const { return FBandEnd; }
  // Whether the current band covers row y (bands above y have been passed already).
  bool Covers(int y) const { return !Done() && FBand->y1 <= y; }
  void NextIfEndsAt(int y) {
    if (Done() || FBand->y2 != y) return;
    FBand = FBandEnd;
    FindBandEnd();
  }

 private:
  void FindBandEnd() {
    FBandEnd = FBand;
    while (FBandEnd != FEnd && FBandEnd->y1 == FBand->y1) ++FBandEnd;
  }
  const pixman_box32_t* FBand;
  const pixman_box32_t* FBandEnd;
  const pixman_box32_t* FEnd;
};

// The edges x1, x2, x1, ... of a band's boxes in order.
struct EdgeWalk {
  const pixman_box32_t* box;
  const pixman_box32_t* end;
  bool right = false;
  bool Done() const { return box == end; }
  int X() const { return right ? box->x2 : box->x1; }
  void Next() {
    if (right) ++box;
    right = !right;
  }
};

// The spans of a band XOR [L, R) written to out: the parts of the spans outside [L, R) and the
// parts of [L, R) they leave uncovered, sorted, non-empty and apart; returns their count (at most
// the band's boxes plus one).
long XorBandWithSpan(const pixman_box32_t* a, const pixman_box32_t* a1, int L, int R,
                     pixman_box32_t* out) {
  if (a1 - a == 1) {  // one span [s1, s2), as in convex shapes
    const int s1 = a->x1, s2 = a->x2;
    if (s1 < R && L < s2) {  // they overlap: what lies beyond either end of the other
      long n = 0;
      if (s1 != L) out[n++] = {std::min(s1, L), 0, std::max(s1, L), 0};
      if (s2 != R) out[n++] = {std::min(s2, R), 0, std::max(s2, R), 0};
      return n;
    }
    const int l1 = std::min(s1, L), r1 = s1 < L ? s2 : R;  // the one on the left
    const int l2 = std::max(s1, L), r2 = s1 < L ? R : s2;
    if (r1 == l2) {
      out[0] = {l1, 0, r2, 0};
      return 1;
    }
    out[0] = {l1, 0, r1, 0};
    out[1] = {l2, 0, r2, 0};
    return 2;
  }
  long n = 0;
  auto emit = [&](int left, int right) {
    if (right <= left) return;
    if (n > 0 && out[n - 1].x2 == left) {
      out[n - 1].x2 = right;
    } else {
      out[n++] = {left, 0, right, 0};
    }
  };
  int pos = L;  // [L, pos) is handled
  for (; a != a1; ++a) {
    if (a->x2 <= L || a->x1 >= R) {  // wholly outside
      if (a->x1 >= R) {
        emit(pos, R);
        pos = R;
      }
      emit(a->x1, a->x2);
      continue;
    }
    emit(a->x1, L);    // the part left of L
    emit(pos, a->x1);  // the uncovered part of [L, R) before the span
    pos = std::max(pos, std::min(a->x2, R));
    emit(R, a->x2);  // the part right of R
  }
  emit(pos, R);
  return n;
}

long CopySpans(const pixman_box32_t* a, const pixman_box32_t* a1, pixman_box32_t* out) {
  long n = 0;
  for (; a != a1; ++a) out[n++] = {a->x1, 0, a->x2, 0};
  return n;
}

// Symmetric difference of the spans of two bands (either may be absent) written to out (room
// for both bands' boxes and one more), sorted, non-empty and apart; returns their count. Edges
// at the same place on both sides cancel, so no two spans touch.
long XorSpans(const pixman_box32_t* a0, const pixman_box32_t* a1, const pixman_box32_t* b0,
              const pixman_box32_t* b1, pixman_box32_t* out) {
  if (b0 == b1) return CopySpans(a0, a1, out);
  if (a0 == a1) return CopySpans(b0, b1, out);
  if (b1 - b0 == 1) return XorBandWithSpan(a0, a1, b0->x1, b0->x2, out);
  if (a1 - a0 == 1) return XorBandWithSpan(b0, b1, a0->x1, a0->x2, out);
  EdgeWalk a{a0, a1}, b{b0, b1};
  bool open = false;
  int start = 0;
  long n = 0;
  auto emit = [&](int x) {
    if (open) out[n++] = {start, 0, x, 0};
    start = x;
    open = !open;
  };
  while (!a.Done() || !b.Done()) {
    if (b.Done() || (!a.Done() && a.X() < b.X())) {
      emit(a.X());
      a.Next();
    } else if (a.Done() || b.X() < a.X()) {
      emit(b.X());
      b.Next();
    } else {  // the same edge on both sides cancels
      a.Next();
      b.Next();
    }
  }
  return n;
}

// The union of the spans of two bands (either may be absent) written to out (room for both
// bands' boxes), sorted and apart; returns their count.
long UnionSpans(const pixman_box32_t* a, const pixman_box32_t* a1, const pixman_box32_t* b,
                const pixman_box32_t* b1, pixman_box32_t* out) {
  long n = 0;
  while (a != a1 || b != b1) {
    const pixman_box32_t* next = b == b1 || (a != a1 && a->x1 <= b->x1) ? a++ : b++;
    if (n > 0 && next->x1 <= out[n - 1].x2) {
      out[n - 1].x2 = std::max(out[n - 1].x2, next->x2);
    } else {
      out[n++] = {next->x1, 0, next->x2, 0};
    }
  }
  return n;
}

// Both regions' bands swept together; rows(a0, a1, b0, b1, out) writes the spans of a row from
// the bands in play (a band not in play is an empty range).
template <typename RowFn>
Region Sweep(const pixman_region32_t* a, const pixman_region32_t* b, RowFn rows) {
  BandCursor ca(a), cb(b);
  BandBuilder builder;
  builder.Reserve(pixman_region32_n_rects(const_cast<pixman_region32_t*>(a)) +
                  pixman_region32_n_rects(const_cast<pixman_region32_t*>(b)));
  int y = std::min(ca.Top(), cb.Top());
  while (!ca.Done() || !cb.Done()) {
    const bool inA = ca.Covers(y), inB = cb.Covers(y);
    if (!inA && !inB) {  // a gap between bands: skip to the next one
      y = std::min(ca.Top(), cb.Top());
      continue;
    }
    // The span ends where a band in play ends or a band not yet in play starts.
    int until = INT_MAX;
    until = std::min(until, inA ? ca.Bottom() : ca.Top());
    until = std::min(until, inB ? cb.Bottom() : cb.Top());
    const pixman_box32_t* a0 = inA ? ca.begin() : nullptr;
    const pixman_box32_t* a1 = inA ? ca.end() : nullptr;
    const pixman_box32_t* b0 = inB ? cb.begin() : nullptr;
    const pixman_box32_t* b1 = inB ? cb.end() : nullptr;
    pixman_box32_t* row = builder.RowSpace((a1 - a0) + (b1 - b0) + 1);
    builder.CommitRow(y, until, rows(a0, a1, b0, b1, row));
    y = until;
    ca.NextIfEndsAt(y);
    cb.NextIfEndsAt(y);
  }
  return builder.Finish();
}

}  // namespace

Region XorWithBox(const pixman_region32_t* a, const pixman_box32_t& box) {
  int count = 0;
  const pixman_box32_t* boxes =
      pixman_region32_rectangles(const_cast<pixman_region32_t*>(a), &count);
  const pixman_box32_t* end = boxes + count;
  BandBuilder builder;
  builder.Reserve(2 * long{count} + 4);
  // Rows [top, bottom) of the box that no band covers: the box's span.
  auto boxRows = [&](int top, int bottom) {
    top = std::max(top, box.y1);
    bottom = std::min(bottom, box.y2);
    if (top >= bottom) return;
    pixman_box32_t* row = builder.RowSpace(1);
    row[0].x1 = box.x1;
    row[0].x2 = box.x2;
    builder.CommitRow(top, bottom, 1);
  };
  // Rows [top, bottom) of the band [b0, b1): its spans, XOR-ed with the box's span if inside.
  auto bandRows = [&](const pixman_box32_t* b0, const pixman_box32_t* b1, int top, int bottom,
                      bool inBox) {
    if (top >= bottom) return;
    pixman_box32_t* row = builder.RowSpace((b1 - b0) + 1);
    long n = 0;
    if (inBox) {
      n = XorBandWithSpan(b0, b1, box.x1, box.x2, row);
    } else {
      for (const pixman_box32_t* b = b0; b != b1; ++b) row[n++] = {b->x1, 0, b->x2, 0};
    }
    builder.CommitRow(top, bottom, n);
  };
  int y = std::min(boxes[0].y1, box.y1);
  for (const pixman_box32_t* band = boxes; band != end;) {
    const pixman_box32_t* bandEnd = band + 1;
    while (bandEnd != end && bandEnd->y1 == band->y1) ++bandEnd;
    const int t = band->y1, b = band->y2;
    if (y < t) boxRows(y, t);
    if (b <= box.y1 || t >= box.y2) {
      bandRows(band, bandEnd, t, b, false);
    } else if (box.y1 <= t && b <= box.y2) {
      bandRows(band, bandEnd, t, b, true);
    } else {  // the box's top or bottom edge cuts the band
      bandRows(band, bandEnd, t, std::min(b, box.y1), false);
      bandRows(band, bandEnd, std::max(t, box.y1), std::min(b, box.y2), true);
      bandRows(band, bandEnd, std::max(t, box.y2), b, false);
    }
    y = b;
    band = bandEnd;
  }
  boxRows(y, box.y2);
  return builder.Finish();
}

// The span functions go in as lambdas so that the sweep inlines them.
Region XorRegions(const pixman_region32_t* a, const pixman_region32_t* b) {
  return Sweep(a, b, [](auto... bands) { return XorSpans(bands...); });
}

Region UnionRegions(const pixman_region32_t* a, const pixman_region32_t* b) {
  return Sweep(a, b, [](auto... bands) { return UnionSpans(bands...); });
}
