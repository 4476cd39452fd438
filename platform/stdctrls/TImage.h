// TImage: a graphic control that shows a picture: at its size from the top-left, centred
// (Center), or scaled to the control (Stretch, keeping the proportions with Proportional), with
// the picture's transparent colour left out when Transparent. AutoSize sizes the control to
// the picture. Canvas draws into the picture's bitmap (made at the control's size when the
// picture is empty), and every change of the picture repaints the control.
#pragma once

#include <memory>

#include "platform/controls/TGraphicControl.h"
#include "platform/graphics/TPicture.h"

class TImage : public TGraphicControl {
 public:
  explicit TImage(TComponent* AOwner);
  ~TImage() override;

  TPicture* Picture() const { return FPicture.get(); }
  void SetPicture(TPicture* Value) { FPicture->Assign(Value); }
  // The canvas of the picture's bitmap (not the control's own canvas).
  TCanvas* Canvas();
  bool AutoSize() const { return FAutoSize; }
  void SetAutoSize(bool Value);
  bool Center() const { return FCenter; }
  void SetCenter(bool Value);
  bool Stretch() const { return FStretch; }
  void SetStretch(bool Value);
  bool Proportional() const { return FProportional; }
  void SetProportional(bool Value);
  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool Value);

  // Where the picture goes in the client area with the present settings.
  TRect DestRect() const;

  void Loaded() override;

  TNotifyEvent OnProgress;

 protected:
  void Paint() override;
  virtual void PictureChanged(TObject* Sender);

 private:
  std::unique_ptr<TPicture> FPicture;
  bool FAutoSize = false;
  bool FCenter = false;
  bool FStretch = false;
  bool FProportional = false;
  bool FTransparent = false;
  bool FDrawing = false;
};
