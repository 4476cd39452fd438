#include "platform/regions/ScanConverter.h"

#include <algorithm>
#include <cstdlib>

#include "platform/regions/RegionBands.h"

namespace {

// Floor and ceiling of v / 256 (arithmetic shifts round towards minus infinity).
int64_t FloorFixed(int64_t v) {
  return v >> kFixedShift;
}
int64_t CeilFixed(int64_t v) {
  return -((-v) >> kFixedShift);
}

// Quotient and remainder of num / den (den > 0) with 0 <= remainder < den.
struct DivMod {
  int64_t q;
  int64_t r;
};
DivMod FloorDivMod(__int128 num, int64_t den) {
  __int128 q = num / den;
  __int128 r = num % den;
  if (r < 0) {
    --q;
    r += den;
  }
  return {static_cast<int64_t>(q), static_cast<int64_t>(r)};
}
DivMod FloorDivMod(int64_t num, int64_t den) {
  int64_t q = num / den;
  int64_t r = num % den;
  if (r < 0) {
    --q;
    r += den;
  }
  return {q, r};
}

constexpr int64_t kSmall = int64_t{1} << 31;

// An edge while the scan crosses it: its x on the current row is q + r / dy exactly.
struct Active {
  int64_t q, r;          // x on the current row, 0 <= r < dy
  int64_t stepQ, stepR;  // x advance per row, 0 <= stepR < dy
  int64_t dy;
  int endRow;
  int dir;
  bool Vertical() const { return stepQ == 0 && stepR == 0; }
  // First pixel whose point lies at or right of the crossing: ceil(x / 256).
  int Pixel() const { return static_cast<int>(r == 0 ? CeilFixed(q) : FloorFixed(q) + 1); }
  void Step() {
    q += stepQ;
    r += stepR;
    if (r >= dy) {
      r -= dy;
      ++q;
    }
  }
};

struct Crossing {
  int px;
  int dir;
};

// Spans of one row from its crossings sorted by pixel: a pixel belongs when the winding number
// (or parity) of the crossings at or left of it is non-zero.
void RowSpans(const std::vector<Crossing>& xs, bool winding, std::vector<TSpan>& spans) {
  spans.clear();
  int count = 0;
  int start = 0;
  for (const Crossing& c : xs) {
    bool wasInside = count != 0;
    count = winding ? count + c.dir : count ^ 1;
    bool inside = count != 0;
    if (inside && !wasInside) {
      start = c.px;
    } else if (!inside && wasInside && c.px > start) {
      spans.push_back({start, c.px});
    }
  }
}

}  // namespace

void ScanConverter::AddEdge(TFixedPoint a, TFixedPoint b) {
  if (a.y == b.y) return;
  int dir = a.y < b.y ? 1 : -1;
  if (dir < 0) std::swap(a, b);
  int64_t firstRow = CeilFixed(a.y), endRow = CeilFixed(b.y);
  if (firstRow >= endRow) return;
  FEdges.push_back(
      {a.x, a.y, b.x - a.x, b.y - a.y, static_cast<int>(firstRow), static_cast<int>(endRow), dir});
}

Region ScanConverter::Fill(bool winding) const {
  std::vector<const Edge*> order;
  order.reserve(FEdges.size());
  for (const Edge& e : FEdges) order.push_back(&e);
  std::sort(order.begin(), order.end(),
            [](const Edge* a, const Edge* b) { return a->firstRow < b->firstRow; });

  BandBuilder builder;
  std::vector<Active> active;
  std::vector<Crossing> xs;
  std::vector<TSpan> spans;
  size_t next = 0;
  int y = 0;
  while (next < order.size() || !active.empty()) {
    if (active.empty()) y = order[next]->firstRow;  // skip rows that cross nothing
    for (; next < order.size() && order[next]->firstRow == y; ++next) {
      const Edge& e = *order[next];
      int64_t t = int64_t{y} * kFixedOne - e.yTop;  // 0 <= t < dy + 1 pixel
      DivMod at = (t < kSmall && std::llabs(e.dx) < kSmall)
                      ? FloorDivMod(t * e.dx, e.dy)
                      : FloorDivMod(static_cast<__int128>(t) * e.dx, e.dy);
      DivMod step = FloorDivMod(static_cast<__int128>(e.dx) * kFixedOne, e.dy);
      active.push_back({e.xTop + at.q, at.r, step.q, step.r, e.dy, e.endRow, e.dir});
    }
    xs.clear();
    bool allVertical = true;
    int until = next < order.size() ? order[next]->firstRow : INT32_MAX;
    for (const Active& a : active) {
      xs.push_back({a.Pixel(), a.dir});
      allVertical = allVertical && a.Vertical();
      until = std::min(until, a.endRow);
    }
    std::sort(xs.begin(), xs.end(),
              [](const Crossing& a, const Crossing& b) { return a.px < b.px; });
    RowSpans(xs, winding, spans);
    // Rows until the next event repeat this one when no active edge is slanted.
    int bottom = allVertical ? until : y + 1;
    builder.AddBand(y, bottom, spans.data(), static_cast<int>(spans.size()));
    int rows = bottom - y;
    y = bottom;
    std::erase_if(active, [y](const Active& a) { return a.endRow <= y; });
    if (rows == 1) {
      for (Active& a : active) a.Step();
    }
  }
  return builder.Finish();
}
