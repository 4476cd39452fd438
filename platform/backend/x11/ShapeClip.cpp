#include "platform/backend/x11/ShapeClip.h"

#include <algorithm>
#include <cstddef>

namespace backend::x11 {

namespace {

// True when `b` may follow `a` in y-x banded order: a later band, or the same band further
// right without overlap.
bool FollowsInBands(const Box& a, const Box& b) {
  if (b.top == a.top) return b.bottom == a.bottom && b.left >= a.right;
  return b.top >= a.bottom;
}

bool Contains(const Box& outer, const Box& inner) {
  return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
         outer.bottom >= inner.bottom;
}

void Extend(Box& bounds, const Box& b) {
  if (bounds.left >= bounds.right) {
    bounds = b;
    return;
  }
  bounds = Box{std::min(bounds.left, b.left), std::min(bounds.top, b.top),
               std::max(bounds.right, b.right), std::max(bounds.bottom, b.bottom)};
}

}  // namespace

ClippedShape ClipShape(const std::vector<Box>& boxes, int width, int height) {
  ClippedShape out;
  out.boxes.reserve(boxes.size());
  for (const Box& b : boxes) {
    const Box c{std::max(b.left, 0), std::max(b.top, 0), std::min(b.right, width),
                std::min(b.bottom, height)};
    if (c.left >= c.right || c.top >= c.bottom) continue;
    if (out.banded && !out.boxes.empty()) out.banded = FollowsInBands(out.boxes.back(), c);
    out.boxes.push_back(c);
  }
  return out;
}

// Both lists in band order: the bands of `before` that can hold a box of `after` are found by
// one forward walk, so the cost stays linear in the two lengths.
Box RevealedBounds(const ClippedShape& before, const ClippedShape& after) {
  Box bounds{};
  const bool ordered = before.banded && after.banded;
  std::size_t first = 0;
  for (const Box& a : after.boxes) {
    bool covered = false;
    if (ordered) {
      while (first < before.boxes.size() && before.boxes[first].bottom <= a.top) ++first;
      for (std::size_t i = first; i < before.boxes.size() && before.boxes[i].top <= a.top; ++i) {
        if (Contains(before.boxes[i], a)) {
          covered = true;
          break;
        }
      }
    }
    if (!covered) Extend(bounds, a);
  }
  return bounds;
}

}  // namespace backend::x11
