#include "platform/regions/RegionBands.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

void BandBuilder::Grow(long atLeast) {
  long capacity = std::max({atLeast, 2 * FCapacity, 16L});
  void* block =
      std::realloc(FData, sizeof(pixman_region32_data_t) + sizeof(pixman_box32_t) * capacity);
  if (!block) throw std::bad_alloc();
  FData = static_cast<pixman_region32_data_t*>(block);
  FCapacity = capacity;
}

void BandBuilder::CloseBand() {
  pixman_box32_t* boxes = Boxes();
  for (long i = FOpen; i < FCount; ++i) boxes[i].y2 = FBottom;
  FOpen = FCount;
}

Region BandBuilder::Finish() {
  CloseBand();
  const long count = FCount;
  FCount = FOpen = 0;
  if (count <= 1) return RegionAccess::FromCanonicalBoxes(Boxes(), static_cast<int>(count));
  // pixman's public region layout: a data header (capacity and count) followed by the boxes,
  // allocated with malloc and released by pixman with free. The boxes are in pixman's
  // canonical form already, so the block is handed over as it is.
  if (FCapacity > 2 * count + 64) {  // give back a generous reservation
    void* block =
        std::realloc(FData, sizeof(pixman_region32_data_t) + sizeof(pixman_box32_t) * count);
    if (block) {
      FData = static_cast<pixman_region32_data_t*>(block);
      FCapacity = count;
    }
  }
  const pixman_box32_t* boxes = Boxes();
  int x1 = boxes[0].x1, x2 = boxes[0].x2;
  for (long i = 1; i < count; ++i) {
    x1 = std::min(x1, boxes[i].x1);
    x2 = std::max(x2, boxes[i].x2);
  }
  pixman_region32_t r;
  r.extents = {x1, boxes[0].y1, x2, boxes[count - 1].y2};
  FData->size = FCapacity;
  FData->numRects = count;
  r.data = FData;
  FData = nullptr;
  FCapacity = 0;
  return RegionAccess::Adopt(std::move(r));
}

Region RegionAccess::FromCanonicalBoxes(const pixman_box32_t* boxes, int count) {
  pixman_region32_t r;
  if (count == 0) {
    pixman_region32_init(&r);
  } else if (count == 1) {
    pixman_region32_init_with_extents(&r, boxes);
  } else {
    // pixman's public region layout: a data header followed by `size` boxes, allocated with
    // malloc and released by pixman with free. The boxes are already in pixman's canonical
    // form, so they are copied as they are instead of being sorted and merged again.
    auto* data = static_cast<pixman_region32_data_t*>(
        std::malloc(sizeof(pixman_region32_data_t) + sizeof(pixman_box32_t) * count));
    if (!data) throw std::bad_alloc();
    data->size = count;
    data->numRects = count;
    std::memcpy(reinterpret_cast<pixman_box32_t*>(data + 1), boxes, sizeof(pixman_box32_t) * count);
    int x1 = boxes[0].x1, x2 = boxes[0].x2;
    for (int i = 1; i < count; ++i) {
      x1 = std::min(x1, boxes[i].x1);
      x2 = std::max(x2, boxes[i].x2);
    }
    r.extents = {x1, boxes[0].y1, x2, boxes[count - 1].y2};
    r.data = data;
  }
  return Adopt(std::move(r));
}
