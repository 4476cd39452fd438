#include <gtest/gtest.h>

#include <cmath>

#include "platform/rtl/DateUtils.h"

TEST(Date, EncodeCountsDaysFrom30December1899) {
  struct Case {
    Word y, m, d;
    double serial;
  };
  const Case cases[] = {
      {1899, 12, 30, 0},   {1899, 12, 31, 1},   {1900, 1, 1, 2},         {1899, 12, 29, -1},
      {1900, 3, 1, 61},    {1970, 1, 1, 25569}, {2000, 1, 1, 36526},     {2004, 2, 29, 38046},
      {2004, 3, 1, 38047}, {1, 1, 1, -693593},  {9999, 12, 31, 2958465}, {1600, 3, 1, -109511},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EncodeDate(c.y, c.m, c.d), c.serial) << c.y << "-" << c.m << "-" << c.d;
    Word y = 0, m = 0, d = 0;
    // 18:00 of that day: the fraction counts forward from midnight on both sides of day 0.
    DecodeDate(c.serial < 0 ? c.serial - 0.75 : c.serial + 0.75, y, m, d);
    EXPECT_EQ(y * 10000 + m * 100 + d, c.y * 10000 + c.m * 100 + c.d) << c.serial;
  }
}

TEST(Date, InvalidDatesAndYearsOutside1To9999RaiseConvertError) {
  struct Case {
    Word y, m, d;
  };
  const Case cases[] = {{2003, 2, 29}, {1900, 2, 29}, {2000, 2, 30}, {2004, 4, 31}, {2004, 13, 1},
                        {2004, 0, 1},  {2004, 1, 0},  {0, 1, 1},     {10000, 1, 1}, {65535, 1, 1}};
  for (const Case& c : cases)
    EXPECT_THROW(EncodeDate(c.y, c.m, c.d), EConvertError) << c.y << "-" << c.m << "-" << c.d;
  EXPECT_EQ(EncodeDate(2000, 2, 29), 36585);
  EXPECT_THROW(EncodeTime(24, 0, 0, 0), EConvertError);
  EXPECT_THROW(EncodeTime(0, 60, 0, 0), EConvertError);
  EXPECT_THROW(EncodeTime(0, 0, 60, 0), EConvertError);
  EXPECT_THROW(EncodeTime(0, 0, 0, 1000), EConvertError);
  Word y, m, d;
  EXPECT_THROW(DecodeDate(-693594, y, m, d), EConvertError);  // 31 December of the year 0
  EXPECT_THROW(DecodeDate(2958466, y, m, d), EConvertError);  // 1 January 10000
}

TEST(Date, LeapYears) {
  EXPECT_FALSE(IsLeapYear(1900));
  EXPECT_TRUE(IsLeapYear(2000));
  EXPECT_TRUE(IsLeapYear(2004));
  EXPECT_FALSE(IsLeapYear(2003));
  EXPECT_FALSE(IsLeapYear(2100));
  EXPECT_TRUE(IsLeapYear(2400));
  EXPECT_EQ(DaysInMonth(2004, 2), 29);
  EXPECT_EQ(DaysInMonth(2100, 2), 28);
}

TEST(Date, TimeIsTheFractionOfTheDay) {
  EXPECT_EQ(EncodeTime(6, 0, 0, 0), 0.25);
  EXPECT_EQ(EncodeTime(12, 0, 0, 0), 0.5);
  EXPECT_DOUBLE_EQ(EncodeTime(0, 0, 1, 0), 1.0 / 86400);
  Word h, n, s, ms;
  DecodeTime(EncodeDate(2004, 3, 5) + EncodeTime(23, 59, 59, 999), h, n, s, ms);
  EXPECT_EQ(h * 10000000 + n * 100000 + s * 1000 + ms, 235959999);
}

// Decoding rounds to the millisecond first, so a value just short of midnight is midnight of
// the next day, in the date as well as in the time.
TEST(Date, DecodingRoundsToTheMillisecondBeforeSplitting) {
  const double ms = 1.0 / 86400000;
  struct Case {
    double value;
    int ymd, hnsz;  // yyyymmdd, hhnnsszzz
  };
  const Case cases[] = {
      {1 - 0.4 * ms, 18991231, 0},
      {1 - 0.6 * ms, 18991230, 235959999},
      {0.5 + 0.6 * ms, 18991230, 120000001},
      {-1.25, 18991229, 60000000},  // the fraction counts forward from midnight
      {-0.5, 18991230, 120000000},
      {-1 - 0.4 * ms, 18991229, 0},
  };
  for (const Case& c : cases) {
    Word y, m, d, h, n, s, z;
    DecodeDate(c.value, y, m, d);
    DecodeTime(c.value, h, n, s, z);
    EXPECT_EQ(y * 10000 + m * 100 + d, c.ymd) << c.value;
    EXPECT_EQ(h * 10000000 + n * 100000 + s * 1000 + z, c.hnsz) << c.value;
  }
}

// A date and a time of day give the value that shows them, on both sides of day 0; the plain
// sum would run the time backwards before 30 December 1899.
TEST(Date, ComposeDateTimeShowsTheDateAtTheTimeOfDay) {
  struct Case {
    int day;  // of December 1899 (32 and 33: 1 and 2 January 1900)
    double value00, value06, valueLast;
  };
  const double lastMs = 86399999.0 / 86400000;
  const Case cases[] = {
      {27, -3, -3.25, -3 - lastMs}, {28, -2, -2.25, -2 - lastMs}, {29, -1, -1.25, -1 - lastMs},
      {30, 0, 0.25, lastMs},        {31, 1, 1.25, 1 + lastMs},    {32, 2, 2.25, 2 + lastMs},
  };
  for (const Case& c : cases) {
    const TDateTime date = c.day <= 31 ? EncodeDate(1899, 12, static_cast<Word>(c.day))
                                       : EncodeDate(1900, 1, static_cast<Word>(c.day - 31));
    const struct {
      TDateTime time, expected;
      int hnsz;
    } times[] = {{EncodeTime(0, 0, 0, 0), c.value00, 0},
                 {EncodeTime(6, 0, 0, 0), c.value06, 60000000},
                 {EncodeTime(23, 59, 59, 999), c.valueLast, 235959999}};
    for (const auto& t : times) {
      const TDateTime v = ComposeDateTime(date, t.time);
      EXPECT_DOUBLE_EQ(v, t.expected) << c.day << " " << t.hnsz;
      Word y, m, d, h, n, s, z;
      DecodeDate(v, y, m, d);
      DecodeTime(v, h, n, s, z);
      EXPECT_EQ(d, c.day <= 31 ? c.day : c.day - 31) << v;
      EXPECT_EQ(h * 10000000 + n * 100000 + s * 1000 + z, t.hnsz) << v;
    }
  }
  // The day is the integral part of Date and the time the fraction of Time, whatever else
  // they hold; a day 0 written as a negative value is day 0.
  EXPECT_EQ(ComposeDateTime(-1.75, 0.25), -1.25);
  EXPECT_EQ(ComposeDateTime(2.5, 3.25), 2.25);
  EXPECT_EQ(ComposeDateTime(-0.5, 0.25), 0.25);
  EXPECT_EQ(ComposeDateTime(-1, -0.25), -1.25);
}

TEST(Date, DayOfWeekStartsOnSunday) {
  EXPECT_EQ(DayOfWeek(0), 7);                         // 30 December 1899, a Saturday
  EXPECT_EQ(DayOfWeek(1), 1);                         // Sunday
  EXPECT_EQ(DayOfWeek(-1.25), 6);                     // Friday 29 December 1899
  EXPECT_EQ(DayOfWeek(EncodeDate(2004, 3, 5)), 6);    // a Friday
  EXPECT_EQ(DayOfWeek(EncodeDate(1, 1, 1)), 2);       // a Monday
  EXPECT_EQ(DayOfWeek(EncodeDate(2026, 12, 22)), 3);  // a Tuesday
}

TEST(Date, NowIsTodayPlusTheTimeOfDay) {
  TDateTime now = Now();
  EXPECT_GT(now, EncodeDate(2020, 1, 1));
  EXPECT_EQ(Date(), std::floor(Date()));
  EXPECT_GE(Time(), 0.0);
  EXPECT_LT(Time(), 1.0);
}
