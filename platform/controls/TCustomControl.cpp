/*
 * Hands out the control's canvas for drawing, and points it at the painter's target for the length
 * of one Paint call.
 */
#include "platform/controls/TCustomControl.h"

TCustomControl::TCustomControl(TComponent* AOwner)
    : TWinControl(AOwner), FCanvas(std::make_unique<TControlCanvas>(this)) {}

TCustomControl::~TCustomControl() = default;

TCanvas* TCustomControl::Canvas() {
  return FCanvas->ForDrawing();
}

void TCustomControl::Paint() {}

void TCustomControl::PaintWindow(TCanvas* Target) {
  const TPaintScope painting(FCanvas.get(), Target);
  Paint();
}
