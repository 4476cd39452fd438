/*
 * Implements the pen and brush settings, where setters and Assign store first and then raise
 * OnChange, and stay silent when nothing differs.
 */
#include <algorithm>

#include "platform/graphics/TCanvas.h"

void TPen::Assign(TPersistent* Source) {
  if (auto* src = dynamic_cast<TPen*>(Source)) {
    if (FColor == src->FColor && FWidth == src->FWidth && FStyle == src->FStyle &&
        FMode == src->FMode)
      return;
    FColor = src->FColor;
    FWidth = src->FWidth;
    FStyle = src->FStyle;
    FMode = src->FMode;
    Changed();
    return;
  }
  TPersistent::Assign(Source);
}

void TPen::Changed() {
  if (OnChange) OnChange(this);
}

void TPen::SetColor(TColor Value) {
  if (Value == FColor) return;
  FColor = Value;
  Changed();
}

void TPen::SetWidth(int Value) {
  // Clamping before comparing makes SetWidth(0) on a pen of width 1 no change.
  Value = std::max(Value, 1);
  if (Value == FWidth) return;
  FWidth = Value;
  Changed();
}

void TPen::SetStyle(TPenStyle Value) {
  if (Value == FStyle) return;
  FStyle = Value;
  Changed();
}

void TPen::SetMode(TPenMode Value) {
  if (Value == FMode) return;
  FMode = Value;
  Changed();
}

// Copies the fields directly, because going through SetColor would turn a clear brush solid.
void TBrush::Assign(TPersistent* Source) {
  if (auto* src = dynamic_cast<TBrush*>(Source)) {
    if (FColor == src->FColor && FStyle == src->FStyle) return;
    FColor = src->FColor;
    FStyle = src->FStyle;
    Changed();
    return;
  }
  TPersistent::Assign(Source);
}

void TBrush::Changed() {
  if (OnChange) OnChange(this);
}

void TBrush::SetColor(TColor Value) {
  // A clear brush passes even with an equal colour, since its style still has to change. Both
  // changes share one notification.
  if (Value == FColor && FStyle != bsClear) return;
  FColor = Value;
  if (FStyle == bsClear) FStyle = bsSolid;
  Changed();
}

void TBrush::SetStyle(TBrushStyle Value) {
  if (Value == FStyle) return;
  FStyle = Value;
  Changed();
}
