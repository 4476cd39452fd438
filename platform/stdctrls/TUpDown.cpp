/*
 * Steps an integer position from mouse presses, held-button repeats and arrow keys, and paints the
 * two arrow halves. Mouse input goes through FArrows, which finds the arrow with ButtonAt and
 * calls back into Step; keys call Step directly. Step and SetPosition both hand a changed position
 * to UpdateAssociate, but only Step asks CanChange and fires OnClick. While a description loads,
 * the limits and the position are not checked against one another; Loaded does that at the end.
 */
#include "platform/stdctrls/TUpDown.h"

#include <algorithm>

#include "platform/controls/Messages.h"
#include "platform/stdctrls/ClassicLook.h"

namespace {
// Limits, and so positions, stay within 16 bits because CanChange and OnChangingEx take the new
// value as a short.
constexpr int kSmallIntMin = -32768;
constexpr int kSmallIntMax = 32767;
constexpr TPressTracker::TRepeat kRepeat{.FirstDelayMs = 400, .IntervalMs = 100};

// Thousands separated by commas, as the up-down writes into its associate.
AnsiString FormatPosition(int Value, bool Thousands) {
  // Widened before the negation, since the lowest int has no positive counterpart in int.
  const AnsiString digits = IntToStr(Value < 0 ? -static_cast<long long>(Value) : Value);
  AnsiString out = Value < 0 ? "-" : "";
  const size_t n = digits.size();
  for (size_t i = 0; i < n; ++i) {
    // Counts the digits still to come: 1234567 gets commas before indexes 1 and 4, giving
    // 1,234,567. The test on i keeps 123456 from starting with a comma.
    if (Thousands && i > 0 && (n - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}
}  // namespace

TCustomUpDown::TCustomUpDown(TComponent* AOwner) : TCustomControl(AOwner), FArrows(kRepeat) {
  FControlStyle >> csSetCaption >> csAcceptsControls >> csDoubleClicks >> csClickEvents;
  FControlStyle << csCaptureMouse << csOpaque;
  SetBounds(FLeft, FTop, 16, 32);
  SetParentColor(false);
  SetColor(clBtnFace);
  // The callbacks capture this, which holds because the tracker is a member and goes with the
  // control.
  FArrows.PartAt = [this](TPoint P) { return ButtonAt(P); };
  FArrows.OnChange = [this] { Invalidate(); };
  FArrows.OnRepeat = [this](int Button) { Step(static_cast<TUDBtnType>(Button)); };
}

TCustomUpDown::~TCustomUpDown() {
  if (FAssociate != nullptr) FAssociate->RemoveFreeNotification(this);
}

int TCustomUpDown::Clamped(int Value) const {
  // std::clamp needs its bounds in order, and Min may lie above Max: with Min 10 and Max 0, 15
  // becomes 10.
  return std::clamp(Value, std::min(FMin, FMax), std::max(FMin, FMax));
}

void TCustomUpDown::SetMin(int Value) {
  FMin = std::clamp(Value, kSmallIntMin, kSmallIntMax);
  // Setting the position again pulls it into the new range: at 80, a Max of 50 moves it to 50 and
  // updates the associate.
  if (!ComponentState().Contains(csLoading)) SetPosition(FPosition);
}

void TCustomUpDown::SetMax(int Value) {
  FMax = std::clamp(Value, kSmallIntMin, kSmallIntMax);
  if (!ComponentState().Contains(csLoading)) SetPosition(FPosition);
}

void TCustomUpDown::SetPosition(int Value) {
  // While a description loads, Min and Max may still come after the position.
  const int v = ComponentState().Contains(csLoading) ? std::clamp(Value, kSmallIntMin, kSmallIntMax)
                                                     : Clamped(Value);
  if (v == FPosition) return;
  FPosition = v;
  UpdateAssociate();
}

void TCustomUpDown::Loaded() {
  TCustomControl::Loaded();
  // A position of 150 read before a Max of 200 was kept whole; clamping it on arrival would have
  // cut it to the default 100.
  FPosition = Clamped(FPosition);
  UpdateAssociate();
}

void TCustomUpDown::SetOrientation(TUDOrientation Value) {
  if (FOrientation == Value) return;
  FOrientation = Value;
  Invalidate();
}

void TCustomUpDown::SetAssociate(TWinControl* Value) {
  if (FAssociate == Value) return;
  if (FAssociate != nullptr) FAssociate->RemoveFreeNotification(this);
  FAssociate = Value;
  if (FAssociate != nullptr) {
    FAssociate->FreeNotification(this);
    // A new associate shows the position at once. Setting nullptr leaves the old control's text as
    // it was.
    UpdateAssociate();
  }
}

void TCustomUpDown::Notification(TComponent* AComponent, TOperation Operation) {
  TCustomControl::Notification(AComponent, Operation);
  // Without this, UpdateAssociate and the destructor would reach through a pointer to a destroyed
  // control.
  if (Operation == opRemove && AComponent == FAssociate) FAssociate = nullptr;
}

void TCustomUpDown::UpdateAssociate() {
  if (FAssociate != nullptr) FAssociate->SetText(FormatPosition(FPosition, FThousands));
}

// Both events run and share one flag, so OnChangingEx sees the answer of OnChanging and can
// overturn it.
bool TCustomUpDown::CanChange(short NewValue, TUpDownDirection Direction) {
  bool allow = true;
  if (OnChanging) OnChanging(this, allow);
  if (OnChangingEx) OnChangingEx(this, allow, NewValue, Direction);
  return allow;
}

void TCustomUpDown::Step(TUDBtnType Button) {
  const int lo = std::min(FMin, FMax);
  const int hi = std::max(FMin, FMax);
  // A range given backwards (Min above Max) turns the arrows round.
  const bool up = (Button == btNext) == (FMin <= FMax);
  // Computed in 64 bits so that a huge Increment cannot overflow before the limits are applied.
  long long next =
      static_cast<long long>(FPosition) + (up ? 1 : -1) * static_cast<long long>(FIncrement);
  // Wrapping lands exactly on the other end and drops the excess: in 0..100, 98 plus 5 gives 0
  // with Wrap and 100 without.
  if (next > hi) next = FWrap ? lo : hi;
  if (next < lo) next = FWrap ? hi : lo;
  const int value = static_cast<int>(next);
  // The direction names the arrow pressed, not the way the number moves, so with a backwards range
  // updUp comes with a smaller value.
  if (value != FPosition &&
      CanChange(static_cast<short>(value), Button == btNext ? updUp : updDown)) {
    // The value was worked out before the events ran, so it replaces any position a handler set
    // meanwhile.
    FPosition = value;
    UpdateAssociate();
  }
  if (OnClick) OnClick(this, Button);
}

// The halves meet at mid and cover the client area; an odd pixel goes to the second one, so a
// height of 33 splits into 16 and 17.
TRect TCustomUpDown::ButtonRect(TUDBtnType Button) const {
  const TRect c = ClientRect();
  if (FOrientation == udVertical) {
    const int mid = c.Height() / 2;
    return Button == btNext ? TRect(0, 0, c.Width(), mid) : TRect(0, mid, c.Width(), c.Height());
  }
  const int mid = c.Width() / 2;
  return Button == btNext ? TRect(mid, 0, c.Width(), c.Height()) : TRect(0, 0, mid, c.Height());
}

int TCustomUpDown::ButtonAt(TPoint P) const {
  if (ButtonRect(btNext).Contains(P)) return btNext;
  if (ButtonRect(btPrev).Contains(P)) return btPrev;
  return -1;
}

void TCustomUpDown::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  TCustomControl::MouseDown(Button, Shift, X, Y);
  // A press outside both arrows, or during another press, is dropped here, before the part is cast
  // to a button type.
  if (Button != mbLeft || FArrows.Pressed() || ButtonAt({X, Y}) < 0) return;
  if (CanFocus() && !Focused()) SetFocus();
  const int button = FArrows.Press({X, Y});
  // Started before the first step, so that a handler which cancels the press finds the repeat
  // already running.
  FArrows.StartRepeat();
  Step(static_cast<TUDBtnType>(button));
}

void TCustomUpDown::MouseMove(TShiftState Shift, int X, int Y) {
  FArrows.Move({X, Y});
  TCustomControl::MouseMove(Shift, X, Y);
}

void TCustomUpDown::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (Button == mbLeft) FArrows.Release({X, Y});
  TCustomControl::MouseUp(Button, Shift, X, Y);
}

void TCustomUpDown::KeyDown(Word& Key, TShiftState Shift) {
  // Key is passed by reference, so the base call comes first and a key it changes is tested below
  // in its new form.
  TCustomControl::KeyDown(Key, Shift);
  if (!FArrowKeys) return;
  if (Key == VK_UP || Key == VK_RIGHT) Step(btNext);
  if (Key == VK_DOWN || Key == VK_LEFT) Step(btPrev);
}

void TCustomUpDown::Dispatch(TMessage& Message) {
  switch (Message.Msg) {
    case WM_GETDLGCODE:
      // Asking for the arrows keeps dialog navigation from using them to move the focus.
      Message.Result = FArrowKeys ? DLGC_WANTARROWS : 0;
      return;
    case WM_CANCELMODE:
      // Ends a held press, then lets the base class see the message too.
      FArrows.Cancel();
      Invalidate();
      break;
    default:
      break;
  }
  TCustomControl::Dispatch(Message);
}

void TCustomUpDown::Paint() {
  TCanvas* c = Canvas();
  const bool enabled = look::LooksEnabled(this);
  for (TUDBtnType b : {btNext, btPrev}) {
    const TRect r = ButtonRect(b);
    const bool down = FArrows.Down(b);
    look::DrawButtonFace(c, r, down);
    const look::Arrow arrow = FOrientation == udVertical
                                  ? (b == btNext ? look::Arrow::Up : look::Arrow::Down)
                                  : (b == btNext ? look::Arrow::Right : look::Arrow::Left);
    // A pressed arrow shifts by one pixel. Its size is a quarter of the shorter side, at least 2:
    // a 16 by 16 half gives 4.
    look::DrawArrow(c, down ? r.Offset(1, 1) : r, arrow, enabled,
                    std::max(2, std::min(r.Width(), r.Height()) / 4));
  }
}
