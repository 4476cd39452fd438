/*
 * Changing the transparency marks the graphic modified before OnChange runs; equal values do
 * nothing.
 */
#include "platform/graphics/TGraphic.h"

void TGraphic::SetTransparent(bool Value) {
  if (Value == FTransparent) return;
  FTransparent = Value;
  Changed(this);
}

void TGraphic::Changed(TObject* /*Sender*/) {
  FModified = true;
  if (OnChange) OnChange(this);
}
