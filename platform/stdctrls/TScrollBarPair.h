// TScrollBarPair: the vertical and the horizontal scroll bar that a scrolled view (a list box,
// a memo) draws in its frame, along the right and bottom edges inside its border: their models
// and trackers, the square between them, and the routing of the owner's mouse input to them.
//
// Points come in the owner's client coordinates; the pair moves them by the owner's insets into
// the frame where the bars lie. A press on a bar belongs to that bar until the release, even
// where it hits no part of it; a press on the square between the bars belongs to none. The
// bars' moves reach the owner as WM_VSCROLL / WM_HSCROLL through its window procedure.
#pragma once

#include <functional>

#include "platform/stdctrls/ScrollBarModel.h"

class TWinControl;

class TScrollBarPair {
 public:
  explicit TScrollBarPair(TWinControl* Owner);
  TScrollBarPair(const TScrollBarPair&) = delete;
  TScrollBarPair& operator=(const TScrollBarPair&) = delete;

  // Brings the bars up to date (Place, then range, page and position); the pair calls it
  // before it hit-tests, paints or answers for them.
  std::function<void()> OnSync;

  TScrollBarModel& Vert() { return FVBar; }
  TScrollBarModel& Horz() { return FHBar; }
  // Lays out the bars that show inside a border of Border pixels; one that does not show gets
  // empty bounds.
  void Place(int Border, bool ShowVert, bool ShowHorz);

  // True when the client point lies on one of the bars.
  bool HitsBar(TPoint ClientPoint);
  // A left press: the bar under the point, if any, takes it; returns whether one did.
  bool MouseDown(TPoint ClientPoint);
  // A press taken by a bar is under way.
  bool Tracking() const { return FTracking != nullptr; }
  void MouseMove(TPoint ClientPoint);
  void MouseUp(TPoint ClientPoint);
  void Cancel();

  // Paints the bars that show and, when both do, the square between them.
  void Paint(TCanvas* Canvas);
  // Answers CM_GETSCROLLINFO (WParam SB_VERT or SB_HORZ, LParam the TScrollInfo to fill in).
  void GetScrollInfo(TMessage& Message);

 private:
  TPoint ToFrame(TPoint ClientPoint) const;
  TScrollBarTracker* TrackerAt(TPoint FramePoint);
  void Sync();

  TWinControl* FOwner;
  TScrollBarModel FVBar;
  TScrollBarModel FHBar;
  TScrollBarTracker FVTracker;
  TScrollBarTracker FHTracker;
  TScrollBarTracker* FTracking = nullptr;
};
