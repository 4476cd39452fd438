// TPopupMenuWindow: the borderless window that shows the items of an open popup menu and runs
// the menu's own loop until it closes. It never becomes the active form (the form it opened
// from keeps its active caption and hears no OnDeactivate); keys of every window go to it while
// it is open, and the mouse comes through its capture, so a press anywhere outside closes it.
//
// Keys: the arrows, Home and End move the highlight, Enter or Space choose, Escape, Left and
// the Alt key pressed and let go on its own close the menu; a letter, with or without Alt,
// chooses the item whose caption has it after "&". A caption's text after a tab ("&Close\tAlt+F4")
// is the item's shortcut, drawn at the right.
#pragma once

#include <optional>

#include "platform/forms/TCustomForm.h"
#include "platform/forms/TMenuItem.h"
#include "platform/forms/TPopupMenu.h"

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

  // The press outside the menu that closed it, if one did.
  const std::optional<TMenuDismissPress>& DismissPress() const { return FDismissPress; }

  int HotIndex() const { return FHot; }
  // The item rectangle in client coordinates (empty for a hidden item).
  TRect ItemRect(int Index);
  int ItemAt(TPoint P);
  TSize MenuSize();

  void Dispatch(TMessage& Message) override;

 protected:
  backend::WindowKind DesktopKind() const override { return backend::WindowKind::PopupMenu; }
  void PaintWindow(TCanvas* Canvas) override;
  void PaintNonClient(TCanvas* Canvas) override;
  TRect ClientInsets() const override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void KeyDown(Word& Key, TShiftState Shift) override;
  void KeyUp(Word& Key, TShiftState Shift) override;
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
  std::optional<TMenuDismissPress> FDismissPress;
  bool FAltAlone = false;  // the Alt key is down and no other key came since
};
