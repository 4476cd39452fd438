// A fixture for tests against a real X server (Xvfb under ctest): the backend under test plus a
// second, raw Xlib connection that plays the user and inspects what the server holds. Tests are
// skipped when no display can be opened.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/backend/x11/X11Backend.h"
#include "platform/backend/x11/XlibShadowed.h"

struct _XDisplay;

namespace backend::x11 {

class X11Test : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A shown window at the given screen bounds, returned once the server exposed it.
  WindowId ShowWindowAt(int left, int top, int width, int height);
  // Waits for an event of `type` (discarding others, which are kept in FSeen) for up to 3 s.
  bool WaitFor(EventType type, Event& out, WindowId window = 0);
  // Lets the backend take in what the server sent within `ms` milliseconds.
  void Drain(int ms = 50);
  // The user: pointer and buttons through the XTest extension of the raw connection.
  void MovePointer(int screen_x, int screen_y);
  void PressButton(unsigned button, bool down);
  void Key(unsigned long keysym, bool down);

  std::unique_ptr<X11Backend> FBackend;
  _XDisplay* FRaw = nullptr;
  std::vector<Event> FSeen;
};

}  // namespace backend::x11
