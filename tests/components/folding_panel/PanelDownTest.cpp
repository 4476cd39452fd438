// The folding panel on the virtual clock: the fold after a movement and a leave on the first
// beat, the edges, alignment, captions, WaitForClick, the setters' re-applied states and their
// events, design mode and destruction.
#include <string>
#include <vector>

#include "components/folding_panel/Paneldow.h"
#include "platform/controls/TTimer.h"
#include "tests/support/TestHost.h"

namespace {

class PanelDownTest : public ControlTest {
 protected:
  // A panel of the given caption placed on the shown form, so that its window is created with
  // that caption; its size is still the constructor's.
  TPanelDown* NewPanel(const AnsiString& Caption = "Menu", TComponent* Owner = nullptr) {
    auto* p = new TPanelDown(Owner != nullptr ? Owner : form);
    p->SetCaption(Caption);
    p->SetParent(form);
    p->SetBounds(20, 20, 200, p->Height());
    Pump();
    return p;
  }
  // Records the four events with the size each one sees and checks their sender.
  void Watch(TPanelDown* P) {
    auto note = [this, P](const char* Name) {
      return [this, P, Name](TObject* Sender) {
        EXPECT_EQ(Sender, P) << Name;
        const bool across = P->Align() == alLeft || P->Align() == alRight;
        log.push_back(std::string(Name) + " " + std::to_string(across ? P->Width() : P->Height()));
      };
    };
    P->BeforeUp = note("BeforeUp");
    P->OnUp = note("OnUp");
    P->BeforeDown = note("BeforeDown");
    P->OnDown = note("OnDown");
  }
  std::vector<std::string> Take() { return std::exchange(log, {}); }
  std::vector<std::string> log;
};

using Log = std::vector<std::string>;

TEST_F(PanelDownTest, ANewPanelIsOpenAndFoldsOnlyOnTheFirstBeatAfterAMoveAndALeave) {
  TPanelDown* p = NewPanel();
  EXPECT_EQ(p->Height(), 40);
  EXPECT_EQ(p->Width(), 200);
  EXPECT_FALSE(p->IsDown());
  ASSERT_NE(p->Timer1(), nullptr);
  EXPECT_FALSE(p->Timer1()->Enabled());
  EXPECT_EQ(p->Timer1()->Interval(), 1000u);
  EXPECT_EQ(p->Timer1()->Owner(), p);
  // Never moved over: the cursor may stay outside for ever.
  MoveTo(form, 5, 300);
  RunFor(5000);
  EXPECT_FALSE(p->IsDown());
  // The first movement starts the beat; a second one does not restart it.
  MoveTo(p, 10, 10);
  EXPECT_TRUE(p->Timer1()->Enabled());
  RunFor(500);
  MoveTo(p, 12, 12);
  RunFor(100);
  MoveTo(form, 5, 300);
  RunFor(399);
  EXPECT_FALSE(p->IsDown()) << "999 ms after the first movement";
  RunFor(1);
  EXPECT_TRUE(p->IsDown());
  EXPECT_EQ(p->Height(), 5);
  EXPECT_FALSE(p->Timer1()->Enabled());
  // While the cursor stays over it, the beat keeps running and nothing folds.
  MoveTo(p, 10, 2);
  EXPECT_FALSE(p->IsDown());
  EXPECT_EQ(p->Height(), 40);
  RunFor(3000);
  EXPECT_FALSE(p->IsDown());
  EXPECT_TRUE(p->Timer1()->Enabled());
}

// The right and bottom edges themselves count as inside.
TEST_F(PanelDownTest, TheBeatFoldsOnlyOutsideTheEdges) {
  struct Case {
    int X, Y;
    bool Folds;
  } cases[] = {{0, 0, false},  {200, 40, false}, {200, 0, false}, {201, 10, true},
               {10, 41, true}, {-1, 10, true},   {10, -1, true}};
  TPanelDown* p = NewPanel();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.X) + "," + std::to_string(c.Y));
    p->SetIsDown(false);
    MoveTo(p, 50, 20);
    const TPoint at = At(p, c.X, c.Y);
    hb->MoveMouse(at.x, at.y);
    RunFor(1000);
    EXPECT_EQ(p->IsDown(), c.Folds);
    EXPECT_EQ(p->Timer1()->Enabled(), !c.Folds);
    p->Timer1()->SetEnabled(false);
  }
}

TEST_F(PanelDownTest, LeftAlignedPanelsFoldTheirWidth) {
  TPanelDown* p = NewPanel();
  Watch(p);
  p->SetAlign(alLeft);
  Pump();
  const int height = p->Height();
  EXPECT_EQ(height, form->ClientHeight());
  p->SetIsDown(true);
  EXPECT_EQ(p->Width(), 5);
  p->SetIsDown(false);
  EXPECT_EQ(p->Width(), 40);
  EXPECT_EQ(p->Height(), height);
  EXPECT_EQ(Take(), (Log{"BeforeDown 200", "OnDown 5", "BeforeUp 5", "OnUp 40"}));
  // Zero and negative sizes go through unchanged.
  p->SetHeightDown(0);
  p->SetIsDown(true);
  EXPECT_EQ(p->Width(), 0);
  p->SetAlign(alNone);
  p->SetHeightDown(-3);
  EXPECT_EQ(p->Height(), -3);
}

TEST_F(PanelDownTest, CaptionSequences) {
  for (bool hide : {true, false}) {
    SCOPED_TRACE(hide ? "CaptionHideOnUp" : "caption kept");
    TPanelDown* p = NewPanel("Menu");
    EXPECT_TRUE(p->Created());
    EXPECT_EQ(p->SavedCaption(), "Menu");
    p->SetCaptionHideOnUp(hide);
    std::vector<AnsiString> seen;
    p->SetIsDown(false);
    seen.push_back(p->Caption());
    p->SetIsDown(true);
    seen.push_back(p->Caption());
    p->SetCaption("Renamed");
    p->SetIsDown(false);
    seen.push_back(p->Caption());
    p->SetIsDown(true);
    seen.push_back(p->Caption());
    if (hide)
      EXPECT_EQ(seen, (std::vector<AnsiString>{"", "Menu", "", "Renamed"}));
    else  // folding still puts back the caption the window was created with
      EXPECT_EQ(seen, (std::vector<AnsiString>{"Menu", "Menu", "Renamed", "Menu"}));
    delete p;
  }
}

TEST_F(PanelDownTest, WaitForClickOpensOnlyOnALeftClick) {
  TPanelDown* p = NewPanel();
  p->SetWaitForClick(true);
  p->SetIsDown(true);
  Pump();
  MoveTo(p, 10, 2);
  EXPECT_TRUE(p->IsDown());
  EXPECT_TRUE(p->Timer1()->Enabled());
  RightClick(p, 10, 2);
  EXPECT_TRUE(p->IsDown());
  Click(p, 10, 2);
  EXPECT_FALSE(p->IsDown());
  EXPECT_EQ(p->Height(), 40);
  // A click on the open panel changes nothing.
  Click(p, 10, 20);
  EXPECT_FALSE(p->IsDown());
}

TEST_F(PanelDownTest, SettersReapplyTheirStateAndFireTheEventsAgain) {
  TPanelDown* p = NewPanel();
  Watch(p);
  p->SetHeightUp(60);
  EXPECT_EQ(p->Height(), 60);
  EXPECT_EQ(Take(), (Log{"BeforeUp 40", "OnUp 60"}));
  p->SetHeightDown(8);
  EXPECT_EQ(Take(), Log{});
  p->SetIsDown(true);
  p->SetIsDown(true);
  EXPECT_EQ(Take(), (Log{"BeforeDown 60", "OnDown 8", "BeforeDown 8", "OnDown 8"}));
  // Folded, HeightUp is only stored; HeightDown applies the folded state again.
  p->SetHeightUp(70);
  EXPECT_EQ(p->Height(), 8);
  EXPECT_EQ(Take(), Log{});
  p->SetHeightDown(12);
  EXPECT_EQ(p->Height(), 12);
  EXPECT_EQ(Take(), (Log{"BeforeDown 8", "OnDown 12"}));
  p->SetIsDown(false);
  p->SetIsDown(false);
  EXPECT_EQ(p->Height(), 70);
  EXPECT_EQ(Take(), (Log{"BeforeUp 12", "OnUp 70", "BeforeUp 70", "OnUp 70"}));
  // Setting IsDown in code leaves the timer alone.
  EXPECT_FALSE(p->Timer1()->Enabled());
}

// An open state applied before the window exists holds the caption aside; the window's
// creation keeps it, so the first fold shows it.
TEST_F(PanelDownTest, TheCaptionHiddenBeforeTheWindowExistsSurvivesItsCreation) {
  auto* p = new TPanelDown(form);
  p->SetCaption("Menu");
  p->SetHeightUp(50);
  EXPECT_EQ(p->Caption(), "");
  EXPECT_TRUE(p->CaptionHidden());
  EXPECT_FALSE(p->Created());
  p->SetParent(form);
  Pump();
  EXPECT_TRUE(p->Created());
  EXPECT_EQ(p->SavedCaption(), "Menu");
  p->SetIsDown(true);
  EXPECT_EQ(p->Caption(), "Menu");
  p->SetIsDown(false);
  EXPECT_EQ(p->Caption(), "");
}

TEST_F(PanelDownTest, DesignModeHasNoTimerAndLeavesTheCaptionAlone) {
  TComponent designer(nullptr);
  designer.SetComponentStateFlag(csDesigning, true);
  TPanelDown* p = NewPanel("Menu", &designer);
  EXPECT_EQ(p->Timer1(), nullptr);
  EXPECT_EQ(p->Height(), 40);
  EXPECT_FALSE(p->Created());
  p->SetIsDown(false);
  EXPECT_EQ(p->Caption(), "Menu");
  p->SetIsDown(true);
  EXPECT_EQ(p->Height(), 5);
  p->SetHeightDown(9);
  EXPECT_EQ(p->Height(), 9);
  p->SetIsDown(false);
  EXPECT_EQ(p->Caption(), "Menu");
  p->SetWaitForClick(true);
  p->SetIsDown(true);
  MoveTo(p, 5, 2);
  Click(p, 5, 2);
  EXPECT_TRUE(p->IsDown());
  delete p;
}

TEST_F(PanelDownTest, AnEventMayFreeThePanel) {
  // Each handler frees the panel in the middle of the fold or opening that fired it; nothing of
  // the panel is touched afterwards (AddressSanitizer watches) and the form goes on.
  enum class By { Move, Click, Beat };
  struct Case {
    const char* What;
    TNotifyEvent TPanelDown::*Event;
    By Input;
  };
  const Case cases[] = {
      {"BeforeUp of a movement", &TPanelDown::BeforeUp, By::Move},
      {"OnUp of a movement", &TPanelDown::OnUp, By::Move},
      {"BeforeUp of a click", &TPanelDown::BeforeUp, By::Click},
      {"OnUp of a click", &TPanelDown::OnUp, By::Click},
      {"BeforeDown of the beat", &TPanelDown::BeforeDown, By::Beat},
      {"OnDown of the beat", &TPanelDown::OnDown, By::Beat},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    TPanelDown* p = NewPanel();
    p->SetWaitForClick(c.Input == By::Click);
    if (c.Input != By::Beat) p->SetIsDown(true);
    p->*c.Event = [p](TObject*) { delete p; };
    MoveTo(p, 10, 2);
    if (c.Input == By::Click) SingleClick(p, 10, 2);  // not a double click of the last case
    if (c.Input == By::Beat) {
      MoveTo(form, 5, 300);
      RunFor(1000);
    }
    Pump();
    EXPECT_EQ(form->ControlCount(), 0);
  }
  // A panel that OnMouseMove frees.
  TPanelDown* p = NewPanel();
  p->SetIsDown(true);
  p->OnMouseMove = [p](TObject*, TShiftState, int, int) { delete p; };
  MoveTo(p, 10, 2);
  EXPECT_EQ(form->ControlCount(), 0);
}

// A child that presses its parent as it goes: after the panel's own destructor that message
// goes to the window procedure the panel found, never to the panel's, which would open it.
class TLastWord : public TCustomControl {
 public:
  using TCustomControl::TCustomControl;
  ~TLastWord() override {
    TWinControl* parent = Parent();
    parent->Perform(WM_LBUTTONDOWN);
    if (Seen != nullptr) *Seen = parent->Height();
  }
  int* Seen = nullptr;
};

TEST_F(PanelDownTest, DestructionPutsTheWindowProcedureBackFirst) {
  TPanelDown* p = NewPanel();
  p->SetWaitForClick(true);
  p->SetIsDown(true);
  auto* child = new TLastWord(p);
  child->SetParent(p);
  int seen = 0;
  child->Seen = &seen;
  MoveTo(p, 5, 2);
  EXPECT_TRUE(p->Timer1()->Enabled());
  delete p;  // frees the child from TWinControl's destructor, the running timer with it
  EXPECT_EQ(seen, 5) << "the panel opened after its destructor";
  RunFor(3000);
}

}  // namespace
