#include "tests/platform/x11/ManagerProcess.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <thread>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

extern char** environ;

namespace backend::x11 {
namespace {

// The window a property names, or None (the property is missing or of another form).
::Window WindowProperty(::Display* d, ::Window on, Atom property) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  ::Window found = None;
  if (XGetWindowProperty(d, on, property, 0, 1, False, XA_WINDOW, &type, &format, &count, &after,
                         &data) == Success &&
      data != nullptr && count == 1 && format == 32) {
    found = *reinterpret_cast<::Window*>(data);
  }
  if (data != nullptr) XFree(data);
  return found;
}

int IgnoreErrors(::Display*, XErrorEvent*) {
  return 0;
}

// A manager runs when the root's check window exists and names itself: a manager that ended
// leaves the root's property behind, naming a window that is gone.
bool ManagerAnnounced(::Display* d) {
  const Atom check = XInternAtom(d, "_NET_SUPPORTING_WM_CHECK", False);
  XSync(d, False);
  auto* previous = XSetErrorHandler(IgnoreErrors);
  const ::Window wm = WindowProperty(d, DefaultRootWindow(d), check);
  const bool running = wm != None && WindowProperty(d, wm, check) == wm;
  XSync(d, False);
  XSetErrorHandler(previous);
  return running;
}

// The manager announces itself before it manages windows: it is ready once it maps a probe
// window (one is tried after another, since a map request during its start-up may be lost).
bool ProbeWindowMapped(::Display* d) {
  for (int attempt = 0; attempt < 25; ++attempt) {
    const ::Window probe = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 10, 10, 0, 0, 0);
    XSelectInput(d, probe, StructureNotifyMask);
    XMapWindow(d, probe);
    XFlush(d);
    bool mapped = false;
    for (int i = 0; i < 20 && !mapped; ++i) {
      XEvent xe;
      mapped = XCheckTypedWindowEvent(d, probe, MapNotify, &xe);
      if (!mapped) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    XDestroyWindow(d, probe);
    XSync(d, False);
    if (mapped) return true;
  }
  return false;
}

}  // namespace

// A manager started while the one before is still letting go of the screen gives up at once;
// it is started again then, a few times.
void ManagerProcess::Start() {
  ::Display* d = XOpenDisplay(nullptr);
  if (d == nullptr) return;
  for (int attempt = 0; attempt < 5 && !FRunning; ++attempt) {
    for (int i = 0; i < 100 && ManagerAnnounced(d); ++i)  // the one before is still there
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    char program[] = "openbox";
    char* argv[] = {program, nullptr};
    if (posix_spawnp(&FPid, program, nullptr, nullptr, argv, environ) != 0) {
      FPid = 0;
      break;  // not installed
    }
    bool ended = false;
    for (int i = 0; i < 300 && !ended && !ManagerAnnounced(d); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      ended = waitpid(FPid, nullptr, WNOHANG) == FPid;
    }
    if (ended) {
      FPid = 0;
      continue;
    }
    FRunning = ManagerAnnounced(d) && ProbeWindowMapped(d);
    if (!FRunning) Stop();
  }
  XCloseDisplay(d);
}

void ManagerProcess::Stop() {
  FRunning = false;
  if (FPid == 0) return;
  kill(FPid, SIGTERM);
  waitpid(FPid, nullptr, 0);
  FPid = 0;
}

}  // namespace backend::x11
