// Actions: a control's Action property, its link, a control's own link class, and actions in
// form descriptions.
#include "platform/controls/Actions.h"
#include "platform/streaming/Streaming.h"
#include "tests/support/TestHost.h"

namespace {

// A control with a latched state that follows the action's Checked through its own link.
class TToggle : public TCustomControl {
 public:
  using TCustomControl::TCustomControl;
  bool Down() const { return FDown; }
  void SetDown(bool V) { FDown = V; }
  std::vector<std::string> changes;

 protected:
  void ActionChange(TObject* Sender, bool CheckDefaults) override;
  TControlActionLinkClass GetActionLinkClass() const override;

 private:
  bool FDown = false;
};

class TToggleLink : public TControlActionLink {
 public:
  explicit TToggleLink(TControl* Client) : TControlActionLink(Client) { AssignClient(Client); }
  bool IsCheckedLinked() override {
    return TControlActionLink::IsCheckedLinked() && FToggle->Down() == CustomAction()->Checked();
  }
  void SetChecked(bool Value) override {
    if (IsCheckedLinked()) FToggle->SetDown(Value);
  }

 protected:
  void AssignClient(TObject* AClient) override {
    TControlActionLink::AssignClient(AClient);
    FToggle = dynamic_cast<TToggle*>(AClient);
  }

 private:
  TToggle* FToggle = nullptr;
};

void TToggle::ActionChange(TObject* Sender, bool CheckDefaults) {
  TCustomControl::ActionChange(Sender, CheckDefaults);
  changes.push_back(CheckDefaults ? "defaults" : "all");
  if (auto* a = dynamic_cast<TCustomAction*>(Sender))
    if (!CheckDefaults || !Down()) SetDown(a->Checked());
}

TControlActionLinkClass TToggle::GetActionLinkClass() const {
  return ActionLinkClassOf<TToggleLink>();
}

// A form class whose description gives a control an action bound to one of its handlers.
class TActionForm : public TForm {
 public:
  using TForm::TForm;
  TCustomControl* Sample1 = nullptr;
  std::vector<std::string> calls;
  void Ping(TObject* Sender) {
    calls.push_back("Ping " + static_cast<TComponent*>(Sender)->Name());
  }
};

class ActionTest : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    RegisterFormsClasses();
    TPublishClass<TActionForm, TForm>();
    RegisterHandler<TActionForm>("Ping", &TActionForm::Ping);
    RegisterField<TActionForm>("Sample1", &TActionForm::Sample1);
  }
};

}  // namespace

TEST_F(ActionTest, AControlTakesItsActionsStateAndExecutesIt) {
  auto* form = new TForm(Application);
  auto* action = new TAction(form);
  action->SetCaption("&Run");
  action->SetHint("Runs it");
  action->SetEnabled(false);
  std::vector<TComponent*> executedBy;
  action->OnExecute = [&](TObject* S) {
    executedBy.push_back(static_cast<TBasicAction*>(S)->ActionComponent());
  };
  auto* c = new TCustomControl(form);
  c->SetParent(form);
  c->SetAction(action);
  EXPECT_EQ(c->Action(), action);
  EXPECT_EQ(c->Caption(), "&Run");
  EXPECT_EQ(c->Hint(), "Runs it");
  EXPECT_FALSE(c->Enabled());
  EXPECT_TRUE(c->ControlStyle().Contains(csActionClient));

  action->SetEnabled(true);
  action->SetCaption("Go");
  EXPECT_TRUE(c->Enabled());
  EXPECT_EQ(c->Caption(), "Go");

  c->Click();  // no OnClick of its own: the action runs, with the control as its component
  ASSERT_EQ(executedBy.size(), 1u);
  EXPECT_EQ(executedBy[0], c);
  int ownClicks = 0;
  c->OnClick = [&](TObject*) { ++ownClicks; };
  c->Click();
  EXPECT_EQ(ownClicks, 1);
  EXPECT_EQ(executedBy.size(), 1u);

  delete action;  // the control keeps its state and no action
  EXPECT_EQ(c->Action(), nullptr);
  EXPECT_EQ(c->Caption(), "Go");
  c->SetAction(nullptr);
  EXPECT_FALSE(c->ControlStyle().Contains(csActionClient));
}

TEST_F(ActionTest, AnActionTakesAControlsStateThroughAssign) {
  auto* form = new TForm(Application);
  auto* c = new TCustomControl(form);
  c->SetCaption("&Open");
  c->SetHint("Opens it");
  c->SetHelpContext(12);
  c->SetEnabled(false);
  c->SetVisible(false);
  int clicks = 0;
  c->OnClick = [&](TObject*) { ++clicks; };
  auto* action = new TAction(form);
  action->Assign(c);
  EXPECT_EQ(action->Caption(), "&Open");
  EXPECT_EQ(action->Hint(), "Opens it");
  EXPECT_EQ(action->HelpContext(), 12);
  EXPECT_FALSE(action->Enabled());
  EXPECT_FALSE(action->Visible());
  ASSERT_TRUE(action->OnExecute);
  action->OnExecute(action);
  EXPECT_EQ(clicks, 1);
  // Anything else still cannot take a control.
  TStringList list;
  EXPECT_THROW_MESSAGE(list.Assign(c), EConvertError,
                       "Cannot assign a TCustomControl to a TStringList");
}

TEST_F(ActionTest, AControlsOwnLinkClassFollowsCheckedWhileLinked) {
  auto* form = new TForm(Application);
  auto* action = new TAction(form);
  action->SetChecked(true);
  auto* t = new TToggle(form);
  t->SetAction(action);
  EXPECT_NE(dynamic_cast<TToggleLink*>(t->ActionLink()), nullptr);
  EXPECT_TRUE(t->Down());
  EXPECT_EQ(t->changes, (std::vector<std::string>{"all"}));
  EXPECT_TRUE(static_cast<TActionLink*>(t->ActionLink())->IsCheckedLinked());
  // The link passes Checked on while the toggle shows the action's value...
  action->SetChecked(false);
  EXPECT_FALSE(t->Down());
  // ...and the stored tests of the description see what the action supplies.
  t->SetDown(true);
  EXPECT_FALSE(static_cast<TActionLink*>(t->ActionLink())->IsCheckedLinked());
}

TEST_F(ActionTest, ActionsInADescription) {
  auto* form = new TActionForm(Application);
  ReadFormDescription(form,
                      "object F: TActionForm\n  object Sample1: TCustomControl\n    Action = Act\n"
                      "  end\n"
                      "  object Act: TAction\n    Caption = 'Act now'\n    Hint = 'h'\n"
                      "    OnExecute = Ping\n  end\nend\n",
                      "ACTIONS");
  EXPECT_EQ(form->Sample1->Caption(), "Act now");
  form->Sample1->Click();
  EXPECT_EQ(form->calls, (std::vector<std::string>{"Ping Act"}));
  AnsiString text = WriteComponentDescription(form);
  // The caption and hint come from the action, so only the action writes them.
  EXPECT_NE(text.find("    Action = Act\n"), AnsiString::npos) << text;
  EXPECT_EQ(text.find("Caption = 'Act now'"), text.rfind("Caption = 'Act now'")) << text;
  EXPECT_NE(text.find("    OnExecute = Ping\n"), AnsiString::npos) << text;
}
