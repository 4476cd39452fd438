// Connection, windows, cursors and desktop services of the X11 backend.
#include "platform/backend/x11/X11Backend.h"
#include "platform/backend/x11/Cp1252.h"
#include "platform/backend/x11/XlibShadowed.h"

#include <fcntl.h>
#include <unistd.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <stdexcept>
#include <utility>

// Xlib last: its macros would break the headers above.
#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/cursorfont.h>
#include <X11/extensions/shape.h>

namespace backend {

// Does not return null when the display cannot be used: the constructor throws std::runtime_error,
// which passes through to the caller.
std::unique_ptr<Backend> CreateX11Backend() {
  return std::make_unique<x11::X11Backend>();
}

namespace x11 {

namespace {

// Xlib's default handler ends the program on any protocol error; a window that vanished under
// a request (a clipboard requester that quit, say) is no reason for that. Errors are reported
// in one line each and otherwise ignored.
int ReportXError(::Display* display, XErrorEvent* error) {
  // An Xlib error handler must not send requests or read events on the display it is called for;
  // this one only formats and prints text.
  char text[128] = {};
  XGetErrorText(display, error->error_code, text, sizeof text);
  std::fprintf(stderr, "x11 backend: X error: %s (request %d.%d)\n", text, error->request_code,
               error->minor_code);
  // Xlib ignores the returned value; the program simply continues after the failed request.
  return 0;
}

// The window manager hints that ask for no decorations (flags: decorations field is valid).
struct MotifHints {
  // The fields are longs because Xlib takes property data of format 32 as an array of longs, even
  // where a long has 64 bits. CreateWindow writes the struct as 5 such items, so the field count
  // and that number must change together.
  unsigned long flags, functions, decorations;
  long input_mode;
  unsigned long status;
};

// Indexed by the value of StandardCursor, which is also the CursorId and the slot in FCursors. The
// order must therefore follow the enumeration.
constexpr unsigned int kStandardShapes[] = {
    XC_left_ptr,
    XC_xterm,
    XC_watch,
    XC_crosshair,
    XC_sb_up_arrow,
    XC_fleur,
    XC_bottom_right_corner,
    XC_bottom_left_corner,
    XC_sb_h_double_arrow,
    XC_sb_v_double_arrow,
    XC_circle,
    XC_hand2,
    XC_dotbox,
    XC_circle,
    XC_sb_h_double_arrow,
    XC_sb_v_double_arrow,
    XC_watch,
    XC_question_arrow,
    XC_dotbox,
    XC_watch,
};
constexpr int kStandardCount = sizeof kStandardShapes / sizeof kStandardShapes[0];
// Catches a missing or extra entry, provided SqlWait stays the last enumerator. Two swapped
// entries would still compile and show the wrong pointers.
static_assert(kStandardCount == static_cast<int>(StandardCursor::SqlWait) + 1);

::Window Xid(WindowId id) {
  return static_cast<::Window>(id);
}

}  // namespace

X11Backend::X11Backend() {
  // Read only for the error message; XOpenDisplay(nullptr) looks at DISPLAY by itself.
  const char* name = std::getenv("DISPLAY");
  // Other threads only call Wake(), which does not touch Xlib; programs and tests that run a
  // second connection on another thread still need Xlib's own locking (on by default since
  // libX11 1.8, asked for here for older ones).
  XInitThreads();
  FDisplay = XOpenDisplay(nullptr);
  if (FDisplay == nullptr) {
    throw std::runtime_error(std::string("x11 backend: cannot open display ") +
                             (name != nullptr && *name != '\0' ? "'" + std::string(name) + "'"
                                                               : "(DISPLAY is not set)"));
  }
  XSetErrorHandler(ReportXError);
  FScreen = DefaultScreen(FDisplay);
  FRoot = RootWindow(FDisplay, FScreen);
  InternAtoms();
  ChooseVisual();
  int shape_error = 0, shape_event = 0;
  if (XShapeQueryExtension(FDisplay, &shape_event, &shape_error)) FShapeEvent = shape_event;
  FShmAvailable = FShmUsable = ProbeSharedMemory();
  // A graphics context fits only drawables of the root and depth it was made for. The scratch
  // pixmap has the depth ChooseVisual picked, which may differ from the root window's, and is not
  // needed once the context exists.
  const Pixmap scratch = XCreatePixmap(FDisplay, FRoot, 1, 1, FDepth);
  XGCValues gc_values{};
  // Otherwise copies made with this context could each add a GraphicsExpose or NoExpose event to
  // the queue.
  gc_values.graphics_exposures = False;
  FGc = XCreateGC(FDisplay, scratch, GCGraphicsExposures, &gc_values);
  XFreePixmap(FDisplay, scratch);
  // Held keys repeat as presses only, the way the components expect auto-repeat to look.
  Bool supported = False;
  XkbSetDetectableAutoRepeat(FDisplay, True, &supported);
  CreateUtilityWindow();

  int fds[2];
  // Close-on-exec keeps the pipe out of programs started from here, such as the desktop opener.
  // Non-blocking means that a write to a full pipe, or a read from an empty one, returns at once.
  if (pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) {
    // The destructor does not run when a constructor throws, so the connection is closed by hand.
    // The server then frees the window, graphics context and colormap made so far.
    XCloseDisplay(FDisplay);
    throw std::runtime_error("x11 backend: cannot create the wake-up pipe");
  }
  FWakeRead = fds[0];
  FWakeWrite = fds[1];
  // Zero marks a standard cursor that has not been created yet; SetCursor creates it on first use.
  // Registered cursors are appended behind these slots.
  FCursors.assign(kStandardCount, 0);
}

X11Backend::~X11Backend() {
  // Comes first, while the connection, the utility window and the program's windows still exist.
  // The loop after it ends because DestroyWindow erases the entry it is given.
  HandOverToClipboardManager();
  while (!FWindows.empty()) DestroyWindow(FWindows.begin()->first);
  for (XId cursor : FCursors) {
    if (cursor != 0) XFreeCursor(FDisplay, cursor);
  }
  XDestroyWindow(FDisplay, FUtility);
  XFreeGC(FDisplay, FGc);
  // The default colormap belongs to the screen; only one that ChooseVisual created is ours to
  // free.
  if (FColormap != DefaultColormap(FDisplay, FScreen)) XFreeColormap(FDisplay, FColormap);
  XCloseDisplay(FDisplay);
  close(FWakeRead);
  close(FWakeWrite);
}

void X11Backend::InternAtoms() {
  using A = Atoms;
  // Pairs each field of Atoms with its name through a member pointer, so that a new atom needs one
  // field and one line here. A field added without a line fails the size check below.
  static constexpr std::pair<XId A::*, const char*> kNames[] = {
      {&A::wm_protocols, "WM_PROTOCOLS"},
      {&A::wm_delete_window, "WM_DELETE_WINDOW"},
      {&A::wm_state, "WM_STATE"},
      {&A::wm_change_state, "WM_CHANGE_STATE"},
      {&A::motif_wm_hints, "_MOTIF_WM_HINTS"},
      {&A::net_wm_name, "_NET_WM_NAME"},
      {&A::net_wm_moveresize, "_NET_WM_MOVERESIZE"},
      {&A::net_supported, "_NET_SUPPORTED"},
      {&A::net_supporting_wm_check, "_NET_SUPPORTING_WM_CHECK"},
      {&A::net_active_window, "_NET_ACTIVE_WINDOW"},
      {&A::net_wm_window_type, "_NET_WM_WINDOW_TYPE"},
      {&A::net_wm_window_type_normal, "_NET_WM_WINDOW_TYPE_NORMAL"},
      {&A::net_wm_window_type_dialog, "_NET_WM_WINDOW_TYPE_DIALOG"},
      {&A::net_wm_pid, "_NET_WM_PID"},
      {&A::net_wm_window_type_utility, "_NET_WM_WINDOW_TYPE_UTILITY"},
      {&A::net_wm_window_type_popup_menu, "_NET_WM_WINDOW_TYPE_POPUP_MENU"},
      {&A::net_wm_state_modal, "_NET_WM_STATE_MODAL"},
      {&A::net_wm_icon, "_NET_WM_ICON"},
      {&A::net_wm_state, "_NET_WM_STATE"},
      {&A::net_wm_state_maximized_vert, "_NET_WM_STATE_MAXIMIZED_VERT"},
      {&A::net_wm_state_maximized_horz, "_NET_WM_STATE_MAXIMIZED_HORZ"},
      {&A::net_workarea, "_NET_WORKAREA"},
      {&A::net_current_desktop, "_NET_CURRENT_DESKTOP"},
      {&A::utf8_string, "UTF8_STRING"},
      {&A::string, "STRING"},
      {&A::text, "TEXT"},
      {&A::targets, "TARGETS"},
      {&A::timestamp, "TIMESTAMP"},
      {&A::multiple, "MULTIPLE"},
      {&A::incr, "INCR"},
      {&A::clipboard, "CLIPBOARD"},
      {&A::clipboard_manager, "CLIPBOARD_MANAGER"},
      {&A::save_targets, "SAVE_TARGETS"},
      {&A::transfer, "TREVALO_TRANSFER"},
      {&A::time_probe, "TREVALO_TIMESTAMP"},
      {&A::atom_pair, "ATOM_PAIR"},
  };
  constexpr int kCount = sizeof kNames / sizeof kNames[0];
  static_assert(sizeof(Atoms) == kCount * sizeof(XId), "every atom has a name");
  char* names[kCount];
  // XInternAtoms is declared with char** but does not write to the names.
  for (int i = 0; i < kCount; ++i) names[i] = const_cast<char*>(kNames[i].second);
  Atom atoms[kCount];
  // False asks the server to create names it does not know yet, so a name nobody has used so far
  // still gets an atom.
  XInternAtoms(FDisplay, names, kCount, False, atoms);
  for (int i = 0; i < kCount; ++i) FAtom.*(kNames[i].first) = atoms[i];
}

// Frames are 0x00RRGGBB words; they go to the server unchanged on a 24-bit true-colour visual.
void X11Backend::ChooseVisual() {
  XVisualInfo info;
  // The masks are checked as well as the depth: a visual with red in the low byte would show red
  // and blue exchanged.
  if (!XMatchVisualInfo(FDisplay, FScreen, 24, TrueColor, &info) || info.red_mask != 0xFF0000 ||
      info.green_mask != 0xFF00 || info.blue_mask != 0xFF) {
    XCloseDisplay(FDisplay);
    throw std::runtime_error("x11 backend: the display offers no 24-bit true-colour visual");
  }
  FVisual = info.visual;
  FDepth = info.depth;
  // A window whose visual is not the default one needs a colormap made for that visual, or its
  // creation fails with BadMatch.
  FColormap = info.visual == DefaultVisual(FDisplay, FScreen)
                  ? DefaultColormap(FDisplay, FScreen)
                  : XCreateColormap(FDisplay, FRoot, info.visual, AllocNone);
}

// Creates a tiny input-only window that is not mapped here. Selecting PropertyChangeMask on it is
// essential: FreshServerTime waits for the property event it delivers.
void X11Backend::CreateUtilityWindow() {
  XSetWindowAttributes attrs{};
  attrs.event_mask = PropertyChangeMask;
  attrs.override_redirect = True;
  FUtility = XCreateWindow(FDisplay, FRoot, -10, -10, 1, 1, 0, CopyFromParent, InputOnly,
                           CopyFromParent, CWEventMask | CWOverrideRedirect, &attrs);
}

// Returns null for an id that is unknown or already destroyed, which callers use to turn a late
// request into a no-op.
X11Backend::WindowState* X11Backend::Find(WindowId window) {
  auto it = FWindows.find(window);
  return it == FWindows.end() ? nullptr : &it->second;
}

int X11Backend::ScreenWidth() const {
  return DisplayWidth(FDisplay, FScreen);
}
int X11Backend::ScreenHeight() const {
  return DisplayHeight(FDisplay, FScreen);
}

// The monotonic clock does not jump when the wall clock is set, so deadlines built on it, as in
// FreshServerTime, hold. 12 s and 345678901 ns give 12345.
std::int64_t X11Backend::NowMs() const {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<std::int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

void X11Backend::Sync() {
  // Goes before XSync so that anything it sends has also been processed when the round trip ends.
  PutRevealed();
  XSync(FDisplay, False);
}

// --- Windows ---

WindowId X11Backend::CreateWindow(const WindowParams& params) {
  XSetWindowAttributes attrs{};
  attrs.background_pixmap = None;  // the frames paint everything; no flash of a background
  // Border and colormap are given explicitly because their defaults are copied from the parent,
  // which fails with BadMatch if the root has another depth or visual.
  attrs.border_pixel = 0;
  attrs.colormap = FColormap;
  // On a resize the server keeps the old pixels at the top left instead of discarding the whole
  // content.
  attrs.bit_gravity = NorthWestGravity;
  attrs.event_mask = ExposureMask | KeyPressMask | KeyReleaseMask | ButtonPressMask |
                     ButtonReleaseMask | PointerMotionMask | EnterWindowMask | LeaveWindowMask |
                     FocusChangeMask | StructureNotifyMask | PropertyChangeMask;
  // X rejects a window with a side of zero, so sizes are raised to at least 1 here and in
  // SetBounds.
  const int width = std::max(1, params.width), height = std::max(1, params.height);
  const ::Window xid =
      XCreateWindow(FDisplay, FRoot, params.left, params.top, width, height, 0, FDepth, InputOutput,
                    static_cast<Visual*>(FVisual),
                    CWBackPixmap | CWBorderPixel | CWColormap | CWBitGravity | CWEventMask, &attrs);

  Atom protocols[] = {FAtom.wm_delete_window};
  // With this protocol announced, a manager asks for closing with a message instead of cutting the
  // program's connection.
  XSetWMProtocols(FDisplay, xid, protocols, 1);
  MotifHints motif{2, 0, 0, 0, 0};
  XChangeProperty(FDisplay, xid, FAtom.motif_wm_hints, FAtom.motif_wm_hints, 32, PropModeReplace,
                  reinterpret_cast<unsigned char*>(&motif), 5);
  SetWMHints(xid, true);
  SetIdentity(xid);
  Atom type = FAtom.net_wm_window_type_normal;
  // An owner that is not one of our live windows is ignored, and the window stays a normal one.
  if (params.transient_for != 0 && Find(params.transient_for) != nullptr) {
    XSetTransientForHint(FDisplay, xid, Xid(params.transient_for));
    type = FAtom.net_wm_window_type_dialog;
  }
  XChangeProperty(FDisplay, xid, FAtom.net_wm_window_type, XA_ATOM, 32, PropModeReplace,
                  reinterpret_cast<unsigned char*>(&type), 1);

  // The entry must exist before SetTitle is called, because SetTitle looks the window up and does
  // nothing for an unknown id.
  WindowState& w = FWindows[xid];
  w.xid = xid;
  w.left = params.left, w.top = params.top, w.width = width, w.height = height;
  SetSizeHints(w);
  SetTitle(xid, params.title);
  return xid;
}

// Removes every reference to the window kept in the grab, the self-made move and the focus before
// the entry goes. ManagerDrag relies on this: it dereferences Find(FGrab) without a check.
void X11Backend::DestroyWindow(WindowId window) {
  WindowState* w = Find(window);
  if (w == nullptr) return;
  if (FGrab == window) ReleasePointer();
  if (FSelfMove && FSelfMove->window == window) FSelfMove.reset();
  if (FFocus == window) FFocus = 0;
  w->frame.reset();
  XDestroyWindow(FDisplay, Xid(window));
  // From here on w points to an erased entry and must not be used.
  FWindows.erase(window);
  // Events already queued for the window are dropped, so that nobody later receives one for an id
  // that no longer exists.
  std::erase_if(FQueue, [window](const Event& e) { return e.window == window; });
}

void X11Backend::SetTitle(WindowId window, const std::string& title) {
  if (Find(window) == nullptr) return;
  // The title is stored twice: WM_NAME in Latin-1 for older managers, and _NET_WM_NAME in UTF-8,
  // which can also carry characters outside Latin-1 such as the euro sign.
  const std::string latin1 = Cp1252ToLatin1(title);
  XStoreName(FDisplay, Xid(window), latin1.c_str());
  const std::string utf8 = Cp1252ToUtf8(title);
  XChangeProperty(FDisplay, Xid(window), FAtom.net_wm_name, FAtom.utf8_string, 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(utf8.data()),
                  static_cast<int>(utf8.size()));
}

// Whether the manager may give the window the keyboard focus; it starts in its normal state.
void X11Backend::SetWMHints(XId xid, bool takes_focus) {
  XWMHints hints{};
  hints.flags = InputHint | StateHint;
  hints.input = takes_focus ? True : False;
  hints.initial_state = NormalState;
  XSetWMHints(FDisplay, xid, &hints);
}

// The position is the program's choice (USPosition), so a window manager keeps it; the size
// limits bound what the manager's size drags and maximising may do.
void X11Backend::SetSizeHints(const WindowState& w) {
  XSizeHints hints{};
  hints.flags = USPosition | PPosition | USSize | PSize | PWinGravity;
  hints.x = w.left, hints.y = w.top, hints.width = w.width, hints.height = w.height;
  // Static gravity makes the position refer to the window itself and not to a frame a manager may
  // put around it.
  hints.win_gravity = StaticGravity;
  const SizeLimits& l = w.size_limits;
  // Zero or less means no limit on that side. A smallest size of 200 x 0 is sent as 200 x 1, a
  // largest size of 0 x 600 as 32767 x 600.
  if (l.min_width > 0 || l.min_height > 0) {
    hints.flags |= PMinSize;
    hints.min_width = std::max(1, l.min_width), hints.min_height = std::max(1, l.min_height);
  }
  if (l.max_width > 0 || l.max_height > 0) {
    // A side without a largest size may grow as far as X lets a window.
    constexpr int kUnlimited = 32767;
    hints.flags |= PMaxSize;
    hints.max_width = l.max_width > 0 ? l.max_width : kUnlimited;
    hints.max_height = l.max_height > 0 ? l.max_height : kUnlimited;
  }
  XSetWMNormalHints(FDisplay, w.xid, &hints);
}

void X11Backend::SetSizeLimits(WindowId window, const SizeLimits& limits) {
  WindowState* w = Find(window);
  if (w == nullptr || w->size_limits == limits) return;
  w->size_limits = limits;
  SetSizeHints(*w);
}

void X11Backend::SetBounds(WindowId window, int left, int top, int width, int height) {
  WindowState* w = Find(window);
  if (w == nullptr) return;
  width = std::max(1, width), height = std::max(1, height);
  // Has to be worked out before the next line overwrites the old size.
  const bool resized = width != w->width || height != w->height;
  w->left = left, w->top = top, w->width = width, w->height = height;
  // The hints go out before the move itself, so a manager that handles the request can already
  // read the new ones.
  SetSizeHints(*w);
  MoveResize(*w);
  // A shape cut to the old size may reach further now.
  if (resized && w->shape) ApplyShape(*w);
}

void X11Backend::MoveResize(WindowState& w) {
  // NextRequest is the serial number of the request that follows, so nothing may be sent between
  // these two lines. An event with a lower serial was produced before the server had processed
  // this move.
  w.configure_serial = NextRequest(FDisplay);
  XMoveResizeWindow(FDisplay, w.xid, w.left, w.top, w.width, w.height);
}

void X11Backend::ShowWindow(WindowId window) {
  WindowState* w = Find(window);
  if (w == nullptr) return;
  // Position first, then map: the window appears where the program put it.
  SetSizeHints(*w);
  MoveResize(*w);
  w->shown = true;
  w->iconic = false;
  // A window that is not yet viewable cannot take the focus, so the wish is only recorded here.
  w->focus_on_map = w->takes_focus;
  XMapRaised(FDisplay, w->xid);
}

void X11Backend::HideWindow(WindowId window) {
  WindowState* w = Find(window);
  if (w == nullptr || !w->shown) return;
  w->shown = false;
  w->focus_on_map = false;
  // Besides unmapping, this sends the root a synthetic UnmapNotify. That tells the manager to let
  // go of a window that is iconified, and so already unmapped, as well.
  XWithdrawWindow(FDisplay, w->xid, FScreen);
}

// The focus takes one of three ways: a running manager is asked to activate the window, without
// one a viewable window gets the focus directly, and otherwise the wish waits for the mapping.
void X11Backend::RaiseWindow(WindowId window) {
  WindowState* w = Find(window);
  if (w == nullptr) return;
  XRaiseWindow(FDisplay, w->xid);
  if (!w->takes_focus) return;
  if (WindowManagerRunning()) {
    const long data[5] = {1, static_cast<long>(ServerTime()), 0, 0, 0};
    SendToRoot(w->xid, FAtom.net_active_window, data);
  } else if (w->viewable) {
    // The server answers a focus request for a window that is not viewable with BadMatch, hence
    // the test above.
    XSetInputFocus(FDisplay, w->xid, RevertToParent, CurrentTime);
  } else {
    w->focus_on_map = true;
  }
}

void X11Backend::MinimizeWindow(WindowId window) {
  WindowState* w = Find(window);
  // A minimized window still counts as shown; RestoreWindow depends on that, since it refuses
  // windows that are not.
  if (w == nullptr || !w->shown || w->iconic) return;
  if (WindowManagerRunning()) {
    XIconifyWindow(FDisplay, w->xid, FScreen);  // Iconified follows from WM_STATE
    return;
  }
  // Nobody keeps icons: the window just leaves the screen until it is restored.
  w->iconic = true;
  XUnmapWindow(FDisplay, w->xid);
  // Without a manager no WM_STATE change will arrive to report this, so the event is queued here;
  // RestoreWindow does the same for Restored.
  Queue(MakeEvent(EventType::Iconified, *w));
}

void X11Backend::RestoreWindow(WindowId window) {
  WindowState* w = Find(window);
  // Iconified but not yet told so (WM_STATE still on its way): mapping it again is still right.
  if (w == nullptr || !w->shown || (!w->iconic && w->viewable)) return;
  XMapRaised(FDisplay, w->xid);
  if (w->iconic && !WindowManagerRunning()) {
    w->iconic = false;
    Queue(MakeEvent(EventType::Restored, *w));
  }
}

bool X11Backend::SetMaximized(WindowId window, bool maximized) {
  WindowState* w = Find(window);
  // False means that nothing was changed or requested. Support is judged by the vertical state
  // alone, although both directions are then asked for.
  if (w == nullptr || !WindowManagerRunning() ||
      !WindowManagerSupports(FAtom.net_wm_state_maximized_vert)) {
    return false;
  }
  w->want_maximized = maximized;
  // A hidden window's state property is written by the program; once it is mapped, the property
  // belongs to the manager and changes must be requested by message.
  if (!w->shown) {
    WriteNetWmState(*w);  // the manager reads it when the window is mapped
  } else {
    constexpr long kRemove = 0, kAdd = 1, kFromApplication = 1;
    const long data[5] = {
        maximized ? kAdd : kRemove, static_cast<long>(FAtom.net_wm_state_maximized_vert),
        static_cast<long>(FAtom.net_wm_state_maximized_horz), kFromApplication, 0};
    SendToRoot(w->xid, FAtom.net_wm_state, data);
  }
  XFlush(FDisplay);
  return true;
}

// Replaces the whole property, so every wanted state has to be listed each time. Writing only the
// maximized pair would drop the modal state.
void X11Backend::WriteNetWmState(const WindowState& w) {
  std::vector<Atom> states;
  if (w.want_maximized) {
    states.push_back(FAtom.net_wm_state_maximized_vert);
    states.push_back(FAtom.net_wm_state_maximized_horz);
  }
  if (w.want_modal) states.push_back(FAtom.net_wm_state_modal);
  XChangeProperty(FDisplay, w.xid, FAtom.net_wm_state, XA_ATOM, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(states.data()),
                  static_cast<int>(states.size()));
}

// The whole screen is the answer whenever the manager is absent or its data is missing, too short
// or empty.
Box X11Backend::WorkArea() {
  const Box screen{0, 0, ScreenWidth(), ScreenHeight()};
  if (!WindowManagerRunning()) return screen;
  const std::vector<long> areas = ReadLongs(FRoot, FAtom.net_workarea, XA_CARDINAL);
  const std::vector<long> current = ReadLongs(FRoot, FAtom.net_current_desktop, XA_CARDINAL, 1);
  const std::size_t desktop = current.empty() ? 0 : static_cast<std::size_t>(current[0]);
  // The property holds four numbers per desktop: desktop 2 uses items 8 to 11, so at least 12 are
  // needed.
  if (areas.size() < 4 * (desktop + 1)) return screen;
  const long* a = &areas[4 * desktop];
  if (a[2] <= 0 || a[3] <= 0) return screen;
  // Turns position and size into edges: 0, 30, 1920, 1050 becomes a box from (0, 30) to (1920,
  // 1080).
  return Box{static_cast<int>(a[0]), static_cast<int>(a[1]), static_cast<int>(a[0] + a[2]),
             static_cast<int>(a[1] + a[3])};
}

// An empty result covers a missing property, one of another type and a failed request alike.
// Anything beyond max_items is cut off without notice.
std::vector<long> X11Backend::ReadLongs(XId window, XId property, XId type, long max_items) {
  Atom actual = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::vector<long> items;
  if (XGetWindowProperty(FDisplay, window, property, 0, max_items, False, type, &actual, &format,
                         &count, &after, &data) == Success &&
      data != nullptr && format == 32) {
    // Xlib hands 32-bit items out as longs.
    const long* longs = reinterpret_cast<const long*>(data);
    items.assign(longs, longs + count);
  }
  // Xlib may hand out memory even when the format is not 32, so this does not depend on the branch
  // above.
  if (data != nullptr) XFree(data);
  return items;
}

// The root names a check window, and that window must carry the same property naming itself. A
// manager that died can leave the root property behind, and then the second read fails; the
// BadWindow error this may raise is survived thanks to ReportXError. Nothing is cached, so a
// manager starting or quitting is noticed at the next call, at the price of server round trips.
bool X11Backend::WindowManagerRunning() {
  auto check = [this](::Window on) {
    const std::vector<long> w = ReadLongs(on, FAtom.net_supporting_wm_check, XA_WINDOW, 1);
    return w.size() == 1 ? static_cast<::Window>(w[0]) : ::Window{None};
  };
  const ::Window wm = check(FRoot);
  return wm != None && check(wm) == wm;
}

bool X11Backend::WindowManagerSupports(XId atom) {
  const std::vector<long> atoms = ReadLongs(FRoot, FAtom.net_supported, XA_ATOM);
  return std::find(atoms.begin(), atoms.end(), static_cast<long>(atom)) != atoms.end();
}

void X11Backend::SendToRoot(XId window, XId message, const long (&data)[5]) {
  XEvent xe{};
  xe.xclient.type = ClientMessage;
  xe.xclient.window = window;
  xe.xclient.message_type = message;
  xe.xclient.format = 32;
  for (int i = 0; i < 5; ++i) xe.xclient.data.l[i] = data[i];
  // Managers select these events on the root window, so the message is sent there; the window it
  // is about is named inside it.
  XSendEvent(FDisplay, FRoot, False, SubstructureRedirectMask | SubstructureNotifyMask, &xe);
}

// A server timestamp for requests that need one: the time of the latest input event, which is
// what a window manager weighs an activation request by.
unsigned long X11Backend::ServerTime() {
  return FLastTime != 0 ? FLastTime : FreshServerTime();
}

// The server's current time, read from the change of a property of our own that nothing else
// writes (an empty append to it, always of the same type, cannot fail). Selection ownership
// needs it: the latest event may be older than another client's claim. When the server does
// not answer in time, the time of the latest event stands in (or CurrentTime before any).
unsigned long X11Backend::FreshServerTime() {
  // Even an append of zero items makes the server send a PropertyNotify, which carries its current
  // time.
  XChangeProperty(FDisplay, FUtility, FAtom.time_probe, XA_INTEGER, 32, PropModeAppend, nullptr, 0);
  struct Match {
    ::Window window;
    Atom atom;
  } match{FUtility, FAtom.time_probe};
  // Xlib takes a plain function pointer, so the lambda must not capture; the window and atom reach
  // it through the Match argument.
  auto predicate = [](::Display*, XEvent* e, XPointer arg) -> Bool {
    const auto* m = reinterpret_cast<const Match*>(arg);
    return e->type == PropertyNotify && e->xproperty.window == m->window &&
           e->xproperty.atom == m->atom;
  };
  XEvent xe;
  if (!WaitForEvent(xe, predicate, &match, NowMs() + kClipboardTimeoutMs)) return FLastTime;
  // The stored time never moves backwards here, while the caller gets exactly the time the server
  // reported.
  FLastTime = std::max(FLastTime, static_cast<unsigned long>(xe.xproperty.time));
  return xe.xproperty.time;
}

// --- Moving by the pointer ---

void X11Backend::BeginMoveDrag(WindowId window, int screen_x, int screen_y) {
  constexpr long kMove = 8;
  WindowState* w = Find(window);
  // Direction 8 follows the size directions 0 to 7 and means a move. If the manager cannot do it,
  // the pointer's start and the window's position at that moment are kept for a move made by the
  // program itself.
  if (w == nullptr || ManagerDrag(window, kMove, screen_x, screen_y)) return;
  FSelfMove = SelfMove{window, screen_x, screen_y, w->left, w->top};
}

bool X11Backend::BeginSizeDrag(WindowId window, WindowEdge edge, int screen_x, int screen_y) {
  // WindowEdge follows the manager's directions 0 (top-left) .. 7 (left).
  return ManagerDrag(window, static_cast<long>(edge), screen_x, screen_y);
}

// Returns false before touching any grab when no manager can take over. BeginMoveDrag then falls
// back to its own move, while BeginSizeDrag passes the refusal to its caller.
bool X11Backend::ManagerDrag(WindowId window, long direction, int screen_x, int screen_y) {
  WindowState* w = Find(window);
  if (w == nullptr || !WindowManagerRunning() || !WindowManagerSupports(FAtom.net_wm_moveresize))
    return false;
  // The manager takes the pointer over; our grabs must end first.
  XUngrabPointer(FDisplay, CurrentTime);
  if (FGrab != 0) {
    // ReleasePointer would end the grab silently; here the window that held it must learn that it
    // lost the pointer. The event is built before FGrab is cleared, as it needs the id.
    Queue(MakeEvent(EventType::CaptureLost, *Find(FGrab)));
    FGrab = 0;
  }
  constexpr long kLeftButton = 1, kNormalApplication = 1;
  const long data[5] = {screen_x, screen_y, direction, kLeftButton, kNormalApplication};
  SendToRoot(w->xid, FAtom.net_wm_moveresize, data);
  FManagerMove = window;
  XFlush(FDisplay);
  return true;
}

// --- Cursors ---

CursorId X11Backend::StandardCursorId(StandardCursor which) const {
  // Standard ids are the enumeration values 0 to 19; ids from RegisterCursor start at 20.
  return static_cast<CursorId>(which);
}

// Splits the image into the two bitmaps X wants. Pixel 0 stays transparent, 1 becomes black and
// any other value white.
CursorId X11Backend::RegisterCursor(const CursorImage& image) {
  const int width = std::max(1, image.width), height = std::max(1, image.height);
  // Rows are padded to whole bytes: a width of 33 takes 5.
  const int row_bytes = (width + 7) / 8;
  std::vector<char> source(static_cast<std::size_t>(row_bytes) * height, 0);
  std::vector<char> mask(source.size(), 0);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const std::size_t i = static_cast<std::size_t>(y) * image.width + x;
      // Pixels missing from a short array count as transparent.
      const std::uint8_t p = i < image.pixels.size() ? image.pixels[i] : 0;
      if (p == 0) continue;
      // Bitmap data has the leftmost pixel in the lowest bit: x = 10 lands in byte 1 with bit
      // value 4.
      const std::size_t byte = static_cast<std::size_t>(y) * row_bytes + x / 8;
      const char bit = static_cast<char>(1 << (x % 8));
      mask[byte] |= bit;
      if (p == 1) source[byte] |= bit;  // source bits take the foreground colour: black
    }
  }
  const Pixmap src = XCreateBitmapFromData(FDisplay, FRoot, source.data(), width, height);
  const Pixmap msk = XCreateBitmapFromData(FDisplay, FRoot, mask.data(), width, height);
  XColor black{}, white{};
  white.red = white.green = white.blue = 0xFFFF;
  black.flags = white.flags = DoRed | DoGreen | DoBlue;
  // X refuses a hot spot outside the bitmap, so it is moved to the nearest pixel inside.
  const unsigned hot_x = static_cast<unsigned>(std::clamp(image.hot_x, 0, width - 1));
  const unsigned hot_y = static_cast<unsigned>(std::clamp(image.hot_y, 0, height - 1));
  const Cursor cursor = XCreatePixmapCursor(FDisplay, src, msk, &black, &white, hot_x, hot_y);
  // The bitmaps can go at once; the cursor does not depend on them after its creation.
  XFreePixmap(FDisplay, src);
  XFreePixmap(FDisplay, msk);
  FCursors.push_back(cursor);
  return static_cast<CursorId>(FCursors.size() - 1);
}

void X11Backend::SetCursor(WindowId window, CursorId cursor) {
  if (Find(window) == nullptr) return;
  // An unknown id falls back to slot 0, the ordinary arrow.
  if (cursor < 0 || cursor >= static_cast<CursorId>(FCursors.size())) cursor = 0;
  // Only the standard slots start out as zero, so the index stays within kStandardShapes.
  if (FCursors[cursor] == 0) {
    FCursors[cursor] = XCreateFontCursor(FDisplay, kStandardShapes[cursor]);
  }
  XDefineCursor(FDisplay, Xid(window), FCursors[cursor]);
}

void X11Backend::GrabPointer(WindowId window) {
  WindowState* w = Find(window);
  // Grabbing for a window that is not viewable would fail anyway.
  if (w == nullptr || !w->viewable) return;
  constexpr unsigned kMask =
      ButtonPressMask | ButtonReleaseMask | PointerMotionMask | EnterWindowMask | LeaveWindowMask;
  // With owner_events False, pointer events are reported relative to this window wherever the
  // pointer is. FGrab is set only on success, so it never names a window that failed to get the
  // grab.
  if (XGrabPointer(FDisplay, w->xid, False, kMask, GrabModeAsync, GrabModeAsync, None, None,
                   CurrentTime) == GrabSuccess) {
    FGrab = window;
  }
}

void X11Backend::ReleasePointer() {
  if (FGrab == 0) return;
  FGrab = 0;
  XUngrabPointer(FDisplay, CurrentTime);
  // Without the flush the request could linger in the output buffer and keep the pointer from
  // other programs.
  XFlush(FDisplay);
}

void X11Backend::CursorPos(int& screen_x, int& screen_y) const {
  ::Window root = None, child = None;
  int wx = 0, wy = 0;
  unsigned mask = 0;
  screen_x = screen_y = 0;
  XQueryPointer(FDisplay, FRoot, &root, &child, &screen_x, &screen_y, &wx, &wy, &mask);
}

void X11Backend::OpenAddress(const std::string& target) {
  // The result is dropped, so the caller does not learn of a refusal; the opener reports it on
  // standard error.
  FOpener.Open(target);
}

}  // namespace x11
}  // namespace backend
