// TGlyphFace: the face that bitmap buttons and speed buttons share: the glyph strip (NumGlyphs
// cells: up, disabled, down, exclusive), where glyph and caption sit (Layout, Margin, Spacing),
// and the painting of both inside the button's face. A button inherits it beside its control
// class and hands in its own control, which every change of the face repaints.
#pragma once

#include <memory>

#include "platform/graphics/TBitmap.h"
#include "platform/stdctrls/ButtonGlyph.h"

class TControl;

class TGlyphFace {
 public:
  explicit TGlyphFace(TControl* Owner);
  TGlyphFace(const TGlyphFace&) = delete;
  TGlyphFace& operator=(const TGlyphFace&) = delete;

  TBitmap* Glyph() const { return FGlyph.get(); }
  // Copies Value; a strip of one to four square cells also sets NumGlyphs.
  void SetGlyph(TBitmap* Value);
  int NumGlyphs() const { return FNumGlyphs; }
  // Brought into 1..4.
  void SetNumGlyphs(int Value);
  TButtonLayout Layout() const { return FLayout; }
  void SetLayout(TButtonLayout Value);
  int Margin() const { return FMargin; }
  // -1 centres glyph and caption; anything below counts as -1.
  void SetMargin(int Value);
  int Spacing() const { return FSpacing; }
  void SetSpacing(int Value);

 protected:
  ~TGlyphFace();

  // Draws the glyph's cell for State (the disabled one when not Enabled) and Caption, placed
  // inside Face, with the canvas font as it is.
  void PaintGlyphAndCaption(TCanvas* Canvas, const TRect& Face, const AnsiString& Caption,
                            TButtonState State, bool Enabled) const;

 private:
  void Changed();

  TControl* FOwner;
  std::unique_ptr<TBitmap> FGlyph;
  int FNumGlyphs = 1;
  TButtonLayout FLayout = blGlyphLeft;
  int FMargin = -1;
  int FSpacing = 4;
};
