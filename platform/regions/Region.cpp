// The Region value type: lifecycle, construction from rectangles and masks, the set
// operations (all through Combine, on pixman's regions) and the queries.
#include "platform/regions/Region.h"

#include <algorithm>
#include <new>

#include "platform/regions/RegionBands.h"

namespace {

enum class SetOp { Union, Xor };

pixman_region32_t* SharedEmpty() {
  static pixman_region32_t empty = [] {
    pixman_region32_t r;
    pixman_region32_init(&r);
    return r;
  }();
  return &empty;
}

void CheckAlloc(pixman_bool_t ok) {
  if (!ok) throw std::bad_alloc();
}

bool Overlap(const pixman_box32_t& a, const pixman_box32_t& b) {
  return a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2;
}

Region CopyOf(pixman_region32_t* r) {
  pixman_region32_t dst;
  pixman_region32_init(&dst);
  CheckAlloc(pixman_region32_copy(&dst, r));
  return RegionAccess::Adopt(std::move(dst));
}

// a OR b (or a XOR b) for regions that share no pixel, when one lies wholly above the
// other: their band lists one after the other, without pixman's band-by-band merge.
bool Stack(pixman_region32_t* a, pixman_region32_t* b, Region& out) {
  if (!pixman_region32_not_empty(a) || !pixman_region32_not_empty(b)) return false;
  if (a->extents.y2 <= b->extents.y1) {
    out = StackRegions(a, b);
  } else if (b->extents.y2 <= a->extents.y1) {
    out = StackRegions(b, a);
  } else {
    return false;
  }
  return true;
}

// a XOR b. The frames of the window animation mostly combine a shape with one rectangle (the
// whole window) or with a shape beside it, so those cases take a short cut: one pass over the
// shape's bands, the band lists one after the other for shapes one above the other, or pixman's
// union for shapes whose extents do not meet. Everything else is one sweep over both band
// lists.
Region Xor(pixman_region32_t* a, pixman_region32_t* b) {
  if (!pixman_region32_not_empty(a)) return CopyOf(b);
  if (!pixman_region32_not_empty(b)) return CopyOf(a);
  Region stacked;
  if (Stack(a, b, stacked)) return stacked;
  if (pixman_region32_n_rects(a) == 1) return XorWithBox(b, a->extents);
  if (pixman_region32_n_rects(b) == 1) return XorWithBox(a, b->extents);
  // Regions whose extents do not meet share no pixel: their union is their exclusive or.
  if (!Overlap(a->extents, b->extents)) return UnionRegions(a, b);
  return XorRegions(a, b);
}

// The one engine behind every set operation: dst := a OP b on pixman regions.
Region Combine(const Region& a, const Region& b, SetOp op) {
  pixman_region32_t* ra = RegionAccess::Get(a);
  pixman_region32_t* rb = RegionAccess::Get(b);
  if (op == SetOp::Xor) return Xor(ra, rb);
  if (!pixman_region32_not_empty(ra)) return CopyOf(rb);
  if (!pixman_region32_not_empty(rb)) return CopyOf(ra);
  Region stacked;
  if (Stack(ra, rb, stacked)) return stacked;
  return UnionRegions(ra, rb);
}

// True when the rectangles are y-x banded: bands in order without overlap, rectangles of a
// band sharing top and bottom and sorted left to right without overlap.
bool IsBanded(const std::vector<TRect>& rects) {
  for (size_t i = 1; i < rects.size(); ++i) {
    const TRect& p = rects[i - 1];
    const TRect& c = rects[i];
    bool sameBand = c.Top == p.Top && c.Bottom == p.Bottom;
    if (sameBand ? c.Left < p.Right : c.Top < p.Bottom) return false;
  }
  return true;
}

}  // namespace

// ---- storage -------------------------------------------------------------------------------

void Region::Free::operator()(pixman_region32* r) const {
  ReleaseStorage(r);
  pixman_region32_fini(r);
  delete r;
}

pixman_region32_t* RegionAccess::Get(const Region& r) {
  return r.FRgn ? r.FRgn.get() : SharedEmpty();
}

Region RegionAccess::Adopt(pixman_region32_t&& r) {
  if (!pixman_region32_not_empty(&r)) {  // empty regions hold no storage
    pixman_region32_fini(&r);
    return Region();
  }
  return Region(Region::Ptr(new pixman_region32_t(r)));
}

Region::Region() = default;
Region::Region(Ptr p) : FRgn(std::move(p)) {}
Region::Region(Region&& o) noexcept = default;
Region& Region::operator=(Region&& o) noexcept = default;
Region::~Region() = default;

Region::Region(const Region& o) {
  if (!o.FRgn) return;
  pixman_region32_t r;
  pixman_region32_init(&r);
  if (!pixman_region32_copy(&r, o.FRgn.get())) {
    pixman_region32_fini(&r);
    throw std::bad_alloc();
  }
  *this = RegionAccess::Adopt(std::move(r));
}

Region& Region::operator=(const Region& o) {
  if (this != &o) *this = Region(o);
  return *this;
}

// ---- construction --------------------------------------------------------------------------

Region Region::FromRect(int l, int t, int r, int b) {
  TRect n = TRect(l, t, r, b).Normalized();
  if (n.IsEmpty()) return Region();
  pixman_box32_t box{n.Left, n.Top, n.Right, n.Bottom};
  return RegionAccess::FromCanonicalBoxes(&box, 1);
}

Region Region::FromRects(const std::vector<TRect>& anyRects) {
  std::vector<pixman_box32_t> boxes;
  boxes.reserve(anyRects.size());
  for (const TRect& r : anyRects) {
    if (!r.IsEmpty()) boxes.push_back({r.Left, r.Top, r.Right, r.Bottom});
  }
  pixman_region32_t rgn;
  if (!pixman_region32_init_rects(&rgn, boxes.data(), static_cast<int>(boxes.size()))) {
    throw std::bad_alloc();
  }
  return RegionAccess::Adopt(std::move(rgn));
}

Region Region::FromBands(const std::vector<TRect>& banded) {
  if (!IsBanded(banded)) return FromRects(banded);
  BandBuilder builder;
  std::vector<TSpan> spans;
  for (size_t i = 0; i < banded.size();) {
    size_t j = i;
    spans.clear();
    for (; j < banded.size() && banded[j].Top == banded[i].Top; ++j) {
      spans.push_back({banded[j].Left, banded[j].Right});
    }
    builder.AddBand(banded[i].Top, banded[i].Bottom, spans.data(), static_cast<int>(spans.size()));
    i = j;
  }
  return builder.Finish();
}

Region Region::FromMask(const std::vector<uint8_t>& mask, int w, int h, int originX, int originY) {
  BandBuilder builder;
  std::vector<TSpan> spans;
  if (w <= 0 || h <= 0 || mask.size() < static_cast<size_t>(w) * h) return Region();
  for (int y = 0; y < h; ++y) {
    const uint8_t* row = mask.data() + static_cast<size_t>(y) * w;
    spans.clear();
    for (int x = 0; x < w;) {
      if (!row[x]) {
        ++x;
        continue;
      }
      int start = x;
      while (x < w && row[x]) ++x;
      spans.push_back({originX + start, originX + x});
    }
    builder.AddRow(originY + y, spans);
  }
  return builder.Finish();
}

// ---- operations ----------------------------------------------------------------------------

Region Region::Union(const Region& o) const {
  return Combine(*this, o, SetOp::Union);
}
Region Region::Xor(const Region& o) const {
  return Combine(*this, o, SetOp::Xor);
}

Region Region::Offset(int dx, int dy) const {
  Region r(*this);
  r.OffsetInPlace(dx, dy);
  return r;
}

void Region::OffsetInPlace(int dx, int dy) {
  if (FRgn) pixman_region32_translate(FRgn.get(), dx, dy);
}

// ---- queries -------------------------------------------------------------------------------

bool Region::IsEmpty() const {
  return !FRgn;
}

TRect Region::Extents() const {
  if (!FRgn) return TRect();
  const pixman_box32_t& e = FRgn->extents;
  return TRect(e.x1, e.y1, e.x2, e.y2);
}

bool Region::Contains(int x, int y) const {
  return FRgn && pixman_region32_contains_point(FRgn.get(), x, y, nullptr);
}

int64_t Region::PixelCount() const {
  int n = 0;
  const pixman_box32_t* b = pixman_region32_rectangles(RegionAccess::Get(*this), &n);
  int64_t sum = 0;
  for (int i = 0; i < n; ++i) sum += int64_t(b[i].x2 - b[i].x1) * (b[i].y2 - b[i].y1);
  return sum;
}

std::vector<TRect> Region::Rects() const {
  int n = 0;
  const pixman_box32_t* b = pixman_region32_rectangles(RegionAccess::Get(*this), &n);
  std::vector<TRect> out;
  out.reserve(n);
  for (int i = 0; i < n; ++i) out.emplace_back(b[i].x1, b[i].y1, b[i].x2, b[i].y2);
  return out;
}

int Region::RectCount() const {
  return pixman_region32_n_rects(RegionAccess::Get(*this));
}

std::vector<uint8_t> Region::ToMask(const TRect& area) const {
  int w = std::max(0, area.Width()), h = std::max(0, area.Height());
  std::vector<uint8_t> mask(static_cast<size_t>(w) * h, 0);
  for (const TRect& r : Rects()) {
    TRect c = r.Intersect(area);
    for (int y = c.Top; y < c.Bottom; ++y) {
      uint8_t* row = mask.data() + static_cast<size_t>(y - area.Top) * w;
      std::fill(row + (c.Left - area.Left), row + (c.Right - area.Left), uint8_t{1});
    }
  }
  return mask;
}

bool IsCanonicalBoxes(const pixman_box32_t* rs, size_t n) {
  for (size_t i = 0; i < n; ++i) {
    if (rs[i].x2 <= rs[i].x1 || rs[i].y2 <= rs[i].y1) return false;
    if (i == 0) continue;
    const pixman_box32_t& p = rs[i - 1];
    bool sameBand = rs[i].y1 == p.y1 && rs[i].y2 == p.y2;
    if (sameBand ? rs[i].x1 <= p.x2 : rs[i].y1 < p.y2) return false;
  }
  // Neighbouring bands that touch must differ in their spans.
  size_t prev = 0, cur = 0;
  while (cur < n && rs[cur].y1 == rs[0].y1) ++cur;
  while (cur < n) {
    size_t next = cur;
    while (next < n && rs[next].y1 == rs[cur].y1) ++next;
    if (rs[prev].y2 == rs[cur].y1 && next - cur == cur - prev) {
      bool same = true;
      for (size_t k = 0; k < next - cur && same; ++k) {
        same = rs[prev + k].x1 == rs[cur + k].x1 && rs[prev + k].x2 == rs[cur + k].x2;
      }
      if (same) return false;
    }
    prev = cur;
    cur = next;
  }
  return true;
}

bool Region::SelfCheck() const {
  if (!FRgn) return true;
  if (!pixman_region32_selfcheck(FRgn.get())) return false;
  int n = 0;
  const pixman_box32_t* rs = pixman_region32_rectangles(FRgn.get(), &n);
  if (n == 0 || !IsCanonicalBoxes(rs, n)) return false;
  pixman_box32_t ext{rs[0].x1, rs[0].y1, rs[0].x2, rs[n - 1].y2};
  for (int i = 0; i < n; ++i) {
    ext.x1 = std::min(ext.x1, rs[i].x1);
    ext.x2 = std::max(ext.x2, rs[i].x2);
  }
  const pixman_box32_t& e = FRgn->extents;
  return ext.x1 == e.x1 && ext.y1 == e.y1 && ext.x2 == e.x2 && ext.y2 == e.y2;
}

bool operator==(const Region& a, const Region& b) {
  if (a.IsEmpty() || b.IsEmpty()) return a.IsEmpty() == b.IsEmpty();
  return pixman_region32_equal(RegionAccess::Get(a), RegionAccess::Get(b));
}
