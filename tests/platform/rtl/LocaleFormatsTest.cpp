/*
 * Checks the translation of the C library's locale data into TFormatSettings. strftime patterns
 * become format strings plus a separator, names become Windows-1252 text, and locales without
 * usable formats are refused. Refusal is reported by a false return, not by an exception.
 */
#include <gtest/gtest.h>

#include "platform/rtl/LocaleFormats.h"

TEST(LocaleFormats, StrftimeFormatsTranslate) {
  struct Case {
    const char* in;
    bool isDate;
    bool ok;
    const char* format;
    char separator;
  };
  // The separator is returned apart and written as '/' or ':' in the format, so %F gives
  // yyyy/mm/dd with '-'; 0 means that none was found. Literal letters are quoted one by one, since
  // a bare d would be read as the day. %r expands to the 12-hour pattern passed in the call below.
  const Case cases[] = {
      {"%d.%m.%Y", true, true, "dd/mm/yyyy", '.'},
      {"%m/%d/%y", true, true, "mm/dd/yy", '/'},
      {"%F", true, true, "yyyy/mm/dd", '-'},
      {"%-d.%-m.%Y", true, true, "d/m/yyyy", '.'},
      {"%e de %B de %Y", true, true, "d \"d\"\"e\" mmmm \"d\"\"e\" yyyy", 0},
      {"%a %d %b %Y", true, true, "ddd dd mmm yyyy", 0},
      {"%H:%M:%S", false, true, "hh:nn:ss", ':'},
      {"%T", false, true, "hh:nn:ss", ':'},
      {"%H.%M", false, true, "hh:nn", '.'},
      {"%r", false, true, "hh:nn:ss ampm", ':'},
      {"%l:%M %p", false, true, "h:nn ampm", ':'},
      {"%I:%M", false, false, "", 0},     // 12-hour clock without a marker
      {"%p %I:%M", false, false, "", 0},  // the marker before the hour
      {"%H:%M %p", false, false, "", 0},  // a marker on a 24-hour clock
      {"%Ex", true, false, "", 0},
      {"%d.%m.%", true, false, "", 0},
  };
  for (const Case& c : cases) {
    AnsiString format = "untouched";
    char separator = 'u';
    bool ok = TranslateStrftimeFormat(c.in, c.isDate, "%I:%M:%S %p", format, separator);
    EXPECT_EQ(ok, c.ok) << c.in;
    // After a refusal the contents of format and separator are not compared.
    if (!ok || !c.ok) continue;
    EXPECT_EQ(format, c.format) << c.in;
    EXPECT_EQ(separator, c.separator) << c.in;
  }
}

// The flag tells whether the input is UTF-8: with true, C3 A4 becomes the one byte E4; with false,
// E4 passes through as it is. Text with a character outside Windows-1252 is refused as a whole.
TEST(LocaleFormats, NamesConvertToWindows1252) {
  AnsiString ansi;
  EXPECT_TRUE(LocaleTextToAnsi("M\xC3\xA4rz", true, ansi));
  EXPECT_EQ(ansi, "M\xE4rz");
  EXPECT_TRUE(LocaleTextToAnsi("\xE2\x82\xAC \xC5\x93", true, ansi));
  EXPECT_EQ(ansi, "\x80 \x9C");
  EXPECT_TRUE(LocaleTextToAnsi("M\xE4rz", false, ansi));
  EXPECT_EQ(ansi, "M\xE4rz");
  EXPECT_FALSE(LocaleTextToAnsi("\xD0\x9C\xD0\xB0\xD0\xB9", true, ansi));  // Cyrillic
  EXPECT_FALSE(LocaleTextToAnsi("\xC3", true, ansi));                      // cut short
}

TEST(LocaleFormats, PlainAndUnknownLocalesGiveNoSettings) {
  TFormatSettings settings;
  // A marker value that shows whether a refused locale has written to the settings.
  settings.ShortDateFormat = "mine";
  EXPECT_FALSE(LocaleFormatSettings("C", settings));
  EXPECT_FALSE(LocaleFormatSettings("POSIX", settings));
  EXPECT_FALSE(LocaleFormatSettings("C.UTF-8", settings));
  EXPECT_FALSE(LocaleFormatSettings("xx_NOWHERE.UTF-8", settings));
  EXPECT_EQ(settings.ShortDateFormat, "mine");
}
