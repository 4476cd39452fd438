// What the desktop reads from a form's window on a real X server, without a window manager and
// under openbox: the window type of each border style, who made the window (WM_CLASS from the
// program's name, WM_CLIENT_MACHINE, _NET_WM_PID), the program's icon (_NET_WM_ICON), a modal
// showing (_NET_WM_STATE_MODAL with WM_TRANSIENT_FOR) that ends with the showing, and a popup
// menu that never takes the focus from its form.
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "platform/forms/AppIcon.h"
#include "platform/forms/TPopupMenu.h"
#include "tests/platform/x11/ManagerProcess.h"
#include "tests/platform/x11/X11FormFixture.h"

#include <X11/keysym.h>

namespace backend::x11 {
namespace {

bool Has(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

class X11DesktopTest : public X11FormFixture {
 protected:
  TForm* NewForm(TFormBorderStyle style, int left) {
    auto* form = new TForm(Application);
    form->SetBounds(left, 100, 200, 120);
    form->SetBorderStyle(style);
    return form;
  }
  WindowId ShowAndWait(TForm* form) {
    form->Show();
    const WindowId w = form->Surface()->Window();
    EXPECT_TRUE(Pump([&] { return FRaw.Viewable(w); }));
    return w;
  }

  void CheckTypesAndIdentity() {
    const struct {
      TFormBorderStyle style;
      const char* type;
    } cases[] = {
        {bsSizeable, "_NET_WM_WINDOW_TYPE_NORMAL"},
        {bsSingle, "_NET_WM_WINDOW_TYPE_NORMAL"},
        {bsDialog, "_NET_WM_WINDOW_TYPE_DIALOG"},
        {bsToolWindow, "_NET_WM_WINDOW_TYPE_UTILITY"},
        {bsSizeToolWin, "_NET_WM_WINDOW_TYPE_UTILITY"},
    };
    char host[HOST_NAME_MAX + 1] = {};
    gethostname(host, sizeof host - 1);
    int left = 20;
    for (const auto& c : cases) {
      const WindowId w = ShowAndWait(NewForm(c.style, left += 220));
      EXPECT_EQ(FRaw.AtomNames(w, "_NET_WM_WINDOW_TYPE"), std::vector<std::string>{c.type});
      EXPECT_EQ(FRaw.Longs(w, "_NET_WM_PID"), std::vector<long>{getpid()});
      EXPECT_EQ(FRaw.Bytes(w, "WM_CLIENT_MACHINE"), host);
      // Instance and class, each ended by a zero byte.
      EXPECT_EQ(FRaw.Bytes(w, "WM_CLASS"), std::string("x11_form_tests\0X11_form_tests\0", 30));
    }
  }

  void CheckIcons() {
    const WindowId w = ShowAndWait(NewForm(bsSizeable, 300));
    const std::vector<long> data = FRaw.Longs(w, "_NET_WM_ICON");
    std::size_t at = 0;
    for (int size : ApplicationIconSizes()) {
      ASSERT_GE(data.size(), at + 2 + static_cast<std::size_t>(size) * size) << size;
      EXPECT_EQ(data[at], size);
      EXPECT_EQ(data[at + 1], size);
      const backend::Image& icon = ApplicationIcon(size);
      int differ = 0;
      for (std::size_t i = 0; i < icon.pixels.size(); ++i)
        differ += static_cast<std::uint32_t>(data[at + 2 + i]) != icon.pixels[i];
      EXPECT_EQ(differ, 0) << size;
      at += 2 + static_cast<std::size_t>(size) * size;
    }
    EXPECT_EQ(at, data.size());
  }

  void CheckModal() {
    TForm* owner = NewForm(bsSizeable, 100);
    const WindowId ownerWindow = ShowAndWait(owner);
    ASSERT_TRUE(Pump([&] { return owner->Active(); }));
    TForm* dialog = NewForm(bsDialog, 400);
    std::vector<std::string> during;
    std::vector<long> transient;
    TTimer look(nullptr);
    look.SetInterval(20);
    int ticks = 0;
    look.OnTimer = [&](TObject*) {
      const WindowId w = dialog->Surface()->Window();
      during = FRaw.AtomNames(w, "_NET_WM_STATE");
      transient = FRaw.Longs(w, "WM_TRANSIENT_FOR");
      // Under a manager the state comes back once it has taken the window over.
      if ((FRaw.Viewable(w) && Has(during, "_NET_WM_STATE_MODAL")) || ++ticks > 100)
        dialog->SetModalResult(mrOk);
    };
    EXPECT_EQ(dialog->ShowModal(), mrOk);
    look.SetEnabled(false);
    EXPECT_TRUE(Has(during, "_NET_WM_STATE_MODAL"));
    EXPECT_EQ(transient, std::vector<long>{static_cast<long>(ownerWindow)});
    const WindowId w = dialog->Surface()->Window();
    Pump([] { return false; }, 100);
    EXPECT_FALSE(Has(FRaw.AtomNames(w, "_NET_WM_STATE"), "_NET_WM_STATE_MODAL"));
    EXPECT_TRUE(FRaw.Longs(w, "WM_TRANSIENT_FOR").empty());
  }

  // A popup menu is typed as one and asks for no input focus (WM_HINTS: flags, then input); it
  // shows where it was opened; a while after it shows, its form still has the focus, and Escape
  // typed then closes the menu.
  void CheckPopupMenu() {
    TForm* form = NewForm(bsSizeable, 100);
    ShowAndWait(form);
    ASSERT_TRUE(Pump([&] { return form->Active(); }));
    auto* menu = new TPopupMenu(form);
    auto* item = new TMenuItem(menu);
    item->SetCaption("&Copy");
    menu->Items()->Add(item);
    std::vector<std::string> type;
    std::vector<long> hints;
    bool formActive = false;
    int x = -1, y = -1, width = 0, height = 0;
    TTimer look(nullptr);
    look.SetInterval(20);
    int ticks = 0, shownTicks = 0;
    look.OnTimer = [&](TObject*) {
      TCustomForm* open = TPopupMenu::OpenMenuWindow();
      if (open == nullptr) return;
      if (++ticks > 150) return open->Close();  // never shown: give up
      if (!FRaw.Viewable(open->Surface()->Window()) || ++shownTicks < 10) return;
      look.SetEnabled(false);
      type = FRaw.AtomNames(open->Surface()->Window(), "_NET_WM_WINDOW_TYPE");
      hints = FRaw.Longs(open->Surface()->Window(), "WM_HINTS");
      formActive = form->Active() && !open->Active();
      FRaw.Geometry(open->Surface()->Window(), x, y, width, height);
      FRaw.Tap(XK_Escape);
    };
    const TPoint at{form->Left() + 40, form->Top() + 60};
    menu->Popup(at.x, at.y);
    EXPECT_EQ(TPoint(x, y), at);
    EXPECT_GT(width, 20);
    EXPECT_GT(height, 10);
    EXPECT_EQ(TPopupMenu::OpenMenuWindow(), nullptr);
    EXPECT_EQ(type, std::vector<std::string>{"_NET_WM_WINDOW_TYPE_POPUP_MENU"});
    ASSERT_GE(hints.size(), 2u);
    EXPECT_NE(hints[0] & 1, 0) << "InputHint set";
    EXPECT_EQ(hints[1], 0) << "no input focus";
    EXPECT_TRUE(formActive);
    EXPECT_TRUE(form->Active());
  }
};

TEST_F(X11DesktopTest, WindowTypesAndWhoMadeTheWindow) {
  CheckTypesAndIdentity();
}
TEST_F(X11DesktopTest, TheProgramIconAtEachSize) {
  CheckIcons();
}
TEST_F(X11DesktopTest, AModalShowingMarksTheWindowModal) {
  CheckModal();
}
TEST_F(X11DesktopTest, APopupMenuLeavesTheFocusWithItsForm) {
  CheckPopupMenu();
}

using X11DesktopUnderManagerTest = UnderManager<X11DesktopTest>;

TEST_F(X11DesktopUnderManagerTest, WindowTypesAndWhoMadeTheWindow) {
  CheckTypesAndIdentity();
}
TEST_F(X11DesktopUnderManagerTest, AModalShowingMarksTheWindowModal) {
  CheckModal();
}
TEST_F(X11DesktopUnderManagerTest, APopupMenuLeavesTheFocusWithItsForm) {
  CheckPopupMenu();
}

}  // namespace
}  // namespace backend::x11
