/*
 * Keeps the glyph and the placement settings of a button face and paints them with the caption.
 * Setters that alter something end in Changed, which invalidates the owning control, and the glyph
 * bitmap's own change event leads to the same place.
 */
#include "platform/stdctrls/TGlyphFace.h"

#include <algorithm>

#include "platform/controls/TControl.h"
#include "platform/graphics/DrawText.h"
#include "platform/stdctrls/ClassicLook.h"

TGlyphFace::TGlyphFace(TControl* Owner) : FOwner(Owner), FGlyph(std::make_unique<TBitmap>()) {
  FGlyph->OnChange = [this](TObject*) { Changed(); };
}

TGlyphFace::~TGlyphFace() {
  // The handler captures this object, so it is taken off before the bitmap is destroyed.
  FGlyph->OnChange = nullptr;
}

void TGlyphFace::SetGlyph(TBitmap* Value) {
  FGlyph->Assign(Value);
  // The count is stored directly, without SetNumGlyphs, because the call to Changed below repaints
  // in either case.
  FNumGlyphs = glyphs::CellCount(Value, FNumGlyphs);
  Changed();
}

void TGlyphFace::SetNumGlyphs(int Value) {
  Value = std::clamp(Value, 1, 4);
  if (FNumGlyphs == Value) return;
  FNumGlyphs = Value;
  Changed();
}

void TGlyphFace::SetLayout(TButtonLayout Value) {
  if (FLayout == Value) return;
  FLayout = Value;
  Changed();
}

void TGlyphFace::SetMargin(int Value) {
  Value = std::max(-1, Value);
  if (FMargin == Value) return;
  FMargin = Value;
  Changed();
}

void TGlyphFace::SetSpacing(int Value) {
  if (FSpacing == Value) return;
  FSpacing = Value;
  Changed();
}

void TGlyphFace::PaintGlyphAndCaption(TCanvas* Canvas, const TRect& Face, const AnsiString& Caption,
                                      TButtonState State, bool Enabled) const {
  const TSize glyph = glyphs::CellSize(FGlyph.get(), FNumGlyphs);
  TRect measure;
  // DT_CALCRECT only measures: it puts the caption's size into the rectangle and draws nothing.
  if (!Caption.empty()) DrawText(Canvas, Caption, -1, &measure, DT_CALCRECT | DT_SINGLELINE);
  const auto place =
      glyphs::Place(Face, glyph, {measure.Width(), measure.Height()}, FLayout, FMargin, FSpacing);
  glyphs::DrawCell(Canvas, FGlyph.get(), FNumGlyphs, Enabled ? State : bsDisabled, place.GlyphPos.x,
                   place.GlyphPos.y);
  if (!Caption.empty())
    look::DrawCaption(Canvas, Caption, place.TextRect, DT_CENTER | DT_VCENTER | DT_SINGLELINE,
                      Enabled);
}

void TGlyphFace::Changed() {
  FOwner->Invalidate();
}
