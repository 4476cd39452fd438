/*
 * Reads the pointer position and provides the global Mouse object.
 */
#include "platform/controls/TMouse.h"

#include "platform/controls/MessageLoop.h"

TPoint TMouse::CursorPos() const {
  TPoint p;
  GetCursorPos(p);
  return p;
}

namespace {
TMouse TheMouse;
}

TMouse* Mouse = &TheMouse;
