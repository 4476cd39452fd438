// The arithmetic of the date/time editor: one step of the part CHANGE_TYP names, in either
// mode, and the rounding of a value to the start of its quarter hour, hour or day. Functions of
// the value, so that they can be used and tested without a control; TEditTime's step frame
// (caret, limit, events) and SetStartTime call them.
//
// Carrying steps and the rounding work on the shown date and time (EditTimeValues.h): from 30
// December 1899 on that is plain arithmetic on the double, one addition at a time.
#pragma once

#include <optional>

#include "components/date_time_editor/EditTimeValues.h"

namespace edit_time {

// One step in the carrying mode: the change runs over into the larger units (23:30 plus an hour
// is 00:30 of the next day). Years move by 365 or 366 days so that the month and day stay (29
// February becomes 28 February); months move day by day to the same day number in the nearest
// later or earlier month that has it. A minute step adds MinuteStep minutes (none when it is 0
// or less), one at a time below a day, its whole days at once and then the rest from a day on.
// Nothing (nullopt) when the result would leave the years 1 to 9999.
std::optional<TDateTime> CarryingStep(TDateTime Value, CHANGE_TYP Typ, int MinuteStep, bool Up);

// One step in the field-wise mode: the value is split into year, month, day, hour, minute and
// second, one of them changes with wrap-around inside its own range (minutes by MinuteStep mod
// 60), the day is clamped to the last day of the month, and the value is built again without
// its milliseconds. Raises EConvertError, from the date encoding, for a year stepped below 1 or
// above 9999.
TDateTime FieldStep(TDateTime Value, CHANGE_TYP Typ, int MinuteStep, bool Up);

// The start flags of the editor. Only the first of Day, Hour and QuarterHour that is set acts;
// Past picks the start of the present day, hour or quarter hour, otherwise the next one.
struct TStartFlags {
  bool QuarterHour = false;
  bool Hour = false;
  bool Day = false;
  bool Past = true;
};

// The value moved to the start of its day, hour or quarter hour (or of the next one). A value
// on the boundary, by its hours, minutes and seconds, stays; milliseconds survive the hour and
// quarter-hour rounding. The value is kept when the result would leave the years 1 to 9999.
TDateTime StartTimeRounded(TDateTime Value, const TStartFlags& Flags);

}  // namespace edit_time
