// Union, exclusive or, offset and the queries, against the same operations on one-bit masks.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "RegionTestUtil.h"
#include "platform/regions/Regions.h"

namespace {

const TRect kArea{-40, -30, 60, 50};  // the random regions lie inside, partly at negative x, y

Region RandomRegion(std::mt19937& rng) {
  std::uniform_int_distribution<int> x(kArea.Left, kArea.Right), y(kArea.Top, kArea.Bottom);
  std::uniform_int_distribution<int> count(0, 12), kind(0, 2);
  Region r;
  for (int i = 0, n = count(rng); i < n; ++i) {
    int l = x(rng), t = y(rng), rr = x(rng), b = y(rng);
    switch (kind(rng)) {
      case 0:
        r = r.Union(Region::FromRect(l, t, rr, b));
        break;
      case 1:
        r = r.Xor(Region::FromEllipse(l, t, rr, b));
        break;
      default: {
        TPoint tri[3] = {{l, t}, {rr, b}, {x(rng), y(rng)}};
        r = r.Union(Region::FromPolygon(tri, 3, WINDING));
      }
    }
  }
  return r;
}

TEST(RegionSetOps, UnionXorAndOffsetAgreeWithMasks) {
  std::mt19937 rng(20261222);
  for (int round = 0; round < 300; ++round) {
    Region a = RandomRegion(rng), b = RandomRegion(rng);
    std::vector<uint8_t> ma = a.ToMask(kArea), mb = b.ToMask(kArea);
    std::vector<uint8_t> mor(ma.size()), mxor(ma.size());
    for (size_t i = 0; i < ma.size(); ++i) {
      mor[i] = ma[i] | mb[i];
      mxor[i] = ma[i] ^ mb[i];
    }
    const int w = kArea.Width(), h = kArea.Height();
    Region u = a.Union(b), x = a.Xor(b);
    ASSERT_TRUE(u.SelfCheck() && x.SelfCheck());
    ASSERT_TRUE(u == Region::FromMask(mor, w, h, kArea.Left, kArea.Top)) << Describe(u);
    ASSERT_TRUE(x == Region::FromMask(mxor, w, h, kArea.Left, kArea.Top)) << Describe(x);
    ASSERT_TRUE(a == Region::FromMask(ma, w, h, kArea.Left, kArea.Top));
    ASSERT_TRUE(a.Offset(-17, 9) == Region::FromMask(ma, w, h, kArea.Left - 17, kArea.Top + 9));
    int64_t pixels = 0;
    for (uint8_t m : mor) pixels += m;
    ASSERT_EQ(u.PixelCount(), pixels);
  }
}

// The set operations take short cuts for the pairs a window animation builds most: a shape
// with one rectangle (the whole window) wherever the two lie, shapes whose extents do not meet,
// and a shape lying wholly above another. Each pairing must give what the masks give.
TEST(RegionSetOps, ShortCutPairsAgreeWithMasks) {
  std::mt19937 rng(7);
  const TRect area{-50, -40, 170, 140};  // holds every partner below
  const int w = area.Width(), h = area.Height();
  for (int round = 0; round < 200; ++round) {
    Region a = RandomRegion(rng);
    const TRect e = a.Extents();
    const Region partners[] = {
        Region::FromRect(e.Left - 3, e.Top - 2, e.Right + 4, e.Bottom + 1),  // holds a
        Region::FromRect(e.Left, e.Top, e.Right, e.Bottom),                  // a's extents
        Region::FromRect(e.Left + 5, e.Top + 5, e.Right + 9, e.Bottom + 9),  // overlaps a
        a.Offset(0, e.Height() + round % 3),                                 // wholly below a
        a.Offset(e.Width() + 1, -(round % 5)),                               // beside a
        Region::FromRect(e.Right, e.Top, e.Right + 7, e.Bottom),             // touching a's side
        Region::FromRect(e.Left + 2, e.Top + 3, e.Right - 2, e.Bottom - 3),  // within a's extents
        Region::FromRect(e.Left - 5, e.Top + 1, e.Right + 5, e.Top + 3),     // a strip across a
    };
    std::vector<uint8_t> ma = a.ToMask(area);
    for (const Region& b : partners) {
      ASSERT_EQ(b.Extents().Intersect(area), b.Extents()) << "the masks must hold the partner";
      std::vector<uint8_t> mb = b.ToMask(area), mor(ma.size()), mxor(ma.size());
      for (size_t i = 0; i < ma.size(); ++i) {
        mor[i] = ma[i] | mb[i];
        mxor[i] = ma[i] ^ mb[i];
      }
      for (const Region& x : {a.Xor(b), b.Xor(a)}) {
        ASSERT_TRUE(x.SelfCheck()) << Describe(x);
        ASSERT_TRUE(x == Region::FromMask(mxor, w, h, area.Left, area.Top)) << Describe(x);
      }
      for (const Region& u : {a.Union(b), b.Union(a)}) {
        ASSERT_TRUE(u.SelfCheck()) << Describe(u);
        ASSERT_TRUE(u == Region::FromMask(mor, w, h, area.Left, area.Top)) << Describe(u);
      }
    }
  }
}

TEST(RegionSetOps, XorThatEmpties) {
  Region full = Region::FromRect(0, 0, 10, 10);
  Region halves = Region::FromRect(0, 0, 5, 10).Union(Region::FromRect(5, 0, 10, 10));
  Region e = Region::FromEllipse(-3, -3, 20, 7);
  EXPECT_TRUE(full.Xor(halves).IsEmpty());
  EXPECT_TRUE(e.Xor(e).IsEmpty());
  EXPECT_TRUE(e.Xor(full).Xor(e).Xor(full).IsEmpty());
  EXPECT_EQ(full.Xor(full).Extents(), TRect(0, 0, 0, 0));
  EXPECT_TRUE(full.Xor(Region()) == full);
}

TEST(RegionSetOps, CanonicalFormWhateverTheInput) {
  // Touching rectangles of a band join; equal bands that touch merge; any order of input.
  std::vector<TRect> split = {{0, 0, 3, 2}, {3, 0, 6, 2}, {0, 2, 6, 4}, {8, 0, 9, 1}};
  Region want = Region::FromRects({{0, 0, 6, 1}, {8, 0, 9, 1}, {0, 1, 6, 4}});
  std::vector<TRect> wantRects = {{0, 0, 6, 1}, {8, 0, 9, 1}, {0, 1, 6, 4}};
  EXPECT_EQ(want.Rects(), wantRects);
  EXPECT_TRUE(Region::FromRects(split) == want);
  std::vector<TRect> bands = {{0, 0, 3, 1}, {3, 0, 6, 1}, {8, 0, 9, 1}, {0, 1, 6, 2}, {0, 2, 6, 4}};
  EXPECT_EQ(Region::FromBands(bands).Rects(), wantRects);
  EXPECT_TRUE(Region::FromBands(split) == want) << "unbanded input is still accepted";
  EXPECT_TRUE(Region::FromBands(bands).SelfCheck());
}

TEST(RegionSetOps, Queries) {
  Region r = Region::FromRect(-10, -5, -2, 3).Union(Region::FromRect(4, 0, 6, 9));
  EXPECT_EQ(r.Extents(), TRect(-10, -5, 6, 9));
  EXPECT_EQ(r.PixelCount(), 8 * 8 + 2 * 9);
  EXPECT_TRUE(r.Contains(-10, -5));
  EXPECT_FALSE(r.Contains(-2, 0)) << "right edge is exclusive";
  EXPECT_FALSE(r.Contains(4, 9)) << "bottom edge is exclusive";
  EXPECT_EQ(r.RectCount(), 4);  // bands -5..0, 0..3 (two rectangles), 3..9
  Region moved = r;
  moved.OffsetInPlace(10, 5);
  EXPECT_EQ(moved.Extents(), TRect(0, 0, 16, 14));
  EXPECT_EQ(r.Extents(), TRect(-10, -5, 6, 9)) << "copies are independent";
  Region taken = std::move(moved);
  EXPECT_EQ(taken.PixelCount(), r.PixelCount());
  Region empty;
  EXPECT_TRUE(empty.IsEmpty());
  EXPECT_EQ(empty.Extents(), TRect(0, 0, 0, 0));
  EXPECT_EQ(empty.RectCount(), 0);
  EXPECT_TRUE(empty.Offset(5, 5).IsEmpty());
  EXPECT_TRUE(empty == Region::FromRect(3, 3, 3, 9));
}

}  // namespace
