// The X11 backend: one undecorated top-level window per form, shapes through the X shape
// extension, pixels through (shared-memory) XPutImage, the CLIPBOARD selection and xdg-open.
//
// This header is private to platform/backend/x11 and names Xlib's types only through forward
// declarations and plain integers, so that none of Xlib's macros reach the code that includes
// it. Everything runs on the GUI thread except Wake(), which writes to a self-pipe that the wait
// polls beside the X connection.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/Backend.h"
#include "platform/backend/InputRules.h"
#include "platform/backend/x11/DesktopOpener.h"
#include "platform/backend/x11/ShapeClip.h"

struct _XDisplay;
struct _XGC;
union _XEvent;

namespace backend::x11 {

using XId = unsigned long;  // Xlib's XID: windows, pixmaps, cursors and atoms

class FrameImage;  // the image buffer of a window's last frame (X11Present.cpp)
struct FrameImageDeleter {
  void operator()(FrameImage* image) const;
};

class X11Backend final : public Backend {
 public:
  // How long the owner of the clipboard may take to answer a request, and to send each piece of
  // an incremental answer, however long the whole takes.
  static constexpr int kClipboardTimeoutMs = 1000;
  // The largest text a paste takes: more than a memo is for, far less than memory. A larger
  // answer fails the paste (ClipboardError) before it is read.
  static constexpr std::size_t kMaxClipboardBytes = std::size_t(64) << 20;

  // Opens the display named by DISPLAY; throws std::runtime_error when it cannot.
  X11Backend();
  ~X11Backend() override;
  X11Backend(const X11Backend&) = delete;
  X11Backend& operator=(const X11Backend&) = delete;

  // --- Backend ---
  int ScreenWidth() const override;
  int ScreenHeight() const override;

  WindowId CreateWindow(const WindowParams& params) override;
  void DestroyWindow(WindowId window) override;
  void SetTitle(WindowId window, const std::string& title) override;
  void SetBounds(WindowId window, int left, int top, int width, int height) override;
  void ShowWindow(WindowId window) override;
  void HideWindow(WindowId window) override;
  void RaiseWindow(WindowId window) override;
  void MinimizeWindow(WindowId window) override;
  void RestoreWindow(WindowId window) override;
  // Through _NET_WM_STATE where a manager supports its maximised states.
  bool SetMaximized(WindowId window, bool maximized) override;
  // _NET_WORKAREA of the current desktop where a manager keeps one, else the screen.
  Box WorkArea() override;
  // _NET_WM_WINDOW_TYPE, _NET_WM_STATE_MODAL with WM_TRANSIENT_FOR, and _NET_WM_ICON
  // (X11Desktop.cpp).
  void SetWindowKind(WindowId window, WindowKind kind) override;
  void SetSizeLimits(WindowId window, const SizeLimits& limits) override;
  void SetModal(WindowId window, bool modal, WindowId owner) override;
  void SetIcons(WindowId window, const std::vector<Image>& icons) override;
  void SetShape(WindowId window, const Shape& shape) override;
  void Present(WindowId window, const PixelView& pixels, const Box& damage) override;
  void BeginMoveDrag(WindowId window, int screen_x, int screen_y) override;
  // Through _NET_WM_MOVERESIZE where a manager offers it.
  bool BeginSizeDrag(WindowId window, WindowEdge edge, int screen_x, int screen_y) override;

  void SetCursor(WindowId window, CursorId cursor) override;
  CursorId StandardCursorId(StandardCursor which) const override;
  CursorId RegisterCursor(const CursorImage& image) override;
  void GrabPointer(WindowId window) override;
  void ReleasePointer() override;
  void CursorPos(int& screen_x, int& screen_y) const override;
  // Reads the root window through XGetImage, after the frames sent so far are up.
  Image CaptureScreen(const Box& area) override;

  bool PollEvent(Event& out) override;
  bool WaitEvent(Event& out, int timeout_ms) override;
  void Wake() override;
  std::int64_t NowMs() const override;
  bool InputCanArrive() const override { return true; }  // a user at the display

  void SetClipboardText(const std::string& text) override;
  std::string GetClipboardText() override;
  void OpenAddress(const std::string& target) override;

  // --- for tests and benchmarks ---
  _XDisplay* Display() const { return FDisplay; }
  bool HasShapeExtension() const { return FShapeEvent >= 0; }
  bool UsesSharedMemory() const { return FShmUsable; }
  // Frames go through shared memory when the server allows it and `on` is true.
  void SetSharedMemory(bool on);
  // Waits until the server has handled every request sent so far.
  void Sync();

 private:
  struct WindowState {
    XId xid = 0;
    int left = 0, top = 0, width = 1, height = 1;
    SizeLimits size_limits;   // in the size hints, for the manager's size drags
    bool takes_focus = true;  // not for a popup menu
    Shape shape;              // as last set; cut to the window again when it is resized
    bool shown = false;       // the program wants it on the screen
    bool viewable = false;    // MapNotify seen, no UnmapNotify since
    bool iconic = false;
    bool maximized = false;       // as _NET_WM_STATE last said
    bool want_maximized = false;  // asked of the manager
    bool want_modal = false;      // _NET_WM_STATE_MODAL
    // The latest configure request sent for the window: a ConfigureNotify from before it was
    // done describes a state that request replaces.
    unsigned long configure_serial = 0;
    bool pointer_inside = false;
    bool focus_on_map = false;
    bool reparented = false;  // a window manager put a frame around it
    bool expose_pending = false;
    Box expose;                       // union of the damage of an Expose series
    unsigned long expose_serial = 0;  // the latest request the server had done by then
    // The latest puts of pixels (request number and area): an exposure that one of them,
    // sent after it happened, covers is already repainted.
    struct Put {
      unsigned long serial = 0;
      Box box;
    };
    Put puts[4];
    int next_put = 0;
    // The shape on the server, cut to the window (none: the full rectangle).
    std::optional<ClippedShape> applied;
    Box reveal;  // shown by a new shape, to be put back from the frame before the next flush
    std::unique_ptr<FrameImage, FrameImageDeleter> frame;
  };
  struct SelfMove {  // moving a window from the pointer where no window manager does it
    WindowId window = 0;
    int start_x = 0, start_y = 0, left = 0, top = 0;
  };

  // Set-up (X11Backend.cpp).
  void InternAtoms();
  void ChooseVisual();
  void CreateUtilityWindow();
  WindowState* Find(WindowId window);
  void SetSizeHints(const WindowState& w);
  void SetWMHints(XId xid, bool takes_focus);
  bool WindowManagerRunning();
  bool WindowManagerSupports(XId atom);
  void SendToRoot(XId window, XId message, const long (&data)[5]);
  // WM_CLASS from the program's name, WM_CLIENT_MACHINE and _NET_WM_PID (X11Desktop.cpp).
  void SetIdentity(XId window);
  // Hands a pointer drag of the window to the manager (_NET_WM_MOVERESIZE with `direction`);
  // false when no manager offers that.
  bool ManagerDrag(WindowId window, long direction, int screen_x, int screen_y);
  // The 32-bit items of a window property of the given type (empty when it is missing).
  std::vector<long> ReadLongs(XId window, XId property, XId type, long max_items = 4096);
  // Writes _NET_WM_STATE from what the program wants of a window that is not mapped.
  void WriteNetWmState(const WindowState& w);
  void MoveResize(WindowState& w);
  unsigned long ServerTime();
  unsigned long FreshServerTime();

  // Shapes and pixels (X11Present.cpp).
  void ApplyShape(WindowState& w);
  void NoteRevealed(WindowState& w, const std::optional<ClippedShape>& before);
  void PutRevealed();
  void WaitForFrame(WindowState& w);
  void FrameCompleted(_XEvent& xe);
  void PutFrame(WindowState& w, const PixelView& pixels, const Box& damage);
  void PutFromFrame(WindowState& w, const Box& box);
  bool RestoreFromFrame(WindowState& w, const Box& box);
  static void NotePut(WindowState& w, unsigned long serial, const Box& box);
  static bool RepaintedSince(const WindowState& w, const Box& box, unsigned long serial);
  bool ProbeSharedMemory();

  // Events (X11Events.cpp).
  bool TakeQueued(Event& out);
  void Translate(_XEvent& xe);
  void TranslateExpose(_XEvent& xe);
  void TranslateButton(_XEvent& xe, bool press);
  void TranslateMotion(_XEvent& xe);
  void TranslateCrossing(_XEvent& xe, bool enter);
  void TranslateKey(_XEvent& xe, bool press);
  void TranslateConfigure(_XEvent& xe);
  void TranslateProperty(_XEvent& xe);
  void TranslateClientMessage(_XEvent& xe);
  void TranslateMapping(_XEvent& xe, bool mapped);
  Event MakeEvent(EventType type, const WindowState& w) const;
  void ReleaseAfterManagerMove(unsigned state, int x_root, int y_root);
  void Queue(const Event& e) { FQueue.push_back(e); }
  std::int64_t PressClock(unsigned long server_time);
  void DrainWakePipe();
  bool WaitReadable(int timeout_ms, bool& woken);

  // Clipboard (X11Clipboard.cpp).
  void AnswerSelectionRequest(_XEvent& xe);
  bool WriteTarget(XId requestor, XId target, XId property);
  bool WriteMultiple(XId requestor, XId property);
  struct TransferPiece {
    XId type = 0;
    int format = 0;
    std::string bytes;  // format 8 only
  };
  // Xlib's event predicate: Bool (*)(Display*, XEvent*, XPointer).
  using EventPredicate = int (*)(_XDisplay*, _XEvent*, char*);
  bool ConvertSelection(XId target, std::string& data, XId& type);  // X11Paste.cpp
  TransferPiece TakeTransferProperty(std::size_t Limit);
  void ReadIncremental(XId target, std::string& data);
  bool WaitForEvent(_XEvent& xe, EventPredicate Matches, void* Arg, std::int64_t Deadline);
  void HandOverToClipboardManager();
  bool HandleSelectionEvent(_XEvent& xe);

  _XDisplay* FDisplay = nullptr;
  int FScreen = 0;
  XId FRoot = 0;
  void* FVisual = nullptr;  // Xlib's Visual*
  int FDepth = 24;
  XId FColormap = 0;
  XId FUtility = 0;  // hidden window: clipboard owner and requester
  int FShapeEvent = -1;
  bool FShapeWarned = false;
  int FShmCompletion = -1;     // event type of MIT-SHM completions, -1 without shared memory
  bool FShmAvailable = false;  // the server attached a trial segment
  bool FShmUsable = false;
  int FWakeRead = -1, FWakeWrite = -1;
  _XGC* FGc = nullptr;  // for image puts on the windows' depth

  std::map<WindowId, WindowState> FWindows;
  std::deque<Event> FQueue;
  std::vector<XId> FCursors;  // by CursorId; 0 until a standard one is first used
  WindowId FGrab = 0;
  WindowId FFocus = 0;
  DoubleClickRule FDoubleClick;      // presses in window coordinates, on the press clock
  unsigned long FLastPressTime = 0;  // server time of the latest press
  std::int64_t FPressClock = 0;      // that time without the wrap of the server's 32 bits
  std::optional<SelfMove> FSelfMove;
  // The window a window manager is moving or sizing: it keeps the button release, so the program
  // gets one made up from the first pointer event that shows the button up again.
  WindowId FManagerMove = 0;
  unsigned long FLastTime = 0;  // server time of the latest event that carried one

  std::string FClipboardText;  // what we offer while we own CLIPBOARD
  bool FOwnsClipboard = false;
  unsigned long FOwnerTime = 0;  // server time at which we took CLIPBOARD
  DesktopOpener FOpener;

  struct Atoms {
    XId wm_protocols, wm_delete_window, wm_state, wm_change_state, motif_wm_hints, net_wm_name,
        net_wm_moveresize, net_supported, net_supporting_wm_check, net_active_window,
        net_wm_window_type, net_wm_window_type_normal, net_wm_window_type_dialog, net_wm_pid,
        net_wm_state, net_wm_state_maximized_vert, net_wm_state_maximized_horz, net_workarea,
        net_current_desktop, net_wm_window_type_utility, net_wm_window_type_popup_menu,
        net_wm_state_modal, net_wm_icon, utf8_string, string, text, targets, timestamp, multiple,
        incr, clipboard, clipboard_manager, save_targets, transfer, time_probe, atom_pair;
  } FAtom{};
};

}  // namespace backend::x11
