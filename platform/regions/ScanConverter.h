// Internal to the region room: scan conversion of closed outlines into regions.
//
// Corners lie on whole pixels. Pixel (x, y) belongs to the result when the point (x, y) lies
// inside the outline under the fill rule; a point on an edge counts as inside when the inside
// lies to its right, or below it on a horizontal edge (an edge covers the rows from its upper end
// inclusive to its lower end exclusive, and a crossing at exactly x belongs to the pixels from x
// on). All arithmetic is exact.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/regions/Region.h"
#include "platform/regions/RegionSpan.h"

struct TScanPoint {
  int64_t x;
  int64_t y;
  friend bool operator==(const TScanPoint&, const TScanPoint&) = default;
};

class BandBuilder;

class ScanConverter {
 public:
  // This thread's scan converter, without edges. Its buffers stay allocated from one region to
  // the next, so a steady stream of shapes fills without allocating working storage.
  static ScanConverter& ForThisThread();
  void Reserve(size_t edges) { FEdges.reserve(edges); }
  // Adds the directed edge from a to b. Horizontal edges are dropped; only the edges'
  // directions and crossings matter, so the outline may be given as any number of closed loops
  // in any order.
  void AddEdge(TScanPoint a, TScanPoint b);
  // Row by row from buckets of every crossing, or from event to event (an edge starts or
  // ends) stepping the active edges; both give the same pixels, and Choose picks by the
  // edges' lengths.
  enum class Method { Choose, ByRows, ByEvents };
  // Fills with the non-zero winding rule (winding) or the even-odd rule and forgets the edges.
  Region Fill(bool winding, Method method = Method::Choose);

  // The scan's working records (public for the helpers of the source file).
  // An edge, positioned on a row it crosses: there its x is q + r / dy exactly.
  struct Edge {
    int64_t q, r;          // 0 <= r < dy
    int64_t stepQ, stepR;  // x advance per row, 0 <= stepR < dy
    int64_t dy;
    int firstRow;  // rows firstRow <= y < endRow cross the edge
    int endRow;
    int dir;  // +1 when the edge runs downwards, -1 when upwards
    int px;   // first pixel at or right of the crossing on the current row: ceil(x)
    // Inline: the scan steps every active edge on every row.
    void Step() {
      // Without a branch: whether the remainder carries is as good as random.
      r += stepR;
      int64_t carry = r >= dy;
      r -= carry * dy;
      q += stepQ + carry;
      px = static_cast<int>(q + (r != 0));
    }
    bool Vertical() const { return stepQ == 0 && stepR == 0; }
  };
  // An edge's crossing of one row.
  struct Crossing {
    int px;
    int dir;
  };

 private:
  Region FillByRows(bool winding, int lo, int hi, int64_t crossings);
  Region FillByEvents(bool winding, int64_t crossings);
  void OrderByFirstRow();
  std::vector<Edge> FEdges;
  // Working storage of the fills, kept between them.
  std::vector<int> FOrder;  // edge indices by first row
  std::vector<int> FCount;  // per row: counts, then offsets
  std::vector<Crossing> FCrossings;
  std::vector<int> FFill;
  std::vector<Edge> FActive;
  std::vector<int> FPairs;
};
