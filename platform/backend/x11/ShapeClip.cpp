#include "platform/backend/x11/ShapeClip.h"

#include <algorithm>

namespace backend::x11 {

namespace {

// True when `b` may follow `a` in y-x banded order: a later band, or the same band further
// right without overlap.
bool FollowsInBands(const Box& a, const Box& b) {
  if (b.top == a.top) return b.bottom == a.bottom && b.left >= a.right;
  return b.top >= a.bottom;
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

}  // namespace backend::x11
