/*
 * Holds size limits, clamps a size to them and tells the owner through OnChange when they are set.
 */
#include "platform/controls/TSizeConstraints.h"

#include <algorithm>

void TSizeConstraints::Assign(TPersistent* Source) {
  auto* other = dynamic_cast<TSizeConstraints*>(Source);
  if (other == nullptr) {
    TPersistent::Assign(Source);
    return;
  }
  FMaxHeight = other->FMaxHeight;
  FMaxWidth = other->FMaxWidth;
  FMinHeight = other->FMinHeight;
  FMinWidth = other->FMinWidth;
  if (OnChange) OnChange(this);
}

void TSizeConstraints::SetLimit(int& Field, int Value) {
  // Negative limits become 0, which means no limit.
  Value = std::max(Value, 0);
  if (Field == Value) return;
  Field = Value;
  if (OnChange) OnChange(this);
}

// The maximum is applied last and so wins a conflict: minimum 100 with maximum 80 gives 80.
void TSizeConstraints::Apply(int& Width, int& Height) const {
  if (FMinWidth > 0) Width = std::max(Width, FMinWidth);
  if (FMaxWidth > 0) Width = std::min(Width, FMaxWidth);
  if (FMinHeight > 0) Height = std::max(Height, FMinHeight);
  if (FMaxHeight > 0) Height = std::min(Height, FMaxHeight);
}
