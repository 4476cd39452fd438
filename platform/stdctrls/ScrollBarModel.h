// The parts of one scroll bar: its range, page and position, the rectangles of its arrows, track
// and thumb, hit testing and painting, and the mouse tracking with auto-repeat. TScrollBar is
// one of these on its own; memos and list boxes draw a pair of them in their frame
// (TScrollBarPair).
//
// Position runs from Min to MaxPos() = Max - Page + 1 when a page is set (so the last page ends
// at Max), else to Max. The tracker turns presses into scroll codes
// (SB_LINEUP ... SB_THUMBTRACK, SB_THUMBPOSITION, SB_ENDSCROLL) and hands them to OnScroll, which
// the owner routes as WM_HSCROLL / WM_VSCROLL through its own window procedure.
#pragma once

#include <functional>
#include <optional>

#include "platform/controls/Messages.h"
#include "platform/controls/TPressTracker.h"
#include "platform/graphics/TCanvas.h"

class TControl;

class TScrollBarModel {
 public:
  enum Part { None, LineLess, PageLess, Thumb, PageMore, LineMore };
  static constexpr int kThickness = 16;
  static constexpr int kMinThumb = 8;

  bool Vertical = true;
  bool Enabled = true;
  int Min = 0;
  int Max = 100;
  int Page = 0;
  int Pos = 0;
  TRect Bounds;  // in the owner's coordinates

  int MaxPos() const;
  int ClampPos(int Value) const;
  // Length of the track between the arrows, along the bar.
  int TrackLength() const;
  int ThumbLength() const;
  // Offset of the thumb from the track's start for a position.
  int ThumbOffset(int Position) const;
  // Position whose thumb starts at the offset.
  int PosFromOffset(int Offset) const;
  TRect PartRect(Part P) const;
  Part HitTest(TPoint P) const;
  // False when the range is empty and the bar shows no thumb.
  bool HasThumb() const;

  void Paint(TCanvas* Canvas, Part Pressed) const;
  // Range, page and position as CM_GETSCROLLINFO answers them (the track position is Pos).
  void FillScrollInfo(TScrollInfo& Info) const;
};

// How far the scroll codes move a scrolled view: a line or a page back or on from Current, or
// to First or Last.
struct TScrollSteps {
  int Current;
  int Line;
  int Page;
  int First;
  int Last;
};
// The position Code asks for (Pos is the thumb's position for the thumb codes), or none for a
// code that moves nothing, such as SB_ENDSCROLL. The caller clamps it to its range.
std::optional<int> ScrollTarget(int Code, int Pos, const TScrollSteps& Steps);

// Mouse handling of a scroll bar: a press on an arrow or the track scrolls once at once and
// then repeats (after 400 ms, every 50 ms) while the button stays down over the same part; a
// press on the thumb drags it.
class TScrollBarTracker {
 public:
  using TScrollCode = std::function<void(int Code, int Pos)>;
  explicit TScrollBarTracker(TScrollBarModel* Model);
  ~TScrollBarTracker();

  // True when the press hit the bar (the owner should then take the mouse capture).
  bool MouseDown(TPoint P);
  void MouseMove(TPoint P);
  void MouseUp(TPoint P);
  bool Tracking() const { return FPress.Pressed(); }
  TScrollBarModel::Part Pressed() const;
  void Cancel();
  // Hands the scroll codes to Owner as ScrollMessage (WM_HSCROLL / WM_VSCROLL) through its
  // window procedure and its repaint requests to Owner->Invalidate().
  void SendTo(TControl* Owner, UINT ScrollMessage);

  TScrollCode OnScroll;
  // Asks the owner to repaint the bar.
  std::function<void()> OnChanged;

 private:
  // Sends the scroll code of a press on Part (the arrows and the track).
  void Step(TScrollBarModel::Part Part);
  void Changed();

  TScrollBarModel* FModel;
  TPressTracker FPress;  // parts: TScrollBarModel::Part
  int FGrabOffset = 0;   // pointer offset into the thumb while dragging
};
