// The canvas state (tools, origin, clip, save stack), pixel access and rectangle fills.
#include "platform/graphics/TCanvas.h"

#include <algorithm>

#include "platform/graphics/CanvasRaster.h"
#include "platform/graphics/TBitmap.h"

// A saved state holds its own tool objects, not pointers to the canvas's, so later edits to Pen,
// Brush or Font leave it as it was. The target bitmap is not part of it.
struct TCanvas::State {
  TPen Pen;
  TBrush Brush;
  TFont Font;
  TCopyMode CopyMode;
  TPoint PenPos;
  TPoint Origin;
  bool HasClip;
  TRect Clip;
};

namespace raster {

// The row test comes first, so y + 1 is at most Clip.Bottom and cannot overflow.
void FillSpan(const Surface& s, int y, int x0, int x1, std::uint32_t pixel, TPenMode mode) {
  if (y < s.Clip.Top || y >= s.Clip.Bottom) return;
  FillBox(s, {x0, y, x1, y + 1}, pixel, mode);
}

// Clips box to s.Clip and nothing more: the row pointer is unchecked, so s.Clip must lie inside
// the bitmap. With pmCopy the pixel is written as given, so callers map it to the palette
// beforehand.
void FillBox(const Surface& s, TRect box, std::uint32_t pixel, TPenMode mode) {
  box = box.Intersect(s.Clip);
  if (box.IsEmpty()) return;
  const std::ptrdiff_t stride = s.Bitmap->Width();
  std::uint32_t* row = s.Bitmap->PixelData().data() + box.Top * stride;
  for (int y = box.Top; y < box.Bottom; ++y, row += stride) {
    if (mode == pmCopy) {
      std::fill(row + box.Left, row + box.Right, pixel);
      continue;
    }
    for (int x = box.Left; x < box.Right; ++x) {
      // Mixing two palette colours bit by bit can give one outside the palette, so the result is
      // mapped again.
      const std::uint32_t v = Rop2(mode, pixel, row[x]);
      row[x] = s.Palette ? s.Bitmap->MapPixel(v) : v;
    }
  }
}

}  // namespace raster

TCanvas::TCanvas(TBitmap* Target)
    : Pen(new TPen), Brush(new TBrush), Font(new TFont), FBitmap(Target) {}

TCanvas::~TCanvas() {
  delete Pen;
  delete Brush;
  delete Font;
}

void TCanvas::SetBitmap(TBitmap* Target) {
  FBitmap = Target;
}

void TCanvas::Changed() {
  if (OnChange) OnChange(this);
}

TPoint TCanvas::SetViewportOrg(TPoint Value) {
  const TPoint old = FOrigin;
  FOrigin = Value;
  return old;
}

TRect TCanvas::DeviceClip() const {
  if (!FBitmap) return {};
  const TRect whole(0, 0, FBitmap->Width(), FBitmap->Height());
  return FHasClip ? FClip.Intersect(whole) : whole;
}

TRect TCanvas::ClipRect() const {
  const TRect r = DeviceClip();
  if (r.IsEmpty()) return {};
  return r.Offset(-FOrigin.x, -FOrigin.y);
}

// The clip is kept in device coordinates, so moving the origin later does not move it. With origin
// (10, 20), the rectangle (0, 0, 5, 5) is stored as (10, 20, 15, 25).
void TCanvas::SetClipRect(const TRect& Rect) {
  FHasClip = true;
  FClip = Rect.Normalized().Offset(FOrigin.x, FOrigin.y);
}

void TCanvas::IntersectClipRect(const TRect& Rect) {
  const TRect r = Rect.Normalized().Offset(FOrigin.x, FOrigin.y);
  if (!FHasClip) {
    FHasClip = true;
    FClip = r;
  } else {
    FClip = FClip.Intersect(r);
  }
  // FHasClip stays true here: an empty clip blocks all drawing, while no clip means the whole
  // bitmap.
  if (FClip.IsEmpty()) FClip = {};
}

void TCanvas::ResetClip() {
  FHasClip = false;
  FClip = {};
}

int TCanvas::Save() {
  auto s = std::make_unique<State>();
  s->Pen.Assign(Pen);
  s->Brush.Assign(Brush);
  s->Font.Assign(Font);
  s->CopyMode = FCopyMode;
  s->PenPos = FPenPos;
  s->Origin = FOrigin;
  s->HasClip = FHasClip;
  s->Clip = FClip;
  FSaved.push_back(std::move(s));
  return static_cast<int>(FSaved.size());
}

bool TCanvas::Restore(int Level) {
  const int count = static_cast<int>(FSaved.size());
  // With three saves, -1 becomes 3 + 1 - 1 = 3 and -3 becomes 1; 0 and -4 fail the range check
  // below.
  if (Level < 0) Level = count + 1 + Level;
  if (Level < 1 || Level > count) return false;
  const State& s = *FSaved[static_cast<size_t>(Level - 1)];
  // Assigning into the existing tools keeps their addresses and raises their OnChange only where a
  // setting differs.
  Pen->Assign(const_cast<TPen*>(&s.Pen));
  Brush->Assign(const_cast<TBrush*>(&s.Brush));
  Font->Assign(const_cast<TFont*>(&s.Font));
  FCopyMode = s.CopyMode;
  FPenPos = s.PenPos;
  FOrigin = s.Origin;
  FHasClip = s.HasClip;
  FClip = s.Clip;
  // This must come last, since s refers to an entry dropped here. Restoring level 2 of 3 leaves
  // one save.
  FSaved.resize(static_cast<size_t>(Level - 1));
  return true;
}

TColor TCanvas::Pixels(int X, int Y) const {
  const TPoint p(X + FOrigin.x, Y + FOrigin.y);
  // Without a bitmap DeviceClip is empty, so this test also guards the FBitmap access below.
  if (!DeviceClip().Contains(p)) return -1;
  return PixelToColor(FBitmap->ScanLine(p.y)[p.x]);
}

void TCanvas::SetPixel(int X, int Y, TColor Value) {
  const TPoint p(X + FOrigin.x, Y + FOrigin.y);
  if (!DeviceClip().Contains(p)) return;
  FBitmap->ScanLine(p.y)[p.x] = FBitmap->MapPixel(ColorToPixel(Value));
  Changed();
}

void TCanvas::FillRect(const TRect& Rect) {
  // A mirrored rectangle covers right + 1 .. left (and bottom + 1 .. top), inclusive.
  TRect r = Rect;
  // Left = 5 and Right = 2 become 3 and 6, which fills columns 3, 4 and 5.
  if (r.Right < r.Left) r = {r.Right + 1, r.Top, r.Left + 1, r.Bottom};
  if (r.Bottom < r.Top) r = {r.Left, r.Bottom + 1, r.Right, r.Top + 1};
  if (Brush->Style() == bsClear || r.IsEmpty() || !FBitmap) return;
  const raster::Surface s{FBitmap, DeviceClip(), !FBitmap->Palette().empty()};
  if (!s.Valid()) return;
  raster::FillBox(s, r.Offset(FOrigin.x, FOrigin.y),
                  FBitmap->MapPixel(ColorToPixel(Brush->Color())), pmCopy);
  Changed();
}

// Unlike FillRect, a mirrored rectangle is simply normalized. The four strips lie inside the
// rectangle and overlap at the corners, which is harmless because pmCopy writes the same pixel
// twice.
void TCanvas::FrameRect(const TRect& Rect) {
  const TRect r = Rect.Normalized();
  if (r.IsEmpty() || Brush->Style() == bsClear || !FBitmap) return;
  const raster::Surface s{FBitmap, DeviceClip(), !FBitmap->Palette().empty()};
  if (!s.Valid()) return;
  const std::uint32_t px = FBitmap->MapPixel(ColorToPixel(Brush->Color()));
  const TRect d = r.Offset(FOrigin.x, FOrigin.y);
  raster::FillBox(s, {d.Left, d.Top, d.Right, d.Top + 1}, px, pmCopy);
  raster::FillBox(s, {d.Left, d.Bottom - 1, d.Right, d.Bottom}, px, pmCopy);
  raster::FillBox(s, {d.Left, d.Top, d.Left + 1, d.Bottom}, px, pmCopy);
  raster::FillBox(s, {d.Right - 1, d.Top, d.Right, d.Bottom}, px, pmCopy);
  Changed();
}
