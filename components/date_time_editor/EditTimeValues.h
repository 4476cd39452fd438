// The part of a value that the date/time editor steps, and the value helpers its word analysis
// (EditTimeWords.h) and its steps (EditTimeSteps.h) share.
//
// Stepping and probing work on the date and time a value shows. From 30 December 1899 on that
// is the value itself, and a step is plain arithmetic on the double. Before it the integral part
// counts the days down while the fraction still counts the time of day up (-1.25 is 29 December
// 06:00), so adding an hour to the double would move the shown time backwards. The time line
// below counts both forward: a value goes onto it, the step is done there, and the result comes
// back as a value.
#pragma once

#include "platform/rtl/DateUtils.h"

// The part of the value a step changes. Any value above CH_SEKUNDE steps nothing.
enum CHANGE_TYP : unsigned char {
  CH_NOTHING,
  CH_JAHR,
  CH_MONAT,
  CH_TAG,
  CH_AMPM,
  CH_STUNDE,
  CH_MINUTE,
  CH_SEKUNDE,
};

namespace edit_time {

// The units of a step, each the double nearest to its fraction of a day.
constexpr double kHalfDay = 0.5;
constexpr double kHour = 1.0 / 24;
constexpr double kQuarterHour = 1.0 / 96;
constexpr double kMinute = 1.0 / 1440;
constexpr double kSecond = 1.0 / 86400;

// The number a value formats to with Format ("yyyy", "m", "d", "h", "n", "s"): the leading
// decimal digits of the text, 0 when it starts with none.
int FormattedNumber(const char* Format, TDateTime Value);

// The value's place on a line that counts days and time of day forward on both sides of day 0;
// a value from day 0 on is its own place.
double ToTimeLine(TDateTime Value);
// The value at a place of that line.
TDateTime FromTimeLine(double Place);
// The value Days (whole or fractions) later in the shown date and time; earlier when negative.
TDateTime ShiftShown(TDateTime Value, double Days);

// True when the value is finite and shows a date in the years 1 to 9999.
bool InYears1To9999(TDateTime Value);

}  // namespace edit_time
