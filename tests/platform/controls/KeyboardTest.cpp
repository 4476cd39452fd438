// The keyboard: focus and tab order, the key events and what a key handler may change, dialog
// keys and accelerators.
#include "Probe.h"

namespace {

class KeyboardTest : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    form = ShowForm();
    a = AddProbe(form, &log, "a", Bounds(0, 0, 40, 20));
    b = AddProbe(form, &log, "b", Bounds(50, 0, 40, 20));
    c = AddProbe(form, &log, "c", Bounds(100, 0, 40, 20));
    for (TProbe* p : {a, b, c}) p->SetTabStop(true);
    Application->ProcessMessages();
  }

  Log log;
  TForm* form = nullptr;
  TProbe *a = nullptr, *b = nullptr, *c = nullptr;
};

TEST_F(KeyboardTest, TabWalksTheTabOrderAndShiftTabWalksBack) {
  b->SetTabOrder(0);  // b, a, c
  c->SetTabStop(false);
  a->SetFocus();
  std::vector<TWinControl*> seen;
  for (int i = 0; i < 3; ++i) {
    TypeChar('\t');
    seen.push_back(form->ActiveControl());
  }
  EXPECT_EQ(seen, (std::vector<TWinControl*>{b, a, b}));
  hb->KeyDown(VK_SHIFT);
  TypeChar('\t');
  hb->KeyUp(VK_SHIFT);
  Application->ProcessMessages();
  EXPECT_EQ(form->ActiveControl(), a);
  EXPECT_TRUE(a->Focused());
  // The Tab itself never reached a control as a key or a character.
  for (auto& s : log) EXPECT_EQ(s.find("KeyPress"), std::string::npos) << s;
}

TEST_F(KeyboardTest, FocusChangeFiresExitThenEnter) {
  a->SetFocus();
  log.clear();
  b->SetFocus();
  EXPECT_EQ(log, (Log{"a:OnExit", "b:OnEnter"}));
  b->SetEnabled(false);
  EXPECT_THROW(b->SetFocus(), EInvalidOperation);
}

TEST_F(KeyboardTest, KeyEventsArriveInOrderAndAKeyDownHandlerCanChangeTheKey) {
  a->SetFocus();
  a->dialogCode = DLGC_WANTCHARS;
  a->OnKeyDown = [](TObject*, Word& Key, TShiftState) {
    if (Key == VK_UP) Key = VK_ESCAPE;  // what the date/time editor does with its arrows
  };
  a->dialogCode = DLGC_WANTCHARS | DLGC_WANTARROWS;
  log.clear();
  TypeChar('x');
  hb->KeyDown(VK_UP);
  hb->KeyUp(VK_UP);
  Application->ProcessMessages();
  // The key that goes on to the control's own handling is the one the handler left.
  EXPECT_EQ(log, (Log{"a:KeyDown 88", "a:Default 88", "a:KeyPress x", "a:KeyUp 88", "a:KeyDown 38",
                      "a:Default 27", "a:KeyUp 38"}));
}

TEST_F(KeyboardTest, EnterGoesToTheDialogKeyHandlersAndItsCharacterIsDropped) {
  a->SetFocus();
  c->takeEnter = true;
  log.clear();
  TypeChar('\r');
  // b did not take it, c did; a (focused, not wanting Enter) saw neither key nor character.
  EXPECT_EQ(log, (Log{"c:DialogEnter", "a:KeyUp 13"}));
  // A control that wants all keys gets Enter itself.
  a->dialogCode = DLGC_WANTALLKEYS | DLGC_WANTCHARS;
  log.clear();
  TypeChar('\r');
  EXPECT_EQ(log, (Log{"a:KeyDown 13", "a:Default 13", "a:KeyPress \r", "a:KeyUp 13"}));
}

TEST_F(KeyboardTest, AcceleratorsReachTheControlWhoseCaptionHasThem) {
  b->SetCaption("&Apply");
  a->SetFocus();
  struct Case {
    unsigned mods;
    LRESULT focusedWants;
    bool accel;  // b takes it as its accelerator
  };
  const Case cases[] = {
      {0, 0, true},                           // plain letter, focused control wants no chars
      {0, DLGC_WANTCHARS, false},             // the focused control types it
      {backend::kAlt, DLGC_WANTCHARS, true},  // Alt+letter is always an accelerator
  };
  for (const Case& k : cases) {
    a->dialogCode = k.focusedWants;
    log.clear();
    TypeChar('a', k.mods);
    bool accel = std::find(log.begin(), log.end(), "b:Accel") != log.end();
    bool typed = std::find(log.begin(), log.end(), "a:KeyPress a") != log.end();
    EXPECT_EQ(accel, k.accel) << k.mods << " " << k.focusedWants;
    EXPECT_EQ(typed, !k.accel) << k.mods << " " << k.focusedWants;
  }
}

TEST(IsAccelTest, FindsTheLetterAfterTheAmpersand) {
  struct Case {
    Word vk;
    const char* caption;
    bool expected;
  } cases[] = {
      {'A', "&Apply", true},         {'a', "&Apply", true},   {'P', "&Apply", false},
      {'S', "Save &as", false},      {'A', "Save &as", true}, {'A', "Fish && &Chips", false},
      {'C', "Fish && &Chips", true}, {'A', "A&", false},      {'X', "", false},
  };
  for (auto& c : cases) EXPECT_EQ(IsAccel(c.vk, c.caption), c.expected) << c.caption << c.vk;
  EXPECT_EQ(StripHotkey("Fish && &Chips"), "Fish & Chips");
}

}  // namespace
