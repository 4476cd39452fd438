// TUpDown: steps by mouse and keys, the limits without and with Wrap, what OnChangingEx and
// OnClick receive, vetoes, and the auto-repeat while an arrow is held.
#include "platform/stdctrls/StdCtrls.h"
#include "tests/support/TestHost.h"

namespace {

class UpDownTest : public ControlTest {
 protected:
  TUpDown* ud = nullptr;
  std::vector<int> values;  // NewValue of every OnChangingEx
  std::vector<int> clicks;  // Button of every OnClick
  void SetUp() override {
    ControlTest::SetUp();
    ud = Make<TUpDown>(280, 152, 33, 49);
    ud->OnChangingEx = [this](TObject*, bool&, short v, TUpDownDirection) { values.push_back(v); };
    ud->OnClick = [this](TObject*, TUDBtnType b) { clicks.push_back(b); };
  }
  void ClickUp() { Click(ud, 16, 5); }
  void ClickDown() { Click(ud, 16, 44); }
};

TEST_F(UpDownTest, StopsAtLimitsWithoutWrapAndReportsNothingThere) {
  ud->SetMin(0);
  ud->SetMax(54);
  ud->SetPosition(53);
  ClickUp();
  ClickUp();
  ClickUp();
  EXPECT_EQ(ud->Position(), 54);
  EXPECT_EQ(values, (std::vector<int>{54}));
  EXPECT_EQ(clicks, (std::vector<int>{btNext, btNext, btNext}));
  ud->SetPosition(0);
  values.clear();
  ClickDown();
  EXPECT_EQ(ud->Position(), 0);
  EXPECT_TRUE(values.empty());
}

TEST_F(UpDownTest, IncrementStepsAndClampsToTheLimit) {
  ud->SetMin(5);
  ud->SetMax(200);
  ud->SetIncrement(5);
  ud->SetPosition(100);
  ClickUp();
  EXPECT_EQ(values, (std::vector<int>{105}));
  ud->SetPosition(198);
  ClickUp();
  EXPECT_EQ(ud->Position(), 200);
  ud->SetPosition(7);
  ClickDown();
  EXPECT_EQ(ud->Position(), 5);
  EXPECT_EQ(values, (std::vector<int>{105, 200, 5}));
}

TEST_F(UpDownTest, WrapGoesToTheOtherEnd) {
  ud->SetMin(0);
  ud->SetMax(3);
  ud->SetWrap(true);
  ud->SetPosition(3);
  ClickUp();
  EXPECT_EQ(ud->Position(), 0);
  ClickDown();
  EXPECT_EQ(ud->Position(), 3);
  EXPECT_EQ(values, (std::vector<int>{0, 3}));
}

TEST_F(UpDownTest, VetoKeepsPositionAndDirectionIsReported) {
  ud->SetPosition(10);
  std::vector<TUpDownDirection> dirs;
  ud->OnChangingEx = [&](TObject*, bool& allow, short, TUpDownDirection d) {
    dirs.push_back(d);
    allow = false;
  };
  ClickUp();
  ClickDown();
  EXPECT_EQ(ud->Position(), 10);
  EXPECT_EQ(dirs, (std::vector<TUpDownDirection>{updUp, updDown}));
}

TEST_F(UpDownTest, ArrowKeysStepWhenFocused) {
  ud->SetFocus();
  Key(VK_UP);
  Key(VK_UP);
  Key(VK_DOWN);
  Key(VK_RIGHT);
  EXPECT_EQ(ud->Position(), 2);
}

TEST_F(UpDownTest, AutoRepeatsWhileHeldOverTheArrow) {
  ud->SetMax(1000);
  Press(ud, 16, 5);
  EXPECT_EQ(ud->Position(), 1);
  RunFor(300);
  EXPECT_EQ(ud->Position(), 1);  // not before the first delay
  // To 1250 ms: the first repeat at 400 ms, then one every 100 ms up to 1200 ms.
  RunFor(950);
  const int held = ud->Position();
  EXPECT_EQ(held, 10);
  // Off the arrow the repeat pauses; released it stops.
  MoveTo(ud, 100, 100);
  RunFor(500);
  EXPECT_EQ(ud->Position(), held);
  Release();
  RunFor(500);
  EXPECT_EQ(ud->Position(), held);
  EXPECT_EQ(static_cast<int>(values.size()), held);
}

TEST_F(UpDownTest, NoValueOutsideTheRangeEverReachesAHandler) {
  ud->SetMin(-3);
  ud->SetMax(7);
  ud->SetIncrement(4);
  for (int i = 0; i < 6; ++i) ClickUp();
  for (int i = 0; i < 6; ++i) ClickDown();
  for (int v : values) {
    EXPECT_GE(v, -3);
    EXPECT_LE(v, 7);
  }
  EXPECT_EQ(values, (std::vector<int>{4, 7, 3, -1, -3}));
}

}  // namespace
