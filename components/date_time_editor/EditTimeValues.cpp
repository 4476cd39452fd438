/*
 * Reads numbers out of formatted dates, moves values along the time line and tests their year
 * range. A shift runs through ToTimeLine, one addition and FromTimeLine; no function keeps state.
 */
#include "components/date_time_editor/EditTimeValues.h"

#include <cmath>

namespace edit_time {

int FormattedNumber(const char* Format, TDateTime Value) {
  const AnsiString text = FormatDateTime(Format, Value);
  long long number = 0;
  for (char c : text) {
    if (c < '0' || c > '9') break;
    // Far beyond any year; keeps a long run of digits from overflowing.
    if (number < 100000000) number = number * 10 + (c - '0');
  }
  // At most nine significant digits get in, so the largest result, 999999999, fits an int.
  return static_cast<int>(number);
}

double ToTimeLine(TDateTime Value) {
  if (Value >= 0) return Value;
  const double day = std::trunc(Value);
  return day + std::fabs(Value - day);
}

TDateTime FromTimeLine(double Place) {
  if (Place >= 0) return Place;
  const double day = std::floor(Place);
  // Place -0.75 floors to day -1 and leaves 0.25, giving -1.25; truncating would pick day 0.
  return ComposeDateTime(day, Place - day);
}

TDateTime ShiftShown(TDateTime Value, double Days) {
  return FromTimeLine(ToTimeLine(Value) + Days);
}

bool InYears1To9999(TDateTime Value) {
  if (!std::isfinite(Value)) return false;
  try {
    Word y, m, d;
    DecodeDate(Value, y, m, d);
    return true;
  } catch (const EConvertError&) {
    return false;
  }
}

}  // namespace edit_time
