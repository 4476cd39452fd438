// TPressTracker: which part a press holds and whether the pointer is over it, the end of a
// press by release and by cancel, and the auto-repeat timing on the virtual clock.
#include "tests/support/TestHost.h"

namespace {

// Two parts side by side: part 0 is x 0..9, part 1 is x 10..19 (a row at y 0..9).
int TwoParts(TPoint P) {
  if (P.y < 0 || P.y >= 10 || P.x < 0 || P.x >= 20) return TPressTracker::kNoPart;
  return P.x / 10;
}

class PressTrackerTest : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    start = hb->NowMs();
    t.PartAt = TwoParts;
    t.OnChange = [this] { ++changes; };
    t.OnRepeat = [this](int Part) {
      steps.push_back(static_cast<int>(hb->NowMs() - start));
      parts.push_back(Part);
    };
  }
  TPressTracker t{{.FirstDelayMs = 400, .IntervalMs = 100}};
  std::int64_t start = 0;
  int changes = 0;
  std::vector<int> steps;  // virtual time of every repeat step since the test began
  std::vector<int> parts;
};

TEST_F(PressTrackerTest, PressHoldsItsPartAndLooksDownOnlyOverIt) {
  EXPECT_EQ(t.Press({30, 5}), TPressTracker::kNoPart);  // over no part nothing starts
  EXPECT_FALSE(t.Pressed());
  EXPECT_EQ(changes, 0);

  EXPECT_EQ(t.Press({12, 5}), 1);
  EXPECT_TRUE(t.Pressed());
  EXPECT_TRUE(t.Down(1));
  EXPECT_FALSE(t.Down(0));
  EXPECT_EQ(changes, 1);

  t.Move({15, 2});  // still over part 1: nothing to repaint
  EXPECT_EQ(changes, 1);
  t.Move({5, 5});  // over the other part the pressed one comes up, but stays held
  EXPECT_TRUE(t.Pressed());
  EXPECT_FALSE(t.Inside());
  EXPECT_FALSE(t.Down(0));
  EXPECT_EQ(t.Part(), 1);
  EXPECT_EQ(changes, 2);
  t.Move({19, 9});
  EXPECT_TRUE(t.Down(1));
  EXPECT_EQ(changes, 3);

  EXPECT_TRUE(t.Release({11, 1}));  // released over the pressed part: a click
  EXPECT_FALSE(t.Pressed());
  EXPECT_EQ(t.Part(), TPressTracker::kNoPart);
  EXPECT_EQ(changes, 4);
  EXPECT_FALSE(t.Release({11, 1}));  // nothing held any more

  t.Press({1, 1});
  EXPECT_FALSE(t.Release({12, 1}));  // released over another part: no click
  t.Press({1, 1});
  EXPECT_FALSE(t.Release({1, 40}));  // or over none
}

TEST_F(PressTrackerTest, PartsHandedInByTheOwner) {
  t.PartAt = nullptr;
  t.PressPart(7);
  EXPECT_TRUE(t.Down(7));
  t.MovePart(3);
  EXPECT_FALSE(t.Inside());
  t.MovePart(7);
  EXPECT_TRUE(t.Inside());
  EXPECT_TRUE(t.ReleasePart(7));
  t.PressPart(7);
  EXPECT_FALSE(t.ReleasePart(TPressTracker::kNoPart));
  t.PressPart(TPressTracker::kNoPart);
  EXPECT_FALSE(t.Pressed());
}

TEST_F(PressTrackerTest, CancelEndsThePressWithoutAClickAndStopsTheRepeats) {
  t.Press({2, 2});
  t.StartRepeat();
  EXPECT_TRUE(t.Repeating());
  t.Cancel();
  EXPECT_FALSE(t.Pressed());
  EXPECT_FALSE(t.Repeating());
  EXPECT_EQ(changes, 2);
  t.Cancel();  // nothing held: nothing changes
  EXPECT_EQ(changes, 2);
  RunFor(1000);
  EXPECT_TRUE(steps.empty());
}

TEST_F(PressTrackerTest, HotFollowsThePointerWhetherPressedOrNot) {
  EXPECT_FALSE(t.Hot());
  EXPECT_TRUE(t.SetHot(true));
  EXPECT_FALSE(t.SetHot(true));
  t.Press({2, 2});
  t.Cancel();
  EXPECT_TRUE(t.Hot());
  EXPECT_TRUE(t.SetHot(false));
  EXPECT_EQ(changes, 2);  // only the press and its end asked for a repaint
}

TEST_F(PressTrackerTest, RepeatsAfterTheFirstDelayThenEveryIntervalAndPausesOffThePart) {
  t.Press({2, 2});
  t.StartRepeat();
  RunFor(399);
  EXPECT_TRUE(steps.empty());
  RunFor(301);  // up to 700 ms
  EXPECT_EQ(steps, (std::vector<int>{400, 500, 600, 700}));
  EXPECT_EQ(parts, (std::vector<int>{0, 0, 0, 0}));
  t.Move({12, 2});  // over the other part: the repeats pause, the timer keeps its beat
  RunFor(300);
  EXPECT_EQ(steps.size(), 4u);
  t.Move({3, 3});
  RunFor(200);
  EXPECT_EQ(steps, (std::vector<int>{400, 500, 600, 700, 1100, 1200}));
  EXPECT_TRUE(t.Release({3, 3}));
  RunFor(500);
  EXPECT_EQ(steps.size(), 6u);
  EXPECT_FALSE(t.Repeating());
}

TEST_F(PressTrackerTest, StopOutsideEndsTheRepeatsForTheRestOfThePress) {
  t.SetRepeat({.FirstDelayMs = 400, .IntervalMs = 100, .StopOutside = true});
  t.Press({2, 2});
  t.StartRepeat();
  RunFor(500);
  EXPECT_EQ(steps, (std::vector<int>{400, 500}));
  t.Move({30, 2});
  RunFor(100);
  EXPECT_FALSE(t.Repeating());
  EXPECT_TRUE(t.Pressed());  // the press itself goes on
  t.Move({2, 2});
  RunFor(500);
  EXPECT_EQ(steps.size(), 2u);
  t.StartRepeat();  // the owner may start them again
  RunFor(400);
  EXPECT_EQ(steps, (std::vector<int>{400, 500, 1500}));
}

TEST_F(PressTrackerTest, EachTickLooksAgainAtThePartUnderAStillPointer) {
  // The parts move under the pointer (as a scroll bar's track does when the thumb passes it).
  int shift = 0;
  t.PartAt = [&](TPoint P) { return TwoParts({P.x + shift, P.y}); };
  t.Press({8, 2});
  t.StartRepeat();
  RunFor(400);
  EXPECT_EQ(steps.size(), 1u);
  const int before = changes;
  shift = 5;  // part 1 now lies under the pointer
  RunFor(100);
  EXPECT_EQ(steps.size(), 1u);
  EXPECT_FALSE(t.Inside());
  EXPECT_EQ(changes, before + 1);
}

TEST_F(PressTrackerTest, ANewIntervalAppliesFromTheNextTick) {
  t.Press({2, 2});
  t.StartRepeat();
  RunFor(500);
  t.SetRepeat({.FirstDelayMs = 400, .IntervalMs = 30});
  RunFor(160);
  EXPECT_EQ(steps, (std::vector<int>{400, 500, 600, 630, 660}));
}

}  // namespace
