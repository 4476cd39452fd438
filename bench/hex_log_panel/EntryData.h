// The data of the benchmarks' log entries: 300 bytes, every value from 0 to 255 among them.
#pragma once

#include "platform/rtl/SysUtils.h"

inline AnsiString EntryData(int seed) {
  AnsiString data(300, '\0');
  for (int i = 0; i < 300; ++i) data[static_cast<std::size_t>(i)] = static_cast<char>(seed + i);
  return data;
}
