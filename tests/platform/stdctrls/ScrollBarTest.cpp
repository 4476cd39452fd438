// TScrollBar: range and position rules, the mouse on arrows, track and thumb, the keys, and
// the order of OnScroll and OnChange.
#include "platform/stdctrls/StdCtrls.h"
#include "tests/support/TestHost.h"

namespace {

class ScrollBarTest : public ControlTest {
 protected:
  TScrollBar* bar = nullptr;
  std::vector<std::string> log;
  void SetUp() override {
    ControlTest::SetUp();
    bar = Make<TScrollBar>(10, 10, 200, 16);
    bar->SetParams(100, 10, 170);
    bar->SetSmallChange(10);
    bar->SetLargeChange(20);
    bar->OnChange = [this](TObject*) { log.push_back("change " + IntToStr(bar->Position())); };
    bar->OnScroll = [this](TObject*, TScrollCode code, int& pos) {
      log.push_back("scroll " + IntToStr(code) + " " + IntToStr(pos));
    };
  }
};

TEST_F(ScrollBarTest, PositionStaysInRange) {
  bar->SetPosition(500);
  EXPECT_EQ(bar->Position(), 170);
  bar->SetPosition(-5);
  EXPECT_EQ(bar->Position(), 10);
  bar->SetMax(50);
  EXPECT_EQ(bar->Max(), 50);
  bar->SetMin(80);  // above Max: Max follows
  EXPECT_EQ(bar->Max(), 80);
  EXPECT_EQ(bar->Position(), 80);
  bar->SetParams(0, 0, 100);
  bar->SetPageSize(10);
  bar->SetPosition(100);
  EXPECT_EQ(bar->Position(), 91);  // the last page ends at Max
}

TEST_F(ScrollBarTest, ArrowsTrackAndKeys) {
  Click(bar, 5, 8);  // left arrow
  Click(bar, 195, 8);
  Click(bar, 195, 8);
  EXPECT_EQ(bar->Position(), 110);
  EXPECT_EQ(log[0], "scroll 0 90");
  EXPECT_EQ(log[1], "change 90");
  log.clear();
  Click(bar, 180, 8);  // the track right of the thumb
  EXPECT_EQ(bar->Position(), 130);
  bar->SetFocus();
  Key(VK_HOME);
  EXPECT_EQ(bar->Position(), 10);
  Key(VK_END);
  EXPECT_EQ(bar->Position(), 170);
  Key(VK_LEFT);
  EXPECT_EQ(bar->Position(), 160);
}

TEST_F(ScrollBarTest, DraggingTheThumbTracksAndAHandlerMayRound) {
  // A handler that rounds every position up to tens, detaching itself meanwhile.
  bar->OnChange = [this](TObject*) {
    TNotifyEvent self = bar->OnChange;
    bar->OnChange = nullptr;
    bar->SetPosition((bar->Position() + 9) / 10 * 10);
    bar->OnChange = self;
    log.push_back("change " + IntToStr(bar->Position()));
  };
  bar->SetPosition(10);
  const int thumbX = 16 + 4;
  Press(bar, thumbX, 8);
  MoveTo(bar, thumbX + 37, 8);
  Release();
  EXPECT_EQ(bar->Position() % 10, 0);
  EXPECT_GT(bar->Position(), 10);
  // A position set through the scroll message is rounded the same way.
  bar->Perform(CN_HSCROLL, MAKEWPARAM(SB_THUMBTRACK, 47), 0);
  EXPECT_EQ(bar->Position(), 50);
}

TEST_F(ScrollBarTest, HeldArrowRepeats) {
  Press(bar, 195, 8);
  RunFor(1000);
  Release();
  EXPECT_EQ(bar->Position(), 170);
  const int changes = static_cast<int>(std::count_if(
      log.begin(), log.end(), [](const std::string& s) { return s.rfind("change", 0) == 0; }));
  EXPECT_EQ(changes, 7);
}

}  // namespace
