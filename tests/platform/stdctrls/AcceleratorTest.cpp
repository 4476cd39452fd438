// Accelerators of the stock controls: the letter after "&" in a caption, typed with Alt or,
// where the focused control takes no characters, alone. Buttons and speed buttons are clicked;
// a label gives the focus to its FocusControl. Each only while it can be used.
#include <functional>
#include <string>
#include <vector>

#include "platform/stdctrls/StdCtrls.h"
#include "tests/support/TestHost.h"

namespace {

class AcceleratorTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    edit = Make<TEdit>(10, 200, 120, 21);     // takes characters
    plain = Make<TButton>(200, 200, 75, 25);  // takes none
    plain->SetCaption("Plain");
  }
  TEdit* edit = nullptr;
  TButton* plain = nullptr;
};

TEST_F(AcceleratorTest, EachKindOfControlAnswersItsLetter) {
  auto* button = Make<TButton>(10, 10, 75, 25);
  button->SetCaption("&Apply");
  auto* bit = Make<TBitBtn>(100, 10, 90, 30);
  bit->SetKind(bkClose);  // "&Close"
  auto* speed = Make<TSpeedButton>(200, 10, 60, 25);
  speed->SetCaption("&Bold");
  auto* label = Make<TLabel>(10, 60, 60, 17);
  label->SetCaption("&Name:");
  auto* target = Make<TEdit>(80, 60, 120, 21);
  label->SetFocusControl(target);

  std::vector<std::string> log;
  button->OnClick = [&](TObject*) { log.push_back("apply"); };
  speed->OnClick = [&](TObject*) { log.push_back("bold"); };
  struct Case {
    std::uint8_t ch;
    unsigned mods;
    TWinControl* focused;  // before the key
    std::vector<std::string> clicks;
    TWinControl* focusedAfter;
  };
  const Case cases[] = {
      {'a', backend::kAlt, edit, {"apply"}, button},  // a button takes the focus and clicks
      {'A', backend::kAlt, edit, {"apply"}, button},  // either case
      {'a', 0, plain, {"apply"}, button},             // alone where nobody types
      {'a', 0, edit, {}, edit},                       // alone, typed into the edit
      {'b', backend::kAlt, edit, {"bold"}, edit},     // a speed button never takes the focus
      {'n', backend::kAlt, edit, {}, target},         // a label focuses its control
      {'n', 0, plain, {}, target},
      {'x', backend::kAlt, edit, {}, edit},  // nobody's letter: nothing, and not typed either
  };
  for (const Case& c : cases) {
    c.focused->SetFocus();
    edit->SetText("");
    log.clear();
    TypeChar(c.ch, c.mods);
    EXPECT_EQ(log, c.clicks) << c.ch << " " << c.mods;
    EXPECT_EQ(form->ActiveControl(), c.focusedAfter) << c.ch << " " << c.mods;
    EXPECT_EQ(edit->Text(), c.mods == 0 && c.focused == edit ? std::string(1, c.ch) : "")
        << c.ch << " " << c.mods;
  }
  EXPECT_TRUE(form->Visible());
  // The stock close button's "&Close" closes its form.
  TypeChar('c', backend::kAlt);
  EXPECT_FALSE(form->Visible());
}

TEST_F(AcceleratorTest, ControlsThatCannotBeUsedIgnoreTheirLetter) {
  auto* button = Make<TButton>(10, 10, 75, 25);
  button->SetCaption("&Go");
  auto* speed = Make<TSpeedButton>(100, 10, 60, 25);
  speed->SetCaption("&Hop");
  auto* label = Make<TLabel>(10, 60, 60, 17);
  label->SetCaption("&Jump");
  auto* target = Make<TEdit>(80, 60, 120, 21);
  label->SetFocusControl(target);
  int clicks = 0;
  button->OnClick = [&](TObject*) { ++clicks; };
  speed->OnClick = [&](TObject*) { ++clicks; };
  const std::vector<std::function<void()>> disable = {
      [&] { button->SetEnabled(false); },      [&] { button->SetVisible(false); },
      [&] { speed->SetEnabled(false); },       [&] { speed->SetVisible(false); },
      [&] { label->SetEnabled(false); },       [&] { target->SetEnabled(false); },
      [&] { label->SetShowAccelChar(false); },
  };
  const char letters[] = {'g', 'g', 'h', 'h', 'j', 'j', 'j'};
  for (std::size_t i = 0; i < disable.size(); ++i) {
    for (TControl* c : std::initializer_list<TControl*>{button, speed, label, target}) {
      c->SetEnabled(true);
      c->SetVisible(true);
    }
    label->SetShowAccelChar(true);
    disable[i]();
    edit->SetFocus();
    clicks = 0;
    TypeChar(letters[i], backend::kAlt);
    EXPECT_EQ(clicks, 0) << i;
    EXPECT_EQ(form->ActiveControl(), edit) << i;
  }
}

TEST_F(AcceleratorTest, ALabelForgetsAFocusControlThatIsFreed) {
  auto* label = Make<TLabel>(10, 60, 60, 17);
  label->SetCaption("&Name:");
  auto* target = Make<TEdit>(80, 60, 120, 21);
  label->SetFocusControl(target);
  delete target;
  EXPECT_EQ(label->FocusControl(), nullptr);
  edit->SetFocus();
  TypeChar('n', backend::kAlt);
  EXPECT_EQ(form->ActiveControl(), edit);
}

}  // namespace
