// TControlCanvas: the canvas of a self-drawn control. It draws into the bitmap of the
// control's form with the control's client top-left as its origin, clipped to the part of the
// control that is visible inside its parents. During a paint pass the painter points it at the
// area being painted; outside a paint pass every use of Canvas() re-targets it, and what is
// drawn then is put on the screen at the end of the loop turn.
#pragma once

#include "platform/graphics/TCanvas.h"

class TControl;

class TControlCanvas : public TCanvas {
 public:
  explicit TControlCanvas(TControl* Control);
  TControl* Control() const { return FControl; }
  // Points the canvas at the control's current place on its form (nothing when it has none).
  void UpdateTarget();

 private:
  TControl* FControl;
};
