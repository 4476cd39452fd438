// TBitBtn: a push button with a glyph beside its caption, and the stock kinds of dialog
// buttons. Choosing a kind gives the button its standard caption, glyph, ModalResult and
// Default/Cancel role; bkClose ("&Close", a door glyph) closes its form when clicked, after
// OnClick.
#pragma once

#include "platform/stdctrls/TButton.h"
#include "platform/stdctrls/TGlyphFace.h"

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

class TBitBtn : public TButton, public TGlyphFace {
 public:
  explicit TBitBtn(TComponent* AOwner);

  TBitBtnKind Kind() const { return FKind; }
  void SetKind(TBitBtnKind Value);

  void Click() override;

 protected:
  void PaintContent(TCanvas* Canvas, const TRect& Face, bool Down) override;

 private:
  TBitBtnKind FKind = bkCustom;
};

// The standard caption and glyph of a kind (an empty caption and glyph for bkCustom).
AnsiString BitBtnCaption(TBitBtnKind Kind);
void MakeBitBtnGlyph(TBitBtnKind Kind, TBitmap* Glyph);
