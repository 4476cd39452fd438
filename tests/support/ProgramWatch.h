// A real program under a real X server (Xvfb under ctest), watched from a second connection: it
// starts the program as a child, finds its top-level windows by title, reads their shapes, takes
// screenshots from the server and plays the user through XTest (pointer, keys) and the window
// manager's close. The
// interface holds plain types only, so that tests that also include the library's headers never see
// Xlib's macros.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/backend/Image.h"

struct _XDisplay;

class TProgramWatch {
 public:
  struct TArea {
    int x = 0, y = 0, width = 0, height = 0;
  };

  TProgramWatch();   // opens $DISPLAY; check Ok()
  ~TProgramWatch();  // ends a program that still runs
  TProgramWatch(const TProgramWatch&) = delete;
  TProgramWatch& operator=(const TProgramWatch&) = delete;

  bool Ok() const { return FDisplay != nullptr; }

  // Starts Program with Args (after its name) on this display; false when it cannot start.
  bool Start(const std::string& Program, const std::vector<std::string>& Args);
  // The exit status, or -1 when it has not ended normally within TimeoutMs.
  int WaitExit(int TimeoutMs);

  // The viewable top-level window with this title, or 0.
  std::uint64_t FindWindow(const std::string& Title);
  // Whether the window is still mapped and viewable.
  bool Viewable(std::uint64_t Window);
  // Where a window lies on the screen (zero when it has gone).
  TArea Geometry(std::uint64_t Window);
  // Whether the server offers the shape extension, which ShapeMask needs.
  bool CanReadShapes();
  // Which of the window's pixels its bounding shape lets through, row by row over Geometry's
  // size (all of them when the window has no shape).
  std::vector<bool> ShapeMask(std::uint64_t Window);
  // The share of ShapeMask's pixels that are let through (0 for an empty mask).
  static double Coverage(const std::vector<bool>& Mask);
  // The pixels of an area of the screen as the server shows them (0x00RRGGBB), clipped to the
  // screen.
  backend::Image Screenshot(TArea Area);

  // Whether the server offers XTest, which Click and PressKey need.
  bool CanPlayInput();
  // A left click at a point of the screen.
  void Click(int X, int Y);
  // A press and release of the key with this X key name ("Down", "Return", "a", ...).
  void PressKey(const std::string& KeyName);
  // The keys pressed in this order and released in the reverse one: {"Alt_L", "c"} is Alt+C.
  void PressChord(const std::vector<std::string>& KeyNames);
  // The window manager's close command (WM_DELETE_WINDOW) to a top-level window.
  void RequestClose(std::uint64_t Window);

  // Runs Look with the server grabbed, so that what it reads (shapes, pixels) is one moment.
  void WithServerHeld(const std::function<void()>& Look);

  // Polls every 5 ms until Done holds; false when it still does not after TimeoutMs.
  static bool Poll(const std::function<bool()>& Done, int TimeoutMs = 15000);

 private:
  _XDisplay* FDisplay = nullptr;
  pid_t FChild = 0;
};
