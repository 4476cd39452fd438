// WhileMenuOpen on its own: the popup menu is a stock control, so only the programs that call
// it (and link the stock controls) take this file; the others stay on the forms.
#include "platform/stdctrls/TPopupMenu.h"
#include "tests/support/TestHost.h"

void HostTest::WhileMenuOpen(std::function<void()> Action) {
  WhenReady([] { return TPopupMenu::OpenMenuWindow() != nullptr; }, std::move(Action));
}
