// Internal to the region room: scan conversion of closed outlines into regions.
//
// Coordinates are fixed point with 8 fraction bits (1/256 pixel). Pixel (x, y) belongs to the
// result when the point (x, y) lies inside the outline under the fill rule; a point on an edge
// counts as inside when the inside lies to its right, or below it on a horizontal edge (an edge
// covers the rows from its upper end inclusive to its lower end exclusive, and a crossing at
// exactly x belongs to the pixels from x on). All arithmetic is exact.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/regions/Region.h"

constexpr int kFixedShift = 8;
constexpr int64_t kFixedOne = int64_t{1} << kFixedShift;

struct TFixedPoint {
  int64_t x;
  int64_t y;
  friend bool operator==(const TFixedPoint&, const TFixedPoint&) = default;
};

class ScanConverter {
 public:
  // Adds the directed edge from a to b. Horizontal edges and edges that cross no row are
  // ignored; only the edges' directions and crossings matter, so the outline may be given as
  // any number of closed loops in any order.
  void AddEdge(TFixedPoint a, TFixedPoint b);
  // Fills with the non-zero winding rule (winding) or the even-odd rule; the edges are kept.
  Region Fill(bool winding) const;
  void Clear() { FEdges.clear(); }
  int EdgeCount() const { return static_cast<int>(FEdges.size()); }

 private:
  struct Edge {
    int64_t xTop, yTop;  // upper end
    int64_t dx, dy;      // towards the lower end, dy > 0
    int firstRow;        // rows firstRow <= y < endRow cross the edge
    int endRow;
    int dir;  // +1 when the edge runs downwards, -1 when upwards
  };
  std::vector<Edge> FEdges;
};
