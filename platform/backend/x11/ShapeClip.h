// Preparing a window shape for the X shape extension, whose rectangles are 16-bit: the boxes are
// cut to the window so that a region reaching far outside it cannot wrap around.
#pragma once

#include <vector>

#include "platform/backend/Backend.h"

namespace backend::x11 {

struct ClippedShape {
  std::vector<Box> boxes;  // inside (0, 0)-(width, height), none empty
  bool banded = true;      // sorted y-x banded (the server may then skip sorting them)
};

ClippedShape ClipShape(const std::vector<Box>& boxes, int width, int height);

// The bounding box of what `after` shows and `before` does not (empty when nothing). A box of
// `after` that no single box of `before` contains counts whole, and shapes out of band order
// count with all of `after`: the box may be larger than the server's exposure, never smaller.
Box RevealedBounds(const ClippedShape& before, const ClippedShape& after);

}  // namespace backend::x11
