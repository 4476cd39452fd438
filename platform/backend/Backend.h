// The window-system interface. Everything above this room is the same on every backend: only a
// form owns a backend window, and the form hands the backend whole frames of pixels and a shape.
//
// Two implementations: headless/ (in memory, virtual clock, injected input, screenshots; the
// default without a display and the one every unit test uses) and x11/ (real windows through
// Xlib and the X shape extension). This header uses only plain types so that no window-system
// header ever reaches the code above it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/backend/Image.h"

namespace backend {

using WindowId = std::uint64_t;  // 0 is "no window"
using CursorId = int;            // index into the cursor table of the program

// A rectangle in pixels, right and bottom exclusive.
struct Box {
  int left = 0, top = 0, right = 0, bottom = 0;
  friend bool operator==(const Box&, const Box&) = default;
};

// A window's shape: y-x banded rectangles in window coordinates (rows of boxes sorted by top,
// then by left, no overlaps). std::nullopt means "no shape": the whole window rectangle.
using Shape = std::optional<std::vector<Box>>;

// The edge or corner of a window that a size drag moves (in the order of _NET_WM_MOVERESIZE's
// directions).
enum class WindowEdge { TopLeft, Top, TopRight, Right, BottomRight, Bottom, BottomLeft, Left };

// The standard cursors; programs add their own with RegisterCursor.
enum class StandardCursor {
  Arrow,
  IBeam,
  Wait,
  Cross,
  UpArrow,
  SizeAll,
  SizeNWSE,
  SizeNESW,
  SizeWE,
  SizeNS,
  No,
  HandPoint,
  Drag,
  NoDrop,
  HSplit,
  VSplit,
  AppStart,
  Help,
  MultiDrag,
  SqlWait
};

// A two-colour cursor image: `width` x `height` pixels, each 0 transparent, 1 black, 2 white,
// row-major top first.
struct CursorImage {
  int width = 0, height = 0;
  int hot_x = 0, hot_y = 0;
  std::vector<std::uint8_t> pixels;
};

enum class EventType {
  MouseMove,
  ButtonDown,
  ButtonUp,
  Wheel,
  KeyDown,
  KeyUp,
  Char,  // a character typed (8-bit Windows-1252 code in `ch`)
  MouseEnter,
  MouseLeave,
  Expose,        // part of the window must be presented again (`box`)
  CloseRequest,  // the window manager's or the user's close command
  FocusIn,
  FocusOut,
  Moved,    // the window moved on the screen (`x`, `y` = new outer top-left)
  Resized,  // the window manager gave the window other bounds (`box`, on the screen)
  Iconified,
  Restored,   // back from its icon
  Maximized,  // the window manager maximised the window
  Unmaximized,
  CaptureLost,  // a pointer grab ended without the program releasing it
};

enum Modifier : unsigned {
  kShift = 1u << 0,
  kControl = 1u << 1,
  kAlt = 1u << 2,
  kLeftButton = 1u << 3,
  kRightButton = 1u << 4,
  kMiddleButton = 1u << 5,
};

enum class MouseButton { None, Left, Right, Middle };

struct Event {
  EventType type = EventType::MouseMove;
  WindowId window = 0;
  int x = 0, y = 0;                // pointer in window coordinates (outer top-left is 0, 0)
  int screen_x = 0, screen_y = 0;  // pointer on the screen
  MouseButton button = MouseButton::None;
  bool double_click = false;  // ButtonDown that completes a double click
  unsigned modifiers = 0;     // Modifier bits held when the event happened
  int key = 0;                // virtual key code (VirtualKeys.h) for KeyDown/KeyUp
  std::uint8_t ch = 0;        // Char: the typed character
  int wheel_delta = 0;        // Wheel: +120 per notch away from the user
  Box box;                    // Expose: the damaged area
  std::int64_t time_ms = 0;   // backend clock when the event happened
};

// What a window is to the desktop (_NET_WM_WINDOW_TYPE on X11): a main window, a dialog, a
// tool window that the desktop lists apart from the main ones, or a popup menu, which never
// takes the keyboard focus (showing or raising it leaves the focus where it is; the program
// reads the keys from the window that has it).
enum class WindowKind { Normal, Dialog, Utility, PopupMenu };

// The smallest and largest outer size the user may give a window (0: no limit).
struct SizeLimits {
  int min_width = 0, min_height = 0, max_width = 0, max_height = 0;
  bool operator==(const SizeLimits&) const = default;
};

struct WindowParams {
  std::string title;                             // 8-bit Windows-1252 text
  int left = 0, top = 0, width = 1, height = 1;  // outer bounds on the screen
  WindowId transient_for = 0;                    // the owner window of a modal form
};

// A paste that began and could not be completed: the owner stopped sending, sent more than a
// paste takes, or sent something that is not text. what() says which, in one line.
class ClipboardError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Backend {
 public:
  virtual ~Backend() = default;

  virtual int ScreenWidth() const = 0;
  virtual int ScreenHeight() const = 0;

  // Windows. A new window is hidden; its shape is "no shape".
  virtual WindowId CreateWindow(const WindowParams& params) = 0;
  virtual void DestroyWindow(WindowId window) = 0;
  virtual void SetTitle(WindowId window, const std::string& title) = 0;
  virtual void SetBounds(WindowId window, int left, int top, int width, int height) = 0;
  virtual void ShowWindow(WindowId window) = 0;  // map and raise
  virtual void HideWindow(WindowId window) = 0;
  virtual void RaiseWindow(WindowId window) = 0;  // raise and give it the keyboard focus
  virtual void MinimizeWindow(WindowId window) = 0;
  virtual void RestoreWindow(WindowId window) = 0;  // back from its icon
  // Asks the window manager to maximise the window (or to end that); true when one took the
  // request: Maximized or Unmaximized and the new bounds (Resized) follow. False when there is
  // none to ask: the program then places the window itself.
  virtual bool SetMaximized(WindowId window, bool maximized) = 0;
  // The part of the screen that windows may fill (the screen less the desktop's panels).
  virtual Box WorkArea() = 0;
  // How the desktop treats the window: its kind; whether it is modal, and for which window (0:
  // for the whole program), which it is kept above; its icons for task bars and window lists
  // (0xAARRGGBB, one picture per size). Each stays until it is set again.
  virtual void SetWindowKind(WindowId window, WindowKind kind) = 0;
  virtual void SetModal(WindowId window, bool modal, WindowId owner) = 0;
  virtual void SetIcons(WindowId window, const std::vector<Image>& icons) = 0;
  // The sizes a window manager's size drag (or maximising) keeps the window within, so that it
  // stops there rather than the program undoing what the user dragged.
  virtual void SetSizeLimits(WindowId window, const SizeLimits& limits) = 0;
  // The window shows only the pixels of `shape` and input outside it goes to what lies below.
  // The shape stays through hide, show and moves until it is set again.
  virtual void SetShape(WindowId window, const Shape& shape) = 0;
  // Hands the whole window's pixels (frame included) to the screen; `damage` is the part that
  // changed since the last call (the backend may put up only that part).
  virtual void Present(WindowId window, const PixelView& pixels, const Box& damage) = 0;
  // Whether the screen shows the windows' pixels at all. A headless screen that only follows
  // the windows' shapes (a program that prints regions) says no: forms then neither paint nor
  // keep a picture of their size.
  virtual bool ShowsPixels() const { return true; }
  // Lets the user move the window with the pointer held down since the press at (screen_x,
  // screen_y); returns at once. Backends without a window manager move it themselves from the
  // motion events that follow.
  virtual void BeginMoveDrag(WindowId window, int screen_x, int screen_y) = 0;
  // Asks the window manager to resize the window by the edge or corner that the pointer, held
  // down since the press at (screen_x, screen_y), took; true when one took the drag over (the
  // new bounds come as Resized, the release as a ButtonUp). False where there is none: the
  // program then sizes the window itself from the pointer's motion.
  virtual bool BeginSizeDrag(WindowId window, WindowEdge edge, int screen_x, int screen_y) = 0;

  // Pointer.
  virtual void SetCursor(WindowId window, CursorId cursor) = 0;
  virtual CursorId StandardCursorId(StandardCursor which) const = 0;
  virtual CursorId RegisterCursor(const CursorImage& image) = 0;
  virtual void GrabPointer(WindowId window) = 0;
  virtual void ReleasePointer() = 0;
  virtual void CursorPos(int& screen_x, int& screen_y) const = 0;

  // The screen as it shows now: the pixels of `area` (screen coordinates, clipped to the
  // screen), the program's windows and whatever lies below them; an empty image when no part
  // of the area is on the screen.
  virtual Image CaptureScreen(const Box& area) = 0;

  // Events and time. WaitEvent returns the next event, waiting at most `timeout_ms`
  // (-1: no limit); it returns false when the time ran out or Wake() was called. The clock is
  // monotonic milliseconds; the headless backend's is virtual and jumps ahead when a wait
  // finds nothing pending.
  virtual bool PollEvent(Event& out) = 0;
  virtual bool WaitEvent(Event& out, int timeout_ms) = 0;
  virtual void Wake() = 0;  // thread-safe: interrupts a WaitEvent from any thread
  virtual std::int64_t NowMs() const = 0;
  // Whether input can still arrive while the program waits without a time limit: from a user
  // at a display, or from another thread feeding the backend. When it cannot, a program with
  // nothing left to do will never be woken by input, and nobody can answer a modal box.
  virtual bool InputCanArrive() const = 0;

  // Desktop services.
  virtual void SetClipboardText(const std::string& text) = 0;  // 8-bit Windows-1252 text
  // The text on the clipboard, "" when there is none or its owner offers no text in time;
  // ClipboardError when a transfer began and cannot be completed.
  virtual std::string GetClipboardText() = 0;
  // Hands an address or file to the desktop's opener; never blocks, fails silently (one line
  // on standard error).
  virtual void OpenAddress(const std::string& target) = 0;
};

// The backend of the running program. Chosen once at start-up by SelectBackend.
Backend& CurrentBackend();
bool HasBackend();
// Installs `b` as the current backend (tests use this to put a fresh headless backend in place).
void SetBackend(std::unique_ptr<Backend> b);

// Picks the backend from the program's arguments: "--backend=headless" or "--backend=x11";
// without one, x11 when DISPLAY is set and headless otherwise. Throws std::runtime_error with a
// one-line message when the chosen backend cannot start (no display).
void SelectBackend(int argc, char** argv);

std::unique_ptr<Backend> CreateHeadlessBackend();
// Defined by x11/; throws std::runtime_error when the display cannot be opened.
std::unique_ptr<Backend> CreateX11Backend();

}  // namespace backend
