// Rectangles, ellipses and polygons against hand-computed pixel sets.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "RegionTestUtil.h"
#include "platform/regions/Regions.h"

namespace {

struct ShapeCase {
  const char* name;
  Region got;
  std::vector<TRect> want;  // the expected pixels as rectangles
};

Region Poly(std::vector<TPoint> pts, int mode = WINDING) {
  return Region::FromPolygon(pts.data(), static_cast<int>(pts.size()), mode);
}

TEST(RegionShapes, MatchHandComputedPixelSets) {
  const ShapeCase cases[] = {
      {"rect", Region::FromRect(0, 0, 3, 2), {{0, 0, 3, 2}}},
      {"rect inverted x and y", Region::FromRect(3, 2, 0, 0), {{0, 0, 3, 2}}},
      {"rect inverted x", Region::FromRect(5, -4, -2, -1), {{-2, -4, 5, -1}}},
      {"rect zero width", Region::FromRect(4, 0, 4, 9), {}},
      {"rect zero height", Region::FromRect(0, 7, 9, 7), {}},
      {"ellipse zero width", Region::FromEllipse(3, 0, 3, 8), {}},
      {"ellipse zero height", Region::FromEllipse(-5, 2, 5, 2), {}},
      {"ellipse 1 x 1", Region::FromEllipse(2, 2, 3, 3), {{2, 2, 3, 3}}},
      {"ellipse 2 x 2", Region::FromEllipse(0, 0, 2, 2), {{0, 0, 2, 2}}},
      // Centres at (x + 1/2, y + 1/2) inside the ellipse through the box's edge midpoints.
      {"ellipse 8 x 6",
       Region::FromEllipse(0, 0, 8, 6),
       {{2, 0, 6, 1}, {1, 1, 7, 2}, {0, 2, 8, 4}, {1, 4, 7, 5}, {2, 5, 6, 6}}},
      {"ellipse 8 x 6 inverted box",
       Region::FromEllipse(8, 6, 0, 0),
       {{2, 0, 6, 1}, {1, 1, 7, 2}, {0, 2, 8, 4}, {1, 4, 7, 5}, {2, 5, 6, 6}}},
      {"ellipse 5 x 5 at negative coordinates",
       Region::FromEllipse(-5, -5, 0, 0),
       {{-4, -5, -1, -4}, {-5, -4, 0, -1}, {-4, -1, -1, 0}}},
      {"ellipse 1 x 4 column", Region::FromEllipse(0, 0, 1, 4), {{0, 0, 1, 4}}},
      {"triangle clockwise",
       Poly({{0, 0}, {4, 0}, {0, 4}}),
       {{0, 0, 4, 1}, {0, 1, 3, 2}, {0, 2, 2, 3}, {0, 3, 1, 4}}},
      {"triangle counter-clockwise",
       Poly({{0, 0}, {0, 4}, {4, 0}}),
       {{0, 0, 4, 1}, {0, 1, 3, 2}, {0, 2, 2, 3}, {0, 3, 1, 4}}},
      {"rectangle polygon", Poly({{1, 1}, {5, 1}, {5, 3}, {1, 3}}), {{1, 1, 5, 3}}},
      {"square wound twice, winding",
       Poly({{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 0}, {4, 0}, {4, 4}, {0, 4}}),
       {{0, 0, 4, 4}}},
      {"square wound twice, alternate",
       Poly({{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 0}, {4, 0}, {4, 4}, {0, 4}}, ALTERNATE),
       {}},
      // Two overlapping squares traced as one self-intersecting outline.
      {"overlapping loops, winding",
       Poly({{0, 0}, {6, 0}, {6, 6}, {0, 6}, {0, 0}, {2, 2}, {8, 2}, {8, 8}, {2, 8}, {2, 2}}),
       {{0, 0, 6, 2}, {0, 2, 8, 6}, {2, 6, 8, 8}}},
      {"overlapping loops, alternate",
       Poly({{0, 0}, {6, 0}, {6, 6}, {0, 6}, {0, 0}, {2, 2}, {8, 2}, {8, 8}, {2, 8}, {2, 2}},
            ALTERNATE),
       {{0, 0, 6, 2}, {0, 2, 2, 6}, {6, 2, 8, 6}, {2, 6, 8, 8}}},
      // A bow tie: the halves wind in opposite senses and both are filled.
      {"bow tie",
       Poly({{0, 0}, {4, 4}, {4, 0}, {0, 4}}),
       {{0, 1, 1, 2}, {3, 1, 4, 2}, {0, 2, 4, 3}, {0, 3, 1, 4}, {3, 3, 4, 4}}},
      {"collinear points", Poly({{0, 0}, {5, 5}, {10, 10}}), {}},
      {"one point repeated", Poly({{7, 7}, {7, 7}, {7, 7}, {7, 7}}), {}},
      {"two points", Poly({{0, 0}, {9, 9}}), {}},
      {"no points", Poly({}), {}},
  };
  for (const ShapeCase& c : cases) {
    SCOPED_TRACE(c.name);
    Region want = Region::FromRects(c.want);
    EXPECT_TRUE(c.got.SelfCheck());
    EXPECT_TRUE(c.got == want) << "got " << Describe(c.got) << " want " << Describe(want);
  }
}

TEST(RegionShapes, EllipseIsSymmetricAboutBothAxesOfItsBox) {
  const TRect boxes[] = {{0, 0, 640, 360},     {-7, 3, 30, 20}, {10, 10, 11, 40},
                         {-300, -200, -1, -2}, {5, 5, 8, 6},    {0, 0, 333, 777}};
  for (const TRect& b : boxes) {
    Region e = Region::FromEllipse(b.Left, b.Top, b.Right, b.Bottom);
    Region mirrored = RegionOfPixels(b, [&](int x, int y) {
      return e.Contains(b.Left + b.Right - 1 - x, y) && e.Contains(x, b.Top + b.Bottom - 1 - y);
    });
    EXPECT_TRUE(e == mirrored) << b.Left << "," << b.Top;
    EXPECT_TRUE(e == Region::FromEllipse(0, 0, b.Width(), b.Height()).Offset(b.Left, b.Top));
    TRect ext = e.Extents();
    EXPECT_TRUE(ext == b) << "ellipse reaches every edge of its box";
  }
}

TEST(RegionShapes, EllipseHoldsEveryPixelWellInside) {
  const int w = 101, h = 37;
  Region e = Region::FromEllipse(0, 0, w, h);
  Region inside = RegionOfPixels({0, 0, w, h}, [&](int x, int y) {
    double u = (x + 0.5 - w / 2.0) / (w / 2.0), v = (y + 0.5 - h / 2.0) / (h / 2.0);
    return u * u + v * v <= 0.999;
  });
  Region outside = RegionOfPixels({0, 0, w, h}, [&](int x, int y) {
    double u = (x + 0.5 - w / 2.0) / (w / 2.0), v = (y + 0.5 - h / 2.0) / (h / 2.0);
    return u * u + v * v > 1.001;
  });
  EXPECT_TRUE(e.Union(inside) == e);
  EXPECT_EQ(e.Xor(outside).PixelCount(), e.PixelCount() + outside.PixelCount());
}

// Boxes whose squared semi-axes overflow 64-bit products take the wide arithmetic.
TEST(RegionShapes, LargeEllipseKeepsTheRule) {
  const int64_t l = -60000, t = -20000, r = 60000, b = 20000;
  Region e = Region::FromEllipse(l, t, r, b);
  EXPECT_TRUE(e.SelfCheck());
  EXPECT_EQ(e.Extents(), TRect(l, t, r, b));
  using i128 = __int128;
  const i128 A = r - l, B = b - t;
  auto inside = [&](int64_t x, int64_t y) {
    i128 X = 2 * x + 1 - l - r, Y = 2 * y + 1 - t - b;
    return X * X * B * B + Y * Y * A * A <= A * A * B * B;
  };
  const std::vector<TRect> row = e.Rects();
  for (int y = t; y < b; y += 997) {
    auto band = std::find_if(row.begin(), row.end(),
                             [&](const TRect& q) { return q.Top <= y && y < q.Bottom; });
    ASSERT_NE(band, row.end());
    EXPECT_TRUE(inside(band->Left, y) && inside(band->Right - 1, y)) << y;
    EXPECT_FALSE(inside(band->Left - 1, y) || inside(band->Right, y)) << y;
  }
}

// Slopes and extents whose products need more than 64 bits.
TEST(RegionShapes, PolygonWithHugeExtent) {
  const int rows = 100000;
  for (int64_t width : {int64_t{2000000000}, int64_t{2000000001}}) {
    TPoint tri[3] = {{0, 0}, {static_cast<int>(width), rows}, {0, rows}};
    Region p = Region::FromPolygon(tri, 3, WINDING);
    // Row y runs from 0 to the hypotenuse at x = width y / rows, that point excluded.
    int64_t want = 0;
    for (int64_t y = 0; y < rows; ++y) want += (width * y + rows - 1) / rows;
    EXPECT_EQ(p.PixelCount(), want) << width;
    EXPECT_TRUE(p.SelfCheck());
  }
}

// True when the point lies on the segment from a to b (exact integer test).
bool OnSegment(TPoint p, TPoint a, TPoint b) {
  int64_t cross = int64_t(b.x - a.x) * (p.y - a.y) - int64_t(b.y - a.y) * (p.x - a.x);
  return cross == 0 && std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) &&
         std::min(a.y, b.y) <= p.y && p.y <= std::max(a.y, b.y);
}

TEST(RegionShapes, PolygonAndItsPointReflectionCoverMirroredPixels) {
  // Pixel (x, y) of a polygon maps to pixel (-x, -y) of the polygon with negated vertices.
  // Points exactly on an edge are the exception the left/top rule makes: the reflection turns
  // a left edge into a right one.
  const std::vector<std::vector<TPoint>> polys = {
      {{0, 0}, {4, 0}, {0, 4}},
      {{1, 1}, {41, 7}, {13, 29}},
      {{-20, -3}, {17, 40}, {3, -11}, {30, 12}, {-9, 25}},
      {{0, 0}, {30, 0}, {30, 20}, {10, 20}, {10, 10}, {20, 10}, {20, 30}, {0, 30}},
  };
  for (const auto& p : polys) {
    std::vector<TPoint> q;
    for (TPoint v : p) q.push_back({-v.x, -v.y});
    int n = static_cast<int>(p.size());
    Region a = Region::FromPolygon(p.data(), n, WINDING);
    Region b = Region::FromPolygon(q.data(), n, WINDING);
    TRect box = a.Extents();
    int onEdges = 0;
    for (int y = box.Top - 1; y <= box.Bottom; ++y) {
      for (int x = box.Left - 1; x <= box.Right; ++x) {
        bool onEdge = false;
        for (int i = 0; i < n; ++i) onEdge = onEdge || OnSegment({x, y}, p[i], p[(i + 1) % n]);
        if (onEdge) {
          ++onEdges;
          continue;
        }
        ASSERT_EQ(a.Contains(x, y), b.Contains(-x, -y)) << x << "," << y;
      }
    }
    EXPECT_GT(onEdges, 0);
  }
}

}  // namespace
