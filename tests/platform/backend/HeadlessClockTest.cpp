// The virtual clock and the event queue: waits jump the clock only when nothing is pending.
#include <gtest/gtest.h>

#include "TestEvents.h"

namespace backend {
namespace {

TEST(HeadlessClock, WaitWithNothingQueuedJumpsByTheTimeout) {
  HeadlessBackend b;
  Event e;
  EXPECT_EQ(b.NowMs(), 0);
  EXPECT_FALSE(b.WaitEvent(e, 10));
  EXPECT_FALSE(b.WaitEvent(e, 250));
  EXPECT_EQ(b.NowMs(), 260);
  // A wait without a limit finds the program idle: no input can arrive, so it returns at once
  // and time stands still.
  EXPECT_FALSE(b.InputCanArrive());
  EXPECT_FALSE(b.WaitEvent(e, -1));
  EXPECT_FALSE(b.WaitEvent(e, 0));
  EXPECT_EQ(b.NowMs(), 260);
}

TEST(HeadlessClock, QueuedEventsComeFirstWithoutTimePassing) {
  HeadlessBackend b;
  WindowId w = b.CreateWindow(WindowParams{"w", 0, 0, 10, 10, 0});
  b.AdvanceClock(40);
  b.RequestClose(w);
  b.RequestClose(w);
  Event e;
  ASSERT_TRUE(b.WaitEvent(e, 1000));
  EXPECT_EQ(e.type, EventType::CloseRequest);
  EXPECT_EQ(e.window, w);
  EXPECT_EQ(e.time_ms, 40);
  ASSERT_TRUE(b.WaitEvent(e, -1));
  EXPECT_EQ(b.NowMs(), 40);
  EXPECT_FALSE(b.PollEvent(e));
  EXPECT_FALSE(b.WaitEvent(e, 1000));
  EXPECT_EQ(b.NowMs(), 1040);
}

TEST(HeadlessClock, WakeEndsTheNextWaitWithoutMovingTheClock) {
  HeadlessBackend b;
  Event e;
  b.Wake();
  EXPECT_FALSE(b.WaitEvent(e, 500));
  EXPECT_EQ(b.NowMs(), 0);
  EXPECT_FALSE(b.WaitEvent(e, 500));  // the wake was used up
  EXPECT_EQ(b.NowMs(), 500);
}

TEST(HeadlessClock, TenMillisecondWaitsMakeOneSecondInAHundredSteps) {
  HeadlessBackend b;
  Event e;
  int waits = 0;
  while (b.NowMs() < 1000) {
    EXPECT_FALSE(b.WaitEvent(e, 10));
    ++waits;
  }
  EXPECT_EQ(waits, 100);
  EXPECT_EQ(b.NowMs(), 1000);
}

}  // namespace
}  // namespace backend
