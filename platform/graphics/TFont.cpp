/*
 * Keeps a font's settings and raises OnChange once per real change: each setter compares before
 * storing, and size is only a view of the stored height.
 */
#include "platform/graphics/TFont.h"

#include "platform/graphics/DrawText.h"

TFont::TFont() = default;
TFont::~TFont() = default;

// Copies the settings but not OnChange, with one notification for the whole set and none when the
// fonts are equal. Other sources, null included, go to the base class.
void TFont::Assign(TPersistent* Source) {
  if (auto* src = dynamic_cast<TFont*>(Source)) {
    if (Equals(*src)) return;
    FName = src->FName;
    FHeight = src->FHeight;
    FStyle = src->FStyle;
    FColor = src->FColor;
    FCharset = src->FCharset;
    FPitch = src->FPitch;
    Changed();
    return;
  }
  TPersistent::Assign(Source);
}

bool TFont::Equals(const TFont& Other) const {
  return FName == Other.FName && FHeight == Other.FHeight && FStyle == Other.FStyle &&
         FColor == Other.FColor && FCharset == Other.FCharset && FPitch == Other.FPitch;
}

void TFont::Changed() {
  if (OnChange) OnChange(this);
}

void TFont::SetName(const AnsiString& Value) {
  if (Value.empty() || Value == FName) return;
  FName = Value;
  Changed();
}

int TFont::Size() const {
  return -MulDiv(FHeight, 72, PixelsPerInch());
}

// Size 8 gives 8 * 96 / 72 = 10.67, stored as height -11, which Size reads back as 8.25, rounded
// to 8. SetHeight does the comparing and notifying.
void TFont::SetSize(int Value) {
  SetHeight(SaturatingSub(0, MulDiv(Value, PixelsPerInch(), 72)));
}

void TFont::SetHeight(int Value) {
  if (Value == FHeight) return;
  FHeight = Value;
  Changed();
}

void TFont::SetStyle(TFontStyles Value) {
  if (Value == FStyle) return;
  FStyle = Value;
  Changed();
}

void TFont::SetColor(TColor Value) {
  if (Value == FColor) return;
  FColor = Value;
  Changed();
}

void TFont::SetCharset(TFontCharset Value) {
  if (Value == FCharset) return;
  FCharset = Value;
  Changed();
}

void TFont::SetPitch(TFontPitch Value) {
  if (Value == FPitch) return;
  FPitch = Value;
  Changed();
}
