// Pinning the clock: Now, Date and Time follow the function set for Now, and an empty one
// restores the wall clock.
#include <gtest/gtest.h>

#include <atomic>
#include <ctime>
#include <thread>

#include "platform/rtl/DateUtils.h"

namespace {

const TDateTime kPinned = EncodeDate(2004, 3, 5) + EncodeTime(21, 7, 9, 250);

// Sets `now` for the lifetime of the guard and puts back what was set before.
class NowGuard {
 public:
  explicit NowGuard(TNowFunction now) : previous_(SetNowFunction(std::move(now))) {}
  ~NowGuard() { SetNowFunction(std::move(previous_)); }

 private:
  TNowFunction previous_;
};

// The wall clock's date as the C library sees it.
TDateTime SystemToday() {
  const std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  return EncodeDate(static_cast<Word>(local.tm_year + 1900), static_cast<Word>(local.tm_mon + 1),
                    static_cast<Word>(local.tm_mday));
}

}  // namespace

TEST(NowFunction, DateAndTimeFollowThePinnedNow) {
  NowGuard pin([] { return kPinned; });
  EXPECT_EQ(Now(), kPinned);
  EXPECT_EQ(Date(), EncodeDate(2004, 3, 5));
  EXPECT_EQ(FormatDateTime("hh:nn:ss.zzz", Time()), "21:07:09.250");
  EXPECT_EQ(FormatDateTime("yyyy-mm-dd hh:nn:ss", Now()), "2004-03-05 21:07:09");
}

// Before 30 December 1899 the day still is the integral part: -1.25 is 29 December 06:00.
TEST(NowFunction, DateAndTimeOfAPinnedTimeBefore1900) {
  NowGuard pin([] { return -1.25; });
  EXPECT_EQ(Date(), -1);
  EXPECT_EQ(Time(), 0.25);
  EXPECT_EQ(FormatDateTime("yyyy-mm-dd hh:nn", Date()), "1899-12-29 00:00");
  EXPECT_EQ(ComposeDateTime(Date(), Time()), Now());
}

TEST(NowFunction, ReturnsThePreviousFunctionAndEmptyRestoresTheWallClock) {
  TNowFunction before = SetNowFunction([] { return 1.5; });
  EXPECT_FALSE(before) << "the wall clock is the default";
  TNowFunction first = SetNowFunction([] { return 2.25; });
  ASSERT_TRUE(first);
  EXPECT_EQ(first(), 1.5);
  EXPECT_EQ(Now(), 2.25);
  EXPECT_EQ(Date(), 2);
  EXPECT_EQ(Time(), 0.25);

  TNowFunction second = SetNowFunction(nullptr);
  ASSERT_TRUE(second);
  EXPECT_EQ(second(), 2.25);
  // Back on the wall clock (allowing for a run across midnight).
  const TDateTime today = Date();
  EXPECT_TRUE(today == SystemToday() || today + 1 == SystemToday()) << today;
  EXPECT_FALSE(SetNowFunction(nullptr)) << "nothing set after the restore";
}

TEST(NowFunction, OtherThreadsSeeTheOldOrTheNewFunctionWhileItChanges) {
  NowGuard pin([] { return 10.0; });
  std::atomic<bool> stop{false};
  std::atomic<int> calls{0}, bad{0};
  std::thread reader([&] {
    while (!stop) {
      const TDateTime t = Now();
      if (t != 10 && t != 20) ++bad;
      ++calls;
    }
  });
  for (int i = 0; i < 2000; ++i) {
    SetNowFunction([] { return 20.0; });
    SetNowFunction([] { return 10.0; });
  }
  stop = true;
  reader.join();
  EXPECT_EQ(bad, 0) << "of " << calls << " calls";
}
