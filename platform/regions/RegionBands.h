// Internal to the region room: building regions from rows of spans, and access to a Region's
// pixman storage for the scan converters.
#pragma once

#include <pixman.h>

#include <cstdint>
#include <vector>

#include "platform/regions/Region.h"

// A half-open run of pixels Left <= x < Right on one row.
struct TSpan {
  int Left;
  int Right;
  friend bool operator==(const TSpan&, const TSpan&) = default;
};

// Collects a region row by row from top to bottom and emits the canonical bands: rows with the
// same spans that follow each other are merged into one band. Each row's spans must be sorted
// and must neither overlap nor touch (AddRow merges them if they do).
class BandBuilder {
 public:
  // Adds row y (rows strictly increasing) with the given spans; empty spans are dropped.
  void AddRow(int y, const TSpan* spans, int count);
  void AddRow(int y, const std::vector<TSpan>& spans) {
    AddRow(y, spans.data(), static_cast<int>(spans.size()));
  }
  // Adds the band [top, bottom) with the given spans (top above every later row).
  void AddBand(int top, int bottom, const TSpan* spans, int count);
  // The boxes so far; the builder is empty afterwards.
  Region Finish();

 private:
  void Flush();
  std::vector<pixman_box32_t> FBoxes;  // finished bands
  std::vector<TSpan> FRow;             // spans of the open band
  int FTop = 0;                        // rows FTop <= y < FBottom form the open band
  int FBottom = 0;
  bool FOpen = false;
};

// The friend through which the room's builders hand finished pixman storage to a Region.
class RegionAccess {
 public:
  // Takes canonical y-x banded boxes (see Region.h) and builds the region without re-sorting.
  static Region FromCanonicalBoxes(const pixman_box32_t* boxes, int count);
  static pixman_region32_t* Get(const Region& r);  // never nullptr (a shared empty region)
  static Region Adopt(pixman_region32_t&& r);      // takes over r's storage
};
