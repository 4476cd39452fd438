// TGraphicControl: a control without a handle, painted by its parent after the parent's own
// painting; its mouse messages arrive through the parent.
#pragma once

#include <memory>

#include "platform/controls/TControl.h"
#include "platform/controls/TControlCanvas.h"

class TGraphicControl : public TControl {
 public:
  explicit TGraphicControl(TComponent* AOwner);
  ~TGraphicControl() override;

  // Usable inside Paint and outside the paint cycle alike (see TControlCanvas).
  TCanvas* Canvas();

  void Dispatch(TMessage& Message) override;

 protected:
  virtual void Paint();
  void PaintSelf(TCanvas* Canvas) override;
  void WMPaint(TMessage& Message);

 private:
  std::unique_ptr<TControlCanvas> FCanvas;
};
