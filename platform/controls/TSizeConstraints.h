// TSizeConstraints: the smallest and largest size a control may take (0 = no limit). A
// control applies them in SetBounds; changing them re-applies them to the control.
#pragma once

#include "platform/rtl/Classes.h"

class TSizeConstraints : public TPersistent {
 public:
  TSizeConstraints() = default;
  void Assign(TPersistent* Source) override;

  int MaxHeight() const { return FMaxHeight; }
  void SetMaxHeight(int Value) { SetLimit(FMaxHeight, Value); }
  int MaxWidth() const { return FMaxWidth; }
  void SetMaxWidth(int Value) { SetLimit(FMaxWidth, Value); }
  int MinHeight() const { return FMinHeight; }
  void SetMinHeight(int Value) { SetLimit(FMinHeight, Value); }
  int MinWidth() const { return FMinWidth; }
  void SetMinWidth(int Value) { SetLimit(FMinWidth, Value); }

  // Width and height brought inside the limits.
  void Apply(int& Width, int& Height) const;

  TNotifyEvent OnChange;

 private:
  void SetLimit(int& Field, int Value);
  int FMaxHeight = 0;
  int FMaxWidth = 0;
  int FMinHeight = 0;
  int FMinWidth = 0;
};
