// What every date/time editor test fixes for its run: the process-wide FormatSettings (dates
// as dd.mm.yyyy, times as hh:nn, English names) and the clock behind Now(). Both are put back
// as they were when the guard goes.
#pragma once

#include <utility>

#include "platform/rtl/DateUtils.h"

// 15 March 2004, a Monday, 14:05:00.
inline TDateTime Moment(Word Hour = 14, Word Minute = 5, Word Second = 0, Word MSec = 0) {
  return EncodeDate(2004, 3, 15) + EncodeTime(Hour, Minute, Second, MSec);
}

// The settings of the tests: 15.03.2004 14:05 for "ddddd t".
inline TFormatSettings DottedSettings() {
  TFormatSettings s;  // the fixed defaults: English names, AM and PM
  s.DateSeparator = '.';
  s.TimeSeparator = ':';
  s.ShortDateFormat = "dd/mm/yyyy";
  s.LongDateFormat = "dddd, d. mmmm yyyy";
  s.ShortTimeFormat = "hh:nn";
  s.LongTimeFormat = "hh:nn:ss";
  return s;
}

class TEditTimeSettingsGuard {
 public:
  explicit TEditTimeSettingsGuard(TDateTime PinnedNow = Moment(10, 7, 30))
      : FSavedSettings(FormatSettings),
        FSavedNow(SetNowFunction([this] { return FNow; })),
        FNow(PinnedNow) {
    FormatSettings = DottedSettings();
  }
  ~TEditTimeSettingsGuard() {
    FormatSettings = FSavedSettings;
    SetNowFunction(std::move(FSavedNow));
  }
  TEditTimeSettingsGuard(const TEditTimeSettingsGuard&) = delete;
  TEditTimeSettingsGuard& operator=(const TEditTimeSettingsGuard&) = delete;

  // What Now() returns from here on.
  void Pin(TDateTime Now) { FNow = Now; }

 private:
  TFormatSettings FSavedSettings;
  TNowFunction FSavedNow;
  TDateTime FNow;
};

// Value and text in one: "yyyy-mm-dd hh:nn:ss.zzz", for comparing results of steps.
inline AnsiString Shown(TDateTime Value) {
  return FormatDateTime("yyyy-mm-dd hh:nn:ss.zzz", Value);
}
