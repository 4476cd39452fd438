// TListBox: items with objects, sorting, single and multiple selection by mouse (with Shift
// and Ctrl) and keys, owner drawing, scrolling a long list, the horizontal extent and the
// notifications a component's window procedure sees.
#include "platform/stdctrls/StdCtrls.h"
#include "tests/support/TestHost.h"

namespace {

// Drives a single list box with simulated mouse, wheel and key input and with window messages,
// then checks its state, its events and the messages it sees. SetUp makes a new empty list for
// each test, and most tests fill it with numbered rows. Clicks on rows take their point from the
// row's current rectangle, so the row has to be scrolled into view first. Tests that watch
// messages wrap the window procedure, pass each message on to the saved one and put that back at
// the end.
class ListBoxTest : public ControlTest {
 protected:
  TListBox* list = nullptr;
  void SetUp() override {
    ControlTest::SetUp();
    list = Make<TListBox>(10, 10, 150, 120);
  }
  void Fill(int n) {
    for (int i = 0; i < n; ++i) list->Items()->Add("item " + IntToStr(i));
  }
  // Client point in the middle of item i (which must be on screen).
  TPoint Mid(int i) {
    const TRect r = list->ItemRect(i);
    return {20, (r.Top + r.Bottom) / 2};
  }
  void ClickItem(int i, unsigned mods = 0) { Click(list, Mid(i).x, Mid(i).y, mods); }
  std::vector<int> SelectedItems() {
    std::vector<int> out;
    for (int i = 0; i < list->Items()->Count(); ++i)
      if (list->Selected(i)) out.push_back(i);
    return out;
  }
};

TEST_F(ListBoxTest, ItemsKeepTheirObjectsAndSortedPlace) {
  TObject a, b, c;
  list->Items()->AddObject("pear", &a);
  list->Items()->AddObject("Apple", &b);
  // Sorting moves the rows already present together with their objects: Apple goes to row 0 and
  // pear to row 1. Banana then lands between them and pushes pear to row 2.
  list->SetSorted(true);
  EXPECT_EQ(list->Items()->Strings(0), "Apple");
  EXPECT_EQ(list->Items()->Objects(0), &b);
  list->Items()->AddObject("banana", &c);
  EXPECT_EQ(list->Items()->Strings(1), "banana");
  EXPECT_EQ(list->Items()->Objects(1), &c);
  EXPECT_EQ(list->Items()->Objects(2), &a);
  list->Items()->Delete(0);
  EXPECT_EQ(list->Items()->Count(), 2);
  // Two items are left, so index 2, equal to the count, is the first one out of range.
  EXPECT_THROW(list->Items()->Strings(2), EListError);
}

TEST_F(ListBoxTest, SingleSelectionFollowsClicksAndKeys) {
  Fill(5);
  std::vector<int> clicks;
  list->OnClick = [&](TObject*) { clicks.push_back(list->ItemIndex()); };
  EXPECT_EQ(list->ItemIndex(), -1);
  ClickItem(2);
  EXPECT_EQ(list->ItemIndex(), 2);
  Key(VK_DOWN);
  Key(VK_DOWN);
  Key(VK_DOWN);  // stays on the last item
  EXPECT_EQ(list->ItemIndex(), 4);
  Key(VK_HOME);
  EXPECT_EQ(list->ItemIndex(), 0);
  EXPECT_EQ(SelectedItems(), (std::vector<int>{0}));
  // Five inputs give four events: the third Down finds the last row already current, so nothing
  // changes and OnClick stays silent.
  EXPECT_EQ(clicks, (std::vector<int>{2, 3, 4, 0}));
  list->SetItemIndex(-1);
  EXPECT_TRUE(SelectedItems().empty());
}

TEST_F(ListBoxTest, MultiSelectWithShiftAndControl) {
  Fill(6);
  list->SetMultiSelect(true);
  ClickItem(1);
  ClickItem(3, backend::kShift);
  EXPECT_EQ(SelectedItems(), (std::vector<int>{1, 2, 3}));
  ClickItem(5, backend::kControl);
  ClickItem(2, backend::kControl);
  // Control toggles single rows: 5 is added and 2 is taken out of the range 1 to 3. Row 2 still
  // becomes the current item although it is no longer selected.
  EXPECT_EQ(SelectedItems(), (std::vector<int>{1, 3, 5}));
  EXPECT_EQ(list->SelCount(), 3);
  EXPECT_EQ(list->ItemIndex(), 2);
  Key(VK_DOWN, backend::kShift);
  // Shift extends from row 2, where the last Control click was, to row 3. The range replaces the
  // earlier selection, so 1 and 5 drop out.
  EXPECT_EQ(SelectedItems(), (std::vector<int>{2, 3}));
  ClickItem(0);
  EXPECT_EQ(SelectedItems(), (std::vector<int>{0}));
  // Selected in code without a current item.
  list->SetItemIndex(-1);
  list->SetSelected(4, true);
  EXPECT_EQ(list->ItemIndex(), -1);
  EXPECT_TRUE(list->Selected(4));
}

TEST_F(ListBoxTest, ScrollingALongList) {
  Fill(100);
  EXPECT_EQ(list->TopIndex(), 0);
  list->SetFocus();
  Key(VK_END);
  EXPECT_EQ(list->ItemIndex(), 99);
  // End scrolls just far enough for row 99 to be the last visible row, with no blank space below
  // it.
  EXPECT_EQ(list->TopIndex() + list->VisibleItems() - 1, 99);
  Key(VK_HOME);
  EXPECT_EQ(list->TopIndex(), 0);
  hb->MoveMouse(At(list, 20, 20).x, At(list, 20, 20).y);
  hb->Wheel(-120);
  Pump();
  // One wheel notch, a delta of -120, scrolls three rows down with the pointer over the list.
  EXPECT_EQ(list->TopIndex(), 3);
  // The lower arrow of the vertical bar, at the bottom of the frame's right side.
  Click(list, list->ClientWidth() + 8, list->ClientHeight() - 4);
  EXPECT_EQ(list->TopIndex(), 4);
  // The low word carries the scroll code and the high word the position, so this jumps straight to
  // row 50 without any mouse input.
  list->Perform(WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, 50), 0);
  EXPECT_EQ(list->TopIndex(), 50);
  EXPECT_EQ(list->Perform(LB_GETTOPINDEX), 50);
}

// Changes between BeginUpdate and EndUpdate (as Assign makes them) settle the top row once.
TEST_F(ListBoxTest, TopRowSettlesWhenAnUpdateEnds) {
  Fill(100);
  list->SetTopIndex(80);
  TStringList fewer;
  for (const char* s : {"a", "b", "c"}) fewer.Add(s);
  list->Items()->BeginUpdate();
  // Each deletion brings the next row to index 10, so this removes rows 10 to 99 and keeps the
  // first ten. The top row stays at 80, past the new end, until EndUpdate.
  for (int i = 0; i < 90; ++i) list->Items()->Delete(10);
  EXPECT_EQ(list->TopIndex(), 80) << "not yet";
  list->Items()->EndUpdate();
  EXPECT_EQ(list->Items()->Count(), 10);
  EXPECT_LT(list->TopIndex(), 10);
  EXPECT_EQ(list->TopIndex() + list->VisibleItems(), 10) << "the last rows fill the list";
  list->Items()->Assign(&fewer);
  EXPECT_EQ(list->Items()->Count(), 3);
  EXPECT_EQ(list->TopIndex(), 0);
  // Nested updates settle at the outermost end.
  list->Items()->BeginUpdate();
  list->Items()->BeginUpdate();
  // Three rows plus 50 make 53, which leaves room for a top row of 40. The 49 deletions after the
  // inner EndUpdate leave four rows, so only the outer end sees the final count.
  for (int i = 0; i < 50; ++i) list->Items()->Add("more");
  list->SetTopIndex(40);
  list->Items()->EndUpdate();
  for (int i = 0; i < 49; ++i) list->Items()->Delete(0);
  list->Items()->EndUpdate();
  EXPECT_EQ(list->Items()->Count(), 4);
  EXPECT_EQ(list->TopIndex(), 0);
}

TEST_F(ListBoxTest, HorizontalExtentScrollsAndIsSeenByTheWindowProcedure) {
  Fill(3);
  const int before = list->ClientHeight();
  list->Perform(LB_SETHORIZONTALEXTENT, 600, 0);
  EXPECT_EQ(list->Perform(LB_GETHORIZONTALEXTENT), 600);
  EXPECT_LT(list->ClientHeight(), before);  // a horizontal bar appeared
  std::vector<std::pair<int, int>> seen;
  TWndMethod saved = list->WindowProc;
  // The code and position are noted before the message is passed on. Both locals are captured by
  // reference, so the saved procedure has to be back in place before they go out of scope.
  list->WindowProc = [&](TMessage& m) {
    if (m.Msg == WM_HSCROLL) seen.push_back({LOWORD(m.WParam), HIWORD(m.WParam)});
    saved(m);
  };
  // The right arrow of the horizontal bar.
  Click(list, list->ClientWidth() - 4, list->ClientHeight() + 8);
  // An assertion, because front() on an empty vector is undefined.
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.front().first, SB_LINERIGHT);
  EXPECT_GT(list->HorzPosition(), 0);
  TScrollInfo info;
  ASSERT_TRUE(GetScrollInfo(list->Handle(), SB_HORZ, &info));
  EXPECT_EQ(info.nPos, list->HorzPosition());
  list->Perform(WM_HSCROLL, MAKEWPARAM(SB_THUMBTRACK, 10000), 0);
  // A position past the end stops where the right edge of the 600 pixel extent meets the right
  // edge of the client area.
  EXPECT_EQ(list->HorzPosition(), 600 - list->ClientWidth());
  list->WindowProc = saved;
}

TEST_F(ListBoxTest, OwnerDrawFixedAndVariable) {
  Fill(3);
  std::vector<std::pair<int, bool>> drawn;
  list->SetStyle(lbOwnerDrawFixed);
  list->SetItemHeight(20);
  list->OnDrawItem = [&](TWinControl*, int i, TRect r, TOwnerDrawState s) {
    drawn.push_back({i, s.Contains(odSelected)});
    EXPECT_EQ(r.Height(), 20);
    if (s.Contains(odSelected)) {
      // The selection colour is already in the brush when the handler is called, so a handler can
      // fill the row without choosing a colour itself.
      EXPECT_EQ(list->Canvas()->Brush->Color(), clHighlight);
    }
  };
  list->SetItemIndex(1);
  Pump();
  // The exact list holds only if the changes above end in a single paint, with each row drawn once
  // from top to bottom. A Pump between them could add further entries.
  EXPECT_EQ(drawn, (std::vector<std::pair<int, bool>>{{0, false}, {1, true}, {2, false}}));
  // The handler is assigned before the style, so it is in place when the rows are measured.
  // Heights of 10, 20 and 30 put row 1 at 10 to 30 and row 2 at 30 to 60, so y 25 falls in row 1.
  list->OnMeasureItem = [](TWinControl*, int i, int& h) { h = 10 + 10 * i; };
  list->SetStyle(lbOwnerDrawVariable);
  EXPECT_EQ(list->ItemRect(2), TRect(0, 30, list->ClientWidth(), 60));
  EXPECT_EQ(list->ItemAtPos({5, 25}, true), 1);
}

TEST_F(ListBoxTest, SelectionChangeAndDoubleClickNotify) {
  Fill(4);
  std::vector<int> codes;
  TWndMethod saved = list->WindowProc;
  list->WindowProc = [&](TMessage& m) {
    if (m.Msg == CN_COMMAND) codes.push_back(HIWORD(m.WParam));
    saved(m);
  };
  int doubles = 0;
  list->OnDblClick = [&](TObject*) { ++doubles; };
  ClickItem(1);
  // The pause keeps the click on row 1 from counting as the first half of the double click that
  // follows.
  hb->AdvanceClock(1000);
  DoubleClick(list, Mid(2).x, Mid(2).y);
  EXPECT_EQ(doubles, 1);
  EXPECT_EQ(codes.front(), LBN_SELCHANGE);
  // The double click code is looked for anywhere in the list, since selection changes are reported
  // before it.
  EXPECT_NE(std::find(codes.begin(), codes.end(), LBN_DBLCLK), codes.end());
  list->WindowProc = saved;
}

TEST_F(ListBoxTest, AutomaticDragBetweenTwoLists) {
  Fill(3);
  list->SetMultiSelect(true);
  list->SetDragMode(dmAutomatic);
  auto* right = Make<TListBox>(200, 10, 150, 120);
  right->OnDragOver = [&](TObject*, TObject* source, int, int, TDragState, bool& accept) {
    accept = source == list;
  };
  // It starts as null, so finding the right list here shows that a drag really began and ended
  // over a control that accepted it.
  TObject* target = nullptr;
  list->OnEndDrag = [&](TObject*, TObject* t, int, int) { target = t; };
  Press(list, Mid(1).x, Mid(1).y);
  EXPECT_EQ(list->ItemIndex(), 1);
  // The first move stays inside the source list, 10 pixels from the press, before the pointer
  // crosses to the other list.
  MoveTo(list, Mid(1).x + 10, Mid(1).y);
  MoveTo(right, 20, 20);
  MoveTo(right, 22, 22);
  Release();
  EXPECT_EQ(target, right);
  // Dragging must leave the selection as the press made it, even though the pointer was released
  // elsewhere.
  EXPECT_EQ(SelectedItems(), (std::vector<int>{1}));
}

}  // namespace
