/*
 * Pins down how FormatDateTime turns a format string and a day-count value into text. Each row of
 * a table is formatted with the same hand-made settings, so the expected strings do not depend on
 * the locale of the machine. Further tests cover the overload that reads the global
 * FormatSettings, named formats that refer to themselves, and values beyond the years that
 * DecodeDate accepts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/rtl/DateUtils.h"

namespace {

// Month and day names stay at the defaults of TFormatSettings, which the table expects to be
// English. The '/' in ShortDateFormat stands for DateSeparator, so dd/mm/yyyy comes out as
// 05.03.2004.
TFormatSettings GermanStyle() {
  TFormatSettings s;
  s.DateSeparator = '.';
  s.TimeSeparator = ':';
  s.ShortDateFormat = "dd/mm/yyyy";
  s.LongDateFormat = "dddd, d. mmmm yyyy";
  s.ShortTimeFormat = "hh:nn";
  s.LongTimeFormat = "hh:nn:ss";
  s.TimeAMString = "vorm.";
  s.TimePMString = "nachm.";
  return s;
}

// The plain sum is right only from 30 December 1899 on; before day 0 the time fraction has to be
// subtracted, as ComposeDateTime does.
TDateTime At(Word y, Word m, Word d, Word h, Word n, Word s = 0, Word z = 0) {
  return EncodeDate(y, m, d) + EncodeTime(h, n, s, z);
}

}  // namespace

TEST(FormatDateTime, TableOfFormats) {
  const TDateTime morning = At(2004, 3, 5, 9, 7, 3, 45);  // a Friday
  const TDateTime evening = At(2004, 3, 5, 21, 7, 3, 45);
  struct Case {
    const char* format;
    TDateTime value;
    const char* expected;
  };
  // "c" leaves out the time when hour, minute and second are all zero, so 500 ms after midnight
  // still shows the date alone. On the 12-hour clock both 0:30 and 12:00 show hour 12. The value
  // -1.25 is day -1 plus a quarter of a day counted forward, hence 29 December 06:00.
  const Case cases[] = {
      {"c", morning, "05.03.2004 09:07:03"},
      {"", morning, "05.03.2004 09:07:03"},
      {"c", EncodeDate(2004, 3, 5) + EncodeTime(0, 0, 0, 500), "05.03.2004"},
      {"d dd ddd dddd", morning, "5 05 Fri Friday"},
      {"ddddd", morning, "05.03.2004"},
      {"dddddd", morning, "Friday, 5. March 2004"},
      {"ddddddd", morning, "Friday, 5. March 2004"},
      {"m mm mmm mmmm", morning, "3 03 Mar March"},
      {"y yy yyy yyyy", morning, "04 04 2004 2004"},
      {"yyyy", EncodeDate(33, 1, 1), "0033"},
      {"h hh n nn s ss", morning, "9 09 7 07 3 03"},
      {"z zz zzz", morning, "45 45 045"},
      {"t", morning, "09:07"},
      {"tt", morning, "09:07:03"},
      {"ddddd tt", evening, "05.03.2004 21:07:03"},
      {"hh:mm", morning, "09:07"},              // m right after h is the minute
      {"hh:mm dd/mm", morning, "09:07 05.03"},  // ... but only right after h
      {"h am/pm", morning, "9 am"},
      {"h AM/PM", evening, "9 PM"},
      {"h a/p", evening, "9 p"},
      {"hh ampm", evening, "09 nachm."},
      {"h:nn ampm", At(2004, 3, 5, 0, 30), "12:30 vorm."},
      {"h am/pm", At(2004, 3, 5, 12, 0), "12 pm"},
      {"hh:nn h am/pm", evening, "21:07 9 pm"},  // the marker belongs to the nearer h
      {"h 'am/pm'", evening, "21 am/pm"},
      {"aaa aaaa", morning, "Fri Friday"},
      {"yyyy/mm/dd hh:nn", morning, "2004.03.05 09:07"},
      {"'Day' d \"of\" mmmm", morning, "Day 5 of March"},
      {"'unterminated d", morning, "unterminated d"},
      {"dd.mm.yyyy hh:nn", -1.25, "29.12.1899 06:00"},
      {"dd.mm.yyyy", 0, "30.12.1899"},
      {"yyyy-mm-dd", EncodeDate(1, 1, 1) - 1, "0000-12-31"},
      {"ddd dddd", -1.25, "Fri Friday"},
      {"x#[]", morning, "x#[]"},
  };
  const TFormatSettings settings = GermanStyle();
  for (const Case& c : cases)
    EXPECT_EQ(FormatDateTime(c.format, c.value, settings), c.expected) << c.format;
}

TEST(FormatDateTime, UsesTheGlobalSettings) {
  // The settings are shared by the whole process, so they are put back at the end. The checks are
  // EXPECT, not ASSERT, so a mismatch still reaches that restore.
  TFormatSettings saved = FormatSettings;
  FormatSettings = GermanStyle();
  // The month names count from 0, so index 2 is March. \xE4 is the single Windows-1252 byte for
  // a-umlaut.
  FormatSettings.LongMonthNames[2] = "M\xE4rz";
  EXPECT_EQ(FormatDateTime("d. mmmm yyyy", At(2004, 3, 5, 0, 0)), "5. M\xE4rz 2004");
  EXPECT_EQ(DateTimeToStr(At(2004, 3, 5, 10, 0)), "05.03.2004 10:00:00");
  FormatSettings = saved;
}

TEST(FormatDateTime, NamedFormatsThatNameThemselvesEnd) {
  TFormatSettings s = GermanStyle();
  // "c" expands to this format, which names ddddd and c again. The inner ones give nothing, so
  // only the brackets and the blank remain.
  s.ShortDateFormat = "[ddddd c]";
  EXPECT_EQ(FormatDateTime("c", EncodeDate(2004, 3, 5), s), "[ ]");
}

TEST(FormatDateTime, AnyFiniteValueFormats) {
  const TFormatSettings s = GermanStyle();
  // DecodeDate raises for days from 2958466 on, but formatting must still give some text for them.
  // Only NaN and infinity are refused.
  for (double v : {1e300, -1e300, 1e15, -1e15, 2958466.0, -693594.5}) {
    AnsiString text = FormatDateTime("c yyyy dddd mmmm", v, s);
    EXPECT_FALSE(text.empty()) << v;
  }
  EXPECT_EQ(FormatDateTime("dd.mm.yyyy", 2958466, s), "01.01.10000");
  EXPECT_THROW(FormatDateTime("c", std::numeric_limits<double>::quiet_NaN(), s), EConvertError);
  EXPECT_THROW(FormatDateTime("c", std::numeric_limits<double>::infinity(), s), EConvertError);
}
