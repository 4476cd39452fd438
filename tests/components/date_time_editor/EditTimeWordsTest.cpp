// The word analysis without a control: which word the caret is in, what the word is, and which
// part of the value it shows.
#include <gtest/gtest.h>

#include <climits>

#include "components/date_time_editor/EditTimeWords.h"
#include "tests/components/date_time_editor/EditTimeSettings.h"

using namespace edit_time;

namespace {

class EditTimeWordsTest : public ::testing::Test {
 protected:
  TEditTimeSettingsGuard settings;
};

}  // namespace

TEST_F(EditTimeWordsTest, SeparatorsAreTheAsciiPunctuationAndControlCodes) {
  for (int c = 0; c < 256; ++c) {
    const bool separator = (c >= 1 && c <= 47) || (c >= 58 && c <= 64) || (c >= 91 && c <= 96);
    EXPECT_EQ(IsSeparator(static_cast<unsigned char>(c)), separator) << c;
  }
}

TEST_F(EditTimeWordsTest, WordsAreRunsBetweenSeparatorsAndMayBeEmpty) {
  const AnsiString text = "15.03.2004 14:05";
  const struct {
    int n;
    const char* word;
  } words[] = {{0, "15"}, {1, "03"}, {2, "2004"}, {3, "14"},
               {4, "05"}, {5, ""},   {-1, ""},    {INT_MIN, ""}};
  for (const auto& w : words) EXPECT_EQ(GetWortAusFormat(text, w.n), w.word) << w.n;
  EXPECT_EQ(GetWortAusFormat("a,,b", 1), "");
  EXPECT_EQ(GetWortAusFormat("a,,b", 2), "b");
  EXPECT_EQ(GetWortAusFormat("", 0), "");
  // Codes 123 to 255 belong to words: "Mär" and "Ü{x}" are single words.
  EXPECT_EQ(GetWortAusFormat("15. M\xE4r 2004", 2), "M\xE4r");
  EXPECT_EQ(GetWortAusFormat("\xDC{x}", 0), "\xDC{x}");

  EXPECT_EQ(GetWortIndex(text, 0), 0);
  EXPECT_EQ(GetWortIndex(text, 2), 0);
  EXPECT_EQ(GetWortIndex(text, 3), 1);
  EXPECT_EQ(GetWortIndex(text, 100), 4);
  EXPECT_EQ(GetWortIndex(text, -1), 0);
}

TEST_F(EditTimeWordsTest, LongTextsHaveNoLengthLimit) {
  AnsiString format;
  for (int i = 0; i < 60; ++i) format += "dd.";
  format += "mmmm";
  const AnsiString text = FormatDateTime(format, Moment());
  ASSERT_GT(text.size(), 180u);
  EXPECT_EQ(GetWortAusFormat(format, Moment(), 60), "March");
  EXPECT_EQ(GetCHTyp(format, Moment(), static_cast<int>(text.size()), CH_NOTHING), CH_MONAT);
  EXPECT_EQ(GetCHTyp(format, Moment(), 150, CH_NOTHING), CH_TAG);
}

// (format, value, caret) to word index, word and part; the part before is CH_SEKUNDE, which no
// classification yields, so a case that keeps it shows as CH_SEKUNDE.
TEST_F(EditTimeWordsTest, TheWordUnderTheCaretAndThePartItShows) {
  const TDateTime leapDay = EncodeDate(2004, 2, 29) + EncodeTime(9, 30, 0, 0);
  const struct {
    const char* format;
    TDateTime value;
    int caret;
    int index;
    const char* word;
    CHANGE_TYP typ;
  } cases[] = {
      // 15.03.2004 14:05
      {"ddddd t", Moment(), 0, 0, "15", CH_TAG},
      {"ddddd t", Moment(), 2, 0, "15", CH_TAG},
      {"ddddd t", Moment(), 3, 1, "03", CH_MONAT},
      {"ddddd t", Moment(), 7, 2, "2004", CH_JAHR},
      {"ddddd t", Moment(), 11, 3, "14", CH_STUNDE},
      {"ddddd t", Moment(), 14, 4, "05", CH_MINUTE},
      {"ddddd t", Moment(), 16, 4, "05", CH_MINUTE},
      // Seconds and milliseconds change in no probe.
      {"dd.mm.yyyy hh:nn:ss", Moment(14, 5, 30), 17, 5, "30", CH_NOTHING},
      {"hh:nn:ss.zzz", Moment(14, 5, 30, 250), 9, 3, "250", CH_NOTHING},
      // Monday, 15. March 2004
      {"dddd, d. mmmm yyyy", Moment(), 0, 0, "Monday", CH_TAG},
      {"dddd, d. mmmm yyyy", Moment(), 7, 1, "", CH_SEKUNDE},
      {"dddd, d. mmmm yyyy", Moment(), 8, 2, "15", CH_TAG},
      {"dddd, d. mmmm yyyy", Moment(), 13, 4, "March", CH_MONAT},
      {"dddd, d. mmmm yyyy", Moment(), 19, 5, "2004", CH_JAHR},
      {"ddd d mmm", Moment(), 1, 0, "Mon", CH_TAG},
      {"ddd d mmm", Moment(), 8, 2, "Mar", CH_MONAT},
      // One word of all digits: the day probes give three different texts.
      {"yyyymmdd", Moment(), 3, 0, "20040315", CH_TAG},
      // 29 February: the day test decides before the year test could.
      {"d.m.yyyy", leapDay, 0, 0, "29", CH_TAG},
      {"d.m.yyyy", leapDay, 3, 1, "2", CH_MONAT},
      {"d.m.yyyy", leapDay, 5, 2, "2004", CH_JAHR},
      // 02:05 pm: the hour on the 12-hour clock, the marker keeps the part before.
      {"hh:nn am/pm", Moment(), 0, 0, "02", CH_STUNDE},
      {"hh:nn am/pm", Moment(), 7, 2, "pm", CH_SEKUNDE},
      {"h ampm", Moment(), 3, 1, "PM", CH_SEKUNDE},
      // A digit word that only the half-day probes change.
      {"0am/pm", Moment(), 0, 0, "0pm", CH_AMPM},
      // Literal text of the format.
      {"\"week\" d", Moment(), 2, 0, "week", CH_SEKUNDE},
      // Before 30 December 1899 the probes step the shown date and time: 29.12.1899 06:00.
      {"ddddd t", -1.25, 0, 0, "29", CH_TAG},
      {"ddddd t", -1.25, 3, 1, "12", CH_MONAT},
      {"ddddd t", -1.25, 6, 2, "1899", CH_JAHR},
      {"ddddd t", -1.25, 11, 3, "06", CH_STUNDE},
      {"ddddd t", -1.25, 14, 4, "00", CH_MINUTE},
  };
  for (const auto& c : cases) {
    const AnsiString text = FormatDateTime(c.format, c.value);
    SCOPED_TRACE(::testing::Message() << c.format << " \"" << text << "\" caret " << c.caret);
    EXPECT_EQ(GetWortIndex(text, c.caret), c.index);
    EXPECT_EQ(GetWortAusFormat(c.format, c.value, c.index), c.word);
    EXPECT_EQ(GetCHTyp(c.format, c.value, c.caret, CH_SEKUNDE), c.typ);
  }
}

TEST_F(EditTimeWordsTest, NamesAreThoseOfTheSettings) {
  FormatSettings.LongMonthNames[2] = "M\xE4rz";
  FormatSettings.LongDayNames[1] = "Montag";
  EXPECT_EQ(GetCHTyp("dddd mmmm", Moment(), 0, CH_NOTHING), CH_TAG);
  EXPECT_EQ(GetCHTyp("dddd mmmm", Moment(), 8, CH_NOTHING), CH_MONAT);
  EXPECT_EQ(GetWortAusFormat("dddd mmmm", Moment(), 1), "M\xE4rz");
}

TEST_F(EditTimeWordsTest, PositionWithinALeapYear) {
  const struct {
    Word y, m, d;
    int section;
  } cases[] = {{2003, 6, 15, 0}, {2004, 1, 15, -1}, {2004, 2, 28, -1},
               {2004, 2, 29, 2}, {2004, 3, 1, 1},   {2000, 12, 31, 1},
               {1900, 2, 28, 0}, {1896, 2, 29, 2},  {1896, 1, 5, -1}};
  for (const auto& c : cases) {
    // At 18:00, which before 1899 lies on the other side of the day's double.
    const TDateTime value = ComposeDateTime(EncodeDate(c.y, c.m, c.d), 0.75);
    EXPECT_EQ(holeJahrestageAbschnitt(value), c.section) << Shown(value);
  }
}

TEST_F(EditTimeWordsTest, SameDayWalkGoesOneMonthMoreThanAsked) {
  const struct {
    Word y, m, d;
    int k;
    Word toY, toM, toD;
  } cases[] = {
      {2004, 1, 15, 1, 2004, 3, 15},   {2004, 1, 31, 1, 2004, 5, 31},
      {2004, 3, 31, -1, 2003, 12, 31}, {2004, 1, 15, 0, 2004, 2, 15},
      {2004, 1, 30, 0, 2004, 3, 30},   {2004, 3, 15, -2, 2003, 12, 15},
      {1899, 1, 15, 0, 1899, 2, 15},   {1899, 12, 30, -1, 1899, 10, 30},
  };
  for (const auto& c : cases) {
    const TDateTime time = EncodeTime(10, 30, 0, 0);
    const TDateTime from = ComposeDateTime(EncodeDate(c.y, c.m, c.d), time);
    const TDateTime to = ComposeDateTime(EncodeDate(c.toY, c.toM, c.toD), time);
    EXPECT_EQ(Shown(ChangeMonth(from, c.k)), Shown(to)) << Shown(from) << " k " << c.k;
  }
}
