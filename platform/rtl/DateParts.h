// The calendar fields of a TDateTime, without the year limits of DecodeDate; shared by the
// date functions and FormatDateTime. Not part of the public interface of the room.
#pragma once

#include <cstdint>

#include "platform/rtl/DateUtils.h"

struct TDateParts {
  std::int64_t Year = 0;  // astronomical numbering: 0 is the year before 1
  int Month = 1, Day = 1, Hour = 0, Min = 0, Sec = 0, MSec = 0;
  int DayOfWeek = 1;  // 1 = Sunday
};

// Splits a finite value, rounded to the millisecond first; EConvertError for NaN and infinity.
// Day counts beyond a million million years saturate.
TDateParts SplitDateTime(TDateTime value);
