/*
 * Implements the pointer list and the bit array on top of std::vector. Indexed list operations
 * check their indexes before the vector is touched, then overwrite or shift plain pointers. The
 * bit array packs 64 bits into a word and keeps two rules: FWords has just enough words for FSize
 * bits, and the unused high bits of the last word are zero.
 */
#include "platform/rtl/Lists.h"

#include <algorithm>
#include <bit>

namespace {

[[noreturn]] void RaiseIndexError(int index) {
  throw EListError("List index out of bounds (" + IntToStr(index) + ")");
}

}  // namespace

void TList::CheckIndex(int index, int limit) const {
  if (index < 0 || index >= limit) RaiseIndexError(index);
}

void TList::SetCount(int value) {
  if (value < 0) throw EListError("List count out of bounds (" + IntToStr(value) + ")");
  FItems.resize(static_cast<size_t>(value), nullptr);
}

void TList::SetCapacity(int value) {
  if (value < Count()) throw EListError("List capacity out of bounds (" + IntToStr(value) + ")");
  // reserve can grow the storage but does not shrink it, so a value below the present capacity has
  // no effect.
  FItems.reserve(static_cast<size_t>(value));
}

void* TList::Items(int index) const {
  CheckIndex(index, Count());
  return FItems[static_cast<size_t>(index)];
}

void TList::SetItems(int index, void* item) {
  CheckIndex(index, Count());
  FItems[static_cast<size_t>(index)] = item;
}

int TList::Add(void* item) {
  FItems.push_back(item);
  return Count() - 1;
}

void TList::Insert(int index, void* item) {
  // The limit is one higher than for reading: with 3 items, positions 0..3 are accepted.
  CheckIndex(index, Count() + 1);
  FItems.insert(FItems.begin() + index, item);
}

void TList::Delete(int index) {
  CheckIndex(index, Count());
  FItems.erase(FItems.begin() + index);
}

int TList::Remove(void* item) {
  int index = IndexOf(item);
  if (index >= 0) Delete(index);
  return index;
}

void* TList::Extract(void* item) {
  return Remove(item) >= 0 ? item : nullptr;
}

int TList::IndexOf(void* item) const {
  auto it = std::find(FItems.begin(), FItems.end(), item);
  return it == FItems.end() ? -1 : static_cast<int>(it - FItems.begin());
}

void TList::Exchange(int index1, int index2) {
  CheckIndex(index1, Count());
  CheckIndex(index2, Count());
  std::swap(FItems[static_cast<size_t>(index1)], FItems[static_cast<size_t>(index2)]);
}

void TList::Move(int curIndex, int newIndex) {
  if (curIndex == newIndex) return;
  CheckIndex(curIndex, Count());
  CheckIndex(newIndex, Count());
  void* item = FItems[static_cast<size_t>(curIndex)];
  FItems.erase(FItems.begin() + curIndex);
  // newIndex counts in the list after the removal. Moving 0 to 2 in A B C first leaves B C, then
  // inserts at 2 and gives B C A.
  FItems.insert(FItems.begin() + newIndex, item);
}

void TList::Pack() {
  // std::remove shifts the kept items forward in their old order and returns the new end; erase
  // then cuts off the leftover tail.
  FItems.erase(std::remove(FItems.begin(), FItems.end(), nullptr), FItems.end());
}

void TList::Sort(const TListSortCompare& compare) {
  std::stable_sort(FItems.begin(), FItems.end(),
                   [&](void* a, void* b) { return compare(a, b) < 0; });
}

void TBits::CheckIndex(int index) {
  if (index < 0) throw EListError("Bits index out of range (" + IntToStr(index) + ")");
}

void TBits::SetSize(int value) {
  CheckIndex(value);
  // Rounds up to whole words: 65 bits need (65 + 63) / 64 = 2 words, and 0 bits need none.
  FWords.resize((static_cast<size_t>(value) + 63) / 64, 0);
  FSize = value;
  // Clear the bits beyond the new size so that growing again reads them as false.
  if (value % 64 != 0) FWords.back() &= (std::uint64_t{1} << (value % 64)) - 1;
}

bool TBits::Bits(int index) const {
  CheckIndex(index);
  if (index >= FSize) return false;
  return (FWords[static_cast<size_t>(index) / 64] >> (index % 64)) & 1;
}

void TBits::SetBits(int index, bool value) {
  CheckIndex(index);
  if (index >= FSize) SetSize(index + 1);
  std::uint64_t mask = std::uint64_t{1} << (index % 64);
  std::uint64_t& word = FWords[static_cast<size_t>(index) / 64];
  word = value ? (word | mask) : (word & ~mask);
}

int TBits::OpenBit() const {
  for (size_t w = 0; w < FWords.size(); ++w) {
    if (FWords[w] == ~std::uint64_t{0}) continue;
    // countr_one counts the set bits below the first clear one. If word 1 ends in 0111, the result
    // is 64 + 3 = 67.
    int bit = static_cast<int>(w * 64) + std::countr_one(FWords[w]);
    return std::min(bit, FSize);
  }
  return FSize;
}
