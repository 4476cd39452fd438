// The in-memory backend: a virtual screen of top-level windows kept as bitmaps with their shapes,
// a virtual clock, input injected by tests at screen coordinates, screenshots and a recorder.
// Every unit test runs on it, and so does a program started with --backend=headless.
//
// Time. NowMs() is a virtual clock that starts at 0 and moves only when the program waits:
// WaitEvent(out, t) returns a queued event at once if there is one; otherwise it advances the
// clock by t and returns false, as if t milliseconds had passed with nothing happening, so the
// loop above jumps straight to its next due timer. WaitEvent(out, -1) with nothing queued
// returns false at once without moving the clock: the program is idle and nothing can ever
// arrive (unless SetBlockWhenIdle(true) was chosen for a program fed by another thread). A
// pending Wake() makes the next wait return false at once, without moving the clock.
//
// Threads. The event queue and the wake flag sit behind a mutex; Wake() and PostEvent() may be
// called from any thread. Everything else (windows, injection, screenshots) belongs to the GUI
// thread.
//
// Input. The Inject functions below act like a user at the screen. Pointer events go to the
// pointer grab's window if there is one, else to the window that took the first press while a
// button is held (an implicit grab, as on X11), else to the topmost visible window whose shape
// contains the point; a point outside every shape reaches no window. Modifier bits on events
// are the held keys (KeyDown of VK_SHIFT/VK_CONTROL/VK_MENU until KeyUp), the `mods` argument,
// and the buttons held after the event. A press on a window that is not the active one raises
// it and gives it the focus first, as a window manager does (SetClickToFocus(false) turns that
// off). Raising a window keeps the windows that are transient for it above it.
//
// Windows. ShowWindow maps and raises but gives no focus (RaiseWindow does); a window that is
// hidden, minimised or destroyed while active leaves no window active. Showing or restoring
// queues an Expose of the whole window. Moved is queued only for moves the user makes
// (BeginMoveDrag), not for SetBounds. Destroying a window drops its queued events.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/Backend.h"
#include "platform/backend/InputRules.h"
#include "platform/backend/headless/Scene.h"

namespace backend {

// One entry of the recorder: what changed, when, and the whole scene right after the change
// (compose it with `scene.Compose()` or `scene.Compose(area)`).
enum class RecordKind { Present, Shape, Show, Hide, Bounds, Raise, Minimize, Restore, Destroy };

struct RecordedFrame {
  RecordKind kind = RecordKind::Present;
  std::int64_t time_ms = 0;
  WindowId window = 0;
  Scene scene;
};

class HeadlessBackend final : public Backend {
 public:
  static constexpr int kDefaultScreenWidth = 1280;
  static constexpr int kDefaultScreenHeight = 1024;
  static constexpr std::uint32_t kDefaultDesktopColor = 0x00008080;  // 0x00RRGGBB

  HeadlessBackend();
  ~HeadlessBackend() override;

  // --- Backend ---
  int ScreenWidth() const override { return FScreenWidth; }
  int ScreenHeight() const override { return FScreenHeight; }

  WindowId CreateWindow(const WindowParams& params) override;
  void DestroyWindow(WindowId window) override;
  void SetTitle(WindowId window, const std::string& title) override;
  void SetBounds(WindowId window, int left, int top, int width, int height) override;
  void ShowWindow(WindowId window) override;  // maps, raises, queues an Expose of the window
  void HideWindow(WindowId window) override;
  // Raises; a visible, not minimised window also becomes the active one (FocusOut to the old,
  // FocusIn to the new, when that changes). A hidden window cannot take the focus.
  void RaiseWindow(WindowId window) override;
  void MinimizeWindow(WindowId window) override;  // queues Iconified when the state changes
  void RestoreWindow(WindowId window) override;   // queues Restored (and an Expose), raises
  // No window manager keeps a maximised state here: false, the program places the window.
  bool SetMaximized(WindowId, bool) override { return false; }
  Box WorkArea() override;
  void SetWindowKind(WindowId window, WindowKind kind) override;
  void SetSizeLimits(WindowId window, const SizeLimits& limits) override;
  // The owner becomes the window's transient_for: raising the owner lifts the modal window too.
  void SetModal(WindowId window, bool modal, WindowId owner) override;
  void SetIcons(WindowId window, const std::vector<Image>& icons) override;
  void SetShape(WindowId window, const Shape& shape) override;
  void Present(WindowId window, const PixelView& pixels, const Box& damage) override;
  // While a button stays held, pointer motion moves the window (queueing Moved); the release
  // ends the move and is still delivered to the window.
  void BeginMoveDrag(WindowId window, int screen_x, int screen_y) override;
  // No window manager sizes windows here: false, the program follows the pointer itself.
  bool BeginSizeDrag(WindowId, WindowEdge, int, int) override { return false; }

  void SetCursor(WindowId window, CursorId cursor) override;
  CursorId StandardCursorId(StandardCursor which) const override;
  CursorId RegisterCursor(const CursorImage& image) override;
  void GrabPointer(WindowId window) override;
  void ReleasePointer() override;
  void CursorPos(int& screen_x, int& screen_y) const override;
  Image CaptureScreen(const Box& area) override { return CurrentScene().Compose(area); }

  bool PollEvent(Event& out) override;
  bool WaitEvent(Event& out, int timeout_ms) override;
  void Wake() override;
  std::int64_t NowMs() const override;
  // Only when another thread feeds it (SetBlockWhenIdle(true)): injected input comes from the
  // program itself, which cannot inject while it waits.
  bool InputCanArrive() const override;

  void SetClipboardText(const std::string& text) override { FClipboard = text; }
  std::string GetClipboardText() override;
  // The next paste fails as one from a broken owner would: ClipboardError with Reason.
  void FailNextPaste(std::string Reason) { FPasteFailure = std::move(Reason); }
  void OpenAddress(const std::string& target) override { FOpened.push_back(target); }

  // --- Screen and clock ---
  void SetScreenSize(int width, int height);
  // The work area, as a desktop with panels would have it (by default the whole screen).
  void SetWorkArea(const Box& area) { FWorkArea = area; }
  std::uint32_t DesktopColor() const { return FDesktopColor; }
  void SetDesktopColor(std::uint32_t rgb) { FDesktopColor = rgb; }
  void AdvanceClock(std::int64_t ms);  // lets time pass, e.g. to keep two clicks apart
  // With true, WaitEvent(-1) with nothing queued blocks until PostEvent or Wake (real time).
  void SetBlockWhenIdle(bool block);
  void SetClickToFocus(bool on) { FClickToFocus = on; }
  // Thread-safe: queues an event as it is and wakes a blocked wait.
  void PostEvent(const Event& event);
  std::size_t PendingEvents() const;

  // --- Input injection (screen coordinates; `mods` adds kShift/kControl/kAlt) ---
  void MoveMouse(int screen_x, int screen_y, unsigned mods = 0);
  void Press(MouseButton button = MouseButton::Left, unsigned mods = 0);
  void Release(MouseButton button = MouseButton::Left, unsigned mods = 0);
  // Moves there, then presses and releases (twice for DoubleClick, without time passing, so the
  // second press is marked double_click).
  void Click(int screen_x, int screen_y, MouseButton button = MouseButton::Left, unsigned mods = 0);
  void DoubleClick(int screen_x, int screen_y, MouseButton button = MouseButton::Left,
                   unsigned mods = 0);
  void Wheel(int delta, unsigned mods = 0);  // +120 per notch away from the user
  // Keys go to the active window; nothing happens without one.
  void KeyDown(int key, unsigned mods = 0);
  void KeyUp(int key, unsigned mods = 0);
  // KeyDown, Char, KeyUp for a typed character; the key is its virtual key where one exists
  // (letters, digits, space, Enter "\r", Tab, Backspace, Escape), otherwise only the Char is
  // queued. Upper-case letters carry kShift.
  void TypeChar(std::uint8_t ch, unsigned mods = 0);
  void TypeText(const std::string& text, unsigned mods = 0);
  void RequestClose(WindowId window);  // the user's close command: queues CloseRequest
  void Minimize(WindowId window) { MinimizeWindow(window); }  // the user iconifies the window
  void Restore(WindowId window) { RestoreWindow(window); }
  void BreakGrab();  // something else takes the pointer: the grab ends with CaptureLost

  // --- Reading the screen ---
  Scene CurrentScene() const;
  Image Screenshot() const { return CurrentScene().Compose(); }
  // The window under a screen point (topmost visible whose shape holds it), or 0.
  WindowId WindowAt(int screen_x, int screen_y) const;

  // --- Reading a window (a window id that does not exist reads as defaults) ---
  bool WindowExists(WindowId window) const { return FWindows.count(window) != 0; }
  Box WindowBounds(WindowId window) const;
  bool WindowVisible(WindowId window) const;
  bool WindowMinimized(WindowId window) const;
  std::string WindowTitle(WindowId window) const;
  WindowId WindowTransientFor(WindowId window) const;
  WindowKind KindOfWindow(WindowId window) const;
  SizeLimits WindowSizeLimits(WindowId window) const;
  bool WindowModal(WindowId window) const;
  std::vector<Image> WindowIcons(WindowId window) const;
  Shape WindowShape(WindowId window) const;
  Image WindowPixels(WindowId window) const;  // the last presented frame (empty before one)
  CursorId WindowCursor(WindowId window) const;
  int PresentCount(WindowId window) const;
  std::vector<WindowId> StackingOrder() const { return FStacking; }  // bottom to top, all
  WindowId ActiveWindow() const { return FActive; }
  WindowId GrabWindow() const { return FGrab; }
  WindowId PointerWindow() const { return FHover; }  // the window the pointer is in

  // --- Cursors, desktop services ---
  const CursorImage* RegisteredCursor(CursorId cursor) const;  // null for a standard cursor
  const std::vector<std::string>& OpenedAddresses() const { return FOpened; }

  // Off: presented pixels are dropped and windows show as empty; shapes, input and the clock
  // work as before (ShowsPixels).
  void SetShowsPixels(bool on) { FShowsPixels = on; }
  bool ShowsPixels() const override { return FShowsPixels; }

  // --- Recorder ---
  void SetRecording(bool on) { FRecording = on; }
  bool Recording() const { return FRecording; }
  const std::vector<RecordedFrame>& RecordedFrames() const { return FFrames; }
  void ClearRecording() { FFrames.clear(); }

 private:
  struct Window {
    WindowId id = 0;
    std::string title;
    Box bounds;
    bool visible = false;
    bool minimized = false;
    WindowId transient_for = 0;
    WindowKind kind = WindowKind::Normal;
    SizeLimits size_limits;
    bool modal = false;
    std::vector<Image> icons;
    Shape shape;
    std::shared_ptr<const Image> pixels;
    CursorId cursor = 0;
    int presents = 0;
  };
  struct MoveDrag {
    WindowId window = 0;
    int start_x = 0, start_y = 0;  // pointer at the start
    int left = 0, top = 0;         // window origin at the start
  };

  Window* Find(WindowId window);
  const Window* Find(WindowId window) const;
  bool Showing(const Window& w) const { return w.visible && !w.minimized; }
  void Queue(Event event);
  Event MakeEvent(EventType type, const Window* w) const;
  void Record(RecordKind kind, WindowId window);
  void Restack(WindowId window);
  void Activate(WindowId window);
  void LoseWindow(WindowId window);  // the window stops showing: focus, grab, hover
  void UpdateHover();
  WindowId PointerTarget() const;
  unsigned Modifiers(unsigned mods) const;
  void QueuePointer(EventType type, WindowId target, unsigned mods);

  int FScreenWidth = kDefaultScreenWidth;
  int FScreenHeight = kDefaultScreenHeight;
  std::optional<Box> FWorkArea;
  std::uint32_t FDesktopColor = kDefaultDesktopColor;
  std::map<WindowId, Window> FWindows;
  std::vector<WindowId> FStacking;  // bottom to top
  WindowId FNextId = 1;
  WindowId FActive = 0;
  WindowId FGrab = 0;
  WindowId FImplicitGrab = 0;
  WindowId FHover = 0;
  int FPointerX = 0, FPointerY = 0;
  unsigned FButtons = 0;         // kLeftButton... held
  unsigned FKeyMods = 0;         // kShift... held through KeyDown
  DoubleClickRule FDoubleClick;  // presses in screen coordinates
  std::optional<MoveDrag> FMoveDrag;
  std::vector<CursorImage> FCursors;
  std::string FClipboard;
  std::string FPasteFailure;
  std::vector<std::string> FOpened;
  bool FClickToFocus = true;
  bool FRecording = false;
  bool FShowsPixels = true;
  std::vector<RecordedFrame> FFrames;

  // Shared with other threads.
  mutable std::mutex FQueueLock;
  std::condition_variable FQueueChanged;
  std::deque<Event> FQueue;
  bool FWakePending = false;
  bool FBlockWhenIdle = false;
  std::int64_t FNow = 0;  // under FQueueLock
};

// The current backend as the headless one, or null when another backend runs.
HeadlessBackend* CurrentHeadless();
// Installs a fresh headless backend as the current one and returns it (for tests).
HeadlessBackend& InstallHeadlessBackend();

}  // namespace backend
