/*
 * Presents the items of a list box as a string list without keeping data of its own. Reads and
 * in-place changes go straight to the list box's FItemList, while adding, removing and clearing go
 * through the list box's own methods. An index out of range raises EListError before anything is
 * changed.
 */
#include "platform/stdctrls/TListBoxStrings.h"

#include "platform/stdctrls/TCustomListBox.h"

namespace {
void CheckIndex(int index, int count) {
  if (index < 0 || index >= count)
    throw EListError("List index out of bounds (" + IntToStr(index) + ")");
}
}  // namespace

int TListBoxStrings::GetCount() const {
  return static_cast<int>(FListBox->FItemList.size());
}

AnsiString TListBoxStrings::Get(int index) const {
  CheckIndex(index, GetCount());
  return FListBox->FItemList[static_cast<size_t>(index)].Text;
}

void TListBoxStrings::Put(int index, const AnsiString& s) {
  CheckIndex(index, GetCount());
  // The item keeps its index, also in a sorted list box; only its text is replaced.
  FListBox->FItemList[static_cast<size_t>(index)].Text = s;
  FListBox->Invalidate();
}

TObject* TListBoxStrings::GetObject(int index) const {
  CheckIndex(index, GetCount());
  return FListBox->FItemList[static_cast<size_t>(index)].Object;
}

void TListBoxStrings::PutObject(int index, TObject* object) {
  CheckIndex(index, GetCount());
  FListBox->FItemList[static_cast<size_t>(index)].Object = object;
}

int TListBoxStrings::Add(const AnsiString& s) {
  return AddObject(s, nullptr);
}

int TListBoxStrings::AddObject(const AnsiString& s, TObject* object) {
  // An unsorted list box takes the new item at the end.
  const int at = FListBox->Sorted() ? FListBox->SortedIndexOf(s) : GetCount();
  return FListBox->InsertItem(at, s, object);
}

void TListBoxStrings::AddStrings(const TStrings* strings) {
  if (strings == nullptr) return;
  BeginUpdate();
  try {
    FListBox->AddItems(strings);
  } catch (...) {
    // The update is ended on an exception too, otherwise the list box would stay in its updating
    // state.
    EndUpdate();
    throw;
  }
  EndUpdate();
}

void TListBoxStrings::Insert(int index, const AnsiString& s) {
  // CheckIndex does not fit here, because an index equal to the count is allowed and appends: with
  // 3 items, 0 to 3 are valid.
  if (index < 0 || index > GetCount())
    throw EListError("List index out of bounds (" + IntToStr(index) + ")");
  FListBox->InsertItem(index, s, nullptr);
}

void TListBoxStrings::Delete(int index) {
  CheckIndex(index, GetCount());
  FListBox->DeleteItem(index);
}

void TListBoxStrings::Clear() {
  FListBox->Clear();
}

void TListBoxStrings::Exchange(int index1, int index2) {
  CheckIndex(index1, GetCount());
  CheckIndex(index2, GetCount());
  auto& items = FListBox->FItemList;
  // Only Text and Object trade places; anything else an item holds stays at its index.
  std::swap(items[static_cast<size_t>(index1)].Text, items[static_cast<size_t>(index2)].Text);
  std::swap(items[static_cast<size_t>(index1)].Object, items[static_cast<size_t>(index2)].Object);
  FListBox->Invalidate();
}

void TListBoxStrings::Move(int curIndex, int newIndex) {
  if (curIndex == newIndex) return;
  CheckIndex(curIndex, GetCount());
  CheckIndex(newIndex, GetCount());
  // Text, object and selection are read first, since DeleteItem removes the item they belong to.
  const AnsiString text = Get(curIndex);
  TObject* object = GetObject(curIndex);
  const bool selected = FListBox->Selected(curIndex);
  FListBox->DeleteItem(curIndex);
  // The new index counts in the list after the removal: moving 0 to 2 in A B C D gives B C D, then
  // B C A D.
  FListBox->InsertItem(newIndex, text, object);
  if (selected) FListBox->SetSelected(newIndex, true);
}

void TListBoxStrings::SetUpdateState(bool updating) {
  FListBox->FUpdating += updating ? 1 : -1;
  if (!updating) FListBox->ItemsChanged();
}
