// Window-shape regions: sets of pixels built from rectangles, ellipses and polygons, combined by
// union and exclusive or, moved, and transformed by a 2 x 2 matrix.
//
// This header fixes the public interface; Region.h holds the value type.
//
// The thin functions below carry the names that component code calls (CreateRectRgn,
// CombineRgn, GetRegionData, ...). A region "handle" (HRGN) is a heap-allocated Region owned by
// whoever created it until it is freed with DeleteObject or handed over (SetWindowRgn takes it
// over).
#pragma once

#include <cstdint>

#include "platform/regions/Region.h"
#include "platform/rtl/Types.h"

using HRGN = Region*;

// CombineRgn modes (only union and symmetric difference exist here).
constexpr int RGN_OR = 2;
constexpr int RGN_XOR = 3;
// Polygon fill modes.
constexpr int ALTERNATE = 1;
constexpr int WINDING = 2;
// Region complexity, as CombineRgn, OffsetRgn and GetRgnBox report it.
constexpr int ERROR = 0;
constexpr int NULLREGION = 1;
constexpr int SIMPLEREGION = 2;
constexpr int COMPLEXREGION = 3;

// An affine transform: (x, y) -> (x eM11 + y eM21 + eDx, x eM12 + y eM22 + eDy).
struct XFORM {
  float eM11 = 1, eM12 = 0, eM21 = 0, eM22 = 1, eDx = 0, eDy = 0;
};

// The rectangles of a region as GetRegionData hands them out.
struct RGNDATAHEADER {
  std::uint32_t dwSize = sizeof(RGNDATAHEADER);
  std::uint32_t iType = 1;  // RDH_RECTANGLES
  std::uint32_t nCount = 0;
  std::uint32_t nRgnSize = 0;
  TRect rcBound;
};
struct RGNDATA {
  RGNDATAHEADER rdh;
  TRect Buffer[1];  // rdh.nCount rectangles follow the header
};

HRGN CreateRectRgn(int left, int top, int right, int bottom);
HRGN CreateEllipticRgn(int left, int top, int right, int bottom);
HRGN CreatePolygonRgn(const TPoint* points, int count, int fillMode);
// Polygon i of `polygons` has counts[i] points of `points`, one polygon after the other.
HRGN CreatePolyPolygonRgn(const TPoint* points, const int* counts, int polygons, int fillMode);
// dest := a OP b. dest may be a or b. Returns the complexity of the result (ERROR for a bad
// mode or a null handle).
int CombineRgn(HRGN dest, HRGN a, HRGN b, int mode);
int OffsetRgn(HRGN rgn, int dx, int dy);
int GetRgnBox(HRGN rgn, TRect* box);
// With data == nullptr returns the number of bytes needed; else fills data (when size
// suffices) and returns the bytes written, 0 on failure.
std::uint32_t GetRegionData(HRGN rgn, std::uint32_t size, RGNDATA* data);
// A new region from the rectangles in data, each mapped through xform (nullptr: identity).
HRGN ExtCreateRegion(const XFORM* xform, std::uint32_t size, const RGNDATA* data);
bool DeleteObject(HRGN rgn);
bool PtInRegion(HRGN rgn, int x, int y);
bool EqualRgn(HRGN a, HRGN b);
