/*
 * Pins down the string, number and file helpers of SysUtils at their edges. The texts are byte
 * strings in Windows-1252, so letters above 0x7F appear as hex escapes and a byte 0 counts as an
 * ordinary character. The two integer readers differ on purpose: StrToInt raises an error for
 * anything that is not wholly a number, while LeadingInt takes what it can and saturates.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/rtl/SysUtils.h"
#include "tests/support/ExpectThrow.h"

TEST(SysUtils, TrimRemovesBlanksAndControlCharactersAtBothEnds) {
  // The explicit length 10 keeps the byte 0 in the text, which must be trimmed like the blanks
  // around it.
  EXPECT_EQ(Trim(AnsiString(" \t\r\n\0a b\x1F ", 10)), "a b");
  EXPECT_EQ(Trim("\xA0x\xA0"), "\xA0x\xA0");  // the no-break space is a character
  EXPECT_EQ(Trim("   "), "");
  EXPECT_EQ(TrimLeft("  a "), "a ");
  EXPECT_EQ(TrimRight("  a "), "  a");
}

TEST(SysUtils, AnsiUpperCaseCoversWindows1252Letters) {
  // The capitals do not lie at one fixed distance: 0xE0 becomes 0xC0, 0x9A becomes 0x8A and 0xFF
  // becomes 0x9F.
  EXPECT_EQ(AnsiUpperCase("abc xyz \xE0\xE9\xF6\xFE \x9A\x9C\x9E\xFF"),
            "ABC XYZ \xC0\xC9\xD6\xDE \x8A\x8C\x8E\x9F");
  // Division sign, sharp s and micro sign have no capital.
  EXPECT_EQ(AnsiUpperCase("\xF7\xDF\xB5"), "\xF7\xDF\xB5");
  // 0xD7 is the multiplication sign; adding 0x20 as for the letters around it would wrongly give
  // the division sign 0xF7.
  EXPECT_EQ(AnsiLowerCase("\xC0\xD7\x9F"), "\xE0\xD7\xFF");
}

TEST(SysUtils, CompareTextAnsiOrdersAsTheUpperCasedBytes) {
  // "[" and "_" lie between the capitals and the small letters, so folding to lower case instead
  // would order them differently: "_" comes after "A" but before "a".
  const AnsiString samples[] = {"",     "a",     "A",    "ab",   "B",
                                "\xE9", "\xC9t", "\xFF", "\x9F", AnsiString("a\0", 2),
                                "[",    "\xF7",  "_",    "\xDF"};
  for (const AnsiString& a : samples)
    for (const AnsiString& b : samples) {
      const int bytes = AnsiUpperCase(a).compare(AnsiUpperCase(b));
      // compare promises only a sign, while CompareTextAnsi must return exactly -1, 0 or 1.
      const int expected = bytes < 0 ? -1 : bytes > 0 ? 1 : 0;
      EXPECT_EQ(CompareTextAnsi(a, b), expected) << '"' << a << "\" vs \"" << b << '"';
    }
}

TEST(SysUtils, StrToIntAcceptsDecimalAndHexAndRejectsTheRest) {
  struct Case {
    const char* text;
    int value;
  };
  for (Case c :
       {Case{"42", 42}, Case{" -17 ", -17}, Case{"+5", 5}, Case{"$1F", 31}, Case{"0x10", 16},
        Case{"-2147483648", -2147483647 - 1}, Case{"2147483647", 2147483647}})
    EXPECT_EQ(StrToInt(c.text), c.value) << c.text;
  for (const char* bad : {"", " ", "12a", "1 2", "-", "$", "2147483648", "-2147483649", "1.5"})
    EXPECT_THROW(StrToInt(bad), EConvertError) << bad;
  // The literal is split because "\02" would be read as a single octal escape.
  EXPECT_THROW(StrToInt(AnsiString("1\0"
                                   "2",
                                   3)),
               EConvertError);  // a byte 0 inside
  EXPECT_EQ(StrToIntDef("x", -1), -1);
  EXPECT_THROW_MESSAGE(StrToInt("abc"), EConvertError, "'abc' is not a valid integer value");
  EXPECT_EQ(IntToStr(-9000000000LL), "-9000000000");
}

TEST(SysUtils, OneBasedCopyAndPos) {
  EXPECT_EQ(Copy1("hello", 2, 3), "ell");
  // A start of 0 counts as 1, and a count past the end is cut to what is left.
  EXPECT_EQ(Copy1("hello", 0, 2), "he");
  EXPECT_EQ(Copy1("hello", 4, 100), "lo");
  EXPECT_EQ(Copy1("hello", 6, 1), "");
  EXPECT_EQ(Copy1("hello", 2, -1), "");
  EXPECT_EQ(Pos1("l", "hello"), 3);
  EXPECT_EQ(Pos1("z", "hello"), 0);
  // An empty search text counts as not found, unlike std::string::find, which would report a match
  // at the start.
  EXPECT_EQ(Pos1("", "hello"), 0);
  EXPECT_EQ(Pos1(AnsiString("\0b", 2), AnsiString("a\0b", 3)), 2);
}

TEST(SysUtils, LeadingIntReadsLikeAtolAndSaturates) {
  struct Case {
    AnsiString Text;
    int Value;
  } cases[] = {
      {"", 0},
      {"abc", 0},
      {"12AB", 12},
      {"  \t\n\v\f\r-42x", -42},
      {"+7", 7},
      {"- 7", 0},  // the sign must touch the digits
      {"007", 7},
      {"2147483647", 2147483647},
      {"2147483648", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"-99999999999999999999999999", -2147483647 - 1},
      {"99999999999999999999999999", 2147483647},
      {"\xA0"
       "5",
       0},          // a no-break space is not a blank
      {"\xB2", 0},  // nor is a superscript two a digit
      {AnsiString("1\0"
                  "2",
                  3),
       1},
  };
  for (const Case& c : cases) EXPECT_EQ(LeadingInt(c.Text), c.Value) << '"' << c.Text << '"';
}

TEST(SysUtils, TruncCutsTowardsZeroAndSaturates) {
  EXPECT_EQ(Trunc(2.99), 2);
  EXPECT_EQ(Trunc(-2.99), -2);
  // A plain cast to int is undefined for values out of range and for NaN, so these need an answer
  // of their own: the nearest limit, or 0 for NaN.
  EXPECT_EQ(Trunc(1e300), 2147483647);
  EXPECT_EQ(Trunc(-1e300), -2147483647 - 1);
  EXPECT_EQ(Trunc(std::nan("")), 0);
  EXPECT_EQ(Trunc(HUGE_VAL), 2147483647);
}

TEST(SysUtils, FileExistsOnlyForRegularFiles) {
  // The path is joined to the macro at compile time, so the source tree must still be in place
  // when the test runs.
  EXPECT_TRUE(FileExists(TREVALO_SOURCE_DIR "/CMakeLists.txt"));
  EXPECT_FALSE(FileExists(TREVALO_SOURCE_DIR));
  EXPECT_FALSE(FileExists(TREVALO_SOURCE_DIR "/no-such-file"));
  EXPECT_FALSE(FileExists(""));
}
