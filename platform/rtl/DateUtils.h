// TDateTime and its encoding, decoding and formatting.
//
// A TDateTime is a double: the integral part counts days since 30 December 1899 and the
// fraction is the time of day (one hour 1/24). For a negative value the fraction is still the
// time of day, counted forward from midnight: -1.25 is 29 December 1899 06:00. Dates follow
// the Gregorian calendar, also before its introduction.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "platform/rtl/SysUtils.h"

using TDateTime = double;

// The settings FormatDateTime works from. In the formats, "/" stands for DateSeparator and
// ":" for TimeSeparator. Month names are indexed 0..11 (January first), day names 0..6
// (Sunday first). The fixed defaults below (used when the locale offers nothing better) give
// year-month-day dates with "-", the 24-hour clock and English names: "2004-03-05 21:07".
struct TFormatSettings {
  char DateSeparator = '-';
  char TimeSeparator = ':';
  AnsiString ShortDateFormat = "yyyy/mm/dd";
  AnsiString LongDateFormat = "dddd, d mmmm yyyy";
  AnsiString ShortTimeFormat = "hh:nn";
  AnsiString LongTimeFormat = "hh:nn:ss";
  AnsiString TimeAMString = "AM";
  AnsiString TimePMString = "PM";
  std::array<AnsiString, 12> ShortMonthNames{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  std::array<AnsiString, 12> LongMonthNames{"January",   "February", "March",    "April",
                                            "May",       "June",     "July",     "August",
                                            "September", "October",  "November", "December"};
  std::array<AnsiString, 7> ShortDayNames{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  std::array<AnsiString, 7> LongDayNames{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                         "Thursday", "Friday", "Saturday"};
};

// The process-wide settings, filled at start-up from the user's LC_TIME locale when it can be
// expressed in these settings (see LocaleFormatSettings), else the fixed defaults above.
extern TFormatSettings FormatSettings;

// The settings of a named locale ("" = the one the environment selects), or false when the
// locale is unknown, is C/POSIX, or uses formats or names these settings cannot hold (names
// outside Windows-1252, 12-hour formats without a marker, unsupported conversions).
bool LocaleFormatSettings(const char* localeName, TFormatSettings& out);

bool IsLeapYear(Word Year);
// Days in month 1..12 of a year; 0 for an invalid month.
Word DaysInMonth(Word Year, Word Month);

// EConvertError for a year outside 1..9999, a month outside 1..12 or a day the month lacks.
TDateTime EncodeDate(Word Year, Word Month, Word Day);
// EConvertError for hour > 23, minute > 59, second > 59 or millisecond > 999.
TDateTime EncodeTime(Word Hour, Word Min, Word Sec, Word MSec);
bool TryEncodeDate(Word Year, Word Month, Word Day, TDateTime& out);
bool TryEncodeTime(Word Hour, Word Min, Word Sec, Word MSec, TDateTime& out);

// The value that shows the day of Date (its integral part) at the time of day of Time (its
// fraction, counted forward from midnight as for any value): EncodeDate(...) plus
// EncodeTime(...) from 30 December 1899 on, and the right value before it too, where the sum
// would count the time backwards (29 December 1899 06:00 is -1.25, not -1 + 0.25).
TDateTime ComposeDateTime(TDateTime Date, TDateTime Time);

// Decoding first rounds the value to the nearest millisecond, so 23:59:59.9996 decodes as
// 00:00:00.000 of the next day. DecodeDate raises EConvertError when the date lies outside
// the years 1..9999 (FormatDateTime has no such limit).
void DecodeDate(TDateTime value, Word& Year, Word& Month, Word& Day);
void DecodeTime(TDateTime value, Word& Hour, Word& Min, Word& Sec, Word& MSec);

// 1 = Sunday ... 7 = Saturday.
int DayOfWeek(TDateTime value);

// The current time: the local wall-clock time to the millisecond, unless a function set with
// SetNowFunction stands in for the clock. Date is its day (midnight of it), Time its time of
// day, also for a pinned time before 30 December 1899.
TDateTime Now();
TDateTime Date();
TDateTime Time();

// A stand-in for the wall clock, so that tests and headless runs can pin the time.
using TNowFunction = std::function<TDateTime()>;
// Makes Now (and so Date and Time) call `now` and returns the function it called before (empty
// for the wall clock); an empty `now` restores the wall clock. Other threads may call Now
// meanwhile: each call reads either the old or the new function, and an old one stays alive
// until the calls already running in it have returned.
TNowFunction SetNowFunction(TNowFunction now);

// Formats a finite value (EConvertError for infinities and NaN). Specifiers (letters in any
// case; a run of the same letter counts as one specifier):
//   c  ShortDateFormat, then a blank and LongTimeFormat unless the time is 00:00:00
//   d dd  day (dd with a leading zero); ddd dddd short/long day name; ddddd ShortDateFormat;
//      dddddd LongDateFormat
//   m mm  month; mmm mmmm short/long month name; m or mm right after an h specifier is the
//      minute
//   yy  last two digits of the year; yyyy (three or more y) the year with at least 4 digits
//   h hh  hour (12-hour clock when an am/pm specifier follows before the next h); n nn minute;
//      s ss second; z  millisecond; zzz millisecond with 3 digits
//   t  ShortTimeFormat; tt LongTimeFormat
//   am/pm a/p  in the case written; ampm  TimeAMString or TimePMString
//   aaa aaaa  short/long day name
//   /  DateSeparator; :  TimeSeparator; "..." or '...' literal text; other characters as they are
// An empty format formats as "c".
AnsiString FormatDateTime(const AnsiString& format, TDateTime value);
AnsiString FormatDateTime(const AnsiString& format, TDateTime value,
                          const TFormatSettings& settings);

// "c", "ddddd" and "tt" under FormatSettings.
AnsiString DateTimeToStr(TDateTime value);
AnsiString DateToStr(TDateTime value);
AnsiString TimeToStr(TDateTime value);
