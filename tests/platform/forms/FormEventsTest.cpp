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
