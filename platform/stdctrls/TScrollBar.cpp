/*
 * Turns mouse, keyboard and message input into scroll codes and applies them to FModel, which
 * holds the range, page and position. The tracker and KeyDown do not set the position themselves:
 * they send CN_HSCROLL or CN_VSCROLL to the bar, Dispatch passes it to DoScroll, and that calls
 * Scroll and then SetPosition. The range and position setters meet in SetParams, which decides on
 * repainting and OnChange. SyncModel has to run before the tracker or the painting uses the model,
 * because the bounds and enabled state are copied there.
 */
#include "platform/stdctrls/TScrollBar.h"

#include "platform/stdctrls/ClassicLook.h"

#include <algorithm>

#include "platform/controls/Messages.h"

TScrollBar::TScrollBar(TComponent* AOwner) : TCustomControl(AOwner), FTracker(&FModel) {
  FControlStyle >> csSetCaption >> csAcceptsControls >> csClickEvents >> csDoubleClicks;
  FControlStyle << csCaptureMouse << csOpaque;
  FModel.Vertical = false;
  // FKind is read at each scroll, so the message stays right after SetKind.
  FTracker.OnScroll = [this](int Code, int Pos) {
    Perform(FKind == sbHorizontal ? CN_HSCROLL : CN_VSCROLL, MAKEWPARAM(Code, Pos), 0);
  };
  FTracker.OnChanged = [this] { Invalidate(); };
  SetBounds(FLeft, FTop, 121, TScrollBarModel::kThickness);
  SetTabStop(true);
  SetParentColor(false);
  SetColor(clBtnHighlight);
}

TScrollBar::~TScrollBar() = default;

void TScrollBar::SetKind(TScrollBarKind Value) {
  if (FKind == Value) return;
  FKind = Value;
  FModel.Vertical = Value == sbVertical;
  // A bar turned round keeps its shape the other way round (not while a description loads).
  if (!ComponentState().Contains(csLoading)) SetBounds(Left(), Top(), Height(), Width());
  Invalidate();
}

void TScrollBar::SetParams(int APosition, int AMin, int AMax) {
  if (AMax < AMin) AMax = AMin;
  const int before = FModel.Pos;
  const bool range = AMin != FModel.Min || AMax != FModel.Max;
  // The new range must be in place before ClampPos reads it. With no page set, position 80 in
  // 0..100 becomes 50 after SetMax(50), with one call to Change.
  FModel.Min = AMin;
  FModel.Max = AMax;
  // While a description loads, the position may come before the range it belongs to.
  FModel.Pos = ComponentState().Contains(csLoading) ? APosition : FModel.ClampPos(APosition);
  if (range || FModel.Pos != before) Invalidate();
  if (FModel.Pos != before) Change();
}

void TScrollBar::SetMin(int Value) {
  SetParams(FModel.Pos, Value, std::max(Value, FModel.Max));
}

void TScrollBar::SetMax(int Value) {
  // Passing Value twice takes Min down too; SetParams alone would instead raise the new Max back
  // to Min.
  if (Value < FModel.Min) {
    SetParams(FModel.Pos, Value, Value);
    return;
  }
  SetParams(FModel.Pos, FModel.Min, Value);
}

void TScrollBar::SetPosition(int Value) {
  SetParams(Value, FModel.Min, FModel.Max);
}

void TScrollBar::SetPageSize(int Value) {
  // A page can cover at most the whole range: 0..9 holds 10 positions, so 10 is the limit.
  Value = std::clamp(Value, 0, FModel.Max - FModel.Min + 1);
  if (Value == FModel.Page) return;
  FModel.Page = Value;
  // A larger page can lower the highest position allowed, so the current one is clamped again.
  // SetParams repaints only for a changed range or position, hence the Invalidate that follows.
  SetPosition(FModel.Pos);
  Invalidate();
}

void TScrollBar::Loaded() {
  TCustomControl::Loaded();
  // Applies the clamp that SetParams left out during loading. The inherited call goes first
  // because SetPosition still skips the clamp while csLoading is set.
  SetPosition(FModel.Pos);
}

void TScrollBar::Change() {
  if (OnChange) OnChange(this);
}

void TScrollBar::Scroll(TScrollCode ScrollCode, int& ScrollPos) {
  if (OnScroll) OnScroll(this, ScrollCode, ScrollPos);
}

void TScrollBar::DoScroll(int Code, int Pos) {
  const TScrollSteps steps{.Current = FModel.Pos,
                           .Line = FSmallChange,
                           .Page = FLargeChange,
                           .First = FModel.Min,
                           .Last = FModel.Max};
  // A code without a target keeps the current position.
  int pos = FModel.ClampPos(ScrollTarget(Code, Pos, steps).value_or(FModel.Pos));
  // The cast works because TScrollCode lists its values in the order of the SB_ codes, 0 to 8. The
  // handler may change pos, and SetPosition clamps whatever it leaves.
  Scroll(static_cast<TScrollCode>(Code), pos);
  SetPosition(pos);
}

void TScrollBar::Dispatch(TMessage& Message) {
  switch (Message.Msg) {
    case CN_HSCROLL:
    case CN_VSCROLL:
    case WM_HSCROLL:
    case WM_VSCROLL:
      // The position travels in 16 bits; the cast restores the sign, so 65531 is read as -5.
      DoScroll(LOWORD(Message.WParam), static_cast<short>(HIWORD(Message.WParam)));
      return;
    case WM_GETDLGCODE:
      // Asks for the arrow keys, which would otherwise move the focus in a dialog.
      Message.Result = DLGC_WANTARROWS;
      return;
    case CM_GETSCROLLINFO: {
      auto* info = reinterpret_cast<TScrollInfo*>(Message.LParam);
      if (info == nullptr) return;
      FModel.FillScrollInfo(*info);
      Message.Result = 1;
      return;
    }
    case WM_CANCELMODE:
      FTracker.Cancel();
      break;
    default:
      break;
  }
  TCustomControl::Dispatch(Message);
}

void TScrollBar::SyncModel() {
  FModel.Bounds = ClientRect();
  FModel.Enabled = look::LooksEnabled(this);
}

void TScrollBar::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (Button == mbLeft) {
    if (CanFocus() && !Focused()) SetFocus();
    SyncModel();
    FTracker.MouseDown({X, Y});
  }
  TCustomControl::MouseDown(Button, Shift, X, Y);
}

void TScrollBar::MouseMove(TShiftState Shift, int X, int Y) {
  SyncModel();
  FTracker.MouseMove({X, Y});
  TCustomControl::MouseMove(Shift, X, Y);
}

void TScrollBar::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (Button == mbLeft) {
    SyncModel();
    FTracker.MouseUp({X, Y});
  }
  TCustomControl::MouseUp(Button, Shift, X, Y);
}

void TScrollBar::KeyDown(Word& Key, TShiftState Shift) {
  // The inherited call runs first so that a key handler can change Key; one set to 0 scrolls
  // nothing.
  TCustomControl::KeyDown(Key, Shift);
  int code = -1;
  switch (Key) {
    case VK_LEFT:
    case VK_UP:
      code = SB_LINEUP;
      break;
    case VK_RIGHT:
    case VK_DOWN:
      code = SB_LINEDOWN;
      break;
    case VK_PRIOR:
      code = SB_PAGEUP;
      break;
    case VK_NEXT:
      code = SB_PAGEDOWN;
      break;
    case VK_HOME:
      code = SB_TOP;
      break;
    case VK_END:
      code = SB_BOTTOM;
      break;
    default:
      break;
  }
  if (code < 0) return;
  Perform(FKind == sbHorizontal ? CN_HSCROLL : CN_VSCROLL, MAKEWPARAM(code, FModel.Pos), 0);
  // Closes the key's move with an end code, carrying the position the first message led to.
  Perform(FKind == sbHorizontal ? CN_HSCROLL : CN_VSCROLL, MAKEWPARAM(SB_ENDSCROLL, FModel.Pos), 0);
}

void TScrollBar::Paint() {
  SyncModel();
  FModel.Paint(Canvas(), FTracker.Pressed());
  if (Focused() && FModel.HasThumb()) {
    TRect t = FModel.PartRect(TScrollBarModel::Thumb);
    Canvas()->Brush->SetColor(clWindowFrame);
    Canvas()->FrameRect(TRect(t.Left + 2, t.Top + 2, t.Right - 2, t.Bottom - 2));
  }
}
