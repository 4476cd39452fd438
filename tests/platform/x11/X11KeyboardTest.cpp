// The keyboard on a real X server, typed through XTest, without a window manager and under
// openbox: Tab and Shift+Tab walk the tab order, Enter clicks the default button (or the
// focused one), Escape the cancel button, Space the focused button, and Alt+letter presses the
// button whose caption has that accelerator, while plain letters are typed into the edit; in an
// open popup menu Alt+letter picks the item.
#include <string>
#include <vector>

#include "platform/forms/TPopupMenu.h"
#include "platform/stdctrls/StdCtrls.h"
#include "tests/platform/x11/ManagerProcess.h"
#include "tests/platform/x11/X11FormFixture.h"

#include <X11/keysym.h>

namespace backend::x11 {
namespace {

class X11KeyboardTest : public X11FormFixture {
 protected:
  void SetUp() override {
    X11FormFixture::SetUp();
    if (IsSkipped()) return;
    form = new TForm(Application);
    form->SetBounds(240, 180, 320, 160);
    edit = AddControl<TEdit>(10, 10, 200, 21);
    apply = AddButton("&Apply", 10, 50);
    ok = AddButton("OK", 100, 50);
    ok->SetDefault(true);
    cancel = AddButton("Cancel", 190, 50);
    cancel->SetCancel(true);
  }
  template <class T>
  T* AddControl(int left, int top, int width, int height) {
    auto* c = new T(form);
    c->SetParent(form);
    c->SetBounds(left, top, width, height);
    return c;
  }
  TButton* AddButton(const char* caption, int left, int top) {
    auto* b = AddControl<TButton>(left, top, 80, 25);
    b->SetCaption(caption);
    b->OnClick = [this, caption](TObject*) { clicks.push_back(StripHotkey(caption)); };
    return b;
  }
  // Types the key and runs the loop until `done` holds.
  bool Press(unsigned long keysym, const std::function<bool()>& done,
             const std::vector<unsigned long>& held = {}) {
    FRaw.Tap(keysym, held);
    return Pump(done);
  }
  bool Clicked(std::size_t n) const { return clicks.size() >= n; }

  // The whole walk, the same with and without a window manager.
  void PlayTheKeys() {
    form->Show();
    const WindowId w = form->Surface()->Window();
    ASSERT_TRUE(Pump([&] { return FRaw.Viewable(w) && form->Active(); })) << "never active";
    edit->SetFocus();

    ASSERT_TRUE(Press(XK_x, [&] { return edit->Text() == "x"; }));
    ASSERT_TRUE(Press(XK_Return, [&] { return Clicked(1); }));  // the default button
    ASSERT_TRUE(Press(XK_Escape, [&] { return Clicked(2); }));  // the cancel button
    ASSERT_TRUE(Press(XK_Tab, [&] { return form->ActiveControl() == apply; }));
    ASSERT_TRUE(Press(XK_Tab, [&] { return form->ActiveControl() == edit; }, {XK_Shift_L}));
    // Alt+A: the accelerator of "&Apply" presses it (and gives it the focus), typing nothing.
    ASSERT_TRUE(Press(XK_a, [&] { return Clicked(3); }, {XK_Alt_L}));
    EXPECT_EQ(form->ActiveControl(), apply);
    // The focused button takes Enter and Space itself.
    ASSERT_TRUE(Press(XK_Return, [&] { return Clicked(4); }));
    ASSERT_TRUE(Press(XK_space, [&] { return Clicked(5); }));
    Pump([] { return false; }, 100);  // nothing more arrives
    EXPECT_EQ(clicks, (std::vector<std::string>{"OK", "Cancel", "Apply", "Apply", "Apply"}));
    EXPECT_EQ(edit->Text(), "x");
  }

  // A menu popped up over the form, which stays the active window with the keyboard focus;
  // Alt+P, typed once the menu shows, reaches the menu and picks "&Paste".
  void PickFromTheMenu() {
    form->Show();
    ASSERT_TRUE(Pump([&] { return FRaw.Viewable(form->Surface()->Window()) && form->Active(); }));
    auto* menu = new TPopupMenu(form);
    std::vector<std::string> picked;
    for (const char* caption : {"&Copy", "&Paste"}) {
      auto* item = new TMenuItem(menu);
      item->SetCaption(caption);
      item->OnClick = [&picked, caption](TObject*) { picked.push_back(caption); };
      menu->Items()->Add(item);
    }
    TTimer typist(nullptr);
    typist.SetInterval(20);
    int ticks = 0;
    bool formActiveWhileOpen = false;
    typist.OnTimer = [&](TObject*) {
      TCustomForm* open = TPopupMenu::OpenMenuWindow();
      if (open != nullptr && FRaw.Viewable(open->Surface()->Window())) {
        typist.SetEnabled(false);
        formActiveWhileOpen = form->Active() && !open->Active();
        FRaw.Tap(XK_p, {XK_Alt_L});
      } else if (++ticks > 150 && open != nullptr) {
        open->Close();  // never shown: give up
      }
    };
    const TPoint at = form->ClientToScreen({40, 40});
    menu->Popup(at.x, at.y);
    EXPECT_TRUE(formActiveWhileOpen);
    EXPECT_TRUE(form->Active());
    EXPECT_EQ(picked, std::vector<std::string>{"&Paste"});
    EXPECT_EQ(TPopupMenu::OpenMenuWindow(), nullptr);
  }

  TForm* form = nullptr;
  TEdit* edit = nullptr;
  TButton *apply = nullptr, *ok = nullptr, *cancel = nullptr;
  std::vector<std::string> clicks;
};

TEST_F(X11KeyboardTest, WithoutAWindowManager) {
  PlayTheKeys();
}
TEST_F(X11KeyboardTest, AltLetterInAMenuWithoutAWindowManager) {
  PickFromTheMenu();
}

using X11KeyboardUnderManagerTest = UnderManager<X11KeyboardTest>;

TEST_F(X11KeyboardUnderManagerTest, UnderOpenbox) {
  PlayTheKeys();
}
TEST_F(X11KeyboardUnderManagerTest, AltLetterInAMenuUnderOpenbox) {
  PickFromTheMenu();
}

}  // namespace
}  // namespace backend::x11
