// Moving items: the buttons and AddAll / SubAll against the item-by-item walks (strings,
// objects, current items, measure events), their event rules, the drag-over matrix, the
// end-drag refusals and a real drag with the mouse.
#include <string>

#include "tests/components/list_swap/ListSwapHost.h"

namespace {

// The walks as written, on plain list boxes: add the string with its object to B, then
// delete it from A.
int WalkSelected(TListBox* A, TListBox* B) {
  int moved = 0;
  // The index advances only past items that stay. After a delete the next item slides into place
  // i, so advancing there would skip it. With a, b, c, d and 1 and 3 selected: b goes at i = 1, c
  // is then at 1 and is passed, d is at 2 and goes, and the target receives b, d.
  for (int i = 0; i < A->Items()->Count();) {
    if (!A->Selected(i)) {
      ++i;
      continue;
    }
    // String and object are read before the delete, while index i still means this item.
    B->Items()->AddObject(A->Items()->Strings(i), A->Items()->Objects(i));
    A->Items()->Delete(i);
    ++moved;
  }
  return moved;
}

// Takes the first item until none is left, whatever is selected, so the target receives the items
// in their original order.
void WalkAll(TListBox* A, TListBox* B) {
  while (A->Items()->Count() > 0) {
    B->Items()->AddObject(A->Items()->Strings(0), A->Items()->Objects(0));
    A->Items()->Delete(0);
  }
}

// Fill hands out the fixture's objects from index 0, so "b" carries Object(1) and "d" Object(3);
// the object checks prove that each pointer travelled with its string. The click goes through the
// mouse and therefore needs an enabled button, which takes a tick after the lists are filled.
TEST_F(ListSwapTest, TheAddButtonMovesTheSelectedItemsInTheirOrder) {
  TListSwap* s = NewSwap();
  FirstTick();
  Fill(s->Items1(), {"a", "b", "c", "d"});
  Select(s->ListBox1(), {1, 3});
  int events = 0;
  s->OnLeftToRight = [&](TObject* Sender) {
    EXPECT_EQ(Sender, s);
    ++events;
  };
  RunFor(500);  // the buttons follow the lists at the next tick
  ASSERT_TRUE(s->SpeedButtonAdd->Enabled());
  Click(s->SpeedButtonAdd, 11, 11);
  EXPECT_EQ(TextsOf(s->ListBox1()), (std::vector<AnsiString>{"a", "c"}));
  EXPECT_EQ(TextsOf(s->ListBox2()), (std::vector<AnsiString>{"b", "d"}));
  EXPECT_EQ(s->Items2()->Objects(0), Object(1));
  EXPECT_EQ(s->Items2()->Objects(1), Object(3));
  EXPECT_EQ(events, 1);
  // Nothing selected now: the button moves nothing and says nothing.
  Click(s->SpeedButtonAdd, 11, 11);
  EXPECT_EQ(s->Items2()->Count(), 2);
  EXPECT_EQ(events, 1);
}

// AddAll and SubAll fire their event even when both lists are empty; moving the selection fires
// only if at least one item went across. The first four calls therefore leave two entries, and the
// three later moves add one each.
TEST_F(ListSwapTest, AllWalksFireAlwaysTheButtonsOnlyWhenSomethingMoved) {
  TListSwap* s = NewSwap();
  std::vector<std::string> fired;
  s->OnLeftToRight = [&](TObject*) { fired.push_back("left to right"); };
  s->OnRightToLeft = [&](TObject*) { fired.push_back("right to left"); };
  s->AddAll();  // both lists empty
  s->SubAll();
  // The handlers are called directly, so the enabled state of the buttons, which changes only at
  // ticks, plays no part, and they have to manage without a sender.
  s->SpeedButtonAddClick(nullptr);
  s->SpeedButtonSubClick(nullptr);
  EXPECT_EQ(fired, (std::vector<std::string>{"left to right", "right to left"}));
  Fill(s->Items2(), {"x", "y"});
  s->SpeedButtonSubAllClick(nullptr);
  EXPECT_EQ(TextsOf(s->ListBox1()), (std::vector<AnsiString>{"x", "y"}));
  EXPECT_EQ(s->Items2()->Count(), 0);
  // Only "x" is selected, so the add button moves it alone and "y" is left for the add-all call
  // that follows.
  s->ListBox1()->SetSelected(0, true);
  s->SpeedButtonAddClick(nullptr);
  s->SpeedButtonAddAllClick(nullptr);
  EXPECT_EQ(TextsOf(s->ListBox2()), (std::vector<AnsiString>{"x", "y"}));
  EXPECT_EQ(fired, (std::vector<std::string>{"left to right", "right to left", "right to left",
                                             "left to right", "left to right"}));
}

// The order ignores case, and an item equal to one already there goes behind it. The source is
// unsorted, so D, a, B arrive in that order: D lands after d, a at the front, B after b. Objects
// tell which of two equal strings is which.
TEST_F(ListSwapTest, ASortedTargetTakesObjectsAndDuplicatesInArrivalOrder) {
  TListSwap* s = NewSwap();
  s->SetSorted2(true);
  s->Items2()->AddObject("b", Object(10));
  s->Items2()->AddObject("d", Object(11));
  s->Items1()->AddObject("D", Object(12));
  s->Items1()->AddObject("a", Object(13));
  s->Items1()->AddObject("B", Object(14));
  s->ListBox1()->SelectAll();
  s->SpeedButtonAddClick(nullptr);
  EXPECT_EQ(ItemsOf(s->ListBox2()), (std::vector<TItem>{{"a", Object(13)},
                                                        {"b", Object(10)},
                                                        {"B", Object(14)},
                                                        {"d", Object(11)},
                                                        {"D", Object(12)}}));
  EXPECT_EQ(s->Items1()->Count(), 0);
}

// Selected and Current are indexes into the left list and are applied alike to the selector's list
// and to the plain list the walk uses. A Current of -1 means no current item. MultiSelect holds
// for both sides, SortedTarget for the right side only.
struct WalkCase {
  const char* Name;
  bool SortedTarget;
  bool MultiSelect;
  std::vector<int> Selected;
  int Current;
};

// One update of each list, with the result of the walk: strings, objects, the lists' current
// items and selections, and the measure events of a variable-height target in their order.
TEST_F(ListSwapTest, MovesEqualTheItemByItemWalks) {
  // With single selection the current item is the selected one, so Selected stays empty and item
  // 4, "kiwi", is what the add button moves. In the first case the current item 5 is not among the
  // selected, so it has to survive the move with its index adjusted.
  const std::vector<WalkCase> cases = {
      {"unsorted target", false, true, {0, 2, 3, 6}, 5},
      {"sorted target", true, true, {1, 2, 4, 5, 7}, 2},
      {"single selection", true, false, {}, 4},
      {"nothing selected", true, true, {}, -1},
  };
  // Strings differing only in case occur within the left list and across both, so the sorted cases
  // also compare where equal items are placed.
  const std::initializer_list<const char*> left = {"pear", "Apple", "fig",  "apple",
                                                   "kiwi", "Fig",   "date", "lime"};
  const std::initializer_list<const char*> right = {"banana", "apple", "zz"};
  for (const WalkCase& c : cases) {
    for (bool all : {false, true}) {
      SCOPED_TRACE(std::string(c.Name) + (all ? ", all" : ", selected"));
      TListSwap* s = NewSwap();
      auto* a = Make<TListBox>(0, 200, 100, 100);
      auto* b = Make<TListBox>(100, 200, 100, 100);
      std::vector<std::pair<int, AnsiString>> swapMeasured, walkMeasured;
      s->SetStyle2(lbOwnerDrawVariable);
      // The string is looked up at the moment of measuring, so each entry records where an item
      // had been inserted by then. Comparing these pairs shows differences in the order of
      // insertion that the final lists would hide.
      s->OnMeasureItem2 = [&](TWinControl* C, int Index, int& Height) {
        swapMeasured.push_back({Index, static_cast<TListBox*>(C)->Items()->Strings(Index)});
        Height = 14;
      };
      b->SetStyle(lbOwnerDrawVariable);
      b->OnMeasureItem = [&](TWinControl*, int Index, int& Height) {
        walkMeasured.push_back({Index, b->Items()->Strings(Index)});
        Height = 14;
      };
      // Set before the selections below, since selecting several items needs a multi-select list.
      for (TListBox* l : {a, b}) l->SetMultiSelect(c.MultiSelect);
      s->SetMultiSelect1(c.MultiSelect);
      s->SetMultiSelect2(c.MultiSelect);
      s->SetSorted2(c.SortedTarget);
      b->SetSorted(c.SortedTarget);
      Fill(s->Items1(), left);
      Fill(s->Items2(), right);
      // The plain lists copy from the selector instead of being filled by Fill, which would hand
      // out new objects and make the comparison of pointers fail.
      for (int i = 0; i < s->Items1()->Count(); ++i)
        a->Items()->AddObject(s->Items1()->Strings(i), s->Items1()->Objects(i));
      for (int i = 0; i < s->Items2()->Count(); ++i)
        b->Items()->AddObject(s->Items2()->Strings(i), s->Items2()->Objects(i));
      for (TListBox* l : {s->ListBox1(), a}) {
        // In a multi-select list the current item and the selection are separate, so both are set
        // on the two sources.
        l->SetItemIndex(c.Current);
        for (int i : c.Selected) l->SetSelected(i, true);
      }
      s->ListBox2()->SetItemIndex(1);
      b->SetItemIndex(1);
      // Filling the lists has already measured their items; from here on only what the move causes
      // is recorded.
      swapMeasured.clear();
      walkMeasured.clear();
      if (all) {
        s->AddAll();
        WalkAll(a, b);
      } else {
        s->SpeedButtonAddClick(nullptr);
        WalkSelected(a, b);
      }
      EXPECT_EQ(ItemsOf(s->ListBox1()), ItemsOf(a));
      EXPECT_EQ(ItemsOf(s->ListBox2()), ItemsOf(b));
      EXPECT_EQ(s->ListBox1()->ItemIndex(), a->ItemIndex());
      EXPECT_EQ(s->ListBox2()->ItemIndex(), b->ItemIndex());
      EXPECT_EQ(s->ListBox1()->SelCount(), a->SelCount());
      EXPECT_EQ(swapMeasured, walkMeasured);
      // The event handlers refer to variables of this loop body, so the controls go before those
      // do, and the next round starts with new lists.
      delete s;
      delete a;
      delete b;
    }
  }
}

TEST_F(ListSwapTest, ADragOverAListIsAcceptedOnlyFromTheOtherList) {
  TListSwap* s = NewSwap();
  auto* other = Make<TListBox>(250, 10, 100, 100);
  TListBox* l = s->ListBox1();
  TListBox* r = s->ListBox2();
  TObject* const candidates[] = {l, r, other, s, nullptr};
  for (TObject* sender :
       {static_cast<TObject*>(l), static_cast<TObject*>(r), static_cast<TObject*>(other)})
    for (TObject* source : candidates) {
      // Accept starts as the opposite of the expected answer, so a handler that leaves it
      // untouched fails for every pair. Of the fifteen combinations only left over right and right
      // over left are to be accepted.
      bool accept = !((sender == l && source == r) || (sender == r && source == l));
      s->ListBoxDragOver(sender, source, 5, 5, dsDragMove, accept);
      EXPECT_EQ(accept, (sender == l && source == r) || (sender == r && source == l));
    }
}

// The handler is called directly, with the list the drag started from as sender and the drop
// target second. A move needs the two lists as its ends, a current item in the source and at least
// one selected item; each is taken away in turn while the others hold.
TEST_F(ListSwapTest, TheEndOfADragMovesOnlyBetweenTheTwoListsFromACurrentItem) {
  TListSwap* s = NewSwap();
  auto* other = Make<TListBox>(250, 10, 100, 100);
  Fill(s->Items1(), {"a", "b", "c"});
  Select(s->ListBox1(), {0, 2});
  // Gives the source a current item, so that the refusals below can come only from the target.
  s->ListBox1()->SetItemIndex(2);
  Fill(other->Items(), {"o"});
  other->SetItemIndex(0);
  int leftToRight = 0, rightToLeft = 0;
  s->OnLeftToRight = [&](TObject*) { ++leftToRight; };
  s->OnRightToLeft = [&](TObject*) { ++rightToLeft; };
  TListBox* l = s->ListBox1();
  TListBox* r = s->ListBox2();
  s->ListBoxEndDrag(l, nullptr, 0, 0);  // cancelled or not accepted
  s->ListBoxEndDrag(l, l, 0, 0);        // dropped back on itself
  s->ListBoxEndDrag(l, other, 0, 0);    // a foreign target
  s->ListBoxEndDrag(other, r, 0, 0);    // a foreign source
  s->ListBoxEndDrag(l, s, 0, 0);        // the panel itself
  EXPECT_EQ(l->Items()->Count(), 3);
  EXPECT_EQ(other->Items()->Count(), 1);
  // No current item: nothing moves although two items are selected.
  l->SetItemIndex(-1);
  // Clearing the current item must leave the selection as it was, or the next call would only show
  // that an empty selection moves nothing.
  ASSERT_EQ(l->SelCount(), 2);
  s->ListBoxEndDrag(l, r, 0, 0);
  EXPECT_EQ(r->Items()->Count(), 0);
  EXPECT_EQ(leftToRight + rightToLeft, 0);
  // Which item is current does not matter: item 0 is, yet both selected items, "a" and "c", go
  // across, with one event for the whole move.
  l->SetItemIndex(0);
  s->ListBoxEndDrag(l, r, 0, 0);
  EXPECT_EQ(TextsOf(r), (std::vector<AnsiString>{"a", "c"}));
  EXPECT_EQ(leftToRight, 1);
  // From the right, with a current item but nothing selected: nothing moves, nothing fires.
  r->SetItemIndex(0);
  s->ListBoxEndDrag(r, l, 0, 0);
  EXPECT_EQ(rightToLeft, 0);
  // Item 1 of the right list is "c"; it is appended to the left list, behind the remaining "b".
  r->SetSelected(1, true);
  s->ListBoxEndDrag(r, l, 0, 0);
  EXPECT_EQ(TextsOf(l), (std::vector<AnsiString>{"b", "c"}));
  EXPECT_EQ(rightToLeft, 1);
}

// Nothing is selected by code here: the press itself has to select "b" and make it current, the
// two things the end of a drag asks for. The lists start drags by themselves, as their drag mode
// is automatic.
TEST_F(ListSwapTest, DraggingAnItemWithTheMouseMovesIt) {
  TListSwap* s = NewSwap();
  FirstTick();
  Fill(s->Items1(), {"a", "b", "c"});
  int moved = 0;
  s->OnLeftToRight = [&](TObject*) { ++moved; };
  TListBox* l = s->ListBox1();
  const TRect item = l->ItemRect(1);
  const int y = (item.Top + item.Bottom) / 2;
  Press(l, 10, y);
  MoveTo(l, 14, y + 4);
  // Positions are relative to the control named, so this carries the pointer over the right list,
  // which has to accept the drag before the release can drop there.
  MoveTo(s->ListBox2(), 20, 20);
  MoveTo(s->ListBox2(), 22, 24);
  Release();
  EXPECT_EQ(TextsOf(l), (std::vector<AnsiString>{"a", "c"}));
  EXPECT_EQ(TextsOf(s->ListBox2()), (std::vector<AnsiString>{"b"}));
  EXPECT_EQ(s->Items2()->Objects(0), Object(1));
  EXPECT_EQ(moved, 1);
  // Dropped back on its own list, an item stays.
  const TRect back = s->ListBox2()->ItemRect(0);
  Press(s->ListBox2(), 10, (back.Top + back.Bottom) / 2);
  // Below the single row of the list but still inside it, so source and target are the same list
  // and the drop is refused.
  MoveTo(s->ListBox2(), 20, 40);
  MoveTo(s->ListBox2(), 24, 44);
  Release();
  EXPECT_EQ(TextsOf(s->ListBox2()), (std::vector<AnsiString>{"b"}));
}

}  // namespace
