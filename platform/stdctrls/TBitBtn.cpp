#include "platform/stdctrls/TBitBtn.h"

#include <algorithm>

#include "platform/forms/TCustomForm.h"
#include "platform/graphics/DrawText.h"
#include "platform/stdctrls/ClassicLook.h"

TBitBtn::TBitBtn(TComponent* AOwner) : TButton(AOwner), FGlyph(std::make_unique<TBitmap>()) {
  FGlyph->OnChange = [this](TObject* Sender) { GlyphChanged(Sender); };
}

TBitBtn::~TBitBtn() {
  FGlyph->OnChange = nullptr;
}

void TBitBtn::SetKind(TBitBtnKind Value) {
  if (FKind == Value) return;
  FKind = Value;
  if (Value == bkCustom) return;
  SetCaption(BitBtnCaption(Value));
  MakeBitBtnGlyph(Value, FGlyph.get());
  FNumGlyphs = 2;
  switch (Value) {
    case bkOK:
      SetModalResult(mrOk);
      SetDefault(true);
      break;
    case bkCancel:
      SetModalResult(mrCancel);
      SetCancel(true);
      break;
    case bkYes:
      SetModalResult(mrYes);
      SetDefault(true);
      break;
    case bkNo:
      SetModalResult(mrNo);
      SetCancel(true);
      break;
    case bkAbort:
      SetModalResult(mrAbort);
      break;
    case bkRetry:
      SetModalResult(mrRetry);
      break;
    case bkIgnore:
      SetModalResult(mrIgnore);
      break;
    case bkAll:
      SetModalResult(mrAll);
      break;
    default:
      SetModalResult(mrNone);
      break;
  }
  Invalidate();
}

void TBitBtn::SetGlyph(TBitmap* Value) {
  FGlyph->Assign(Value);
  FNumGlyphs = glyphs::CellCount(Value, FNumGlyphs);
  Invalidate();
}

void TBitBtn::SetNumGlyphs(int Value) {
  Value = std::clamp(Value, 1, 4);
  if (FNumGlyphs == Value) return;
  FNumGlyphs = Value;
  Invalidate();
}

void TBitBtn::SetLayout(TButtonLayout Value) {
  if (FLayout == Value) return;
  FLayout = Value;
  Invalidate();
}

void TBitBtn::SetMargin(int Value) {
  if (FMargin == Value) return;
  FMargin = std::max(-1, Value);
  Invalidate();
}

void TBitBtn::SetSpacing(int Value) {
  if (FSpacing == Value) return;
  FSpacing = Value;
  Invalidate();
}

void TBitBtn::Click() {
  if (FKind != bkClose) {
    TButton::Click();
    return;
  }
  // The close button reports its click and then closes its form.
  TCustomForm* form = GetParentForm(this);
  TControl::Click();
  if (form != nullptr) form->Close();
}

void TBitBtn::GlyphChanged(TObject*) {
  Invalidate();
}

void TBitBtn::PaintContent(TCanvas* Canvas, const TRect& Face, bool Down) {
  const TSize glyph = glyphs::CellSize(FGlyph.get(), FNumGlyphs);
  TRect measure(0, 0, 0, 0);
  const AnsiString& text = Caption();
  if (!text.empty()) DrawText(Canvas, text, -1, &measure, DT_CALCRECT | DT_SINGLELINE);
  const auto place =
      glyphs::Place(Face, glyph, {measure.Width(), measure.Height()}, FLayout, FMargin, FSpacing);
  const bool enabled = look::LooksEnabled(this);
  const TButtonState state = !enabled ? bsDisabled : Down ? bsDown : bsUp;
  glyphs::DrawCell(Canvas, FGlyph.get(), FNumGlyphs, state, place.GlyphPos.x, place.GlyphPos.y);
  if (!text.empty())
    look::DrawCaption(Canvas, text, place.TextRect, DT_CENTER | DT_VCENTER | DT_SINGLELINE,
                      enabled);
}
