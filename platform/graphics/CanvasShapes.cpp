// Outlined and filled shapes: rectangles, ellipses, polygons and lines. Fills use the brush,
// outlines the pen, both combined with the destination through the pen mode.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/graphics/CanvasRaster.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TCanvas.h"

namespace {

// 8 x 8 hatch patterns of the hatched brush styles, one byte per row (bit 7 = left column).
const std::uint8_t kHatch[6][8] = {
    {0x00, 0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00},  // horizontal
    {0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08},  // vertical
    {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01},  // forward diagonal
    {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80},  // backward diagonal
    {0x08, 0x08, 0x08, 0x08, 0xFF, 0x08, 0x08, 0x08},  // cross
    {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81},  // diagonal cross
};

// Dash patterns of the styled one-pixel pens: lengths of alternating on and off runs.
const std::vector<int>& DashPattern(TPenStyle style) {
  static const std::vector<int> solid{};
  static const std::vector<int> dash{18, 6};
  static const std::vector<int> dot{3, 3};
  static const std::vector<int> dashDot{9, 6, 3, 6};
  static const std::vector<int> dashDotDot{9, 3, 3, 3, 3, 3};
  switch (style) {
    case psDash:
      return dash;
    case psDot:
      return dot;
    case psDashDot:
      return dashDot;
    case psDashDotDot:
      return dashDotDot;
    default:
      return solid;
  }
}

// Everything a shape needs to write device pixels.
struct Painter {
  raster::Surface S;
  TPoint Origin;
  TPenMode Mode = pmCopy;
  bool HasPen = false;
  bool HasBrush = false;
  int PenWidth = 1;
  TPenStyle PenStyle = psSolid;
  std::uint32_t PenPixel = 0;
  std::uint32_t BrushPixel = 0;
  TBrushStyle BrushStyle = bsSolid;
  int DashPos = 0;

  Painter(TCanvas& c, TBitmap* bmp) {
    if (!bmp) return;
    S = {bmp, c.DeviceClip(), !bmp->Palette().empty()};
    Origin = c.ViewportOrg();
    Mode = c.Pen->Mode();
    HasPen = c.Pen->Style() != psClear;
    PenWidth = c.Pen->Width();
    PenStyle = c.Pen->Style();
    PenPixel = bmp->MapPixel(ColorToPixel(c.Pen->Color()));
    HasBrush = c.Brush->Style() != bsClear;
    BrushStyle = c.Brush->Style();
    BrushPixel = bmp->MapPixel(ColorToPixel(c.Brush->Color()));
  }

  // The logical rows [first, last) that can reach the clip rectangle.
  int FirstRow(int top) const { return std::max(top, S.Clip.Top - Origin.y - PenWidth); }
  int LastRow(int bottom) const { return std::min(bottom, S.Clip.Bottom - Origin.y + PenWidth); }

  // Brush span in logical coordinates [x0, x1) of row y.
  void BrushSpan(int y, int x0, int x1) const {
    if (!HasBrush) return;
    const int dy = y + Origin.y;
    if (BrushStyle == bsSolid) {
      raster::FillSpan(S, dy, x0 + Origin.x, x1 + Origin.x, BrushPixel, Mode);
      return;
    }
    const std::uint8_t bits = kHatch[BrushStyle - bsHorizontal][dy & 7];
    for (int x = x0 + Origin.x; x < x1 + Origin.x; ++x)
      if (bits & (0x80 >> (x & 7))) raster::FillSpan(S, dy, x, x + 1, BrushPixel, Mode);
  }

  void PenBox(int x0, int y0, int x1, int y1) const {
    raster::FillBox(S, TRect(x0, y0, x1, y1).Offset(Origin.x, Origin.y), PenPixel, Mode);
  }

  // One point of a line: a square of the pen width centred on (x, y); styled thin pens skip
  // the pixels in the gaps of their dash pattern.
  void PenDot(int x, int y) {
    const std::vector<int>& pattern = DashPattern(PenStyle);
    if (!pattern.empty() && PenWidth == 1) {
      int period = 0;
      for (int n : pattern) period += n;
      int pos = DashPos++ % period, k = 0;
      while (pos >= pattern[static_cast<size_t>(k)]) pos -= pattern[static_cast<size_t>(k++)];
      if (k % 2 == 1) return;
    }
    const int h = (PenWidth - 1) / 2;
    PenBox(x - h, y - h, x - h + PenWidth, y - h + PenWidth);
  }

  // Bresenham line from (x0, y0) to (x1, y1); the end point only when `last` is set. A line
  // whose box misses the clip rectangle is skipped without walking it.
  void Line(int x0, int y0, int x1, int y1, bool last) {
    const TRect box = TRect(std::min(x0, x1) - PenWidth, std::min(y0, y1) - PenWidth,
                            std::max(x0, x1) + PenWidth + 1, std::max(y0, y1) + PenWidth + 1)
                          .Offset(Origin.x, Origin.y);
    if (box.Intersect(S.Clip).IsEmpty()) return;
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
      const bool atEnd = x0 == x1 && y0 == y1;
      if (atEnd && !last) break;
      PenDot(x0, y0);
      if (atEnd) break;
      const int e2 = 2 * err;
      if (e2 >= dy) {
        err += dy;
        x0 += sx;
      }
      if (e2 <= dx) {
        err += dx;
        y0 += sy;
      }
    }
  }
};

// The columns [x0, x1) of row y that lie inside the ellipse inscribed in box (exclusive far
// edges): pixel centres within the ellipse.
bool EllipseSpan(const TRect& box, int y, int& x0, int& x1) {
  const double rx = box.Width() / 2.0, ry = box.Height() / 2.0;
  if (rx <= 0 || ry <= 0) return false;
  const double cx = (box.Left + box.Right) / 2.0, cy = (box.Top + box.Bottom) / 2.0;
  const double dy = (y + 0.5 - cy) / ry;
  if (dy * dy >= 1.0) return false;
  const double half = rx * std::sqrt(1.0 - dy * dy);
  x0 = static_cast<int>(std::ceil(cx - half - 0.5));
  x1 = static_cast<int>(std::floor(cx + half - 0.5)) + 1;
  return x0 < x1;
}

}  // namespace

void TCanvas::MoveTo(int X, int Y) {
  FPenPos = {X, Y};
}

void TCanvas::LineTo(int X, int Y) {
  Painter p(*this, FBitmap);
  if (p.S.Valid() && p.HasPen) p.Line(FPenPos.x, FPenPos.y, X, Y, false);
  FPenPos = {X, Y};
  Changed();
}

void TCanvas::Polyline(std::span<const TPoint> Points) {
  Painter p(*this, FBitmap);
  if (!p.S.Valid() || !p.HasPen || Points.size() < 2) return;
  for (size_t i = 1; i < Points.size(); ++i)
    p.Line(Points[i - 1].x, Points[i - 1].y, Points[i].x, Points[i].y, false);
  Changed();
}

void TCanvas::Rectangle(int X1, int Y1, int X2, int Y2) {
  Painter p(*this, FBitmap);
  const TRect r = TRect(X1, Y1, X2, Y2).Normalized();
  if (!p.S.Valid() || r.IsEmpty()) return;
  if (!p.HasPen) {
    // Without an outline the fill stops one pixel short on the right and bottom.
    for (int y = p.FirstRow(r.Top); y < p.LastRow(r.Bottom - 1); ++y)
      p.BrushSpan(y, r.Left, r.Right - 1);
    Changed();
    return;
  }
  const int w = p.PenWidth;
  TRect outer = r;
  if (Pen->Style() != psInsideFrame && w > 1)
    outer = {r.Left - (w - 1) / 2, r.Top - (w - 1) / 2, r.Right + w / 2, r.Bottom + w / 2};
  const TRect inner(outer.Left + w, outer.Top + w, outer.Right - w, outer.Bottom - w);
  for (int y = p.FirstRow(inner.Top); y < p.LastRow(inner.Bottom); ++y)
    p.BrushSpan(y, inner.Left, inner.Right);
  if (inner.IsEmpty()) {
    p.PenBox(outer.Left, outer.Top, outer.Right, outer.Bottom);
  } else {
    p.PenBox(outer.Left, outer.Top, outer.Right, inner.Top);
    p.PenBox(outer.Left, inner.Bottom, outer.Right, outer.Bottom);
    p.PenBox(outer.Left, inner.Top, inner.Left, inner.Bottom);
    p.PenBox(inner.Right, inner.Top, outer.Right, inner.Bottom);
  }
  Changed();
}

void TCanvas::Ellipse(int X1, int Y1, int X2, int Y2) {
  Painter p(*this, FBitmap);
  TRect box = TRect(X1, Y1, X2, Y2).Normalized();
  if (!p.S.Valid()) return;
  if (!p.HasPen) {
    box = {box.Left, box.Top, box.Right - 1, box.Bottom - 1};
    for (int y = p.FirstRow(box.Top), x0, x1; y < p.LastRow(box.Bottom); ++y)
      if (EllipseSpan(box, y, x0, x1)) p.BrushSpan(y, x0, x1);
    Changed();
    return;
  }
  const int w = p.PenWidth;
  const TRect inner(box.Left + w, box.Top + w, box.Right - w, box.Bottom - w);
  for (int y = p.FirstRow(box.Top); y < p.LastRow(box.Bottom); ++y) {
    int x0, x1, i0, i1;
    if (!EllipseSpan(box, y, x0, x1)) continue;
    if (inner.IsEmpty() || !EllipseSpan(inner, y, i0, i1)) {
      p.PenBox(x0, y, x1, y + 1);
      continue;
    }
    p.BrushSpan(y, i0, i1);
    p.PenBox(x0, y, i0, y + 1);
    p.PenBox(i1, y, x1, y + 1);
  }
  Changed();
}

void TCanvas::Polygon(std::span<const TPoint> Points) {
  Painter p(*this, FBitmap);
  if (!p.S.Valid() || Points.empty()) return;
  if (p.HasBrush && Points.size() >= 3) {
    int top = Points[0].y, bottom = Points[0].y;
    for (const TPoint& pt : Points) {
      top = std::min(top, pt.y);
      bottom = std::max(bottom, pt.y);
    }
    std::vector<double> xs;
    for (int y = p.FirstRow(top); y < p.LastRow(bottom); ++y) {
      // Even-odd fill sampled at the pixels' top-left corners, like the rectangle fill: a
      // pixel on a left or top edge is inside, one on a right or bottom edge is not.
      const double yc = y;
      xs.clear();
      for (size_t i = 0; i < Points.size(); ++i) {
        const TPoint a = Points[i], b = Points[(i + 1) % Points.size()];
        if ((a.y <= yc && b.y > yc) || (b.y <= yc && a.y > yc))
          xs.push_back(a.x + (yc - a.y) * (b.x - a.x) / double(b.y - a.y));
      }
      std::sort(xs.begin(), xs.end());
      for (size_t i = 0; i + 1 < xs.size(); i += 2)
        p.BrushSpan(y, int(std::ceil(xs[i])), int(std::ceil(xs[i + 1])));
    }
  }
  if (p.HasPen) {
    for (size_t i = 0; i < Points.size(); ++i) {
      const TPoint a = Points[i], b = Points[(i + 1) % Points.size()];
      p.Line(a.x, a.y, b.x, b.y, Points.size() == 1);
    }
  }
  Changed();
}
