// TPopupMenuWindow: the borderless window that shows the items of an open popup menu and runs
// the menu's own loop until it closes. Keys of every window go to it while it is open; the
// mouse comes through its capture, so a press anywhere outside closes it.
#pragma once

#include "platform/forms/TCustomForm.h"
#include "platform/stdctrls/TMenuItem.h"

class TPopupMenuWindow : public TCustomForm {
 public:
  static constexpr int kItemHeight = 18;
  static constexpr int kLineHeight = 8;
  static constexpr int kFrame = 3;

  explicit TPopupMenuWindow(TMenuItem* Items);

  // Shows the menu with its top-left at (X, Y) and returns the chosen item (or nullptr) once
  // the menu has closed.
  TMenuItem* Run(int X, int Y);
  void CloseMenu(TMenuItem* Chosen);

  int HotIndex() const { return FHot; }
  // The item rectangle in client coordinates (empty for a hidden item).
  TRect ItemRect(int Index);
  int ItemAt(TPoint P);
  TSize MenuSize();

  void Dispatch(TMessage& Message) override;

 protected:
  void PaintWindow(TCanvas* Canvas) override;
  void PaintNonClient(TCanvas* Canvas) override;
  TRect ClientInsets() const override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void KeyDown(Word& Key, TShiftState Shift) override;
  void KeyPress(char& Key) override;

 private:
  bool Selectable(int Index) const;
  void MoveHot(int Delta);
  void SetHot(int Index);
  void Choose(int Index);
  void PumpOnce();

  TMenuItem* FItems;
  int FHot = -1;
  bool FClosed = false;
  TMenuItem* FChosen = nullptr;
};
