/*
 * Lays out and paints two scroll bars in their owner's frame and passes mouse input to them.
 * MouseDown keeps the tracker it hit in FTracking, and moves and the release go to that tracker
 * until MouseUp or Cancel clears it. Sync runs before the bars are hit-tested, painted or queried,
 * so that OnSync can refresh their bounds and values from the owner.
 */
#include "platform/stdctrls/TScrollBarPair.h"

#include "platform/controls/TWinControl.h"

namespace {
constexpr int kBar = TScrollBarModel::kThickness;
}

TScrollBarPair::TScrollBarPair(TWinControl* Owner)
    : FOwner(Owner), FVTracker(&FVBar), FHTracker(&FHBar) {
  FHBar.Vertical = false;
  FVTracker.SendTo(Owner, WM_VSCROLL);
  FHTracker.SendTo(Owner, WM_HSCROLL);
}

void TScrollBarPair::Place(int Border, bool ShowVert, bool ShowHorz) {
  const int w = FOwner->Width(), h = FOwner->Height();
  const TRect ins = FOwner->ClientInsets();
  // The outer edge follows the border, but the far end follows the client insets, so each bar
  // stops where the client area does and the corner stays free.
  FVBar.Bounds = ShowVert ? TRect(w - Border - kBar, Border, w - Border, h - ins.Bottom) : TRect();
  FHBar.Bounds = ShowHorz ? TRect(Border, h - Border - kBar, w - ins.Right, h - Border) : TRect();
}

TPoint TScrollBarPair::ToFrame(TPoint ClientPoint) const {
  const TRect ins = FOwner->ClientInsets();
  return {ClientPoint.x + ins.Left, ClientPoint.y + ins.Top};
}

TScrollBarTracker* TScrollBarPair::TrackerAt(TPoint FramePoint) {
  Sync();
  if (FVBar.Bounds.Contains(FramePoint)) return &FVTracker;
  if (FHBar.Bounds.Contains(FramePoint)) return &FHTracker;
  return nullptr;
}

bool TScrollBarPair::HitsBar(TPoint ClientPoint) {
  return TrackerAt(ToFrame(ClientPoint)) != nullptr;
}

bool TScrollBarPair::MouseDown(TPoint ClientPoint) {
  const TPoint p = ToFrame(ClientPoint);
  // A miss stores null, which also drops an earlier press.
  FTracking = TrackerAt(p);
  if (FTracking != nullptr) FTracking->MouseDown(p);
  return FTracking != nullptr;
}

void TScrollBarPair::MouseMove(TPoint ClientPoint) {
  if (FTracking == nullptr) return;
  const TPoint p = ToFrame(ClientPoint);
  // Scrolling since the last event may have changed the model that the tracker works on.
  Sync();
  FTracking->MouseMove(p);
}

void TScrollBarPair::MouseUp(TPoint ClientPoint) {
  if (FTracking == nullptr) return;
  const TPoint p = ToFrame(ClientPoint);
  // No longer tracking while the release's scroll codes run.
  TScrollBarTracker* t = FTracking;
  FTracking = nullptr;
  Sync();
  t->MouseUp(p);
}

void TScrollBarPair::Cancel() {
  if (FTracking != nullptr) FTracking->Cancel();
  FTracking = nullptr;
}

void TScrollBarPair::Paint(TCanvas* Canvas) {
  Sync();
  const bool v = !FVBar.Bounds.IsEmpty(), h = !FHBar.Bounds.IsEmpty();
  if (v) FVBar.Paint(Canvas, FVTracker.Pressed());
  if (h) FHBar.Paint(Canvas, FHTracker.Pressed());
  if (v && h) {
    Canvas->Brush->SetColor(clBtnFace);
    // The corner takes its columns from the vertical bar and its rows from the horizontal one.
    Canvas->FillRect(
        TRect(FVBar.Bounds.Left, FHBar.Bounds.Top, FVBar.Bounds.Right, FHBar.Bounds.Bottom));
  }
}

// A WParam other than SB_VERT is answered for the horizontal bar.
void TScrollBarPair::GetScrollInfo(TMessage& Message) {
  auto* info = reinterpret_cast<TScrollInfo*>(Message.LParam);
  if (info == nullptr) return;
  Sync();
  (Message.WParam == SB_VERT ? FVBar : FHBar).FillScrollInfo(*info);
  Message.Result = 1;
}

void TScrollBarPair::Sync() {
  if (OnSync) OnSync();
}
