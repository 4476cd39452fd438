// TMouse: the pointer as the program sees it (the global Mouse).
#pragma once

#include "platform/controls/TControl.h"

class TMouse {
 public:
  TPoint CursorPos() const;
  TControl* Capture() const { return GetCaptureControl(); }
  void SetCapture(TControl* Control) { SetCaptureControl(Control); }
  int WheelScrollLines() const { return 3; }
  int DragThreshold() const { return 5; }
};

extern TMouse* Mouse;
