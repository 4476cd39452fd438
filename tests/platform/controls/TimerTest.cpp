// Timers under the virtual clock of the headless backend.
#include "Probe.h"

namespace {

class TimerTest : public HostTest {};

TEST_F(TimerTest, TenMillisecondTimerTicksAHundredTimesASecondInOrderWithMessages) {
  TForm* f = ShowForm();
  std::vector<std::string> order;
  TTimer t(nullptr);
  t.SetInterval(10);
  int ticks = 0;
  std::int64_t start = hb->NowMs();
  t.OnTimer = [&](TObject*) {
    ++ticks;
    // Tick n must come exactly 10 * n ms after the start, so tick 50 at 500 ms; drift would show
    // at once.
    EXPECT_EQ(hb->NowMs() - start, 10 * ticks);
    // Posted rather than sent, so this handler finishes and records tick50 before the message is
    // delivered.
    if (ticks == 50) PostMessage(f->Handle(), WM_USER, 0, 0);
    order.push_back("tick" + std::to_string(ticks));
  };
  // The previous WindowProc is captured by value before the assignment replaces it, so messages
  // still reach the form.
  f->WindowProc = [&, old = f->WindowProc](TMessage& m) {
    if (m.Msg == WM_USER) order.push_back("user");
    old(m);
  };
  RunFor(1000);
  EXPECT_EQ(ticks, 100);
  // Stops the test here if the log is too short for the fixed indexes below.
  ASSERT_GE(order.size(), 52u);
  EXPECT_EQ(order[49], "tick50");
  EXPECT_EQ(order[50], "user");  // posted inside tick 50, delivered before tick 51
  EXPECT_EQ(order[51], "tick51");
}

TEST_F(TimerTest, NoTickAfterDisablingOrFreeingNotEvenOneAlreadyQueued) {
  ShowForm();
  int aTicks = 0, bTicks = 0;
  TTimer a(nullptr);
  // On the heap, unlike the others, so that the handler below can free it.
  auto* b = new TTimer(nullptr);
  a.SetInterval(10);
  b->SetInterval(10);
  a.OnTimer = [&](TObject*) { ++aTicks; };
  b->OnTimer = [&](TObject*) { ++bTicks; };
  // A third timer, due at the same moment and ticking first, switches the two off while
  // their ticks are already queued.
  TTimer killer(nullptr);
  killer.SetInterval(10);
  killer.OnTimer = [&](TObject*) {
    a.SetEnabled(false);
    delete b;
    b = nullptr;
    killer.SetEnabled(false);
  };
  // Armed for 5 ms, it falls due before the two 10 ms timers, although the clock jumps past all
  // three before any message is processed.
  killer.SetInterval(5);
  hb->AdvanceClock(10);  // all three are due; the killer is the oldest due
  Application->ProcessMessages();
  // Ten more intervals for the two timers, so a tick that was merely late would be counted too.
  hb->AdvanceClock(100);
  Application->ProcessMessages();
  EXPECT_EQ(aTicks, 0);
  EXPECT_EQ(bTicks, 0);
}

TEST_F(TimerTest, ReEnablingInsideOnTimerArmsOneFullIntervalWithoutABurst) {
  ShowForm();
  TTimer t(nullptr);
  t.SetInterval(100);
  std::vector<std::int64_t> at;
  std::int64_t start = hb->NowMs();
  t.OnTimer = [&](TObject*) {
    at.push_back(hb->NowMs() - start);
    t.SetEnabled(false);
    // The timer is off during this jump. Re-enabled at 100 + 350 = 450 ms, it must next tick at
    // 550, with nothing made up for the time between.
    hb->AdvanceClock(350);  // the handler takes long: three intervals pass
    t.SetEnabled(true);
  };
  RunFor(1000);
  ASSERT_GE(at.size(), 2u);
  EXPECT_EQ(at[0], 100);
  EXPECT_EQ(at[1], 100 + 350 + 100);
}

TEST_F(TimerTest, ChangingTheIntervalRearmsFromNow) {
  ShowForm();
  TTimer t(nullptr);
  t.SetInterval(100);
  std::vector<std::int64_t> at;
  std::int64_t start = hb->NowMs();
  t.OnTimer = [&](TObject*) { at.push_back(hb->NowMs() - start); };
  hb->AdvanceClock(60);
  // Set 60 ms into the old interval: the new one counts from here, giving ticks at 90 and 120, and
  // the old tick at 100 must not come.
  t.SetInterval(30);
  RunFor(60);
  ASSERT_GE(at.size(), 2u);
  EXPECT_EQ(at[0], 90);
  EXPECT_EQ(at[1], 120);
}

TEST_F(TimerTest, TicksGoOnWhileTheFormIsMinimised) {
  TForm* f = ShowForm();
  TTimer t(f);
  t.SetInterval(10);
  int ticks = 0;
  t.OnTimer = [&](TObject*) { ++ticks; };
  // Minimised through the backend, not the form, so the form's state is checked only after the
  // messages are processed.
  hb->Minimize(f->Surface()->Window());
  Application->ProcessMessages();
  EXPECT_EQ(f->WindowState(), wsMinimized);
  RunFor(100);
  EXPECT_EQ(ticks, 10);
  hb->Restore(f->Surface()->Window());
  Application->ProcessMessages();
  EXPECT_EQ(f->WindowState(), wsNormal);
}

}  // namespace
