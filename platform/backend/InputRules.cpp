/*
 * Maps buttons and modifier keys to Modifier bits and detects double clicks by comparing each
 * press with the one remembered before it.
 */
#include "platform/backend/InputRules.h"

#include <cstdlib>

#include "platform/backend/VirtualKeys.h"

namespace backend {

unsigned ButtonBit(MouseButton button) {
  switch (button) {
    case MouseButton::Left:
      return kLeftButton;
    case MouseButton::Right:
      return kRightButton;
    case MouseButton::Middle:
      return kMiddleButton;
    case MouseButton::None:
      break;
  }
  return 0;
}

unsigned ModifierOfKey(int virtual_key) {
  switch (virtual_key) {
    case VK_SHIFT:
      return kShift;
    case VK_CONTROL:
      return kControl;
    case VK_MENU:
      return kAlt;
    default:
      return 0;
  }
}

bool DoubleClickRule::Press(std::int64_t time_ms, int x, int y, MouseButton button,
                            WindowId window) {
  // Presses 200 ms apart on one spot give false, true, false, true: FCompletedDouble bars the
  // third. The window check keeps presses outside windows from pairing up.
  const bool completes = window != 0 && !FCompletedDouble && FButton == button &&
                         FWindow == window && time_ms - FTime <= kDoubleClickMs &&
                         std::abs(x - FX) <= kDoubleClickDistance &&
                         std::abs(y - FY) <= kDoubleClickDistance;
  // Recorded even when nothing matched, so this press can be the first of the next pair.
  FTime = time_ms;
  FX = x;
  FY = y;
  FButton = button;
  FWindow = window;
  FCompletedDouble = completes;
  return completes;
}

void DoubleClickRule::Forget(WindowId window) {
  if (FWindow == window) *this = DoubleClickRule{};
}

}  // namespace backend
