// Backend input turned into window messages: hit testing against the forms, their shapes and
// their controls, the mouse capture, the non-client area, the keyboard focus, and the control
// under the pointer (CM_MOUSEENTER / CM_MOUSELEAVE, also while another control holds the
// capture).
#include "platform/controls/Cursors.h"
#include "platform/controls/Hints.h"
#include "platform/controls/LoopInternal.h"
#include "platform/controls/MessageLoop.h"
#include "platform/controls/TWinControl.h"
#include "platform/controls/TWindowSurface.h"

namespace {

using backend::Event;
using backend::EventType;

// Alt has no bit in this mask; TranslateKey tests the backend's own flag for it.
WPARAM MouseKeys(unsigned modifiers) {
  WPARAM k = 0;
  if (modifiers & backend::kLeftButton) k |= MK_LBUTTON;
  if (modifiers & backend::kRightButton) k |= MK_RBUTTON;
  if (modifiers & backend::kMiddleButton) k |= MK_MBUTTON;
  if (modifiers & backend::kShift) k |= MK_SHIFT;
  if (modifiers & backend::kControl) k |= MK_CONTROL;
  return k;
}

// Buttons other than right and middle are reported as the left one. The double-click flag counts
// on a press only, so the release after it is an ordinary button-up.
UINT ButtonMessage(const Event& e) {
  bool down = e.type == EventType::ButtonDown;
  bool dbl = down && e.double_click;
  switch (e.button) {
    case backend::MouseButton::Right:
      return dbl ? WM_RBUTTONDBLCLK : down ? WM_RBUTTONDOWN : WM_RBUTTONUP;
    case backend::MouseButton::Middle:
      return dbl ? WM_MBUTTONDBLCLK : down ? WM_MBUTTONDOWN : WM_MBUTTONUP;
    default:
      return dbl ? WM_LBUTTONDBLCLK : down ? WM_LBUTTONDOWN : WM_LBUTTONUP;
  }
}

// A null target drops the message. The event's own time and screen point travel with it, so a
// handler can tell where the pointer was when the event occurred.
void PostTo(TWinControl* Target, UINT Msg, WPARAM w, LPARAM l, const Event& e) {
  if (Target == nullptr) return;
  loop::Post(TMsg{Target->Handle(), Msg, w, l, e.time_ms, {e.screen_x, e.screen_y}});
}

// The windowed control that receives a mouse message for the capture control, and the point
// in its client coordinates.
TWinControl* CaptureWindow(TControl* Capture) {
  // A control without a window of its own has no handle to post to, so its parent stands in. The
  // result is null when it has no parent, which the caller must check.
  if (auto* w = dynamic_cast<TWinControl*>(Capture)) return w;
  return Capture->Parent();
}

// The wheel follows the keyboard focus, not the pointer, and its point stays in screen
// coordinates.
void TranslateWheel(TWinControl* Root, const Event& e) {
  TWinControl* target = Root->FocusedControl() != nullptr ? Root->FocusedControl() : Root;
  // The mask keeps a negative delta within 16 bits, so its sign bits cannot spill over: -120
  // becomes 0xFF88 and fills only the high word, above the key flags.
  WPARAM w = MouseKeys(e.modifiers) | (static_cast<WPARAM>(e.wheel_delta & 0xFFFF) << 16);
  PostTo(target, WM_MOUSEWHEEL, w, MAKELPARAM(e.screen_x, e.screen_y), e);
}

// The order of the tests sets the priority: a disabled form first, then the wheel, the capture,
// the non-client area and last the client area.
void TranslatePointer(TWindowSurface* Surface, const Event& e) {
  TWinControl* root = Surface->Owner();
  TPoint screen{e.screen_x, e.screen_y};
  if (!root->IsEnabledInTree()) {  // a disabled form takes no input
    if (e.type == EventType::ButtonDown) PostTo(root, CM_DISABLEDINPUT, 0, 0, e);
    return;
  }
  if (e.type == EventType::Wheel) return TranslateWheel(root, e);
  if (e.type == EventType::ButtonDown) CancelHint();
  UINT msg = e.type == EventType::MouseMove ? WM_MOUSEMOVE : ButtonMessage(e);
  WPARAM keys = MouseKeys(e.modifiers);
  // Capture bypasses hit testing, so the client point may be negative or beyond the control's
  // size, as when a drag leaves the source.
  if (TControl* capture = loop::LoopState().capture) {
    TWinControl* w = CaptureWindow(capture);
    if (w != nullptr) PostTo(w, msg, keys, PointToLParam(w->ScreenToClient(screen)), e);
    return;
  }
  TPoint p{e.x, e.y};
  int hit = root->NonClientHitTest(p);
  if (hit != HTCLIENT && Surface->ContainsPoint(p)) {
    // WM_NCMOUSEMOVE .. WM_NCLBUTTONDBLCLK mirror WM_MOUSEMOVE .. WM_LBUTTONDBLCLK.
    const LPARAM at = MAKELPARAM(screen.x, screen.y);
    // The offset from WM_MOUSEMOVE carries over: WM_LBUTTONDOWN, one above it, becomes
    // WM_NCLBUTTONDOWN. The hit code takes the place of the key flags. A right double-click
    // arrives as a plain press, and middle-button messages are dropped here.
    if (msg <= WM_LBUTTONDBLCLK)
      PostTo(root, msg - WM_MOUSEMOVE + WM_NCMOUSEMOVE, hit, at, e);
    else if (msg == WM_RBUTTONDOWN || msg == WM_RBUTTONDBLCLK)
      PostTo(root, WM_NCRBUTTONDOWN, hit, at, e);
    else if (msg == WM_RBUTTONUP)
      PostTo(root, WM_NCRBUTTONUP, hit, at, e);
    return;
  }
  // WindowAtClientPoint returns only the window, not the point it converted on the way down, so
  // the client point is worked out again from the screen.
  TPoint client = root->ScreenToClient(screen);
  TWinControl* target = loop::WindowAtClientPoint(root, client);
  PostTo(target, msg, keys, PointToLParam(target->ScreenToClient(screen)), e);
}

void TranslateKey(TWindowSurface* Surface, const Event& e) {
  TWinControl* root = Surface->Owner();
  if (!root->IsEnabledInTree()) {
    // A disabled form takes no keys, but Alt+F4 is its close command (its modal form answers).
    if (e.type == EventType::KeyDown && e.key == VK_F4 && (e.modifiers & backend::kAlt))
      PostTo(root, WM_SYSCOMMAND, SC_CLOSE, 0, e);
    return;
  }
  TWinControl* target = root->FocusedControl();
  if (target == nullptr || !target->CanFocus()) target = root;
  if (e.type == EventType::KeyDown) CancelHint();
  // The repeat count is always 1, since each key event is posted as its own message.
  LPARAM data = 1 | ((e.modifiers & backend::kAlt) ? KF_ALTDOWN : 0);
  switch (e.type) {
    case EventType::KeyDown:
      PostTo(target, WM_KEYDOWN, static_cast<WPARAM>(e.key), data, e);
      break;
    case EventType::KeyUp:
      PostTo(target, WM_KEYUP, static_cast<WPARAM>(e.key), data, e);
      break;
    default:
      // Alt changes only the character message; presses and releases stay WM_KEYDOWN and WM_KEYUP,
      // with Alt noted in the data.
      PostTo(target, (e.modifiers & backend::kAlt) ? WM_SYSCHAR : WM_CHAR, e.ch, data, e);
      break;
  }
}

// The capture is cleared before the control is told, so its handlers already see none and one they
// take anew is not wiped. A running drag ends on the first of the two messages.
void LoseCapture() {
  auto& s = loop::LoopState();
  TControl* c = s.capture;
  if (c == nullptr) return;
  s.capture = nullptr;
  c->Perform(WM_CAPTURECHANGED, 0, 0);
  c->Perform(WM_CANCELMODE, 0, 0);
}

// The descendant of Parent under a client point (visible; enabled unless AllowDisabled).
TControl* DeepestAt(TWinControl* Parent, TPoint P, bool AllowDisabled) {
  TControl* found = Parent;
  TWinControl* w = Parent;
  while (w != nullptr) {
    TControl* child = w->ControlAtPos(P, AllowDisabled, true);
    if (child == nullptr) break;
    found = child;
    auto* cw = dynamic_cast<TWinControl*>(child);
    if (cw == nullptr) break;
    TRect ins = cw->ClientInsets();
    // Each level shifts the point into the child's client area: x = 50 over a child at Left 10
    // with a left inset of 2 becomes 38.
    P = {P.x - cw->Left() - ins.Left, P.y - cw->Top() - ins.Top};
    if (!cw->ClientRect().Contains(P)) break;  // on its frame
    w = cw;
  }
  return found;
}

}  // namespace

namespace loop {

// Unlike DeepestAt, this skips disabled children and stops at a control without a window,
// returning the window that holds it. With nothing below the point the result is Root, never null.
TWinControl* WindowAtClientPoint(TWinControl* Root, TPoint P) {
  TWinControl* w = Root;
  while (true) {
    auto* child = dynamic_cast<TWinControl*>(w->ControlAtPos(P, false, true));
    if (child == nullptr) return w;
    TRect ins = child->ClientInsets();
    P = {P.x - child->Left() - ins.Left, P.y - child->Top() - ins.Top};
    w = child;
  }
}

TControl* ControlAtScreen(TPoint ScreenPos, bool AllowDisabled) {
  // The first visible window whose shape contains the point decides, so the search relies on
  // ZOrder listing front windows first.
  for (TWindowSurface* s : TWindowSurface::ZOrder()) {
    if (!s->Visible()) continue;
    TWinControl* root = s->Owner();
    TPoint p{ScreenPos.x - root->Left(), ScreenPos.y - root->Top()};
    if (!s->ContainsPoint(p)) continue;
    if (root->NonClientHitTest(p) != HTCLIENT) return root;
    return DeepestAt(root, root->ScreenToClient(ScreenPos), AllowDisabled);
  }
  return nullptr;
}

void UpdateMouseControl(TPoint ScreenPos) {
  auto& s = LoopState();
  TControl* now = ControlAtScreen(ScreenPos, true);
  if (now == s.mouseControl) return;
  TControl* old = s.mouseControl;
  // Stored before the messages go out, so that a leave handler calling GetMouseControl gets the
  // new control.
  s.mouseControl = now;
  if (old != nullptr) old->Perform(CM_MOUSELEAVE, 0, reinterpret_cast<LPARAM>(old));
  // The leave handler may have freed the new control; ForgetControl cleared it then.
  if (s.mouseControl != nullptr && s.mouseControl == now)
    now->Perform(CM_MOUSEENTER, 0, reinterpret_cast<LPARAM>(now));
  // Reads the state again instead of using the local pointer, because either handler may have
  // freed that control.
  UpdateCursorFor(s.mouseControl);
  HintMouseControlChanged(s.mouseControl);
}

// Must run before a control goes away, as both pointers are raw. Unlike LoseCapture it sends the
// control no messages, and it has to release the backend's pointer grab itself.
void ForgetControl(TControl* Control) {
  auto& s = LoopState();
  if (s.capture == Control) {
    s.capture = nullptr;
    backend::CurrentBackend().ReleasePointer();
  }
  if (s.mouseControl == Control) s.mouseControl = nullptr;
}

void TranslateEvent(const Event& e) {
  auto& s = LoopState();
  switch (e.type) {
    case EventType::MouseMove:
    case EventType::ButtonDown:
    case EventType::ButtonUp:
    case EventType::Wheel:
    case EventType::KeyDown:
    case EventType::KeyUp:
    case EventType::Char:
      // Recorded before the window lookup, so the modifiers stay current even when the event's
      // window is unknown.
      s.modifiers = e.modifiers;
      break;
    default:
      break;
  }
  // The capture belongs to the whole program, so its loss is handled without looking up a window.
  if (e.type == EventType::CaptureLost) return LoseCapture();
  TWindowSurface* surface = TWindowSurface::FromWindow(e.window);
  if (surface == nullptr) return;
  TWinControl* root = surface->Owner();
  switch (e.type) {
    case EventType::MouseMove:
    case EventType::ButtonDown:
    case EventType::ButtonUp:
    case EventType::Wheel:
      return TranslatePointer(surface, e);
    case EventType::KeyDown:
    case EventType::KeyUp:
    case EventType::Char:
      return TranslateKey(surface, e);
    case EventType::MouseLeave:
      return PostTo(root, WM_MOUSELEAVE, 0, 0, e);
    case EventType::Expose:
      // Drawing, moves and resizes are noted on the surface at once; the other window events are
      // posted to the form.
      return surface->NoteDrawn(TRect(e.box.left, e.box.top, e.box.right, e.box.bottom));
    case EventType::CloseRequest:
      return PostTo(root, WM_SYSCOMMAND, SC_CLOSE, 0, e);
    case EventType::Moved:
      surface->NoteMoved(e.x, e.y);
      return;
    case EventType::Resized:
      surface->NoteResized(TRect(e.box.left, e.box.top, e.box.right, e.box.bottom));
      return;
    case EventType::Iconified:
      return PostTo(root, CM_WINDOWSTATECHANGED, WSC_ICONIFIED, 0, e);
    case EventType::Restored:
      return PostTo(root, CM_WINDOWSTATECHANGED, WSC_DEICONIFIED, 0, e);
    case EventType::Maximized:
      return PostTo(root, CM_WINDOWSTATECHANGED, WSC_MAXIMIZED, 0, e);
    case EventType::Unmaximized:
      return PostTo(root, CM_WINDOWSTATECHANGED, WSC_UNMAXIMIZED, 0, e);
    case EventType::FocusIn:
      return PostTo(root, WM_ACTIVATE, WA_ACTIVE, 0, e);
    case EventType::FocusOut:
      return PostTo(root, WM_ACTIVATE, WA_INACTIVE, 0, e);
    default:
      return;
  }
}

}  // namespace loop

// On a form's frame this gives the form itself, and null outside the program's windows. The drag
// engine passes false, so disabled controls are not drop targets.
TControl* FindDragTarget(TPoint Pos, bool AllowDisabled) {
  return loop::ControlAtScreen(Pos, AllowDisabled);
}

TControl* GetMouseControl() {
  return loop::LoopState().mouseControl;
}
