/*
 * Turns the choice of a stock kind into settings of the inherited button, and paints glyph and
 * caption inside the face that TButton::Paint has drawn.
 */
#include "platform/stdctrls/TBitBtn.h"

#include "platform/forms/TCustomForm.h"
#include "platform/stdctrls/ClassicLook.h"

TBitBtn::TBitBtn(TComponent* AOwner) : TButton(AOwner), TGlyphFace(this) {}

void TBitBtn::SetKind(TBitBtnKind Value) {
  if (FKind == Value) return;
  FKind = Value;
  // Going back to custom keeps what the last kind set, as a starting point for changes.
  if (Value == bkCustom) return;
  SetCaption(BitBtnCaption(Value));
  MakeBitBtnGlyph(Value, Glyph());
  SetNumGlyphs(2);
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
    // bkHelp and bkClose come here: neither hands the form a result.
    default:
      SetModalResult(mrNone);
      break;
  }
  Invalidate();
}

void TBitBtn::Click() {
  if (FKind != bkClose) {
    TButton::Click();
    return;
  }
  // The close button reports its click and then closes its form.
  TCustomForm* form = GetParentForm(this);
  // Passes over TButton::Click, so the form's ModalResult is left alone. The form was looked up
  // beforehand, as a handler may move the button.
  TControl::Click();
  if (form != nullptr) form->Close();
}

void TBitBtn::PaintContent(TCanvas* Canvas, const TRect& Face, bool Down) {
  PaintGlyphAndCaption(Canvas, Face, Caption(), Down ? bsDown : bsUp, look::LooksEnabled(this));
}
