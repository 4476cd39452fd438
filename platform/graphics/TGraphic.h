// TGraphic: the abstract picture that TPicture holds and a canvas can draw. TBitmap is the
// only kind the platform has; the base exists so that picture holders and image controls can
// speak of "a graphic" the way components expect.
#pragma once

#include "platform/graphics/TColor.h"
#include "platform/rtl/Classes.h"
#include "platform/rtl/Types.h"

class TCanvas;

class TGraphic : public TPersistent {
 public:
  virtual bool Empty() const = 0;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  virtual void SetWidth(int Value) = 0;
  virtual void SetHeight(int Value) = 0;
  virtual void LoadFromFile(const AnsiString& FileName) = 0;
  virtual void SaveToFile(const AnsiString& FileName) = 0;
  // Draws the graphic into Rect of ACanvas (stretched), honouring its transparency.
  virtual void Draw(TCanvas* ACanvas, const TRect& Rect) = 0;

  bool Transparent() const { return FTransparent; }
  virtual void SetTransparent(bool Value);
  bool Modified() const { return FModified; }
  void SetModified(bool Value) { FModified = Value; }

  TNotifyEvent OnChange;

 protected:
  // Marks the graphic modified and tells the OnChange listener.
  virtual void Changed(TObject* Sender);

  bool FTransparent = false;
  bool FModified = false;
};
