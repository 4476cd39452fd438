// Wake and PostEvent are the two calls other threads make.
#include <gtest/gtest.h>

#include <thread>

#include "TestEvents.h"

namespace backend {
namespace {

// Lets other threads wake or feed a backend set to block when idle, while the main thread sits in
// waits without a limit. A wake ends such a wait with false and no event, so the second test loops
// on events received, not on waits.
TEST(HeadlessThreads, WakeFromAnotherThreadEndsABlockedWait) {
  HeadlessBackend b;
  b.SetBlockWhenIdle(true);
  EXPECT_TRUE(b.InputCanArrive());
  std::thread other([&] { b.Wake(); });
  Event e;
  EXPECT_FALSE(b.WaitEvent(e, -1));  // returns once the other thread has woken it
  other.join();
  EXPECT_EQ(b.NowMs(), 0);
}

TEST(HeadlessThreads, EventsPostedFromManyThreadsAllArrive) {
  HeadlessBackend b;
  b.SetBlockWhenIdle(true);
  constexpr int kThreads = 4, kEach = 250;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&b, t] {
      for (int i = 0; i < kEach; ++i) {
        Event e;
        e.type = EventType::Expose;
        // Numbers are unique across threads: t = 2, i = 5 gives 505, so a lost or doubled event
        // shows in its slot.
        e.key = t * kEach + i;
        b.PostEvent(e);
        if (i % 50 == 0) b.Wake();
      }
    });
  }
  std::vector<int> seen(kThreads * kEach, 0);
  int received = 0;
  Event e;
  while (received < kThreads * kEach) {
    if (b.WaitEvent(e, -1)) {
      ++seen[static_cast<std::size_t>(e.key)];
      ++received;
    }
  }
  for (std::thread& t : threads) t.join();
  EXPECT_FALSE(b.PollEvent(e));
  for (int count : seen) EXPECT_EQ(count, 1);
}

}  // namespace
}  // namespace backend
