// Region: a set of pixels, kept as y-x banded rectangles.
//
// Invariant (every Region, after every operation; SelfCheck() tests it):
//   - the rectangles are y-x banded: sorted by Top, then by Left; rectangles that share a
//     vertical span form a band, all of a band's rectangles have the same Top and Bottom, and
//     bands do not overlap vertically;
//   - right and bottom edges are exclusive (a rectangle covers Left <= x < Right,
//     Top <= y < Bottom);
//   - there are no empty rectangles; rectangles of a band neither overlap nor touch;
//   - two vertically adjacent bands with the same horizontal spans are merged into one.
// So a pixel set has exactly one representation, and equality of regions is equality of
// their rectangle lists. The empty region has no rectangles and the extents {0, 0, 0, 0}.
//
// Storage is pixman's 32-bit regions, whose invariant is the one above. Union and exclusive or
// are one sweep over both band lists (RegionSweep.cpp); ellipses, polygons and transforms are
// scan-converted here straight into bands. Each thread keeps a few storage blocks of freed
// regions for the next ones it builds (RegionStorage.cpp).
//
// Pixel rules:
//   - Polygons and transformed rectangles: pixel (x, y) belongs when the point (x, y) itself
//     lies inside under the fill rule. A point exactly on an edge belongs when the inside is
//     to its right (a left edge) or, on a horizontal edge, below it (a top edge); on a right or
//     bottom edge it does not. So the rectangle polygon (0,0) (4,0) (4,4) (0,4) covers the
//     same 16 pixels as FromRect(0, 0, 4, 4), whatever its orientation, and the triangle
//     (0,0) (4,0) (0,4) covers rows 0 to 3 with 4, 3, 2 and 1 pixels from x = 0. A polygon and
//     its point reflection through the origin cover pixel sets mirrored by (x, y) -> (-x, -y)
//     except at pixel points lying exactly on an edge: the reflection turns a left edge into a
//     right one, and the edge rule then decides differently.
//   - Transforms map the rectangles' corners, round each mapped coordinate to the nearest
//     whole pixel (halves away from zero; so turns by multiples of 90 degrees given with float
//     cos and sin are exact) and fill the images together with the non-zero rule, as polygons
//     by the rule above. A single rectangle thus turns as the polygon of its rounded corners. Each
//     rectangle's edges are split at the corners of its neighbours that lie on them, so
//     neighbouring images share their edges exactly and leave no cracks; the shared pieces
//     cancel, and filling the outline alone gives the same pixels.
//   - Ellipses in the box [l, r) x [t, b) (put in order first) stop a pixel short: the
//     ellipse is inscribed in the box shrunk by one pixel on the right and at the bottom, the
//     w = r - l - 1 columns from l and the h = b - t - 1 rows from t; a box with a side of 0 or 1
//     is empty. Every row of the w x h pixels holds one span, symmetric about the middle, from
//     the outermost pixel that belongs on the left to the one on the right. Which pixels belong
//     is an outline walk that keeps each pixel whose error is no larger than its neighbour's
//     towards the centre: in doubled coordinates about the centre of the w x h pixels, pixel
//     centres are (X, Y) with X = 2x + 1 - w, Y = 2y + 1 - h (x, y counted from the box's
//     corner), the curve runs through the outermost pixel centres, A = w - 1, B = h - 1 and
//     F(X, Y) = B^2 X^2 + A^2 Y^2 - A^2 B^2. Where the curve is steep (B^2 |X| >= A^2 |Y|) the
//     walk goes row by row and pixel (X, Y) belongs when |X| < 2 or
//     F(|X| - 2, Y) + F(|X|, Y) <= 0; where it is flat (B^2 |X| < A^2 |Y|) it goes column by
//     column and the pixel belongs when |Y| < 2 or F(X, |Y| - 2) + F(X, |Y|) <= 0. Exact
//     integer arithmetic; the set is symmetric about both axes of the box, and each row is
//     found by stepping from the row before, so the cost is linear in the box's sides.
//     Every reference ellipse of ../shared/fixtures comes out pixel for pixel.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/rtl/Types.h"

struct pixman_region32;

class Region {  // copyable, movable value type; empty by default
 public:
  Region();
  Region(const Region& o);
  Region(Region&& o) noexcept;
  Region& operator=(const Region& o);
  Region& operator=(Region&& o) noexcept;
  ~Region();

  static Region FromRect(int l, int t, int r, int b);     // swapped pair put in order
  static Region FromEllipse(int l, int t, int r, int b);  // a pixel short (above)
  // The union of the ellipses of boxes[0..n-1], each by FromEllipse's rule, in one pass over
  // their rows without building each ellipse's region first.
  static Region FromEllipses(const TRect* boxes, int n);
  // The closed polygon through pts[0..n-1]; fillMode WINDING (2) fills by the non-zero rule,
  // any other mode by the even-odd rule (ALTERNATE). Fewer than three points: empty.
  static Region FromPolygon(const TPoint* pts, int n, int fillMode);
  // Several closed polygons filled together: polygon i has counts[i] points, taken from pts one
  // after the other; each closes on its own, and the fill rule counts all their edges. Under
  // WINDING, polygons that all run the same way round fill their union.
  static Region FromPolyPolygon(const TPoint* pts, const int* counts, int polygons, int fillMode);
  static Region FromBands(const std::vector<TRect>& banded);    // already y-x banded
  static Region FromRects(const std::vector<TRect>& anyRects);  // union of arbitrary rects
  static Region FromMask(const std::vector<uint8_t>& mask, int w, int h, int originX, int originY);

  Region Union(const Region& o) const;
  Region Xor(const Region& o) const;
  Region Offset(int dx, int dy) const;
  void OffsetInPlace(int dx, int dy);
  // Images of the region's pixels under (x, y) -> (x m11 + y m21, x m12 + y m22)
  Region Transformed(double m11, double m12, double m21, double m22) const;
  // The same with a translation (dx, dy) added to every mapped point before rounding.
  Region Transformed(double m11, double m12, double m21, double m22, double dx, double dy) const;
  // The image about `origin`: the same pixels as Offset(-origin.x, -origin.y), then
  // Transformed(m11, m12, m21, m22), then Offset(origin.x, origin.y), in one pass.
  Region TransformedAbout(TPoint origin, double m11, double m12, double m21, double m22) const;

  bool IsEmpty() const;
  TRect Extents() const;  // {0,0,0,0} when empty
  bool Contains(int x, int y) const;
  int64_t PixelCount() const;
  std::vector<TRect> Rects() const;  // y-x banded, right/bottom exclusive
  int RectCount() const;
  std::vector<uint8_t> ToMask(const TRect& area) const;  // 1 byte per pixel of `area`
  bool SelfCheck() const;                                // invariants hold
  friend bool operator==(const Region&, const Region&);

 private:
  struct Free {
    void operator()(pixman_region32* r) const;
  };
  using Ptr = std::unique_ptr<pixman_region32, Free>;
  explicit Region(Ptr p);
  Ptr FRgn;  // nullptr for an empty region, which holds no storage

  friend class RegionAccess;
};
