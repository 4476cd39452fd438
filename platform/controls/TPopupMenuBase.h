// TPopupMenuBase: what a control needs of a context menu. A control's PopupMenu slot holds
// one; a right-button release on the control (or a WM_CONTEXTMENU) pops it up at the pointer.
// The real menu (TPopupMenu in platform/stdctrls) derives from this class.
#pragma once

#include "platform/rtl/Classes.h"

class TPopupMenuBase : public TComponent {
 public:
  using TComponent::TComponent;
  // Shows the menu with its top-left corner at the screen point (X, Y); returns when the menu
  // has closed.
  virtual void Popup(int X, int Y) = 0;
  // The component the menu was last popped up for.
  TComponent* PopupComponent() const { return FPopupComponent; }
  void SetPopupComponent(TComponent* Value) { FPopupComponent = Value; }
  // A menu may be switched off as the automatic context menu of its controls.
  bool AutoPopup() const { return FAutoPopup; }
  void SetAutoPopup(bool Value) { FAutoPopup = Value; }

 private:
  TComponent* FPopupComponent = nullptr;
  bool FAutoPopup = true;
};
