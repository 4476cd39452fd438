// TList, an ordered list of untyped pointers, and TBits, a bit array that grows on demand.
// Neither owns what it holds. Indexes count from 0; an index outside the list raises EListError.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/rtl/Classes.h"

class TList : public TObject {
 public:
  // Negative when Item1 sorts before Item2, 0 when equal, positive after.
  using TListSortCompare = std::function<int(void* Item1, void* Item2)>;

  int Count() const { return static_cast<int>(FItems.size()); }
  // Growing fills the new slots with nullptr; shrinking drops the last items.
  void SetCount(int value);
  int Capacity() const { return static_cast<int>(FItems.capacity()); }
  void SetCapacity(int value);

  void* Items(int index) const;
  void SetItems(int index, void* item);
  void* operator[](int index) const { return Items(index); }
  void* First() const { return Items(0); }
  void* Last() const { return Items(Count() - 1); }

  int Add(void* item);
  void Insert(int index, void* item);  // index == Count() appends
  void Delete(int index);
  // Removes the first occurrence; returns its former index or -1.
  int Remove(void* item);
  // Removes the first occurrence and returns it, or nullptr when absent.
  void* Extract(void* item);
  void Clear() { FItems.clear(); }
  int IndexOf(void* item) const;
  void Exchange(int index1, int index2);
  // Moves the item at curIndex so that it ends up at newIndex.
  void Move(int curIndex, int newIndex);
  // Drops every nullptr item.
  void Pack();
  // Stable sort: items that compare equal keep their order.
  void Sort(const TListSortCompare& compare);

 private:
  void CheckIndex(int index, int limit) const;
  std::vector<void*> FItems;
};

class TBits : public TObject {
 public:
  int Size() const { return FSize; }
  // Growing adds clear bits; shrinking drops the highest ones.
  void SetSize(int value);
  // Bits beyond Size() read as false.
  bool Bits(int index) const;
  // Writing a bit beyond Size() (set or clear) grows the array to index + 1 first.
  void SetBits(int index, bool value);
  // The lowest clear bit, or Size() when every bit is set.
  int OpenBit() const;

 private:
  static void CheckIndex(int index);
  std::vector<std::uint64_t> FWords;
  int FSize = 0;
};
