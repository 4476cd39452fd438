// The image of a region under a 2 x 2 matrix and a translation.
//
// The region's outline is mapped instead of every rectangle: the vertical edges of every
// rectangle, and on each band boundary the pieces of horizontal edge that only one side
// covers. Horizontal edges are split at every rectangle corner on their line, which are exactly
// the pieces that neighbouring rectangles' images share; the shared pieces would cancel under
// the winding rule, so leaving them out gives the same pixels as filling every rectangle's
// image. Mapped points are rounded to whole pixels, so equal corners map to equal points and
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

// A mapped coordinate rounded to the nearest whole pixel. Halves go away from zero, so that a
// point and its negation round alike. Coordinates are kept within +-2^30 pixels so that rows
// and pixels fit an int (a NaN from a broken matrix goes to the lower limit).
int64_t RoundToPixel(double v) {
  constexpr double kLimit = double(int64_t{1} << 30);
  v = v >= -kLimit ? v : -kLimit;  // plain comparisons compile to max and min instructions
  v = v <= kLimit ? v : kLimit;
  return static_cast<int64_t>(v + std::copysign(0.5, v));
}

// Walks the region's horizontal lines from top to bottom. On each line it maps every corner
// once, emits the pieces of horizontal edge that only one side covers, and closes the band
// above with its vertical edges, from the images of its top corners (kept from its top line) to
// those of its bottom corners. Rectangles run clockwise on the screen: top edges rightwards,
// right edges downwards, bottom edges leftwards, left edges upwards.
class OutlineMapper {
 public:
  OutlineMapper(const Matrix& m, size_t rects) : FM(m), FScan(ScanConverter::ForThisThread()) {
    FScan.Reserve(rects * 4 + 4);
  }

  // The line y between the bottom edge of `above` and the top edge of `below`; either may
  // have no rectangles.
  void Line(int y, const TRect* above, int na, const TRect* below, int nb) {
    const double rowX = y * FM.m21 + FM.dx, rowY = y * FM.m22 + FM.dy;
    FAboveBottom.resize(2 * na);
    FBelowTop.resize(2 * nb);
    // Corner k of a band: k even is rectangle k/2's left edge, k odd its right edge.
    auto corner = [](const TRect* band, int k) {
      return k & 1 ? band[k >> 1].Right : band[k >> 1].Left;
    };
    int ka = 0, kb = 0;
    bool inAbove = false, inBelow = false;
    TScanPoint prev{};
    while (ka < 2 * na || kb < 2 * nb) {
      int xa = ka < 2 * na ? corner(above, ka) : INT32_MAX;
      int xb = kb < 2 * nb ? corner(below, kb) : INT32_MAX;
      int x = std::min(xa, xb);
      TScanPoint img{RoundToPixel(x * FM.m11 + rowX), RoundToPixel(x * FM.m12 + rowY)};
      if (inAbove && !inBelow) FScan.AddEdge(img, prev);
      if (inBelow && !inAbove) FScan.AddEdge(prev, img);
      if (xa == x) {
        FAboveBottom[ka++] = img;
        inAbove = !inAbove;
      }
      if (xb == x) {
        FBelowTop[kb++] = img;
        inBelow = !inBelow;
      }
      prev = img;
    }
    for (int k = 0; k < 2 * na; k += 2) {
      FScan.AddEdge(FAboveTop[k + 1], FAboveBottom[k + 1]);
      FScan.AddEdge(FAboveBottom[k], FAboveTop[k]);
    }
    FAboveTop.swap(FBelowTop);  // the band below is the band above on the next line
  }

  Region Fill() { return FScan.Fill(true); }

 private:
  Matrix FM;
  ScanConverter& FScan;
  std::vector<TScanPoint> FAboveTop, FAboveBottom, FBelowTop;
};

}  // namespace

Region Region::Transformed(double m11, double m12, double m21, double m22) const {
  return Transformed(m11, m12, m21, m22, 0, 0);
}

Region Region::Transformed(double m11, double m12, double m21, double m22, double dx,
                           double dy) const {
  std::vector<TRect> rects = Rects();
  return TransformCanonicalRects(rects.data(), rects.size(), m11, m12, m21, m22, dx, dy);
}

Region TransformCanonicalRects(const TRect* rects, size_t n, double m11, double m12, double m21,
                               double m22, double dx, double dy) {
  if (n == 0) return Region();
  OutlineMapper mapper({m11, m12, m21, m22, dx, dy}, n);
  const TRect* prev = nullptr;  // the band above the current one
  int prevCount = 0;
  for (size_t i = 0; i < n;) {
    size_t j = i;
    while (j < n && rects[j].Top == rects[i].Top) ++j;
    const TRect* band = &rects[i];
    int count = static_cast<int>(j - i);
    if (prev && prev->Bottom == band->Top) {
      mapper.Line(band->Top, prev, prevCount, band, count);
    } else {
      if (prev) mapper.Line(prev->Bottom, prev, prevCount, nullptr, 0);
      mapper.Line(band->Top, nullptr, 0, band, count);
    }
    prev = band;
    prevCount = count;
    i = j;
  }
  mapper.Line(prev->Bottom, prev, prevCount, nullptr, 0);
  return mapper.Fill();
}
