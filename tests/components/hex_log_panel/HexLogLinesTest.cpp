/*
 * Tests a store of log entries, where an entry is a prefix plus data bytes. The store lays an
 * entry out as raw lines: the prefix cut or padded to a set width, a space, then a run of the data
 * as text or as hex pairs. Raw lines keep the byte 0 while the display list shows it as a space,
 * so the two lists must stay parallel. The usual pattern is to add entries, change a setting such
 * as line length, order, entry limit or view, and compare the raw lines with ones written out by
 * hand.
 */
#include "components/hex_log_panel/HexLogLines.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/rtl/DateUtils.h"
#include "tests/support/ExpectThrow.h"

namespace {

using Lines = std::vector<AnsiString>;

Lines LinesOf(const TStrings& list) {
  Lines lines;
  for (int i = 0; i < list.Count(); ++i) lines.push_back(list.Strings(i));
  return lines;
}

// Appends byte by byte, so a 0 in the middle becomes part of the string; built from a C string,
// the text would end there.
AnsiString Bytes(std::initializer_list<int> bytes) {
  AnsiString s;
  for (int b : bytes) s += static_cast<char>(b);
  return s;
}

// A store whose shown lines go to a plain string list.
struct Store {
  // Must be declared before lines, which takes its address: members are constructed in this order
  // and destroyed in reverse.
  TStringList shown;
  THexLogLines lines{&shown};

  // The width is set before the line length because the allowed length depends on it: at width
  // 100, a request for 90 characters ends up as 70.
  Store(int prefixWidth = 20, int maxChars = 100, THexView view = hvText) {
    lines.SetPrefixWidth(prefixWidth);
    lines.SetMaxChars(maxChars);
    lines.SetView(view);
  }
  Lines Raw() const { return Lines(lines.RawLines().begin(), lines.RawLines().end()); }
  // The shown lines are the raw lines with the byte 0 as a space, index by index.
  void ExpectParallel() const {
    // Stops here when the counts differ, since the loop would then index past the end of the raw
    // lines.
    ASSERT_EQ(shown.Count(), static_cast<int>(lines.RawLines().size()));
    for (int i = 0; i < shown.Count(); ++i)
      EXPECT_EQ(shown.Strings(i), Remove0x00(lines.RawLines()[static_cast<std::size_t>(i)]))
          << "line " << i;
  }
};

TEST(HexLogHelpers, HexDigitsAndValues) {
  EXPECT_EQ(GetHexzahl(255), "FF");
  EXPECT_EQ(GetHexzahl(10), "0A");
  EXPECT_EQ(GetHexzahl(0), "00");
  EXPECT_EQ(GetHexzahl(0x7E), "7E");
  // A character that is no hex digit counts as 0 in its place, so "4G" is 4 * 16 + 0 = 64. Lower
  // and upper case digits are equal.
  struct Case {
    const char* digits;
    int byte;
  } cases[] = {{"4G", 64}, {"!!", 0}, {"ff", 255}, {"FF", 255}, {"aB", 0xAB}, {"09", 9}};
  for (const Case& c : cases)
    EXPECT_EQ(GetNumberFromHex(c.digits), AnsiString(1, static_cast<char>(c.byte))) << c.digits;
  EXPECT_EQ(Remove0x00(Bytes({0, 'a', 0, 0})), " a  ");
}

// The lines of one entry, by view, prefix width, line length, prefix and data.
TEST(HexLogLines, LinesOfAnEntry) {
  const AnsiString ten = "0123456789";
  // The width excludes the separating space: "T1" at width 4 is followed by two blanks of padding
  // and one separator, and a continuation line starts with five blanks. maxChars counts data
  // bytes, not printed characters, so a full hex line of 10 bytes takes 30 characters after the
  // prefix field, including its trailing space.
  struct Case {
    const char* name;
    THexView view;
    int width, maxChars;
    AnsiString prefix, data;
    Lines expected;
  } cases[] = {
      {"one full line", hvText, 4, 10, "T1", ten, {"T1   0123456789"}},
      {"two full lines",
       hvText,
       4,
       10,
       "T1",
       ten + "abcdefghij",
       {"T1   0123456789", "     abcdefghij"}},
      {"one byte more", hvText, 4, 10, "T1", ten + "X", {"T1   0123456789", "     X"}},
      {"prefix cut", hvText, 4, 10, "ABCDEFG", "x", {"ABCD x"}},
      {"prefix exactly as wide", hvText, 4, 10, "ABCD", "x", {"ABCD x"}},
      {"width 0", hvText, 0, 10, "T1", ten + "Z", {" 0123456789", " Z"}},
      {"bytes 0 and 255 as text",
       hvText,
       4,
       10,
       "T1",
       Bytes({65, 0, 255}),
       {"T1   " + Bytes({65, 0, 255})}},
      {"bytes 0 and 255 as hex", hvHex, 4, 10, "T1", Bytes({65, 0, 255}), {"T1   41 00 FF "}},
      {"hex continuation",
       hvHex,
       2,
       10,
       "P",
       ten + "AB",
       {"P  30 31 32 33 34 35 36 37 38 39 ", "   41 42 "}},
      {"empty data", hvText, 4, 10, "T1", "", {}},
  };
  for (const Case& c : cases) {
    Store store(c.width, c.maxChars, c.view);
    EXPECT_EQ(LinesOf(*store.lines.GetListBoxText(c.data, c.prefix)), c.expected) << c.name;
    // The count worked out from the size must agree with the real layout: with 10 bytes a line, 11
    // bytes give 2 lines and 0 bytes give none.
    EXPECT_EQ(store.lines.LineCount(c.data.size()), static_cast<int>(c.expected.size())) << c.name;
    store.lines.Add(c.prefix, c.data);
    EXPECT_EQ(store.Raw(), c.expected) << c.name;
    store.ExpectParallel();
  }
}

TEST(HexLogLines, ByteCountFormsCopyExactlyTheBytes) {
  Store store(2, 10);
  const char bytes[] = {'a', 0, 'b', 'c'};
  // Passes 3 of the 4 bytes: the 0 must not end the data early, and the 'c' must not slip in.
  store.lines.Add("P", bytes, 3);
  // A null pointer is accepted when the count is 0. The entry is stored with empty data but
  // produces no line, so P's line remains the only one.
  store.lines.Add("Q", nullptr, 0);
  EXPECT_EQ(store.lines.DataList().Strings(0), Bytes({'a', 0, 'b'}));
  EXPECT_EQ(store.lines.DataList().Strings(1), "");
  EXPECT_EQ(store.lines.PrefixList().Count(), 2);
  EXPECT_EQ(store.Raw(), Lines{"P  " + Bytes({'a', 0, 'b'})});
  EXPECT_EQ(store.shown.Strings(0), "P  a b");
}

// The forms without a prefix take the present date and time as "ddddd tt".
TEST(HexLogLines, TimestampPrefix) {
  const TDateTime moment = EncodeDate(2004, 3, 15) + EncodeTime(14, 5, 33, 0);
  const TNowFunction previous = SetNowFunction([moment] { return moment; });
  Store store;
  store.lines.Add("text");
  const char bytes[] = {'b', 0};
  store.lines.Add(bytes, 2);
  // Put back before the first ASSERT, which returns from the test on failure and would otherwise
  // leave the fixed clock in place for later tests.
  SetNowFunction(previous);
  const AnsiString stamp = FormatDateTime("ddddd tt", moment);
  ASSERT_EQ(store.lines.PrefixList().Count(), 2);
  EXPECT_EQ(store.lines.PrefixList().Strings(0), stamp);
  EXPECT_EQ(store.lines.PrefixList().Strings(1), stamp);
  EXPECT_EQ(store.lines.DataList().Strings(1), AnsiString(bytes, 2));
  // Builds the expected prefix field by hand: the stamp cut to the default width of 20, then
  // padded to 21 to include the separating space.
  AnsiString field = stamp.substr(0, 20);
  field.resize(21, ' ');
  // Newest entries come first by default, so "text", added first, is at index 1.
  EXPECT_EQ(store.shown.Strings(1), field + "text");
}

TEST(HexLogLines, NullDataWithBytesIsRefused) {
  Store store(2, 10);
  store.lines.Add("P", "x");
  // The refusal must come before anything is stored; otherwise the prefix and data lists could end
  // up with different counts.
  EXPECT_THROW_CONTAINING(store.lines.Add("Q", nullptr, 4), EInvalidOperation, "THexPanel.Add");
  EXPECT_THROW(store.lines.Add(nullptr, 1), EInvalidOperation);
  EXPECT_EQ(store.lines.PrefixList().Count(), 1);
  EXPECT_EQ(store.lines.DataList().Count(), 1);
  EXPECT_EQ(store.Raw(), Lines{"P  x"});
}

// Entries a (2 lines), b (1 line), c (3 lines) with room for two entries.
TEST(HexLogLines, OrderAndPushOutMatchARebuild) {
  for (bool atTop : {true, false}) {
    Store store(1, 10);
    store.lines.SetAddAtTop(atTop);
    // The limit counts entries, not lines: a and b fill it although they show three lines.
    store.lines.SetMaxLines(2);
    store.lines.Add("a", AnsiString(15, 'a'));
    store.lines.Add("b", "b");
    const Lines ab =
        atTop ? Lines{"b b", "a aaaaaaaaaa", "  aaaaa"} : Lines{"a aaaaaaaaaa", "  aaaaa", "b b"};
    EXPECT_EQ(store.Raw(), ab) << atTop;
    // Pushes out a together with both of its lines, which sit at the bottom when new entries go on
    // top and at the front otherwise.
    store.lines.Add("c", AnsiString(25, 'c'));
    const Lines bc = atTop ? Lines{"c cccccccccc", "  cccccccccc", "  ccccc", "b b"}
                           : Lines{"b b", "c cccccccccc", "  cccccccccc", "  ccccc"};
    EXPECT_EQ(store.Raw(), bc) << atTop;
    store.ExpectParallel();
    // The stored lists run from oldest to newest whichever way the lines are shown.
    EXPECT_EQ(store.lines.PrefixList().Strings(0), "b");
    // A rebuild (forced by a round trip of MaxChars) shows the very same lines.
    store.lines.SetMaxChars(20);
    store.lines.SetMaxChars(10);
    EXPECT_EQ(store.Raw(), bc) << atTop;
    store.ExpectParallel();
  }
}

TEST(HexLogLines, SingleLineEntriesInBothOrders) {
  for (bool atTop : {true, false}) {
    Store store;
    store.lines.SetAddAtTop(atTop);
    for (const char* p : {"a", "b", "c"}) store.lines.Add(p, "x");
    // Listed from the bottom of the display upwards, because the loop reads index 2 - i: with new
    // entries on top the display is c, b, a.
    const Lines expected = atTop ? Lines{"a", "b", "c"} : Lines{"c", "b", "a"};
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(store.shown.Strings(2 - i).substr(0, 1), expected[static_cast<std::size_t>(i)]);
  }
}

TEST(HexLogLines, EmptyDataCountsAgainstMaxLines) {
  Store store(1, 10);
  store.lines.SetMaxLines(2);
  store.lines.Add("a", "1");
  store.lines.Add("e", "");
  EXPECT_EQ(store.Raw(), Lines{"a 1"});
  store.lines.Add("f", "");  // pushes out a, which had the only line
  EXPECT_EQ(store.Raw(), Lines{});
  EXPECT_EQ(store.lines.PrefixList().Strings(0), "e");
  store.lines.Add("g", "2");  // pushes out e, which has no line
  EXPECT_EQ(store.Raw(), Lines{"g 2"});
  store.lines.Clear();
  EXPECT_EQ(store.lines.PrefixList().Count(), 0);
  EXPECT_EQ(store.lines.DataList().Count(), 0);
  EXPECT_EQ(store.shown.Count(), 0);
  EXPECT_TRUE(store.lines.RawLines().empty());
}

TEST(HexLogLines, SettersClamp) {
  // The expected values follow one rule: take the smaller of the request and 170 - width, round it
  // up to a multiple of 10, and go no lower than 10. At width 25, a request for 200 is cut to 145
  // and rounded up to 150.
  struct Case {
    int width, request, expected;
  } maxChars[] = {{20, 5, 10},    {20, 55, 60},   {20, 200, 150}, {25, 200, 150}, {20, -7, 10},
                  {20, 150, 150}, {20, 151, 150}, {100, 90, 70},  {0, 171, 170},  {20, 10, 10}};
  for (const Case& c : maxChars) {
    Store store(c.width);
    store.lines.SetMaxChars(c.request);
    EXPECT_EQ(store.lines.MaxChars(), c.expected) << c.width << " " << c.request;
  }
  // The width is held within 0 to 100, and the line length of 100 is then limited again: width 80
  // leaves 90, while width 75 leaves 95, which rounds up to 100.
  struct WidthCase {
    int request, width, maxChars;
  } widths[] = {{-5, 0, 100}, {150, 100, 70}, {75, 75, 100}, {80, 80, 90}};
  for (const WidthCase& c : widths) {
    Store store;
    EXPECT_TRUE(store.lines.SetPrefixWidth(c.request));
    EXPECT_EQ(store.lines.PrefixWidth(), c.width) << c.request;
    EXPECT_EQ(store.lines.MaxChars(), c.maxChars) << c.request;
  }
  Store store;
  store.lines.SetMaxLines(0);
  EXPECT_EQ(store.lines.MaxLines(), 1);
  store.lines.SetMaxLines(-4);
  EXPECT_EQ(store.lines.MaxLines(), 1);
}

TEST(HexLogLines, PrefixWidthComparesBeforeClamping) {
  Store store(100);
  store.lines.Add("PREFIX", "x");
  EXPECT_FALSE(store.lines.SetPrefixWidth(100));
  EXPECT_TRUE(store.lines.SetPrefixWidth(150));  // differs, clamps to the same 100
  EXPECT_EQ(store.lines.PrefixWidth(), 100);
  // Narrowing lays the existing entry out again, now with its prefix cut to three characters.
  EXPECT_TRUE(store.lines.SetPrefixWidth(3));
  EXPECT_EQ(store.Raw(), Lines{"PRE x"});
  EXPECT_FALSE(store.lines.SetMaxChars(store.lines.MaxChars()));
}

TEST(HexLogLines, LoweringMaxLinesKeepsTheNewestAndRebuilds) {
  Store store(1, 10);
  // Twelve characters at 10 a line make two lines per entry, so a wrong cut between entries would
  // show.
  for (const char* p : {"a", "b", "c", "d"}) store.lines.Add(p, AnsiString(12, *p));
  store.lines.SetMaxLines(2);
  EXPECT_EQ(store.lines.PrefixList().Count(), 2);
  EXPECT_EQ(store.lines.DataList().Strings(0), AnsiString(12, 'c'));
  EXPECT_EQ(store.Raw(), (Lines{"d dddddddddd", "  dd", "c cccccccccc", "  cc"}));
  store.ExpectParallel();
  store.lines.SetMaxLines(5);  // raising keeps everything
  EXPECT_EQ(store.lines.PrefixList().Count(), 2);
}

// Flipping the order shows the entries the other way round, each with its lines in order.
TEST(HexLogLines, AddAtTopFlipKeepsEachEntrysLines) {
  Store store(1, 10);
  store.lines.Add("a", AnsiString(11, 'a'));
  store.lines.Add("b", "b");
  store.lines.Add("c", AnsiString(12, 'c'));
  // The entries change places but their lines do not: simply reversing the whole line list would
  // put "  a" above "a aaaaaaaaaa".
  EXPECT_TRUE(store.lines.SetAddAtTop(false));
  EXPECT_EQ(store.Raw(), (Lines{"a aaaaaaaaaa", "  a", "b b", "c cccccccccc", "  cc"}));
  EXPECT_FALSE(store.lines.SetAddAtTop(false));
  EXPECT_TRUE(store.lines.SetAddAtTop(true));
  EXPECT_EQ(store.Raw(), (Lines{"c cccccccccc", "  cc", "b b", "a aaaaaaaaaa", "  a"}));
  EXPECT_EQ(store.lines.PrefixList().Strings(0), "a");
  store.ExpectParallel();
}

TEST(HexLogLines, ViewRoundTripKeepsTheRawByte0) {
  Store store(4, 10);
  const AnsiString data = Bytes({'A', 0, 255, 'z', 0, 1, 2, 3, 4, 5, 6, 7});
  store.lines.Add("T1", data);
  store.lines.Add("T2", "");
  store.lines.Add("T3", "hi");
  const Lines text = store.Raw();
  store.lines.SetView(hvHex);
  // Conversion rewrites lines that already exist, so it has to work from the raw ones: in the
  // shown list a 0 is already a space and would come out as 20 instead of 00.
  store.lines.ConvertLines(hvHex);
  EXPECT_EQ(store.Raw(),
            (Lines{"T3   68 69 ", "T1   41 00 FF 7A 00 01 02 03 04 05 ", "     06 07 "}));
  // The same lines as laid out directly in the hex view.
  Store hex(4, 10, hvHex);
  hex.lines.Add("T1", data);
  hex.lines.Add("T2", "");
  hex.lines.Add("T3", "hi");
  EXPECT_EQ(store.Raw(), hex.Raw());
  store.lines.SetView(hvText);
  store.lines.ConvertLines(hvText);
  EXPECT_EQ(store.Raw(), text);
  // T3 is on top and T2 has no line, so T1 is at index 1. Both 0 bytes appear as spaces here,
  // though the raw line has them back.
  EXPECT_EQ(store.shown.Strings(1), "T1   A \xFFz \x01\x02\x03\x04\x05");
  store.ExpectParallel();
}

// Converting lines that hold no hex pairs (a call in the wrong view) reads only the line.
TEST(HexLogLines, HexToTextOnTextLinesStaysInTheLine) {
  Store store(0, 10);
  store.lines.Add("", "abcd");  // " abcd": pairs "ab", then the lone "d"
  store.lines.ConvertLines(hvText);
  // Hex is read in steps of three characters, a pair and its separator: "ab" gives AB, the "c" is
  // skipped as a separator, and the "d" with no partner counts as D0.
  EXPECT_EQ(store.Raw(), Lines{" " + Bytes({0xAB, 0xD0})});
  store.lines.ConvertLines(hvText);  // " \xAB\xD0": one pair of non-digits
  // The two bytes AB and D0 are now read as one pair of characters, neither a hex digit, which
  // gives a single byte 0.
  EXPECT_EQ(store.Raw(), Lines{" " + Bytes({0})});
  store.ExpectParallel();
}

}  // namespace
