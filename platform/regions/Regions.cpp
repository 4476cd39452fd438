// The region functions (CreateRectRgn, CombineRgn, ...) over Region values.
#include "platform/regions/Regions.h"

#include <cstddef>
#include <cstring>

#include "platform/regions/RegionBands.h"

namespace {

int Complexity(const Region& r) {
  if (r.IsEmpty()) return NULLREGION;
  return r.RectCount() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

constexpr std::size_t kHeaderBytes = offsetof(RGNDATA, Buffer);

}  // namespace

HRGN CreateRectRgn(int left, int top, int right, int bottom) {
  return new Region(Region::FromRect(left, top, right, bottom));
}

HRGN CreateEllipticRgn(int left, int top, int right, int bottom) {
  return new Region(Region::FromEllipse(left, top, right, bottom));
}

HRGN CreatePolygonRgn(const TPoint* points, int count, int fillMode) {
  return new Region(Region::FromPolygon(points, count, fillMode));
}

HRGN CreatePolyPolygonRgn(const TPoint* points, const int* counts, int polygons, int fillMode) {
  return new Region(Region::FromPolyPolygon(points, counts, polygons, fillMode));
}

int CombineRgn(HRGN dest, HRGN a, HRGN b, int mode) {
  if (!dest || !a || !b) return ERROR;
  if (mode == RGN_OR) {
    *dest = a->Union(*b);
  } else if (mode == RGN_XOR) {
    *dest = a->Xor(*b);
  } else {
    return ERROR;
  }
  return Complexity(*dest);
}

int OffsetRgn(HRGN rgn, int dx, int dy) {
  if (!rgn) return ERROR;
  rgn->OffsetInPlace(dx, dy);
  return Complexity(*rgn);
}

int GetRgnBox(HRGN rgn, TRect* box) {
  if (!rgn || !box) return ERROR;
  *box = rgn->Extents();
  return Complexity(*rgn);
}

std::uint32_t GetRegionData(HRGN rgn, std::uint32_t size, RGNDATA* data) {
  if (!rgn) return 0;
  int count = 0;
  const pixman_box32_t* boxes = pixman_region32_rectangles(RegionAccess::Get(*rgn), &count);
  std::size_t bytes = kHeaderBytes + count * sizeof(TRect);
  if (!data) return static_cast<std::uint32_t>(bytes);
  if (size < bytes) return 0;
  RGNDATAHEADER header;
  header.nCount = static_cast<std::uint32_t>(count);
  header.nRgnSize = static_cast<std::uint32_t>(count * sizeof(TRect));
  header.rcBound = rgn->Extents();
  data->rdh = header;
  // The rectangles run on past the declared one-element buffer, so they are copied as bytes,
  // straight from pixman's boxes, which have TRect's layout (left, top, right, bottom).
  static_assert(sizeof(pixman_box32_t) == sizeof(TRect) &&
                offsetof(pixman_box32_t, x1) == offsetof(TRect, Left) &&
                offsetof(pixman_box32_t, y1) == offsetof(TRect, Top) &&
                offsetof(pixman_box32_t, x2) == offsetof(TRect, Right) &&
                offsetof(pixman_box32_t, y2) == offsetof(TRect, Bottom));
  if (count > 0) std::memcpy(reinterpret_cast<char*>(data) + kHeaderBytes, boxes, header.nRgnSize);
  return static_cast<std::uint32_t>(bytes);
}

HRGN ExtCreateRegion(const XFORM* xform, std::uint32_t size, const RGNDATA* data) {
  if (!data || size < kHeaderBytes) return nullptr;
  const RGNDATAHEADER& h = data->rdh;
  if (h.iType != 1 || (size - kHeaderBytes) / sizeof(TRect) < h.nCount) return nullptr;
  // The rectangles run on past the declared one-element buffer, so they are copied as bytes;
  // they have the layout of pixman's boxes (see GetRegionData).
  std::vector<pixman_box32_t> boxes(h.nCount);
  if (h.nCount > 0) {
    std::memcpy(boxes.data(), reinterpret_cast<const char*>(data) + kHeaderBytes,
                h.nCount * sizeof(TRect));
  }
  bool identity = !xform || (xform->eM11 == 1 && xform->eM12 == 0 && xform->eM21 == 0 &&
                             xform->eM22 == 1 && xform->eDx == 0 && xform->eDy == 0);
  const TRegionMap map{xform ? xform->eM11 : 1.0f, xform ? xform->eM12 : 0.0f,
                       xform ? xform->eM21 : 0.0f, xform ? xform->eM22 : 1.0f,
                       xform ? xform->eDx : 0.0f,  xform ? xform->eDy : 0.0f};
  // Data from GetRegionData is canonical already and is mapped as it is; anything else is
  // merged into a region first.
  if (!identity && IsCanonicalBoxes(boxes.data(), boxes.size())) {
    return new Region(TransformCanonicalBoxes(boxes.data(), boxes.size(), map));
  }
  std::vector<TRect> rects;
  rects.reserve(boxes.size());
  for (const pixman_box32_t& b : boxes) rects.emplace_back(b.x1, b.y1, b.x2, b.y2);
  Region r = Region::FromBands(rects);  // region data is banded; anything else is merged
  if (!identity) r = r.Transformed(map.m11, map.m12, map.m21, map.m22, map.dx, map.dy);
  return new Region(std::move(r));
}

bool DeleteObject(HRGN rgn) {
  delete rgn;
  return rgn != nullptr;
}

bool PtInRegion(HRGN rgn, int x, int y) {
  return rgn && rgn->Contains(x, y);
}

bool EqualRgn(HRGN a, HRGN b) {
  return a && b && *a == *b;
}
