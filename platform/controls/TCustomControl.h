// TCustomControl: a windowed control that draws itself in Paint on its Canvas.
#pragma once

#include <memory>

#include "platform/controls/TControlCanvas.h"
#include "platform/controls/TWinControl.h"

class TCustomControl : public TWinControl {
 public:
  explicit TCustomControl(TComponent* AOwner);
  ~TCustomControl() override;

  // Usable inside Paint and outside the paint cycle alike (see TControlCanvas).
  TCanvas* Canvas();

 protected:
  virtual void Paint();
  void PaintWindow(TCanvas* Canvas) override;

 private:
  std::unique_ptr<TControlCanvas> FCanvas;
};
