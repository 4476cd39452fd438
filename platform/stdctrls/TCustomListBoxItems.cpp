// The item storage of TCustomListBox: inserting in place or in sorted place, deleting, bulk
// adds and deletes, sorting. A sorted list orders its items by CompareTextAnsi; an item added
// to it goes after every item that compares equal, so equal strings keep their arrival order.
#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

#include "platform/stdctrls/TCustomListBox.h"
#include "platform/stdctrls/TListBoxStrings.h"

namespace {

bool TextBefore(const AnsiString& A, const AnsiString& B) {
  return CompareTextAnsi(A, B) < 0;
}

}  // namespace

int TCustomListBox::SortedIndexOf(const AnsiString& S) const {
  auto it =
      std::upper_bound(FItemList.begin(), FItemList.end(), S,
                       [](const AnsiString& k, const Item& i) { return TextBefore(k, i.Text); });
  return static_cast<int>(it - FItemList.begin());
}

bool TCustomListBox::ItemsInOrder() const {
  return std::is_sorted(FItemList.begin(), FItemList.end(),
                        [](const Item& a, const Item& b) { return TextBefore(a.Text, b.Text); });
}

void TCustomListBox::SortItems() {
  std::vector<size_t> order(FItemList.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::stable_sort(order.begin(), order.end(), [this](size_t a, size_t b) {
    return TextBefore(FItemList[a].Text, FItemList[b].Text);
  });
  std::deque<Item> sorted;
  int caret = -1, anchor = -1;
  for (size_t k = 0; k < order.size(); ++k) {
    sorted.push_back(std::move(FItemList[order[k]]));
    if (static_cast<int>(order[k]) == FCaret) caret = static_cast<int>(k);
    if (static_cast<int>(order[k]) == FAnchor) anchor = static_cast<int>(k);
  }
  FItemList = std::move(sorted);
  FCaret = caret;
  FAnchor = anchor;
  Invalidate();
}

int TCustomListBox::InsertItem(int Index, const AnsiString& S, TObject* Object) {
  Index = std::clamp(Index, 0, static_cast<int>(FItemList.size()));
  Item item;
  item.Text = S;
  item.Object = Object;
  item.Height = ItemHeight();
  FItemList.insert(FItemList.begin() + Index, item);
  if (FCaret >= Index) ++FCaret;
  if (FAnchor >= Index) ++FAnchor;
  if (FStyle == lbOwnerDrawVariable) {
    int h = ItemHeight();
    MeasureItem(Index, h);
    FItemList[static_cast<size_t>(Index)].Height = std::max(1, h);
  }
  ItemsChanged();
  return Index;
}

void TCustomListBox::AddItems(const TStrings* Source) {
  if (Source == nullptr) return;
  // The lines first: Source may be these very items.
  std::vector<Item> incoming(static_cast<size_t>(Source->Count()));
  for (size_t i = 0; i < incoming.size(); ++i) {
    incoming[i].Text = Source->Strings(static_cast<int>(i));
    incoming[i].Object = Source->Objects(static_cast<int>(i));
    incoming[i].Height = ItemHeight();
  }
  // One by one where a merge could differ: the variable style measures each item as it
  // arrives, and an insert into a list put out of order lands where its search ends.
  if (!FSorted || FStyle == lbOwnerDrawVariable || !ItemsInOrder()) {
    for (const Item& i : incoming)
      InsertItem(FSorted ? SortedIndexOf(i.Text) : static_cast<int>(FItemList.size()), i.Text,
                 i.Object);
    return;
  }
  // One stable merge: the new items in their sorted arrival order, each after the equal items
  // already there, is where inserting them one by one would put them.
  std::stable_sort(incoming.begin(), incoming.end(),
                   [](const Item& a, const Item& b) { return TextBefore(a.Text, b.Text); });
  std::deque<Item> merged;
  int caret = -1, anchor = -1;
  size_t next = 0;
  for (size_t old = 0; old < FItemList.size(); ++old) {
    Item& kept = FItemList[old];
    while (next < incoming.size() && TextBefore(incoming[next].Text, kept.Text))
      merged.push_back(std::move(incoming[next++]));
    if (static_cast<int>(old) == FCaret) caret = static_cast<int>(merged.size());
    if (static_cast<int>(old) == FAnchor) anchor = static_cast<int>(merged.size());
    merged.push_back(std::move(kept));
  }
  while (next < incoming.size()) merged.push_back(std::move(incoming[next++]));
  FItemList = std::move(merged);
  FCaret = caret;
  FAnchor = anchor;
  ItemsChanged();
}

void TCustomListBox::DeleteItem(int Index) {
  FItemList.erase(FItemList.begin() + Index);
  if (FCaret == Index)
    FCaret = -1;
  else if (FCaret > Index)
    --FCaret;
  if (FAnchor == Index)
    FAnchor = -1;
  else if (FAnchor > Index)
    --FAnchor;
  ItemsChanged();
}

void TCustomListBox::DeleteSelected() {
  // The items close up over the deleted ones; the current and anchor items move with them.
  size_t kept = 0;
  int caret = -1, anchor = -1;
  for (size_t i = 0; i < FItemList.size(); ++i) {
    if (FItemList[i].Selected) continue;
    if (static_cast<int>(i) == FCaret) caret = static_cast<int>(kept);
    if (static_cast<int>(i) == FAnchor) anchor = static_cast<int>(kept);
    if (kept != i) FItemList[kept] = std::move(FItemList[i]);
    ++kept;
  }
  if (kept == FItemList.size()) return;
  FItemList.erase(FItemList.begin() + static_cast<std::ptrdiff_t>(kept), FItemList.end());
  FCaret = caret;
  FAnchor = anchor;
  ItemsChanged();
}

void TCustomListBox::Clear() {
  FItemList.clear();
  FCaret = FAnchor = -1;
  FTopIndex = 0;
  ItemsChanged();
}

void TCustomListBox::ItemsChanged() {
  FTotalHeight = -1;
  // Between BeginUpdate and EndUpdate of the items the top row settles once, at the end.
  if (FUpdating > 0) return;
  FTopIndex = std::clamp(FTopIndex, 0, MaxTopIndex());
  Invalidate();
}
