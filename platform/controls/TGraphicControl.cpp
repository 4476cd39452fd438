/*
 * Turns the parent's request to paint into a WM_PAINT sent to the control itself, with the canvas
 * pointer carried in WParam; Dispatch picks it out and Paint runs inside a paint scope.
 */
#include "platform/controls/TGraphicControl.h"

TGraphicControl::TGraphicControl(TComponent* AOwner)
    : TControl(AOwner), FCanvas(std::make_unique<TControlCanvas>(this)) {}

TGraphicControl::~TGraphicControl() = default;

TCanvas* TGraphicControl::Canvas() {
  return FCanvas->ForDrawing();
}

void TGraphicControl::Paint() {}

void TGraphicControl::PaintSelf(TCanvas* Canvas) {
  Perform(WM_PAINT, reinterpret_cast<WPARAM>(Canvas));
}

void TGraphicControl::Dispatch(TMessage& Message) {
  if (Message.Msg == WM_PAINT) {
    WMPaint(Message);
    return;
  }
  TControl::Dispatch(Message);
}

void TGraphicControl::WMPaint(TMessage& Message) {
  auto* target = reinterpret_cast<TCanvas*>(Message.WParam);
  // A WM_PAINT that carries no canvas paints nothing.
  if (target == nullptr) return;
  const TPaintScope painting(FCanvas.get(), target);
  Paint();
}
