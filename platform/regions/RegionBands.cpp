#include "platform/regions/RegionBands.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

void BandBuilder::AddRow(int y, const TSpan* spans, int count) {
  AddBand(y, y + 1, spans, count);
}

void BandBuilder::AddBand(int top, int bottom, const TSpan* spans, int count) {
  if (bottom <= top) return;
  // Normalise the spans: drop empty ones, join overlapping or touching neighbours.
  thread_local std::vector<TSpan> row;
  row.clear();
  for (int i = 0; i < count; ++i) {
    if (spans[i].Right <= spans[i].Left) continue;
    if (!row.empty() && spans[i].Left <= row.back().Right) {
      row.back().Right = std::max(row.back().Right, spans[i].Right);
    } else {
      row.push_back(spans[i]);
    }
  }
  // A band continues when it starts where the open one ends and has the same spans; an empty
  // row ends the open band.
  if (FOpen && top == FBottom && row == FRow) {
    FBottom = bottom;
    return;
  }
  Flush();
  if (row.empty()) return;
  FRow.assign(row.begin(), row.end());
  FTop = top;
  FBottom = bottom;
  FOpen = true;
}

void BandBuilder::Flush() {
  if (!FOpen) return;
  for (const TSpan& s : FRow) FBoxes.push_back({s.Left, FTop, s.Right, FBottom});
  FOpen = false;
}

Region BandBuilder::Finish() {
  Flush();
  Region r = RegionAccess::FromCanonicalBoxes(FBoxes.data(), static_cast<int>(FBoxes.size()));
  FBoxes.clear();
  return r;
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
