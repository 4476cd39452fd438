/*
 * Aims a control's canvas at a bitmap, either the buffer of the window surface the control sits on
 * or the one a painter passes in, and reports drawing done outside a paint pass to that surface.
 */
#include "platform/controls/TControlCanvas.h"

#include "platform/controls/TControl.h"
#include "platform/controls/TWindowSurface.h"
#include "platform/graphics/TBitmap.h"

TControlCanvas::TControlCanvas(TControl* Control) : FControl(Control) {
  OnChange = [this](TObject*) { DrawnOutsidePaint(); };
}

void TControlCanvas::UpdateTarget() {
  TPoint org;
  TRect clip;
  TWindowSurface* s = TWindowSurface::Locate(FControl, org, clip);
  if (s == nullptr) {
    SetBitmap(nullptr);
    return;
  }
  SetBitmap(s->Buffer());
  SetViewportOrg(org);
  // Locate gives the clip in buffer coordinates, the canvas wants it relative to its origin: with
  // org (10, 20) a clip starting at (15, 25) becomes (5, 5).
  SetClipRect(clip.Offset(-org.x, -org.y));
}

void TControlCanvas::BeginPaint(TCanvas* Target) {
  SetBitmap(Target->Bitmap());
  SetViewportOrg(Target->ViewportOrg());
  SetClipRect(Target->ClipRect());
  Pen->Assign(Target->Pen);
  Brush->Assign(Target->Brush);
  Font->Assign(Target->Font);
  FPainting = true;
}

void TControlCanvas::EndPaint() {
  FPainting = false;
}

void TControlCanvas::DrawnOutsidePaint() {
  if (FPainting) return;
  TPoint org;
  TRect clip;
  TWindowSurface* s = TWindowSurface::Locate(FControl, org, clip);
  if (s != nullptr && Bitmap() == s->Buffer()) s->NoteDrawn(clip);
}
