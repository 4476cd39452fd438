// Rectangles, ellipses and polygons against hand-computed pixel sets.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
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
      // An ellipse leaves out the box's last column and row: (r - l - 1) x (b - t - 1) pixels
      // from (l, t); a side of 0 or 1 is empty.
      {"ellipse zero width", Region::FromEllipse(3, 0, 3, 8), {}},
      {"ellipse zero height", Region::FromEllipse(-5, 2, 5, 2), {}},
      {"ellipse box 1 x 1", Region::FromEllipse(2, 2, 3, 3), {}},
      {"ellipse box 1 x 9", Region::FromEllipse(0, 0, 1, 9), {}},
      {"ellipse box 2 x 2", Region::FromEllipse(0, 0, 2, 2), {{0, 0, 1, 1}}},
      {"ellipse box 2 x 5: one column", Region::FromEllipse(0, 0, 2, 5), {{0, 0, 1, 4}}},
      {"ellipse box 6 x 2: one row", Region::FromEllipse(0, 0, 6, 2), {{0, 0, 5, 1}}},
      {"ellipse box 4 x 4: a cross",
       Region::FromEllipse(0, 0, 4, 4),
       {{1, 0, 2, 1}, {0, 1, 3, 2}, {1, 2, 2, 3}}},
      {"ellipse box 8 x 6",
       Region::FromEllipse(0, 0, 8, 6),
       {{2, 0, 5, 1}, {0, 1, 7, 4}, {2, 4, 5, 5}}},
      {"ellipse box 8 x 6 inverted",
       Region::FromEllipse(8, 6, 0, 0),
       {{2, 0, 5, 1}, {0, 1, 7, 4}, {2, 4, 5, 5}}},
      {"ellipse box 9 x 7",
       Region::FromEllipse(0, 0, 9, 7),
       {{2, 0, 6, 1}, {1, 1, 7, 2}, {0, 2, 8, 4}, {1, 4, 7, 5}, {2, 5, 6, 6}}},
      {"ellipse box 5 x 5 at negative coordinates",
       Region::FromEllipse(-5, -5, 0, 0),
       {{-4, -5, -2, -4}, {-5, -4, -1, -2}, {-4, -2, -2, -1}}},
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
  const TRect boxes[] = {{0, 0, 640, 360},     {-7, 3, 30, 20}, {10, 10, 12, 40},
                         {-300, -200, -1, -2}, {5, 5, 8, 7},    {0, 0, 333, 777}};
  for (const TRect& b : boxes) {
    const TRect pixels{b.Left, b.Top, b.Right - 1, b.Bottom - 1};
    Region e = Region::FromEllipse(b.Left, b.Top, b.Right, b.Bottom);
    Region mirrored = RegionOfPixels(pixels, [&](int x, int y) {
      return e.Contains(pixels.Left + pixels.Right - 1 - x, y) &&
             e.Contains(x, pixels.Top + pixels.Bottom - 1 - y);
    });
    EXPECT_TRUE(e == mirrored) << b.Left << "," << b.Top;
    EXPECT_TRUE(e == Region::FromEllipse(0, 0, b.Width(), b.Height()).Offset(b.Left, b.Top));
    EXPECT_EQ(e.Extents(), pixels) << "the ellipse reaches every edge of the shrunk box";
  }
}

// The ellipse rule of Region.h, pixel by pixel with exact arithmetic: in doubled coordinates
// about the centre of the w x h pixels, the outermost pixels of a row that pass the test of
// their part of the curve, and everything between them.
Region EllipseByTheRule(int64_t l, int64_t t, int64_t w, int64_t h, int64_t firstRow,
                        int64_t rowStep) {
  using i128 = __int128;
  const i128 A = w - 1, B = h - 1;
  auto F = [&](i128 X, i128 Y) { return B * B * X * X + A * A * Y * Y - A * A * B * B; };
  auto belongs = [&](i128 X, i128 Y) {
    X = X < 0 ? -X : X;
    Y = Y < 0 ? -Y : Y;
    if (B * B * X < A * A * Y) return Y < 2 || F(X, Y - 2) + F(X, Y) <= 0;
    return X < 2 || F(X - 2, Y) + F(X, Y) <= 0;
  };
  std::vector<TRect> rows;
  for (int64_t y = firstRow; y < h; y += rowStep) {
    int64_t x = 0;  // the leftmost pixel that belongs, found from the left edge of the box
    while (x < w && !belongs(2 * x - A, 2 * y - B)) ++x;
    if (x < w) rows.emplace_back(l + x, t + y, l + w - x, t + y + 1);
  }
  return Region::FromRects(rows);
}

TEST(RegionShapes, EllipseFollowsItsRuleForEveryBoxUpTo40Pixels) {
  for (int w = 1; w <= 40; ++w) {
    for (int h = 1; h <= 40; ++h) {
      Region e = Region::FromEllipse(-7, 11, -7 + w + 1, 11 + h + 1);
      ASSERT_TRUE(e == EllipseByTheRule(-7, 11, w, h, 0, 1)) << w << " x " << h;
    }
  }
  for (TSize s : {TSize{1000, 3}, TSize{3, 1000}, TSize{997, 2}, TSize{640, 480}, TSize{81, 601}}) {
    Region e = Region::FromEllipse(0, 0, s.cx + 1, s.cy + 1);
    EXPECT_TRUE(e == EllipseByTheRule(0, 0, s.cx, s.cy, 0, 1)) << s.cx << " x " << s.cy;
  }
}

// Independent of the rule's details: every pixel of the ellipse lies within one pixel of the
// ellipse through the centres of the outermost pixels.
TEST(RegionShapes, EllipseStaysWithinAPixelOfTheCurve) {
  for (TSize s : {TSize{101, 37}, TSize{38, 250}, TSize{700, 700}}) {
    const double a = (s.cx - 1) / 2.0, b = (s.cy - 1) / 2.0;
    auto inEllipse = [&](int x, int y, double grow) {
      double u = (x - a) / (a + grow), v = (y - b) / (b + grow);
      return u * u + v * v <= 1;
    };
    Region e = Region::FromEllipse(0, 0, s.cx + 1, s.cy + 1);
    Region inside =
        RegionOfPixels({0, 0, s.cx, s.cy}, [&](int x, int y) { return inEllipse(x, y, -1); });
    Region near = RegionOfPixels({-1, -1, s.cx + 1, s.cy + 1},
                                 [&](int x, int y) { return inEllipse(x, y, 1); });
    EXPECT_TRUE(e.Union(inside) == e) << s.cx << " x " << s.cy;
    EXPECT_TRUE(e.Union(near) == near) << s.cx << " x " << s.cy;
  }
}

// Semi-axes past 2^19 take the wide arithmetic; every 97th row is checked against the rule.
TEST(RegionShapes, LargeEllipseKeepsTheRule) {
  const int64_t l = -300000, t = -1500, w = 600001, h = 3001;
  Region e = Region::FromEllipse(l, t, l + w + 1, t + h + 1);
  EXPECT_TRUE(e.SelfCheck());
  EXPECT_EQ(e.Extents(), TRect(l, t, l + w, t + h));
  Region sampled = Region::FromRects([&] {
    std::vector<TRect> rows;
    for (int64_t y = 5; y < h; y += 97) {
      for (const TRect& r : e.Rects())
        if (r.Top <= t + y && t + y < r.Bottom)
          rows.emplace_back(r.Left, t + y, r.Right, t + y + 1);
    }
    return rows;
  }());
  EXPECT_TRUE(sampled == EllipseByTheRule(l, t, w, h, 5, 97));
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

// Several polygons in one fill: the fill rule counts every polygon's edges, so polygons that all
// run the same way round fill their union under WINDING (overlaps included), while polygons run
// the opposite ways cancel where they overlap; under ALTERNATE overlaps are left out.
TEST(RegionShapes, PolyPolygonCountsTheEdgesOfEveryPolygon) {
  std::mt19937 rng(24);
  std::uniform_int_distribution<int> coord(-60, 60);
  for (int round = 0; round < 100; ++round) {
    std::vector<TPoint> pts;
    std::vector<int> counts;
    Region unionOfAll;
    for (int i = 0, n = 1 + round % 5; i < n; ++i) {
      TPoint a{coord(rng), coord(rng)}, b{coord(rng), coord(rng)}, c{coord(rng), coord(rng)};
      const int64_t turn = int64_t{b.x - a.x} * (c.y - a.y) - int64_t{b.y - a.y} * (c.x - a.x);
      if (turn < 0) std::swap(b, c);  // every triangle the same way round
      pts.insert(pts.end(), {a, b, c});
      counts.push_back(3);
      unionOfAll = unionOfAll.Union(Poly({a, b, c}));
    }
    Region filled = Region::FromPolyPolygon(pts.data(), counts.data(),
                                            static_cast<int>(counts.size()), WINDING);
    ASSERT_TRUE(filled.SelfCheck());
    ASSERT_TRUE(filled == unionOfAll) << Describe(filled) << " / " << Describe(unionOfAll);
  }
  // Two overlapping squares: the same way round, opposite ways, and by the even-odd rule.
  const TPoint same[] = {{0, 0}, {4, 0}, {4, 4}, {0, 4}, {2, 2}, {6, 2}, {6, 6}, {2, 6}};
  const TPoint opposite[] = {{0, 0}, {4, 0}, {4, 4}, {0, 4}, {2, 2}, {2, 6}, {6, 6}, {6, 2}};
  const int counts[] = {4, 4};
  Region both = Region::FromRect(0, 0, 4, 4).Union(Region::FromRect(2, 2, 6, 6));
  Region overlap = Region::FromRect(2, 2, 4, 4);
  EXPECT_TRUE(Region::FromPolyPolygon(same, counts, 2, WINDING) == both);
  EXPECT_TRUE(Region::FromPolyPolygon(opposite, counts, 2, WINDING) == both.Xor(overlap));
  EXPECT_TRUE(Region::FromPolyPolygon(same, counts, 2, ALTERNATE) == both.Xor(overlap));
  // Polygons of fewer than three points add nothing but still take their points.
  const TPoint withPair[] = {{9, 9}, {20, 20}, {0, 0}, {4, 0}, {4, 4}, {0, 4}};
  const int pairFirst[] = {2, 4};
  EXPECT_TRUE(Region::FromPolyPolygon(withPair, pairFirst, 2, WINDING) ==
              Region::FromRect(0, 0, 4, 4));
  EXPECT_TRUE(Region::FromPolyPolygon(nullptr, counts, 2, WINDING).IsEmpty());
  EXPECT_TRUE(Region::FromPolyPolygon(same, counts, 0, WINDING).IsEmpty());
}

// Ellipses filled together cover the union of each one's pixels: apart, touching, overlapping,
// nested, sharing a top, reversed, lines and empty boxes among them, and the frame shapes' sets.
TEST(RegionShapes, EllipsesCoverTheUnionOfEachOne) {
  auto unionOf = [](const std::vector<TRect>& boxes) {
    Region u;
    for (const TRect& b : boxes) u = u.Union(Region::FromEllipse(b.Left, b.Top, b.Right, b.Bottom));
    return u;
  };
  const std::vector<std::vector<TRect>> sets = {
      {},
      {{0, 0, 1, 9}, {3, 3, 3, 9}},                     // only empty boxes
      {{0, 0, 1, 9}, {5, 5, 40, 30}},                   // one ellipse after an empty box
      {{0, 0, 20, 10}, {40, 30, 60, 50}},               // apart, one below the other
      {{0, 0, 20, 10}, {19, 0, 39, 10}},                // side by side, touching
      {{0, 0, 30, 30}, {10, 10, 20, 20}},               // nested
      {{0, 0, 30, 20}, {10, 0, 50, 20}, {0, 0, 9, 5}},  // sharing a top
      {{30, 20, 0, 0}, {-10, 25, 12, -3}},              // reversed boxes
      {{0, 0, 2, 9}, {0, 4, 9, 6}, {-3, 4, 5, 5}},      // lines of pixels
      {{-335, 203 + 40, 335, 203 - 40},
       {670 - 335, 243, 670 + 335, 163},
       {335 - 335, 40, 335 + 335, -40},
       {0, 407 + 40, 670, 407 - 40}},                                  // shape 11
      {{0, 203 - 150, 670, 203 + 150}, {335 - 90, 0, 335 + 90, 407}},  // shape 18
  };
  for (const std::vector<TRect>& boxes : sets) {
    SCOPED_TRACE(boxes.size());
    Region got = Region::FromEllipses(boxes.data(), static_cast<int>(boxes.size()));
    Region want = unionOf(boxes);
    EXPECT_TRUE(got.SelfCheck());
    EXPECT_TRUE(got == want) << Describe(got) << " / " << Describe(want);
  }
  std::mt19937 rng(11);
  std::uniform_int_distribution<int> coord(-60, 60);
  for (int round = 0; round < 300; ++round) {
    std::vector<TRect> boxes(1 + round % 6);
    for (TRect& b : boxes) b = {coord(rng), coord(rng), coord(rng), coord(rng)};
    Region got = Region::FromEllipses(boxes.data(), static_cast<int>(boxes.size()));
    ASSERT_TRUE(got.SelfCheck());
    ASSERT_TRUE(got == unionOf(boxes)) << round;
  }
  EXPECT_TRUE(Region::FromEllipses(nullptr, 3).IsEmpty());
}

}  // namespace
