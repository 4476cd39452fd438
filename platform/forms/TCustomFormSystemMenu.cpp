// Forms: the system menu, opened by Alt+Space, a click on the caption's icon or a right click on
// the caption. Its items send the system commands; which are there and which can be chosen
// follows the border style, the border icons and the window state, as the caption buttons do.
#include "platform/backend/InputRules.h"
#include "platform/forms/TCustomForm.h"
#include "platform/forms/TPopupMenu.h"

namespace {

struct SystemItem {
  const char* Caption;
  WPARAM Command;
};

// In menu order; 0 is the line before Close.
constexpr SystemItem kSystemItems[] = {
    {"&Restore", SC_RESTORE},     {"&Move", SC_MOVE},         {"&Size", SC_SIZE},
    {"Mi&nimize", SC_MINIMIZE},   {"Ma&ximize", SC_MAXIMIZE}, {"-", 0},
    {"&Close\tAlt+F4", SC_CLOSE},
};

bool StyleSizes(TFormBorderStyle Style) {
  return Style == bsSingle || Style == bsSizeable || Style == bsSizeToolWin;
}

}  // namespace

bool TCustomForm::ShowSystemMenu(TPoint ScreenPos) {
  if (!FBorderIcons.Contains(biSystemMenu) || Frame().CaptionHeight == 0) return false;
  SystemMenu()->Popup(ScreenPos.x, ScreenPos.y);
  return true;
}

// The menu opens below the icon; a second press on the icon that closes it, quick enough to
// make a double click with the press that opened it, closes the form.
void TCustomForm::ShowSystemMenuFromIcon(TPoint PressedAt) {
  const std::int64_t openedAt = backend::CurrentBackend().NowMs();
  const TFormFrame f = Frame();
  if (!ShowSystemMenu({FLeft + f.Icon.Left, FTop + f.Caption.Bottom})) return;
  const std::optional<TMenuDismissPress>& press = SystemMenu()->DismissPress();
  if (!press) return;
  backend::DoubleClickRule rule;
  const backend::WindowId window = Surface() != nullptr ? Surface()->Window() : 0;
  rule.Press(openedAt, PressedAt.x, PressedAt.y, backend::MouseButton::Left, window);
  const bool twice = rule.Press(press->TimeMs, press->Screen.x, press->Screen.y,
                                backend::MouseButton::Left, window);
  const TPoint inWindow{press->Screen.x - FLeft, press->Screen.y - FTop};
  if (twice && Frame().HitTest(inWindow) == HTSYSMENU) Perform(WM_SYSCOMMAND, SC_CLOSE, 0);
}

TPopupMenu* TCustomForm::SystemMenu() {
  if (FSystemMenu == nullptr) {
    FSystemMenu = new TPopupMenu(this);
    for (const SystemItem& s : kSystemItems) {
      auto* item = new TMenuItem(nullptr);
      item->SetCaption(s.Caption);
      const WPARAM command = s.Command;
      item->OnClick = [this, command](TObject*) { Perform(WM_SYSCOMMAND, command, 0); };
      item->SetDefault(command == SC_CLOSE);
      FSystemMenu->Items()->Add(item);
    }
  }
  UpdateSystemMenu();
  return FSystemMenu;
}

// Restore, Minimize and Maximize are there where the caption has the minimise and maximise
// boxes, Size where the border style can be sized; each can be chosen where its command would
// change something.
void TCustomForm::UpdateSystemMenu() {
  const TFormFrame f = Frame();
  const bool minMax = !f.MinBox.IsEmpty();
  const bool normal = FWindowState == wsNormal;
  for (int i = 0; i < FSystemMenu->Items()->Count(); ++i) {
    TMenuItem* item = FSystemMenu->Items()->Items(i);
    bool visible = true, enabled = true;
    switch (kSystemItems[i].Command) {
      case SC_RESTORE:
        visible = minMax;
        enabled = !normal;
        break;
      case SC_MOVE:
        enabled = normal;
        break;
      case SC_SIZE:
        visible = StyleSizes(FBorderStyle);
        enabled = f.Sizeable;
        break;
      case SC_MINIMIZE:
        visible = minMax;
        enabled = f.MinEnabled && FWindowState != wsMinimized;
        break;
      case SC_MAXIMIZE:
        visible = minMax;
        enabled = f.MaxEnabled && FWindowState != wsMaximized;
        break;
      default:
        break;
    }
    item->SetVisible(visible);
    item->SetEnabled(enabled);
  }
}
