// TMemo: Lines as a view of the text, positions counting CR LF as two characters, SelText
// replacement, typing and navigation over lines, ReadOnly, word wrap, scrolling (keys, bars
// and WM_HSCROLL / WM_VSCROLL from outside) and the clipboard.
#include "platform/stdctrls/StdCtrls.h"
#include "tests/support/TestHost.h"

namespace {

// Each test gets a fresh focusable memo, built by SetUp, and drives it through property calls,
// simulated keys and mouse, or scroll messages sent with Perform. The results are read back as
// text, selection, caret or scroll position. Tests that type or press keys call SetFocus first,
// since keys go to the focused control. The clipboard, wheel and paste failures are simulated
// through hb.
class MemoTest : public ControlTest {
 protected:
  TMemo* memo = nullptr;
  void SetUp() override {
    ControlTest::SetUp();
    memo = Make<TMemo>(10, 10, 300, 105);
  }
};

TEST_F(MemoTest, LinesViewOfTheText) {
  TStrings* lines = memo->Lines();
  EXPECT_EQ(lines->Count(), 0);
  lines->Add("It's so easy to use,");
  lines->Add("");
  lines->Add("last");
  // Add ends each line with CR LF, so the empty string becomes a blank line, and the final break
  // does not start a fourth line.
  EXPECT_EQ(memo->Text(), "It's so easy to use,\r\n\r\nlast\r\n");
  EXPECT_EQ(lines->Count(), 3);
  EXPECT_EQ(lines->Strings(2), "last");
  lines->SetStrings(1, "middle");
  lines->Insert(0, "first");
  // After the insert at 0, index 1 is the original opening line, so that one goes and "middle"
  // stays.
  lines->Delete(1);
  EXPECT_EQ(memo->Text(), "first\r\nmiddle\r\nlast\r\n");
  memo->SetText("a\r\nb");
  EXPECT_EQ(lines->Count(), 2);
  lines->Add("c");
  // The text had no final break, so Add puts one before "c" and none after it.
  EXPECT_EQ(memo->Text(), "a\r\nb\r\nc");
  lines->Delete(2);
  EXPECT_EQ(memo->Text(), "a\r\nb\r\n");
  EXPECT_THROW(lines->Strings(5), EListError);
  lines->Clear();
  EXPECT_EQ(memo->Text(), "");
}

TEST_F(MemoTest, SetTextAndLoadingMakeCrLfBreaks) {
  memo->SetText("one\ntwo\rthree");
  EXPECT_EQ(memo->Text(), "one\r\ntwo\r\nthree");
  int changes = 0;
  // Attached only after the first SetText, so the count covers the Lines update alone.
  memo->OnChange = [&](TObject*) { ++changes; };
  memo->Lines()->SetText("x\ny\nz\n");
  EXPECT_EQ(memo->Lines()->Count(), 3);
  EXPECT_EQ(changes, 1);  // one change for the whole update
}

TEST_F(MemoTest, CrLfCountsTwoCharacters) {
  memo->SetText("ab\r\ncd");
  memo->SetSelStart(4);
  EXPECT_EQ(memo->CaretPos(), TPoint(0, 1));
  memo->SetSelStart(1);
  memo->SetSelLength(4);
  EXPECT_EQ(memo->SelText(), "b\r\nc");
  // A position between CR and LF is never taken.
  memo->SetSelStart(3);
  EXPECT_EQ(memo->SelStart(), 2);
  memo->SetSelStart(1000000);
  EXPECT_EQ(memo->SelStart(), 6);
  memo->SetFocus();
  memo->SetSelStart(4);
  Key(VK_LEFT);
  // One step left from 4 passes the whole break and lands on 2, not on 3.
  EXPECT_EQ(memo->SelStart(), 2);
  TypeChar(8);
  // Character 8 is backspace: it removes "b" and leaves the caret at 1, just before the break,
  // which Delete then takes out as a unit.
  EXPECT_EQ(memo->Text(), "a\r\ncd");
  Key(VK_END);
  Key(VK_DELETE);
  EXPECT_EQ(memo->Text(), "acd");
}

TEST_F(MemoTest, SelTextReplacementLeavesCaretAfterIt) {
  memo->SetText("find me here\r\nand me");
  memo->SetSelStart(5);
  memo->SetSelLength(2);
  memo->SetSelText("you");
  EXPECT_EQ(memo->Text(), "find you here\r\nand me");
  // The caret ends at 5 + 3, the start of the selection plus the length of the new text.
  EXPECT_EQ(memo->SelStart(), 8);
  EXPECT_EQ(memo->SelLength(), 0);
  memo->SetSelStart(19);
  memo->SetSelLength(2);
  memo->SetSelText("");
  EXPECT_EQ(memo->Text(), "find you here\r\nand ");
  EXPECT_EQ(memo->SelStart(), 19);
}

TEST_F(MemoTest, TypingReturnsAndArrowsOverLines) {
  memo->SetFocus();
  Type("first\rsecond line\rx");
  EXPECT_EQ(memo->Text(), "first\r\nsecond line\r\nx");
  EXPECT_EQ(memo->Lines()->Count(), 3);
  Key(VK_UP);
  EXPECT_EQ(memo->CaretPos().y, 1);
  Key(VK_UP);
  EXPECT_EQ(memo->CaretPos().y, 0);
  Key(VK_END);
  EXPECT_EQ(memo->CaretPos(), TPoint(5, 0));
  Key(VK_DOWN, backend::kShift);
  // Shift+Down starts from the end of "first", so the selection opens with that line's break.
  EXPECT_EQ(memo->SelText().substr(0, 2), "\r\n");
  Key(VK_END, backend::kControl);
  EXPECT_EQ(memo->SelStart(), static_cast<int>(memo->Text().size()));
  Key(VK_HOME, backend::kControl | backend::kShift);
  // Selecting backwards from the end still gives a positive length.
  EXPECT_EQ(memo->SelLength(), static_cast<int>(memo->Text().size()));
}

TEST_F(MemoTest, ReadOnlyMemoNavigatesButDoesNotEdit) {
  memo->Lines()->Add("It's so easy to use,");
  memo->Lines()->Add("simply call  Trevalo1->Show");
  memo->SetReadOnly(true);
  memo->SetFocus();
  const AnsiString before = memo->Text();
  memo->SetSelStart(0);
  Key(VK_DOWN);
  Key(VK_RIGHT);
  EXPECT_EQ(memo->CaretPos(), TPoint(1, 1));
  Type("typed\r");
  Key(VK_DELETE);
  Key('X', backend::kControl);
  // Set after the cut attempt, so the paste has text that would show up if ReadOnly let it
  // through.
  hb->SetClipboardText("pasted");
  Key('V', backend::kControl);
  EXPECT_EQ(memo->Text(), before);
  memo->SelectAll();
  Key('C', backend::kControl);
  EXPECT_EQ(hb->GetClipboardText(), before);
}

// Text from other programs comes with LF line ends and becomes the memo's lines; a paste that
// fails leaves the memo as it was and says why in one line.
TEST_F(MemoTest, PastesTakeLfLineEndsAndAFailedPasteChangesNothing) {
  memo->SetFocus();
  hb->SetClipboardText("one\ntwo\n");
  Key('V', backend::kControl);
  EXPECT_EQ(memo->Text(), "one\r\ntwo\r\n");
  memo->SelectAll();
  hb->FailNextPaste("the text on the clipboard is larger than 64 MiB");
  Key('V', backend::kControl);
  EXPECT_EQ(memo->Text(), "one\r\ntwo\r\n");
  // The selection must survive as well: a paste that deleted it before failing would lose the
  // text.
  EXPECT_EQ(memo->SelLength(), static_cast<int>(memo->Text().size()));
  EXPECT_EQ(
      Application->ShownErrors(),
      (std::vector<AnsiString>{"Cannot paste: the text on the clipboard is larger than 64 MiB"}));
}

TEST_F(MemoTest, WordWrapMakesRowsAndOffKeepsLines) {
  memo->SetText("alpha beta gamma delta epsilon zeta eta theta iota kappa lambda mu");
  memo->SetWordWrap(true);
  const int wrapped = memo->RowCount();
  // The exact number of rows depends on font metrics, so only the fact of wrapping is checked.
  EXPECT_GT(wrapped, 1);
  memo->SetWordWrap(false);
  EXPECT_EQ(memo->RowCount(), 1);
  memo->SetWordWrap(true);
  // End goes to the end of the row, not of the line.
  memo->SetFocus();
  memo->SetSelStart(0);
  Key(VK_END);
  EXPECT_LT(memo->SelStart(), static_cast<int>(memo->Text().size()));
  // Wrapping splits rows for display only; the text still holds one line.
  EXPECT_EQ(memo->Lines()->Count(), 1);
}

TEST_F(MemoTest, VerticalScrollingByKeysBarAndMessage) {
  memo->SetScrollBars(ssVertical);
  for (int i = 0; i < 40; ++i) memo->Lines()->Add("line " + IntToStr(i));
  memo->SetFocus();
  memo->SetSelStart(0);
  EXPECT_EQ(memo->TopRow(), 0);
  Key(VK_NEXT);
  EXPECT_GT(memo->TopRow(), 0);
  Key(VK_END, backend::kControl);
  // At the end, the last visible row is the last row of all, with no blank rows scrolled in below
  // it.
  EXPECT_EQ(memo->TopRow() + memo->VisibleRows() - 1, memo->RowCount() - 1);
  memo->Perform(WM_VSCROLL, MAKEWPARAM(SB_TOP, 0), 0);
  EXPECT_EQ(memo->TopRow(), 0);
  MoveTo(memo, 20, 20);
  hb->Wheel(-120);  // the wheel goes to the focused memo
  Pump();
  // One wheel notch, -120, moves three rows down from the top.
  EXPECT_EQ(memo->TopRow(), 3);
  // For a thumb code the high word of the WPARAM carries the position, here row 7.
  memo->Perform(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 7), 0);
  EXPECT_EQ(memo->TopRow(), 7);
  // A click on the lower arrow of the bar scrolls one row.
  const int before = memo->TopRow();
  // The bar starts where the client area ends, so 8 pixels further falls inside it.
  const int barX = memo->ClientWidth() + 8;
  Click(memo, barX, memo->ClientHeight() - 4);
  EXPECT_EQ(memo->TopRow(), before + 1);
  TScrollInfo info;
  // fMask selects the fields GetScrollInfo fills in, so it must be set before the call.
  info.fMask = SIF_ALL;
  ASSERT_TRUE(GetScrollInfo(memo->Handle(), SB_VERT, &info));
  EXPECT_EQ(info.nPos, before + 1);
}

TEST_F(MemoTest, HorizontalPositionFollowsWmHScroll) {
  memo->SetWordWrap(false);
  memo->SetText(AnsiString(200, 'x'));
  memo->Perform(WM_HSCROLL, MAKEWPARAM(SB_THUMBTRACK, 40), 0);
  EXPECT_EQ(memo->HorzPosition(), 40);
  memo->Perform(WM_HSCROLL, MAKEWPARAM(SB_LINERIGHT, 0), 0);
  // The size of a line step is left open; only the direction is checked.
  EXPECT_GT(memo->HorzPosition(), 40);
  memo->Perform(WM_HSCROLL, MAKEWPARAM(SB_LEFT, 0), 0);
  EXPECT_EQ(memo->HorzPosition(), 0);
  // Scrolled: what the memo shows moves left with the position.
  memo->SetText("abc");
  memo->Perform(WM_HSCROLL, MAKEWPARAM(SB_THUMBTRACK, 1000), 0);
  EXPECT_EQ(memo->HorzPosition(), 0);  // nothing to scroll in so short a text
}

TEST_F(MemoTest, EnterStaysInMemoWithDefaultButton) {
  auto* b = Make<TButton>(10, 200, 80, 25);
  b->SetDefault(true);
  int clicks = 0;
  b->OnClick = [&](TObject*) { ++clicks; };
  memo->SetFocus();
  Key(VK_RETURN);
  // A real Enter arrives as a key press and then a character, so both are sent.
  TypeChar('\r');
  EXPECT_EQ(clicks, 0);
  memo->SetWantReturns(false);
  TypeChar('\r');
  EXPECT_EQ(clicks, 1);
}

TEST_F(MemoTest, LinesAssignAndFilesRoundTrip) {
  TStringList source;
  source.Add("first");
  source.Add("");
  source.Add("third");
  memo->Lines()->Assign(&source);
  EXPECT_EQ(memo->Text(), "first\r\n\r\nthird\r\n");
  const std::string path = ::testing::TempDir() + "stdctrls-memo.txt";
  memo->Lines()->SaveToFile(path);
  // Emptied first, so that the comparison below can only pass on what the file supplied.
  memo->Clear();
  memo->Lines()->LoadFromFile(path);
  EXPECT_TRUE(memo->Lines()->Equals(&source));
  std::remove(path.c_str());
}

}  // namespace
