/*
 * Turns the mouse, the space bar, dialog keys and accelerators into one Click, which hands the
 * button's result to its form. A press is held in two places, the tracker FMouse and the flag
 * FSpaceDown, and the cancel messages clear both. Dialog keys arrive through Dispatch, which stops
 * a message once it has been used. Paint draws the face and leaves its inside to the virtual
 * PaintContent.
 */
#include "platform/stdctrls/TButton.h"

#include "platform/controls/Messages.h"
#include "platform/forms/TCustomForm.h"
#include "platform/graphics/DrawText.h"
#include "platform/stdctrls/ClassicLook.h"

TButton::TButton(TComponent* AOwner) : TCustomControl(AOwner) {
  // A quick second click is a second click, not a double click.
  FControlStyle << csCaptureMouse << csClickEvents << csSetCaption << csOpaque;
  FControlStyle >> csAcceptsControls >> csDoubleClicks;
  SetBounds(FLeft, FTop, 75, 25);
  SetTabStop(true);
  SetParentColor(false);
  SetColor(clBtnFace);
  FMouse.PartAt = TPressTracker::WholeClientOf(this);
  FMouse.OnChange = [this] { Invalidate(); };
}

void TButton::SetDefault(bool Value) {
  if (FDefault == Value) return;
  FDefault = Value;
  Invalidate();
}

void TButton::Click() {
  // The form gets its result before OnClick runs, so a handler can still set it back to mrNone and
  // keep a modal form open.
  if (TCustomForm* form = GetParentForm(this)) form->SetModalResult(FModalResult);
  TCustomControl::Click();
}

void TButton::Dispatch(TMessage& Message) {
  switch (Message.Msg) {
    case CM_DIALOGKEY:
      CMDialogKey(Message);
      if (Message.Result != 0) return;
      break;
    case CM_DIALOGCHAR:
      CMDialogChar(Message);
      if (Message.Result != 0) return;
      break;
    case WM_GETDLGCODE:
      // Asks for neither arrows nor characters, so a plain letter can still serve as an
      // accelerator.
      Message.Result = 0;
      return;
    case WM_CANCELMODE:
    case CM_CANCELMODE:
      FMouse.Cancel();
      FSpaceDown = false;
      Invalidate();
      break;
    case CM_ENABLEDCHANGED:
    case CM_TEXTCHANGED:
    case CM_FONTCHANGED:
      Invalidate();
      break;
    default:
      break;
  }
  TCustomControl::Dispatch(Message);
}

bool TButton::IsEmphasised() const {
  if (Focused()) return true;
  if (!FDefault) return false;
  TCustomForm* form = GetParentForm(const_cast<TButton*>(this));
  TWinControl* active = form ? form->ActiveControl() : nullptr;
  // With the focus in an edit, or nowhere, the default button is emphasised; with the focus on
  // another button it is not, and Enter belongs to that one.
  return dynamic_cast<TButton*>(active) == nullptr;
}

void TButton::CMDialogKey(TMessage& Message) {
  const int key = static_cast<int>(Message.WParam);
  const bool hit = (key == VK_RETURN && IsEmphasised()) || (key == VK_ESCAPE && FCancel);
  // Any modifier rules the key out: Ctrl+Enter does not click.
  if (hit && KeyDataToShiftState(Message.LParam).Empty() && CanFocus()) {
    Click();
    Message.Result = 1;
  }
}

void TButton::CMDialogChar(TMessage& Message) {
  if (IsAccel(static_cast<Word>(Message.WParam), Caption()) && CanFocus()) {
    // Focus moves first, so the control being left finishes its exit work before OnClick runs.
    SetFocus();
    Click();
    Message.Result = 1;
  }
}

void TButton::Paint() {
  TCanvas* c = Canvas();
  const TRect client = ClientRect();
  const bool down = Pressed();
  look::DrawButtonFace(c, client, down, IsEmphasised());
  // The heavy frame takes one pixel more: a 75 by 25 button has a face of 71 by 21, or 69 by 19
  // when emphasised.
  const int inset = IsEmphasised() ? 3 : 2;
  TRect face(client.Left + inset, client.Top + inset, client.Right - inset, client.Bottom - inset);
  c->Font->Assign(Font());
  PaintContent(c, down ? face.Offset(1, 1) : face, down);
  if (Focused())
    look::DrawFocusRect(
        c, TRect(client.Left + 4, client.Top + 4, client.Right - 4, client.Bottom - 4));
}

void TButton::PaintContent(TCanvas* Canvas, const TRect& Face, bool) {
  look::DrawCaption(Canvas, Caption(), Face, DT_CENTER | DT_VCENTER | DT_SINGLELINE,
                    look::LooksEnabled(this));
}

void TButton::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (Button == mbLeft) {
    if (CanFocus() && !Focused()) SetFocus();
    FMouse.PressPart(TPressTracker::kWhole);
  }
  TCustomControl::MouseDown(Button, Shift, X, Y);
}

void TButton::MouseMove(TShiftState Shift, int X, int Y) {
  FMouse.Move({X, Y});
  TCustomControl::MouseMove(Shift, X, Y);
}

void TButton::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (Button == mbLeft) FMouse.Release({X, Y});
  TCustomControl::MouseUp(Button, Shift, X, Y);
}

void TButton::KeyDown(Word& Key, TShiftState Shift) {
  TCustomControl::KeyDown(Key, Shift);
  // Alt+Space is the form's system menu, not a press.
  if (Key == VK_SPACE && !FSpaceDown && !Shift.Contains(ssAlt)) {
    FSpaceDown = true;
    Invalidate();
  }
}

void TButton::KeyUp(Word& Key, TShiftState Shift) {
  TCustomControl::KeyUp(Key, Shift);
  if (Key == VK_SPACE && FSpaceDown) {
    // Cleared before Click, so the button is no longer pressed while the handler runs.
    FSpaceDown = false;
    Invalidate();
    Click();
  }
}

void TButton::DoEnter() {
  // The default button's heavy frame depends on which button has the focus.
  if (Parent()) Parent()->Invalidate();
  Invalidate();
  TCustomControl::DoEnter();
}

void TButton::DoExit() {
  // A space bar still held when the focus leaves must not click on its release.
  FSpaceDown = false;
  if (Parent()) Parent()->Invalidate();
  Invalidate();
  TCustomControl::DoExit();
}
