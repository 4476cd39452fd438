/*
 * Implements a general string container in terms of a few virtual operations, and a vector-backed
 * list that overrides them. The base class builds adding, moving, name=value lookup and text
 * conversion from Get, Insert, Delete and their like, so a descendant gets these by supplying the
 * basic ones. The vector-backed list adds sorting, binary search, duplicate handling and change
 * events. Its changes run between Changing and Changed, and an enclosing BeginUpdate/EndUpdate
 * pair merges their events into one of each.
 */
#include "platform/rtl/StringList.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace {

[[noreturn]] void RaiseIndexError(int index) {
  throw EListError("List index out of bounds (" + IntToStr(index) + ")");
}

// Case-insensitive order first, so "apple" and "Apple" sort next to each other; strings that
// differ only in case then order by bytes.
int CompareStrAnsi(const AnsiString& a, const AnsiString& b) {
  int r = CompareTextAnsi(a, b);
  if (r != 0) return r;
  int bytes = a.compare(b);
  return bytes < 0 ? -1 : (bytes > 0 ? 1 : 0);
}

}  // namespace

// ---- TStrings ----

int TStrings::Add(const AnsiString& s) {
  int index = GetCount();
  Insert(index, s);
  return index;
}

int TStrings::AddObject(const AnsiString& s, TObject* object) {
  int index = Add(s);
  // Uses the index that Add returned, because a descendant may place the string somewhere other
  // than at the end.
  PutObject(index, object);
  return index;
}

void TStrings::InsertObject(int index, const AnsiString& s, TObject* object) {
  Insert(index, s);
  PutObject(index, object);
}

void TStrings::AddStrings(const TStrings* strings) {
  if (strings == nullptr) return;
  // A list added to itself grows while it is read: read its lines before adding.
  std::vector<std::pair<AnsiString, TObject*>> own;
  if (strings == this)
    for (int i = 0; i < Count(); ++i) own.emplace_back(Get(i), GetObject(i));
  BeginUpdate();
  try {
    if (strings == this)
      for (const auto& [s, object] : own) AddObject(s, object);
    else
      for (int i = 0; i < strings->Count(); ++i) AddObject(strings->Get(i), strings->GetObject(i));
  } catch (...) {
    // Ends the update before passing the exception on; otherwise the count would stay raised and
    // the list would remain in its updating state.
    EndUpdate();
    throw;
  }
  EndUpdate();
}

void TStrings::Put(int index, const AnsiString& s) {
  // The object is read first because Delete removes the line it belongs to; InsertObject then
  // attaches it to the new string.
  TObject* object = GetObject(index);
  Delete(index);
  InsertObject(index, s, object);
}

// The base class stores no objects: reading gives nullptr and PutObject ignores its argument.
// Descendants that keep objects override both.
TObject* TStrings::GetObject(int) const {
  return nullptr;
}

void TStrings::PutObject(int, TObject*) {}

void TStrings::Exchange(int index1, int index2) {
  BeginUpdate();
  // Both lines are read in full before either is written, since the first Put overwrites the
  // string the second one needs.
  AnsiString s1 = Get(index1), s2 = Get(index2);
  TObject* o1 = GetObject(index1);
  TObject* o2 = GetObject(index2);
  Put(index1, s2);
  PutObject(index1, o2);
  Put(index2, s1);
  PutObject(index2, o1);
  EndUpdate();
}

void TStrings::Move(int curIndex, int newIndex) {
  if (curIndex == newIndex) return;
  // Checked before Delete, so a bad target cannot cost the line. newIndex is a position in the
  // list after the removal.
  if (newIndex < 0 || newIndex >= GetCount()) RaiseIndexError(newIndex);
  AnsiString s = Get(curIndex);
  TObject* object = GetObject(curIndex);
  BeginUpdate();
  Delete(curIndex);
  InsertObject(newIndex, s, object);
  EndUpdate();
}

int TStrings::CompareStrings(const AnsiString& s1, const AnsiString& s2) const {
  return CompareTextAnsi(s1, s2);
}

int TStrings::IndexOf(const AnsiString& s) const {
  for (int i = 0; i < GetCount(); ++i)
    if (CompareStrings(Get(i), s) == 0) return i;
  return -1;
}

// Compares pointers, not contents. Searching for nullptr finds the first line without an object.
int TStrings::IndexOfObject(const TObject* object) const {
  for (int i = 0; i < GetCount(); ++i)
    if (GetObject(i) == object) return i;
  return -1;
}

AnsiString TStrings::Names(int index) const {
  AnsiString line = Get(index);
  size_t eq = line.find('=');
  return eq == AnsiString::npos ? AnsiString() : line.substr(0, eq);
}

int TStrings::IndexOfName(const AnsiString& name) const {
  for (int i = 0; i < GetCount(); ++i) {
    AnsiString line = Get(i);
    size_t eq = line.find('=');
    // Lines without "=" have no name and are passed over, so even an empty name matches only a
    // line that starts with "=".
    if (eq != AnsiString::npos && CompareStrings(line.substr(0, eq), name) == 0) return i;
  }
  return -1;
}

AnsiString TStrings::Values(const AnsiString& name) const {
  int index = IndexOfName(name);
  if (index < 0) return AnsiString();
  AnsiString line = Get(index);
  // IndexOfName returns only lines that contain "=", so find succeeds here. The value starts after
  // the first one: "a=b=c" gives "b=c" for the name "a".
  return line.substr(line.find('=') + 1);
}

AnsiString TStrings::Text() const {
  AnsiString text;
  // The last line gets a line break too. SetText adds no empty line for a final break, so lines
  // without embedded breaks survive the round trip.
  for (int i = 0; i < GetCount(); ++i) text += Get(i) + "\r\n";
  return text;
}

void TStrings::SetText(const AnsiString& text) {
  BeginUpdate();
  try {
    Clear();
    size_t start = 0;
    while (start < text.size()) {
      // CR, LF and CR LF each end one line; the pair is skipped together below. "a\r\nb\n\nc"
      // gives "a", "b", "" and "c".
      size_t end = text.find_first_of("\r\n", start);
      if (end == AnsiString::npos) end = text.size();
      Add(text.substr(start, end - start));
      if (end < text.size() && text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n')
        ++end;
      start = end + 1;
    }
  } catch (...) {
    EndUpdate();
    throw;
  }
  EndUpdate();
}

void TStrings::BeginUpdate() {
  // Called while the count is still 0, because TStringList::Changing fires its event only then.
  // Nested calls just raise the count.
  if (FUpdateCount == 0) SetUpdateState(true);
  ++FUpdateCount;
}

void TStrings::EndUpdate() {
  if (FUpdateCount == 0) return;  // unbalanced call: nothing to end
  // Lowered before SetUpdateState for the same reason: Changed stays silent unless the count is
  // already 0.
  --FUpdateCount;
  if (FUpdateCount == 0) SetUpdateState(false);
}

void TStrings::SetUpdateState(bool) {}

// Compares the strings exactly, whatever CompareStrings would say about case, and leaves the
// objects out.
bool TStrings::Equals(const TStrings* other) const {
  if (other == nullptr || other->GetCount() != GetCount()) return false;
  for (int i = 0; i < GetCount(); ++i)
    if (Get(i) != other->Get(i)) return false;
  return true;
}

void TStrings::Assign(TPersistent* Source) {
  auto* source = dynamic_cast<TStrings*>(Source);
  if (source == nullptr) {
    // Any source that is not a TStrings, null included, is left to the base class.
    TPersistent::Assign(Source);
    return;
  }
  if (source == this) return;  // clearing first would lose the very lines to copy
  BeginUpdate();
  try {
    Clear();
    // AddStrings opens a nested update, so clearing and filling count as one change to the
    // outside.
    AddStrings(source);
  } catch (...) {
    EndUpdate();
    throw;
  }
  EndUpdate();
}

// ---- TStringList ----

void TStringList::CheckIndex(int index, int limit) const {
  if (index < 0 || index >= limit) RaiseIndexError(index);
}

void TStringList::CheckNotSorted() const {
  if (FSorted) throw EListError("Operation not allowed on sorted list");
}

void TStringList::Changing() {
  if (UpdateCount() == 0 && OnChanging) OnChanging(this);
}

void TStringList::Changed() {
  if (UpdateCount() == 0 && OnChange) OnChange(this);
}

void TStringList::SetUpdateState(bool updating) {
  if (updating)
    Changing();
  else
    Changed();
}

int TStringList::CompareStrings(const AnsiString& s1, const AnsiString& s2) const {
  // Both orders agree except between strings that differ just in case: "Apple" equals "apple"
  // without case sensitivity and precedes it with it, as byte order decides.
  return FCaseSensitive ? CompareStrAnsi(s1, s2) : CompareTextAnsi(s1, s2);
}

AnsiString TStringList::Get(int index) const {
  CheckIndex(index, GetCount());
  return FList[static_cast<size_t>(index)].FString;
}

TObject* TStringList::GetObject(int index) const {
  CheckIndex(index, GetCount());
  return FList[static_cast<size_t>(index)].FObject;
}

void TStringList::Put(int index, const AnsiString& s) {
  // A new string could belong at another position and break the order Find relies on. PutObject
  // has no such check because objects play no part in the order.
  CheckNotSorted();
  CheckIndex(index, GetCount());
  Changing();
  FList[static_cast<size_t>(index)].FString = s;
  Changed();
}

void TStringList::PutObject(int index, TObject* object) {
  CheckIndex(index, GetCount());
  Changing();
  FList[static_cast<size_t>(index)].FObject = object;
  Changed();
}

// The common end of the adding and inserting paths. The index must already be in 0..GetCount(), as
// it is not checked here.
void TStringList::InsertItem(int index, const AnsiString& s, TObject* object) {
  Changing();
  FList.insert(FList.begin() + index, TStringItem{s, object});
  Changed();
}

int TStringList::Add(const AnsiString& s) {
  // The reverse of TStrings, where AddObject calls Add. Here string and object are stored in one
  // step, with one pair of events.
  return AddObject(s, nullptr);
}

int TStringList::AddObject(const AnsiString& s, TObject* object) {
  int index = GetCount();
  // On a sorted list Find sets index to the insert position even when it returns false. An
  // unsorted list skips the search, so FDuplicates has no effect there and the string goes to the
  // end.
  if (FSorted && Find(s, index)) {
    // Gives the index of the first equal string; the object passed in is not stored.
    if (FDuplicates == dupIgnore) return index;
    if (FDuplicates == dupError) throw EListError("String list does not allow duplicates");
    // dupAccept: after the equal ones already present, so equal strings keep their order.
    while (index < GetCount() && CompareStrings(FList[static_cast<size_t>(index)].FString, s) == 0)
      ++index;
  }
  InsertItem(index, s, object);
  return index;
}

void TStringList::Insert(int index, const AnsiString& s) {
  InsertObject(index, s, nullptr);
}

void TStringList::InsertObject(int index, const AnsiString& s, TObject* object) {
  CheckNotSorted();
  CheckIndex(index, GetCount() + 1);
  InsertItem(index, s, object);
}

void TStringList::Delete(int index) {
  CheckIndex(index, GetCount());
  Changing();
  FList.erase(FList.begin() + index);
  Changed();
}

void TStringList::Clear() {
  // Clearing an empty list changes nothing, so no events are fired.
  if (FList.empty()) return;
  Changing();
  FList.clear();
  Changed();
}

// Allowed on a sorted list as well, as callers expect; the order is then theirs to keep.
void TStringList::Exchange(int index1, int index2) {
  CheckIndex(index1, GetCount());
  CheckIndex(index2, GetCount());
  Changing();
  std::swap(FList[static_cast<size_t>(index1)], FList[static_cast<size_t>(index2)]);
  Changed();
}

void TStringList::Move(int curIndex, int newIndex) {
  if (curIndex == newIndex) return;
  // Checked before anything is removed, so a refused move loses no line.
  CheckNotSorted();
  CheckIndex(curIndex, GetCount());
  CheckIndex(newIndex, GetCount());
  Changing();
  TStringItem item = std::move(FList[static_cast<size_t>(curIndex)]);
  FList.erase(FList.begin() + curIndex);
  // The position is counted after the erase: moving 0 to 2 in A B C gives B C A.
  FList.insert(FList.begin() + newIndex, std::move(item));
  Changed();
}

bool TStringList::Find(const AnsiString& s, int& index) const {
  // Lower bound: the first entry not before s, so that index is also the insert point.
  int lo = 0, hi = GetCount();
  // Needs a list ordered by CompareStrings. In a, c, c, e a search for "c" narrows to index 1, the
  // first match, and returns true; "d" ends at index 3 and returns false.
  while (lo < hi) {
    int mid = lo + (hi - lo) / 2;
    if (CompareStrings(FList[static_cast<size_t>(mid)].FString, s) < 0)
      lo = mid + 1;
    else
      hi = mid;
  }
  index = lo;
  return lo < GetCount() && CompareStrings(FList[static_cast<size_t>(lo)].FString, s) == 0;
}

int TStringList::IndexOf(const AnsiString& s) const {
  // Binary search needs the sorted order, so an unsorted list is scanned line by line.
  if (!FSorted) return TStrings::IndexOf(s);
  int index = -1;
  return Find(s, index) ? index : -1;
}

void TStringList::Sort() {
  CustomSort([](TStringList* list, int a, int b) {
    return list->CompareStrings(list->FList[static_cast<size_t>(a)].FString,
                                list->FList[static_cast<size_t>(b)].FString);
  });
}

void TStringList::CustomSort(const TStringListSortCompare& compare) {
  // Fewer than two items are in order already, so no events are fired.
  if (GetCount() < 2) return;
  Changing();
  // Sort a permutation so that the compare function sees indexes into the unchanged list;
  // stable, so equal strings keep their order.
  std::vector<int> order(FList.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return compare(this, a, b) < 0; });
  std::vector<TStringItem> sorted;
  sorted.reserve(FList.size());
  // order contains each index once, so each item is moved out exactly once. The moves start after
  // sorting ends, because compare reads FList until then.
  for (int i : order) sorted.push_back(std::move(FList[static_cast<size_t>(i)]));
  FList = std::move(sorted);
  Changed();
}

void TStringList::SetSorted(bool value) {
  if (FSorted == value) return;
  // Sorts before the flag is set, since Find and AddObject trust the order as soon as FSorted is
  // true. Turning the flag off leaves the items where they are.
  if (value) Sort();
  FSorted = value;
}

void TStringList::SetCaseSensitive(bool value) {
  if (FCaseSensitive == value) return;
  FCaseSensitive = value;
  // The comparison has changed, so the old order may no longer suit Find.
  if (FSorted) Sort();
}
