/*
 * Runs a button without a window of its own that can latch down, alone or as one of a group.
 * FMouse follows the press and calls PressChanged, which derives FState for Paint, while FDown
 * holds the latch. MouseUp completes a press: it toggles the latch through SetDown and then calls
 * Click. Buttons with the same nonzero FGroupIndex find each other among the parent's controls,
 * and UpdateExclusive has the others come up and take over the sender's FAllowAllUp.
 */
#include "platform/stdctrls/TSpeedButton.h"

#include "platform/controls/TWinControl.h"
#include "platform/graphics/DrawText.h"
#include "platform/stdctrls/ClassicLook.h"

TSpeedButton::TSpeedButton(TComponent* AOwner) : TGraphicControl(AOwner), TGlyphFace(this) {
  FControlStyle = {csCaptureMouse, csDoubleClicks, csOpaque};
  FMouse.PartAt = TPressTracker::WholeClientOf(this);
  FMouse.OnChange = [this] { PressChanged(); };
  SetBounds(FLeft, FTop, 23, 22);
  SetParentColor(false);
  SetColor(clBtnFace);
}

void TSpeedButton::SetAllowAllUp(bool Value) {
  if (FAllowAllUp == Value) return;
  FAllowAllUp = Value;
  // The whole group shares the setting.
  if (FGroupIndex != 0 && Parent() != nullptr)
    for (int i = 0; i < Parent()->ControlCount(); ++i)
      if (auto* b = dynamic_cast<TSpeedButton*>(Parent()->Controls(i)))
        if (b != this && b->FGroupIndex == FGroupIndex) b->FAllowAllUp = Value;
}

void TSpeedButton::SetGroupIndex(int Value) {
  if (FGroupIndex == Value) return;
  FGroupIndex = Value;
  // A button that joins a group while down lifts the one already down there, and its FAllowAllUp
  // becomes the group's.
  UpdateExclusive();
}

void TSpeedButton::SetDown(bool Value) {
  // Only a button in a group can latch.
  if (FGroupIndex == 0) Value = false;
  if (Value == FDown) return;
  // With A down, B up and FAllowAllUp false, A.SetDown(false) is ignored. B.SetDown(true) still
  // works, since ButtonPressed then lifts A without passing through this test.
  if (FDown && !FAllowAllUp && !ComponentState().Contains(csLoading)) {
    // The last down button of a group cannot come up on its own.
    bool otherDown = false;
    if (Parent() != nullptr)
      for (int i = 0; i < Parent()->ControlCount(); ++i)
        if (auto* b = dynamic_cast<TSpeedButton*>(Parent()->Controls(i)))
          if (b != this && b->FGroupIndex == FGroupIndex && b->FDown) otherDown = true;
    if (!otherDown) return;
  }
  FDown = Value;
  FState = Value ? bsExclusive : bsUp;
  Invalidate();
  // FDown must be set by now, because ButtonPressed reads it from the sender.
  if (Value) UpdateExclusive();
}

void TSpeedButton::SetFlat(bool Value) {
  if (FFlat == Value) return;
  FFlat = Value;
  Invalidate();
}

void TSpeedButton::SetTransparent(bool Value) {
  if (FTransparent == Value) return;
  FTransparent = Value;
  Invalidate();
}

void TSpeedButton::UpdateExclusive() {
  if (FGroupIndex == 0 || Parent() == nullptr) return;
  for (int i = 0; i < Parent()->ControlCount(); ++i)
    if (auto* b = dynamic_cast<TSpeedButton*>(Parent()->Controls(i)))
      if (b != this) b->ButtonPressed(FGroupIndex, this);
}

// Writes the fields directly, since SetDown could refuse to lift the last down button. The setting
// is copied even when the sender is up.
void TSpeedButton::ButtonPressed(int Group, TSpeedButton* Sender) {
  if (Group != FGroupIndex) return;
  if (Sender->FDown && FDown) {
    FDown = false;
    FState = bsUp;
    Invalidate();
  }
  FAllowAllUp = Sender->FAllowAllUp;
}

void TSpeedButton::PressChanged() {
  // A latched button stays bsExclusive during a press; another one looks down only while the
  // pointer is inside it.
  const TButtonState s = FDown ? bsExclusive : FMouse.Inside() ? bsDown : bsUp;
  if (s == FState) return;
  FState = s;
  Invalidate();
}

void TSpeedButton::Click() {
  TGraphicControl::Click();
}

void TSpeedButton::Dispatch(TMessage& Message) {
  switch (Message.Msg) {
    case CM_DIALOGCHAR:
      // Its accelerator clicks it while it can be seen and used.
      if (IsAccel(static_cast<Word>(Message.WParam), Caption()) && Enabled() && Visible() &&
          Parent() != nullptr && Parent()->Showing()) {
        Click();
        // The result marks the character as used, and the return keeps it from the inherited
        // handling.
        Message.Result = 1;
        return;
      }
      break;
    case CM_MOUSEENTER:
      FMouse.SetHot(true);
      if (FFlat) Invalidate();
      if (OnMouseEnter) OnMouseEnter(this);
      break;
    case CM_MOUSELEAVE:
      FMouse.SetHot(false);
      if (FFlat) Invalidate();
      if (OnMouseLeave) OnMouseLeave(this);
      break;
    case CM_ENABLEDCHANGED:
      // Disabling the button during a press ends that press without a click.
      if (!Enabled()) FMouse.Cancel();
      Invalidate();
      break;
    case WM_CANCELMODE:
      FMouse.Cancel();
      break;
    case CM_TEXTCHANGED:
    case CM_FONTCHANGED:
      Invalidate();
      break;
    default:
      break;
  }
  TGraphicControl::Dispatch(Message);
}

void TSpeedButton::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  TGraphicControl::MouseDown(Button, Shift, X, Y);
  // The inherited call has already run, so mouse events are reported even when no press starts
  // here.
  if (Button != mbLeft || !look::LooksEnabled(this)) return;
  FMouse.PressPart(TPressTracker::kWhole);
  // A double click on a latched button reports itself (the press still counts as a click).
  if (Shift.Contains(ssDouble) && FDown) DblClick();
}

void TSpeedButton::MouseMove(TShiftState Shift, int X, int Y) {
  TGraphicControl::MouseMove(Shift, X, Y);
  FMouse.Move({X, Y});
}

void TSpeedButton::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  TGraphicControl::MouseUp(Button, Shift, X, Y);
  if (Button != mbLeft) return;
  const bool inside = FMouse.Release({X, Y});
  if (!inside) return;
  // The latch changes before Click, so an OnClick handler sees the new state. If SetDown refuses
  // to lift the group's last down button, Click is still called.
  if (FGroupIndex != 0) SetDown(!FDown);
  Click();
}

void TSpeedButton::DoEndDrag(TObject* Target, int X, int Y) {
  // The drag swallowed the release of the press that started it: the press ends here, without
  // a click, before OnEndDrag runs.
  FMouse.Cancel();
  TGraphicControl::DoEndDrag(Target, X, Y);
}

void TSpeedButton::Paint() {
  TCanvas* c = Canvas();
  const TRect r = ClientRect();
  const bool enabled = look::LooksEnabled(this);
  const bool pressed = FState == bsDown || FState == bsExclusive;
  // A flat button shows its edge only while pressed or latched, under the pointer when enabled, or
  // in the designer.
  const bool showEdge = !FFlat || pressed || (FMouse.Hot() && enabled) || Designing();
  if (FFlat && FTransparent && !pressed) {
    // A flat button lets its parent show through.
    PaintParentBackground(c);
  } else {
    c->Brush->SetColor(FState == bsExclusive && !FMouse.Hot() ? clBtnHighlight : Color());
    c->FillRect(r);
    if (FState == bsExclusive) {
      // Draws a checkerboard inside the edge: odd rows start one pixel further right and x moves
      // by 2. With Left at 0, row 1 begins at x = 2 and row 2 at x = 1.
      for (int y = r.Top + 1; y < r.Bottom - 1; ++y)
        for (int x = r.Left + 1 + (y & 1); x < r.Right - 1; x += 2) c->SetPixel(x, y, clBtnFace);
    }
  }
  if (showEdge) {
    // DrawEdge is given a copy so that r still holds the full client area for the face.
    TRect e = r;
    if (FFlat)
      DrawEdge(c, &e, pressed ? BDR_SUNKENOUTER : BDR_RAISEDINNER, BF_RECT);
    else
      DrawEdge(c, &e, pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
  }
  c->Font->Assign(Font());
  const TRect face(r.Left + 2, r.Top + 2, r.Right - 2, r.Bottom - 2);
  // The face shifts by one pixel when pressed: at the default 23 by 22 it moves from (2, 2, 21,
  // 20) to (3, 3, 22, 21).
  PaintGlyphAndCaption(c, pressed ? face.Offset(1, 1) : face, Caption(), FState, enabled);
}
