// Input, window-manager messages and waiting of the X11 backend.
#include "platform/backend/InputRules.h"
#include "platform/backend/x11/KeyMap.h"
#include "platform/backend/x11/X11Backend.h"
#include "platform/backend/x11/XlibShadowed.h"

#include <poll.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>

// Xlib last: its macros would break the headers above.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>

namespace backend::x11 {

namespace {

unsigned Modifiers(unsigned state) {
  unsigned m = 0;
  if (state & ShiftMask) m |= kShift;
  if (state & ControlMask) m |= kControl;
  if (state & Mod1Mask) m |= kAlt;
  if (state & Button1Mask) m |= kLeftButton;
  if (state & Button2Mask) m |= kMiddleButton;
  if (state & Button3Mask) m |= kRightButton;
  return m;
}

MouseButton ButtonOf(unsigned button) {
  switch (button) {
    case Button1:
      return MouseButton::Left;
    case Button2:
      return MouseButton::Middle;
    case Button3:
      return MouseButton::Right;
    default:
      return kNoButton;
  }
}

bool IsKeypadSymbol(KeySym sym) {
  return sym >= XK_KP_Space && sym <= XK_KP_9;
}

}  // namespace

Event X11Backend::MakeEvent(EventType type, const WindowState& w) const {
  Event e;
  e.type = type;
  e.window = w.xid;
  e.time_ms = NowMs();
  return e;
}

// The server's 32-bit millisecond time of a press, made into a clock that does not wrap: it
// moves on by the time since the press before, modulo 2^32.
std::int64_t X11Backend::PressClock(unsigned long server_time) {
  FPressClock += static_cast<std::int64_t>((server_time - FLastPressTime) & 0xFFFFFFFFUL);
  FLastPressTime = server_time;
  return FPressClock;
}

bool X11Backend::TakeQueued(Event& out) {
  if (FQueue.empty()) return false;
  out = FQueue.front();
  FQueue.pop_front();
  return true;
}

bool X11Backend::PollEvent(Event& out) {
  FOpener.Reap();
  if (TakeQueued(out)) return true;
  PutRevealed();  // before XPending sends the shape requests
  while (XPending(FDisplay) > 0) {
    XEvent xe;
    XNextEvent(FDisplay, &xe);
    Translate(xe);
    if (TakeQueued(out)) return true;
  }
  return false;
}

bool X11Backend::WaitEvent(Event& out, int timeout_ms) {
  const std::int64_t deadline = timeout_ms < 0 ? -1 : NowMs() + timeout_ms;
  for (;;) {
    if (PollEvent(out)) return true;
    const int remaining =
        deadline < 0 ? -1 : static_cast<int>(std::max<std::int64_t>(0, deadline - NowMs()));
    bool woken = false;
    if (!WaitReadable(remaining, woken) || woken) return false;
  }
}

// Sends what is buffered, then sleeps until the server or Wake() has something for us; false
// when the time ran out.
bool X11Backend::WaitReadable(int timeout_ms, bool& woken) {
  PutRevealed();
  XFlush(FDisplay);
  if (XEventsQueued(FDisplay, QueuedAlready) > 0) return true;
  pollfd fds[2] = {{ConnectionNumber(FDisplay), POLLIN, 0}, {FWakeRead, POLLIN, 0}};
  int n = 0;
  do {
    n = poll(fds, 2, timeout_ms);
  } while (n < 0 && errno == EINTR);
  if (n <= 0) return false;
  if (fds[1].revents & POLLIN) {
    DrainWakePipe();
    woken = true;
  }
  return true;
}

void X11Backend::Wake() {
  const char byte = 1;
  // A full pipe already holds a wake-up; nothing is lost when this write fails.
  [[maybe_unused]] const ssize_t r = write(FWakeWrite, &byte, 1);
}

void X11Backend::DrainWakePipe() {
  char buf[64];
  while (read(FWakeRead, buf, sizeof buf) > 0) {
  }
}

void X11Backend::Translate(XEvent& xe) {
  if (xe.type == FShmCompletion) {
    FrameCompleted(xe);
    return;
  }
  if (HandleSelectionEvent(xe)) return;
  WindowState* w = Find(xe.xany.window);
  if (w == nullptr) return;
  switch (xe.type) {
    case Expose:
      TranslateExpose(xe);
      break;
    case ButtonPress:
    case ButtonRelease:
      TranslateButton(xe, xe.type == ButtonPress);
      break;
    case MotionNotify:
      TranslateMotion(xe);
      break;
    case EnterNotify:
    case LeaveNotify:
      TranslateCrossing(xe, xe.type == EnterNotify);
      break;
    case KeyPress:
    case KeyRelease:
      TranslateKey(xe, xe.type == KeyPress);
      break;
    case FocusIn:
    case FocusOut: {
      const XFocusChangeEvent& f = xe.xfocus;
      // Keyboard grabs (a manager's window switcher) and pointer-root focus are not changes of
      // the active window.
      if (f.mode == NotifyGrab || f.mode == NotifyUngrab || f.detail == NotifyPointer ||
          f.detail == NotifyInferior || f.detail > NotifyNonlinearVirtual) {
        break;
      }
      if (xe.type == FocusIn && FFocus != w->xid) {
        FFocus = w->xid;
        Queue(MakeEvent(kFocusInEvent, *w));
      } else if (xe.type == FocusOut && FFocus == w->xid) {
        FFocus = 0;
        Queue(MakeEvent(kFocusOutEvent, *w));
      }
      break;
    }
    case ConfigureNotify:
      TranslateConfigure(xe);
      break;
    case ReparentNotify:
      w->reparented = xe.xreparent.parent != FRoot;
      break;
    case MapNotify:
    case UnmapNotify:
      TranslateMapping(xe, xe.type == MapNotify);
      break;
    case PropertyNotify:
      TranslateProperty(xe);
      break;
    case ClientMessage:
      TranslateClientMessage(xe);
      break;
    default:
      break;
  }
}

void X11Backend::ReleaseAfterManagerMove(unsigned state, int x_root, int y_root) {
  if (FManagerMove == 0 || (state & Button1Mask)) return;
  WindowState* w = Find(FManagerMove);
  FManagerMove = 0;
  if (w == nullptr) return;
  Event e = MakeEvent(EventType::ButtonUp, *w);
  e.button = MouseButton::Left;
  e.screen_x = x_root, e.screen_y = y_root;
  e.x = x_root - w->left, e.y = y_root - w->top;
  e.modifiers = Modifiers(state);
  Queue(e);
}

// An exposure series is handled once, at its last event, for the union of its areas: not at
// all when a put sent after it already covers that, from the kept frame where there is one,
// and otherwise by the program.
void X11Backend::TranslateExpose(XEvent& xe) {
  const XExposeEvent& x = xe.xexpose;
  WindowState& w = *Find(x.window);
  const Box b{x.x, x.y, x.x + x.width, x.y + x.height};
  if (w.expose_pending) {
    w.expose = Box{std::min(w.expose.left, b.left), std::min(w.expose.top, b.top),
                   std::max(w.expose.right, b.right), std::max(w.expose.bottom, b.bottom)};
    w.expose_serial = std::max(w.expose_serial, x.serial);
  } else {
    w.expose = b;
    w.expose_serial = x.serial;
    w.expose_pending = true;
  }
  if (x.count != 0) return;
  w.expose_pending = false;
  if (RepaintedSince(w, w.expose, w.expose_serial) || RestoreFromFrame(w, w.expose)) return;
  Event e = MakeEvent(kExposeEvent, w);
  e.box = w.expose;
  Queue(e);
}

void X11Backend::TranslateButton(XEvent& xe, bool press) {
  const XButtonEvent& xb = xe.xbutton;
  FLastTime = xb.time;
  ReleaseAfterManagerMove(press ? xb.state & ~Button1Mask : xb.state, xb.x_root, xb.y_root);
  WindowState& w = *Find(xb.window);
  if (xb.button == Button4 || xb.button == Button5) {
    if (!press) return;
    Event e = MakeEvent(EventType::Wheel, w);
    e.x = xb.x, e.y = xb.y, e.screen_x = xb.x_root, e.screen_y = xb.y_root;
    e.wheel_delta = xb.button == Button4 ? 120 : -120;
    e.modifiers = Modifiers(xb.state);
    Queue(e);
    return;
  }
  const MouseButton button = ButtonOf(xb.button);
  if (button == kNoButton) return;
  Event e = MakeEvent(press ? EventType::ButtonDown : EventType::ButtonUp, w);
  e.x = xb.x, e.y = xb.y, e.screen_x = xb.x_root, e.screen_y = xb.y_root;
  e.button = button;
  // Modifiers describe the buttons held after the event.
  e.modifiers = Modifiers(xb.state);
  e.modifiers = press ? (e.modifiers | ButtonBit(button)) : (e.modifiers & ~ButtonBit(button));
  if (press) {
    e.double_click = FDoubleClick.Press(PressClock(xb.time), xb.x, xb.y, button, w.xid);
  } else if (button == MouseButton::Left) {
    FSelfMove.reset();
  }
  Queue(e);
}

void X11Backend::TranslateMotion(XEvent& xe) {
  // Only the latest of a run of queued motions in the same window matters.
  XEvent next;
  while (XEventsQueued(FDisplay, QueuedAlready) > 0) {
    XPeekEvent(FDisplay, &next);
    if (next.type != MotionNotify || next.xmotion.window != xe.xmotion.window) break;
    XNextEvent(FDisplay, &xe);
  }
  const XMotionEvent& xm = xe.xmotion;
  FLastTime = xm.time;
  ReleaseAfterManagerMove(xm.state, xm.x_root, xm.y_root);
  WindowState& w = *Find(xm.window);
  if (FSelfMove && FSelfMove->window == w.xid) {
    if (xm.state & Button1Mask) {
      // Moved follows from the ConfigureNotify of the move.
      XMoveWindow(FDisplay, w.xid, FSelfMove->left + xm.x_root - FSelfMove->start_x,
                  FSelfMove->top + xm.y_root - FSelfMove->start_y);
      return;
    }
    FSelfMove.reset();
  }
  Event e = MakeEvent(EventType::MouseMove, w);
  e.x = xm.x, e.y = xm.y, e.screen_x = xm.x_root, e.screen_y = xm.y_root;
  e.modifiers = Modifiers(xm.state);
  Queue(e);
}

void X11Backend::TranslateCrossing(XEvent& xe, bool enter) {
  const XCrossingEvent& xc = xe.xcrossing;
  FLastTime = xc.time;
  ReleaseAfterManagerMove(xc.state, xc.x_root, xc.y_root);
  WindowState& w = *Find(xc.window);
  if (xc.detail == NotifyInferior) return;
  // Another client's grab took the pointer away from our capture.
  if (!enter && xc.mode == NotifyGrab && FGrab == w.xid) {
    FGrab = 0;
    Queue(MakeEvent(EventType::CaptureLost, w));
  }
  if (enter == w.pointer_inside) return;
  w.pointer_inside = enter;
  Event e = MakeEvent(enter ? EventType::MouseEnter : EventType::MouseLeave, w);
  e.x = xc.x, e.y = xc.y, e.screen_x = xc.x_root, e.screen_y = xc.y_root;
  e.modifiers = Modifiers(xc.state);
  Queue(e);
}

void X11Backend::TranslateKey(XEvent& xe, bool press) {
  XKeyEvent& xk = xe.xkey;
  FLastTime = xk.time;
  WindowState& w = *Find(xk.window);
  char text[16] = {};
  KeySym sym = NoSymbol;
  const int length = XLookupString(&xk, text, sizeof text, &sym, nullptr);
  // The key's code comes from its unshifted symbol; keypad keys follow NumLock.
  const KeySym base = XLookupKeysym(&xk, 0);
  int vk = VirtualKeyFromKeysym(IsKeypadSymbol(sym) ? sym : base);
  if (vk == 0) vk = VirtualKeyFromKeysym(sym);

  Event e = MakeEvent(press ? EventType::KeyDown : EventType::KeyUp, w);
  e.x = xk.x, e.y = xk.y, e.screen_x = xk.x_root, e.screen_y = xk.y_root;
  e.key = vk;
  e.modifiers = Modifiers(xk.state);
  // X reports the state from before the event: a modifier key's own bit is set by its KeyDown
  // and cleared by its KeyUp.
  const unsigned own = ModifierOfKey(vk);
  e.modifiers = press ? (e.modifiers | own) : (e.modifiers & ~own);
  if (vk != 0) Queue(e);
  if (!press) return;
  // Alt+character still makes its character, marked with kAlt: the program takes it as an
  // accelerator (WM_SYSCHAR), never as typed text.

  int ch = -1;
  const auto first = static_cast<unsigned char>(text[0]);
  if (length == 1 && first < 0x20) {
    ch = first;  // control characters: Ctrl+letters, Enter, Tab, Escape, Backspace
  } else if (const int c = CharFromKeysym(sym); c >= 0x20) {
    ch = c;
  }
  if (ch < 0) return;
  Event c = MakeEvent(EventType::Char, w);
  c.x = e.x, c.y = e.y, c.screen_x = e.screen_x, c.screen_y = e.screen_y;
  c.ch = static_cast<std::uint8_t>(ch);
  c.modifiers = e.modifiers;
  Queue(c);
}

void X11Backend::TranslateConfigure(XEvent& xe) {
  const XConfigureEvent& xc = xe.xconfigure;
  WindowState& w = *Find(xc.window);
  // A real event from before our latest configure request is a state that request replaces
  // (its own event follows); taking it in would undo the request.
  if (!xc.send_event && xc.serial < w.configure_serial) return;
  int x = xc.x, y = xc.y;
  // Real events of a framed window are relative to the frame; synthetic ones (ICCCM) and those
  // of an unframed window are screen positions.
  if (w.reparented && !xc.send_event) {
    ::Window child = None;
    XTranslateCoordinates(FDisplay, w.xid, FRoot, 0, 0, &x, &y, &child);
  }
  const bool sized = xc.width != w.width || xc.height != w.height;
  if (!sized && x == w.left && y == w.top) return;
  w.left = x, w.top = y, w.width = xc.width, w.height = xc.height;
  if (sized) {
    if (w.shape) ApplyShape(w);  // cut to the new size
    Event e = MakeEvent(EventType::Resized, w);
    e.box = Box{x, y, x + xc.width, y + xc.height};
    Queue(e);
    return;
  }
  Event e = MakeEvent(EventType::Moved, w);
  e.x = x, e.y = y;
  Queue(e);
}

void X11Backend::TranslateMapping(XEvent& xe, bool mapped) {
  WindowState& w = *Find(xe.xany.window);
  w.viewable = mapped;
  if (mapped) {
    if (w.focus_on_map && !WindowManagerRunning()) {
      XSetInputFocus(FDisplay, w.xid, RevertToParent, CurrentTime);
    }
    w.focus_on_map = false;
    return;
  }
  if (FGrab == w.xid) {  // the server ends a grab whose window leaves the screen
    FGrab = 0;
    Queue(MakeEvent(EventType::CaptureLost, w));
  }
  if (FSelfMove && FSelfMove->window == w.xid) FSelfMove.reset();
  if (w.pointer_inside) {
    w.pointer_inside = false;
    Queue(MakeEvent(EventType::MouseLeave, w));
  }
}

// A window manager reports iconifying through WM_STATE and maximising through _NET_WM_STATE.
void X11Backend::TranslateProperty(XEvent& xe) {
  const XPropertyEvent& xp = xe.xproperty;
  FLastTime = xp.time;
  WindowState& w = *Find(xp.window);
  if (xp.atom == FAtom.net_wm_state) {
    const std::vector<long> states = ReadLongs(w.xid, FAtom.net_wm_state, XA_ATOM);
    auto has = [&](XId atom) {
      return std::find(states.begin(), states.end(), static_cast<long>(atom)) != states.end();
    };
    const bool maximized =
        has(FAtom.net_wm_state_maximized_vert) && has(FAtom.net_wm_state_maximized_horz);
    if (maximized == w.maximized) return;
    w.maximized = maximized;
    Queue(MakeEvent(maximized ? EventType::Maximized : EventType::Unmaximized, w));
    return;
  }
  if (xp.atom != FAtom.wm_state || xp.state != PropertyNewValue) return;
  const std::vector<long> state = ReadLongs(w.xid, FAtom.wm_state, FAtom.wm_state, 2);
  if (state.empty()) return;
  if (state[0] == IconicState && !w.iconic) {
    w.iconic = true;
    Queue(MakeEvent(EventType::Iconified, w));
  } else if (state[0] == NormalState && w.iconic) {
    w.iconic = false;
    Queue(MakeEvent(EventType::Restored, w));
  }
}

void X11Backend::TranslateClientMessage(XEvent& xe) {
  const XClientMessageEvent& xc = xe.xclient;
  if (xc.message_type == FAtom.wm_protocols && xc.format == 32 &&
      static_cast<XId>(xc.data.l[0]) == FAtom.wm_delete_window) {
    Queue(MakeEvent(EventType::CloseRequest, *Find(xc.window)));
  }
}

}  // namespace backend::x11
