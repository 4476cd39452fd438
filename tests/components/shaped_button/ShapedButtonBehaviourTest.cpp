// The button's looks and events through input: tables of steps with the look after each step
// and the events it fired, in order.
#include <functional>

#include "ShapedButtonHost.h"

namespace {

using TEvents = std::vector<std::string>;

// One row of a step table. Run calls Do, then compares the look with State and the log with
// Events, which must name all the events that Do fired, in their order.
struct TStep {
  const char* What;
  std::function<void()> Do;
  TButtonStatePlus State;
  TEvents Events;
};

// Turns a state into its name so that a failed step prints "bsHot" and not a number. The array is
// indexed by the enum's value, so its order must follow that of TButtonStatePlus.
const char* StateName(TButtonStatePlus S) {
  static const char* names[] = {"bsUp",           "bsDisabled", "bsDown", "bsExclusive",
                                "bsExclusiveHot", "bsDownHot",  "bsHot"};
  return names[S];
}

// Gives each test the logged button b, which covers x 40 to 99 and y 40 to 69 of the form. Tests
// that need a second button put it at x 120, clear of both b and the outside point.
class ShapedButtonBehaviour : public ShapedButtonTest {
 protected:
  void SetUp() override {
    ShapedButtonTest::SetUp();
    b = Button(40, 40, 60, 30);
    outside = {20, 20};  // a form point away from every button
  }
  void Run(const std::vector<TStep>& Steps) {
    // Empties the log of whatever the test's preparation fired, so that the first step answers
    // only for its own events.
    Events();
    for (const TStep& step : Steps) {
      step.Do();
      EXPECT_STREQ(StateName(b->State()), StateName(step.State)) << step.What;
      // Reading the log also empties it, so each step starts with an empty one. A failed step does
      // not end the table; the later steps go on from the state it left.
      EXPECT_EQ(Events(), step.Events) << step.What;
    }
  }
  void MoveOutside() { MoveTo(form, outside.x, outside.y); }

  TBMShapedButton* b = nullptr;
  TPoint outside;
};

}  // namespace

TEST_F(ShapedButtonBehaviour, AGroupedClickLatchesAndReleasesTheOtherMembers) {
  auto* other = Button(120, 40, 60, 30);
  for (TBMShapedButton* x : {b, other}) x->SetGroupIndex(1);
  // The other member starts latched, so that b's click has something to release.
  other->SetDown(true);
  Events();
  // Clicking the latched button again leaves it latched, because AllowAllUp is not set here. The
  // click itself comes at the release, before Up.
  Run({
      {"over it", [&] { MoveTo(b, 10, 10); }, bsHot, {"Enter"}},
      {"pressed", [&] { Press(b, 10, 10); }, bsDownHot, {"Down"}},
      {"released", [&] { Release(); }, bsExclusiveHot, {"Click", "Enter", "Up", "Exit", "Enter"}},
      {"clicked again",
       [&] { SingleClick(b, 10, 10); },
       bsExclusiveHot,
       {"Down", "Click", "Enter", "Up", "Exit", "Enter"}},
  });
  EXPECT_TRUE(b->Down());
  EXPECT_FALSE(other->Down());
  EXPECT_EQ(other->State(), bsUp);
}

TEST_F(ShapedButtonBehaviour, AllowAllUpLetsTheSecondClickReleaseAndIsSharedByTheGroup) {
  auto* other = Button(120, 40, 60, 30);
  for (TBMShapedButton* x : {b, other}) x->SetGroupIndex(1);
  b->SetAllowAllUp(true);
  // Set on b alone and read from the other member, which shows that the setting passes through the
  // group.
  EXPECT_TRUE(other->AllowAllUp());
  // Both clicks fire the same events; only the look tells them apart, bsExclusiveHot after the
  // first and bsHot after the second.
  Run({
      {"over it", [&] { MoveTo(b, 10, 10); }, bsHot, {"Enter"}},
      {"clicked",
       [&] { SingleClick(b, 10, 10); },
       bsExclusiveHot,
       {"Down", "Click", "Enter", "Up", "Exit", "Enter"}},
      {"clicked again",
       [&] { SingleClick(b, 10, 10); },
       bsHot,
       {"Down", "Click", "Enter", "Up", "Exit", "Enter"}},
  });
  EXPECT_FALSE(b->Down());
}

// No group index is set, so SetDown(true) has no effect on either Down or the look.
TEST_F(ShapedButtonBehaviour, AButtonWithoutAGroupNeverLatches) {
  b->SetDown(true);
  EXPECT_FALSE(b->Down());
  EXPECT_EQ(b->State(), bsUp);
}

TEST_F(ShapedButtonBehaviour, DraggedOffAndBackItStillClicks) {
  // Enter and Exit do not pair up here: dragging off fires no Exit, yet coming back fires a second
  // Enter.
  Run({
      {"pressed", [&] { Press(b, 10, 10); }, bsDownHot, {"Enter", "Down"}},
      // Off the button while pressed it shows the hot look, as the button does.
      {"dragged off", [&] { MoveOutside(); }, bsHot, {}},
      {"dragged back", [&] { MoveTo(b, 12, 10); }, bsDownHot, {"Enter"}},
      {"released", [&] { Release(); }, bsHot, {"Click", "Enter", "Up", "Exit", "Enter"}},
  });
}

// Down is still answered by Up, but with neither Click nor Exit, and the button drops straight
// from the hot look to bsUp.
TEST_F(ShapedButtonBehaviour, AReleaseOutsideIsNoClick) {
  Run({
      {"pressed", [&] { Press(b, 10, 10); }, bsDownHot, {"Enter", "Down"}},
      {"dragged off", [&] { MoveOutside(); }, bsHot, {}},
      {"released", [&] { Release(); }, bsUp, {"Up"}},
  });
  EXPECT_FALSE(b->Highlighted());
}

TEST_F(ShapedButtonBehaviour, ARightClickOnALatchedButtonLeavesItLatched) {
  b->SetGroupIndex(1);
  b->SetDown(true);
  // A right click fires Down and Up without a Click, so the latch is not toggled. Moving on the
  // button afterwards does not make it hot again; the pointer has to leave and come back first.
  Run({
      {"over it", [&] { MoveTo(b, 10, 10); }, bsExclusiveHot, {"Enter"}},
      // The release makes the button believe that the pointer has gone.
      {"right click", [&] { RightClick(b, 10, 10); }, bsExclusive, {"Down", "Exit", "Up"}},
      {"moved on it", [&] { MoveTo(b, 20, 10); }, bsExclusive, {}},
      {"left", [&] { MoveOutside(); }, bsExclusive, {}},
      {"back", [&] { MoveTo(b, 10, 10); }, bsExclusiveHot, {"Enter"}},
  });
  EXPECT_TRUE(b->Down());
}

TEST_F(ShapedButtonBehaviour, KeyboardAndAcceleratorClicks) {
  // Three ways to click without the mouse: Default answers Return, Cancel answers Escape and the
  // caption's "&G" answers the letter g.
  b->SetDefault(true);
  b->SetCancel(true);
  b->SetCaption("&Go");
  // The pointer never comes near the button, yet each keyboard click ends with an Exit that had no
  // Enter. Shift with Return does nothing, while Alt with the letter works like the letter alone.
  Run({
      {"enter", [&] { Key(VK_RETURN); }, bsUp, {"Click", "Exit"}},
      {"shift enter", [&] { Key(VK_RETURN, backend::kShift); }, bsUp, {}},
      {"escape", [&] { Key(VK_ESCAPE); }, bsUp, {"Click", "Exit"}},
      {"accelerator", [&] { TypeChar('g'); }, bsUp, {"Click", "Exit"}},
      {"alt accelerator", [&] { TypeChar('g', backend::kAlt); }, bsUp, {"Click", "Exit"}},
  });
  // A handled dialog key says so; a dialog character leaves the result alone.
  EXPECT_EQ(b->Perform(CM_DIALOGKEY, VK_RETURN, 0), 1);
  EXPECT_EQ(b->Perform(CM_DIALOGKEY, VK_SPACE, 0), 0);
  EXPECT_EQ(b->Perform(CM_DIALOGCHAR, 'g', 0), 0);
  // Two clicks from the three messages above: Return and the letter g clicked, the space did not.
  EXPECT_EQ(Events(), (TEvents{"Click", "Exit", "Click", "Exit"}));
  // The caption is still set, but with only the glyph displayed its accelerator no longer clicks.
  b->SetDisplayMode(dmGlyphOnly);
  TypeChar('g');
  b->SetDefault(false);
  Key(VK_RETURN);
  EXPECT_TRUE(Events().empty());
}

TEST_F(ShapedButtonBehaviour, ADoubleClickOnALatchedButtonReportsItselfTwice) {
  MoveTo(b, 10, 10);
  Events();
  DoubleClick(b, 10, 10);
  // Counts in the log itself, without emptying it; the call to Events() further down does that
  // before the second count.
  EXPECT_EQ(std::count(events.begin(), events.end(), "DblClick"), 1);
  b->SetGroupIndex(1);
  b->SetDown(true);
  Events();
  // Keeps the second double click apart in time from the first.
  hb->AdvanceClock(1000);
  DoubleClick(b, 10, 10);
  EXPECT_EQ(std::count(events.begin(), events.end(), "DblClick"), 2);
}

TEST_F(ShapedButtonBehaviour, DisablingWhilePressedCancelsThePress) {
  // Disabling drops the press without firing an event, so the later release finds nothing to
  // finish. Once enabled the button shows bsUp, although the pointer has not moved off it.
  Run({
      {"pressed", [&] { Press(b, 10, 10); }, bsDownHot, {"Enter", "Down"}},
      {"disabled", [&] { b->SetEnabled(false); }, bsDisabled, {}},
      {"released", [&] { Release(); }, bsDisabled, {}},
      {"enabled", [&] { b->SetEnabled(true); }, bsUp, {}},
  });
  EXPECT_FALSE(b->MouseCapture());
  // A latched button comes back latched.
  b->SetGroupIndex(1);
  b->SetDown(true);
  b->SetEnabled(false);
  EXPECT_EQ(b->State(), bsDisabled);
  b->SetEnabled(true);
  EXPECT_EQ(b->State(), bsExclusive);
}

TEST_F(ShapedButtonBehaviour, ADisabledMemberStaysDisabledWhenAnotherGoesDown) {
  auto* other = Button(120, 40, 60, 30);
  for (TBMShapedButton* x : {b, other}) x->SetGroupIndex(1);
  other->SetDown(true);
  other->SetEnabled(false);
  b->SetDown(true);
  EXPECT_FALSE(other->Down());
  // The group takes away the latch, but the look must stay bsDisabled and not fall back to bsUp.
  EXPECT_EQ(other->State(), bsDisabled);
}

TEST_F(ShapedButtonBehaviour, RepeatsFollowTheVirtualClockWhileThePointerStays) {
  b->SetRepeating(true);
  int clicks = 0;
  // Replaces the logging handler, so clicks are counted here and no longer reach the log.
  b->OnClick = [&](TObject*) { ++clicks; };
  Press(b, 10, 10);
  EXPECT_EQ(clicks, 1);  // on the press
  RunFor(399);
  EXPECT_EQ(clicks, 1);
  RunFor(1);
  EXPECT_EQ(clicks, 2);  // RepeatDelay after the press
  RunFor(200);
  EXPECT_EQ(clicks, 4);  // then every RepeatInterval
  Release();
  EXPECT_EQ(clicks, 5);  // and once more for the release on the button
  RunFor(500);
  EXPECT_EQ(clicks, 5);
  // Moving off the button part ends the repeats until the next press.
  Press(b, 10, 10);
  RunFor(400);
  // The new press made it 6 and the first repeat, 400 ms later, 7.
  EXPECT_EQ(clicks, 7);
  MoveOutside();
  RunFor(100);
  MoveTo(b, 10, 10);
  // With the 100 ms spent outside this makes 400 ms, long enough for a first repeat if coming back
  // had started the wait again.
  RunFor(300);
  EXPECT_EQ(clicks, 7);
  EXPECT_FALSE(b->RepeatRunning());
  Release();
  // The ended repeats do not cancel the press: a release on the button still clicks.
  EXPECT_EQ(clicks, 8);
}

TEST_F(ShapedButtonBehaviour, ARepeatClickThatDisablesTheButtonStopsTheRepeats) {
  b->SetRepeating(true);
  int clicks = 0;
  b->OnClick = [&](TObject*) {
    // Disables the button from inside a repeat's own click: the press is click 1, the repeat after
    // 400 ms click 2, and the next one click 3.
    if (++clicks == 3) b->SetEnabled(false);
  };
  Press(b, 10, 10);
  RunFor(600);
  EXPECT_EQ(clicks, 3);
  EXPECT_EQ(b->State(), bsDisabled);
  EXPECT_FALSE(b->RepeatRunning());
  Release();
  EXPECT_EQ(clicks, 3);
  // Enabled again, the next press repeats again.
  b->SetEnabled(true);
  Press(b, 10, 10);
  RunFor(400);
  // The count goes on from 3: the press makes 4 and the first repeat 5. The handler's test for 3
  // cannot hold again.
  EXPECT_EQ(clicks, 5);
  Release();
}

// The button hands its modal result to the form before OnClick runs, so the handler's mrCancel
// replaces mrOk. Without a handler mrOk stands.
TEST_F(ShapedButtonBehaviour, TheModalResultIsTheFormsBeforeOnClickOnly) {
  TForm* dialog = NewForm(150, 150, 200, 120);
  auto* ok = Make<TBMShapedButton>(dialog, 20, 20, 60, 30);
  ok->SetModalResult(mrOk);
  ok->OnClick = [&](TObject*) { dialog->SetModalResult(mrCancel); };
  // Has to be set up before ShowModal, which returns only once this click has ended the dialog.
  WhileModal([&] {
    const TPoint p = At(ok, 10, 10);
    hb->Click(p.x, p.y);
  });
  EXPECT_EQ(dialog->ShowModal(), mrCancel);
  ok->OnClick = nullptr;
  WhileModal([&] {
    const TPoint p = At(ok, 10, 10);
    hb->AdvanceClock(1000);
    hb->Click(p.x, p.y);
  });
  EXPECT_EQ(dialog->ShowModal(), mrOk);
}

TEST_F(ShapedButtonBehaviour, AHandlerMayFreeTheButton) {
  // Each handler frees the button in the middle of the input that fired it; nothing of the
  // button is touched afterwards (AddressSanitizer watches) and the form goes on.
  struct Case {
    const char* What;
    // Arm hangs the freeing function on one event. The handlers capture it by value, because Arm's
    // parameter is gone by the time they run.
    std::function<void(TBMShapedButton*, std::function<void()>)> Arm;
    std::function<void(TBMShapedButton*)> Input;
  };
  using TFree = std::function<void()>;
  // OnMouseExit appears four times because it is reached in four ways: by moving away, in a click,
  // by a cancelled press and by a right release.
  const Case cases[] = {
      {"OnMouseEnter",
       [](TBMShapedButton* x, TFree F) { x->OnMouseEnter = [F](TObject*) { F(); }; },
       [&](TBMShapedButton* x) { MoveTo(x, 10, 10); }},
      {"OnMouseExit", [](TBMShapedButton* x, TFree F) { x->OnMouseExit = [F](TObject*) { F(); }; },
       [&](TBMShapedButton* x) {
         MoveTo(x, 10, 10);
         MoveOutside();
       }},
      {"OnMouseDown",
       [](TBMShapedButton* x, TFree F) {
         x->OnMouseDown = [F](TObject*, TMouseButton, TShiftState, int, int) { F(); };
       },
       [&](TBMShapedButton* x) { Click(x, 10, 10); }},
      {"OnMouseUp",
       [](TBMShapedButton* x, TFree F) {
         x->OnMouseUp = [F](TObject*, TMouseButton, TShiftState, int, int) { F(); };
       },
       [&](TBMShapedButton* x) { Click(x, 10, 10); }},
      {"OnMouseExit of a click",
       [](TBMShapedButton* x, TFree F) { x->OnMouseExit = [F](TObject*) { F(); }; },
       [&](TBMShapedButton* x) { Click(x, 10, 10); }},
      {"OnMouseExit of a cancelled press",
       [](TBMShapedButton* x, TFree F) { x->OnMouseExit = [F](TObject*) { F(); }; },
       [&](TBMShapedButton* x) {
         Press(x, 10, 10);
         x->Perform(WM_CANCELMODE, 0, 0);
         Release();
       }},
      {"OnMouseExit of a right release",
       [](TBMShapedButton* x, TFree F) { x->OnMouseExit = [F](TObject*) { F(); }; },
       [&](TBMShapedButton* x) {
         MoveTo(x, 10, 10);
         Press(x, 10, 10, backend::MouseButton::Right);
         Release(backend::MouseButton::Right);
       }},
      {"OnClick", [](TBMShapedButton* x, TFree F) { x->OnClick = [F](TObject*) { F(); }; },
       [&](TBMShapedButton* x) { Click(x, 10, 10); }},
      {"OnDblClick", [](TBMShapedButton* x, TFree F) { x->OnDblClick = [F](TObject*) { F(); }; },
       [&](TBMShapedButton* x) { DoubleClick(x, 10, 10); }},
  };
  // Each case puts a button of its own in the same place, and the form has to be empty after it.
  delete b;
  for (const Case& c : cases) {
    hb->AdvanceClock(1000);
    auto* x = Button(40, 40, 60, 30);
    c.Arm(x, [x] { delete x; });
    c.Input(x);
    // Delivers what is still queued, which must not reach the freed button.
    Pump();
    // Also shows that the handler ran at all: had the event not fired, the button would still be
    // counted.
    EXPECT_EQ(form->ControlCount(), 0) << c.What;
  }
}
