/*
 * Turns finished box lists into regions: it grows and hands over the builder's block, wraps boxes
 * that are already canonical, and joins two regions lying one above the other. Nothing is sorted
 * or checked here, so callers must supply canonical order. Each block has one owner at a time,
 * passing from builder or function to the region through AdoptStorage.
 */
#include "platform/regions/RegionBands.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

// Copies only the FCount committed boxes, so room must be made before a new row is written behind
// them; earlier pointers into FBoxes become stale. Doubling keeps repeated growth cheap: at
// capacity 16, a request for 17 asks for 32.
void BandBuilder::Grow(long atLeast) {
  const long capacity = std::max({atLeast, 2 * FCapacity, 16L});
  pixman_region32_data_t* data = AllocateStorage(capacity);
  if (FData) {
    std::memcpy(StorageBoxes(data), FBoxes, sizeof(pixman_box32_t) * FCount);
    ReleaseStorage(FData);
  }
  FData = data;
  FBoxes = StorageBoxes(FData);
  FCapacity = data->size;
}

BandBuilder::~BandBuilder() {
  ReleaseStorage(FData);
}

Region BandBuilder::Finish() {
  const long count = FCount;
  const pixman_box32_t extents =
      count > 0 ? pixman_box32_t{FLeft, FBoxes[0].y1, FRight, FBoxes[count - 1].y2}
                : pixman_box32_t{0, 0, 0, 0};
  pixman_region32_data_t* data = FData;
  // Letting go of the block here keeps the destructor from releasing storage the region now owns.
  FData = nullptr;
  FBoxes = nullptr;
  FCapacity = FCount = FOpen = 0;
  FLeft = INT32_MAX;
  FRight = INT32_MIN;
  return AdoptStorage(data, count, extents);
}

Region RegionAccess::FromCanonicalBoxes(const pixman_box32_t* boxes, int count) {
  if (count == 0) return Region();
  // Band order gives top and bottom from the first and last box, but any band may reach furthest
  // left or right, hence the scan.
  pixman_box32_t extents{boxes[0].x1, boxes[0].y1, boxes[0].x2, boxes[count - 1].y2};
  for (int i = 1; i < count; ++i) {
    extents.x1 = std::min(extents.x1, boxes[i].x1);
    extents.x2 = std::max(extents.x2, boxes[i].x2);
  }
  if (count == 1) {
    pixman_region32_t r;
    pixman_region32_init_with_extents(&r, &extents);
    return Adopt(std::move(r));
  }
  pixman_region32_data_t* data = AllocateStorage(count);
  std::memcpy(StorageBoxes(data), boxes, sizeof(pixman_box32_t) * count);
  return AdoptStorage(data, count, extents);
}

// The bands of `upper` followed by those of `lower`; the last band of one and the first of
// the other become one band when they touch and have the same spans.
Region StackRegions(const pixman_region32_t* upper, const pixman_region32_t* lower) {
  int na = 0, nb = 0;
  const pixman_box32_t* a = pixman_region32_rectangles(const_cast<pixman_region32_t*>(upper), &na);
  const pixman_box32_t* b = pixman_region32_rectangles(const_cast<pixman_region32_t*>(lower), &nb);
  int lastA = na - 1;  // start of upper's last band
  while (lastA > 0 && a[lastA - 1].y1 == a[na - 1].y1) --lastA;
  int firstB = 1;  // end of lower's first band
  while (firstB < nb && b[firstB].y1 == b[0].y1) ++firstB;
  // Only these two bands can need merging, as each list is already canonical.
  bool merge = a[na - 1].y2 == b[0].y1 && na - lastA == firstB;
  for (int i = 0; merge && i < firstB; ++i) {
    merge = a[lastA + i].x1 == b[i].x1 && a[lastA + i].x2 == b[i].x2;
  }
  const int skip = merge ? firstB : 0;
  const long count = long{na} + nb - skip;
  // Both inputs are non-empty, so one box means a merge: {0,0,4,2} over {0,2,4,5} gives 1 + 1 - 1
  // boxes, {0,0,4,5}.
  if (count == 1) {
    pixman_box32_t box{a[0].x1, a[0].y1, a[0].x2, b[0].y2};
    return RegionAccess::FromCanonicalBoxes(&box, 1);
  }
  pixman_region32_data_t* data = AllocateStorage(count);
  pixman_box32_t* boxes = StorageBoxes(data);
  std::memcpy(boxes, a, sizeof(pixman_box32_t) * na);
  std::memcpy(boxes + na, b + skip, sizeof(pixman_box32_t) * (nb - skip));
  if (merge) {
    for (int i = lastA; i < na; ++i) boxes[i].y2 = b[0].y2;
  }
  return AdoptStorage(data, count,
                      {std::min(upper->extents.x1, lower->extents.x1), upper->extents.y1,
                       std::max(upper->extents.x2, lower->extents.x2), lower->extents.y2});
}
