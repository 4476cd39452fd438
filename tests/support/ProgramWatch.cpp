#include "tests/support/ProgramWatch.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>

// Xlib last: its macros (None, Bool, Status) would break the headers above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

extern char** environ;

TProgramWatch::TProgramWatch() : FDisplay(XOpenDisplay(nullptr)) {}

TProgramWatch::~TProgramWatch() {
  if (FChild > 0) {
    kill(FChild, SIGTERM);
    waitpid(FChild, nullptr, 0);
  }
  if (FDisplay != nullptr) XCloseDisplay(FDisplay);
}

bool TProgramWatch::Start(const std::string& Program, const std::vector<std::string>& Args) {
  std::vector<std::string> all = {Program};
  all.insert(all.end(), Args.begin(), Args.end());
  std::vector<char*> argv;
  for (std::string& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  return posix_spawn(&FChild, Program.c_str(), nullptr, nullptr, argv.data(), environ) == 0;
}

int TProgramWatch::WaitExit(int TimeoutMs) {
  int status = 0;
  const bool ended =
      FChild > 0 && Poll([&] { return waitpid(FChild, &status, WNOHANG) == FChild; }, TimeoutMs);
  if (!ended) return -1;
  FChild = 0;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::uint64_t TProgramWatch::FindWindow(const std::string& Title) {
  Window root = 0, parent = 0, *children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(FDisplay, DefaultRootWindow(FDisplay), &root, &parent, &children, &count))
    return 0;
  Window found = 0;
  for (unsigned i = 0; i < count && found == 0; ++i) {
    char* name = nullptr;
    XWindowAttributes a;
    if (XFetchName(FDisplay, children[i], &name) && name != nullptr) {
      if (Title == name && XGetWindowAttributes(FDisplay, children[i], &a) &&
          a.map_state == IsViewable)
        found = children[i];
      XFree(name);
    }
  }
  if (children != nullptr) XFree(children);
  return found;
}

TProgramWatch::TArea TProgramWatch::Geometry(std::uint64_t W) {
  TArea area;
  Window root = 0, child = 0;
  int x = 0, y = 0;
  unsigned w = 0, h = 0, border = 0, depth = 0;
  if (!XGetGeometry(FDisplay, W, &root, &x, &y, &w, &h, &border, &depth)) return area;
  XTranslateCoordinates(FDisplay, W, root, 0, 0, &area.x, &area.y, &child);
  area.width = static_cast<int>(w);
  area.height = static_cast<int>(h);
  return area;
}

backend::Image TProgramWatch::Screenshot(TArea Area) {
  Window root = DefaultRootWindow(FDisplay);
  const int screenWidth = DisplayWidth(FDisplay, DefaultScreen(FDisplay));
  const int screenHeight = DisplayHeight(FDisplay, DefaultScreen(FDisplay));
  const int left = std::max(Area.x, 0), top = std::max(Area.y, 0);
  const int right = std::min(Area.x + Area.width, screenWidth);
  const int bottom = std::min(Area.y + Area.height, screenHeight);
  if (right <= left || bottom <= top) return backend::Image{};
  XImage* img = XGetImage(FDisplay, root, left, top, static_cast<unsigned>(right - left),
                          static_cast<unsigned>(bottom - top), AllPlanes, ZPixmap);
  if (img == nullptr) return backend::Image{};
  backend::Image shot(right - left, bottom - top);
  for (int y = 0; y < shot.height; ++y)
    for (int x = 0; x < shot.width; ++x)
      shot.At(x, y) = static_cast<std::uint32_t>(XGetPixel(img, x, y)) & 0xFFFFFF;
  XDestroyImage(img);
  return shot;
}

bool TProgramWatch::CanPlayInput() {
  int event = 0, error = 0, major = 0, minor = 0;
  return XTestQueryExtension(FDisplay, &event, &error, &major, &minor);
}

void TProgramWatch::Click(int X, int Y) {
  XTestFakeMotionEvent(FDisplay, DefaultScreen(FDisplay), X, Y, CurrentTime);
  XTestFakeButtonEvent(FDisplay, 1, True, CurrentTime);
  XTestFakeButtonEvent(FDisplay, 1, False, CurrentTime);
  XSync(FDisplay, False);
}

void TProgramWatch::PressKey(const std::string& KeyName) {
  const KeyCode code = XKeysymToKeycode(FDisplay, XStringToKeysym(KeyName.c_str()));
  if (code == 0) return;
  XTestFakeKeyEvent(FDisplay, code, True, CurrentTime);
  XTestFakeKeyEvent(FDisplay, code, False, CurrentTime);
  XSync(FDisplay, False);
}

void TProgramWatch::RequestClose(std::uint64_t W) {
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = W;
  e.xclient.message_type = XInternAtom(FDisplay, "WM_PROTOCOLS", False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = static_cast<long>(XInternAtom(FDisplay, "WM_DELETE_WINDOW", False));
  e.xclient.data.l[1] = CurrentTime;
  XSendEvent(FDisplay, W, False, NoEventMask, &e);
  XSync(FDisplay, False);
}

bool TProgramWatch::Poll(const std::function<bool()>& Done, int TimeoutMs) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(TimeoutMs);
  while (std::chrono::steady_clock::now() < end) {
    if (Done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return Done();
}
