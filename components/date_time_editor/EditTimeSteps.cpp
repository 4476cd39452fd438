#include "components/date_time_editor/EditTimeSteps.h"

#include <algorithm>
#include <cmath>

#include "components/date_time_editor/EditTimeWords.h"

namespace edit_time {

namespace {

int DayNumber(double Place) {
  return FormattedNumber("d", FromTimeLine(Place));
}

// The year rule: a year is 365 or 366 days by where the date lies in a leap year, and a day
// more when the day number came out one short; 29 February lands on 28 February.
double YearStep(TDateTime Value, double Place, bool Up) {
  const int section = holeJahrestageAbschnitt(Value);
  const int day = FormattedNumber("d", Value);
  if (Up) {
    if (section == -1) return Place + 366;
    if (section == 1 || section == 2) return Place + 365;
    Place += 365;
    return DayNumber(Place) != day ? Place + 1 : Place;
  }
  if (section == 1 || section == 2) return Place - 366;
  Place -= 365;
  return DayNumber(Place) != day ? Place - 1 : Place;
}

// Day by day, at least once, until the day number is that of the start again.
double MonthStep(TDateTime Value, double Place, bool Up) {
  const int day = FormattedNumber("d", Value);
  do {
    Place += Up ? 1 : -1;
  } while (DayNumber(Place) != day);
  return Place;
}

// MinuteStep minutes. Below a day they are added one at a time, as single minute steps would
// be. A day or more adds its whole days at once and the rest as one fraction of a day: a
// million days of single minutes would take seconds, and even the 1,439 minutes of a rest,
// added one by one to a value far from day 0, drift by milliseconds (10^9 minutes from 2004
// would show 21:29 for 21:30).
double MinuteSteps(double Place, int MinuteStep, bool Up) {
  const double sign = Up ? 1 : -1;
  if (MinuteStep < 1440) {
    for (int i = 0; i < MinuteStep; ++i) Place += sign * kMinute;
    return Place;
  }
  Place += sign * (MinuteStep / 1440);
  return Place + sign * ((MinuteStep % 1440) / 1440.0);
}

// The last day of the month. Encoding its 28th first raises for a year outside 1 to 9999, as
// a walk from that day would.
int LastDay(int Year, int Month) {
  EncodeDate(static_cast<Word>(Year), static_cast<Word>(Month), 28);
  return DaysInMonth(static_cast<Word>(Year), static_cast<Word>(Month));
}

// Wrap-around inside First..Last.
int Wrapped(int Value, int First, int Last) {
  if (Value > Last) return First;
  if (Value < First) return Last;
  return Value;
}

}  // namespace

std::optional<TDateTime> CarryingStep(TDateTime Value, CHANGE_TYP Typ, int MinuteStep, bool Up) {
  const double sign = Up ? 1 : -1;
  double place = ToTimeLine(Value);
  switch (Typ) {
    case CH_JAHR:
      place = YearStep(Value, place, Up);
      break;
    case CH_MONAT:
      place = MonthStep(Value, place, Up);
      break;
    case CH_TAG:
      place += sign;
      break;
    case CH_AMPM:
      place += sign * kHalfDay;
      break;
    case CH_STUNDE:
      place += sign * kHour;
      break;
    case CH_MINUTE:
      if (MinuteStep <= 0) return Value;
      place = MinuteSteps(place, MinuteStep, Up);
      break;
    case CH_SEKUNDE:
      place += sign * kSecond;
      break;
    default:
      return Value;
  }
  const TDateTime result = FromTimeLine(place);
  if (!InYears1To9999(result)) return std::nullopt;
  return result;
}

TDateTime FieldStep(TDateTime Value, CHANGE_TYP Typ, int MinuteStep, bool Up) {
  int year = FormattedNumber("yyyy", Value), month = FormattedNumber("m", Value);
  int day = FormattedNumber("d", Value), hour = FormattedNumber("h", Value);
  int minute = FormattedNumber("n", Value), second = FormattedNumber("s", Value);
  const int by = Up ? 1 : -1;
  switch (Typ) {
    case CH_JAHR:
      year += by;
      break;
    case CH_MONAT:
      month = Wrapped(month + by, 1, 12);
      break;
    case CH_TAG:
      day = Wrapped(day + by, 1, LastDay(year, month));
      break;
    case CH_AMPM: {
      const int turned = hour + 12 * by;
      hour = turned > 23 || turned < 0 ? hour - 12 * by : turned;
      break;
    }
    case CH_STUNDE:
      hour = Wrapped(hour + by, 0, 23);
      break;
    case CH_MINUTE:
      // MinuteStep single minutes with wrap-around come to MinuteStep mod 60.
      if (MinuteStep > 0) minute = ((minute + by * (MinuteStep % 60)) % 60 + 60) % 60;
      break;
    case CH_SEKUNDE:
      second = Wrapped(second + by, 0, 59);
      break;
    default:
      break;
  }
  day = std::min(day, LastDay(year, month));
  return ComposeDateTime(
      EncodeDate(static_cast<Word>(year), static_cast<Word>(month), static_cast<Word>(day)),
      EncodeTime(static_cast<Word>(hour), static_cast<Word>(minute), static_cast<Word>(second), 0));
}

TDateTime StartTimeRounded(TDateTime Value, const TStartFlags& Flags) {
  const int hour = FormattedNumber("h", Value);
  const int minute = FormattedNumber("n", Value);
  const int second = FormattedNumber("s", Value);
  double place = ToTimeLine(Value);
  if (Flags.Day) {
    if (hour == 0 && minute == 0 && second == 0) return Value;
    if (!Flags.Past) place += 1;
    // Midnight of the shown day.
    place = std::floor(place);
  } else if (Flags.Hour) {
    if (minute == 0 && second == 0) return Value;
    place -= minute / 1440.0;
    place -= second / 86400.0;
    if (!Flags.Past) place += kHour;
  } else if (Flags.QuarterHour) {
    if (second == 0 && minute % 15 == 0) return Value;
    place -= second / 86400.0;
    place -= (minute % 15) / 1440.0;
    if (!Flags.Past) place += kQuarterHour;
  } else {
    return Value;
  }
  const TDateTime result = FromTimeLine(place);
  return InYears1To9999(result) ? result : Value;
}

}  // namespace edit_time
