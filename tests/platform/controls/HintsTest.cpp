// Hints after a rest of the pointer, and what makes them go.
#include "platform/controls/Hints.h"
#include "tests/support/TestHost.h"

namespace {

// Rests the simulated pointer over controls and advances the virtual clock to see when the hint
// window appears and what takes it away. RestOver does the move, the wait and the pumping; the
// second control has no hint text, so resting there clears a shown hint and makes the next move
// onto the first a fresh entry. TearDown cancels any hint while the host is still up.
class HintTest : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    form = NewForm(100, 100, 300, 200);
    // The part before the bar is what the hint window shows; the long part does not appear in it.
    withHint = Add(10, "Short|The long part");
    other = Add(150, "");
    form->Show();
    Pump();
  }
  void TearDown() override {
    CancelHint();
    HostTest::TearDown();
  }
  TCustomControl* Add(int Left, const char* Hint) {
    auto* s = new TCustomControl(form);
    s->SetParent(form);
    s->SetBounds(Left, 10, 100, 100);
    s->SetHint(Hint);
    return s;
  }
  void RestOver(TControl* C, int Ms) {
    MoveTo(C, 20, 20);
    hb->AdvanceClock(Ms);
    Pump();
  }
  TForm* form = nullptr;
  TCustomControl* withHint = nullptr;
  TCustomControl* other = nullptr;
};

}  // namespace

TEST_F(HintTest, AHintShowsAfterARestAndGoesWhenThePointerLeaves) {
  withHint->SetShowHint(true);
  RestOver(withHint, 100);
  EXPECT_EQ(ShownHintWindow(), nullptr);  // not yet
  // The rest now adds up to 100 + 500 = 600 ms, the time the other tests wait in one go.
  hb->AdvanceClock(500);
  Pump();
  THintWindow* w = ShownHintWindow();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Caption(), "Short");
  EXPECT_TRUE(hb->WindowVisible(w->Surface()->Window()));
  TPoint cursor = withHint->ClientToScreen({20, 20});
  EXPECT_EQ(w->Left(), cursor.x);
  EXPECT_GT(w->Top(), cursor.y);
  // The form below keeps the activation.
  EXPECT_EQ(hb->ActiveWindow(), WindowOf(form));
  RestOver(other, 10);
  EXPECT_EQ(ShownHintWindow(), nullptr);
}

TEST_F(HintTest, ShowHintComesFromTheParentWhileParentShowHintIsOn) {
  // ownShowHint counts only in the rows where parentShowHint is false.
  struct Case {
    bool formShowHint, parentShowHint, ownShowHint, shows;
  } cases[] = {
      {true, true, false, true},
      {false, true, false, false},
      {false, false, true, true},
      {true, false, false, false},
  };
  for (const Case& c : cases) {
    CancelHint();
    form->SetShowHint(c.formShowHint);
    if (c.parentShowHint) {
      withHint->SetParentShowHint(true);
    } else {
      // Setting the control's own value is enough to detach it from the parent: in the last row
      // the form shows hints but the control does not.
      withHint->SetShowHint(c.ownShowHint);
    }
    RestOver(other, 10);
    RestOver(withHint, 600);
    EXPECT_EQ(ShownHintWindow() != nullptr, c.shows)
        << c.formShowHint << c.parentShowHint << c.ownShowHint;
  }
}

TEST_F(HintTest, APressAKeyOrTheHidePauseEndAHint) {
  withHint->SetShowHint(true);
  for (int way = 0; way < 3; ++way) {
    RestOver(other, 10);
    RestOver(withHint, 600);
    ASSERT_NE(ShownHintWindow(), nullptr);
    if (way == 0) hb->Press();
    if (way == 1) hb->KeyDown(VK_SHIFT);
    // Reads the pause from the settings and goes 10 ms past it, so the test holds for other values
    // too.
    if (way == 2) hb->AdvanceClock(HintSettings().HintHidePause + 10);
    Pump();
    EXPECT_EQ(ShownHintWindow(), nullptr) << way;
    if (way == 0) hb->Release();
    if (way == 1) hb->KeyUp(VK_SHIFT);
    Pump();
  }
}
