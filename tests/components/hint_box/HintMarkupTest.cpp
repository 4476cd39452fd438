// The tag language: finding patterns, recognising tags, splitting source lines into display
// lines and cutting display lines into runs.
#include <gtest/gtest.h>

#include "components/hint_box/HintMarkup.h"

using namespace hint_markup;

namespace {

using Lines = std::vector<TDisplayLine>;

// The runs of a line as text, with each formatting tag shown as "|" between them.
std::vector<AnsiString> Runs(const AnsiString& Line) {
  std::vector<AnsiString> out;
  ScanRuns(
      Line, [&](const AnsiString& Run, bool) { out.push_back(Run); },
      [&](const THintTag&) { out.push_back("|"); });
  return out;
}

}  // namespace

TEST(HintMarkup, FindNext) {
  struct Case {
    AnsiString Text, Pattern;
    int From, Found;
  } cases[] = {
      {"a<b>c", "<", 1, 2},
      {"a<b>c", "<", 2, 2},
      {"a<b>c", "<", 3, 0},
      {"a<b><c>", "<", 3, 5},
      {"abcabc", "bc", 3, 5},
      {"abcab", "abc", 2, 0},  // shorter at the end
      {"abc", "<", 4, 0},
      {"abc", "<", 99, 0},
      {"abc", "", 2, 2},
      {"abc", "", 3, 3},
      {"abc", "", 4, 0},
      {"", "", 1, 0},
      {"aBc", "b", 1, 0},  // case-sensitive
      {AnsiString("a\0>", 3), ">", 1, 3},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FindNext(c.Text, c.Pattern, c.From), c.Found)
        << '"' << c.Text << "\" \"" << c.Pattern << "\" from " << c.From;
}

TEST(HintMarkup, IsFormattingTag) {
  struct Case {
    AnsiString Tag;
    bool IsTag;
  } cases[] = {
      {"B", true},     {"I", true},          {"U", true},        {"S", true},
      {"/B", true},    {"/S", true},         {"H0", true},       {"H9", true},
      {"RED", true},   {"FUCHSIA", true},    {"AQUA", true},     {"BGCOLOR RED", true},
      {"FONT ", true}, {"FONT ARIAL", true}, {"BGCOLOR ", true}, {"BGCOLOR PINK", true},
      {"12AB", true},  {"0", true},          {"CENTER", false},  {"RIGHT", false},
      {"LEFT", false}, {"BR", false},        {"", false},        {"/H1", false},
      {"B ", false},   {" B", false},        {"H10", false},     {"H", false},
      {"FONT", false}, {"BGCOLOR", false},   {"PINK", false},    {"/", false},
      {"//B", false},  {"b", false},  // tags are compared upper-cased by their callers
      {"\xB2", false},                // a superscript two is no digit
      {"-5", false},
  };
  for (const Case& c : cases) {
    AnsiString tag = c.Tag;
    EXPECT_EQ(IsFormattingTag(tag), c.IsTag) << '"' << c.Tag << '"';
  }
}

TEST(HintMarkup, DecodedTagEffects) {
  EXPECT_EQ(DecodeTag("H0").Points, 6);
  EXPECT_EQ(DecodeTag("H5").Points, 18);
  EXPECT_EQ(DecodeTag("H9").Points, 72);
  EXPECT_EQ(DecodeTag("/U").Kind, THintTag::tkRemoveStyle);
  EXPECT_EQ(DecodeTag("/U").Style, fsUnderline);
  EXPECT_EQ(DecodeTag("S").Style, fsStrikeOut);
  EXPECT_EQ(DecodeTag("OLIVE").Color, RGB(128, 128, 0));
  EXPECT_EQ(DecodeTag("NAVY").Kind, THintTag::tkFontColor);
  EXPECT_EQ(DecodeTag("FONT COURIER NEW").FaceName, "COURIER NEW");
  EXPECT_EQ(DecodeTag("FONT ").FaceName, "");

  struct Case {
    AnsiString Tag;
    THintTag::TKind Kind;
    TColor Color;
  } colors[] = {
      {"255", THintTag::tkFontColor, 255},
      {"65280", THintTag::tkFontColor, 65280},
      {"12AB", THintTag::tkFontColor, 12},
      {"99999999999", THintTag::tkFontColor, 2147483647},  // saturated
      {"BGCOLOR TEAL", THintTag::tkBackColor, RGB(0, 128, 128)},
      {"BGCOLOR 16711680", THintTag::tkBackColor, 16711680},
      {"BGCOLOR   42", THintTag::tkBackColor, 42},
      {"BGCOLOR PINK", THintTag::tkBackColor, 0},
      {"BGCOLOR RED ", THintTag::tkBackColor, 0},
      {"BGCOLOR -2147483624", THintTag::tkBackColor, clInfoBk},  // a system colour
      {"BGCOLOR -99999999999", THintTag::tkBackColor, -2147483647 - 1},
  };
  for (const Case& c : colors) {
    const THintTag t = DecodeTag(c.Tag);
    EXPECT_EQ(t.Kind, c.Kind) << c.Tag;
    EXPECT_EQ(t.Color, c.Color) << c.Tag;
  }
}

TEST(HintMarkup, ParseLine) {
  struct Case {
    AnsiString Line;
    Lines Expected;
  } cases[] = {
      {"", {{"", 0}}},
      {"plain text", {{"plain text", 0}}},
      {"<CENTER>", {{"", 1}}},
      {"<RIGHT>right", {{"right", 2}}},
      {"left<CENTER> \t\x01middle", {{"left", 0}, {"middle", 1}}},
      {"a<CENTER>b<RIGHT>c<LEFT>d", {{"a", 0}, {"b", 1}, {"c", 2}, {"d", 0}}},
      {"text<BR>", {{"text", 0}, {"", 0}}},
      {"<CENTER>text<BR>", {{"text", 1}, {"", 1}}},
      {"one<BR><BR>two", {{"one", 0}, {"", 0}, {"two", 0}}},
      {"<BR>x", {{"", 0}, {"x", 0}}},
      {"a<br>b<Center>c", {{"a", 0}, {"b", 0}, {"c", 1}}},   // any case
      {"a<CENTER >b", {{"a<CENTER >b", 0}}},                 // a blank inside: text
      {"a<B>b<CENTER>c", {{"a<B>b", 0}, {"c", 1}}},          // formatting tags stay
      {"x>y<CENTER>z", {{"x>y", 0}, {"z", 1}}},              // ">" first is skipped
      {"text<x<CENTER>more", {{"text<x", 0}, {"more", 1}}},  // nearest "<" opens the tag
      {"ends with <", {{"ends with <", 0}}},
      {"a<CENTER", {{"a<CENTER", 0}}},
      {"<>x", {{"<>x", 0}}},
      // Bytes 128..255 are not blanks: a no-break space after a tag stays.
      {"a<BR>\xA0"
       "b",
       {{"a", 0},
        {"\xA0"
         "b",
         0}}},
      {AnsiString("a<BR>\0b", 7), {{"a", 0}, {"b", 0}}},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseLine(c.Line), c.Expected) << '"' << c.Line << '"';
}

TEST(HintMarkup, OnlyContainsTags) {
  struct Case {
    AnsiString Line;
    bool Only;
  } cases[] = {
      {"", false},         {"<B>", true},      {"<b><font arial>", true},
      {"<B><XY>", true},  // a group that is no tag neither makes nor breaks it
      {"<XY><H3>", true},  {"<XY>", false},    {"<B> ", false},
      {" <B>", false},     {"<B>x<I>", false}, {"<B", false},
      {"<B>>", false},     {"<<B>", false},  // "<B" is the first group, no tag
      {"<CENTER>", false},
  };
  for (const Case& c : cases) EXPECT_EQ(OnlyContainsTags(c.Line), c.Only) << '"' << c.Line << '"';
}

TEST(HintMarkup, RunScan) {
  using R = std::vector<AnsiString>;
  struct Case {
    AnsiString Line;
    R Expected;
  } cases[] = {
      {"", R{}},
      {"plain", R{"plain"}},
      {"a<B>b</B>", R{"a", "|", "b", "|"}},
      {"<B><I>x", R{"", "|", "", "|", "x"}},  // adjacent tags: an empty run between
      {"a<XY>b<B>c", R{"a<XY>", "b", "|", "c"}},
      {"a>b<b>c", R{"a>b", "|", "c"}},
      {"x<y", R{"x<y"}},
      {"x<y<b>z", R{"x<y<b>", "z"}},  // the first "<" pairs with the next ">"
  };
  for (const Case& c : cases) EXPECT_EQ(Runs(c.Line), c.Expected) << '"' << c.Line << '"';
}

// The two scans pair brackets differently: ParseLine lets the nearest "<" open a tag, the run
// scan pairs the first "<" with the next ">" and draws the group as text.
TEST(HintMarkup, ParseLineAndRunScanPairBracketsDifferently) {
  EXPECT_EQ(ParseLine("x<y<center>z"), (Lines{{"x<y", 0}, {"z", 1}}));
  EXPECT_EQ(Runs("x<y<b>z"), (std::vector<AnsiString>{"x<y<b>", "z"}));
  EXPECT_FALSE(OnlyContainsTags("<y<b>"));
}
