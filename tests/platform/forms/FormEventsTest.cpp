// A form's events in the order of its life, and its placement when shown.
#include "tests/support/TestHost.h"

namespace {

class FormEventsTest : public HostTest {};

class TLoggedForm : public TForm {
 public:
  explicit TLoggedForm(TComponent* Owner) : TForm(Owner) {
    OnCreate = [this](TObject*) { log->push_back("create"); };
  }
  static std::vector<std::string>* log;
};
std::vector<std::string>* TLoggedForm::log = nullptr;

// A windowed control that counts the system colour changes it hears.
class TColorListener : public TCustomControl {
 public:
  using TCustomControl::TCustomControl;
  int heard = 0;
  void Dispatch(TMessage& m) override {
    if (m.Msg == CM_SYSCOLORCHANGE) ++heard;
    TCustomControl::Dispatch(m);
  }
};

TEST_F(FormEventsTest, EveryFormAndItsNestedControlsHearOfNewSystemColours) {
  TForm* a = ShowForm(10, 10, 200, 150);
  TForm* b = ShowForm(300, 10, 200, 150);
  auto* outer = Make<TColorListener>(a, 10, 10, 100, 80);
  auto* inner = Make<TColorListener>(outer, 5, 5, 20, 20);
  auto* other = Make<TColorListener>(b, 10, 10, 50, 50);
  b->SetColor(clBtnFace);
  Pump();
  const TColor face = GetSysColor(COLOR_BTNFACE);
  SetSysColor(COLOR_BTNFACE, clTeal);
  SysColorsChanged();
  Pump();
  EXPECT_EQ(outer->heard, 1);
  EXPECT_EQ(inner->heard, 1);
  EXPECT_EQ(other->heard, 1);
  EXPECT_EQ(PaintedPixel(b, 120, 80), ColorToPixel(clTeal));  // repainted in the new colour
  SetSysColor(COLOR_BTNFACE, face);
}

TEST_F(FormEventsTest, EventsFollowTheFormsLife) {
  std::vector<std::string> log;
  TLoggedForm::log = &log;
  TLoggedForm* f = nullptr;
  Application->CreateForm(f);
  EXPECT_EQ(Application->MainForm(), f);
  f->OnShow = [&](TObject*) {
    log.push_back(std::string("show, window visible: ") +
                  (hb->WindowVisible(WindowOf(f)) ? "yes" : "no"));
  };
  f->OnActivate = [&](TObject*) { log.push_back("activate"); };
  f->OnResize = [&](TObject*) { log.push_back("resize"); };
  f->OnHide = [&](TObject*) { log.push_back("hide"); };
  f->OnDestroy = [&](TObject*) { log.push_back("destroy"); };
  f->Show();
  f->SetBounds(f->Left(), f->Top(), 400, 300);
  f->SetBounds(f->Left(), f->Top(), 400, 300);  // the same bounds: no second resize
  f->Hide();
  delete f;
  // The window's creation (on the way to showing) reports its first size.
  EXPECT_EQ(log, (std::vector<std::string>{"create", "resize", "show, window visible: no",
                                           "activate", "resize", "hide", "destroy"}));
  EXPECT_EQ(Application->MainForm(), nullptr);
}

// A focusable control that counts the keys it is given.
class TKeyListener : public TCustomControl {
 public:
  explicit TKeyListener(TComponent* Owner) : TCustomControl(Owner) { SetTabStop(true); }
  int keys = 0;
  void KeyDown(Word& Key, TShiftState Shift) override {
    ++keys;
    TCustomControl::KeyDown(Key, Shift);
  }
};

// The active form that hides or is freed hands the activation to the topmost other shown form,
// which hears of it and takes the keys from then on.
TEST_F(FormEventsTest, TheActivationPassesToTheTopmostOtherFormWhenTheActiveOneHidesOrGoes) {
  TForm* a = ShowForm(10, 10, 200, 150);
  auto* keysOfA = Make<TKeyListener>(a, 10, 10, 50, 20);
  TForm* b = ShowForm(220, 10, 200, 150);
  TForm* c = ShowForm(430, 10, 200, 150);
  std::vector<std::string> log;
  a->OnActivate = [&](TObject*) { log.push_back("a active"); };
  b->OnActivate = [&](TObject*) { log.push_back("b active"); };
  ASSERT_EQ(Screen->ActiveForm(), c);

  c->Hide();
  EXPECT_EQ(Screen->ActiveForm(), b);
  delete b;
  EXPECT_EQ(Screen->ActiveForm(), a);
  EXPECT_TRUE(a->Active());
  EXPECT_EQ(log, (std::vector<std::string>{"b active", "a active"}));
  EXPECT_EQ(Screen->ActiveControl(), keysOfA);
  EXPECT_EQ(hb->ActiveWindow(), WindowOf(a));
  Key('A');
  EXPECT_EQ(keysOfA->keys, 1);

  // The last shown form going leaves nobody active.
  delete c;
  delete a;
  EXPECT_EQ(Screen->ActiveForm(), nullptr);
}

TEST_F(FormEventsTest, ScreenCentrePlacesTheFormEachTimeItIsShown) {
  TForm* f = NewForm(5, 5, 646, 430);
  f->SetPosition(poScreenCenter);
  f->Show();
  EXPECT_EQ(f->Left(), (1280 - 646) / 2);
  EXPECT_EQ(f->Top(), (1024 - 430) / 2);
  f->Hide();
  f->SetLeft(0);
  f->Show();
  EXPECT_EQ(f->Left(), (1280 - 646) / 2);
  EXPECT_EQ(hb->WindowBounds(WindowOf(f)).left, (1280 - 646) / 2);
}

}  // namespace
