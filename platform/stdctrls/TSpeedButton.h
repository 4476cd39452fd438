// TSpeedButton: a graphic button with a glyph (NumGlyphs cells: up, disabled, down, exclusive)
// and a caption. A left press and release on it clicks it. With a GroupIndex it stays down
// after a click and the other buttons of its group on the same parent come up; with AllowAllUp
// a click on the down button raises it, otherwise one button of the group stays down. Flat
// buttons show their edge only while the pointer is over them or they are down. Its accelerator
// (the letter after "&" in its caption) clicks it.
//
// A press that starts a drag (BeginDrag from OnMouseDown, or DragMode dmAutomatic) never sees
// its release: the drag takes the button's messages until it ends. The button comes back up
// without a click when that drag ends, dropped or cancelled. A press released before the drag
// started is an ordinary click.
//
// The button's table publishes no drag events and no DragMode (TSpeedButtonDrag publishes the
// events); the members are there for code, as on every control.
#pragma once

#include "platform/controls/TGraphicControl.h"
#include "platform/controls/TPressTracker.h"
#include "platform/stdctrls/TGlyphFace.h"

class TSpeedButton : public TGraphicControl, public TGlyphFace {
 public:
  explicit TSpeedButton(TComponent* AOwner);

  bool AllowAllUp() const { return FAllowAllUp; }
  void SetAllowAllUp(bool Value);
  int GroupIndex() const { return FGroupIndex; }
  void SetGroupIndex(int Value);
  bool Down() const { return FDown; }
  void SetDown(bool Value);
  bool Flat() const { return FFlat; }
  void SetFlat(bool Value);
  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool Value);
  // The look it has now (up, down while pressed, exclusive when latched down).
  TButtonState State() const { return FState; }
  bool MouseInControl() const { return FMouse.Hot(); }

  void Click() override;
  void Dispatch(TMessage& Message) override;

  TNotifyEvent OnMouseEnter;
  TNotifyEvent OnMouseLeave;

 protected:
  void Paint() override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void DoEndDrag(TObject* Target, int X, int Y) override;

 private:
  // Tells the other buttons of the group on the parent that this one went down.
  void UpdateExclusive();
  void ButtonPressed(int Group, TSpeedButton* Sender);
  // The look follows the press: down while held over the button, latched while Down.
  void PressChanged();

  bool FAllowAllUp = false;
  int FGroupIndex = 0;
  bool FDown = false;
  bool FFlat = false;
  bool FTransparent = true;
  TButtonState FState = bsUp;
  TPressTracker FMouse;
};
