/*
 * Runs a popup menu from opening to command: OnPopup may still change the items, then a window
 * built over them runs its own loop, and the item it returns is clicked after that window is
 * freed.
 */
#include "platform/forms/TPopupMenu.h"

#include "platform/forms/TPopupMenuWindow.h"

namespace {
TPopupMenuWindow* gOpenWindow = nullptr;
}

TPopupMenu::TPopupMenu(TComponent* AOwner)
    : TPopupMenuBase(AOwner), FItems(std::make_unique<TMenuItem>(nullptr)) {
  FItems->SetMenu(this);
}

TPopupMenu::~TPopupMenu() = default;

TCustomForm* TPopupMenu::OpenMenuWindow() {
  return gOpenWindow;
}

void TPopupMenu::Popup(int X, int Y) {
  FDismissPress.reset();
  if (OnPopup) OnPopup(this);
  // A menu without a visible item shows nothing.
  bool any = false;
  for (int i = 0; i < FItems->Count(); ++i) any = any || FItems->Items(i)->Visible();
  if (!any) return;
  auto window = std::make_unique<TPopupMenuWindow>(FItems.get());
  int x = X;
  const int w = window->MenuSize().cx;
  // With X at 300 and a menu 100 wide, paRight starts it at 200 and paCenter at 250.
  if (FAlignment == paRight) x -= w;
  if (FAlignment == paCenter) x -= w / 2;
  // Kept for a menu opened while another runs; both ways out put it back.
  TPopupMenuWindow* outer = gOpenWindow;
  gOpenWindow = window.get();
  TMenuItem* chosen = nullptr;
  try {
    chosen = window->Run(x, Y);
  } catch (...) {
    gOpenWindow = outer;
    throw;
  }
  gOpenWindow = outer;
  FDismissPress = window->DismissPress();
  window.reset();
  // The chosen command runs once the menu has gone.
  if (chosen != nullptr) chosen->Click();
}
