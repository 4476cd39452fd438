// Polygon and ellipse regions against the reference pixel sets of ../shared/fixtures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RegionFixture.h"
#include "RegionTestUtil.h"
#include "platform/regions/Regions.h"

namespace {

void ExpectSamePixels(const Region& got, const std::vector<TRect>& reference) {
  Region want = Region::FromRects(reference);
  EXPECT_TRUE(got.SelfCheck());
  EXPECT_EQ(got.PixelCount(), want.PixelCount());
  EXPECT_TRUE(got == want) << "got " << Describe(got) << "\nwant " << Describe(want);
}

TEST(RegionFixture, EveryPolygonCoversTheReferencePixels) {
  std::vector<RegionFixtureCase> cases = LoadRegionFixture("polygon-regions.txt", "poly");
  ASSERT_EQ(cases.size(), 40u);
  for (const RegionFixtureCase& c : cases) {
    SCOPED_TRACE("polygon-regions.txt line " + std::to_string(c.line));
    std::vector<TPoint> points;
    for (size_t i = 0; i + 1 < c.words.size(); i += 2)
      points.emplace_back(std::stoi(c.words[i]), std::stoi(c.words[i + 1]));
    ExpectSamePixels(Region::FromPolygon(points.data(), static_cast<int>(points.size()), WINDING),
                     c.rects);
  }
}

// The boxes are passed as given: reversed, with sides of 2 and 3, partly at negative
// coordinates, and two far larger than any window.
TEST(RegionFixture, EveryEllipseCoversTheReferencePixels) {
  std::vector<RegionFixtureCase> cases = LoadRegionFixture("ellipse-regions.txt", "ellipse");
  ASSERT_EQ(cases.size(), 40u);
  for (const RegionFixtureCase& c : cases) {
    SCOPED_TRACE("ellipse-regions.txt line " + std::to_string(c.line));
    ASSERT_EQ(c.words.size(), 4u);
    ExpectSamePixels(Region::FromEllipse(std::stoi(c.words[0]), std::stoi(c.words[1]),
                                         std::stoi(c.words[2]), std::stoi(c.words[3])),
                     c.rects);
  }
}

}  // namespace
