// Copying pixels between bitmaps: Draw, StretchDraw, CopyRect and DrawMasked. Scaling picks the
// nearest source pixel of each destination pixel centre; the copy mode combines source, destination
// and the destination brush as a ternary raster operation. Between colour and monochrome
// bitmaps two conversions apply: a colour pixel becomes white when it equals the
// source's background (its brush colour) and black otherwise; a monochrome pixel copied with
// CopyRect becomes the destination's background (white) or text colour (black).
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>

#include "platform/graphics/CanvasRaster.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TCanvas.h"

namespace {

struct BlitSpec {
  TRect Dest;  // device coordinates, possibly mirrored (Right < Left or Bottom < Top)
  const TBitmap* Src = nullptr;
  TRect SrcRect;  // source pixel coordinates, possibly mirrored
  TCopyMode Mode = cmSrcCopy;
  std::optional<std::uint32_t> TransparentKey;
  // Colour conversions (see the file comment).
  bool ToMono = false;
  std::uint32_t SrcBackground = 0xFFFFFF;
  bool FromMono = false;
  std::uint32_t MonoWhite = 0xFFFFFF;
  std::uint32_t MonoBlack = 0;
};

// Source coordinate of destination offset i (0 .. |w| - 1) along one axis.
int SourceCoord(int i, int w, int s0, int s1) {
  const std::int64_t aw = std::abs(w), sw = s1 - s0;
  std::int64_t num = (2 * std::int64_t(i) + 1) * sw;
  if (w < 0) num = (2 * aw - 2 * std::int64_t(i) - 1) * sw;
  std::int64_t q = num / (2 * aw);
  if (num < 0 && q * 2 * aw != num) --q;  // floor for mirrored sources
  return int(s0 + q);
}

std::uint32_t Convert(const BlitSpec& b, std::uint32_t s) {
  s &= 0xFFFFFF;
  if (b.ToMono) return s == b.SrcBackground ? 0xFFFFFF : 0;
  if (b.FromMono) return s == 0 ? b.MonoBlack : b.MonoWhite;
  return s;
}

void Blit(TCanvas& canvas, TBitmap* dst, const BlitSpec& b, std::uint32_t pattern) {
  if (!dst || !b.Src || b.Src->Empty()) return;
  const TRect clip = canvas.DeviceClip();
  const TRect dn = b.Dest.Normalized();
  const TRect area = dn.Intersect(clip);
  if (area.IsEmpty() || b.SrcRect.Width() == 0 || b.SrcRect.Height() == 0) return;
  const int w = b.Dest.Width(), h = b.Dest.Height();
  // Copying a bitmap onto itself reads from a snapshot.
  std::unique_ptr<TBitmap> snapshot;
  const TBitmap* src = b.Src;
  if (src == dst) {
    snapshot = std::make_unique<TBitmap>();
    snapshot->Assign(dst);
    src = snapshot.get();
  }
  const unsigned rop = (b.Mode >> 16) & 0xFF;
  const bool palette = !dst->Palette().empty();
  const bool plain = rop == 0xCC && !palette && !b.TransparentKey && !b.ToMono && !b.FromMono;
  std::uint32_t lastIn = ~0u, lastOut = 0;
  std::vector<int> sxs(std::size_t(area.Width()));
  for (int x = area.Left; x < area.Right; ++x)
    sxs[std::size_t(x - area.Left)] = SourceCoord(x - dn.Left, w, b.SrcRect.Left, b.SrcRect.Right);
  for (int y = area.Top; y < area.Bottom; ++y) {
    const int sy = SourceCoord(y - dn.Top, h, b.SrcRect.Top, b.SrcRect.Bottom);
    if (sy < 0 || sy >= src->Height()) continue;
    const std::uint32_t* srow = src->ScanLine(sy);
    std::uint32_t* drow = dst->ScanLine(y);
    if (plain) {
      // The common case: a straight copy of colour pixels.
      for (int x = area.Left; x < area.Right; ++x) {
        const int sx = sxs[std::size_t(x - area.Left)];
        if (sx >= 0 && sx < src->Width()) drow[x] = srow[sx] & 0xFFFFFF;
      }
      continue;
    }
    for (int x = area.Left; x < area.Right; ++x) {
      const int sx = sxs[std::size_t(x - area.Left)];
      if (sx < 0 || sx >= src->Width()) continue;
      const std::uint32_t raw = srow[sx] & 0xFFFFFF;
      if (b.TransparentKey && raw == *b.TransparentKey) continue;
      const std::uint32_t s = Convert(b, raw);
      std::uint32_t v = rop == 0xCC ? s : raster::Rop3(rop, pattern, s, drow[x] & 0xFFFFFF);
      if (palette) {
        if (v != lastIn) lastIn = v, lastOut = dst->MapPixel(v);
        v = lastOut;
      }
      drow[x] = v;
    }
  }
}

}  // namespace

void TCanvas::Draw(int X, int Y, TBitmap* Graphic) {
  if (!Graphic) return;
  StretchDraw(TRect(X, Y, X + Graphic->Width(), Y + Graphic->Height()), Graphic);
}

void TCanvas::StretchDraw(const TRect& Rect, TBitmap* Graphic) {
  if (!Graphic || Graphic->Empty() || !FBitmap) return;
  BlitSpec b;
  b.Dest = Rect.Offset(FOrigin.x, FOrigin.y);
  b.Src = Graphic;
  b.SrcRect = TRect(0, 0, Graphic->Width(), Graphic->Height());
  b.Mode = FCopyMode;
  if (Graphic->Transparent()) {
    b.TransparentKey = ColorToPixel(Graphic->TransparentColor());
    b.Mode = cmSrcCopy;
  }
  // A monochrome picture is drawn in black and white; a colour one turns monochrome against
  // its own background colour.
  const bool srcMono = Graphic->Monochrome(), dstMono = FBitmap->Monochrome();
  b.ToMono = dstMono && !srcMono;
  if (b.ToMono) b.SrcBackground = ColorToPixel(Graphic->Canvas()->Brush->Color());
  Blit(*this, FBitmap, b, ColorToPixel(Brush->Color()));
  Changed();
}

void TCanvas::CopyRect(const TRect& Dest, TCanvas* Canvas, const TRect& Source) {
  if (!Canvas || !Canvas->FBitmap || !FBitmap) return;
  BlitSpec b;
  b.Dest = Dest.Offset(FOrigin.x, FOrigin.y);
  b.Src = Canvas->FBitmap;
  b.SrcRect = Source.Offset(Canvas->FOrigin.x, Canvas->FOrigin.y);
  b.Mode = FCopyMode;
  const bool srcMono = b.Src->Monochrome(), dstMono = FBitmap->Monochrome();
  b.ToMono = dstMono && !srcMono;
  b.SrcBackground = ColorToPixel(Canvas->Brush->Color());
  b.FromMono = srcMono && !dstMono;
  b.MonoWhite = ColorToPixel(Brush->Color());
  b.MonoBlack = ColorToPixel(Font->Color());
  Blit(*this, FBitmap, b, ColorToPixel(Brush->Color()));
  Changed();
}

void TCanvas::DrawMasked(int X, int Y, const TBitmap* Image, std::span<const std::uint8_t> Mask) {
  if (!Image || Image->Empty() || !FBitmap) return;
  const int w = Image->Width(), h = Image->Height();
  if (Mask.size() < std::size_t(w) * std::size_t(h)) return;
  // Device place of the image's top-left, kept in range so that far-off places clip away.
  const auto place = [](std::int64_t v) {
    return int(std::clamp<std::int64_t>(v, -(std::int64_t(1) << 30), std::int64_t(1) << 30));
  };
  const int dx = place(std::int64_t(X) + FOrigin.x), dy = place(std::int64_t(Y) + FOrigin.y);
  const TRect area = TRect(dx, dy, dx + w, dy + h).Intersect(DeviceClip());
  if (area.IsEmpty()) return;
  std::unique_ptr<TBitmap> snapshot;  // drawing a bitmap onto itself reads a copy
  if (Image == FBitmap) {
    snapshot = std::make_unique<TBitmap>();
    snapshot->Assign(FBitmap);
    Image = snapshot.get();
  }
  const bool palette = !FBitmap->Palette().empty();
  std::uint32_t lastIn = ~0u, lastOut = 0;
  for (int y = area.Top; y < area.Bottom; ++y) {
    const std::uint32_t* srow = Image->ScanLine(y - dy);
    const std::uint8_t* mrow = Mask.data() + std::size_t(y - dy) * std::size_t(w);
    std::uint32_t* drow = FBitmap->ScanLine(y);
    for (int x = area.Left; x < area.Right; ++x) {
      if (!mrow[x - dx]) continue;
      std::uint32_t v = srow[x - dx] & 0xFFFFFF;
      if (palette) {
        if (v != lastIn) lastIn = v, lastOut = FBitmap->MapPixel(v);
        v = lastOut;
      }
      drow[x] = v;
    }
  }
  Changed();
}
