// Exclusive or of two regions in one pass over their bands.
//
// pixman has no exclusive or; forming it as (a - b) + (b - a) walks the bands three times and
// allocates two intermediate regions. Here both band lists are swept together from top to
// bottom: on each vertical span where the set of bands in play does not change, the row's
// spans are the symmetric difference of the two bands' spans, which is the merge of their
// sorted edge coordinates with the coordinates both have cancelled. BandBuilder then merges
// equal neighbouring bands, so the result is canonical.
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

void CopySpans(const pixman_box32_t* a, const pixman_box32_t* a1, std::vector<TSpan>& out) {
  for (; a != a1; ++a) out.push_back({a->x1, a->x2});
}

// Symmetric difference of a band's spans with the one box [box.x1, box.x2), the common case of
// a shape combined with the window rectangle: the spans outside the box as they are, the parts
// of the box they do not cover, and the parts of spans sticking out of it. The result is sorted
// by left ends; spans that merely touch are joined by BandBuilder.
void XorOneBox(const pixman_box32_t* a, const pixman_box32_t* a1, const pixman_box32_t& box,
               std::vector<TSpan>& out) {
  const int L = box.x1, R = box.x2;
  int pos = L;  // the box is covered or emitted left of pos
  for (; a != a1; ++a) {
    if (a->x2 <= L) {
      out.push_back({a->x1, a->x2});
      continue;
    }
    if (a->x1 >= R) {
      if (pos < R) out.push_back({pos, R});
      pos = R;
      out.push_back({a->x1, a->x2});
      continue;
    }
    if (a->x1 < L) out.push_back({a->x1, L});
    if (a->x1 > pos) out.push_back({pos, a->x1});
    pos = std::min(a->x2, R);
    if (a->x2 > R) out.push_back({R, a->x2});
  }
  if (pos < R) out.push_back({pos, R});
}

// Symmetric difference of the spans of two bands (either may be absent).
void XorSpans(const pixman_box32_t* a0, const pixman_box32_t* a1, const pixman_box32_t* b0,
              const pixman_box32_t* b1, std::vector<TSpan>& out) {
  out.clear();
  if (b0 == b1) return CopySpans(a0, a1, out);
  if (a0 == a1) return CopySpans(b0, b1, out);
  if (b1 - b0 == 1) return XorOneBox(a0, a1, *b0, out);
  if (a1 - a0 == 1) return XorOneBox(b0, b1, *a0, out);
  EdgeWalk a{a0, a1}, b{b0, b1};
  bool open = false;
  int start = 0;
  auto emit = [&](int x) {
    if (open) out.push_back({start, x});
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
}

}  // namespace

Region XorRegions(const pixman_region32_t* a, const pixman_region32_t* b) {
  BandCursor ca(a), cb(b);
  BandBuilder builder;
  builder.Reserve(pixman_region32_n_rects(const_cast<pixman_region32_t*>(a)) +
                  pixman_region32_n_rects(const_cast<pixman_region32_t*>(b)));
  std::vector<TSpan> spans;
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
    XorSpans(inA ? ca.begin() : nullptr, inA ? ca.end() : nullptr, inB ? cb.begin() : nullptr,
             inB ? cb.end() : nullptr, spans);
    builder.AddBand(y, until, spans.data(), static_cast<int>(spans.size()));
    y = until;
    ca.NextIfEndsAt(y);
    cb.NextIfEndsAt(y);
  }
  return builder.Finish();
}
