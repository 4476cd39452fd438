/*
 * Draws a caption, fits the label to it and passes its accelerator on to another control. Changes
 * that affect the text's size go through AdjustBounds, while alignment, layout and transparency
 * only repaint. Measuring and painting both take their flags from TextFormat, so the computed size
 * matches what is drawn.
 */
#include "platform/stdctrls/TLabel.h"

#include "platform/controls/TWinControl.h"
#include "platform/graphics/DrawText.h"
#include "platform/stdctrls/ClassicLook.h"

TCustomLabel::TCustomLabel(TComponent* AOwner) : TGraphicControl(AOwner) {
  FControlStyle << csCaptureMouse << csClickEvents << csSetCaption << csDoubleClicks
                << csReplicatable;
  SetBounds(FLeft, FTop, 65, 17);
}

TCustomLabel::~TCustomLabel() {
  // The focus control must not go on notifying a label that is gone.
  if (FFocusControl != nullptr) FFocusControl->RemoveFreeNotification(this);
}

void TCustomLabel::SetAlignment(TAlignment Value) {
  if (FAlignment == Value) return;
  FAlignment = Value;
  Invalidate();
}

void TCustomLabel::SetAutoSize(bool Value) {
  if (FAutoSize == Value) return;
  FAutoSize = Value;
  // Turning AutoSize off leaves the label at its present size, since AdjustBounds then returns at
  // once.
  AdjustBounds();
}

void TCustomLabel::SetLayout(TTextLayout Value) {
  if (FLayout == Value) return;
  FLayout = Value;
  Invalidate();
}

void TCustomLabel::SetWordWrap(bool Value) {
  if (FWordWrap == Value) return;
  FWordWrap = Value;
  AdjustBounds();
  Invalidate();
}

void TCustomLabel::SetTransparent(bool Value) {
  if (FTransparent == Value) return;
  FTransparent = Value;
  // An opaque control has to fill its whole area, which Paint does only when the label is not
  // transparent.
  if (Value)
    FControlStyle >> csOpaque;
  else
    FControlStyle << csOpaque;
  Invalidate();
}

void TCustomLabel::SetShowAccelChar(bool Value) {
  if (FShowAccelChar == Value) return;
  FShowAccelChar = Value;
  AdjustBounds();
  Invalidate();
}

void TCustomLabel::SetFocusControl(TWinControl* Value) {
  if (FFocusControl == Value) return;
  // The old control is released before the pointer is overwritten, so each registration is matched
  // by one removal.
  if (FFocusControl != nullptr) FFocusControl->RemoveFreeNotification(this);
  FFocusControl = Value;
  if (FFocusControl != nullptr) FFocusControl->FreeNotification(this);
}

void TCustomLabel::Notification(TComponent* AComponent, TOperation Operation) {
  TGraphicControl::Notification(AComponent, Operation);
  // The control is being destroyed; clearing the pointer keeps CMDialogChar and the destructor
  // from using it.
  if (Operation == opRemove && AComponent == FFocusControl) FFocusControl = nullptr;
}

void TCustomLabel::SetText(const AnsiString& Value) {
  if (Value == Text()) return;
  TGraphicControl::SetText(Value);
  AdjustBounds();
  Invalidate();
}

void TCustomLabel::Loaded() {
  TGraphicControl::Loaded();
  AdjustBounds();
}

void TCustomLabel::Dispatch(TMessage& Message) {
  // The accelerator is tried before the base class, and a nonzero Result means it was taken and
  // ends the dispatch.
  if (Message.Msg == CM_DIALOGCHAR) {
    CMDialogChar(Message);
    if (Message.Result != 0) return;
  }
  TGraphicControl::Dispatch(Message);
  switch (Message.Msg) {
    case CM_FONTCHANGED:
      AdjustBounds();
      Invalidate();
      break;
    case CM_MOUSEENTER:
      if (OnMouseEnter) OnMouseEnter(this);
      break;
    case CM_MOUSELEAVE:
      if (OnMouseLeave) OnMouseLeave(this);
      break;
    default:
      break;
  }
}

// The label's accelerator moves the focus to its FocusControl; the label itself takes none.
void TCustomLabel::CMDialogChar(TMessage& Message) {
  // The null test has to stay first, because the last test calls FFocusControl. When a test fails
  // Result is left alone, and the message goes on to the base class.
  if (FFocusControl == nullptr || !Enabled() || !FShowAccelChar ||
      !IsAccel(static_cast<Word>(Message.WParam), Caption()) || !FFocusControl->CanFocus())
    return;
  FFocusControl->SetFocus();
  Message.Result = 1;
}

unsigned TCustomLabel::TextFormat() const {
  unsigned format = DT_EXPANDTABS;
  if (FWordWrap) format |= DT_WORDBREAK;
  if (!FShowAccelChar) format |= DT_NOPREFIX;
  if (FAlignment == taCenter) format |= DT_CENTER;
  if (FAlignment == taRightJustify) format |= DT_RIGHT;
  return format;
}

void TCustomLabel::AdjustBounds() {
  // While properties are still being read the size would be premature; Loaded calls this again.
  if (!FAutoSize || ComponentState().Contains(csLoading) || ComponentState().Contains(csReading))
    return;
  TCanvas measure;
  measure.Font->Assign(Font());
  AnsiString text = Text();
  // An empty caption (or a lone accelerator mark) still takes one line of height.
  if (text.empty() || (FShowAccelChar && text == "&")) text += ' ';
  // With word wrap the present width sets where lines break and only the height is sought; without
  // it the width grows from 0 to fit the text.
  TRect r(0, 0, FWordWrap ? Width() : 0, 0);
  // The horizontal alignment flags are dropped so that the measured rectangle starts at 0 and
  // r.Right is the text's width.
  DrawText(&measure, text, -1, &r, (TextFormat() & ~(DT_CENTER | DT_RIGHT)) | DT_CALCRECT);
  int x = Left();
  // Left 100 and width 65 put the right edge at 165; for a text 40 wide, x becomes 125 and the
  // edge stays.
  if (FAlignment == taRightJustify) x += Width() - r.Right;
  SetBounds(x, Top(), r.Right, r.Bottom);
}

void TCustomLabel::Paint() {
  TCanvas* c = Canvas();
  TRect client = ClientRect();
  if (!FTransparent) {
    c->Brush->SetColor(Color());
    c->Brush->SetStyle(bsSolid);
    c->FillRect(client);
  }
  c->Font->Assign(Font());
  TRect r = client;
  // DrawText aligns vertically only for single lines, so the offset is worked out here. Text 16
  // high in a label of 40 leaves 24: it starts at 24 for tlBottom and at 12 for tlCenter.
  if (FLayout != tlTop) {
    TRect calc(0, 0, client.Width(), 0);
    DrawText(c, Text().empty() ? AnsiString(" ") : Text(), -1, &calc, TextFormat() | DT_CALCRECT);
    const int offset = client.Height() - calc.Height();
    r.Top += FLayout == tlBottom ? offset : offset / 2;
  }
  look::DrawCaption(c, Text(), r, TextFormat(), look::LooksEnabled(this));
}

TLabel* NewLabel(TWinControl* Parent, int Left, int Top, const AnsiString& Caption) {
  auto* label = new TLabel(Parent);
  label->SetParent(Parent);
  label->SetLeft(Left);
  label->SetTop(Top);
  label->SetCaption(Caption);
  return label;
}
