// TBMShapedButton: the seven looks as the pointer, presses, clicks, keys and the enabled state
// move it between them, the auto-repeat, the group latch and the drop-down menu. Every
// transition is the button's own, odd ones included (a right click on a latched button leaves
// it believing the pointer has gone, until the pointer next comes in).
#include <vector>

#include "components/shaped_button/BMShapedButton.h"
#include "platform/backend/VirtualKeys.h"
#include "platform/controls/MessageLoop.h"
#include "platform/forms/TCustomForm.h"

namespace {

constexpr int kArrowPart = 11;
constexpr int kEntryCountdown = 8;  // the first flash step comes on the ninth tick after entry

bool IsPressMessage(UINT Msg) {
  switch (Msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
      return true;
    default:
      return false;
  }
}

}  // namespace

// --- the pointer
// ----------------------------------------------------------------------------------

void TBMShapedButton::MouseEntered() {
  if (!Enabled()) return;
  FHighlighted = true;
  FFlashCountdown = kEntryCountdown;
  if (FState == bsExclusive) FState = bsExclusiveHot;
  if (FPress.Hot()) return;
  FPress.SetHot(true);
  if (FState == bsHot && InPress()) FState = bsDownHot;
  if (FState == bsUp) FState = bsHot;
  // A raised button with fewer than seven cells keeps its picture as the pointer comes and goes.
  if (FFlat || NumGlyphs() >= 7) Invalidate();
  if (OnMouseEnter) OnMouseEnter(this);
}

void TBMShapedButton::MouseLeft() {
  if (!Enabled()) return;
  if (FState == bsExclusiveHot) FState = bsExclusive;
  const TButtonStatePlus rest = FDown && FGroupIndex != 0 ? bsExclusive : bsUp;
  if (!FPress.Hot()) {
    // Gone already: the picture goes back to rest (a latched one of a group stays latched).
    FState = rest;
    Invalidate();
    FHighlighted = false;
    return;
  }
  if (InPress()) {
    if (FInClickUp) return;
    FState = bsHot;
    Invalidate();
    return;
  }
  FPress.SetHot(false);
  RemoveButtonMouseTimer();
  const TButtonStatePlus old = FState;
  if (old == bsHot || (!FInClickUp && (old == bsDown || old == bsDownHot))) FState = rest;
  if (FFlat || NumGlyphs() >= 7 || (old != bsHot && FState != old)) Invalidate();
  if (OnMouseExit) OnMouseExit(this);
}

void TBMShapedButton::UpdateTracking() {
  if (!Enabled()) return;
  TPoint p;
  GetCursorPos(p);
  const bool over = FindDragTarget(p, true) == this;
  // The opposite first, so that the call does its whole work.
  FPress.SetHot(!over);
  if (over)
    MouseEntered();
  else
    MouseLeft();
}

bool TBMShapedButton::PointInButton(int X, int Y) const {
  const int arrow = FDropdownCombo && FHasMenu ? kArrowPart : 0;
  return X >= 0 && X < ClientWidth() - arrow && Y >= 0 && Y < ClientHeight();
}

// --- presses and clicks
// ---------------------------------------------------------------------------

void TBMShapedButton::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (!Enabled()) return TCustomControl::MouseDown(Button, Shift, X, Y);
  const TAliveToken alive = AliveToken();  // OnMouseEnter and OnMouseDown may free the button
  MouseEntered();
  if (!alive) return;
  if (Button != mbLeft) return TCustomControl::MouseDown(Button, Shift, X, Y);
  // A press anywhere on a plain drop-down button, or on a split button's arrow part, opens the
  // menu.
  FMenuPressed = FHasMenu && !(FDropdownCombo && X < Width() - kArrowPart);
  if (!FDown) {
    FState = FPress.Hot() ? bsDownHot : bsDown;
    Invalidate();
  } else if (FAllowAllUp) {
    Invalidate();
  }
  if (!FMenuPressed) StartPress();
  try {
    TCustomControl::MouseDown(Button, Shift, X, Y);
    if (!alive) return;
    if (FMenuPressed) {
      Click();  // the menu opens on the press
    } else if (FRepeating) {
      Click();
      if (alive) {
        FPress.SetRepeat(RepeatTiming());
        FPress.StartRepeat();
      }
    }
  } catch (...) {
    if (alive) FMenuPressed = false;
    throw;
  }
  if (alive) FMenuPressed = false;
}

void TBMShapedButton::RepeatTimerHandler(TObject*) {
  // The tracker has set the interval to RepeatInterval already: the first repeat comes
  // RepeatDelay after the press, the next ones every RepeatInterval.
  TPoint p;
  GetCursorPos(p);
  p = ScreenToClient(p);
  if (FRepeating && InPress() && MouseCapture() && PointInButton(p.x, p.y))
    Click();
  else
    FPress.StopRepeat();  // not freed: the next left press starts it again
}

void TBMShapedButton::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  FPress.StopRepeat();
  const TAliveToken alive = AliveToken();  // OnMouseExit and OnMouseUp may free the button
  if (Button == mbRight && Enabled()) {
    EndPress();
    MouseLeft();
    if (!alive) return;
  }
  TCustomControl::MouseUp(Button, Shift, X, Y);
  if (!alive || Button != mbLeft || !InPress()) return;
  EndPress();
  if (PointInButton(X, Y) && !FRepeating)
    ClickUp(true);
  else
    MouseLeft();
}

void TBMShapedButton::Click() {
  ClickUp(false);
}

void TBMShapedButton::ClickUp(bool FromMouseUp) {
  // A repeat button's clicks are OnClick alone.
  if (FRepeating && !FMenuPressed) return TCustomControl::Click();
  FInClickUp = true;
  const TAliveToken alive = AliveToken();
  try {
    ClickUpSteps(FromMouseUp, alive);
  } catch (...) {
    if (alive) ClickUpEnd();
    throw;
  }
  if (alive) ClickUpEnd();
}

void TBMShapedButton::ClickUpSteps(bool FromMouseUp, const TAliveToken& Alive) {
  if (!FromMouseUp && FGroupIndex != 0) SetDown(!FDown);
  // A click from code or the keyboard shows the pressed picture while the handlers run.
  if (FState == bsUp || FState == bsHot) {
    FState = FPress.Hot() ? bsDownHot : bsDown;
    Invalidate();
  }
  MouseLeft();
  if (!Alive) return;  // OnMouseExit freed the button
  if (!FHasMenu || (FDropdownCombo && !FMenuPressed)) {
    // The logical click alone gives the form its modal result, before OnClick, so that a result
    // OnClick sets stays.
    if (FromMouseUp) return;
    if (TCustomForm* form = GetParentForm(this)) form->SetModalResult(FModalResult);
    TCustomControl::Click();
    return;
  }
  if (!FDropdownCombo && !FromMouseUp) {
    TCustomControl::Click();
    if (!Alive || !FHasMenu) return;
  }
  ShowDropdownMenu(Alive);
}

void TBMShapedButton::ShowDropdownMenu(const TAliveToken& Alive) {
  ReleaseCapture();
  TPopupMenu* menu = FDropdownMenu;
  const TPopupAlignment alignment = menu->Alignment();
  menu->SetAlignment(paLeft);
  menu->SetPopupComponent(this);
  const TPoint corner = ClientToScreen({0, Height()});
  menu->Popup(corner.x, corner.y);
  // The chosen item's OnClick ran inside Popup and may have freed the button or the menu.
  if (!Alive) return;
  if (FDropdownMenu == menu) menu->SetAlignment(alignment);
  // The press that opened the menu is over: a release that comes now is no click.
  FControlState >> csClicked;
  DropPendingPresses();
}

void TBMShapedButton::DropPendingPresses() {
  std::vector<TMsg> others;
  TMsg msg;
  while (PeekMessage(msg, nullptr, WM_LBUTTONDOWN, WM_MBUTTONDBLCLK, PM_REMOVE)) {
    if (IsPressMessage(msg.message) && FindDragTarget(msg.pt, true) == this) continue;
    others.push_back(msg);
  }
  for (const TMsg& m : others) RepostMessage(m);
}

void TBMShapedButton::ClickUpEnd() {
  FInClickUp = false;
  if (FState == bsDown || FState == bsDownHot) FState = bsUp;
  if (ComponentState().Contains(csDestroying)) return;
  Invalidate();
  UpdateTracking();
}

// --- group latch
// ----------------------------------------------------------------------------------

void TBMShapedButton::UpdateExclusive() {
  if (FGroupIndex == 0 || Parent() == nullptr) return;
  for (int i = 0; i < Parent()->ControlCount(); ++i) {
    auto* other = dynamic_cast<TBMShapedButton*>(Parent()->Controls(i));
    if (other == nullptr || other == this || other->FGroupIndex != FGroupIndex) continue;
    // Directly, not through SetDown: AllowAllUp does not stop it and no events fire.
    if (FDown && other->FDown) {
      other->FDown = false;
      if (other->FState != bsDisabled) other->FState = bsUp;
      other->Invalidate();
    }
    other->FAllowAllUp = FAllowAllUp;
  }
}

// --- messages
// -------------------------------------------------------------------------------------

void TBMShapedButton::Dispatch(TMessage& Message) {
  switch (Message.Msg) {
    case WM_MOVE:
    case WM_SIZE:
      Invalidate();
      break;
    case WM_ERASEBKGND:
      return EraseBkg(Message);
    case WM_CANCELMODE:
      return WMCancelMode(Message);
    case WM_LBUTTONDBLCLK:
      return WMLButtonDblClk(Message);
    case CM_DIALOGKEY:
      return CMDialogKey(Message);
    case CM_DIALOGCHAR:
      return CMDialogChar(Message);
    case CM_ENABLEDCHANGED:
      return CMEnabledChanged(Message);
    case CM_FONTCHANGED:
    case CM_TEXTCHANGED:
      return Invalidate();
    case CM_MOUSEENTER:
      return CMMouseEnter(Message);
    case CM_MOUSELEAVE:
      return CMMouseLeave(Message);
    case CM_SYSCOLORCHANGE:
      return CMSysColorChange(Message);
    case BM_CHANGEVIEW:
      return BMChangeView(Message);
    default:
      break;
  }
  TCustomControl::Dispatch(Message);
}

void TBMShapedButton::EraseBkg(TMessage&) {
  // Paint covers the whole face: nothing is erased, so nothing flickers.
}

void TBMShapedButton::WMCancelMode(TMessage& Message) {
  // The repeat timer belongs to the button and is only stopped: a tick that disabled the
  // button through OnClick is still running.
  FPress.StopRepeat();
  if (InPress()) {
    const TAliveToken alive = AliveToken();  // OnMouseExit may free the button
    EndPress();
    MouseLeft();
    if (!alive) return;
  }
  TCustomControl::Dispatch(Message);
}

void TBMShapedButton::WMLButtonDblClk(TMessage& Message) {
  const TAliveToken alive = AliveToken();  // OnDblClick or OnMouseDown may free the button
  TCustomControl::Dispatch(Message);       // OnDblClick, then MouseDown with ssDouble
  if (alive && FDown) DblClick();
}

void TBMShapedButton::CMDialogKey(TMessage& Message) {
  const auto key = static_cast<Word>(Message.WParam);
  const TShiftState shift = KeyDataToShiftState(Message.LParam);
  const bool noShift =
      !shift.Contains(ssShift) && !shift.Contains(ssCtrl) && !shift.Contains(ssAlt);
  if (((key == VK_RETURN && FDefault) || (key == VK_ESCAPE && FCancel)) && noShift &&
      Parent() != nullptr && Parent()->CanFocus() && Enabled() && Visible()) {
    Click();
    Message.Result = 1;
    return;
  }
  TCustomControl::Dispatch(Message);
}

void TBMShapedButton::CMDialogChar(TMessage& Message) {
  // The result stays as it is either way.
  if (IsAccel(static_cast<Word>(Message.WParam), Caption()) && Parent() != nullptr &&
      Parent()->CanFocus() && Enabled() && Visible() && FDisplayMode != dmGlyphOnly) {
    Click();
    return;
  }
  TCustomControl::Dispatch(Message);
}

void TBMShapedButton::CMEnabledChanged(TMessage& Message) {
  if (!Enabled()) {
    FState = bsDisabled;
    FPress.SetHot(false);
    EndPress();
    RemoveButtonMouseTimer();
    Perform(WM_CANCELMODE, 0, 0);
  } else if (FState == bsDisabled) {
    if (FDown && FGroupIndex != 0)
      FState = FPress.Hot() ? bsExclusiveHot : bsExclusive;
    else
      FState = bsUp;
  }
  Invalidate();
  TCustomControl::Dispatch(Message);
}

void TBMShapedButton::CMMouseEnter(TMessage& Message) {
  const TAliveToken alive = AliveToken();  // OnMouseEnter may free the button
  MouseEntered();
  if (!alive) return;
  FPress.SetHot(true);
  TCustomControl::Dispatch(Message);
}

void TBMShapedButton::CMMouseLeave(TMessage& Message) {
  const TAliveToken alive = AliveToken();  // OnMouseExit may free the button
  MouseLeft();
  if (!alive) return;
  FPress.SetHot(false);
  TCustomControl::Dispatch(Message);
  FCloudBuffers.Free();
}

void TBMShapedButton::CMSysColorChange(TMessage& Message) {
  TCustomControl::Dispatch(Message);
  // The images carry the system colours: built again at once for the present look.
  FGlyph->ReleaseImages();
  FGlyph->BuildStateImage(FState, FReliefSize, Designing());
}

void TBMShapedButton::BMChangeView(TMessage& Message) {
  TCustomControl::Dispatch(Message);
  Invalidate();
}
