/*
 * Drives the backend from outside: pointer, button and key input is injected over a second
 * connection, FRaw, and comes back as events of FBackend. WaitFor and Drain read those events and
 * put what they do not hand out into FSeen, where tests look for events that should or should not
 * have come. Each injection ends with XSync, so the server has handled it before the test goes on.
 */
#include "tests/platform/x11/X11TestSupport.h"

#include <chrono>
#include <stdexcept>
#include <thread>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace backend::x11 {

void X11Test::SetUp() {
  // A busy server may turn a connection away for a moment; a few tries tell that from none.
  for (int attempt = 0; !FBackend; ++attempt) {
    try {
      FBackend = std::make_unique<X11Backend>();
    } catch (const std::runtime_error& e) {
      // Five tries with 50 ms between them, so a missing server costs about 200 ms before the
      // skip.
      if (attempt == 4) GTEST_SKIP() << e.what();
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  }
  FRaw = XOpenDisplay(nullptr);
  ASSERT_NE(FRaw, nullptr);
  int event = 0, error = 0, major = 0, minor = 0;
  if (!XTestQueryExtension(FRaw, &event, &error, &major, &minor)) {
    GTEST_SKIP() << "the X server has no XTest extension";
  }
}

// Also runs after a skipped or failed SetUp, when either connection may be missing.
void X11Test::TearDown() {
  FBackend.reset();
  if (FRaw != nullptr) XCloseDisplay(FRaw);
}

WindowId X11Test::ShowWindowAt(int left, int top, int width, int height) {
  WindowParams params;
  params.title = "test";
  params.left = left, params.top = top, params.width = width, params.height = height;
  const WindowId w = FBackend->CreateWindow(params);
  FBackend->ShowWindow(w);
  Event e;
  // EXPECT rather than ASSERT, which cannot be used in a function that returns a value.
  EXPECT_TRUE(WaitFor(kExposeEvent, e, w));
  return w;
}

// One deadline of 3 seconds covers the whole wait, however many other events arrive. A match is
// handed out and not kept in FSeen; a window of 0 accepts any window.
bool X11Test::WaitFor(EventType type, Event& out, WindowId window) {
  const std::int64_t deadline = FBackend->NowMs() + 3000;
  for (;;) {
    const std::int64_t left = deadline - FBackend->NowMs();
    if (left <= 0) return false;
    if (!FBackend->WaitEvent(out, static_cast<int>(left))) continue;
    if (out.type == type && (window == 0 || out.window == window)) return true;
    FSeen.push_back(out);
  }
}

void X11Test::Drain(int ms) {
  // Both connections are synced first, so the events of earlier injections are already on their
  // way when the collecting starts.
  XSync(FRaw, False);
  FBackend->Sync();
  Event e;
  const std::int64_t deadline = FBackend->NowMs() + ms;
  while (FBackend->NowMs() < deadline) {
    if (FBackend->WaitEvent(e, static_cast<int>(deadline - FBackend->NowMs()))) FSeen.push_back(e);
  }
}

void X11Test::MovePointer(int screen_x, int screen_y) {
  XTestFakeMotionEvent(FRaw, DefaultScreen(FRaw), screen_x, screen_y, CurrentTime);
  XSync(FRaw, False);
}

void X11Test::PressButton(unsigned button, bool down) {
  XTestFakeButtonEvent(FRaw, button, down ? True : False, CurrentTime);
  XSync(FRaw, False);
}

void X11Test::Key(unsigned long keysym, bool down) {
  // A keysym gives only its key, so for a capital letter the caller must hold Shift itself.
  XTestFakeKeyEvent(FRaw, XKeysymToKeycode(FRaw, keysym), down ? True : False, CurrentTime);
  XSync(FRaw, False);
}

}  // namespace backend::x11
