/*
 * Follows one mouse press from start to end and steps its auto-repeat. The point-based calls turn
 * a point into a part through PartAt and share the state of the part-based ones; OnChange runs
 * after the state is updated.
 */
#include "platform/controls/TPressTracker.h"

#include "platform/controls/TControl.h"
#include "platform/controls/TTimer.h"

TPressTracker::TPressTracker() = default;

TPressTracker::TPressTracker(TRepeat Repeat) : FRepeat(Repeat) {}

TPressTracker::~TPressTracker() = default;

std::function<int(TPoint P)> TPressTracker::WholeClientOf(const TControl* Control) {
  return [Control](TPoint P) { return Control->ClientRect().Contains(P) ? kWhole : kNoPart; };
}

int TPressTracker::Press(TPoint P) {
  const int part = PartAt ? PartAt(P) : kNoPart;
  if (part == kNoPart) return kNoPart;
  PressPart(part);
  // Stored after PressPart, which forgets the last point.
  FLast = P;
  FHasPoint = true;
  return part;
}

void TPressTracker::PressPart(int Part) {
  if (Part == kNoPart) return;
  StopRepeat();
  FPart = Part;
  FInside = true;
  FHasPoint = false;
  Changed();
}

void TPressTracker::Move(TPoint P) {
  FLast = P;
  FHasPoint = true;
  if (Pressed()) SetInside(PartAt && PartAt(P) == FPart);
}

void TPressTracker::MovePart(int Part) {
  // No point came with this part, so Tick must not test an old one; it keeps the inside state set
  // here.
  FHasPoint = false;
  if (Pressed()) SetInside(Part == FPart);
}

bool TPressTracker::Release(TPoint P) {
  return ReleasePart(PartAt ? PartAt(P) : kNoPart);
}

bool TPressTracker::ReleasePart(int Part) {
  if (!Pressed()) return false;
  // Compared before End, which clears FPart.
  const bool over = Part == FPart;
  End();
  return over;
}

void TPressTracker::Cancel() {
  if (Pressed()) End();
}

bool TPressTracker::SetHot(bool Value) {
  if (FHot == Value) return false;
  FHot = Value;
  return true;
}

void TPressTracker::StartRepeat() {
  if (!Pressed()) return;
  if (!FTimer) {
    FTimer = std::make_unique<TTimer>(nullptr);
    FTimer->SetEnabled(false);
    FTimer->OnTimer = [this](TObject* Sender) { Tick(Sender); };
  }
  // Re-armed from now even when it was already running.
  FTimer->SetEnabled(false);
  FTimer->SetInterval(FRepeat.FirstDelayMs);
  FTimer->SetEnabled(true);
}

void TPressTracker::StopRepeat() {
  if (FTimer) FTimer->SetEnabled(false);
}

bool TPressTracker::Repeating() const {
  return FTimer && FTimer->Enabled();
}

void TPressTracker::SetInside(bool Value) {
  if (FInside == Value) return;
  FInside = Value;
  Changed();
}

void TPressTracker::Tick(TObject*) {
  if (!Pressed()) return StopRepeat();
  // Ends the longer first delay: with the defaults, steps come about 400, 500 and 600 ms after the
  // start. Setting an unchanged interval on later ticks does not re-arm the timer.
  FTimer->SetInterval(FRepeat.IntervalMs);
  if (FHasPoint && PartAt) SetInside(PartAt(FLast) == FPart);
  if (!FInside) {
    if (FRepeat.StopOutside) StopRepeat();
    return;
  }
  if (OnRepeat) OnRepeat(FPart);
}

void TPressTracker::End() {
  // Cleared before Changed, so the owner's handler already sees no press.
  FPart = kNoPart;
  FInside = false;
  StopRepeat();
  Changed();
}

void TPressTracker::Changed() {
  if (OnChange) OnChange();
}
