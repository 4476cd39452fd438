// Internal to the region room: a run of pixels on one row, the unit the builders work in.
#pragma once

// A half-open run of pixels Left <= x < Right on one row.
struct TSpan {
  int Left;
  int Right;
  friend bool operator==(const TSpan&, const TSpan&) = default;
};
