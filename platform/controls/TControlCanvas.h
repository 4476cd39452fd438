// TControlCanvas: the canvas of a self-drawn control. It draws into the bitmap of the
// control's form with the control's client top-left as its origin, clipped to the part of the
// control that is visible inside its parents. During a paint pass it draws where the painter
// points it (BeginPaint); outside a paint pass each Canvas() call re-targets it (UpdateTarget),
// and what is drawn then is put on the screen at the end of the loop turn.
#pragma once

#include "platform/graphics/TCanvas.h"

class TControl;

class TControlCanvas : public TCanvas {
 public:
  explicit TControlCanvas(TControl* Control);
  TControl* Control() const { return FControl; }
  // Points the canvas at the control's current place on its form (nothing when it has none).
  void UpdateTarget();
  // Draws into Target's bitmap with Target's origin, clip and tools until EndPaint.
  void BeginPaint(TCanvas* Target);
  void EndPaint();
  bool Painting() const { return FPainting; }
  // The canvas as a control's Canvas() hands it out: re-targeted first outside a paint pass.
  TControlCanvas* ForDrawing() {
    if (!FPainting) UpdateTarget();
    return this;
  }

 private:
  void DrawnOutsidePaint();
  TControl* FControl;
  bool FPainting = false;
};

// A paint pass of a control canvas for the length of a scope: BeginPaint when it starts and
// EndPaint when it ends, also when the paint code throws.
class TPaintScope {
 public:
  TPaintScope(TControlCanvas* Canvas, TCanvas* Target) : FCanvas(Canvas) {
    FCanvas->BeginPaint(Target);
  }
  ~TPaintScope() { FCanvas->EndPaint(); }
  TPaintScope(const TPaintScope&) = delete;
  TPaintScope& operator=(const TPaintScope&) = delete;

 private:
  TControlCanvas* FCanvas;
};
