// TButton: a push button. A left click, the space bar on the focused button, Enter on the
// default button and Escape on the cancel button click it; its caption's accelerator ("&x"
// with Alt, or the plain letter when the focused control takes no characters) clicks it too.
// A click sets the parent form's ModalResult to the button's own (ending a modal showing when
// that is not mrNone) and then fires OnClick.
#pragma once

#include "platform/controls/TCustomControl.h"
#include "platform/controls/TPressTracker.h"

class TButton : public TCustomControl {
 public:
  explicit TButton(TComponent* AOwner);

  bool Default() const { return FDefault; }
  void SetDefault(bool Value);
  bool Cancel() const { return FCancel; }
  void SetCancel(bool Value) { FCancel = Value; }
  TModalResult ModalResult() const { return FModalResult; }
  void SetModalResult(TModalResult Value) { FModalResult = Value; }
  // True while the button looks pressed (mouse held over it or space bar down).
  bool Pressed() const { return FMouse.Inside() || FSpaceDown; }

  void Click() override;
  void Dispatch(TMessage& Message) override;

 protected:
  void Paint() override;
  // Paints the caption (and, in TBitBtn, the glyph) inside the face.
  virtual void PaintContent(TCanvas* Canvas, const TRect& Face, bool Down);
  // The button draws the heavy default frame: it is focused, or it is the default button and
  // no other button has the focus.
  bool IsEmphasised() const;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void KeyDown(Word& Key, TShiftState Shift) override;
  void KeyUp(Word& Key, TShiftState Shift) override;
  void DoEnter() override;
  void DoExit() override;

 private:
  void CMDialogKey(TMessage& Message);
  void CMDialogChar(TMessage& Message);

  bool FDefault = false;
  bool FCancel = false;
  TModalResult FModalResult = mrNone;
  TPressTracker FMouse;
  bool FSpaceDown = false;
};
