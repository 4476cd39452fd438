// Internal to the region room: building regions from rows of spans, and access to a Region's
// pixman storage for the scan converters.
#pragma once

#include <pixman.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/regions/Region.h"
#include "platform/regions/RegionSpan.h"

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
  ~BandBuilder();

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
  // A row written in place, for builders whose spans come sorted: RowSpace(most) makes room
  // for `most` boxes after the open band and returns it; the caller sets x1 and x2 of the first
  // n, which must be non-empty and apart (not touching), and CommitRow adds them as the band
  // [top, bottom) (top at or below every earlier bottom).
  pixman_box32_t* RowSpace(long most) {
    if (FCount + most > FCapacity) Grow(FCount + most);
    return FBoxes + FCount;
  }
  void CommitRow(int top, int bottom, long n);
  // The region built so far; the builder is empty afterwards.
  Region Finish();

 private:
  void Grow(long atLeast);
  // Whether the n boxes from `row` on, just written after the open band, equal the open band
  // in the rows it ends at `top`; if so the open band grows down to `bottom` instead.
  bool ExtendOpen(long row, long n, int top, int bottom);
  // A new band of the n boxes from FCount on, with their rows set.
  void OpenBand(long n, int top, int bottom);
  // Finished bands, then the open band's boxes (from FOpen on, FBottom their common bottom),
  // then the row being added. Every box holds its final top and bottom.
  pixman_region32_data_t* FData = nullptr;
  pixman_box32_t* FBoxes = nullptr;
  long FCapacity = 0;
  long FCount = 0;
  long FOpen = 0;
  int FBottom = 0;
  int FLeft = INT32_MAX, FRight = INT32_MIN;  // the horizontal extents so far
};

inline bool BandBuilder::ExtendOpen(long row, long n, int top, int bottom) {
  if (n == 0 || row - FOpen != n || top != FBottom) return false;
  for (long i = 0; i < n; ++i) {
    if (FBoxes[FOpen + i].x1 != FBoxes[row + i].x1 || FBoxes[FOpen + i].x2 != FBoxes[row + i].x2)
      return false;
  }
  for (long i = FOpen; i < row; ++i) FBoxes[i].y2 = bottom;
  FBottom = bottom;
  return true;
}

inline void BandBuilder::OpenBand(long n, int top, int bottom) {
  const long row = FCount;
  for (long i = row; i < row + n; ++i) {
    FBoxes[i].y1 = top;
    FBoxes[i].y2 = bottom;
  }
  if (n > 0) {
    FLeft = std::min(FLeft, FBoxes[row].x1);
    FRight = std::max(FRight, FBoxes[row + n - 1].x2);
  }
  FOpen = row;
  FCount = row + n;
  FBottom = bottom;
}

inline void BandBuilder::AddBand(int top, int bottom, const TSpan* spans, int count) {
  if (bottom <= top) return;
  if (FCount + count > FCapacity) Grow(FCount + count);
  // The new row goes in after the open band, normalised.
  const long row = FCount;
  long end = row;
  for (int i = 0; i < count; ++i) {
    const TSpan& s = spans[i];
    if (s.Right <= s.Left) continue;
    if (end > row && s.Left <= FBoxes[end - 1].x2) {
      FBoxes[end - 1].x2 = std::max(FBoxes[end - 1].x2, s.Right);
    } else {
      FBoxes[end].x1 = s.Left;
      FBoxes[end++].x2 = s.Right;
    }
  }
  if (!ExtendOpen(row, end - row, top, bottom)) OpenBand(end - row, top, bottom);
}

inline void BandBuilder::CommitRow(int top, int bottom, long n) {
  if (bottom <= top) return;
  if (!ExtendOpen(FCount, n, top, bottom)) OpenBand(n, top, bottom);
}

inline void BandBuilder::AddBand(int top, int bottom, int left, int right) {
  if (bottom <= top) return;
  if (right <= left) {
    OpenBand(0, top, bottom);
    return;
  }
  if (FCount - FOpen == 1 && top == FBottom && FBoxes[FOpen].x1 == left &&
      FBoxes[FOpen].x2 == right) {
    FBoxes[FOpen].y2 = FBottom = bottom;
    return;
  }
  if (FCount + 1 > FCapacity) Grow(FCount + 1);
  FBoxes[FCount] = {left, top, right, bottom};
  OpenBand(1, top, bottom);
}

// pixman's public region layout: a data header (capacity and count) followed by the boxes,
// allocated with malloc (pixman frees it with free). Storage for at least `capacity` boxes (its
// size says how many), to be filled with canonical boxes (see Region.h) and handed to a Region
// with AdoptStorage; storage that is no longer needed goes to ReleaseStorage, which keeps a few
// blocks per thread for the next regions (RegionStorage.cpp).
pixman_region32_data_t* AllocateStorage(long capacity);
void ReleaseStorage(pixman_region32_data_t* data);
// Releases a region's storage and leaves it without (for pixman_region32_fini to finish).
void ReleaseStorage(pixman_region32_t* r);
inline pixman_box32_t* StorageBoxes(pixman_region32_data_t* data) {
  return reinterpret_cast<pixman_box32_t*>(data + 1);
}
// The region of the first `count` boxes of `data` (which it takes over), whose extents are
// given; the boxes are in canonical form already and are used as they are.
Region AdoptStorage(pixman_region32_data_t* data, long count, const pixman_box32_t& extents);

// The friend through which the room's builders hand finished pixman storage to a Region.
class RegionAccess {
 public:
  // Takes canonical y-x banded boxes (see Region.h) and builds the region without re-sorting.
  static Region FromCanonicalBoxes(const pixman_box32_t* boxes, int count);
  static pixman_region32_t* Get(const Region& r);  // never nullptr (a shared empty region)
  static Region Adopt(pixman_region32_t&& r);      // takes over r's storage
};

// a XOR b and a OR b in one sweep over both regions' bands (RegionSweep.cpp).
Region XorRegions(const pixman_region32_t* a, const pixman_region32_t* b);
Region UnionRegions(const pixman_region32_t* a, const pixman_region32_t* b);
// a XOR box for a non-empty region a, in one pass over its bands (RegionSweep.cpp).
Region XorWithBox(const pixman_region32_t* a, const pixman_box32_t& box);

// Region::Transformed's mapping with an origin: (x, y) goes to (x' m11 + y' m21 + dx,
// x' m12 + y' m22 + dy) for x' = x - ox, y' = y - oy, each coordinate is rounded to a whole
// pixel, and (ox, oy) is added back.
struct TRegionMap {
  double m11, m12, m21, m22;
  double dx = 0, dy = 0;
  int ox = 0, oy = 0;
};
// The image under `map` of the region whose canonical boxes (see Region.h) are
// boxes[0..n-1], without building that region first (RegionTransform.cpp).
Region TransformCanonicalBoxes(const pixman_box32_t* boxes, size_t n, const TRegionMap& map);
// Whether boxes[0..n-1] are in the canonical form of Region.h (Region.cpp).
bool IsCanonicalBoxes(const pixman_box32_t* boxes, size_t n);

// a OR b for non-empty regions where `upper` lies wholly above `lower` (its bottom at or above
// lower's top): the band lists one after the other (RegionBands.cpp).
Region StackRegions(const pixman_region32_t* upper, const pixman_region32_t* lower);
