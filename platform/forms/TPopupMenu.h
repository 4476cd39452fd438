// TPopupMenu: a context menu. Popup(X, Y) shows its items in a window of their own at the
// screen point (placed by Alignment and kept on the screen) and returns when the menu has
// closed: an item chosen with the mouse or Enter (its OnClick runs after the menu has gone),
// Escape, a press outside the menu, the loss of the mouse capture, or nothing left that could
// ever happen. While it is open the menu takes the mouse capture and every key.
//
// A control's PopupMenu opens at the pointer on a right click (TControl does that); the menu's
// PopupComponent is then the control.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/controls/TPopupMenuBase.h"
#include "platform/forms/TMenuItem.h"
#include "platform/rtl/Types.h"

enum TPopupAlignment { paLeft, paRight, paCenter };

// A press outside an open menu that closed it: where on the screen, and when (backend clock).
struct TMenuDismissPress {
  TPoint Screen;
  std::int64_t TimeMs = 0;
};

class TCustomForm;

class TPopupMenu : public TPopupMenuBase {
 public:
  explicit TPopupMenu(TComponent* AOwner);
  ~TPopupMenu() override;

  TMenuItem* Items() const { return FItems.get(); }
  TPopupAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TPopupAlignment Value) { FAlignment = Value; }

  void Popup(int X, int Y) override;

  // Fires before the menu shows.
  TNotifyEvent OnPopup;

  // The press outside the menu that ended the last Popup, if one did.
  const std::optional<TMenuDismissPress>& DismissPress() const { return FDismissPress; }

  // The window of the menu that is open now (nullptr when none), for tests and screenshots.
  static TCustomForm* OpenMenuWindow();

 private:
  std::unique_ptr<TMenuItem> FItems;
  TPopupAlignment FAlignment = paLeft;
  std::optional<TMenuDismissPress> FDismissPress;
};
