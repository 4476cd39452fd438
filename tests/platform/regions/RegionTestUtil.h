// Helpers shared by the region tests: printing regions and reference operations on masks.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/regions/Region.h"

// "l,t,r,b l,t,r,b ..." (y-x banded), for failure messages.
inline std::string Describe(const Region& r) {
  std::string s;
  for (const TRect& b : r.Rects()) {
    s += std::to_string(b.Left) + "," + std::to_string(b.Top) + "," + std::to_string(b.Right) +
         "," + std::to_string(b.Bottom) + " ";
  }
  return s.empty() ? "(empty)" : s;
}

// A one-bit image of an area, one byte per pixel, built from a per-pixel predicate.
template <typename F>
Region RegionOfPixels(const TRect& area, F inside) {
  std::vector<uint8_t> mask(static_cast<size_t>(area.Width()) * area.Height());
  for (int y = area.Top; y < area.Bottom; ++y) {
    for (int x = area.Left; x < area.Right; ++x) {
      mask[static_cast<size_t>(y - area.Top) * area.Width() + (x - area.Left)] = inside(x, y);
    }
  }
  return Region::FromMask(mask, area.Width(), area.Height(), area.Left, area.Top);
}
