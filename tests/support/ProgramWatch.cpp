/*
 * Starts a program as a child process and observes it through an X connection of its own. A test
 * checks Ok, calls Start, polls until FindWindow gives a window and hands that id to the reading
 * and input methods, which use the connection without checking it. Input and close requests end
 * with XSync, which waits for the server but not for the program's reaction, so results have to be
 * polled for. FChild is above zero only while there is a child to be reaped.
 */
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
#include <X11/extensions/shape.h>

extern char** environ;

TProgramWatch::TProgramWatch() : FDisplay(XOpenDisplay(nullptr)) {}

TProgramWatch::~TProgramWatch() {
  // The test for a child matters: kill with pid 0 would signal the test's own process group. The
  // wait reaps the child, so that no zombie stays behind.
  if (FChild > 0) {
    kill(FChild, SIGTERM);
    waitpid(FChild, nullptr, 0);
  }
  if (FDisplay != nullptr) XCloseDisplay(FDisplay);
}

bool TProgramWatch::Start(const std::string& Program, const std::vector<std::string>& Args) {
  // argv points into these strings, so the list must be complete before the first pointer is
  // taken; a later insertion could move them. The child gets this process's environment and with
  // it the same DISPLAY.
  std::vector<std::string> all = {Program};
  all.insert(all.end(), Args.begin(), Args.end());
  std::vector<char*> argv;
  for (std::string& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  return posix_spawn(&FChild, Program.c_str(), nullptr, nullptr, argv.data(), environ) == 0;
}

// Polls with WNOHANG, so a running child does not block the call. Without a child it returns -1 at
// once, and a child ended by a signal gives -1 too. After a timeout FChild stays set, so the call
// can be repeated and the destructor still ends the program.
int TProgramWatch::WaitExit(int TimeoutMs) {
  int status = 0;
  const bool ended =
      FChild > 0 && Poll([&] { return waitpid(FChild, &status, WNOHANG) == FChild; }, TimeoutMs);
  if (!ended) return -1;
  // The child is reaped and its pid may be used again, so the destructor must not signal it.
  FChild = 0;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Looks at the direct children of the root window and takes the first viewable one whose name
// equals the title exactly. Xlib allocates each name and the list of children, and both are freed
// here.
std::uint64_t TProgramWatch::FindWindow(const std::string& Title) {
  Window root = 0, parent = 0, *children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(FDisplay, DefaultRootWindow(FDisplay), &root, &parent, &children, &count))
    return 0;
  Window found = 0;
  for (unsigned i = 0; i < count && found == 0; ++i) {
    char* name = nullptr;
    if (XFetchName(FDisplay, children[i], &name) && name != nullptr) {
      if (Title == name && Viewable(children[i])) found = children[i];
      XFree(name);
    }
  }
  if (children != nullptr) XFree(children);
  return found;
}

bool TProgramWatch::Viewable(std::uint64_t W) {
  XWindowAttributes a;
  return XGetWindowAttributes(FDisplay, W, &a) && a.map_state == IsViewable;
}

TProgramWatch::TArea TProgramWatch::Geometry(std::uint64_t W) {
  TArea area;
  Window root = 0, child = 0;
  int x = 0, y = 0;
  unsigned w = 0, h = 0, border = 0, depth = 0;
  if (!XGetGeometry(FDisplay, W, &root, &x, &y, &w, &h, &border, &depth)) return area;
  // XGetGeometry gives a position relative to the parent window; translating the window's origin
  // to the root gives its place on the screen.
  XTranslateCoordinates(FDisplay, W, root, 0, 0, &area.x, &area.y, &child);
  area.width = static_cast<int>(w);
  area.height = static_cast<int>(h);
  return area;
}

bool TProgramWatch::CanReadShapes() {
  int event = 0, error = 0;
  return XShapeQueryExtension(FDisplay, &event, &error);
}

std::vector<bool> TProgramWatch::ShapeMask(std::uint64_t W) {
  const TArea g = Geometry(W);
  Bool bounding = False, clip = False;
  int x = 0, y = 0;
  unsigned w = 0, h = 0;
  // Only the bounding flag is wanted, so the two sets of extents may share the same variables.
  XShapeQueryExtents(FDisplay, W, &bounding, &x, &y, &w, &h, &clip, &x, &y, &w, &h);
  std::vector<bool> mask(static_cast<std::size_t>(g.width) * g.height, !bounding);
  if (!bounding) return mask;
  int count = 0, ordering = 0;
  XRectangle* rects = XShapeGetRectangles(FDisplay, W, ShapeBounding, &count, &ordering);
  for (int i = 0; i < count; ++i) {
    const XRectangle& r = rects[i];
    // The rectangles count from the window's origin and may reach beyond it, so they are cut to
    // its size. In a window 10 wide, pixel (3, 2) is entry 2 * 10 + 3 = 23.
    for (int yy = std::max<int>(r.y, 0); yy < std::min(r.y + r.height, g.height); ++yy)
      for (int xx = std::max<int>(r.x, 0); xx < std::min(r.x + r.width, g.width); ++xx)
        mask[static_cast<std::size_t>(yy) * g.width + xx] = true;
  }
  if (rects != nullptr) XFree(rects);
  return mask;
}

double TProgramWatch::Coverage(const std::vector<bool>& Mask) {
  if (Mask.empty()) return 0;
  return static_cast<double>(std::count(Mask.begin(), Mask.end(), true)) /
         static_cast<double>(Mask.size());
}

backend::Image TProgramWatch::Screenshot(TArea Area) {
  Window root = DefaultRootWindow(FDisplay);
  const int screenWidth = DisplayWidth(FDisplay, DefaultScreen(FDisplay));
  const int screenHeight = DisplayHeight(FDisplay, DefaultScreen(FDisplay));
  // XGetImage fails for an area that leaves the screen, hence the clipping first. An area at x -5
  // and 20 wide becomes 0 to 15, so the picture's first column is then screen column 0, not
  // Area.x.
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
  // The button events carry no position and act where the pointer is, so the move comes first.
  XTestFakeMotionEvent(FDisplay, DefaultScreen(FDisplay), X, Y, CurrentTime);
  XTestFakeButtonEvent(FDisplay, 1, True, CurrentTime);
  XTestFakeButtonEvent(FDisplay, 1, False, CurrentTime);
  XSync(FDisplay, False);
}

void TProgramWatch::PressKey(const std::string& KeyName) {
  PressChord({KeyName});
}

void TProgramWatch::PressChord(const std::vector<std::string>& KeyNames) {
  // All names are turned into key codes before anything is pressed, so an unknown key cannot leave
  // an earlier one held down.
  std::vector<KeyCode> codes;
  for (const std::string& name : KeyNames) {
    const KeyCode code = XKeysymToKeycode(FDisplay, XStringToKeysym(name.c_str()));
    if (code == 0) return;  // a key this server's keyboard lacks: play nothing
    codes.push_back(code);
  }
  for (KeyCode code : codes) XTestFakeKeyEvent(FDisplay, code, True, CurrentTime);
  for (auto it = codes.rbegin(); it != codes.rend(); ++it)
    XTestFakeKeyEvent(FDisplay, *it, False, CurrentTime);
  XSync(FDisplay, False);
}

void TProgramWatch::RequestClose(std::uint64_t W) {
  XEvent e{};
  // With an empty event mask the server sends the message to the client that created the window.
  // That program decides what to do, so the window may still be there on return.
  e.xclient.type = ClientMessage;
  e.xclient.window = W;
  e.xclient.message_type = XInternAtom(FDisplay, "WM_PROTOCOLS", False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = static_cast<long>(XInternAtom(FDisplay, "WM_DELETE_WINDOW", False));
  e.xclient.data.l[1] = CurrentTime;
  XSendEvent(FDisplay, W, False, NoEventMask, &e);
  XSync(FDisplay, False);
}

void TProgramWatch::WithServerHeld(const std::function<void()>& Look) {
  // Other clients' requests wait until the ungrab, so Look must not wait for the watched program
  // to do something. The XSync sends the ungrab out; left in Xlib's buffer, it would keep the
  // others waiting.
  XGrabServer(FDisplay);
  Look();
  XUngrabServer(FDisplay);
  XSync(FDisplay, False);
}

bool TProgramWatch::Poll(const std::function<bool()>& Done, int TimeoutMs) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(TimeoutMs);
  while (std::chrono::steady_clock::now() < end) {
    if (Done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // One last look after the deadline: a timeout of 0 still checks once. Done is not called again
  // once it has held, which WaitExit relies on, since a child can be reaped only once.
  return Done();
}
