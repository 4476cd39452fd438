// TListBox bulk operations: AddStrings and Assign add a whole list with the result of adding
// it item by item (a sorted list as one stable merge), and DeleteSelected removes the selected
// items in one pass with the result of deleting them one by one.
#include <vector>

#include "platform/stdctrls/StdCtrls.h"
#include "tests/support/TestHost.h"

namespace {

// Checks each bulk operation mainly by running it on one list and its item-by-item equivalent on a
// twin that starts out the same. EntriesOf and SelectedOf take snapshots of both lists, so texts,
// object pointers, order and selection can be compared at once. The twins must get the same items,
// mode and current item before the operation, since a difference in the set-up would show up as a
// difference in the result. Where the outcome is short enough to write down, a literal list or
// count is expected instead.
struct Entry {
  AnsiString Text;
  TObject* Object;
  bool operator==(const Entry&) const = default;
};

std::vector<Entry> EntriesOf(const TCustomListBox* List) {
  std::vector<Entry> out;
  for (int i = 0; i < List->Items()->Count(); ++i)
    out.push_back({List->Items()->Strings(i), List->Items()->Objects(i)});
  return out;
}

std::vector<int> SelectedOf(const TCustomListBox* List) {
  std::vector<int> out;
  for (int i = 0; i < List->Items()->Count(); ++i)
    if (List->Selected(i)) out.push_back(i);
  return out;
}

class ListBoxBulkTest : public ControlTest {
 protected:
  // Only the addresses matter: they tell apart items whose texts are equal. Fill wraps its index
  // at 16, so a list filled with more than 16 items would share objects between rows.
  TObject objects[16];
  TListBox* NewList(bool Sorted) {
    auto* l = Make<TListBox>(10, 10, 150, 120);
    l->SetMultiSelect(true);
    l->SetSorted(Sorted);
    return l;
  }
  // Items go in one at a time through AddObject, so a sorted list places each one as it arrives.
  // The row order can therefore differ from Texts, while each text keeps its own object.
  void Fill(TCustomListBox* List, const std::vector<AnsiString>& Texts, int FirstObject) {
    for (size_t i = 0; i < Texts.size(); ++i)
      List->Items()->AddObject(Texts[i], &objects[(FirstObject + i) % 16]);
  }
};

struct MergeCase {
  const char* Name;
  std::vector<AnsiString> Present;
  std::vector<AnsiString> Added;
};

TEST_F(ListBoxBulkTest, AddStringsIntoASortedListEqualsAddingOneByOne) {
  const std::vector<MergeCase> cases = {
      {"into an empty list", {}, {"pear", "Apple", "fig", "apple", "APPLE", "banana"}},
      {"nothing added", {"b", "a"}, {}},
      {"equal strings after the present ones",
       {"kiwi", "Kiwi", "lime"},
       {"KIWI", "kiwi", "Lime", "a", "zz"}},
      {"empty strings and prefixes", {"ab", "a", ""}, {"", "a", "abc", "AB", ""}},
      {"Windows-1252 letters and a byte 0",
       {"\xe9t\xe9", "ete"},
       {"\xc9T\xc9", "Ete", AnsiString("a\0b", 3), "A", "\xff", "\x9f"}},
  };
  for (const MergeCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TListBox* bulk = NewList(true);
    TListBox* single = NewList(true);
    Fill(bulk, c.Present, 0);
    Fill(single, c.Present, 0);
    if (!c.Present.empty()) {
      // The current item starts on the last row, so items that sort before it have to push its
      // index along. The comparison of ItemIndex below then shows whether the bulk path moves it
      // as single adds do.
      bulk->SetItemIndex(static_cast<int>(c.Present.size()) - 1);
      single->SetItemIndex(static_cast<int>(c.Present.size()) - 1);
    }
    TStringList source;
    // Added items take objects from 8 up and the present ones from 0 up, so equal strings show
    // which group they came from. This holds for at most 8 strings on each side; more would
    // overlap or run past the array.
    for (size_t i = 0; i < c.Added.size(); ++i) source.AddObject(c.Added[i], &objects[8 + i]);
    bulk->Items()->AddStrings(&source);
    for (int i = 0; i < source.Count(); ++i)
      single->Items()->AddObject(source.Strings(i), source.Objects(i));
    EXPECT_EQ(EntriesOf(bulk), EntriesOf(single));
    EXPECT_EQ(bulk->ItemIndex(), single->ItemIndex());
  }
}

TEST_F(ListBoxBulkTest, AssignAndAddingAListToItself) {
  TListBox* bulk = NewList(true);
  TListBox* single = NewList(true);
  TStringList source;
  source.AddObject("cherry", &objects[0]);
  source.AddObject("Apple", &objects[1]);
  source.AddObject("apple", &objects[2]);
  // This item must be gone after Assign. The twin never receives it, so a leftover would make the
  // entries differ.
  Fill(bulk, {"old"}, 3);
  bulk->Items()->Assign(&source);
  for (int i = 0; i < source.Count(); ++i)
    single->Items()->AddObject(source.Strings(i), source.Objects(i));
  EXPECT_EQ(EntriesOf(bulk), EntriesOf(single));

  // Added to itself, a list adds each of its items once.
  bulk->Items()->AddStrings(bulk->Items());
  // The list holds Apple, apple, cherry when it becomes its own source. Apple and apple rank as
  // equal, so the added pair lands behind the present pair in its own order, and cherry behind
  // cherry. Six entries also show that the source counts as the three items it had at the start,
  // although it grows meanwhile.
  const std::vector<Entry> doubled = {{"Apple", &objects[1]},  {"apple", &objects[2]},
                                      {"Apple", &objects[1]},  {"apple", &objects[2]},
                                      {"cherry", &objects[0]}, {"cherry", &objects[0]}};
  EXPECT_EQ(EntriesOf(bulk), doubled);
}

TEST_F(ListBoxBulkTest, AListPutOutOfOrderTakesItemsWhereOneByOneWouldPutThem) {
  TListBox* bulk = NewList(true);
  TListBox* single = NewList(true);
  // Both lists now read zebra, b, d, f although they are marked as sorted. A merge that relied on
  // ordered rows could place the new items elsewhere than single adds do, so the twins must agree
  // here too.
  for (TListBox* l : {bulk, single}) {
    Fill(l, {"b", "d", "f"}, 0);
    l->Items()->Insert(0, "zebra");  // Insert puts it where it is told
  }
  TStringList more;
  for (const char* s : {"c", "a", "zz", "e"}) more.Add(s);
  bulk->Items()->AddStrings(&more);
  for (int i = 0; i < more.Count(); ++i) single->Items()->Add(more.Strings(i));
  EXPECT_EQ(EntriesOf(bulk), EntriesOf(single));
}

TEST_F(ListBoxBulkTest, VariableHeightsAreMeasuredAsEachItemArrives) {
  std::vector<std::pair<int, AnsiString>> bulkCalls, singleCalls;
  auto measureInto = [](TListBox* l, std::vector<std::pair<int, AnsiString>>& calls) {
    l->SetStyle(lbOwnerDrawVariable);
    // The handler reads the text at Index during the call, so the log shows what stood in that row
    // at that moment. With single adds m arrives at 0, b at 0, z at 2 and B at 1, behind b.
    // Measuring after the whole merge would report m at 2 instead. The log is captured by
    // reference and must outlive any measuring.
    l->OnMeasureItem = [l, &calls](TWinControl*, int Index, int& Height) {
      calls.push_back({Index, l->Items()->Strings(Index)});
      Height = 10 + Index;
    };
  };
  TListBox* bulk = NewList(true);
  TListBox* single = NewList(true);
  measureInto(bulk, bulkCalls);
  measureInto(single, singleCalls);
  TStringList source;
  for (const char* s : {"m", "b", "z", "B"}) source.Add(s);
  bulk->Items()->AddStrings(&source);
  for (int i = 0; i < source.Count(); ++i) single->Items()->Add(source.Strings(i));
  EXPECT_EQ(bulkCalls, singleCalls);
  EXPECT_EQ(EntriesOf(bulk), EntriesOf(single));
}

TEST_F(ListBoxBulkTest, AddStringsIntoAnUnsortedListAppends) {
  TListBox* bulk = NewList(false);
  Fill(bulk, {"z", "a"}, 0);
  bulk->SetItemIndex(1);
  TStringList source;
  source.AddObject("m", &objects[5]);
  source.AddObject("b", &objects[6]);
  bulk->Items()->AddStrings(&source);
  const std::vector<Entry> expected = {
      {"z", &objects[0]}, {"a", &objects[1]}, {"m", &objects[5]}, {"b", &objects[6]}};
  EXPECT_EQ(EntriesOf(bulk), expected);
  // Appended rows all come after row 1, so the current item keeps its index.
  EXPECT_EQ(bulk->ItemIndex(), 1);
}

// In the single selection cases Selected stays empty, because there the current item is itself the
// selection.
struct DeleteCase {
  const char* Name;
  bool MultiSelect;
  std::vector<int> Selected;
  int Current;
};

TEST_F(ListBoxBulkTest, DeleteSelectedEqualsDeletingOneByOne) {
  const std::vector<DeleteCase> cases = {
      {"nothing selected", true, {}, 2},
      {"the current item kept, items before it deleted", true, {0, 1, 4}, 3},
      {"the current item deleted", true, {1, 3, 5}, 3},
      {"every item", true, {0, 1, 2, 3, 4, 5}, 5},
      {"single selection: the current item", false, {}, 2},
      {"single selection, no current item", false, {}, -1},
  };
  const std::vector<AnsiString> texts = {"a", "b", "c", "d", "e", "f"};
  for (const DeleteCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TListBox* bulk = NewList(false);
    TListBox* single = NewList(false);
    for (TListBox* l : {bulk, single}) {
      Fill(l, texts, 0);
      // The mode is set before the current item and the selection, because NewList starts every
      // list in multiple selection and the last cases need the other mode.
      l->SetMultiSelect(c.MultiSelect);
      l->SetItemIndex(c.Current);
      for (int i : c.Selected) l->SetSelected(i, true);
    }
    bulk->DeleteSelected();
    // The index moves on only past a kept row, since a deletion brings the next row to the same
    // index. With 0, 1 and 4 selected, the deletions happen at 0, 0 and 2, leaving c, d and f.
    for (int i = 0; i < single->Items()->Count();) {
      if (single->Selected(i))
        single->Items()->Delete(i);
      else
        ++i;
    }
    EXPECT_EQ(EntriesOf(bulk), EntriesOf(single));
    EXPECT_EQ(SelectedOf(bulk), SelectedOf(single));
    EXPECT_EQ(bulk->ItemIndex(), single->ItemIndex());
  }
}

TEST_F(ListBoxBulkTest, TheTopRowSettlesAfterABulkDelete) {
  TListBox* list = NewList(false);
  for (int i = 0; i < 60; ++i) list->Items()->Add("item " + IntToStr(i));
  list->SetTopIndex(50);
  // Without this the last check would prove nothing: a list that never scrolled has its top row at
  // 0 anyway.
  ASSERT_GT(list->TopIndex(), 0);
  list->SelectAll();
  // One row stays unselected, so 59 of the 60 go and the old top row lies far past the new end.
  list->SetSelected(0, false);
  list->DeleteSelected();
  EXPECT_EQ(list->Items()->Count(), 1);
  EXPECT_EQ(list->TopIndex(), 0);
  Pump();
}

}  // namespace
