// The items both benchmarks move: 10,000 strings with objects in a fixed shuffled order, every
// hundredth name standing twice.
#pragma once

#include "platform/rtl/StringList.h"

constexpr int kItems = 10000;

inline TStringList& ShuffledItems() {
  static TStringList items;
  static TObject objects[kItems];
  if (items.Count() == 0) {
    unsigned seed = 12345;
    for (int i = 0; i < kItems; ++i) {
      seed = seed * 1103515245u + 12345u;
      items.AddObject("Item " + IntToStr((seed >> 8) % (kItems - kItems / 100)), &objects[i]);
    }
  }
  return items;
}
