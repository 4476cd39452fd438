// TBitBtn: a push button with a glyph beside its caption, and the stock kinds of dialog
// buttons. Choosing a kind gives the button its standard caption, glyph, ModalResult and
// Default/Cancel role; bkClose ("&Close", a door glyph) closes its form when clicked, after
// OnClick.
#pragma once

#include <memory>

#include "platform/graphics/TBitmap.h"
#include "platform/stdctrls/ButtonGlyph.h"
#include "platform/stdctrls/TButton.h"

enum TBitBtnKind {
  bkCustom,
  bkOK,
  bkCancel,
  bkHelp,
  bkYes,
  bkNo,
  bkClose,
  bkAbort,
  bkRetry,
  bkIgnore,
  bkAll
};

class TBitBtn : public TButton {
 public:
  explicit TBitBtn(TComponent* AOwner);
  ~TBitBtn() override;

  TBitBtnKind Kind() const { return FKind; }
  void SetKind(TBitBtnKind Value);
  TBitmap* Glyph() const { return FGlyph.get(); }
  void SetGlyph(TBitmap* Value);
  int NumGlyphs() const { return FNumGlyphs; }
  void SetNumGlyphs(int Value);
  TButtonLayout Layout() const { return FLayout; }
  void SetLayout(TButtonLayout Value);
  int Margin() const { return FMargin; }
  void SetMargin(int Value);
  int Spacing() const { return FSpacing; }
  void SetSpacing(int Value);

  void Click() override;

 protected:
  void PaintContent(TCanvas* Canvas, const TRect& Face, bool Down) override;

 private:
  void GlyphChanged(TObject* Sender);

  TBitBtnKind FKind = bkCustom;
  std::unique_ptr<TBitmap> FGlyph;
  int FNumGlyphs = 1;
  TButtonLayout FLayout = blGlyphLeft;
  int FMargin = -1;
  int FSpacing = 4;
};

// The standard caption and glyph of a kind (an empty caption and glyph for bkCustom).
AnsiString BitBtnCaption(TBitBtnKind Kind);
void MakeBitBtnGlyph(TBitBtnKind Kind, TBitmap* Glyph);
