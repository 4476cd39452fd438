// Where a search text occurs in a memo's text: overlapping occurrences, lines, case folding with
// 8-bit letters, word neighbours and the empty search text; the forward and the backward search
// agree with the full list everywhere.
#include <random>

#include "PlainOccurrences.h"
#include "components/memo_find/TextOccurrences.h"
#include "tests/support/TestHost.h"

namespace {

struct OccurrenceCase {
  const char* Text;
  const char* Needle;
  bool MatchCase;
  bool WholeWords;
  std::vector<int> Positions;
};

const OccurrenceCase kCases[] = {
    {"aaaa", "aa", true, false, {0, 1, 2}},
    {"ab\r\ncd", "c", true, false, {4}},      // a line break counts two
    {"ab\r\nab", "b\r\na", true, false, {}},  // no occurrence spans a break
    {"ab\r\nab", "\n", false, false, {}},
    {"Memo memo MEMO mEmO", "memo", false, false, {0, 5, 10, 15}},
    {"Memo memo MEMO mEmO", "memo", true, false, {5}},
    {"\xC9t\xE9 \xE9T\xC9", "\xE9t\xE9", false, false, {0, 4}},  // Été éTÉ
    {"\xC9t\xE9 \xE9T\xC9", "\xE9t\xE9", true, false, {}},
    {"stra\xDF"
     "e STRASSE",
     "STRA\xDF"
     "E",
     false,
     false,
     {0}},                                                 // ß has no upper case
    {"\x9A\x8A \xFF\x9F", "\x8A\x8A", false, false, {0}},  // šŠ, then ÿŸ
    {"\xFF\x9F", "\x9F\x9F", false, false, {0}},
    {"memo", "", false, false, {}},
    {"", "memo", false, false, {}},
    // Whole words: letters are A-Z and a-z only.
    {"memo memorandum amemo memo", "memo", false, true, {0, 22}},
    {"memo1 2memo memo_ _memo", "memo", false, true, {0, 7, 12, 19}},
    {"(memo), memo. memo!", "memo", false, true, {1, 8, 14}},
    {"x\r\nmemo\r\nx", "memo", false, true, {3}},        // line ends separate
    {"\xE9memo memo\xE9", "memo", false, true, {1, 6}},  // a byte above 127 separates
    {"Amemo memoZ", "memo", false, true, {}},
    {"aaa aa", "aa", false, true, {4}},
    {"a-a", "a", true, true, {0, 2}},
};

TEST(TextOccurrences, Table) {
  for (const OccurrenceCase& c : kCases) {
    SCOPED_TRACE(std::string("\"") + c.Text + "\" / \"" + c.Needle + "\"");
    const TTextOccurrences occurrences(c.Needle, c.MatchCase, c.WholeWords);
    EXPECT_EQ(occurrences.All(c.Text), c.Positions);
  }
}

// The searches from a position against the list, at every position of random texts made of a
// few letters, both cases, breaks and separators.
TEST(TextOccurrences, SearchesFromEveryPositionAgreeWithTheList) {
  std::mt19937 rng(8);
  const char alphabet[] = {'a', 'A', 'b', '\xE4', '\xC4', ' ', '_', '1'};
  const char* needles[] = {"a", "aa", "ab", "A\xE4", "aba", "b b"};
  for (int round = 0; round < 300; ++round) {
    AnsiString text;
    const int length = static_cast<int>(rng() % 40);
    for (int i = 0; i < length; ++i)
      text += rng() % 9 == 0 ? AnsiString("\r\n") : AnsiString(1, alphabet[rng() % 8]);
    const AnsiString needle = needles[rng() % 6];
    const bool matchCase = rng() % 2 == 0, wholeWords = rng() % 2 == 0;
    const TTextOccurrences occurrences(needle, matchCase, wholeWords);
    const std::vector<int> all = occurrences.All(text);
    ASSERT_EQ(all, PlainOccurrences(text, needle, matchCase, wholeWords)) << text;
    for (int from = -1; from <= static_cast<int>(text.size()) + 1; ++from) {
      auto next = std::lower_bound(all.begin(), all.end(), from);
      EXPECT_EQ(occurrences.First(text, from), next == all.end() ? -1 : *next);
      const int before = next == all.begin() ? -1 : *std::prev(next);
      EXPECT_EQ(occurrences.LastBefore(text, from), before) << "before " << from;
    }
  }
}

}  // namespace
