// The keyboard on a real X server, typed through XTest, without a window manager and under
// openbox: Tab and Shift+Tab walk the tab order, Enter clicks the default button (or the
// focused one), Escape the cancel button, Space the focused button, and Alt+letter presses the
// button whose caption has that accelerator, while plain letters are typed into the edit.
#include <string>
#include <vector>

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

  TForm* form = nullptr;
  TEdit* edit = nullptr;
  TButton *apply = nullptr, *ok = nullptr, *cancel = nullptr;
  std::vector<std::string> clicks;
};

TEST_F(X11KeyboardTest, WithoutAWindowManager) {
  PlayTheKeys();
}

using X11KeyboardUnderManagerTest = UnderManager<X11KeyboardTest>;

TEST_F(X11KeyboardUnderManagerTest, UnderOpenbox) {
  PlayTheKeys();
}

}  // namespace
}  // namespace backend::x11
