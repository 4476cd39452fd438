/*
 * Measures, draws and positions the picture on a button. DrawCell takes the cell's size from
 * CellSize, picks a cell by state and copies it out with transparency, or hands a disabled glyph
 * without its own cell to DrawEmbossed, which works pixel by pixel. Place draws nothing: it
 * reduces the layout to one axis, along which glyph and caption follow each other, has AutoGaps
 * settle the gaps and returns the positions.
 */
#include "platform/stdctrls/ButtonGlyph.h"

#include <algorithm>

#include "platform/controls/TControl.h"

namespace glyphs {

TSize CellSize(const TBitmap* Glyph, int NumGlyphs) {
  if (Glyph == nullptr || Glyph->Empty()) return {};
  // The clamp rules out a division by zero. Columns left over by the division belong to no cell: a
  // strip 50 wide with 4 cells has cells of 12.
  const int n = std::clamp(NumGlyphs, 1, 4);
  return {Glyph->Width() / n, Glyph->Height()};
}

int CellCount(const TBitmap* Glyph, int NumGlyphs) {
  if (Glyph == nullptr || Glyph->Height() <= 0 || Glyph->Width() % Glyph->Height() != 0)
    return NumGlyphs;
  // A 64 x 16 strip gives 4 cells; 80 x 16 would give 5, so the caller's number stands.
  const int n = Glyph->Width() / Glyph->Height();
  return n >= 1 && n <= 4 ? n : NumGlyphs;
}

namespace {

// Every opaque pixel of the cell becomes a highlight one pixel down-right and a shadow on top,
// so a disabled glyph looks engraved.
void DrawEmbossed(TCanvas* Canvas, TBitmap* Glyph, int CellLeft, TSize Cell, int X, int Y) {
  const TColor transparent = Glyph->TransparentColor() & 0xFFFFFF;
  // The highlight pass covers the whole cell first, so the shadow pass wins wherever the two
  // overlap.
  for (int pass = 0; pass < 2; ++pass) {
    const int d = pass == 0 ? 1 : 0;
    const TColor color = pass == 0 ? clBtnHighlight : clBtnShadow;
    for (int y = 0; y < Cell.cy; ++y) {
      const std::uint32_t* row = Glyph->ScanLine(y);
      for (int x = 0; x < Cell.cx; ++x) {
        const TColor c = PixelToColor(row[CellLeft + x]);
        if (c == transparent) continue;
        // Only pixels darker than the light grey of a button face show.
        if (GetRValue(c) + GetGValue(c) + GetBValue(c) > 3 * 0xC0) continue;
        // The limit is on the sum of the channels, 576: pure yellow (510) is drawn, white (765) is
        // not.
        Canvas->SetPixel(X + x + d, Y + y + d, color);
      }
    }
  }
}

}  // namespace

void DrawCell(TCanvas* Canvas, TBitmap* Glyph, int NumGlyphs, TButtonState State, int X, int Y) {
  const TSize cell = CellSize(Glyph, NumGlyphs);
  // Also the way out for a null glyph, which must come before Glyph is used below.
  if (cell.cx == 0) return;
  const int n = std::clamp(NumGlyphs, 1, 4);
  int index = static_cast<int>(State);
  // The order of TButtonState is the order of the cells. In a strip of two, bsDown (2) has no cell
  // and falls back to 0.
  if (index >= n) index = 0;
  if (State == bsDisabled && index == 0) {
    DrawEmbossed(Canvas, Glyph, 0, cell, X, Y);
    return;
  }
  TBitmap piece(cell.cx, cell.cy);
  piece.Canvas()->CopyRect(TRect(0, 0, cell.cx, cell.cy), Glyph->Canvas(),
                           TRect(index * cell.cx, 0, (index + 1) * cell.cx, cell.cy));
  piece.SetTransparentMode(tmFixed);
  // Taken from the whole glyph, because the cut-out cell may have another colour in its own
  // corner.
  piece.SetTransparentColor(Glyph->TransparentColor());
  piece.SetTransparent(true);
  Canvas->Draw(X, Y, &piece);
}

Placement Place(const TRect& Client, TSize GlyphSize, TSize TextSize, TButtonLayout Layout,
                int Margin, int Spacing) {
  // A gap wider than the largest control only moves the glyph out of sight; bounding it keeps
  // the sums below within int.
  Margin = std::min(Margin, kMaxControlSize);
  Spacing = std::min(Spacing, kMaxControlSize);
  const bool horizontal = Layout == blGlyphLeft || Layout == blGlyphRight;
  const int clientAlong = horizontal ? Client.Width() : Client.Height();
  const int glyphAlong = horizontal ? GlyphSize.cx : GlyphSize.cy;
  const int textAlong = horizontal ? TextSize.cx : TextSize.cy;
  if (glyphAlong == 0 || textAlong == 0) Spacing = 0;
  // The free room is negative when the contents do not fit: a glyph of 16 and a caption of 30 in
  // 20 pixels leave -26. The clamps below keep such a case from giving negative gaps.
  const TFaceGaps gaps = AutoGaps(clientAlong - glyphAlong - textAlong, Margin, Spacing);
  const int margin = std::max(0, gaps.Margin);
  const int spacing = std::max(0, gaps.Spacing);

  const int cx = Client.Left + (Client.Width() - GlyphSize.cx) / 2;
  const int cy = Client.Top + (Client.Height() - GlyphSize.cy) / 2;
  const int tx = Client.Left + (Client.Width() - TextSize.cx) / 2;
  const int ty = Client.Top + (Client.Height() - TextSize.cy) / 2;
  Placement p;
  // The glyph is placed from its edge of the client and the caption from the glyph. For
  // blGlyphRight in 0..100, with margin 4, glyph 16, spacing 4 and caption 30, the glyph starts at
  // 80 and the caption covers 46 to 76.
  switch (Layout) {
    case blGlyphLeft:
      p.GlyphPos = {Client.Left + margin, cy};
      p.TextRect = Bounds(p.GlyphPos.x + GlyphSize.cx + spacing, ty, TextSize.cx, TextSize.cy);
      break;
    case blGlyphRight:
      p.GlyphPos = {Client.Right - margin - GlyphSize.cx, cy};
      p.TextRect = Bounds(p.GlyphPos.x - spacing - TextSize.cx, ty, TextSize.cx, TextSize.cy);
      break;
    case blGlyphTop:
      p.GlyphPos = {cx, Client.Top + margin};
      p.TextRect = Bounds(tx, p.GlyphPos.y + GlyphSize.cy + spacing, TextSize.cx, TextSize.cy);
      break;
    case blGlyphBottom:
      p.GlyphPos = {cx, Client.Bottom - margin - GlyphSize.cy};
      p.TextRect = Bounds(tx, p.GlyphPos.y - spacing - TextSize.cy, TextSize.cx, TextSize.cy);
      break;
  }
  return p;
}

}  // namespace glyphs
