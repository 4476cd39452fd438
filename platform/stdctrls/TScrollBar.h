// TScrollBar: a scroll bar control. Arrows, the track and the thumb (dragged) move Position
// between Min and Max (less PageSize - 1 when a page is set) by SmallChange and LargeChange;
// so do the arrow, page, Home and End keys when it has the focus. Every move fires OnScroll
// (which may change the position it will take) and, when the position changed, OnChange.
//
// The moves arrive as CN_HSCROLL / CN_VSCROLL (the notification the parent hands back to the
// bar) through the bar's own window procedure; WM_HSCROLL / WM_VSCROLL sent to it do the same.
// Setting Position in code fires OnChange when it changes, but not OnScroll.
#pragma once

#include <functional>

#include "platform/controls/TCustomControl.h"
#include "platform/stdctrls/ScrollBarModel.h"

enum TScrollBarKind { sbHorizontal, sbVertical };
enum TScrollCode {
  scLineUp,
  scLineDown,
  scPageUp,
  scPageDown,
  scPosition,
  scTrack,
  scTop,
  scBottom,
  scEndScroll
};

using TScrollEvent = std::function<void(TObject* Sender, TScrollCode ScrollCode, int& ScrollPos)>;

class TScrollBar : public TCustomControl {
 public:
  explicit TScrollBar(TComponent* AOwner);
  ~TScrollBar() override;

  TScrollBarKind Kind() const { return FKind; }
  void SetKind(TScrollBarKind Value);
  int Min() const { return FModel.Min; }
  // Raising Min above Max raises Max with it (and lowering Max below Min lowers Min).
  void SetMin(int Value);
  int Max() const { return FModel.Max; }
  void SetMax(int Value);
  int Position() const { return FModel.Pos; }
  void SetPosition(int Value);
  int PageSize() const { return FModel.Page; }
  void SetPageSize(int Value);
  int SmallChange() const { return FSmallChange; }
  void SetSmallChange(int Value) { FSmallChange = Value; }
  int LargeChange() const { return FLargeChange; }
  void SetLargeChange(int Value) { FLargeChange = Value; }
  // Sets all three at once (one OnChange at most).
  void SetParams(int APosition, int AMin, int AMax);

  TNotifyEvent OnChange;
  TScrollEvent OnScroll;

  void Dispatch(TMessage& Message) override;
  void Loaded() override;

 protected:
  void Paint() override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void KeyDown(Word& Key, TShiftState Shift) override;
  virtual void Change();
  virtual void Scroll(TScrollCode ScrollCode, int& ScrollPos);

 private:
  void DoScroll(int Code, int Pos);
  void SyncModel();

  TScrollBarKind FKind = sbHorizontal;
  int FSmallChange = 1;
  int FLargeChange = 1;
  TScrollBarModel FModel;
  TScrollBarTracker FTracker;
};
