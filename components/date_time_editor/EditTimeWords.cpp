#include "components/date_time_editor/EditTimeWords.h"

#include <algorithm>

namespace edit_time {

bool IsSeparator(unsigned char Ch) {
  return (Ch >= 1 && Ch <= 47) || (Ch >= 58 && Ch <= 64) || (Ch >= 91 && Ch <= 96);
}

int GetWortIndex(const AnsiString& Text, int Caret) {
  const size_t end = std::min(static_cast<size_t>(std::max(Caret, 0)), Text.size());
  return static_cast<int>(std::count_if(Text.begin(), Text.begin() + static_cast<long>(end),
                                        [](char c) { return IsSeparator(c); }));
}

AnsiString GetWortAusFormat(const AnsiString& Text, int N) {
  // A negative N never counts down to 0: the walk would end behind the text's end.
  if (N < 0) return {};
  // Each separator passed counts N down; the walk stops once N is 0 (at once for N = 0).
  size_t from = 0;
  while (N != 0 && from < Text.size()) {
    if (IsSeparator(Text[from])) --N;
    ++from;
  }
  size_t to = from;
  while (to < Text.size() && !IsSeparator(Text[to])) ++to;
  return Text.substr(from, to - from);
}

AnsiString GetWortAusFormat(const AnsiString& Format, TDateTime Value, int N) {
  return GetWortAusFormat(FormatDateTime(Format, Value), N);
}

int holeJahrestageAbschnitt(TDateTime Value) {
  if (!IsLeapYear(static_cast<Word>(FormattedNumber("yyyy", Value)))) return 0;
  const int month = FormattedNumber("m", Value);
  if (month > 2) return 1;
  if (month < 2) return -1;
  return FormattedNumber("d", Value) == 29 ? 2 : -1;
}

TDateTime ChangeMonth(TDateTime Value, int K) {
  const int day = FormattedNumber("d", Value);
  const double step = K >= 0 ? 1 : -1;
  // On the time line, so that days before 30 December 1899 step the right way too.
  double place = ToTimeLine(Value);
  const long long walks = static_cast<long long>(K < 0 ? -static_cast<long long>(K) : K) + 1;
  for (long long i = 0; i < walks; ++i) {
    do {
      place += step;
    } while (FormattedNumber("d", FromTimeLine(place)) != day);
  }
  return FromTimeLine(place);
}

namespace {

// Step 9 of the classification: the names of the months and weekdays of the year 2000.
CHANGE_TYP NameType(const AnsiString& Text, CHANGE_TYP Previous) {
  for (Word i = 1; i <= 12; ++i) {
    const TDateTime first = EncodeDate(2000, i, 1);
    if (Text == FormatDateTime("mmm", first) || Text == FormatDateTime("mmmm", first))
      return CH_MONAT;
  }
  for (Word j = 1; j <= 7; ++j) {
    const TDateTime day = EncodeDate(2000, 1, j);
    if (Text == FormatDateTime("ddd", day) || Text == FormatDateTime("dddd", day)) return CH_TAG;
  }
  return Previous;
}

bool IsDigit(char Ch) {
  return Ch >= '0' && Ch <= '9';
}

}  // namespace

CHANGE_TYP GetCHTyp(const AnsiString& Format, TDateTime Value, int Caret, CHANGE_TYP Previous) {
  const int n = GetWortIndex(FormatDateTime(Format, Value), Caret);
  auto word = [&](TDateTime x) { return GetWortAusFormat(Format, x, n); };
  const AnsiString w = word(Value);
  if (w.empty() || !IsDigit(w[0])) return NameType(w, Previous);

  // Both probes change the word; the backward one is formed only once the forward one did.
  auto bothDiffer = [&](auto Forward, auto Backward) {
    return word(Forward()) != w && word(Backward()) != w;
  };
  auto shifted = [&](double Days) { return [=] { return ShiftShown(Value, Days); }; };

  const AnsiString nextDay = word(ShiftShown(Value, 1));
  const AnsiString previousDay = word(ShiftShown(Value, -1));
  if (nextDay != previousDay && nextDay != w && previousDay != w) return CH_TAG;

  // A year from now and a year ago, by the days the year rule of the steps would take.
  const int section = holeJahrestageAbschnitt(Value);
  const AnsiString yearLater = word(ShiftShown(Value, section == -1 ? 366 : 365));
  if (yearLater != w) {
    const AnsiString yearEarlier = word(ShiftShown(Value, section == -1 ? -365 : -366));
    // The day of 29 February turns 28 both ways: that is no year word.
    const bool leapDay = w == "29" && yearLater == "28" && yearEarlier == "28";
    if (yearEarlier != w && !leapDay) return CH_JAHR;
  }

  if (bothDiffer([&] { return ChangeMonth(Value, 1); }, [&] { return ChangeMonth(Value, -1); }))
    return CH_MONAT;
  if (nextDay != w && previousDay != w) return CH_TAG;
  if (bothDiffer(shifted(kHour), shifted(-kHour))) return CH_STUNDE;
  if (bothDiffer(shifted(kMinute), shifted(-kMinute))) return CH_MINUTE;
  if (bothDiffer(shifted(kHalfDay), shifted(-kHalfDay))) return CH_AMPM;
  return CH_NOTHING;
}

}  // namespace edit_time
