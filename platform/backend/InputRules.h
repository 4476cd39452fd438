// The rules of input that hold on every backend, written once: the held-button bit of a button,
// the modifier bit of a modifier key, and when a press completes a double click. Each backend
// reads its own raw input (X events, injected presses) and applies these to the events it makes.
#pragma once

#include <cstdint>

#include "platform/backend/Backend.h"

namespace backend {

// kLeftButton, kRightButton or kMiddleButton; 0 for MouseButton::None.
unsigned ButtonBit(MouseButton button);
// kShift, kControl or kAlt for VK_SHIFT, VK_CONTROL and VK_MENU; 0 for every other key.
unsigned ModifierOfKey(int virtual_key);

// A press completes a double click when the press before it was of the same button in the same
// window, at most kDoubleClickMs earlier and at most kDoubleClickDistance pixels away in x and
// in y, and did not itself complete one (so a third quick press starts a new click).
class DoubleClickRule {
 public:
  static constexpr int kDoubleClickMs = 500;
  static constexpr int kDoubleClickDistance = 4;

  // Records a press and tells whether it completes a double click. `time_ms` is on a clock
  // that never goes back; x and y are the pointer in one coordinate system for all presses.
  bool Press(std::int64_t time_ms, int x, int y, MouseButton button, WindowId window);
  // Forgets the last press (its window is gone).
  void Forget(WindowId window);

 private:
  std::int64_t FTime = 0;
  int FX = 0, FY = 0;
  MouseButton FButton = MouseButton::None;
  WindowId FWindow = 0;
  bool FCompletedDouble = false;
};

}  // namespace backend
