/*
 * Shows a picture inside a control and keeps the two in step. PictureChanged is the meeting point:
 * the picture's change event, SetAutoSize and Loaded run it, and it passes on the transparency,
 * fits the control and repaints. The placement is not stored; Paint asks DestRect for it each
 * time.
 */
#include "platform/stdctrls/TImage.h"

#include <algorithm>

#include "platform/graphics/TBitmap.h"

TImage::TImage(TComponent* AOwner)
    : TGraphicControl(AOwner), FPicture(std::make_unique<TPicture>()) {
  FControlStyle << csReplicatable;
  FPicture->OnChange = [this](TObject* Sender) { PictureChanged(Sender); };
  SetBounds(FLeft, FTop, 105, 105);
}

TImage::~TImage() {
  FPicture->OnChange = nullptr;
}

TCanvas* TImage::Canvas() {
  TBitmap* bmp = FPicture->Bitmap();
  // The minimum of 1 gives a control without width or height a bitmap that can still be drawn on.
  if (bmp->Empty()) bmp->SetSize(std::max(1, Width()), std::max(1, Height()));
  return bmp->Canvas();
}

void TImage::SetAutoSize(bool Value) {
  if (FAutoSize == Value) return;
  FAutoSize = Value;
  PictureChanged(this);
}

void TImage::SetCenter(bool Value) {
  if (FCenter == Value) return;
  FCenter = Value;
  Invalidate();
}

void TImage::SetStretch(bool Value) {
  if (FStretch == Value) return;
  FStretch = Value;
  Invalidate();
}

void TImage::SetProportional(bool Value) {
  if (FProportional == Value) return;
  FProportional = Value;
  Invalidate();
}

void TImage::SetTransparent(bool Value) {
  if (FTransparent == Value) return;
  FTransparent = Value;
  // Without a graphic the setting is just kept; PictureChanged copies it to the bitmap once there
  // is one.
  if (FPicture->Graphic() != nullptr) FPicture->Bitmap()->SetTransparent(Value);
  Invalidate();
}

void TImage::Loaded() {
  TGraphicControl::Loaded();
  PictureChanged(this);
}

void TImage::PictureChanged(TObject*) {
  // Setting the bitmap's transparency can raise the change event again, and this flag stops that
  // nested call.
  if (FDrawing) return;
  FDrawing = true;
  if (FPicture->Graphic() != nullptr && FPicture->Bitmap()->Transparent() != FTransparent)
    FPicture->Bitmap()->SetTransparent(FTransparent);
  FDrawing = false;
  // A picture without size does not collapse the control.
  if (FAutoSize && FPicture->Width() > 0 && FPicture->Height() > 0 &&
      !ComponentState().Contains(csLoading))
    SetBounds(Left(), Top(), FPicture->Width(), FPicture->Height());
  Invalidate();
}

TRect TImage::DestRect() const {
  const int pw = FPicture->Width(), ph = FPicture->Height();
  const int cw = ClientWidth(), ch = ClientHeight();
  int w = pw, h = ph;
  // Proportional alone only shrinks a picture that is too large; enlarging needs Stretch as well.
  if (FStretch || (FProportional && (pw > cw || ph > ch))) {
    // The cross products compare cw / pw with ch / ph without rounding. A 200 by 100 picture in a
    // 105 by 105 area gives 10500 < 21000, so the width decides: 105 by 52.
    if (FProportional && pw > 0 && ph > 0) {
      // The largest size of the picture's shape that fits.
      if (static_cast<long long>(cw) * ph < static_cast<long long>(ch) * pw) {
        w = cw;
        h = static_cast<int>(static_cast<long long>(ph) * cw / pw);
      } else {
        h = ch;
        w = static_cast<int>(static_cast<long long>(pw) * ch / ph);
      }
    } else {
      w = cw;
      h = ch;
    }
  }
  int x = 0, y = 0;
  if (FCenter) {
    // The offset is negative for a larger picture, which crops both sides alike: width 205 in 105
    // starts at -50.
    x = (cw - w) / 2;
    y = (ch - h) / 2;
  }
  return Bounds(x, y, w, h);
}

void TImage::Paint() {
  if (FPicture->Graphic() == nullptr || FPicture->Graphic()->Empty()) return;
  TBitmap* bmp = FPicture->Bitmap();
  // The base class is named because TImage's own Canvas returns the picture's canvas, not the
  // control's.
  TCanvas* c = TGraphicControl::Canvas();
  const TRect dest = DestRect();
  if (dest.Width() == bmp->Width() && dest.Height() == bmp->Height())
    c->Draw(dest.Left, dest.Top, bmp);
  else
    c->StretchDraw(dest, bmp);
}
