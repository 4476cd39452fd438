// Input of the headless backend: the pointer (hit testing through shapes, grabs, enter and
// leave, double clicks, moving a window by its caption) and the keyboard, injected by tests.
#include "platform/backend/VirtualKeys.h"
#include "platform/backend/headless/HeadlessBackend.h"

namespace backend {

namespace {

// The virtual key that types `ch`, or 0 when there is none to report.
int KeyOfChar(std::uint8_t ch) {
  if (ch >= 'a' && ch <= 'z') return ch - 'a' + 'A';
  if ((ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9')) return ch;
  switch (ch) {
    case ' ':
      return VK_SPACE;
    case '\r':
      return VK_RETURN;
    case '\t':
      return VK_TAB;
    case '\b':
      return VK_BACK;
    case 27:
      return VK_ESCAPE;
    default:
      return 0;
  }
}

}  // namespace

unsigned HeadlessBackend::Modifiers(unsigned mods) const {
  return (mods & (kShift | kControl | kAlt)) | FKeyMods | FButtons;
}

// Where pointer events go: the explicit grab, then the implicit grab of a held button, then
// the window under the pointer.
WindowId HeadlessBackend::PointerTarget() const {
  if (FGrab != 0) return FGrab;
  if (FImplicitGrab != 0) return FImplicitGrab;
  return WindowAt(FPointerX, FPointerY);
}

void HeadlessBackend::QueuePointer(EventType type, WindowId target, unsigned mods) {
  const Window* w = Find(target);
  if (w == nullptr) return;
  Event e = MakeEvent(type, w);
  e.modifiers = Modifiers(mods);
  Queue(e);
}

// The pointer is in the window under it; when that changes (the pointer moved, or a window
// appeared, vanished, moved or changed its shape under it) the old one gets MouseLeave and the
// new one MouseEnter.
void HeadlessBackend::UpdateHover() {
  const WindowId now = WindowAt(FPointerX, FPointerY);
  if (now == FHover) return;
  const WindowId old = FHover;
  FHover = now;
  if (const Window* w = Find(old)) Queue(MakeEvent(EventType::MouseLeave, w));
  if (const Window* w = Find(now)) Queue(MakeEvent(EventType::MouseEnter, w));
}

void HeadlessBackend::MoveMouse(int screen_x, int screen_y, unsigned mods) {
  FPointerX = screen_x;
  FPointerY = screen_y;
  if (FMoveDrag && FButtons != 0) {
    Window* w = Find(FMoveDrag->window);
    const int width = w->bounds.right - w->bounds.left;
    const int height = w->bounds.bottom - w->bounds.top;
    const int left = FMoveDrag->left + screen_x - FMoveDrag->start_x;
    const int top = FMoveDrag->top + screen_y - FMoveDrag->start_y;
    if (left != w->bounds.left || top != w->bounds.top) {
      SetBounds(w->id, left, top, width, height);
      Event e = MakeEvent(EventType::Moved, w);
      e.x = left;
      e.y = top;
      Queue(e);
    }
    return;  // the window manager has the pointer while it moves a window
  }
  UpdateHover();
  QueuePointer(EventType::MouseMove, PointerTarget(), mods);
}

void HeadlessBackend::Press(MouseButton button, unsigned mods) {
  const unsigned bit = ButtonBit(button);
  if (bit == 0 || (FButtons & bit) != 0) return;
  const WindowId target = PointerTarget();
  // Clicking an inactive window raises and focuses it before the press arrives.
  if (FClickToFocus && target != 0 && FGrab == 0 && FImplicitGrab == 0 && target != FActive) {
    RaiseWindow(target);
  }
  const bool is_double = FDoubleClick.Press(NowMs(), FPointerX, FPointerY, button, target);
  FButtons |= bit;
  if (FImplicitGrab == 0) FImplicitGrab = target;
  const Window* w = Find(target);
  if (w == nullptr) return;
  Event e = MakeEvent(EventType::ButtonDown, w);
  e.button = button;
  e.double_click = is_double;
  e.modifiers = Modifiers(mods);
  Queue(e);
}

void HeadlessBackend::Release(MouseButton button, unsigned mods) {
  const unsigned bit = ButtonBit(button);
  if (bit == 0 || (FButtons & bit) == 0) return;
  const WindowId target = PointerTarget();
  FButtons &= ~bit;
  if (FButtons == 0) {
    FImplicitGrab = 0;
    FMoveDrag.reset();
  }
  if (const Window* w = Find(target)) {
    Event e = MakeEvent(EventType::ButtonUp, w);
    e.button = button;
    e.modifiers = Modifiers(mods);
    Queue(e);
  }
  // Leaving an implicit grab may put the pointer in another window.
  UpdateHover();
}

void HeadlessBackend::Click(int screen_x, int screen_y, MouseButton button, unsigned mods) {
  MoveMouse(screen_x, screen_y, mods);
  Press(button, mods);
  Release(button, mods);
}

void HeadlessBackend::DoubleClick(int screen_x, int screen_y, MouseButton button, unsigned mods) {
  Click(screen_x, screen_y, button, mods);
  Press(button, mods);
  Release(button, mods);
}

void HeadlessBackend::Wheel(int delta, unsigned mods) {
  const Window* w = Find(PointerTarget());
  if (w == nullptr) return;
  Event e = MakeEvent(EventType::Wheel, w);
  e.wheel_delta = delta;
  e.modifiers = Modifiers(mods);
  Queue(e);
}

void HeadlessBackend::BeginMoveDrag(WindowId window, int screen_x, int screen_y) {
  const Window* w = Find(window);
  if (w == nullptr || FButtons == 0) return;  // the button is already up: nothing to follow
  FMoveDrag = MoveDrag{window, screen_x, screen_y, w->bounds.left, w->bounds.top};
}

void HeadlessBackend::GrabPointer(WindowId window) {
  if (const Window* w = Find(window); w != nullptr && Showing(*w)) FGrab = window;
}

void HeadlessBackend::ReleasePointer() {
  FGrab = 0;
}

void HeadlessBackend::BreakGrab() {
  const Window* w = Find(FGrab);
  FGrab = 0;
  if (w != nullptr) Queue(MakeEvent(EventType::CaptureLost, w));
}

void HeadlessBackend::CursorPos(int& screen_x, int& screen_y) const {
  screen_x = FPointerX;
  screen_y = FPointerY;
}

// --- Keyboard ---

void HeadlessBackend::KeyDown(int key, unsigned mods) {
  FKeyMods |= ModifierOfKey(key);
  const Window* w = Find(FActive);
  if (w == nullptr) return;
  Event e = MakeEvent(EventType::KeyDown, w);
  e.key = key;
  e.modifiers = Modifiers(mods);
  Queue(e);
}

void HeadlessBackend::KeyUp(int key, unsigned mods) {
  FKeyMods &= ~ModifierOfKey(key);
  const Window* w = Find(FActive);
  if (w == nullptr) return;
  Event e = MakeEvent(EventType::KeyUp, w);
  e.key = key;
  e.modifiers = Modifiers(mods);
  Queue(e);
}

void HeadlessBackend::TypeChar(std::uint8_t ch, unsigned mods) {
  const Window* w = Find(FActive);
  if (w == nullptr) return;
  if (ch >= 'A' && ch <= 'Z') mods |= kShift;
  const int key = KeyOfChar(ch);
  if (key != 0) KeyDown(key, mods);
  Event e = MakeEvent(EventType::Char, w);
  e.ch = ch;
  e.modifiers = Modifiers(mods);
  Queue(e);
  if (key != 0) KeyUp(key, mods);
}

void HeadlessBackend::TypeText(const std::string& text, unsigned mods) {
  for (char c : text) TypeChar(static_cast<std::uint8_t>(c), mods);
}

void HeadlessBackend::RequestClose(WindowId window) {
  if (const Window* w = Find(window)) Queue(MakeEvent(EventType::CloseRequest, w));
}

}  // namespace backend
