// How the desktop sees the program's windows: who made them (WM_CLASS, WM_CLIENT_MACHINE,
// _NET_WM_PID), what they are (_NET_WM_WINDOW_TYPE), modality (_NET_WM_STATE_MODAL with
// WM_TRANSIENT_FOR) and the program's icons (_NET_WM_ICON). None of this touches a window's
// shape or pixels.
#include "platform/backend/x11/X11Backend.h"
#include "platform/backend/x11/XlibShadowed.h"

#include <errno.h>
#include <limits.h>
#include <unistd.h>

#include <cctype>
#include <string>
#include <vector>

// Xlib last: its macros would break the headers above.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace backend::x11 {

namespace {

// The program's name as it was started (without its folder); "trevalo" if there is none.
std::string ProgramName() {
  const char* name = program_invocation_short_name;
  return name != nullptr && *name != '\0' ? std::string(name) : std::string("trevalo");
}

}  // namespace

void X11Backend::SetIdentity(XId window) {
  // The instance is the program's name, the class the same name capitalised, as X programs
  // conventionally name themselves.
  std::string instance = ProgramName(), app_class = instance;
  app_class[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(app_class[0])));
  XClassHint class_hint{instance.data(), app_class.data()};
  XSetClassHint(FDisplay, window, &class_hint);

  // The process id means something only together with the machine it runs on.
  char host[HOST_NAME_MAX + 1] = {};
  if (gethostname(host, sizeof host - 1) == 0 && host[0] != '\0') {
    char* list[] = {host};
    XTextProperty machine{};
    if (XStringListToTextProperty(list, 1, &machine) != 0) {
      XSetWMClientMachine(FDisplay, window, &machine);
      XFree(machine.value);
    }
  }
  const long pid = getpid();
  XChangeProperty(FDisplay, window, FAtom.net_wm_pid, XA_CARDINAL, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(&pid), 1);
}

void X11Backend::SetWindowKind(WindowId window, WindowKind kind) {
  WindowState* w = Find(window);
  if (w == nullptr) return;
  Atom type = kind == WindowKind::Dialog      ? FAtom.net_wm_window_type_dialog
              : kind == WindowKind::Utility   ? FAtom.net_wm_window_type_utility
              : kind == WindowKind::PopupMenu ? FAtom.net_wm_window_type_popup_menu
                                              : FAtom.net_wm_window_type_normal;
  XChangeProperty(FDisplay, w->xid, FAtom.net_wm_window_type, XA_ATOM, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(&type), 1);
  // A popup menu asks the manager never to give it the focus (input hint off), and the backend
  // gives it none either: the keys stay with the window the menu was opened from.
  w->takes_focus = kind != WindowKind::PopupMenu;
  SetWMHints(w->xid, w->takes_focus);
}

void X11Backend::SetModal(WindowId window, bool modal, WindowId owner) {
  WindowState* w = Find(window);
  if (w == nullptr) return;
  // The owner it stays above; without one a modal window is modal for the whole program.
  if (modal && owner != window && Find(owner) != nullptr) {
    XSetTransientForHint(FDisplay, w->xid, static_cast<::Window>(owner));
  } else {
    XDeleteProperty(FDisplay, w->xid, XA_WM_TRANSIENT_FOR);
  }
  if (w->want_modal == modal) return;
  w->want_modal = modal;
  // A manager keeps _NET_WM_STATE of the windows it shows and changes it on request only.
  if (w->shown && WindowManagerRunning()) {
    constexpr long kRemove = 0, kAdd = 1, kFromApplication = 1;
    const long data[5] = {modal ? kAdd : kRemove, static_cast<long>(FAtom.net_wm_state_modal), 0,
                          kFromApplication, 0};
    SendToRoot(w->xid, FAtom.net_wm_state, data);
  } else {
    WriteNetWmState(*w);
  }
}

// _NET_WM_ICON: for each picture its width, its height and its pixels as 0xAARRGGBB, rows top
// first, each value a 32-bit item (a long to Xlib).
void X11Backend::SetIcons(WindowId window, const std::vector<Image>& icons) {
  WindowState* w = Find(window);
  if (w == nullptr) return;
  std::vector<long> data;
  for (const Image& icon : icons) {
    if (icon.Empty()) continue;
    data.push_back(icon.width);
    data.push_back(icon.height);
    for (std::uint32_t p : icon.pixels) data.push_back(static_cast<long>(p));
  }
  if (data.empty()) {
    XDeleteProperty(FDisplay, w->xid, FAtom.net_wm_icon);
    return;
  }
  XChangeProperty(FDisplay, w->xid, FAtom.net_wm_icon, XA_CARDINAL, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(data.data()),
                  static_cast<int>(data.size()));
}

}  // namespace backend::x11
