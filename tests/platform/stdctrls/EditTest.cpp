// TEdit: typing, caret and selection with the keyboard and the mouse, ReadOnly, MaxLength,
// the clipboard, and the order of the key events against the edit's own handling.
#include "platform/stdctrls/StdCtrls.h"
#include "tests/support/TestHost.h"

namespace {

class EditTest : public ControlTest {
 protected:
  TEdit* edit = nullptr;
  void SetUp() override {
    ControlTest::SetUp();
    edit = Make<TEdit>(10, 10, 200, 21);
    // Keys go to the focused control, so without this the typing in the tests would not reach the
    // edit.
    edit->SetFocus();
    Pump();
  }
};

TEST_F(EditTest, TypingEditsAtTheCaret) {
  int changes = 0;
  edit->OnChange = [&](TObject*) { ++changes; };
  Type("helo");
  Key(VK_LEFT);
  Type("l");
  EXPECT_EQ(edit->Text(), "hello");
  // Left puts the caret at 3, between "hel" and "o", and the typed "l" moves it on to 4.
  EXPECT_EQ(edit->SelStart(), 4);
  TypeChar(8);  // backspace
  Key(VK_DELETE);
  EXPECT_EQ(edit->Text(), "hel");
  // Four letters, one more letter, the backspace and the delete make seven; moving the caret is
  // not a change.
  EXPECT_EQ(changes, 7);
}

TEST_F(EditTest, ShiftArrowsSelectAndTypingReplaces) {
  edit->SetText("hello world");
  edit->SetSelStart(11);
  Key(VK_LEFT, backend::kShift);
  Key(VK_LEFT, backend::kShift);
  // The selection grows to the left from 11, so its start moves while its end stays.
  EXPECT_EQ(edit->SelStart(), 9);
  EXPECT_EQ(edit->SelLength(), 2);
  EXPECT_EQ(edit->SelText(), "ld");
  // Ctrl widens the step to a word: the start goes from 9 to 6, the beginning of "world".
  Key(VK_LEFT, backend::kShift | backend::kControl);
  EXPECT_EQ(edit->SelText(), "world");
  Key(VK_HOME, backend::kShift);
  EXPECT_EQ(edit->SelLength(), 11);
  Type("X");
  EXPECT_EQ(edit->Text(), "X");
  EXPECT_EQ(edit->SelStart(), 1);
}

TEST_F(EditTest, SelectionProperties) {
  edit->SetText("abcdef");
  edit->SetSelStart(2);
  edit->SetSelLength(3);
  EXPECT_EQ(edit->SelText(), "cde");
  edit->SetSelText("XY");
  EXPECT_EQ(edit->Text(), "abXYf");
  // The replacement leaves the caret behind the new text: 2 plus the two characters of "XY".
  EXPECT_EQ(edit->SelStart(), 4);
  EXPECT_EQ(edit->SelLength(), 0);
  edit->SetSelStart(100);
  // Positions out of range are cut to the text, here five characters long, and a negative one
  // becomes 0.
  EXPECT_EQ(edit->SelStart(), 5);
  edit->SetSelStart(-3);
  EXPECT_EQ(edit->SelStart(), 0);
  edit->SetSelLength(100);
  EXPECT_EQ(edit->SelLength(), 5);
  char buf[4];
  // The size counts the closing 0, so a buffer of 4 takes three characters, and the result leaves
  // the 0 out.
  EXPECT_EQ(edit->GetSelTextBuf(buf, 4), 3);
  EXPECT_STREQ(buf, "abX");
}

TEST_F(EditTest, ReadOnlyMovesCaretButKeepsText) {
  edit->SetText("12.05.2004");
  edit->SetReadOnly(true);
  edit->SetSelStart(0);
  Key(VK_RIGHT);
  Key(VK_RIGHT);
  Key(VK_RIGHT);
  EXPECT_EQ(edit->SelStart(), 3);
  Type("x");
  TypeChar(8);
  Key(VK_DELETE);
  EXPECT_EQ(edit->Text(), "12.05.2004");
  Click(edit, 2, 5);
  EXPECT_EQ(edit->SelStart(), 0);
  // The program's own replacement still works.
  edit->SetSelLength(2);
  edit->SetSelText("15");
  EXPECT_EQ(edit->Text(), "15.05.2004");
}

TEST_F(EditTest, MaxLengthLimitsTyping) {
  edit->SetMaxLength(3);
  Type("abcdef");
  // Letters beyond the third are dropped, not exchanged for earlier ones.
  EXPECT_EQ(edit->Text(), "abc");
  edit->SetText("longer than three");  // the program is not limited
  EXPECT_EQ(edit->Text(), "longer than three");
}

TEST_F(EditTest, ClipboardCutCopyPaste) {
  edit->SetText("cut me");
  edit->SetSelStart(0);
  edit->SetSelLength(3);
  Key('X', backend::kControl);
  EXPECT_EQ(hb->GetClipboardText(), "cut");
  EXPECT_EQ(edit->Text(), " me");
  Key(VK_END);
  Key('V', backend::kControl);
  // The paste goes in at the caret, which End has moved behind " me".
  EXPECT_EQ(edit->Text(), " mecut");
  edit->SelectAll();
  Key('C', backend::kControl);
  EXPECT_EQ(hb->GetClipboardText(), " mecut");
  // A single-line edit pastes only the first line.
  hb->SetClipboardText("one\r\ntwo");
  edit->SetText("");
  edit->PasteFromClipboard();
  EXPECT_EQ(edit->Text(), "one");
}

TEST_F(EditTest, KeyHandlersRunFirstAndCanChangeTheKey) {
  edit->SetText("abc");
  edit->SetSelStart(1);
  std::vector<int> seen;
  edit->OnKeyDown = [&](TObject*, Word& key, TShiftState) {
    seen.push_back(key);
    // The key is passed by reference, so the edit goes on with the changed value, while the log
    // holds the original keys.
    if (key == VK_UP || key == VK_DOWN) key = VK_ESCAPE;
  };
  Key(VK_UP);
  Key(VK_DOWN);
  EXPECT_EQ(seen, (std::vector<int>{VK_UP, VK_DOWN}));
  EXPECT_EQ(edit->SelStart(), 1);  // the edit saw only Escape
  edit->OnKeyPress = [](TObject*, char& ch) {
    // Setting the character to 0 swallows it: "q" is lost and only "z" goes in at position 1.
    if (ch == 'q') ch = 0;
  };
  Type("qz");
  EXPECT_EQ(edit->Text(), "azbc");
}

TEST_F(EditTest, MouseSelectsWithShiftAndDrag) {
  edit->SetText("abcdefghij");
  // The x of the gap between "b" and "c", measured with the font in use, plus 1 for the offset of
  // the text from the edge.
  const int x2 = 1 + TCanvas().TextWidth("ab");
  Click(edit, x2 + 1, 5);
  const int at = edit->SelStart();
  // Font widths vary, so a caret one place to either side of 2 is accepted.
  EXPECT_GE(at, 1);
  EXPECT_LE(at, 3);
  Click(edit, 190, 5, backend::kShift);
  EXPECT_EQ(edit->SelStart(), at);
  // Shift keeps the first click as the fixed end and selects from there to the end of the ten
  // characters.
  EXPECT_EQ(edit->SelLength(), 10 - at);
  Press(edit, 1, 5);
  MoveTo(edit, 195, 5);
  Release();
  EXPECT_EQ(edit->SelStart(), 0);
  EXPECT_EQ(edit->SelLength(), 10);
}

TEST_F(EditTest, TabEntersWithAllSelected) {
  auto* second = Make<TEdit>(10, 40, 100, 21);
  second->SetText("all of it");
  Key(VK_TAB);
  EXPECT_TRUE(second->Focused());
  EXPECT_EQ(second->SelLength(), 9);
}

TEST_F(EditTest, ClickAndFocusEventsSeeTheNewCaret) {
  auto* other = Make<TEdit>(10, 40, 100, 21);
  edit->SetText("15.03.2004 14:05");
  std::vector<std::string> log;
  // The handler logs the caret as it stands during the event, so the entry shows what a program
  // would read there.
  edit->OnClick = [&](TObject*) { log.push_back("click " + IntToStr(edit->SelStart())); };
  edit->OnExit = [&](TObject*) { log.push_back("exit"); };
  other->OnEnter = [&](TObject*) { log.push_back("enter other"); };
  Click(edit, 1, 5);
  Click(other, 5, 5);
  EXPECT_EQ(log, (std::vector<std::string>{"click 0", "exit", "enter other"}));
}

TEST_F(EditTest, UndoTakesBackTheLastEditAndRedoes) {
  edit->SetText("keep");
  edit->SetSelStart(4);
  // Text set by the program is not an edit that can be undone.
  EXPECT_FALSE(edit->CanUndo());
  Type(" typed");
  Key('Z', backend::kControl);  // the typed run goes as one
  EXPECT_EQ(edit->Text(), "keep");
  // There is one level only, so a second Ctrl+Z brings the undone text back.
  Key('Z', backend::kControl);
  EXPECT_EQ(edit->Text(), "keep typed");
  edit->SetText("program");
  EXPECT_FALSE(edit->CanUndo());
}

TEST_F(EditTest, RightClickOffersTheStandardMenu) {
  edit->SetText("menu text");
  edit->SelectAll();
  // Undo (greyed, nothing to undo), the line, then Cut.
  WhileMenuOpen([&] {
    // Two steps down reach Cut: the greyed Undo takes one, the line between takes none.
    hb->KeyDown(VK_DOWN);
    hb->KeyDown(VK_DOWN);
    hb->KeyDown(VK_RETURN);
  });
  RightClick(edit, 10, 5);
  EXPECT_EQ(hb->GetClipboardText(), "menu text");
  // Text on the clipboard together with an empty edit points to Cut; Copy would have left the text
  // in place.
  EXPECT_EQ(edit->Text(), "");
  // A menu of the edit's own replaces the standard one.
  TPopupMenu own(nullptr);
  int shown = 0;
  own.OnPopup = [&](TObject*) { ++shown; };
  edit->SetPopupMenu(&own);
  RightClick(edit, 10, 5);
  EXPECT_EQ(shown, 1);
  // The menu is a local variable, so it is taken off the edit before it goes out of scope.
  edit->SetPopupMenu(nullptr);
}

}  // namespace
