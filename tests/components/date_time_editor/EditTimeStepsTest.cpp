// The step arithmetic and the start-time rounding without a control.
#include <gtest/gtest.h>

#include "components/date_time_editor/EditTimeSteps.h"
#include "tests/components/date_time_editor/EditTimeSettings.h"
#include "tests/support/ExpectThrow.h"

using namespace edit_time;

namespace {

class EditTimeStepsTest : public ::testing::Test {
 protected:
  // Shown() formats with the global FormatSettings, so the guard keeps the compared texts
  // independent of the machine's settings. It puts them back after each test.
  TEditTimeSettingsGuard settings;
};

// The time defaults to 10:00, so a case about dates can leave it out. Moment() adds date and time
// directly, but that is not enough here: before 30 December 1899 the day number is negative and
// the time of day counts away from zero. 29 December 1899, 6:00 is -1.25, while the plain sum -1 +
// 0.25 would be -0.75, which reads as 18:00.
TDateTime At(Word Y, Word M, Word D, Word h = 10, Word n = 0, Word s = 0, Word ms = 0) {
  return ComposeDateTime(EncodeDate(Y, M, D), EncodeTime(h, n, s, ms));
}

constexpr bool kUp = true;
constexpr bool kDown = false;
// Large enough to expose narrow arithmetic: it fits a 32-bit int as minutes, but the same span in
// seconds, 6 * 10^10, does not.
constexpr int kBillion = 1000000000;

// (ChangeTyp, MinuteStep, value, direction) to the value.
struct TStepCase {
  // The tables fill these fields by position, so their order must stay as it is.
  CHANGE_TYP typ;
  int minuteStep;
  TDateTime from;
  bool up;
  TDateTime to;
};

::testing::Message Describe(const TStepCase& c) {
  // The type is printed as a number, which also works for a value that has no enumerator, such as
  // the 9 in the table below.
  return ::testing::Message() << "ChangeTyp " << int(c.typ) << ", MinuteStep " << c.minuteStep
                              << ", " << Shown(c.from) << (c.up ? " up" : " down");
}

}  // namespace

// In the carrying mode.
TEST_F(EditTimeStepsTest, CarryingStepsRunOverIntoTheLargerUnits) {
  // A month step skips months that lack the day: 31 January up passes February and gives 31 March,
  // and 31 May down passes April. Minute steps may span days: 1440 + 61 minutes from 10:50 give
  // 11:51 on the next day. A MinuteStep of zero or below changes nothing, nor does a type that is
  // not known. For the billion, 694,444 * 1440 = 999,999,360 leaves 640 minutes, so 10:50 becomes
  // 21:30 on the day reached.
  const TStepCase cases[] = {
      // The year rule: same month and day, 29 February becomes 28 February.
      {CH_JAHR, 1, At(2003, 6, 15), kUp, At(2004, 6, 15)},
      {CH_JAHR, 1, At(2003, 2, 28), kUp, At(2004, 2, 28)},
      {CH_JAHR, 1, At(2003, 3, 1), kUp, At(2004, 3, 1)},
      {CH_JAHR, 1, At(2004, 1, 15), kUp, At(2005, 1, 15)},
      {CH_JAHR, 1, At(2004, 2, 29), kUp, At(2005, 2, 28)},
      {CH_JAHR, 1, At(2004, 3, 1), kUp, At(2005, 3, 1)},
      {CH_JAHR, 1, At(2005, 1, 15), kDown, At(2004, 1, 15)},
      {CH_JAHR, 1, At(2005, 3, 1), kDown, At(2004, 3, 1)},
      {CH_JAHR, 1, At(2004, 2, 29), kDown, At(2003, 2, 28)},
      {CH_JAHR, 1, At(2004, 3, 1), kDown, At(2003, 3, 1)},
      {CH_JAHR, 1, At(2004, 2, 10), kDown, At(2003, 2, 10)},
      // Month ends: the nearest month that has the day number.
      {CH_MONAT, 1, At(2004, 1, 31), kUp, At(2004, 3, 31)},
      {CH_MONAT, 1, At(2004, 5, 31), kDown, At(2004, 3, 31)},
      {CH_MONAT, 1, At(2003, 1, 29), kUp, At(2003, 3, 29)},
      {CH_MONAT, 1, At(2004, 1, 29), kUp, At(2004, 2, 29)},
      {CH_MONAT, 1, At(2004, 12, 15), kUp, At(2005, 1, 15)},
      {CH_TAG, 1, At(2004, 3, 1), kDown, At(2004, 2, 29)},
      {CH_TAG, 1, At(2004, 12, 31, 23, 59), kUp, At(2005, 1, 1, 23, 59)},
      // Half days: the same day from the morning, the next one from the evening.
      {CH_AMPM, 1, At(2004, 3, 15, 9, 15), kUp, At(2004, 3, 15, 21, 15)},
      {CH_AMPM, 1, At(2004, 3, 15, 21, 15), kUp, At(2004, 3, 16, 9, 15)},
      {CH_AMPM, 1, At(2004, 3, 15, 9, 15), kDown, At(2004, 3, 14, 21, 15)},
      {CH_STUNDE, 1, At(2004, 12, 31, 23, 30), kUp, At(2005, 1, 1, 0, 30)},
      // Decoding rounds to the millisecond: 10:50 plus an hour shows 11:50:00.
      {CH_STUNDE, 1, At(2004, 3, 15, 10, 50), kUp, At(2004, 3, 15, 11, 50)},
      {CH_STUNDE, 1, At(2004, 3, 15, 0, 30), kDown, At(2004, 3, 14, 23, 30)},
      {CH_MINUTE, 1, At(2004, 3, 15, 10, 59), kUp, At(2004, 3, 15, 11, 0)},
      {CH_MINUTE, 15, At(2004, 3, 15, 10, 50), kUp, At(2004, 3, 15, 11, 5)},
      {CH_MINUTE, 15, At(2004, 3, 15, 0, 5), kDown, At(2004, 3, 14, 23, 50)},
      {CH_MINUTE, 1440 + 61, At(2004, 3, 15, 10, 50), kUp, At(2004, 3, 16, 11, 51)},
      {CH_MINUTE, 0, At(2004, 3, 15, 10, 50), kUp, At(2004, 3, 15, 10, 50)},
      {CH_MINUTE, -5, At(2004, 3, 15, 10, 50), kDown, At(2004, 3, 15, 10, 50)},
      // 10^9 minutes are 694,444 days and 640 minutes.
      {CH_MINUTE, kBillion, At(2004, 3, 15, 10, 50), kUp,
       At(2004, 3, 15, 10, 50) + 694444 + 640.0 / 1440},
      {CH_SEKUNDE, 1, At(2004, 3, 15, 10, 0, 59), kUp, At(2004, 3, 15, 10, 1, 0)},
      {CH_SEKUNDE, 1, At(2004, 3, 15, 0, 0, 0), kDown, At(2004, 3, 14, 23, 59, 59)},
      // Nothing to step; the milliseconds stay, also through other steps.
      {CH_NOTHING, 1, At(2004, 3, 15, 10, 0, 0, 250), kUp, At(2004, 3, 15, 10, 0, 0, 250)},
      {static_cast<CHANGE_TYP>(9), 1, At(2004, 3, 15), kUp, At(2004, 3, 15)},
      {CH_TAG, 1, At(2004, 3, 15, 10, 0, 0, 250), kUp, At(2004, 3, 16, 10, 0, 0, 250)},
      // Before 30 December 1899 on the shown date and time, and across that day.
      {CH_STUNDE, 1, At(1899, 12, 29, 6), kUp, At(1899, 12, 29, 7)},
      {CH_STUNDE, 1, At(1899, 12, 30, 0, 30), kDown, At(1899, 12, 29, 23, 30)},
      {CH_STUNDE, 1, At(1899, 12, 29, 23, 30), kUp, At(1899, 12, 30, 0, 30)},
      {CH_MINUTE, 15, At(1899, 12, 29, 6), kUp, At(1899, 12, 29, 6, 15)},
      {CH_TAG, 1, At(1899, 12, 30, 0, 30), kDown, At(1899, 12, 29, 0, 30)},
      {CH_AMPM, 1, At(1899, 12, 29, 21, 15), kUp, At(1899, 12, 30, 9, 15)},
      {CH_MONAT, 1, At(1899, 1, 31, 6), kUp, At(1899, 3, 31, 6)},
      {CH_JAHR, 1, At(1896, 2, 29, 6), kUp, At(1897, 2, 28, 6)},
      {CH_JAHR, 1, At(1500, 7, 1, 6), kDown, At(1499, 7, 1, 6)},
  };
  for (const auto& c : cases) {
    // All rows fail at the same lines below, so the trace is what tells which row it was.
    SCOPED_TRACE(Describe(c));
    const std::optional<TDateTime> to = CarryingStep(c.from, c.typ, c.minuteStep, c.up);
    // An empty result means that the step was refused. The check is fatal because the next line
    // dereferences the optional, so a refused row also ends the loop.
    ASSERT_TRUE(to.has_value());
    // Compared as text down to the millisecond: sums of day fractions may differ in the last bits
    // of the double although they show the same moment.
    EXPECT_EQ(Shown(*to), Shown(c.to));
  }
}

TEST_F(EditTimeStepsTest, ACarryingStepOutOfTheYears1To9999ChangesNothing) {
  // 23:00 on the last day plus an hour would be in the year 10000. The result is empty rather than
  // an exception, which is how this mode differs from FieldStep.
  EXPECT_FALSE(CarryingStep(At(9999, 12, 31, 23), CH_STUNDE, 1, kUp));
  EXPECT_FALSE(CarryingStep(At(9999, 6, 1), CH_JAHR, 1, kUp));
  // The first minute of the year 1 has nothing before it.
  EXPECT_FALSE(CarryingStep(At(1, 1, 1, 0), CH_MINUTE, 1, kDown));
  EXPECT_FALSE(CarryingStep(At(1, 1, 15), CH_MONAT, 1, kDown));
  // A billion minutes are about 1901 years, so from 8200 the step would end beyond 10100. The same
  // step from 2004 stays in range and is among the cases above.
  EXPECT_FALSE(CarryingStep(At(8200, 1, 1), CH_MINUTE, kBillion, kUp));
  // The counterpart to the first check: an hour earlier the step still lands inside the last day
  // and must be carried out.
  EXPECT_EQ(Shown(*CarryingStep(At(9999, 12, 31, 22), CH_STUNDE, 1, kUp)),
            Shown(At(9999, 12, 31, 23)));
}

// Field by field.
TEST_F(EditTimeStepsTest, FieldStepsWrapInsideTheirField) {
  // Here a month step never skips a month but shortens the day: 31 January up gives 29 February in
  // 2004, where the carrying mode goes on to 31 March. Minutes wrap within the hour: 50 + 15 = 65
  // gives 5, and 5 - 15 = -10 gives 50, with the hour unchanged. For the billion, 10^9 mod 60 =
  // 40, so 50 + 40 = 90 gives 30, and 50 - 40 gives 10. Both half-day directions come to the same
  // result, as there are just two halves.
  const TStepCase cases[] = {
      {CH_JAHR, 1, At(2004, 2, 29), kUp, At(2005, 2, 28)},
      {CH_JAHR, 1, At(2004, 2, 29), kDown, At(2003, 2, 28)},
      {CH_JAHR, 1, At(2003, 6, 15), kUp, At(2004, 6, 15)},
      {CH_MONAT, 1, At(2004, 1, 31), kUp, At(2004, 2, 29)},
      {CH_MONAT, 1, At(2004, 12, 15), kUp, At(2004, 1, 15)},
      {CH_MONAT, 1, At(2004, 1, 15), kDown, At(2004, 12, 15)},
      {CH_MONAT, 1, At(2003, 3, 31), kDown, At(2003, 2, 28)},
      {CH_TAG, 1, At(2004, 3, 31), kUp, At(2004, 3, 1)},
      {CH_TAG, 1, At(2004, 3, 1), kDown, At(2004, 3, 31)},
      {CH_TAG, 1, At(2004, 2, 29), kUp, At(2004, 2, 1)},
      {CH_TAG, 1, At(2003, 2, 1), kDown, At(2003, 2, 28)},
      {CH_AMPM, 1, At(2004, 3, 15, 9, 15), kUp, At(2004, 3, 15, 21, 15)},
      {CH_AMPM, 1, At(2004, 3, 15, 21, 15), kUp, At(2004, 3, 15, 9, 15)},
      {CH_AMPM, 1, At(2004, 3, 15, 9, 15), kDown, At(2004, 3, 15, 21, 15)},
      {CH_AMPM, 1, At(2004, 3, 15, 21, 15), kDown, At(2004, 3, 15, 9, 15)},
      {CH_STUNDE, 1, At(2004, 3, 15, 23, 30), kUp, At(2004, 3, 15, 0, 30)},
      {CH_STUNDE, 1, At(2004, 3, 15, 0, 30), kDown, At(2004, 3, 15, 23, 30)},
      {CH_MINUTE, 15, At(2004, 3, 15, 10, 50), kUp, At(2004, 3, 15, 10, 5)},
      {CH_MINUTE, 15, At(2004, 3, 15, 10, 5), kDown, At(2004, 3, 15, 10, 50)},
      {CH_MINUTE, 1, At(2004, 3, 15, 10, 59), kUp, At(2004, 3, 15, 10, 0)},
      // 10^9 minutes come to 40 on the dial.
      {CH_MINUTE, kBillion, At(2004, 3, 15, 10, 50), kUp, At(2004, 3, 15, 10, 30)},
      {CH_MINUTE, kBillion, At(2004, 3, 15, 10, 50), kDown, At(2004, 3, 15, 10, 10)},
      {CH_MINUTE, 0, At(2004, 3, 15, 10, 50, 0, 500), kUp, At(2004, 3, 15, 10, 50)},
      {CH_SEKUNDE, 1, At(2004, 3, 15, 10, 0, 59), kUp, At(2004, 3, 15, 10, 0, 0)},
      {CH_SEKUNDE, 1, At(2004, 3, 15, 10, 0, 0), kDown, At(2004, 3, 15, 10, 0, 59)},
      // The milliseconds go, even when nothing else changes.
      {CH_NOTHING, 1, At(2004, 3, 15, 10, 0, 0, 250), kUp, At(2004, 3, 15, 10, 0, 0)},
      {CH_TAG, 1, At(2004, 3, 15, 10, 0, 0, 250), kUp, At(2004, 3, 16, 10, 0, 0)},
      // Before 30 December 1899 the value is built from the date and the time of day.
      {CH_STUNDE, 1, At(1899, 12, 29, 6), kUp, At(1899, 12, 29, 7)},
      {CH_TAG, 1, At(1899, 12, 29, 6), kUp, At(1899, 12, 30, 6)},
      {CH_TAG, 1, At(1899, 12, 1, 6), kDown, At(1899, 12, 31, 6)},
      {CH_MINUTE, 15, At(1899, 12, 29, 23, 50), kUp, At(1899, 12, 29, 23, 5)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Describe(c));
    // The result is a plain value, not an optional: this mode has no way to refuse a step, and at
    // the ends of the years it raises instead.
    EXPECT_EQ(Shown(FieldStep(c.from, c.typ, c.minuteStep, c.up)), Shown(c.to));
  }
}

TEST_F(EditTimeStepsTest, AFieldWiseYearStepOutOfTheYearsRaises) {
  // The year is the one field that has no larger unit to wrap in, so stepping it down from 1 or up
  // from 9999 leaves the valid range.
  EXPECT_THROW(FieldStep(At(1, 6, 1), CH_JAHR, 1, kDown), EConvertError);
  EXPECT_THROW(FieldStep(At(9999, 6, 1), CH_JAHR, 1, kUp), EConvertError);
  EXPECT_EQ(Shown(FieldStep(At(1, 6, 1), CH_JAHR, 1, kUp)), Shown(At(2, 6, 1)));
  // The last day of the range is no obstacle to a day step, since the day wraps to the 1st of the
  // same month.
  EXPECT_EQ(Shown(FieldStep(At(9999, 12, 31), CH_TAG, 1, kUp)), Shown(At(9999, 12, 1)));
}

// (flags, value) to the value.
TEST_F(EditTimeStepsTest, StartTimeRoundingTakesTheFirstFlagThatIsSet) {
  // Flags that are not named keep their defaults. Past is on by default, which takes the value
  // back to the start already passed; with Past = false it goes forward to the next start, unless
  // it is on one already.
  const TStartFlags quarter{.QuarterHour = true}, quarterNext{.QuarterHour = true, .Past = false};
  const TStartFlags hour{.Hour = true}, hourNext{.Hour = true, .Past = false};
  const TStartFlags day{.Day = true}, dayNext{.Day = true, .Past = false};
  // Two or more flags together show the precedence: Day wins over the others, so this pair leads
  // to midnight and not to the full hour.
  const TStartFlags dayAndHour{.Hour = true, .Day = true};
  const TStartFlags all{.QuarterHour = true, .Hour = true, .Day = true, .Past = false};
  // With no unit chosen, Past alone has no effect.
  const TStartFlags none{.Past = false};
  // Going forward, 10:07:30 gives 10:15 and 10:52:10 gives 11:00, and 23:50 runs over into the
  // next day. Seconds count as being past a boundary, so 10:15:20 goes on to 10:30, while 250 ms
  // after a boundary do not. Rounding back to the day drops the milliseconds of 10:00:00.250, but
  // a value already at midnight keeps them when rounding forward.
  const struct {
    TStartFlags flags;
    TDateTime from, to;
  } cases[] = {
      {quarter, At(2004, 3, 15, 10, 7, 30), At(2004, 3, 15, 10, 0)},
      {quarterNext, At(2004, 3, 15, 10, 7, 30), At(2004, 3, 15, 10, 15)},
      {quarter, At(2004, 3, 15, 10, 15), At(2004, 3, 15, 10, 15)},
      {quarterNext, At(2004, 3, 15, 10, 15), At(2004, 3, 15, 10, 15)},
      {quarter, At(2004, 3, 15, 10, 15, 20), At(2004, 3, 15, 10, 15)},
      {quarterNext, At(2004, 3, 15, 10, 15, 20), At(2004, 3, 15, 10, 30)},
      {quarterNext, At(2004, 3, 15, 10, 52, 10), At(2004, 3, 15, 11, 0)},
      {quarterNext, At(2004, 3, 15, 23, 50), At(2004, 3, 16, 0, 0)},
      {hour, At(2004, 3, 15, 10, 7, 30), At(2004, 3, 15, 10, 0)},
      {hourNext, At(2004, 3, 15, 10, 7, 30), At(2004, 3, 15, 11, 0)},
      {hourNext, At(2004, 3, 15, 10, 0), At(2004, 3, 15, 10, 0)},
      {day, At(2004, 3, 15, 10, 7), At(2004, 3, 15, 0, 0)},
      {dayNext, At(2004, 3, 15, 10, 7), At(2004, 3, 16, 0, 0)},
      {dayNext, At(2004, 3, 15, 0, 0), At(2004, 3, 15, 0, 0)},
      {dayAndHour, At(2004, 3, 15, 10, 7), At(2004, 3, 15, 0, 0)},
      {all, At(2004, 3, 15, 10, 7), At(2004, 3, 16, 0, 0)},
      {none, At(2004, 3, 15, 10, 7, 30), At(2004, 3, 15, 10, 7, 30)},
      // Milliseconds survive the hour and quarter-hour rounding and are no reason to round.
      {hour, At(2004, 3, 15, 10, 7, 30, 250), At(2004, 3, 15, 10, 0, 0, 250)},
      {quarterNext, At(2004, 3, 15, 10, 7, 30, 250), At(2004, 3, 15, 10, 15, 0, 250)},
      {hourNext, At(2004, 3, 15, 10, 0, 0, 250), At(2004, 3, 15, 10, 0, 0, 250)},
      {dayNext, At(2004, 3, 15, 0, 0, 0, 250), At(2004, 3, 15, 0, 0, 0, 250)},
      {day, At(2004, 3, 15, 10, 0, 0, 250), At(2004, 3, 15, 0, 0)},
      // Before 30 December 1899: midnight of the shown day, and the start of the shown hour.
      {day, At(1899, 12, 29, 6), At(1899, 12, 29, 0)},
      {dayNext, At(1899, 12, 29, 6), At(1899, 12, 30, 0)},
      {hour, At(1899, 12, 29, 6, 30), At(1899, 12, 29, 6)},
      {quarterNext, At(1899, 12, 29, 23, 50), At(1899, 12, 30, 0, 0)},
      // A rounding out of the years keeps the value.
      {dayNext, At(9999, 12, 31, 23, 30), At(9999, 12, 31, 23, 30)},
  };
  for (const auto& c : cases) {
    // The flags are part of the trace because the same moment appears in several rows with
    // different flags.
    SCOPED_TRACE(::testing::Message()
                 << "quarter " << c.flags.QuarterHour << " hour " << c.flags.Hour << " day "
                 << c.flags.Day << " past " << c.flags.Past << ", " << Shown(c.from));
    EXPECT_EQ(Shown(StartTimeRounded(c.from, c.flags)), Shown(c.to));
  }
  // Checked on the number itself. 6:00 on that day is -1.25, and cutting off the fraction towards
  // zero gives -1.0; rounding down would give -2.0, which is the day before.
  EXPECT_EQ(StartTimeRounded(At(1899, 12, 29, 6), day), -1.0) << "midnight is the day itself";
}
