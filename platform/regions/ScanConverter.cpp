#include "platform/regions/ScanConverter.h"

#include <algorithm>
#include <cstdlib>

#include "platform/regions/RegionBands.h"

namespace {

// Quotient and remainder of num / den (den > 0) with 0 <= remainder < den.
struct DivMod {
  int64_t q;
  int64_t r;
};
DivMod FloorDivMod(int64_t num, int64_t den) {
  int64_t q = num / den;
  int64_t r = num % den;
  if (r < 0) {
    --q;
    r += den;
  }
  return {q, r};
}

// Edges are put in the order of their first rows by counting when the rows are few compared
// with the edges, by sorting otherwise.
constexpr int64_t kCountingRowsPerEdge = 8;

// Outlines of short edges (a few crossings each, such as a turned region's outline) are filled
// row by row from buckets of crossings; outlines of long edges (polygons, tall rectangles)
// from event to event, which steps the edges in place and keeps memory bounded by the edges.
constexpr int64_t kShortEdgeCrossings = 4;

using Edge = ScanConverter::Edge;
using Crossing = ScanConverter::Crossing;

int PixelOf(const Edge& e) {
  return e.px;
}
int DirOf(const Edge& e) {
  return e.dir;
}
int PixelOf(const Crossing& c) {
  return c.px;
}
int DirOf(const Crossing& c) {
  return c.dir;
}

// The crossings of a row are few and their order changes little from row to row: insertion
// sort by pixel.
template <typename T>
void SortByPixel(T* xs, size_t n) {
  for (size_t i = 1; i < n; ++i) {
    if (PixelOf(xs[i - 1]) <= PixelOf(xs[i])) continue;
    T c = xs[i];
    size_t j = i;
    for (; j > 0 && PixelOf(xs[j - 1]) > PixelOf(c); --j) xs[j] = xs[j - 1];
    xs[j] = c;
  }
}

// The spans of one row from its crossings sorted by pixel, written to out (room for n / 2): a
// pixel belongs when the winding number (or the parity) of the crossings at or left of it is
// non-zero. Spans come sorted and apart (spans that touch are joined); returns their count.
template <bool kWinding, typename T>
long RowSpansBy(const T* xs, size_t n, pixman_box32_t* out) {
  long spans = 0;
  int count = 0;
  int start = 0;
  for (size_t i = 0; i < n; ++i) {
    const bool wasInside = count != 0;
    count = kWinding ? count + DirOf(xs[i]) : count ^ 1;
    const bool inside = count != 0;
    const int x = PixelOf(xs[i]);
    if (inside && !wasInside) {
      start = x;
    } else if (!inside && wasInside && x > start) {
      if (spans > 0 && out[spans - 1].x2 == start) {
        out[spans - 1].x2 = x;
      } else {
        out[spans++] = {start, 0, x, 0};
      }
    }
  }
  return spans;
}
template <typename T>
long RowSpans(const T* xs, size_t n, bool winding, pixman_box32_t* out) {
  return winding ? RowSpansBy<true>(xs, n, out) : RowSpansBy<false>(xs, n, out);
}

// Rows y <= row < until crossed by just two edges: the row's one span lies between them, when
// the winding number left of both is zero (which it is unless the outline is open); returns
// until.
int TwoEdgeRows(Edge& a, Edge& b, int y, int until, bool winding, BandBuilder& builder) {
  const bool closes = !winding || a.dir + b.dir == 0;
  for (; y < until; ++y) {
    int left = std::min(a.px, b.px), right = std::max(a.px, b.px);
    if (closes) builder.AddBand(y, y + 1, left, right);
    a.Step();
    b.Step();
  }
  return y;
}

// Rows y <= row < until while the active edges keep their order from left to right: the
// winding numbers, and so the pairs of edges that bound the spans, stay the same on every such
// row, so the pairs are found once. Returns the first row whose edges are out of order (or
// until); pairs is working storage.
int OrderedRows(std::vector<Edge>& active, int y, int until, bool winding, BandBuilder& builder,
                std::vector<int>& pairs) {
  const size_t n = active.size();
  SortByPixel(active.data(), n);
  pairs.clear();
  int count = 0;
  for (size_t i = 0; i < n; ++i) {
    const bool wasInside = count != 0;
    count = winding ? count + active[i].dir : count ^ 1;
    if ((count != 0) != wasInside) pairs.push_back(static_cast<int>(i));
  }
  if (pairs.size() % 2) pairs.pop_back();  // an outline left open: no span runs off the row
  const size_t spans = pairs.size() / 2;
  for (; y < until; ++y) {
    for (size_t i = 1; i < n; ++i) {
      if (active[i - 1].px > active[i].px) return y;
    }
    pixman_box32_t* out = builder.RowSpace(static_cast<long>(spans));
    long k = 0;
    for (size_t p = 0; p < spans; ++p) {
      const int left = active[pairs[2 * p]].px, right = active[pairs[2 * p + 1]].px;
      if (right <= left) continue;
      if (k > 0 && out[k - 1].x2 == left) {
        out[k - 1].x2 = right;
      } else {
        out[k++] = {left, 0, right, 0};
      }
    }
    builder.CommitRow(y, y + 1, k);
    for (Edge& e : active) e.Step();
  }
  return y;
}

}  // namespace

void ScanConverter::AddEdge(TScanPoint a, TScanPoint b) {
  if (a.y == b.y) return;
  const int dir = a.y < b.y ? 1 : -1;
  if (dir < 0) std::swap(a, b);
  Edge e;
  e.dy = b.y - a.y;
  e.q = a.x;  // the upper end lies on the first row
  e.r = 0;
  // Edges crossing one row (most pieces of a turned outline) never step.
  const DivMod step = e.dy > 1 ? FloorDivMod(b.x - a.x, e.dy) : DivMod{0, 0};
  e.stepQ = step.q;
  e.stepR = step.r;
  e.firstRow = static_cast<int>(a.y);
  e.endRow = static_cast<int>(b.y);
  e.dir = dir;
  e.px = static_cast<int>(a.x);
  FEdges.push_back(e);
}

ScanConverter& ScanConverter::ForThisThread() {
  thread_local ScanConverter scan;
  scan.FEdges.clear();  // a fill cut short by an exception may have left edges behind
  return scan;
}

// FOrder := indices of the edges in the order of their first rows: by counting when the rows
// are few compared with the edges, by sorting otherwise.
void ScanConverter::OrderByFirstRow() {
  std::vector<int>& order = FOrder;
  order.resize(FEdges.size());
  if (FEdges.empty()) return;
  int lo = FEdges[0].firstRow, hi = lo;
  for (const Edge& e : FEdges) {
    lo = std::min(lo, e.firstRow);
    hi = std::max(hi, e.firstRow);
  }
  int64_t rows = int64_t{hi} - lo + 1;
  if (rows > kCountingRowsPerEdge * static_cast<int64_t>(FEdges.size()) + 1024) {
    for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return FEdges[a].firstRow < FEdges[b].firstRow; });
    return;
  }
  std::vector<int>& start = FCount;
  start.assign(static_cast<size_t>(rows) + 1, 0);
  for (const Edge& e : FEdges) ++start[e.firstRow - lo + 1];
  for (size_t i = 1; i < start.size(); ++i) start[i] += start[i - 1];
  for (size_t i = 0; i < FEdges.size(); ++i)
    order[start[FEdges[i].firstRow - lo]++] = static_cast<int>(i);
}

Region ScanConverter::Fill(bool winding, Method method) {
  if (FEdges.empty()) return Region();
  int64_t crossings = 0;
  int lo = FEdges[0].firstRow, hi = FEdges[0].endRow;
  for (const Edge& e : FEdges) {
    crossings += e.endRow - e.firstRow;
    lo = std::min(lo, e.firstRow);
    hi = std::max(hi, e.endRow);
  }
  const int64_t edges = static_cast<int64_t>(FEdges.size());
  bool byRows = method == Method::ByRows ||
                (method == Method::Choose && crossings <= kShortEdgeCrossings * edges &&
                 int64_t{hi} - lo <= 4 * crossings + 1024);
  Region r = byRows ? FillByRows(winding, lo, hi, crossings) : FillByEvents(winding, crossings);
  FEdges.clear();
  return r;
}

// Every crossing of every edge, bucketed by row, then each row on its own.
Region ScanConverter::FillByRows(bool winding, int lo, int hi, int64_t crossings) {
  const size_t rows = static_cast<size_t>(hi - lo);
  std::vector<int>& start = FCount;  // first crossing of each row
  start.assign(rows + 1, 0);
  for (const Edge& e : FEdges) {
    ++start[e.firstRow - lo];
    --start[e.endRow - lo];
  }
  int active = 0, sum = 0;
  for (size_t row = 0; row <= rows; ++row) {
    active += start[row];
    start[row] = sum;
    sum += active;
  }
  std::vector<Crossing>& xs = FCrossings;
  xs.resize(static_cast<size_t>(crossings));
  FFill.assign(start.begin(), start.end() - 1);
  for (Edge& e : FEdges) {
    for (int y = e.firstRow;;) {
      xs[FFill[y - lo]++] = {e.px, e.dir};
      if (++y == e.endRow) break;
      e.Step();
    }
  }
  BandBuilder builder;
  builder.Reserve(crossings / 2 + 1);  // a row has at most half as many spans as crossings
  for (size_t row = 0; row < rows; ++row) {
    Crossing* row0 = xs.data() + start[row];
    size_t n = start[row + 1] - start[row];
    SortByPixel(row0, n);
    const int y = lo + static_cast<int>(row);
    builder.CommitRow(y, y + 1, RowSpans(row0, n, winding, builder.RowSpace(n / 2)));
  }
  return builder.Finish();
}

// Works from event to event (an edge starts or ends); in between, each row steps the edges, or
// when none is slanted all rows up to the event form one band. For outlines whose edges cross
// very many rows, such as tall rectangles.
Region ScanConverter::FillByEvents(bool winding, int64_t crossings) {
  OrderByFirstRow();
  const std::vector<int>& order = FOrder;
  BandBuilder builder;
  builder.Reserve(crossings / 2 + 1);  // a row has at most half as many spans as crossings
  std::vector<Edge>& active = FActive;
  active.clear();
  size_t next = 0;
  int y = 0;
  while (next < order.size() || !active.empty()) {
    if (active.empty()) y = FEdges[order[next]].firstRow;  // skip rows that cross nothing
    for (; next < order.size() && FEdges[order[next]].firstRow == y; ++next) {
      active.push_back(FEdges[order[next]]);
    }
    bool allVertical = true;
    int until = next < order.size() ? FEdges[order[next]].firstRow : INT32_MAX;
    for (const Edge& e : active) {
      allVertical = allVertical && e.Vertical();
      until = std::min(until, e.endRow);
    }
    if (active.size() == 2 && !allVertical) {
      y = TwoEdgeRows(active[0], active[1], y, until, winding, builder);
    }
    while (y < until) {
      if (!allVertical && active.size() > 2) {
        y = OrderedRows(active, y, until, winding, builder, FPairs);
        if (y == until) break;
      }
      SortByPixel(active.data(), active.size());
      const long spans =
          RowSpans(active.data(), active.size(), winding, builder.RowSpace(active.size() / 2));
      const int bottom = allVertical ? until : y + 1;
      builder.CommitRow(y, bottom, spans);
      y = bottom;
      for (Edge& e : active) e.Step();
    }
    std::erase_if(active, [y](const Edge& e) { return e.endRow <= y; });
  }
  return builder.Finish();
}
