// TPressTracker: the press of a control's pressable part by the mouse, as push buttons, arrow
// buttons, scroll bars and the form's close box follow it.
//
// Parts are numbers the owner chooses (kWhole for a control that is one part); PartAt tells
// which part lies under a point in the owner's coordinates, or the owner hands parts in
// directly (PressPart, MovePart, ReleasePart). A press holds its part until the release or
// Cancel (the capture was lost, the control was disabled). While it is held the part looks
// down only while the pointer is over it (Inside); a release there is a click. Hot is whether
// the pointer is over the control at all, pressed or not, for buttons that light up under it.
//
// Auto-repeat runs from StartRepeat until the press ends: the first step comes FirstDelayMs
// later, the next ones every IntervalMs. Each tick looks again at the part under the last
// pointer position (a scroll bar's track moves under a pointer that stands still) and steps
// only while that is the pressed part; off it the repeats pause, or with StopOutside end until
// the next StartRepeat. The timing may change during a press and applies from the next tick.
#pragma once

#include <functional>
#include <memory>

#include "platform/rtl/Types.h"

class TControl;
class TObject;
class TTimer;

class TPressTracker {
 public:
  static constexpr int kNoPart = -1;
  static constexpr int kWhole = 0;

  struct TRepeat {
    unsigned FirstDelayMs = 400;
    unsigned IntervalMs = 100;
    bool StopOutside = false;
  };

  TPressTracker();
  explicit TPressTracker(TRepeat Repeat);
  ~TPressTracker();
  TPressTracker(const TPressTracker&) = delete;
  TPressTracker& operator=(const TPressTracker&) = delete;

  // The part under a point in the owner's coordinates, or kNoPart.
  std::function<int(TPoint P)> PartAt;
  // A PartAt for a control that is one part: kWhole over its client rectangle.
  static std::function<int(TPoint P)> WholeClientOf(const TControl* Control);
  // Pressed or Inside changed: the owner repaints.
  std::function<void()> OnChange;
  // One auto-repeat step on the pressed part.
  std::function<void(int Part)> OnRepeat;

  // Starts a press on the part under P and returns it; over no part nothing starts (kNoPart).
  int Press(TPoint P);
  void PressPart(int Part);
  void Move(TPoint P);
  void MovePart(int Part);
  // Ends the press; true when it ended over the pressed part.
  bool Release(TPoint P);
  bool ReleasePart(int Part);
  void Cancel();

  // Returns true when the value changed.
  bool SetHot(bool Value);

  const TRepeat& Repeat() const { return FRepeat; }
  void SetRepeat(TRepeat Value) { FRepeat = Value; }
  void StartRepeat();
  void StopRepeat();
  bool Repeating() const;

  bool Pressed() const { return FPart != kNoPart; }
  // The pressed part, or kNoPart.
  int Part() const { return FPart; }
  // Pressed with the pointer over the pressed part.
  bool Inside() const { return Pressed() && FInside; }
  // Part is pressed and the pointer is over it: it looks down.
  bool Down(int Part) const { return Inside() && FPart == Part; }
  bool Hot() const { return FHot; }

 private:
  void SetInside(bool Value);
  void Tick(TObject* Sender);
  void End();
  void Changed();

  TRepeat FRepeat;
  int FPart = kNoPart;
  bool FInside = false;
  bool FHot = false;
  bool FHasPoint = false;  // FLast holds where the pointer was last seen
  TPoint FLast;
  std::unique_ptr<TTimer> FTimer;
};
