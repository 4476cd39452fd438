// The transform: exact quarter and half turns given with float cos and sin, scaling, and turns
// by other angles checked against the preimages of the pixel points.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "RegionTestUtil.h"
#include "platform/regions/Regions.h"
#include "platform/regions/ScanConverter.h"

namespace {

// The rotation matrix as the window animation passes it: cos and sin stored as floats.
struct Turn {
  double c, s;
  explicit Turn(double degrees) {
    double a = degrees / 180 * std::numbers::pi;
    c = static_cast<float>(std::cos(a));
    s = static_cast<float>(std::sin(a));
  }
  Region Apply(const Region& r) const { return r.Transformed(c, -s, s, c); }
};

// A region with many bands, holes, T-junctions and parts at negative coordinates.
Region Sample() {
  TPoint tri[3] = {{-30, 40}, {25, -12}, {10, 60}};
  return Region::FromEllipse(-50, -20, 40, 35)
      .Xor(Region::FromRect(-10, -5, 10, 5))
      .Union(Region::FromRect(30, -40, 70, -25))
      .Union(Region::FromPolygon(tri, 3, WINDING));
}

TEST(RegionTransform, QuarterTurnOfARectangleIsExact) {
  const TRect rects[] = {{0, 0, 4, 2}, {-7, 3, 11, 9}, {-20, -30, -5, -1}, {100, 200, 1300, 900}};
  for (const TRect& r : rects) {
    // (x, y) -> (x c + y s, -x s + y c) with c ~ 6e-17, s = 1 gives (y, -x).
    Region turned = Turn(90).Apply(Region::FromRect(r.Left, r.Top, r.Right, r.Bottom));
    EXPECT_TRUE(turned == Region::FromRect(r.Top, -r.Right, r.Bottom, -r.Left)) << Describe(turned);
    EXPECT_EQ(turned.RectCount(), 1);
  }
}

TEST(RegionTransform, QuarterAndHalfTurnsMapPixelsExactly) {
  Region r = Sample();
  TRect box = r.Extents();
  TRect turnedBox{-box.Bottom, -box.Right, -box.Top, -box.Left};
  // Pixel (x, y) covers [x, x+1) x [y, y+1); its image under a half turn is pixel (-1-x, -1-y),
  // under (x, y) -> (y, -x) pixel (y, -1-x), under (x, y) -> (-y, x) pixel (-1-y, x).
  Region half = RegionOfPixels({-box.Right, -box.Bottom, -box.Left, -box.Top},
                               [&](int x, int y) { return r.Contains(-1 - x, -1 - y); });
  Region quarter = RegionOfPixels({box.Top, -box.Right, box.Bottom, -box.Left},
                                  [&](int x, int y) { return r.Contains(-1 - y, x); });
  Region threeQuarter = RegionOfPixels({turnedBox.Left, box.Left, turnedBox.Right, box.Right},
                                       [&](int x, int y) { return r.Contains(y, -1 - x); });
  EXPECT_TRUE(Turn(180).Apply(r) == half);
  EXPECT_TRUE(Turn(-180).Apply(r) == half);
  EXPECT_TRUE(Turn(90).Apply(r) == quarter);
  EXPECT_TRUE(Turn(270).Apply(r) == threeQuarter);
  EXPECT_TRUE(Turn(-90).Apply(r) == threeQuarter);
  EXPECT_TRUE(Turn(360).Apply(r) == r);
  EXPECT_TRUE(Turn(180).Apply(Turn(180).Apply(r)) == r);
}

TEST(RegionTransform, ScalingAndMirroring) {
  Region r = Sample();
  TRect b = r.Extents();
  Region doubled = RegionOfPixels({2 * b.Left, 2 * b.Top, 2 * b.Right, 2 * b.Bottom},
                                  [&](int x, int y) { return r.Contains(x >> 1, y >> 1); });
  Region mirrored = RegionOfPixels({-b.Right, b.Top, -b.Left, b.Bottom},
                                   [&](int x, int y) { return r.Contains(-1 - x, y); });
  EXPECT_TRUE(r.Transformed(2, 0, 0, 2) == doubled);
  EXPECT_TRUE(r.Transformed(-1, 0, 0, 1) == mirrored);
  EXPECT_TRUE(r.Transformed(1, 0, 0, 1, 7, -3) == r.Offset(7, -3));
  EXPECT_TRUE(r.Transformed(0, 0, 0, 0).IsEmpty()) << "a singular matrix leaves no area";
  EXPECT_TRUE(Region().Transformed(0.5, 0.2, -0.3, 0.9).IsEmpty());
  // Images far outside the int range are clamped, not wrapped.
  Region huge = Region::FromRect(-10, 0, 10, 4).Transformed(1e12, 0, 0, 1);
  EXPECT_EQ(huge.Extents(), TRect(-(1 << 30), 0, 1 << 30, 4));
  EXPECT_TRUE(r.Transformed(std::nan(""), 0, 0, 1).SelfCheck()) << "no overflow on NaN";
}

// A turn about a point is the turn of the region moved so that the point is the origin, moved
// back: whole-pixel offsets are exact, so the pixels are the same.
TEST(RegionTransform, TurnAboutAPointIsOffsetTurnOffset) {
  Region r = Sample();
  for (double degrees : {37.0, -123.4, 90.0, 1.6, 180.0}) {
    Turn t(degrees);
    for (TPoint origin : {TPoint{0, 0}, TPoint{12, -7}, TPoint{-301, 455}}) {
      Region about = r.TransformedAbout(origin, t.c, -t.s, t.s, t.c);
      Region moved = t.Apply(r.Offset(-origin.x, -origin.y)).Offset(origin.x, origin.y);
      EXPECT_TRUE(about == moved) << degrees << " about " << origin.x << "," << origin.y;
    }
  }
  EXPECT_TRUE(Region().TransformedAbout({5, 5}, 0, 1, -1, 0).IsEmpty());
}

// Distance from the point p to the nearest of the rectangles (0 inside one).
double DistanceTo(const std::vector<TRect>& rects, double x, double y) {
  double best = 1e300;
  for (const TRect& q : rects) {
    double dx = std::max({q.Left - x, 0.0, x - q.Right}),
           dy = std::max({q.Top - y, 0.0, y - q.Bottom});
    best = std::min(best, dx * dx + dy * dy);
  }
  return std::sqrt(best);
}

// Every pixel whose point maps back well inside the region belongs to the image (no cracks
// between neighbouring rectangles' images), and none whose point maps back well outside.
// Rounding moves a corner by at most half a pixel on each axis, and an edge with its corners, so
// "well" is more than sqrt(1/2) pixels away from the region's boundary.
TEST(RegionTransform, TurnsCoverExactlyThePreimage) {
  Region r = Sample();
  const std::vector<TRect> in = r.Rects();
  TRect area = r.Extents();
  area = {area.Left - 3, area.Top - 3, area.Right + 3, area.Bottom + 3};
  const std::vector<TRect> out =
      Region::FromRect(area.Left, area.Top, area.Right, area.Bottom).Xor(r).Rects();
  const double margin = 0.75;
  for (double degrees : {37.0, -37.0, 1.6, 80.0, 123.4, 200.0, -315.0}) {
    SCOPED_TRACE(degrees);
    Turn t(degrees);
    Region img = t.Apply(r);
    ASSERT_TRUE(img.SelfCheck());
    TRect box = img.Extents();
    double det = t.c * t.c + t.s * t.s;
    int wrong = 0, checked = 0;
    for (int Y = box.Top - 2; Y < box.Bottom + 2; ++Y) {
      for (int X = box.Left - 2; X < box.Right + 2; ++X) {
        // Inverse of (x, y) -> (x c + y s, -x s + y c).
        double x = (X * t.c - Y * t.s) / det, y = (X * t.s + Y * t.c) / det;
        const double toRegion = DistanceTo(in, x, y);
        if (toRegion == 0 && DistanceTo(out, x, y) > margin) {
          ++checked;
          wrong += !img.Contains(X, Y);
        } else if (toRegion > margin) {
          ++checked;
          wrong += img.Contains(X, Y);
        }
      }
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_GT(checked, 5000);
  }
}

// Every rectangle's image filled on its own terms: each edge split at the corners of other
// rectangles that lie on it, all four edges of every rectangle given to one winding scan. The
// shared pieces cancel, so this must give exactly the transform's pixels.
Region EveryRectangleImage(const Region& r, double m11, double m12, double m21, double m22) {
  std::vector<TRect> rects = r.Rects();
  std::vector<TPoint> corners;
  for (const TRect& q : rects) {
    corners.insert(corners.end(),
                   {{q.Left, q.Top}, {q.Right, q.Top}, {q.Left, q.Bottom}, {q.Right, q.Bottom}});
  }
  auto image = [&](int x, int y) {
    return TScanPoint{std::llround(x * m11 + y * m21), std::llround(x * m12 + y * m22)};
  };
  ScanConverter scan;
  // The edge from a to b (axis-parallel) in pieces between the corners on it.
  auto edge = [&](TPoint a, TPoint b) {
    std::vector<TPoint> cuts{a, b};
    for (TPoint c : corners) {
      bool on = a.y == b.y ? c.y == a.y && c.x > std::min(a.x, b.x) && c.x < std::max(a.x, b.x)
                           : c.x == a.x && c.y > std::min(a.y, b.y) && c.y < std::max(a.y, b.y);
      if (on) cuts.push_back(c);
    }
    std::sort(cuts.begin(), cuts.end(), [&](TPoint p, TPoint q) {
      return std::abs(p.x - a.x) + std::abs(p.y - a.y) < std::abs(q.x - a.x) + std::abs(q.y - a.y);
    });
    for (size_t i = 0; i + 1 < cuts.size(); ++i) {
      scan.AddEdge(image(cuts[i].x, cuts[i].y), image(cuts[i + 1].x, cuts[i + 1].y));
    }
  };
  for (const TRect& q : rects) {
    edge({q.Left, q.Top}, {q.Right, q.Top});
    edge({q.Right, q.Top}, {q.Right, q.Bottom});
    edge({q.Right, q.Bottom}, {q.Left, q.Bottom});
    edge({q.Left, q.Bottom}, {q.Left, q.Top});
  }
  return scan.Fill(true);
}

TEST(RegionTransform, OutlineGivesThePixelsOfEveryRectangleImage) {
  Region r = Sample();
  for (double degrees : {37.0, -11.0, 90.0, 200.0}) {
    Turn t(degrees);
    Region outline = t.Apply(r);
    EXPECT_TRUE(outline == EveryRectangleImage(r, t.c, -t.s, t.s, t.c)) << degrees;
  }
  EXPECT_TRUE(r.Transformed(1.3, 0.4, -0.7, 0.9) == EveryRectangleImage(r, 1.3, 0.4, -0.7, 0.9));
}

// The scan's two methods agree on outlines of short and of long edges, with both fill rules.
TEST(RegionTransform, BothScanMethodsGiveThePixelsOfTheOther) {
  std::mt19937 rng(37);
  std::uniform_int_distribution<int64_t> coord(-400, 400);
  for (int round = 0; round < 200; ++round) {
    // Every other outline is flat, so that its edges cross few rows each.
    std::vector<TScanPoint> pts(3 + round % 9);
    for (TScanPoint& p : pts) p = {coord(rng), round % 2 ? coord(rng) / 40 : coord(rng)};
    for (bool winding : {true, false}) {
      Region fills[2];
      for (auto method : {ScanConverter::Method::ByRows, ScanConverter::Method::ByEvents}) {
        ScanConverter scan;
        for (size_t i = 0; i < pts.size(); ++i) scan.AddEdge(pts[i], pts[(i + 1) % pts.size()]);
        fills[method == ScanConverter::Method::ByEvents] = scan.Fill(winding, method);
      }
      ASSERT_TRUE(fills[0] == fills[1]) << Describe(fills[0]) << " / " << Describe(fills[1]);
    }
  }
}

}  // namespace
