// The editor as a control: construction, layout, value, limit, step frame, setters and its end.
#include <cmath>
#include <limits>

#include "tests/components/date_time_editor/EditTimeHost.h"

namespace {

// Adds nothing to EditTimeHost and gives these tests a suite name of their own. The tests take
// form, NewEditor, Pump and the changes counter from the base, and set changes back to 0 wherever
// earlier calls may have fired already.
class EditTimeTest : public EditTimeHost {};

}  // namespace

// Builds the editor with new instead of NewEditor and never pumps messages, so the state checked
// is the one before any layout has run.
TEST_F(EditTimeTest, ConstructionBuildsTheChildrenAndShowsNow) {
  auto* e = new TEditTime(form);
  EXPECT_EQ(e->Tag(), -1);
  EXPECT_EQ(e->Caption(), "");
  EXPECT_EQ(e->Width(), 160);
  EXPECT_EQ(e->Height(), e->Edit1->Height());
  EXPECT_EQ(e->Format(), "ddddd t");
  EXPECT_EQ(e->ChangeTyp(), CH_TAG);
  EXPECT_EQ(e->MinuteStep(), 1);
  EXPECT_TRUE(e->ChangeNext());
  EXPECT_TRUE(e->StartPast());
  EXPECT_TRUE(e->BtnNow());
  // The constructor's value is Now, not rounded.
  EXPECT_EQ(e->DateTime(), Moment(10, 7, 30));
  EXPECT_EQ(e->Edit1->Text(), "15.03.2004 10:07");
  EXPECT_TRUE(e->Edit1->ReadOnly());

  // An ASSERT, because the index reads below need all three components to exist.
  ASSERT_EQ(e->ComponentCount(), 3);
  EXPECT_EQ(e->Components(0), e->Edit1);
  EXPECT_EQ(e->Components(1), e->UpDown1);
  EXPECT_EQ(e->Components(2), e->ButtonNow);
  EXPECT_EQ(e->UpDown1->Min(), -32000);
  EXPECT_EQ(e->UpDown1->Max(), 32000);
  EXPECT_EQ(e->UpDown1->Position(), 0);
  EXPECT_EQ(e->UpDown1->Associate(), nullptr);
  EXPECT_EQ(e->ButtonNow->Font()->Name(), "Symbol");
  EXPECT_EQ(e->ButtonNow->Caption(), "\xBF");
  EXPECT_FALSE(e->ButtonNow->Visible()) << "until the first layout";

  // Edit and spin control side by side; the now button waits for the layout.
  EXPECT_EQ(e->UpDown1->BoundsRect(), Bounds(145, 0, 15, e->Height()));
  // The spin control takes the last 15 of the 160 pixels and the edit the other 145; the hidden
  // button takes no room yet.
  EXPECT_EQ(e->Edit1->BoundsRect(), Bounds(0, 0, 145, e->Height()));

  // Color is a plain store: the edit keeps its own colour until SetColor.
  EXPECT_EQ(e->Color(), clBtnFace);
  EXPECT_EQ(e->Edit1->Color(), clWindow);
  e->SetColor(clYellow);
  EXPECT_EQ(e->Color(), clYellow);
  EXPECT_EQ(e->Edit1->Color(), clYellow);
  delete e;
}

TEST_F(EditTimeTest, TheLayoutPutsSpinAndButtonFlushRight) {
  TEditTime* e = NewEditor();
  const int h = e->Height();
  EXPECT_TRUE(e->ButtonNow->Visible());
  // Widths are taken off from the right: 200 - 15 = 185 for the button, 185 - 15 = 170 for the
  // spin control, and the edit fills the 170 that remain.
  EXPECT_EQ(e->ButtonNow->BoundsRect(), Bounds(185, 0, 15, h));
  EXPECT_EQ(e->UpDown1->BoundsRect(), Bounds(170, 0, 15, h));
  EXPECT_EQ(e->Edit1->BoundsRect(), Bounds(0, 0, 170, h));

  e->SetBtnNow(false);
  EXPECT_FALSE(e->ButtonNow->Visible());
  EXPECT_EQ(e->ButtonNow->Width(), 0);
  // Hiding the button sets its width to 0 at once; the pump lets a layout run before its
  // neighbours are checked in their new places.
  Pump();
  EXPECT_EQ(e->UpDown1->BoundsRect(), Bounds(185, 0, 15, h));
  EXPECT_EQ(e->Edit1->BoundsRect(), Bounds(0, 0, 185, h));

  // A width set while the button is hidden waits for it.
  e->SetBtnNowWidth(24);
  EXPECT_EQ(e->ButtonNow->Width(), 0);
  e->SetBtnNow(true);
  EXPECT_EQ(e->ButtonNow->Width(), 24);
  e->SetSpinWidth(20);
  EXPECT_EQ(e->UpDown1->Width(), 20);
  // A new size arrives as WM_SIZE; the children follow it.
  e->SetBounds(10, 10, 260, 30);
  // No pump is needed here: the children are in place when SetBounds returns. 260 - 24 = 236 for
  // the button, 236 - 20 = 216 for the spin control and the width of the edit.
  EXPECT_EQ(e->ButtonNow->BoundsRect(), Bounds(236, 0, 24, 30));
  EXPECT_EQ(e->UpDown1->BoundsRect(), Bounds(216, 0, 20, 30));
  EXPECT_EQ(e->Edit1->BoundsRect(), Bounds(0, 0, 216, 30));
  SaveLook(e, "button-24-spin-20");
}

// Every paint lays the children out; once they sit right, a paint schedules no other.
TEST_F(EditTimeTest, TheLayoutOnEachPaintSettles) {
  TEditTime* e = NewEditor();
  int paints = 0;
  TWndMethod inner = e->WindowProc;
  // Counts the paints, then hands every message on to the former handler. inner is captured by
  // value, so the lambda holds its own copy of that handler.
  e->WindowProc = [&paints, inner](TMessage& Message) {
    if (Message.Msg == WM_PAINT) ++paints;
    inner(Message);
  };
  TFont font;
  font.SetName("Arial");
  font.SetSize(11);
  e->SetFont(&font);
  e->SetBtnNowWidth(22);
  for (int i = 0; i < 3; ++i) Pump();
  const int settled = paints;
  // Without at least one counted paint the comparison below would hold trivially, with 0 on both
  // sides.
  EXPECT_GE(settled, 1);
  for (int i = 0; i < 5; ++i) Pump();
  EXPECT_EQ(paints, settled);
  EXPECT_EQ(e->Edit1->Font()->Name(), "Arial");
  EXPECT_EQ(e->Edit1->Height(), e->Height());
  // The lambda refers to the local paints, so it must be gone before the test returns; a later
  // paint would otherwise write to a dead variable.
  e->WindowProc = inner;
}

// OnChange for SetDateTime: once for the whole call, once more when the rounding moved it.
TEST_F(EditTimeTest, SetDateTimeFiresForTheCallAndForTheRounding) {
  // With hour rounding, 08:00 to 10:07 fires twice: the rounding moves 10:07 to 10:00, and the
  // call as a whole moves 08:00 to 10:00. Starting from 10:00, the same value ends where it began,
  // so only the rounding fires.
  const struct {
    bool startHour;
    TDateTime before, value;
    int changes;
    const char* text;
  } cases[] = {
      {false, Moment(8, 0), Moment(10, 7), 1, "15.03.2004 10:07"},
      {false, Moment(10, 7), Moment(10, 7), 0, "15.03.2004 10:07"},
      {true, Moment(8, 0), Moment(10, 7), 2, "15.03.2004 10:00"},
      {true, Moment(10, 0), Moment(10, 7), 1, "15.03.2004 10:00"},
      {true, Moment(10, 0), Moment(10, 0), 0, "15.03.2004 10:00"},
  };
  for (const auto& c : cases) {
    TEditTime* e = NewEditor(c.before);
    e->SetStartHour(c.startHour);
    // Reset after the setup, so that only SetDateTime is counted.
    changes = 0;
    e->SetDateTime(c.value);
    EXPECT_EQ(changes, c.changes) << c.text << " from " << Shown(c.before);
    EXPECT_EQ(e->Edit1->Text(), c.text);
    delete e;
  }
}

TEST_F(EditTimeTest, SetDateTimeRefusesValuesOutsideTheYears) {
  TEditTime* e = NewEditor();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // Besides NaN and the infinities, the list holds the day before the first valid day and the day
  // after the last. The exception must come before anything is stored, so value and text are
  // checked after each one.
  for (double bad : {nan, inf, -inf, EncodeDate(1, 1, 1) - 1.0, EncodeDate(9999, 12, 31) + 1.0}) {
    EXPECT_THROW(e->SetDateTime(bad), EConvertError) << bad;
    EXPECT_EQ(e->DateTime(), Moment());
    EXPECT_EQ(e->Edit1->Text(), "15.03.2004 14:05");
  }
  EXPECT_EQ(changes, 0);
  // Both ends belong to the range, the upper one up to its last millisecond.
  e->SetDateTime(EncodeDate(1, 1, 1));
  EXPECT_EQ(e->Edit1->Text(), "01.01.0001 00:00");
  e->SetDateTime(EncodeDate(9999, 12, 31) + EncodeTime(23, 59, 59, 999));
  EXPECT_EQ(e->Edit1->Text(), "31.12.9999 23:59");
}

TEST_F(EditTimeTest, TheLimitHoldsUpwardStepsOnly) {
  TEditTime* e = NewEditor();
  e->SetMaxDateTime(0);
  EXPECT_EQ(changes, 0);
  e->SetMaxDateTime(Moment(16, 0));
  EXPECT_EQ(changes, 0) << "a value below the limit stays";
  // The value is 14:05, so this limit pulls it down at once and fires.
  e->SetMaxDateTime(Moment(12, 0));
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(e->Edit1->Text(), "15.03.2004 12:00");

  e->SetChangeTyp(CH_STUNDE);
  e->CSpinButtonUpClick(nullptr);
  EXPECT_EQ(e->DateTime(), Moment(12, 0)) << "at the limit";
  EXPECT_EQ(changes, 1);
  e->SetChangeTyp(CH_TAG);
  // Down to 14 March 12:00 and up again to 15 March 12:00 are two changes: a step that lands
  // exactly on the limit is allowed. One more would give 16 March, is cut back to the limit and,
  // with the value unchanged, fires nothing.
  e->CSpinButtonDownClick(nullptr);
  e->CSpinButtonUpClick(nullptr);
  EXPECT_EQ(changes, 3);
  e->CSpinButtonUpClick(nullptr);
  EXPECT_EQ(e->DateTime(), Moment(12, 0)) << "past the limit: exactly the limit";
  EXPECT_EQ(changes, 3);

  // SetDateTime and downward steps are not limited; an upward step brings the value back.
  e->SetDateTime(Moment(20, 0));
  e->SetChangeTyp(CH_MINUTE);
  e->SetMinuteStep(45);
  e->CSpinButtonDownClick(nullptr);
  EXPECT_EQ(e->Edit1->Text(), "15.03.2004 19:15");
  e->SetMinuteStep(1);
  // 19:16 would still lie past the limit, so this upward step moves the value back to 12:00.
  e->CSpinButtonUpClick(nullptr);
  EXPECT_EQ(e->DateTime(), Moment(12, 0));

  // 0 lifts the limit.
  e->SetMaxDateTime(0);
  e->CSpinButtonUpClick(nullptr);
  EXPECT_EQ(e->Edit1->Text(), "15.03.2004 12:01");

  // A limit no value can take is refused.
  changes = 0;
  // The refusal must come before the limit is applied, or the value would be pulled down to a date
  // it cannot take.
  EXPECT_THROW(e->SetMaxDateTime(-std::numeric_limits<double>::infinity()), EConvertError);
  EXPECT_THROW(e->SetMaxDateTime(EncodeDate(1, 1, 1) - 1), EConvertError);
  EXPECT_EQ(e->Edit1->Text(), "15.03.2004 12:01");
  EXPECT_EQ(changes, 0);
}

// Before 1900 the limit compares the shown date and time: 06:00 lies before 12:00 that day.
TEST_F(EditTimeTest, TheLimitComparesTheShownTimeBefore1900) {
  // In a negative TDateTime the fraction still counts forward from midnight: 06:00 on this day is
  // -1.25 and 12:00 is -1.5. Comparing the plain doubles would put 06:00 past the limit.
  TEditTime* e = NewEditor(ComposeDateTime(EncodeDate(1899, 12, 29), EncodeTime(6, 0, 0, 0)));
  e->SetMaxDateTime(ComposeDateTime(EncodeDate(1899, 12, 29), EncodeTime(12, 0, 0, 0)));
  EXPECT_EQ(e->Edit1->Text(), "29.12.1899 06:00");
  e->SetChangeTyp(CH_STUNDE);
  e->CSpinButtonUpClick(nullptr);
  EXPECT_EQ(e->Edit1->Text(), "29.12.1899 07:00");
  // Five of these steps lead from 07:00 to 12:00; the other three run into the limit.
  for (int i = 0; i < 8; ++i) e->CSpinButtonUpClick(nullptr);
  EXPECT_EQ(e->Edit1->Text(), "29.12.1899 12:00");
  EXPECT_EQ(e->DateTime(), ComposeDateTime(EncodeDate(1899, 12, 29), 0.5));
  EXPECT_GE(changes, 6);
}

TEST_F(EditTimeTest, AStepKeepsTheCaretAndFiresOnlyOnAChange) {
  TEditTime* e = NewEditor();
  e->SetFormat("dddd, d. mmmm yyyy");
  EXPECT_EQ(e->Edit1->Text(), "Monday, 15. March 2004");
  // Position 9 lies between the two digits of 15. Tuesday is one letter longer than Monday, so
  // afterwards the same position is just before 16.
  e->Edit1->SetSelStart(9);
  e->CSpinButtonUpClick(nullptr);
  EXPECT_EQ(e->Edit1->Text(), "Tuesday, 16. March 2004");
  EXPECT_EQ(e->Edit1->SelStart(), 9) << "the character position, not the word";
  EXPECT_EQ(e->ChangeTyp(), CH_TAG) << "a step does not classify";
  EXPECT_EQ(changes, 1);

  e->SetChangeTyp(CH_NOTHING);
  e->CSpinButtonUpClick(nullptr);
  EXPECT_EQ(changes, 1);
  // Field by field, even nothing to step drops the milliseconds: that is a change.
  e->SetDateTime(Moment(14, 5, 30, 250));
  changes = 0;
  e->SetChangeNext(false);
  e->CSpinButtonUpClick(nullptr);
  EXPECT_EQ(e->DateTime(), Moment(14, 5, 30));
  EXPECT_EQ(changes, 1);
  // The milliseconds are gone by now, so the same step gives an equal value and no event.
  e->CSpinButtonUpClick(nullptr);
  EXPECT_EQ(changes, 1);
}

// A step that cannot be made leaves value, text, caret and selection as they were.
TEST_F(EditTimeTest, AStepOutOfTheYearsChangesNothing) {
  // Without ChangeNext the year field becomes 10000 or 0 and the date encoding raises. With
  // ChangeNext, a day after 31.12.9999 12:00 or half a day before 01.01.0001 06:00 is dropped
  // silently.
  const struct {
    bool changeNext;
    TDateTime value;
    CHANGE_TYP typ;
    bool up;
    bool raises;
  } cases[] = {
      {false, EncodeDate(9999, 6, 1), CH_JAHR, true, true},
      {false, EncodeDate(1, 6, 1), CH_JAHR, false, true},
      {true, EncodeDate(9999, 12, 31) + 0.5, CH_TAG, true, false},
      {true, ComposeDateTime(EncodeDate(1, 1, 1), 0.25), CH_AMPM, false, false},
  };
  for (const auto& c : cases) {
    TEditTime* e = NewEditor(c.value);
    e->SetChangeNext(c.changeNext);
    e->SetChangeTyp(c.typ);
    // Selects the characters 6 to 8. A selection that is not empty would show if the step rewrote
    // the text and restored only the caret.
    e->Edit1->Select(6, 9);
    const AnsiString text = e->Edit1->Text();
    changes = 0;
    auto step = [&] { c.up ? e->CSpinButtonUpClick(nullptr) : e->CSpinButtonDownClick(nullptr); };
    if (c.raises)
      EXPECT_THROW_MESSAGE(step(), EConvertError, "Invalid argument to date encode");
    else
      step();
    EXPECT_EQ(e->DateTime(), c.value) << text;
    EXPECT_EQ(e->Edit1->Text(), text);
    EXPECT_EQ(e->Edit1->SelStart(), 6) << text;
    EXPECT_EQ(e->Edit1->SelLength(), 3) << text;
    EXPECT_EQ(changes, 0) << text;
    delete e;
  }
}

TEST_F(EditTimeTest, AHugeMinuteStepReturnsAtOnce) {
  TEditTime* e = NewEditor(Moment(10, 50));
  e->SetMinuteStep(1000000000);
  e->SetChangeTyp(CH_MINUTE);
  e->CSpinButtonUpClick(nullptr);
  // 1000000000 minutes are 694444 days (999999360 minutes) and 640 minutes, so 10:50 becomes 21:30
  // on a day centuries later.
  EXPECT_EQ(e->Edit1->Text(), FormatDateTime("ddddd t", Moment(10, 50) + 694444 + 640.0 / 1440));
  e->SetDateTime(Moment(10, 50));
  e->SetChangeNext(false);
  e->CSpinButtonUpClick(nullptr);
  // Without ChangeNext only the minute field moves, within its hour: 1000000000 mod 60 is 40, and
  // 50 + 40 = 90 wraps to 30 while the hour stays 10.
  EXPECT_EQ(e->Edit1->Text(), "15.03.2004 10:30");
  EXPECT_EQ(e->MinuteStep(), 1000000000) << "stored as given";
}

TEST_F(EditTimeTest, SettersStoreAndApplyAtOnce) {
  TEditTime* e = NewEditor(Moment(10, 7, 30));
  e->SetChangeTyp(CH_MINUTE);
  e->SetFormat("hh:nn:ss");
  EXPECT_EQ(e->Edit1->Text(), "10:07:30");
  EXPECT_EQ(e->ChangeTyp(), CH_MINUTE) << "a new format does not classify";

  // Each start flag rounds the present value at once.
  e->SetStartQuarterHour(true);
  EXPECT_EQ(e->Edit1->Text(), "10:00:00");
  EXPECT_EQ(changes, 1);
  // From here on rounding goes up instead of down: 10:07:30 becomes 10:15, then 11:00 by the hour
  // and midnight of 16 March by the day.
  e->SetStartPast(false);
  EXPECT_EQ(changes, 1) << "on the boundary";
  e->SetDateTime(Moment(10, 7, 30));
  EXPECT_EQ(e->Edit1->Text(), "10:15:00");
  e->SetStartHour(true);
  EXPECT_EQ(e->Edit1->Text(), "11:00:00");
  e->SetStartDay(true);
  EXPECT_EQ(e->Edit1->Text(), "00:00:00");
  // The format shows only the time, so the move to the next day can be seen only in the value.
  EXPECT_EQ(e->DateTime(), EncodeDate(2004, 3, 16));

  EXPECT_EQ(e->GetDate(), EncodeDate(2004, 3, 16));
  // All three flags must be off, or the next SetDateTime would round 14:05:30.250 away.
  e->SetStartDay(false);
  e->SetStartHour(false);
  e->SetStartQuarterHour(false);
  e->SetDateTime(Moment(14, 5, 30, 250));
  EXPECT_EQ(e->GetDate(), EncodeDate(2004, 3, 15));
  // GetTime leaves out the 250 milliseconds.
  EXPECT_EQ(e->GetTime(), EncodeTime(14, 5, 30, 0));

  TFont font;
  font.SetName("Courier");
  e->SetFont(&font);
  EXPECT_EQ(e->Font()->Name(), "Courier");
  EXPECT_EQ(e->Edit1->Font()->Name(), "Courier");
}

// The control's word methods are those of EditTimeWords.h on its format, value and caret.
TEST_F(EditTimeTest, TheWordMethodsUseTheFormatValueAndCaret) {
  TEditTime* e = NewEditor();
  e->Edit1->SetSelStart(3);
  EXPECT_EQ(e->GetWortIndex(), 1);
  EXPECT_EQ(e->GetWortAusFormat(e->DateTime(), e->GetWortIndex()), "03");
  // GetCHTyp returns nothing to check; it stores the part under the caret as ChangeTyp, here the
  // month because position 3 starts the word 03.
  e->GetCHTyp();
  EXPECT_EQ(e->ChangeTyp(), CH_MONAT);
  EXPECT_EQ(e->GetWortAusFormat(EncodeDate(2004, 12, 1), 1), "12");
  // ChangeMonth goes one month further than its argument, so 1 leads from January to March.
  EXPECT_EQ(e->ChangeMonth(EncodeDate(2004, 1, 15), 1), EncodeDate(2004, 3, 15));
  // 2 stands for 29 February itself; other days of a leap year give -1 before it and 1 after it,
  // and other years give 0.
  EXPECT_EQ(e->holeJahrestageAbschnitt(EncodeDate(2004, 2, 29)), 2);
}

// After Reset nothing reaches the released children; destruction then frees the rest once.
TEST_F(EditTimeTest, ResetLeavesAControlThatOnlyWaitsForDestruction) {
  TEditTime* e = NewEditor();
  e->Reset();
  EXPECT_EQ(e->Edit1, nullptr);
  EXPECT_EQ(e->UpDown1, nullptr);
  EXPECT_EQ(e->ButtonNow, nullptr);
  EXPECT_EQ(e->Font(), nullptr);
  EXPECT_EQ(e->ComponentCount(), 0);
  // A second Reset finds the pointers already null and must not release anything again.
  e->Reset();
  e->SetBounds(10, 10, 240, 30);  // WM_SIZE
  e->Invalidate();
  Pump();  // WM_PAINT
  TFont font;
  e->SetFont(&font);
  e->SetFormat("dd.mm.yyyy");
  e->SetSpinWidth(20);
  e->SetColor(clRed);
  e->SetBtnNow(false);
  e->SetBtnNowWidth(30);
  // Before Reset these three calls would have changed 14:05: to 14:00 by rounding, to 09:00, and
  // to 08:00 by the limit. Now the value has to stay 14:05 with no event.
  e->SetStartHour(true);
  e->SetDateTime(Moment(9, 0));
  e->SetMaxDateTime(Moment(8, 0));
  e->GetCHTyp();
  EXPECT_EQ(e->GetWortIndex(), 0);
  e->CSpinButtonUpClick(nullptr);
  e->CSpinButtonDownClick(nullptr);
  e->ButtonNowClick(nullptr);
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(e->DateTime(), Moment());
  delete e;
  // Delivers whatever is still queued, so a message that reached the deleted control would show up
  // here.
  Pump();
}

TEST_F(EditTimeTest, DestructionFreesChildrenAndFontOnce) {
  TEditTime* e = NewEditor();
  // Gives the edit the focus so that the deletion has to cope with a focused child.
  e->Edit1->SetFocus();
  Pump();
  ASSERT_TRUE(e->Edit1->Focused());
  delete e;
  Pump();
  EXPECT_EQ(form->ControlCount(), 0);

  // A child freed by someone else is no longer the editor's.
  TEditTime* f = NewEditor();
  // The editor must clear its pointer when the button goes, or SetBtnNow, the layout in Pump and
  // its own destruction would all use a freed object.
  delete f->ButtonNow;
  EXPECT_EQ(f->ButtonNow, nullptr);
  f->SetBtnNow(false);
  Pump();
  delete f;
}
