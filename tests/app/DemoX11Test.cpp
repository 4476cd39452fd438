// The real demo program on a real X server (Xvfb under ctest): its main window gets a shape
// during the opening animation and its whole rectangle afterwards, a click on Button1 opens
// Form2, and a screenshot taken from the server during Form2's animation shows a shaped window
// (written as a PNG, its path printed). The test plays the user through XTest and the window
// manager's close command, and skips without a display.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/graphics/Png.h"

// Xlib last: its macros (None, Bool, Status) would break the headers above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/shape.h>
#include <X11/keysym.h>

extern char** environ;

namespace {

// The form's own frame: a 4-pixel border and a 19-pixel caption bar above the client area.
constexpr int kClientLeft = 4;
constexpr int kClientTop = 4 + 19;
constexpr std::uint32_t kForm2Color = 0xFF8000;  // TColor 33023 as 0x00RRGGBB

struct TGeometry {
  int x = 0, y = 0, width = 0, height = 0;
};

class DemoX11Test : public testing::Test {
 protected:
  void SetUp() override {
    FDisplay = XOpenDisplay(nullptr);
    if (FDisplay == nullptr) GTEST_SKIP() << "no X display";
    int ev = 0, err = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(FDisplay, &ev, &err, &major, &minor) ||
        !XShapeQueryExtension(FDisplay, &ev, &err))
      GTEST_SKIP() << "the X server lacks XTest or the shape extension";
  }
  void TearDown() override {
    if (FChild > 0) {
      kill(FChild, SIGTERM);
      waitpid(FChild, nullptr, 0);
    }
    if (FDisplay != nullptr) XCloseDisplay(FDisplay);
  }

  void Start(std::vector<std::string> Args) {
    Args.insert(Args.begin(), TREVALO_DEMO_PATH);
    std::vector<char*> argv;
    for (std::string& a : Args) argv.push_back(a.data());
    argv.push_back(nullptr);
    ASSERT_EQ(posix_spawn(&FChild, TREVALO_DEMO_PATH, nullptr, nullptr, argv.data(), environ), 0);
  }
  // Polls every 2 ms until Done holds; false after TimeoutMs.
  static bool Poll(const std::function<bool()>& Done, int TimeoutMs = 15000) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(TimeoutMs);
    while (std::chrono::steady_clock::now() < end) {
      if (Done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return Done();
  }
  // The viewable top-level window with this title, or 0.
  Window FindWindow(const char* Title) {
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    Window found = 0;
    if (!XQueryTree(FDisplay, DefaultRootWindow(FDisplay), &root, &parent, &children, &count))
      return 0;
    for (unsigned i = 0; i < count && found == 0; ++i) {
      char* name = nullptr;
      if (XFetchName(FDisplay, children[i], &name) && name != nullptr) {
        if (std::strcmp(name, Title) == 0 && Viewable(children[i])) found = children[i];
        XFree(name);
      }
    }
    if (children != nullptr) XFree(children);
    return found;
  }
  bool Viewable(Window W) {
    XWindowAttributes a;
    return XGetWindowAttributes(FDisplay, W, &a) && a.map_state == IsViewable;
  }
  TGeometry Geometry(Window W) {
    TGeometry g;
    Window root = 0, child = 0;
    int x = 0, y = 0;
    unsigned w = 0, h = 0, border = 0, depth = 0;
    XGetGeometry(FDisplay, W, &root, &x, &y, &w, &h, &border, &depth);
    XTranslateCoordinates(FDisplay, W, root, 0, 0, &g.x, &g.y, &child);
    g.width = static_cast<int>(w);
    g.height = static_cast<int>(h);
    return g;
  }
  // The share of the window's pixels that its bounding shape lets through (1 when unshaped).
  double Coverage(Window W, std::vector<bool>* Mask = nullptr) {
    TGeometry g = Geometry(W);
    Bool bounding = False, clip = False;
    int x = 0, y = 0;
    unsigned w = 0, h = 0;
    XShapeQueryExtents(FDisplay, W, &bounding, &x, &y, &w, &h, &clip, &x, &y, &w, &h);
    std::vector<bool> cover(static_cast<std::size_t>(g.width) * g.height, !bounding);
    if (bounding) {
      int count = 0, ordering = 0;
      XRectangle* rects = XShapeGetRectangles(FDisplay, W, ShapeBounding, &count, &ordering);
      for (int i = 0; i < count; ++i) {
        const XRectangle& r = rects[i];
        for (int yy = std::max<int>(r.y, 0); yy < std::min(r.y + r.height, g.height); ++yy)
          for (int xx = std::max<int>(r.x, 0); xx < std::min(r.x + r.width, g.width); ++xx)
            cover[static_cast<std::size_t>(yy) * g.width + xx] = true;
      }
      if (rects != nullptr) XFree(rects);
    }
    double n = static_cast<double>(std::count(cover.begin(), cover.end(), true));
    if (Mask != nullptr) *Mask = std::move(cover);
    return cover.empty() && Mask == nullptr ? 0 : n / (static_cast<double>(g.width) * g.height);
  }
  bool Unshaped(Window W) {
    Bool bounding = False, clip = False;
    int x = 0, y = 0;
    unsigned w = 0, h = 0;
    XShapeQueryExtents(FDisplay, W, &bounding, &x, &y, &w, &h, &clip, &x, &y, &w, &h);
    return !bounding || Coverage(W) >= 1.0;
  }
  void ClickScreen(int X, int Y) {
    XTestFakeMotionEvent(FDisplay, DefaultScreen(FDisplay), X, Y, CurrentTime);
    XTestFakeButtonEvent(FDisplay, 1, True, CurrentTime);
    XTestFakeButtonEvent(FDisplay, 1, False, CurrentTime);
    XSync(FDisplay, False);
  }
  // The window manager's close command.
  void RequestClose(Window W) {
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
  // Exit status of the program, or -1 when it has not ended within TimeoutMs.
  int WaitExit(int TimeoutMs) {
    int status = 0;
    bool ended = Poll([&] { return waitpid(FChild, &status, WNOHANG) == FChild; }, TimeoutMs);
    if (!ended) return -1;
    FChild = 0;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  // The whole screen as the server shows it, 0x00RRGGBB.
  backend::Image Screenshot() {
    Window root = DefaultRootWindow(FDisplay);
    TGeometry g = Geometry(root);
    XImage* img = XGetImage(FDisplay, root, 0, 0, static_cast<unsigned>(g.width),
                            static_cast<unsigned>(g.height), AllPlanes, ZPixmap);
    if (img == nullptr) return backend::Image{};
    backend::Image p(g.width, g.height);
    for (int y = 0; y < g.height; ++y)
      for (int x = 0; x < g.width; ++x)
        p.At(x, y) = static_cast<std::uint32_t>(XGetPixel(img, x, y)) & 0xFFFFFF;
    XDestroyImage(img);
    return p;
  }

  Display* FDisplay = nullptr;
  pid_t FChild = 0;
};

}  // namespace

TEST_F(DemoX11Test, TheRealDemoGrowsItsWindowsThroughShapesAndOpensForm2) {
  // Type 1 at 200 steps: two seconds of animation for each window.
  Start({"--backend=x11", "--type=1", "--steps=200", "--quit-after=60000"});

  // Form1: shaped while it grows, then its whole rectangle.
  Window main = 0;
  bool sawShape = false;
  ASSERT_TRUE(Poll([&] {
    if (main == 0) main = FindWindow("Trevalo form");
    if (main == 0) return false;
    double c = Coverage(main);
    if (c > 0 && c < 0.9) sawShape = true;
    return sawShape && Unshaped(main);
  })) << "Form1 did not grow through shapes into its whole rectangle";
  TGeometry g1 = Geometry(main);
  EXPECT_EQ(g1.width, 670);
  EXPECT_EQ(g1.height, 407);

  // A click on Button1 (client 32, 152, 185 x 57) opens Form2.
  ClickScreen(g1.x + kClientLeft + 32 + 92, g1.y + kClientTop + 152 + 28);
  Window advert = 0;
  ASSERT_TRUE(Poll([&] { return (advert = FindWindow("Hello")) != 0; })) << "no Form2";

  // During its animation: with the server held still, the shape and the screen at one moment.
  backend::Image shot;
  std::vector<bool> mask;
  TGeometry g2;
  ASSERT_TRUE(Poll([&] {
    XGrabServer(FDisplay);
    g2 = Geometry(advert);
    double c = Coverage(advert, &mask);
    bool midway = c > 0.15 && c < 0.85;
    if (midway) shot = Screenshot();
    XUngrabServer(FDisplay);
    XSync(FDisplay, False);
    return midway;
  })) << "Form2 was never seen half grown";
  const std::string path = testing::TempDir() + "trevalo-demo-x11-form2.png";
  SavePng(shot.View(), path);
  std::printf("screenshot during Form2's animation: %s\n", path.c_str());

  // Form2's colour shows only where its shape lets it through, and there it does show.
  int inside = 0, outside = 0;
  for (int y = 0; y < g2.height; ++y) {
    for (int x = 0; x < g2.width; ++x) {
      const int sx = g2.x + x, sy = g2.y + y;
      if (sx < 0 || sy < 0 || sx >= shot.width || sy >= shot.height) continue;
      if (shot.At(sx, sy) != kForm2Color) continue;
      (mask[static_cast<std::size_t>(y) * g2.width + x] ? inside : outside)++;
    }
  }
  EXPECT_GT(inside, 1000);
  EXPECT_EQ(outside, 0);

  // Form2 grows to its whole rectangle, vanishes on the close command; then Form1 closes and
  // the program ends with status 0.
  ASSERT_TRUE(Poll([&] { return Unshaped(advert); }));
  RequestClose(advert);
  ASSERT_TRUE(Poll([&] { return !Viewable(advert); })) << "Form2 did not close";
  ASSERT_TRUE(Poll([&] { return Unshaped(main); }));
  RequestClose(main);
  EXPECT_EQ(WaitExit(15000), 0);
}

// Keys typed on the real server: Enter on Form1's focused Button1 opens Form2, and Alt+C, the
// accelerator of Form2's "&Close", makes Form2 play its close run (shaped again) and leave the
// screen.
TEST_F(DemoX11Test, EnterOpensForm2AndAltCClosesItThroughItsCloseRun) {
  Start({"--backend=x11", "--type=1", "--steps=100", "--quit-after=60000"});
  Window main = 0;
  ASSERT_TRUE(Poll([&] { return (main = FindWindow("Trevalo form")) != 0 && Unshaped(main); }));
  // Button1 has the focus (tab order 0): Enter clicks it and opens Form2.
  const KeyCode enter = XKeysymToKeycode(FDisplay, XK_Return);
  XTestFakeKeyEvent(FDisplay, enter, True, CurrentTime);
  XTestFakeKeyEvent(FDisplay, enter, False, CurrentTime);
  XSync(FDisplay, False);
  Window advert = 0;
  ASSERT_TRUE(Poll([&] { return (advert = FindWindow("Hello")) != 0 && Unshaped(advert); }));

  const KeyCode alt = XKeysymToKeycode(FDisplay, XK_Alt_L), c = XKeysymToKeycode(FDisplay, XK_c);
  XTestFakeKeyEvent(FDisplay, alt, True, CurrentTime);
  XTestFakeKeyEvent(FDisplay, c, True, CurrentTime);
  XTestFakeKeyEvent(FDisplay, c, False, CurrentTime);
  XTestFakeKeyEvent(FDisplay, alt, False, CurrentTime);
  XSync(FDisplay, False);
  bool sawShape = false;
  ASSERT_TRUE(Poll([&] {
    if (!Viewable(advert)) return true;
    const double cover = Coverage(advert);
    if (cover > 0 && cover < 0.9) sawShape = true;
    return false;
  })) << "Form2 did not close";
  EXPECT_TRUE(sawShape) << "no close run";
  ASSERT_TRUE(Poll([&] { return Unshaped(main); }));
  RequestClose(main);
  EXPECT_EQ(WaitExit(15000), 0);
}
