#include "platform/rtl/DateUtils.h"

#include <time.h>

#include <cmath>
#include <memory>
#include <mutex>
#include <utility>

#include "platform/rtl/DateParts.h"

namespace {

constexpr std::int64_t kMSecsPerDay = 86400000;
// Day number of 1 January 1970 in TDateTime counting.
constexpr std::int64_t kUnixEpochDay = 25569;
// Far beyond any real date, but small enough for the calendar arithmetic in 64 bits.
constexpr double kMaxDays = 1e15;

[[noreturn]] void RaiseDateError() {
  throw EConvertError("Invalid argument to date encode");
}

// Days since 1970-01-01 of a Gregorian date (after H. Hinnant's days_from_civil).
std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
  y -= m <= 2;
  std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  std::int64_t yoe = y - era * 400;
  std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

void CivilFromDays(std::int64_t z, TDateParts& p) {
  z += 719468;
  std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  std::int64_t doe = z - era * 146097;
  std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  std::int64_t mp = (5 * doy + 2) / 153;
  p.Day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  p.Month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  p.Year = yoe + era * 400 + (p.Month <= 2);
}

}  // namespace

TDateParts SplitDateTime(TDateTime value) {
  if (!std::isfinite(value)) throw EConvertError("Invalid date/time value");
  double magnitude = std::fabs(value);
  double whole = std::floor(magnitude);
  std::int64_t msec = std::llround((magnitude - whole) * static_cast<double>(kMSecsPerDay));
  if (whole > kMaxDays) whole = kMaxDays, msec = 0;
  auto days = static_cast<std::int64_t>(whole);
  if (msec >= kMSecsPerDay) ++days, msec -= kMSecsPerDay;
  // The fraction is the time of day on both sides of day 0; the sign belongs to the day.
  if (value < 0) days = -days;

  TDateParts p;
  CivilFromDays(days - kUnixEpochDay, p);
  p.Hour = static_cast<int>(msec / 3600000);
  p.Min = static_cast<int>(msec / 60000 % 60);
  p.Sec = static_cast<int>(msec / 1000 % 60);
  p.MSec = static_cast<int>(msec % 1000);
  // Day 0 (30 December 1899) was a Saturday.
  p.DayOfWeek = static_cast<int>(((days + 6) % 7 + 7) % 7) + 1;
  return p;
}

bool IsLeapYear(Word Year) {
  return Year % 4 == 0 && (Year % 100 != 0 || Year % 400 == 0);
}

Word DaysInMonth(Word Year, Word Month) {
  static constexpr Word kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (Month < 1 || Month > 12) return 0;
  return Month == 2 && IsLeapYear(Year) ? 29 : kDays[Month - 1];
}

bool TryEncodeDate(Word Year, Word Month, Word Day, TDateTime& out) {
  if (Year < 1 || Year > 9999 || Day < 1 || Day > DaysInMonth(Year, Month)) return false;
  out = static_cast<double>(DaysFromCivil(Year, Month, Day) + kUnixEpochDay);
  return true;
}

TDateTime EncodeDate(Word Year, Word Month, Word Day) {
  TDateTime result = 0;
  if (!TryEncodeDate(Year, Month, Day, result)) RaiseDateError();
  return result;
}

bool TryEncodeTime(Word Hour, Word Min, Word Sec, Word MSec, TDateTime& out) {
  if (Hour > 23 || Min > 59 || Sec > 59 || MSec > 999) return false;
  std::int64_t ms = Hour * 3600000LL + Min * 60000LL + Sec * 1000LL + MSec;
  out = static_cast<double>(ms) / static_cast<double>(kMSecsPerDay);
  return true;
}

TDateTime EncodeTime(Word Hour, Word Min, Word Sec, Word MSec) {
  TDateTime result = 0;
  if (!TryEncodeTime(Hour, Min, Sec, MSec, result))
    throw EConvertError("Invalid argument to time encode");
  return result;
}

TDateTime ComposeDateTime(TDateTime Date, TDateTime Time) {
  // + 0.0 turns the -0 of a day 0 given as a negative value into 0.
  const double day = std::trunc(Date) + 0.0;
  const double timeOfDay = std::fabs(Time - std::trunc(Time));
  return day < 0 ? day - timeOfDay : day + timeOfDay;
}

void DecodeDate(TDateTime value, Word& Year, Word& Month, Word& Day) {
  TDateParts p = SplitDateTime(value);
  if (p.Year < 1 || p.Year > 9999) throw EConvertError("Date outside the years 1 to 9999");
  Year = static_cast<Word>(p.Year);
  Month = static_cast<Word>(p.Month);
  Day = static_cast<Word>(p.Day);
}

void DecodeTime(TDateTime value, Word& Hour, Word& Min, Word& Sec, Word& MSec) {
  TDateParts p = SplitDateTime(value);
  Hour = static_cast<Word>(p.Hour);
  Min = static_cast<Word>(p.Min);
  Sec = static_cast<Word>(p.Sec);
  MSec = static_cast<Word>(p.MSec);
}

int DayOfWeek(TDateTime value) {
  return SplitDateTime(value).DayOfWeek;
}

namespace {

TDateTime WallClockNow() {
  timespec ts{};
  ::clock_gettime(CLOCK_REALTIME, &ts);
  tm local{};
  ::localtime_r(&ts.tv_sec, &local);
  // A leap second (tm_sec 60) is shown as the last second of its minute.
  auto sec = static_cast<Word>(local.tm_sec > 59 ? 59 : local.tm_sec);
  return EncodeDate(static_cast<Word>(local.tm_year + 1900), static_cast<Word>(local.tm_mon + 1),
                    static_cast<Word>(local.tm_mday)) +
         EncodeTime(static_cast<Word>(local.tm_hour), static_cast<Word>(local.tm_min), sec,
                    static_cast<Word>(ts.tv_nsec / 1000000));
}

// The function set with SetNowFunction (null for the wall clock). Now copies the pointer under
// the lock and calls the function outside it, so a slow stand-in blocks no other thread and a
// replaced one lives on until its running calls return.
std::mutex gNowMutex;
std::shared_ptr<const TNowFunction> gNowFunction;

}  // namespace

TDateTime Now() {
  std::shared_ptr<const TNowFunction> now;
  {
    std::lock_guard<std::mutex> lock(gNowMutex);
    now = gNowFunction;
  }
  return now ? (*now)() : WallClockNow();
}

TNowFunction SetNowFunction(TNowFunction now) {
  std::shared_ptr<const TNowFunction> next;
  if (now) next = std::make_shared<const TNowFunction>(std::move(now));
  std::shared_ptr<const TNowFunction> previous;
  {
    std::lock_guard<std::mutex> lock(gNowMutex);
    previous = std::exchange(gNowFunction, std::move(next));
  }
  return previous ? *previous : TNowFunction();
}

// The integral part is the day on both sides of day 0, so both cut towards zero.
TDateTime Date() {
  return std::trunc(Now()) + 0.0;
}

TDateTime Time() {
  TDateTime now = Now();
  return std::fabs(now - std::trunc(now));
}

AnsiString DateTimeToStr(TDateTime value) {
  return FormatDateTime("c", value);
}
AnsiString DateToStr(TDateTime value) {
  return FormatDateTime("ddddd", value);
}
AnsiString TimeToStr(TDateTime value) {
  return FormatDateTime("tt", value);
}
