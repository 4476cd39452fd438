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

void BandBuilder::MirrorBands(int sum) {
  CloseBand();
  const long n = FCount;
  if (n == 0) return;
  long last = n - 1;  // the first box of the last band
  while (last > 0 && Boxes()[last - 1].y1 == Boxes()[n - 1].y1) --last;
  // The last band and its image, which is the same band below it, join when they meet.
  const bool join = sum - Boxes()[last].y2 <= Boxes()[last].y2;
  const long from = join ? last : n;
  Reserve(n + from);
  pixman_box32_t* boxes = Boxes();
  if (join) {
    for (long i = last; i < n; ++i) boxes[i].y2 = sum - boxes[i].y1;
  }
  long out = n;
  for (long end = from; end > 0;) {  // the bands from the bottom up
    long begin = end - 1;
    while (begin > 0 && boxes[begin - 1].y1 == boxes[end - 1].y1) --begin;
    for (long i = begin; i < end; ++i) {
      boxes[out++] = {boxes[i].x1, sum - boxes[i].y2, boxes[i].x2, sum - boxes[i].y1};
    }
    end = begin;
  }
  FCount = FOpen = out;
  FBottom = boxes[out - 1].y2;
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
  bool merge = a[na - 1].y2 == b[0].y1 && na - lastA == firstB;
  for (int i = 0; merge && i < firstB; ++i) {
    merge = a[lastA + i].x1 == b[i].x1 && a[lastA + i].x2 == b[i].x2;
  }
  const int skip = merge ? firstB : 0;
  const long count = long{na} + nb - skip;
  if (count == 1) {
    pixman_box32_t box{a[0].x1, a[0].y1, a[0].x2, b[0].y2};
    return RegionAccess::FromCanonicalBoxes(&box, 1);
  }
  // pixman's public region layout, as in BandBuilder::Finish.
  auto* data = static_cast<pixman_region32_data_t*>(
      std::malloc(sizeof(pixman_region32_data_t) + sizeof(pixman_box32_t) * count));
  if (!data) throw std::bad_alloc();
  auto* boxes = reinterpret_cast<pixman_box32_t*>(data + 1);
  std::memcpy(boxes, a, sizeof(pixman_box32_t) * na);
  std::memcpy(boxes + na, b + skip, sizeof(pixman_box32_t) * (nb - skip));
  if (merge) {
    for (int i = lastA; i < na; ++i) boxes[i].y2 = b[0].y2;
  }
  data->size = count;
  data->numRects = count;
  pixman_region32_t r;
  r.extents = {std::min(upper->extents.x1, lower->extents.x1), upper->extents.y1,
               std::max(upper->extents.x2, lower->extents.x2), lower->extents.y2};
  r.data = data;
  return RegionAccess::Adopt(std::move(r));
}
