// The flash timer: the phase steps of one tick after another, by hand and on the real thread.
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <thread>
#include <vector>

#include "components/shaped_button/BMFlashTimer.h"
#include "platform/backend/Backend.h"
#include "platform/controls/MessageLoop.h"
#include "platform/controls/TWinControl.h"

namespace {

// The flash part of a button, registered for its lifetime as a button registers itself.
class TFlasher : public TBMFlashFields {
 public:
  TFlasher() {
    StartFlashTimer();
    RegisterFlashButton(this);
  }
  ~TFlasher() {
    UnregisterFlashButton(this);
    StopFlashTimerWhenIdle();
  }
  // What a pointer entry does to these fields.
  void Enter(TButtonStatePlus State = bsHot) {
    FHighlighted = true;
    FFlashCountdown = 8;
    FState = State;
  }
  void Leave() { FState = bsUp; }
  int Phase() const { return FFlashPhase; }
  void SetFlashing(bool Value) { FFlashing = Value; }
  void SetDelays(int Flashed, int Flashing, int UnFlashed) {
    FFlashedDelay = Flashed;
    FFlashingDelay = Flashing;
    FUnFlashedDelay = UnFlashed;
  }
  void RepaintThrough(HWND Handle) { FRepaintHandle = Handle; }
};

// A windowed control that counts its repaint requests.
class TCountingControl : public TWinControl {
 public:
  using TWinControl::TWinControl;
  void Invalidate() override { ++Invalidations; }
  int Invalidations = 0;
};

// The ticks (counted from 1) at which a flasher's phase changed, with the new phase.
std::map<int, int> PhaseChanges(TFlasher& Flasher, int Ticks) {
  std::map<int, int> changes;
  for (int tick = 1; tick <= Ticks; ++tick) {
    const int before = Flasher.Phase();
    FlashTimerPass();
    if (Flasher.Phase() != before) changes[tick] = Flasher.Phase();
  }
  return changes;
}

class FlashByHand : public ::testing::Test {
 protected:
  void SetUp() override { SetFlashThreadEnabled(false); }
  void TearDown() override { SetFlashThreadEnabled(true); }
};

}  // namespace

TEST_F(FlashByHand, ThePhasesStepOnTheTicksTheirDelaysGive) {
  TFlasher button;
  button.Enter();
  // Entry waits 8 ticks; phases 1, 2 and 3 last 7 ticks each, phase 0 301.
  EXPECT_EQ(PhaseChanges(button, 335),
            (std::map<int, int>{{9, 1}, {16, 2}, {23, 3}, {30, 0}, {331, 1}}));
  // Delays assigned later (10 at least) make the phases longer.
  TFlasher slow;
  slow.SetDelays(10, 12, 20);
  slow.Enter(bsExclusiveHot);
  EXPECT_EQ(PhaseChanges(slow, 60), (std::map<int, int>{{9, 1}, {22, 2}, {33, 3}, {46, 0}}));
}

TEST_F(FlashByHand, OnlyAHotHighlightedFlashingButtonSteps) {
  TFlasher button;
  button.SetFlashing(false);
  button.Enter();
  EXPECT_TRUE(PhaseChanges(button, 400).empty());
  button.SetFlashing(true);  // the countdown of the entry was kept while not flashing
  EXPECT_EQ(PhaseChanges(button, 9), (std::map<int, int>{{9, 1}}));
  // Left: the phase stays where it was until the next hot period.
  button.Leave();
  EXPECT_TRUE(PhaseChanges(button, 400).empty());
  EXPECT_EQ(button.Phase(), 1);
  button.Enter(bsDown);  // pressed away from the pointer is not hot
  EXPECT_TRUE(PhaseChanges(button, 20).empty());
}

TEST_F(FlashByHand, TwoButtonsFlashIndependently) {
  TFlasher a, b;
  a.Enter();
  for (int i = 0; i < 5; ++i) FlashTimerPass();
  b.Enter();
  std::vector<int> aTicks, bTicks;
  for (int tick = 6; tick <= 30; ++tick) {
    const int pa = a.Phase(), pb = b.Phase();
    FlashTimerPass();
    if (a.Phase() != pa) aTicks.push_back(tick);
    if (b.Phase() != pb) bTicks.push_back(tick);
  }
  EXPECT_EQ(aTicks, (std::vector<int>{9, 16, 23, 30}));
  EXPECT_EQ(bTicks, (std::vector<int>{14, 21, 28}));
}

TEST_F(FlashByHand, RepaintsAreAskedForOnlyWhenThePhaseChanges) {
  TCountingControl control(nullptr);
  TFlasher button;
  button.RepaintThrough(control.Handle());
  control.Invalidations = 0;
  button.Enter();
  PhaseChanges(button, 335);
  EXPECT_EQ(control.Invalidations, 5);
  // A handle that has gone is dropped.
  auto gone = std::make_unique<TCountingControl>(nullptr);
  button.RepaintThrough(gone->Handle());
  gone.reset();
  button.Enter();
  EXPECT_EQ(PhaseChanges(button, 9).size(), 1u);
}

TEST_F(FlashByHand, TheTimerRunsFromTheFirstButtonToTheLast) {
  EXPECT_FALSE(FlashTimerStarted());
  {
    TFlasher first;
    EXPECT_TRUE(FlashTimerStarted());
    {
      TFlasher second;
      EXPECT_EQ(FlashButtonCount(), 2);
    }
    EXPECT_TRUE(FlashTimerStarted());
    EXPECT_EQ(FlashButtonCount(), 1);
  }
  EXPECT_FALSE(FlashTimerStarted());
  FlashTimerPass();  // nothing to do while stopped
  TFlasher again;
  EXPECT_TRUE(FlashTimerStarted());
  EXPECT_FALSE(FlashThreadRunning());
}

TEST(FlashThread, StartsWithTheFirstButtonAndIsJoinedWithTheLast) {
  ASSERT_TRUE(FlashThreadEnabled());
  for (int round = 0; round < 3; ++round) {
    auto button = std::make_unique<TFlasher>();
    EXPECT_TRUE(FlashThreadRunning());
    button.reset();
    EXPECT_FALSE(FlashThreadRunning());
    EXPECT_FALSE(FlashTimerStarted());
  }
  // Switched off and on while it runs.
  TFlasher button;
  SetFlashThreadEnabled(false);
  EXPECT_FALSE(FlashThreadRunning());
  SetFlashThreadEnabled(true);
  EXPECT_TRUE(FlashThreadRunning());
}

TEST(FlashThread, HotButtonsFlashOnTheThreadWhileOthersComeAndGo) {
  backend::CurrentBackend();  // the thread's repaint requests wake the loop of this backend
  TCountingControl control(nullptr);
  TFlasher a, b;
  a.RepaintThrough(control.Handle());
  a.Enter();
  b.Enter(bsDownHot);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  int made = 0;
  while ((a.Phase() < 2 || b.Phase() < 2) && std::chrono::steady_clock::now() < deadline) {
    auto passerBy = std::make_unique<TFlasher>();
    passerBy->Enter();
    ++made;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    UpdatePendingPaints();  // the GUI thread takes the queued repaint requests
  }
  EXPECT_GE(a.Phase(), 2);
  EXPECT_GE(b.Phase(), 2);
  EXPECT_GT(made, 0);
  UpdatePendingPaints();
  EXPECT_GE(control.Invalidations, 2);
}
