// TPicture: holds one graphic (a TBitmap) for image controls; loads it from a file and copies
// it with Assign. Its OnChange tells the owner when the graphic changed.
#pragma once

#include <memory>

#include "platform/graphics/TBitmap.h"

class TPicture : public TPersistent {
 public:
  TPicture();
  ~TPicture() override;

  // Copies a TPicture, a TBitmap, or (nullptr) clears the picture.
  void Assign(TPersistent* Source) override;

  // The held bitmap, created empty on first use.
  TBitmap* Bitmap();
  void SetBitmap(TBitmap* Value) { Assign(Value); }
  // The held graphic, or nullptr when the picture is empty of any graphic.
  TGraphic* Graphic() const { return FBitmap.get(); }
  void SetGraphic(TGraphic* Value) { Assign(Value); }

  int Width() const { return FBitmap ? FBitmap->Width() : 0; }
  int Height() const { return FBitmap ? FBitmap->Height() : 0; }

  // Loads a BMP file; on failure the picture keeps what it held and the error propagates.
  void LoadFromFile(const AnsiString& FileName);
  void SaveToFile(const AnsiString& FileName);

  TNotifyEvent OnChange;

 private:
  void Changed(TObject* Sender);
  std::unique_ptr<TBitmap> FBitmap;
};
