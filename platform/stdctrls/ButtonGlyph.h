// Glyphs of bitmap buttons and speed buttons: a bitmap holding NumGlyphs equal cells side by
// side (up, disabled, down, exclusive), drawn with its bottom-left colour transparent, and the
// placement of glyph and caption inside a button face.
#pragma once

#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TCanvas.h"
#include "platform/stdctrls/FaceGaps.h"

enum TButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };
enum TButtonState { bsUp, bsDisabled, bsDown, bsExclusive };

namespace glyphs {

// Size of one cell (empty for an empty glyph).
TSize CellSize(const TBitmap* Glyph, int NumGlyphs);
// The number of cells of a newly assigned glyph: a strip of one to four square cells counts its
// own, any other bitmap keeps NumGlyphs.
int CellCount(const TBitmap* Glyph, int NumGlyphs);
// Draws the cell for State at (X, Y). A state without a cell of its own uses the up cell, and
// a disabled one without a cell is drawn embossed in the shadow colours.
void DrawCell(TCanvas* Canvas, TBitmap* Glyph, int NumGlyphs, TButtonState State, int X, int Y);

struct Placement {
  TPoint GlyphPos;
  TRect TextRect;
};
// Places a glyph of GlyphSize and a caption of TextSize in Client, the margin and spacing
// worked out by AutoGaps (no spacing when either is empty along the row) and kept at 0 or
// more; across the row each is centred.
Placement Place(const TRect& Client, TSize GlyphSize, TSize TextSize, TButtonLayout Layout,
                int Margin, int Spacing);

}  // namespace glyphs
