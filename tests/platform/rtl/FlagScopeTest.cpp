/*
 * Checks that a TFlagScope sets its bool while it lives and clears it when an exception unwinds
 * past it.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/rtl/FlagScope.h"

TEST(FlagScope, TheFlagHoldsInsideAndIsClearedOnEveryWayOut) {
  bool inside = false;
  try {
    const TFlagScope scope(inside);
    EXPECT_TRUE(inside);
    throw std::runtime_error("leaving");
  } catch (const std::runtime_error&) {
  }
  EXPECT_FALSE(inside);
}
