// The editor by mouse and keys on the headless backend, with dates as dd.mm.yyyy and times as
// hh:nn: "15.03.2004 14:05".
#include <vector>

#include "platform/stdctrls/TButton.h"
#include "tests/components/date_time_editor/EditTimeHost.h"

namespace {

class EditTimeInputTest : public EditTimeHost {};

}  // namespace

TEST_F(EditTimeInputTest, AClickIntoAWordClassifiesIt) {
  TEditTime* e = NewEditor();
  // In "15.03.2004 14:05" the day starts at 0, the month at 3, the year at 6, the hour at 11 and
  // the minute at 14. The last row puts the caret before the first character, which still counts
  // as the day.
  const struct {
    int caret;
    CHANGE_TYP typ;
  } words[] = {{1, CH_TAG},     {4, CH_MONAT},   {8, CH_JAHR},
               {12, CH_STUNDE}, {15, CH_MINUTE}, {0, CH_TAG}};
  for (const auto& w : words) {
    // Reset before each click, so that a result left over from the row before cannot pass for a
    // new one.
    e->SetChangeTyp(CH_NOTHING);
    ClickAt(e, w.caret);
    // The click comes after the press has put the caret there.
    EXPECT_EQ(e->Edit1->SelStart(), w.caret);
    EXPECT_EQ(e->ChangeTyp(), w.typ) << "caret " << w.caret;
  }
  EXPECT_TRUE(e->Edit1->Focused());
  // Choosing a word is no change of the value, so OnChange stays silent.
  EXPECT_EQ(changes, 0);
  SaveLook(e, "caret-in-the-day");
}

TEST_F(EditTimeInputTest, LeftAndRightMoveTheCaretIntoTheNextWord) {
  TEditTime* e = NewEditor();
  ClickAt(e, 0);
  // The rows build on each other: 0 + 3 = 3, then 7, 11 and 16, and sixteen steps left lead back
  // to 0. Positions 3 and 11 are the first of their words, and 16 is the end of the text, which
  // still belongs to the minute.
  const struct {
    int key, times, caret;
    CHANGE_TYP typ;
  } moves[] = {{VK_RIGHT, 3, 3, CH_MONAT},
               {VK_RIGHT, 4, 7, CH_JAHR},
               {VK_RIGHT, 4, 11, CH_STUNDE},
               {VK_RIGHT, 5, 16, CH_MINUTE},
               {VK_LEFT, 16, 0, CH_TAG}};
  for (const auto& m : moves) {
    for (int i = 0; i < m.times; ++i) Key(m.key);
    EXPECT_EQ(e->Edit1->SelStart(), m.caret);
    EXPECT_EQ(e->ChangeTyp(), m.typ) << "caret " << m.caret;
  }
  EXPECT_EQ(changes, 0);
}

// The arrows reach OnKeyDown as they are, then become Escape for the edit: the caret does not
// move and no Cancel button of the form takes them. They step when they go up.
TEST_F(EditTimeInputTest, UpAndDownStepTheWordAndLeaveTheCaret) {
  TEditTime* e = NewEditor();
  auto* cancel = new TButton(form);
  cancel->SetParent(form);
  cancel->SetBounds(10, 60, 75, 25);
  cancel->SetCancel(true);
  int cancelled = 0;
  cancel->OnClick = [&](TObject*) { ++cancelled; };
  std::vector<int> downs, ups;
  // The handler notes the key as it arrives, which shows that the user's handler runs before the
  // editor replaces the key.
  e->OnKeyDown = [&](TObject* Sender, Word& Key, TShiftState) {
    EXPECT_EQ(Sender, e->Edit1);
    downs.push_back(Key);
  };
  e->OnKeyUp = [&](TObject* Sender, Word& Key, TShiftState) {
    EXPECT_EQ(Sender, e->Edit1);
    ups.push_back(Key);
  };
  ClickAt(e, 4);
  ASSERT_EQ(e->ChangeTyp(), CH_MONAT);

  Key(VK_UP);
  EXPECT_EQ(e->Edit1->Text(), "15.04.2004 14:05");
  EXPECT_EQ(e->Edit1->SelStart(), 4);
  // Two steps down from April pass March and end in February, so with the step up there are three
  // changes in all.
  Key(VK_DOWN);
  Key(VK_DOWN);
  EXPECT_EQ(e->Edit1->Text(), "15.02.2004 14:05");
  EXPECT_EQ(e->Edit1->SelStart(), 4);
  EXPECT_EQ(downs, (std::vector<int>{VK_UP, VK_DOWN, VK_DOWN}));
  EXPECT_EQ(ups, (std::vector<int>{VK_UP, VK_DOWN, VK_DOWN}));
  EXPECT_EQ(changes, 3);
  EXPECT_EQ(cancelled, 0);
}

TEST_F(EditTimeInputTest, PlusAndMinusOfTheMainKeyboardStepTheKeypadsDoNot) {
  TEditTime* e = NewEditor();
  ClickAt(e, 12);
  Key(VK_OEM_PLUS);
  EXPECT_EQ(e->Edit1->Text(), "15.03.2004 15:05");
  Key(VK_OEM_MINUS);
  Key(VK_OEM_MINUS);
  EXPECT_EQ(e->Edit1->Text(), "15.03.2004 13:05");
  EXPECT_EQ(changes, 3);
  // The keypad keys have codes of their own, and typed characters arrive as key presses. Neither
  // may step the hour or get into the text.
  Key(VK_ADD);
  Key(VK_SUBTRACT);
  TypeChar('+');
  TypeChar('-');
  EXPECT_EQ(e->Edit1->Text(), "15.03.2004 13:05");
  EXPECT_EQ(changes, 3);
  EXPECT_EQ(e->Edit1->SelStart(), 12);
}

TEST_F(EditTimeInputTest, EscapeSetsNowWithTheStartRounding) {
  TEditTime* e = NewEditor();
  // Setting the flag rounds the present value at once, 14:05 to 14:00, and not just later ones.
  e->SetStartHour(true);
  EXPECT_EQ(e->Edit1->Text(), "15.03.2004 14:00");
  settings.Pin(Moment(9, 41, 12));
  ClickAt(e, 4);
  // The rounding above has already been counted, so the count starts again for Escape alone.
  changes = 0;
  Key(VK_ESCAPE);
  EXPECT_EQ(e->DateTime(), Moment(9, 0));
  EXPECT_EQ(e->Edit1->Text(), "15.03.2004 09:00");
  EXPECT_EQ(changes, 2) << "once from the rounding, once for the whole call";
}

TEST_F(EditTimeInputTest, TheNowButtonSetsNow) {
  TEditTime* e = NewEditor();
  settings.Pin(Moment(9, 41, 12));
  Click(e->ButtonNow, e->ButtonNow->Width() / 2, e->ButtonNow->Height() / 2);
  // With no start flag set the seconds are kept, although the text shows hours and minutes only.
  // The single change contrasts with the two of the rounded case above.
  EXPECT_EQ(e->DateTime(), Moment(9, 41, 12));
  EXPECT_EQ(changes, 1);
}

// Every press of an arrow steps, also at the up-down's own limits and while held.
TEST_F(EditTimeInputTest, TheSpinArrowsStepOnEveryPress) {
  TEditTime* e = NewEditor();
  TUpDown* spin = e->UpDown1;
  // A quarter and three quarters of the height are the middles of the upper and the lower arrow.
  const int x = spin->Width() / 2, upper = spin->Height() / 4, lower = spin->Height() * 3 / 4;
  // No word has been clicked before this, and the arrows then step the day.
  SingleClick(spin, x, upper);
  EXPECT_EQ(e->Edit1->Text(), "16.03.2004 14:05");
  EXPECT_EQ(spin->Position(), 1) << "entering the spin control set its position to 0";
  SingleClick(spin, x, lower);
  SingleClick(spin, x, lower);
  EXPECT_EQ(e->Edit1->Text(), "14.03.2004 14:05");

  // At its limit the position cannot move any further, yet the day must still step: the step
  // follows from the press, not from a changed position.
  spin->SetPosition(32000);
  SingleClick(spin, x, upper);
  EXPECT_EQ(spin->Position(), 32000);
  EXPECT_EQ(e->Edit1->Text(), "15.03.2004 14:05");
  spin->SetPosition(-32000);
  SingleClick(spin, x, lower);
  EXPECT_EQ(e->Edit1->Text(), "14.03.2004 14:05");
  // One step up, two down, and one at each limit.
  EXPECT_EQ(changes, 5);

  // Held: a step at once, again after 400 ms and then every 100 ms.
  changes = 0;
  Press(spin, x, upper);
  RunFor(1000);
  Release();
  Pump();
  // In 1000 ms there is the step at 0, then those at 400, 500 and so on up to 1000: 1 + 7 = 8.
  EXPECT_EQ(changes, 8);
  // The clicks before left the value one day before Moment(), hence the - 1, and the eight steps
  // lead to 22 March.
  EXPECT_EQ(e->DateTime(), Moment() - 1 + 8);
}

TEST_F(EditTimeInputTest, ALeftClickOnTheNameOfAMonthAndTheSpin) {
  // Wider than the default, for the long date text.
  TEditTime* e = NewEditor(Moment(), 260);
  e->SetFormat("dddd, d. mmmm yyyy");
  Pump();
  ClickAt(e, 14);
  EXPECT_EQ(e->ChangeTyp(), CH_MONAT);
  // Pressing the spin control must keep the month that was chosen by the click into the text.
  SingleClick(e->UpDown1, e->UpDown1->Width() / 2, e->UpDown1->Height() / 4);
  EXPECT_EQ(e->Edit1->Text(), "Thursday, 15. April 2004");
  EXPECT_EQ(e->Edit1->SelStart(), 14);
  SaveLook(e, "april");
}

// The key and focus events are Edit1's, passed on with Edit1 as Sender.
TEST_F(EditTimeInputTest, TheEditsEventsArePassedOn) {
  TEditTime* e = NewEditor();
  auto* other = new TButton(form);
  other->SetParent(form);
  other->SetBounds(10, 60, 75, 25);
  std::vector<std::string> seen;
  auto note = [&](const char* What) {
    // What is captured by value because it is a parameter of note and is gone once note returns,
    // while the handler runs later. The list is captured by reference, so that all handlers write
    // to the same one.
    return [&seen, What, e](TObject* Sender) {
      EXPECT_EQ(Sender, e->Edit1) << What;
      seen.push_back(What);
    };
  };
  e->OnEnter = note("enter");
  e->OnExit = note("exit");
  e->OnKeyPress = [&](TObject* Sender, char& Key) {
    EXPECT_EQ(Sender, e->Edit1);
    seen.push_back(std::string("press ") + Key);
  };
  ClickAt(e, 1);
  TypeChar('x');
  // Clicking the other button takes the focus away from the edit, which is what raises OnExit.
  Click(other, 5, 5);
  EXPECT_EQ(seen, (std::vector<std::string>{"enter", "press x", "exit"}));
  EXPECT_EQ(e->Edit1->Text(), "15.03.2004 14:05") << "nothing is typed into the text";
}
