// Text on the canvas: a line of 8-bit characters drawn glyph by glyph from the font engine.
// The text cell is the advance width by ascent + descent; glyphs are clipped to it, so what
// TextOut draws always lies inside TextExtent.
#include <algorithm>

#include "platform/graphics/CanvasRaster.h"
#include "platform/graphics/FontEngine.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TCanvas.h"

namespace {

int LineWidth(fonts::SizedFont& f, const AnsiString& text) {
  int w = 0;
  for (unsigned char ch : text) w += f.Advance(ch);
  return w;
}

// dst + (src - dst) * a / 255 per channel, rounded; red and blue travel together in one
// word and green in another, each product rounded by the shift form of a division by 255.
inline std::uint32_t Blend(std::uint32_t dst, std::uint32_t src, unsigned a) {
  const unsigned na = 255 - a;
  std::uint32_t rb = (src & 0xFF00FF) * a + (dst & 0xFF00FF) * na + 0x800080;
  std::uint32_t g = (src & 0x00FF00) * a + (dst & 0x00FF00) * na + 0x008000;
  rb = ((rb + ((rb >> 8) & 0xFF00FF)) >> 8) & 0xFF00FF;
  g = ((g + ((g >> 8) & 0x00FF00)) >> 8) & 0x00FF00;
  return rb | g;
}

// Draws the glyphs of text with the cell's top-left at device (x, y), inside clip.
void DrawGlyphs(TBitmap& bmp, const TRect& clip, fonts::SizedFont& f, const TFont& font, int x,
                int y, const AnsiString& text) {
  const std::uint32_t color = ColorToPixel(font.Color());
  const bool palette = !bmp.Palette().empty();
  const int baseline = y + f.Ascent;
  int pen = x;
  for (unsigned char ch : text) {
    const fonts::Glyph& g = f.GlyphOf(ch);
    const int gx = pen + g.Left, gy = baseline - g.Top;
    const TRect box = TRect(gx, gy, gx + g.Width, gy + g.Rows).Intersect(clip);
    for (int py = box.Top; py < box.Bottom; ++py) {
      std::uint32_t* row = bmp.ScanLine(py);
      const std::uint8_t* cov = g.Coverage.data() + std::ptrdiff_t(py - gy) * g.Width;
      // Branch-free: coverage 0 keeps the pixel and 255 takes the colour exactly.
      for (int px = box.Left; px < box.Right; ++px) row[px] = Blend(row[px], color, cov[px - gx]);
      if (palette)
        for (int px = box.Left; px < box.Right; ++px) row[px] = bmp.MapPixel(row[px]);
    }
    pen += g.Advance;
  }
  const std::uint32_t line = bmp.MapPixel(color);
  const raster::Surface s{&bmp, clip, palette};
  const int t = f.LineThickness;
  if (font.Style().Contains(fsUnderline))
    raster::FillBox(s, {x, baseline + f.UnderlinePos, pen, baseline + f.UnderlinePos + t}, line,
                    pmCopy);
  if (font.Style().Contains(fsStrikeOut))
    raster::FillBox(s, {x, baseline - f.StrikePos, pen, baseline - f.StrikePos + t}, line, pmCopy);
}

}  // namespace

TSize TCanvas::TextExtent(const AnsiString& Text) {
  auto f = fonts::Acquire(*Font);
  return {LineWidth(*f, Text), f->Ascent + f->Descent};
}

void TCanvas::TextOut(int X, int Y, const AnsiString& Text) {
  if (!FBitmap) return;
  auto f = fonts::Acquire(*Font);
  const TRect cell(X + FOrigin.x, Y + FOrigin.y, X + FOrigin.x + LineWidth(*f, Text),
                   Y + FOrigin.y + f->Ascent + f->Descent);
  const TRect clip = cell.Intersect(DeviceClip());
  if (clip.IsEmpty()) return;
  if (Brush->Style() != bsClear) {
    const raster::Surface s{FBitmap, clip, !FBitmap->Palette().empty()};
    raster::FillBox(s, clip, FBitmap->MapPixel(ColorToPixel(Brush->Color())), pmCopy);
  }
  DrawGlyphs(*FBitmap, clip, *f, *Font, cell.Left, cell.Top, Text);
  Changed();
}

void TCanvas::TextRect(const TRect& Rect, int X, int Y, const AnsiString& Text) {
  if (!FBitmap) return;
  auto f = fonts::Acquire(*Font);
  const TRect area = Rect.Normalized().Offset(FOrigin.x, FOrigin.y).Intersect(DeviceClip());
  if (area.IsEmpty()) return;
  if (Brush->Style() != bsClear) {
    const raster::Surface s{FBitmap, area, !FBitmap->Palette().empty()};
    raster::FillBox(s, area, FBitmap->MapPixel(ColorToPixel(Brush->Color())), pmCopy);
  }
  const int x = X + FOrigin.x, y = Y + FOrigin.y;
  const TRect cell(x, y, x + LineWidth(*f, Text), y + f->Ascent + f->Descent);
  const TRect clip = cell.Intersect(area);
  if (!clip.IsEmpty()) DrawGlyphs(*FBitmap, clip, *f, *Font, x, y, Text);
  Changed();
}
