/*
 * Checks the range, coverage and repeatability of the random numbers.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/rtl/Random.h"

TEST(Random, StaysInRangeAndReachesEveryValue) {
  Randomize();
  std::vector<int> seen(7, 0);
  // With 2000 draws, the chance that a given one of the seven values never appears is (6/7)^2000,
  // practically zero, so the random seed does not make the test flaky.
  for (int i = 0; i < 2000; ++i) {
    int r = Random(7);
    ASSERT_GE(r, 0);
    ASSERT_LT(r, 7);
    ++seen[static_cast<size_t>(r)];
    double x = Random();
    ASSERT_GE(x, 0.0);
    ASSERT_LT(x, 1.0);
  }
  for (int count : seen) EXPECT_GT(count, 0);
  EXPECT_EQ(Random(1), 0);
  EXPECT_EQ(Random(0), 0);
  EXPECT_EQ(Random(-5), 0);
}

TEST(Random, AFixedSeedRepeatsTheSequence) {
  RandSeed(42);
  std::vector<int> first;
  for (int i = 0; i < 20; ++i) first.push_back(Random(1000));
  RandSeed(42);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(Random(1000), first[static_cast<size_t>(i)]);
}
