// The X11 backend under a real window manager (openbox, started by the test when it is
// installed; skipped otherwise): undecorated windows where the program put them, moving through
// the manager's move request, sizing through its size request within the window's size limits,
// iconifying and the manager's close command.
#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include "tests/platform/x11/ManagerProcess.h"
#include "tests/platform/x11/X11TestSupport.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace backend::x11 {
namespace {

class X11WindowManagerTest : public UnderManager<X11Test> {
 protected:
  // The window's outer top-left on the screen and whether the manager framed it without
  // decorations (the frame is no larger than the window).
  void Placement(WindowId w, int& x, int& y, bool& undecorated) {
    ::Window root = None, parent = None, *children = nullptr;
    unsigned count = 0;
    XQueryTree(FRaw, w, &root, &parent, &children, &count);
    if (children != nullptr) XFree(children);
    ::Window child = None;
    XTranslateCoordinates(FRaw, w, root, 0, 0, &x, &y, &child);
    XWindowAttributes mine, frame;
    XGetWindowAttributes(FRaw, w, &mine);
    XGetWindowAttributes(FRaw, parent, &frame);
    undecorated = parent == root || (frame.width == mine.width && frame.height == mine.height);
  }
};

TEST_F(X11WindowManagerTest, UndecoratedWindowStaysWhereTheProgramPutIt) {
  const WindowId w = ShowWindowAt(123, 77, 200, 120);
  Drain(200);
  int x = 0, y = 0;
  bool undecorated = false;
  Placement(w, x, y, undecorated);
  EXPECT_EQ(x, 123);
  EXPECT_EQ(y, 77);
  EXPECT_TRUE(undecorated);
}

TEST_F(X11WindowManagerTest, CaptionDragMovesThroughTheManager) {
  const WindowId w = ShowWindowAt(100, 100, 200, 120);
  Drain(200);
  MovePointer(150, 110);
  PressButton(1, true);
  Event e;
  ASSERT_TRUE(WaitFor(EventType::ButtonDown, e, w));
  FBackend->BeginMoveDrag(w, e.screen_x, e.screen_y);
  FBackend->Sync();
  for (int step = 1; step <= 5; ++step) {
    MovePointer(150 + 10 * step, 110 + 6 * step);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  // The manager takes its grab when it gets to the request, which a loaded machine delays: it
  // moves the window from the pointer position the request names, so the pointer goes on
  // wiggling at its end until the window is there, and only then is let go.
  for (int wait = 0; wait < 150; ++wait) {
    int x = 0, y = 0;
    bool undecorated = false;
    Placement(w, x, y, undecorated);
    if (x == 150 && y == 130) break;
    MovePointer(199, 140);
    MovePointer(200, 140);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  PressButton(1, false);
  ASSERT_TRUE(WaitFor(EventType::Moved, e, w));
  Drain(200);
  for (const Event& s : FSeen) {
    if (s.type == EventType::Moved) e = s;
  }
  EXPECT_EQ(e.x, 150);
  EXPECT_EQ(e.y, 130);
  // The manager kept the release; the program still sees the button go up, once.
  MovePointer(200, 150);
  Drain(100);
  EXPECT_EQ(std::count_if(FSeen.begin(), FSeen.end(),
                          [](const Event& s) { return s.type == EventType::ButtonUp; }),
            1);
  int x = 0, y = 0;
  bool undecorated = false;
  Placement(w, x, y, undecorated);
  EXPECT_EQ(x, 150);
  EXPECT_EQ(y, 130);
}

// The manager's size drag stops at the window's limits: the pointer goes well past the smallest
// and then the largest size, the window stays at each.
TEST_F(X11WindowManagerTest, SizeDragStopsAtTheWindowsSizeLimits) {
  const WindowId w = ShowWindowAt(100, 100, 200, 120);
  FBackend->SetSizeLimits(w, SizeLimits{150, 100, 260, 160});
  Drain(200);
  MovePointer(295, 215);
  PressButton(1, true);
  Event e;
  ASSERT_TRUE(WaitFor(EventType::ButtonDown, e, w));
  ASSERT_TRUE(FBackend->BeginSizeDrag(w, WindowEdge::BottomRight, e.screen_x, e.screen_y));
  FBackend->Sync();
  auto sizeOnScreen = [&] {
    XWindowAttributes a;
    XGetWindowAttributes(FRaw, w, &a);
    return std::pair{a.width, a.height};
  };
  // As with the caption drag, the manager takes its grab when it gets to the request: the
  // pointer wiggles at each end until the window shows the size expected there.
  auto dragTo = [&](int x, int y, std::pair<int, int> expected) {
    for (int wait = 0; wait < 150 && sizeOnScreen() != expected; ++wait) {
      MovePointer(x - 1, y);
      MovePointer(x, y);
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return sizeOnScreen();
  };
  EXPECT_EQ(dragTo(120, 120, {150, 100}), std::pair(150, 100)) << "past the smallest size";
  EXPECT_EQ(dragTo(600, 500, {260, 160}), std::pair(260, 160)) << "past the largest size";
  PressButton(1, false);
  Drain(200);
  EXPECT_EQ(sizeOnScreen(), std::pair(260, 160));
}

TEST_F(X11WindowManagerTest, IconifyAndRestore) {
  const WindowId w = ShowWindowAt(50, 50, 100, 80);
  Drain(100);
  FBackend->MinimizeWindow(w);
  Event e;
  ASSERT_TRUE(WaitFor(EventType::Iconified, e, w));
  FBackend->RestoreWindow(w);
  ASSERT_TRUE(WaitFor(EventType::Restored, e, w));
}

TEST_F(X11WindowManagerTest, ManagersCloseCommandIsACloseRequest) {
  const WindowId w = ShowWindowAt(50, 50, 100, 80);
  Drain(100);
  XEvent xe{};
  xe.xclient.type = ClientMessage;
  xe.xclient.window = w;
  xe.xclient.message_type = XInternAtom(FRaw, "_NET_CLOSE_WINDOW", False);
  xe.xclient.format = 32;
  xe.xclient.data.l[0] = CurrentTime;
  xe.xclient.data.l[1] = 2;  // from a pager: the user asked
  XSendEvent(FRaw, DefaultRootWindow(FRaw), False,
             SubstructureRedirectMask | SubstructureNotifyMask, &xe);
  XFlush(FRaw);
  Event e;
  EXPECT_TRUE(WaitFor(EventType::CloseRequest, e, w));
}

}  // namespace
}  // namespace backend::x11
