/*
 * Owns at most one bitmap, created on demand, and passes that bitmap's change notices on to the
 * picture's own listener.
 */
#include "platform/graphics/TPicture.h"

TPicture::TPicture() = default;
TPicture::~TPicture() = default;

TBitmap* TPicture::Bitmap() {
  if (!FBitmap) {
    FBitmap = std::make_unique<TBitmap>();
    // The handler captures this picture, which owns the bitmap and so outlives it.
    FBitmap->OnChange = [this](TObject* s) { Changed(s); };
  }
  return FBitmap.get();
}

void TPicture::Assign(TPersistent* Source) {
  if (Source == this) return;
  if (Source == nullptr) {
    // Pointers obtained earlier from Bitmap() or Graphic() dangle after this. No bitmap is left to
    // report the change, so the picture does it.
    FBitmap.reset();
    Changed(this);
    return;
  }
  if (auto* pic = dynamic_cast<TPicture*>(Source)) {
    if (!pic->FBitmap) {
      Assign(nullptr);
    } else {
      Bitmap()->Assign(pic->FBitmap.get());
    }
    return;
  }
  if (auto* bmp = dynamic_cast<TBitmap*>(Source)) {
    Bitmap()->Assign(bmp);
    return;
  }
  TPersistent::Assign(Source);
}

void TPicture::LoadFromFile(const AnsiString& FileName) {
  // Load into a fresh bitmap first, so a failure leaves the held picture as it was.
  TBitmap loaded;
  loaded.LoadFromFile(FileName);
  Bitmap()->Assign(&loaded);
}

void TPicture::SaveToFile(const AnsiString& FileName) {
  // Without a bitmap, no file is written and no error raised.
  if (FBitmap) FBitmap->SaveToFile(FileName);
}

void TPicture::Changed(TObject* /*Sender*/) {
  if (OnChange) OnChange(this);
}
