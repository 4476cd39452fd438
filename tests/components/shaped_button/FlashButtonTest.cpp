// Shaped buttons on the flash timer: by hand from a real pointer entry, and on the real thread
// while other buttons come and go.
#include <chrono>
#include <thread>

#include "ShapedButtonHost.h"

namespace {

class FlashButtonByHand : public ShapedButtonTest {};

class FlashButtonThread : public ControlTest {};

}  // namespace

TEST_F(FlashButtonByHand, AnEnteredButtonStepsOnTheNinthTickAndRepaintsOnlyThen) {
  auto* b = Make<TBMShapedButton>(20, 20, 60, 30);
  MoveTo(b, 10, 10);
  ASSERT_TRUE(b->Highlighted());
  std::vector<int> changes;
  for (int tick = 1; tick <= 335; ++tick) {
    const int before = b->FlashPhase();
    FlashTimerPass();
    // No repaint is asked for between the phase changes.
    EXPECT_EQ(PaintsPending(), b->FlashPhase() != before) << "tick " << tick;
    Pump();
    if (b->FlashPhase() != before) changes.push_back(tick);
  }
  EXPECT_EQ(changes, (std::vector<int>{9, 16, 23, 30, 331}));
  // Away from the button the phase stays.
  MoveTo(form, 5, 5);
  const int phase = b->FlashPhase();
  for (int tick = 0; tick < 400; ++tick) FlashTimerPass();
  EXPECT_EQ(b->FlashPhase(), phase);
}

TEST_F(FlashButtonThread, HotButtonsFlashWhileOthersAreMadePaintedAndFreed) {
  ASSERT_TRUE(FlashThreadEnabled());
  auto* a = Make<TBMShapedButton>(20, 20, 60, 30);
  auto* b = Make<TBMShapedButton>(100, 20, 60, 30);
  b->SetFlashingDelay(10);
  ASSERT_TRUE(FlashThreadRunning());
  MoveTo(a, 10, 10);
  b->Perform(CM_MOUSEENTER, 0, reinterpret_cast<LPARAM>(b));  // hot as well, without moving
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  int made = 0;
  while ((a->FlashPhase() < 2 || b->FlashPhase() < 2) &&
         std::chrono::steady_clock::now() < deadline) {
    auto* passer = Make<TBMShapedButton>(20, 80, 40, 30);
    passer->SetCaption("x");
    Pump();  // painted, with the repaints the thread asked for
    delete passer;
    ++made;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_GE(a->FlashPhase(), 2);
  EXPECT_GE(b->FlashPhase(), 2);
  EXPECT_GT(made, 0);
  delete a;
  delete b;
  Pump();
  EXPECT_FALSE(FlashThreadRunning());
}
