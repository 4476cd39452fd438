// Reading the reference region files under ../shared/fixtures: each case is a line that starts
// with a tag ("poly", "ellipse", "rotate", ...) followed by its words, and the next line holds
// the region's rectangles as "n l,t,r,b l,t,r,b ...". Lines starting with '#' are comments.
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/regions/Region.h"

struct RegionFixtureCase {
  int line = 0;                    // of the case in the file, for failure messages
  std::vector<std::string> words;  // the case line after its tag
  std::vector<TRect> rects;        // the reference region
};

// The cases of `file` (a name under ../shared/fixtures) whose line starts with `tag`.
inline std::vector<RegionFixtureCase> LoadRegionFixture(const std::string& file,
                                                        const std::string& tag) {
  std::ifstream in(std::string(TREVALO_SOURCE_DIR) + "/../shared/fixtures/" + file);
  std::vector<RegionFixtureCase> cases;
  std::string text;
  bool expectRects = false;
  for (int lineNo = 1; std::getline(in, text); ++lineNo) {
    if (text.empty() || text[0] == '#') continue;
    std::istringstream words(text);
    if (text.rfind(tag + " ", 0) == 0) {
      RegionFixtureCase c;
      c.line = lineNo;
      std::string word;
      words >> word;  // the tag
      while (words >> word) c.words.push_back(word);
      cases.push_back(c);
      expectRects = true;
      continue;
    }
    if (!expectRects) continue;
    expectRects = false;
    int count = 0;
    words >> count;
    for (int i = 0; i < count; ++i) {
      TRect r;
      char comma;
      words >> r.Left >> comma >> r.Top >> comma >> r.Right >> comma >> r.Bottom;
      cases.back().rects.push_back(r);
    }
  }
  return cases;
}
