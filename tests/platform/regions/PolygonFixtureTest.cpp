// Polygon regions against the pixel sets the classic platform builds for the same polygons.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/regions/Regions.h"

namespace {

// A polygon with its reference rectangles; the line number serves failure messages.
struct FixtureCase {
  int line = 0;
  std::vector<TPoint> points;
  std::vector<TRect> rects;
};

// A file that can't be opened yields no cases, which the count check in the test turns into a
// failure.
std::vector<FixtureCase> LoadCases(const std::string& path) {
  std::ifstream in(path);
  std::vector<FixtureCase> cases;
  std::string text;
  int lineNo = 0;
  while (std::getline(in, text)) {
    ++lineNo;
    if (text.empty() || text[0] == '#') continue;
    std::istringstream words(text);
    if (text.rfind("poly", 0) == 0) {
      std::string tag;
      words >> tag;
      FixtureCase c;
      c.line = lineNo;
      // Reads pairs until one fails, so the tag must be consumed first.
      for (int x, y; words >> x >> y;) c.points.emplace_back(x, y);
      cases.push_back(c);
      continue;
    }
    // Rectangles ahead of the first polygon have no case to join and are skipped.
    if (cases.empty()) continue;
    int count = 0;
    words >> count;
    // "2 0,0,3,1 0,1,6,4" adds two rectangles to the latest polygon; the char swallows each comma.
    for (int i = 0; i < count; ++i) {
      TRect r;
      char comma;
      words >> r.Left >> comma >> r.Top >> comma >> r.Right >> comma >> r.Bottom;
      cases.back().rects.push_back(r);
    }
  }
  return cases;
}

TEST(PolygonFixture, EveryPolygonCoversTheReferencePixels) {
  std::vector<FixtureCase> cases =
      LoadCases(std::string(TREVALO_SOURCE_DIR) + "/../shared/fixtures/polygon-regions.txt");
  ASSERT_EQ(cases.size(), 40u);
  for (const FixtureCase& c : cases) {
    SCOPED_TRACE("fixture line " + std::to_string(c.line));
    Region got = Region::FromPolygon(c.points.data(), static_cast<int>(c.points.size()), WINDING);
    Region want = Region::FromRects(c.rects);
    EXPECT_TRUE(got.SelfCheck());
    // Redundant with the equality below, but a failure here prints both pixel counts.
    EXPECT_EQ(got.PixelCount(), want.PixelCount());
    EXPECT_TRUE(got == want);
  }
}

}  // namespace
