// The image of a region under a 2 x 2 matrix and a translation.
//
// The region's outline is mapped instead of every rectangle: vertical edges of every
// rectangle, and at each band boundary the pieces of the horizontal edges that only one side
// covers. Horizontal edges are split at every rectangle corner on their line, which are exactly
// the pieces that neighbouring rectangles' images share; the shared pieces would cancel under
// the winding rule, so leaving them out gives the same pixels as filling every rectangle's
// image. Mapped points are snapped to the 1/256 grid, so equal corners map to equal points and
// the images of neighbouring rectangles meet without cracks.
#include <algorithm>
#include <cmath>

#include "platform/regions/Region.h"
#include "platform/regions/RegionBands.h"
#include "platform/regions/ScanConverter.h"

namespace {

struct Matrix {
  double m11, m12, m21, m22, dx, dy;
};

// Mapped coordinates are kept within +-2^30 pixels so that rows and pixels fit an int.
int64_t Snap(double v) {
  constexpr double kLimit = double(int64_t{1} << 30) * kFixedOne;
  double f = std::clamp(v * kFixedOne, -kLimit, kLimit);
  // Halves away from zero, so that a point and its negation snap alike.
  return f < 0 ? -static_cast<int64_t>(0.5 - f) : static_cast<int64_t>(f + 0.5);
}

class OutlineMapper {
 public:
  explicit OutlineMapper(const Matrix& m) : FM(m) {}

  TFixedPoint Map(int x, int y) const {
    return {Snap(x * FM.m11 + y * FM.m21 + FM.dx), Snap(x * FM.m12 + y * FM.m22 + FM.dy)};
  }
  void Edge(int x0, int y0, int x1, int y1) { FScan.AddEdge(Map(x0, y0), Map(x1, y1)); }

  // Each rectangle runs clockwise on the screen: top edge rightwards, right edge downwards,
  // bottom edge leftwards, left edge upwards.
  void VerticalEdges(const TRect* band, int count) {
    for (int i = 0; i < count; ++i) {
      Edge(band[i].Right, band[i].Top, band[i].Right, band[i].Bottom);
      Edge(band[i].Left, band[i].Bottom, band[i].Left, band[i].Top);
    }
  }

  // The horizontal edges on line y: the bottom edges of `above` and the top edges of `below`
  // (either may be empty), split at every corner on the line; pieces both cover cancel.
  void HorizontalEdges(int y, const TRect* above, int na, const TRect* below, int nb) {
    FCuts.clear();
    for (int i = 0; i < na; ++i) FCuts.insert(FCuts.end(), {above[i].Left, above[i].Right});
    for (int i = 0; i < nb; ++i) FCuts.insert(FCuts.end(), {below[i].Left, below[i].Right});
    std::sort(FCuts.begin(), FCuts.end());
    FCuts.erase(std::unique(FCuts.begin(), FCuts.end()), FCuts.end());
    int ia = 0, ib = 0;
    for (size_t k = 0; k + 1 < FCuts.size(); ++k) {
      int x0 = FCuts[k], x1 = FCuts[k + 1];
      while (ia < na && above[ia].Right <= x0) ++ia;
      while (ib < nb && below[ib].Right <= x0) ++ib;
      bool inAbove = ia < na && above[ia].Left <= x0;
      bool inBelow = ib < nb && below[ib].Left <= x0;
      if (inAbove && !inBelow) Edge(x1, y, x0, y);
      if (inBelow && !inAbove) Edge(x0, y, x1, y);
    }
  }

  void Reserve(size_t edges) { FScan.Reserve(edges); }
  Region Fill() { return FScan.Fill(true); }

 private:
  Matrix FM;
  ScanConverter FScan;
  std::vector<int> FCuts;
};

}  // namespace

Region Region::Transformed(double m11, double m12, double m21, double m22) const {
  return Transformed(m11, m12, m21, m22, 0, 0);
}

Region Region::Transformed(double m11, double m12, double m21, double m22, double dx,
                           double dy) const {
  if (IsEmpty()) return Region();
  std::vector<TRect> rects = Rects();
  OutlineMapper mapper({m11, m12, m21, m22, dx, dy});
  mapper.Reserve(rects.size() * 4 + 4);  // two vertical edges and about two pieces each
  const TRect* prev = nullptr;           // the band above the current one
  int prevCount = 0;
  for (size_t i = 0; i < rects.size();) {
    size_t j = i;
    while (j < rects.size() && rects[j].Top == rects[i].Top) ++j;
    const TRect* band = &rects[i];
    int count = static_cast<int>(j - i);
    mapper.VerticalEdges(band, count);
    if (prev && prev->Bottom == band->Top) {
      mapper.HorizontalEdges(band->Top, prev, prevCount, band, count);
    } else {
      if (prev) mapper.HorizontalEdges(prev->Bottom, prev, prevCount, nullptr, 0);
      mapper.HorizontalEdges(band->Top, nullptr, 0, band, count);
    }
    prev = band;
    prevCount = count;
    i = j;
  }
  mapper.HorizontalEdges(prev->Bottom, prev, prevCount, nullptr, 0);
  return mapper.Fill();
}
