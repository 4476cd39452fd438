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
  OutlineMapper(const TRegionMap& m, size_t rects)
      : FM(m), FScan(ScanConverter::ForThisThread()), FCorners(ThreadCorners()) {
    FScan.Reserve(rects * 4 + 4);
    FCorners.aboveTop.clear();
  }

  // The line y between the bottom edge of `above` and the top edge of `below`; either may
  // have no rectangles.
  void Line(int y, const pixman_box32_t* above, int na, const pixman_box32_t* below, int nb) {
    const int64_t oy = int64_t{y} - FM.oy;
    const double rowX = oy * FM.m21 + FM.dx, rowY = oy * FM.m22 + FM.dy;
    FAboveBottom.resize(2 * na);
    FBelowTop.resize(2 * nb);
    // Corner k of a band: k even is rectangle k/2's left edge, k odd its right edge.
    auto corner = [](const pixman_box32_t* band, int k) {
      return k & 1 ? band[k >> 1].x2 : band[k >> 1].x1;
    };
    int ka = 0, kb = 0;
    bool inAbove = false, inBelow = false;
    TScanPoint prev{};
    while (ka < 2 * na || kb < 2 * nb) {
      int xa = ka < 2 * na ? corner(above, ka) : INT32_MAX;
      int xb = kb < 2 * nb ? corner(below, kb) : INT32_MAX;
      int x = std::min(xa, xb);
      const int64_t ox = int64_t{x} - FM.ox;
      TScanPoint img{RoundToPixel(ox * FM.m11 + rowX) + FM.ox,
                     RoundToPixel(ox * FM.m12 + rowY) + FM.oy};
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
  // The images of the corners of the band above the line (its top and its bottom corners) and
  // of the band below it (its top corners); this thread's, kept from one region to the next.
  struct Corners {
    std::vector<TScanPoint> aboveTop, aboveBottom, belowTop;
  };
  static Corners& ThreadCorners() {
    thread_local Corners corners;
    return corners;
  }
  TRegionMap FM;
  ScanConverter& FScan;
  Corners& FCorners;
  std::vector<TScanPoint>& FAboveTop = FCorners.aboveTop;
  std::vector<TScanPoint>& FAboveBottom = FCorners.aboveBottom;
  std::vector<TScanPoint>& FBelowTop = FCorners.belowTop;
};

}  // namespace

Region Region::Transformed(double m11, double m12, double m21, double m22) const {
  return Transformed(m11, m12, m21, m22, 0, 0);
}

Region Region::Transformed(double m11, double m12, double m21, double m22, double dx,
                           double dy) const {
  int n = 0;
  const pixman_box32_t* boxes = pixman_region32_rectangles(RegionAccess::Get(*this), &n);
  return TransformCanonicalBoxes(boxes, n, {m11, m12, m21, m22, dx, dy});
}

Region Region::TransformedAbout(TPoint origin, double m11, double m12, double m21,
                                double m22) const {
  int n = 0;
  const pixman_box32_t* boxes = pixman_region32_rectangles(RegionAccess::Get(*this), &n);
  return TransformCanonicalBoxes(boxes, n, {m11, m12, m21, m22, 0, 0, origin.x, origin.y});
}

Region TransformCanonicalBoxes(const pixman_box32_t* boxes, size_t n, const TRegionMap& map) {
  if (n == 0) return Region();
  OutlineMapper mapper(map, n);
  const pixman_box32_t* prev = nullptr;  // the band above the current one
  int prevCount = 0;
  for (size_t i = 0; i < n;) {
    size_t j = i;
    while (j < n && boxes[j].y1 == boxes[i].y1) ++j;
    const pixman_box32_t* band = &boxes[i];
    int count = static_cast<int>(j - i);
    if (prev && prev->y2 == band->y1) {
      mapper.Line(band->y1, prev, prevCount, band, count);
    } else {
      if (prev) mapper.Line(prev->y2, prev, prevCount, nullptr, 0);
      mapper.Line(band->y1, nullptr, 0, band, count);
    }
    prev = band;
    prevCount = count;
    i = j;
  }
  mapper.Line(prev->y2, prev, prevCount, nullptr, 0);
  return mapper.Fill();
}
