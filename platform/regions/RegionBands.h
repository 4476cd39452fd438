// Internal to the region room: building regions from rows of spans, and access to a Region's
// pixman storage for the scan converters.
#pragma once

#include <pixman.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/regions/Region.h"

// A half-open run of pixels Left <= x < Right on one row.
struct TSpan {
  int Left;
  int Right;
  friend bool operator==(const TSpan&, const TSpan&) = default;
};

// Collects a region row by row from top to bottom and emits the canonical bands: rows with the
// same spans that follow each other are merged into one band. A row's spans must be sorted;
// overlapping or touching spans are joined and empty ones dropped.
//
// The boxes are written straight into a block in pixman's region layout, which Finish hands to
// the region without copying.
class BandBuilder {
 public:
  BandBuilder() = default;
  BandBuilder(const BandBuilder&) = delete;
  BandBuilder& operator=(const BandBuilder&) = delete;
  ~BandBuilder() { std::free(FData); }

  void Reserve(long boxes) {
    if (boxes > FCapacity) Grow(boxes);
  }
  // Adds row y (rows strictly increasing) with the given spans.
  void AddRow(int y, const TSpan* spans, int count) { AddBand(y, y + 1, spans, count); }
  void AddRow(int y, const std::vector<TSpan>& spans) {
    AddRow(y, spans.data(), static_cast<int>(spans.size()));
  }
  // Adds the band [top, bottom) with the given spans (top at or below every earlier bottom).
  void AddBand(int top, int bottom, const TSpan* spans, int count);
  // The same for a band of one span, the common case of convex shapes.
  void AddBand(int top, int bottom, int left, int right);
  // Appends the mirror image of the bands so far, row y going to row sum - 1 - y: for shapes
  // symmetric about a horizontal line whose upper half has been added (every band at or above
  // the line). A last band that reaches the line and its image become one band.
  void MirrorBands(int sum);
  // The region built so far; the builder is empty afterwards.
  Region Finish();

 private:
  pixman_box32_t* Boxes() const {
    return FData ? reinterpret_cast<pixman_box32_t*>(FData + 1) : nullptr;
  }
  void Grow(long atLeast);
  void CloseBand();
  // Finished bands, then the open band's boxes (from FOpen on; their bottoms are set to
  // FBottom when the band closes), then the row being added.
  pixman_region32_data_t* FData = nullptr;
  long FCapacity = 0;
  long FCount = 0;
  long FOpen = 0;
  int FBottom = 0;
};

inline void BandBuilder::AddBand(int top, int bottom, const TSpan* spans, int count) {
  if (bottom <= top) return;
  if (FCount + count > FCapacity) Grow(FCount + count);
  // The new row goes in after the open band, normalised.
  pixman_box32_t* boxes = Boxes();
  const long row = FCount;
  long end = row;
  for (int i = 0; i < count; ++i) {
    const TSpan& s = spans[i];
    if (s.Right <= s.Left) continue;
    if (end > row && s.Left <= boxes[end - 1].x2) {
      boxes[end - 1].x2 = std::max(boxes[end - 1].x2, s.Right);
    } else {
      boxes[end++] = {s.Left, top, s.Right, bottom};
    }
  }
  // The open band grows when the row starts where it ends and has the same spans.
  const long open = row - FOpen;
  if (open > 0 && open == end - row && top == FBottom) {
    bool same = true;
    for (long i = 0; i < open && same; ++i) {
      same = boxes[FOpen + i].x1 == boxes[row + i].x1 && boxes[FOpen + i].x2 == boxes[row + i].x2;
    }
    if (same) {
      FBottom = bottom;
      return;
    }
  }
  CloseBand();
  FOpen = row;
  FCount = end;
  FBottom = bottom;
}

inline void BandBuilder::AddBand(int top, int bottom, int left, int right) {
  if (bottom <= top) return;
  if (right <= left) {
    CloseBand();
    return;
  }
  if (FCount - FOpen == 1 && top == FBottom) {
    const pixman_box32_t& open = Boxes()[FOpen];
    if (open.x1 == left && open.x2 == right) {
      FBottom = bottom;
      return;
    }
  }
  CloseBand();
  if (FCount + 1 > FCapacity) Grow(FCount + 1);
  Boxes()[FCount++] = {left, top, right, bottom};
  FBottom = bottom;
}

// The friend through which the room's builders hand finished pixman storage to a Region.
class RegionAccess {
 public:
  // Takes canonical y-x banded boxes (see Region.h) and builds the region without re-sorting.
  static Region FromCanonicalBoxes(const pixman_box32_t* boxes, int count);
  static pixman_region32_t* Get(const Region& r);  // never nullptr (a shared empty region)
  static Region Adopt(pixman_region32_t&& r);      // takes over r's storage
};

// a XOR b in one sweep over both regions' bands (RegionXor.cpp).
Region XorRegions(const pixman_region32_t* a, const pixman_region32_t* b);

// The image of the region whose canonical rectangles (see Region.h) are rects[0..n-1] under
// Region::Transformed's mapping, without building that region first (RegionTransform.cpp).
Region TransformCanonicalRects(const TRect* rects, size_t n, double m11, double m12, double m21,
                               double m22, double dx, double dy);
// Whether rects[0..n-1] are in the canonical form of Region.h (Region.cpp).
bool IsCanonicalRects(const TRect* rects, size_t n);

// a OR b for non-empty regions where `upper` lies wholly above `lower` (its bottom at or above
// lower's top): the band lists one after the other (RegionBands.cpp).
Region StackRegions(const pixman_region32_t* upper, const pixman_region32_t* lower);
