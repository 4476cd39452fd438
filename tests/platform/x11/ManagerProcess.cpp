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

bool ManagerAnnounced(::Display* d) {
  const Atom check = XInternAtom(d, "_NET_SUPPORTING_WM_CHECK", False);
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  XGetWindowProperty(d, DefaultRootWindow(d), check, 0, 1, False, XA_WINDOW, &type, &format, &count,
                     &after, &data);
  const bool running = data != nullptr && count == 1;
  if (data != nullptr) XFree(data);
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

void ManagerProcess::Start() {
  ::Display* d = XOpenDisplay(nullptr);
  if (d == nullptr) return;
  char program[] = "openbox";
  char* argv[] = {program, nullptr};
  if (posix_spawnp(&FPid, program, nullptr, nullptr, argv, environ) != 0) FPid = 0;
  for (int i = 0; FPid != 0 && i < 300 && !ManagerAnnounced(d); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  FRunning = ManagerAnnounced(d) && ProbeWindowMapped(d);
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
