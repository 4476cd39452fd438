// TTrevalo on a real form on the headless backend: properties, whole runs read through the
// window's shape after every tick, the run state machine, and the waits of Close().
#include "components/window_animation/Trevalo.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "tests/support/TestHost.h"

using namespace trevalo;

namespace {

constexpr int kW = 670, kH = 407;

class TrevaloTest : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    FForm = NewForm(20, 30, kW, kH);
    FTrevalo = new TTrevalo(FForm);
    FTimer = dynamic_cast<TTimer*>(FTrevalo->Components(0));
    ASSERT_NE(FTimer, nullptr);
    // After every tick: the frame counter and the window's shape.
    FTick = FTimer->OnTimer;
    FTimer->OnTimer = [this](TObject* Sender) {
      FTick(Sender);
      FTicks.push_back(FTimer->Tag());
      FShapes.push_back(WindowShape(FForm->Handle()));
      if (AfterTick) AfterTick();
    };
  }
  // Runs the loop until the run in progress has ended.
  void FinishRun() {
    for (int guard = 0; FTimer->Enabled() && guard < 1000; ++guard) Application->HandleMessage();
    ASSERT_FALSE(FTimer->Enabled());
  }
  void RunTicks(int count) {
    const std::size_t until = FTicks.size() + count;
    while (FTicks.size() < until && FTimer->Enabled()) Application->HandleMessage();
  }
  std::optional<Region> Shape() { return WindowShape(FForm->Handle()); }
  Region Frame(int type, int steps, int n, bool closing) {
    TRunGeometry g;
    g.RunTyp = type;
    g.W = kW;
    g.H = kH;
    g.W2 = kW / 2;
    g.H2 = kH / 2;
    g.Growth = TypValues(type, steps, steps, kW, kH, g.W2, g.H2);
    HRGN r = BuildFrame(g, n, closing);
    Region copy = *r;
    DeleteObject(r);
    return copy;
  }

  TForm* FForm = nullptr;
  TTrevalo* FTrevalo = nullptr;
  TTimer* FTimer = nullptr;
  TNotifyEvent FTick;
  std::vector<int> FTicks;
  std::vector<std::optional<Region>> FShapes;
  std::function<void()> AfterTick;
};

}  // namespace

TEST_F(TrevaloTest, PropertiesAfterConstructionAndTheirWriters) {
  EXPECT_EQ(FTrevalo->Typ(), 0);
  EXPECT_EQ(FTrevalo->Steps(), 100);
  EXPECT_EQ(FTimer->Interval(), 10u);
  EXPECT_FALSE(FTimer->Enabled());
  struct Case {
    int value, typ;
  } typs[] = {{55, 0}, {-1, 0}, {54, 54}, {1, 1}, {0, 0}, {1000, 0}, {27, 27}};
  for (const Case& c : typs) {
    FTrevalo->SetTyp(c.value);
    EXPECT_EQ(FTrevalo->Typ(), c.typ) << c.value;
  }
  struct StepCase {
    int value, steps;
  } steps[] = {{3, 5}, {250, 200}, {5, 5}, {200, 200}, {60, 60}, {-7, 5}};
  for (const StepCase& c : steps) {
    FTrevalo->SetSteps(c.value);
    EXPECT_EQ(FTrevalo->Steps(), c.steps) << c.value;
  }
}

TEST_F(TrevaloTest, WholeShowAndCloseRunThroughTheWindowShape) {
  FTrevalo->SetTyp(4);
  FForm->OnShow = [this](TObject*) { FTrevalo->Show(); };
  FForm->Show();
  ASSERT_TRUE(FTimer->Enabled());
  ASSERT_TRUE(Shape().has_value());
  EXPECT_EQ(*Shape(), Region::FromRect(0, 0, 1, 1));  // one pixel until the first frame
  FinishRun();
  ASSERT_EQ(FTicks.size(), 100u);
  for (int n = 1; n < 100; ++n) {
    EXPECT_EQ(FTicks[n - 1], n);
    ASSERT_TRUE(FShapes[n - 1].has_value()) << n;
    EXPECT_EQ(*FShapes[n - 1], Frame(4, 100, n, false)) << "show frame " << n;
  }
  EXPECT_FALSE(FShapes.back().has_value());  // the window is whole again
  EXPECT_FALSE(Shape().has_value());
  EXPECT_FALSE(FTrevalo->IsClosed());

  FTicks.clear();
  FShapes.clear();
  const std::int64_t before = hb->NowMs();
  FTrevalo->Close();
  // The wait blocked in the loop until each tick: the virtual clock moves only while waiting.
  EXPECT_EQ(hb->NowMs() - before, 50 * 10);
  ASSERT_EQ(FTicks.size(), 50u);
  for (std::size_t i = 0; i < FTicks.size(); ++i) {
    const int n = 2 * static_cast<int>(i + 1);
    EXPECT_EQ(FTicks[i], n);
    ASSERT_TRUE(FShapes[i].has_value());
    EXPECT_EQ(*FShapes[i], Frame(4, 100, n, true)) << "close frame " << n;
  }
  EXPECT_TRUE(FTrevalo->IsClosed());
  EXPECT_TRUE(Shape().has_value());  // left in the shape of the last frame
  EXPECT_TRUE(FTrevalo->IsClosed());

  FTrevalo->Show();  // the next show run clears it and starts from one pixel
  EXPECT_FALSE(FTrevalo->IsClosed());
  EXPECT_EQ(*Shape(), Region::FromRect(0, 0, 1, 1));
}

TEST_F(TrevaloTest, RunLengthsOfTheComponent) {
  struct Case {
    int type, steps, showTicks, closeTicks;
  } cases[] = {{1, 100, 100, 50}, {12, 100, 50, 25},   {24, 100, 67, 34},
               {4, 3, 5, 3},      {29, 250, 200, 100}, {19, 60, 30, 15}};
  for (const Case& c : cases) {
    FTrevalo->SetTyp(c.type);
    FTrevalo->SetSteps(c.steps);
    FTicks.clear();
    FTrevalo->Show();
    FinishRun();
    EXPECT_EQ(static_cast<int>(FTicks.size()), c.showTicks) << "type " << c.type;
    FTicks.clear();
    FTrevalo->Close();
    EXPECT_EQ(static_cast<int>(FTicks.size()), c.closeTicks) << "type " << c.type;
    EXPECT_TRUE(FTrevalo->IsClosed());
  }
}

TEST_F(TrevaloTest, TypZeroDrawsARealTypeForEveryRun) {
  FTrevalo->SetTyp(0);
  FTrevalo->SetSteps(5);
  std::vector<Region> firstFrames;
  for (int type = 1; type <= kTypeCount; ++type) firstFrames.push_back(Frame(type, 5, 1, false));
  for (int run = 0; run < 20; ++run) {
    FShapes.clear();
    FTrevalo->Show();
    FinishRun();
    ASSERT_FALSE(FShapes.empty());
    ASSERT_TRUE(FShapes.front().has_value());
    bool known = false;
    for (const Region& r : firstFrames) known = known || r == *FShapes.front();
    EXPECT_TRUE(known) << "run " << run;
  }
  EXPECT_EQ(FTrevalo->Typ(), 0);
}

TEST_F(TrevaloTest, CloseDuringAShowRunContinuesFromItsFrame) {
  FTrevalo->SetTyp(7);
  FTrevalo->Show();
  RunTicks(10);
  ASSERT_EQ(FTimer->Tag(), 10);
  FTrevalo->Show();  // a run is in progress: nothing restarts
  RunTicks(1);
  EXPECT_EQ(FTimer->Tag(), 11);
  FShapes.clear();
  FTicks.clear();
  FTrevalo->Close();
  // n = 13, 15, ..., 99, 101: steps of two from the current frame, every frame inverted.
  ASSERT_EQ(FTicks.size(), 45u);
  EXPECT_EQ(FTicks.front(), 13);
  EXPECT_EQ(FTicks.back(), 101);
  EXPECT_EQ(*FShapes.front(), Frame(7, 100, 13, true));
  EXPECT_TRUE(FTrevalo->IsClosed());
}

TEST_F(TrevaloTest, StepsChangedDuringARunMoveItsEnd) {
  FTrevalo->SetTyp(4);
  FTrevalo->Show();
  RunTicks(10);
  FTrevalo->SetSteps(20);
  FinishRun();
  ASSERT_EQ(FTicks.size(), 20u);
  // The growth stays that of 100 steps.
  EXPECT_EQ(*FShapes[18], Frame(4, 100, 19, false));
}

TEST_F(TrevaloTest, ShowLockLeavesOnePixelAndStartsNoRun) {
  FTrevalo->ShowLock();
  EXPECT_EQ(*Shape(), Region::FromRect(0, 0, 1, 1));
  EXPECT_FALSE(FTimer->Enabled());
}

TEST_F(TrevaloTest, MinimisedOwnerStartsNoRunAndCloseReturnsAtOnce) {
  FForm->Show();
  FForm->SetWindowState(wsMinimized);
  FTrevalo->Show();
  EXPECT_FALSE(FTimer->Enabled());
  FTrevalo->Close();
  EXPECT_FALSE(FTimer->Enabled());
  EXPECT_FALSE(FTrevalo->IsClosed());
  // The close request did not stay behind: the next run is a show run from one pixel.
  FForm->SetWindowState(wsNormal);
  FTrevalo->Show();
  EXPECT_EQ(*Shape(), Region::FromRect(0, 0, 1, 1));
}

TEST_F(TrevaloTest, RunStartedBeforeMinimisingPlaysOnAsACloseRun) {
  FTrevalo->SetTyp(1);
  FForm->Show();
  FTrevalo->Show();
  RunTicks(4);
  FForm->SetWindowState(wsMinimized);
  FTrevalo->Close();
  EXPECT_TRUE(FTrevalo->IsClosed());
  EXPECT_EQ(FTicks.back(), 100);
}

TEST_F(TrevaloTest, CloseWaitEndsWhenAHandlerStartsAShowRunAfterTheCloseRun) {
  FTrevalo->SetTyp(2);
  bool restarted = false;
  AfterTick = [&] {
    if (!restarted && FTrevalo->IsClosed()) {
      restarted = true;
      FTrevalo->Show();  // FClosed is false again and a show run plays
    }
  };
  FTrevalo->Close();
  EXPECT_TRUE(restarted);
  EXPECT_FALSE(FTimer->Enabled());  // returned once no run was in progress any more
  EXPECT_EQ(FTicks.size(), 50u + 100u);
  EXPECT_FALSE(Shape().has_value());
}

TEST_F(TrevaloTest, NestedCloseReturnsWithTheSameRun) {
  FTrevalo->SetTyp(5);
  TTimer* other = new TTimer(FForm);
  other->SetInterval(95);
  int nested = 0;
  other->OnTimer = [&](TObject*) {
    other->SetEnabled(false);
    FTrevalo->Close();  // waits in its own loop for the run the outer Close started
    nested = FTimer->Tag();
  };
  other->SetEnabled(true);
  FTrevalo->Close();
  EXPECT_EQ(nested, 100);
  EXPECT_EQ(FTicks.size(), 50u);
  EXPECT_TRUE(FTrevalo->IsClosed());
}

TEST_F(TrevaloTest, FreeingTheComponentWhileCloseWaitsEndsTheWait) {
  FTrevalo->SetTyp(3);
  FForm->Show();
  TTimer* killer = new TTimer(FForm);
  killer->SetInterval(95);
  killer->OnTimer = [&](TObject*) {
    killer->SetEnabled(false);
    delete FTrevalo;
    FTrevalo = nullptr;
  };
  killer->SetEnabled(true);
  FTrevalo->Close();  // returns without touching the freed component
  EXPECT_EQ(FTrevalo, nullptr);
  EXPECT_LT(FTicks.size(), 50u);
  EXPECT_FALSE(Shape().has_value());  // the half-closed window is whole again
}

TEST_F(TrevaloTest, FreeingTheOwnerWhileCloseWaitsEndsTheWait) {
  FTrevalo->SetTyp(8);
  FForm->Show();
  std::unique_ptr<TTimer> killer = std::make_unique<TTimer>(nullptr);
  killer->SetInterval(95);
  killer->OnTimer = [&](TObject*) {
    killer->SetEnabled(false);
    delete FForm;  // frees the component with it
    FForm = nullptr;
  };
  killer->SetEnabled(true);
  FTrevalo->Close();
  EXPECT_EQ(FForm, nullptr);
  EXPECT_LT(FTicks.size(), 50u);
}

using TrevaloOwner = HostTest;

TEST_F(TrevaloOwner, AnOwnerThatIsNoFormMakesItInert) {
  TComponent owner(nullptr);
  TTrevalo* t = new TTrevalo(&owner);
  t->Show();
  t->ShowLock();
  t->Close();
  EXPECT_FALSE(t->IsClosed());
  auto* timer = dynamic_cast<TTimer*>(t->Components(0));
  ASSERT_NE(timer, nullptr);
  EXPECT_FALSE(timer->Enabled());
}
