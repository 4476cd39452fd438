// TSpeedButton: clicks, grouping with Down and AllowAllUp, the disabled look, NumGlyphs, and
// the drag events a drop target needs.
#include "platform/stdctrls/StdCtrls.h"
#include "tests/support/TestHost.h"

namespace {

class SpeedButtonTest : public ControlTest {};

TEST_F(SpeedButtonTest, ClickAndPressedLook) {
  auto* b = Make<TSpeedButton>(10, 10, 23, 22);
  int clicks = 0;
  b->OnClick = [&](TObject*) { ++clicks; };
  Press(b, 5, 5);
  EXPECT_EQ(b->State(), bsDown);
  MoveTo(b, 100, 100);
  EXPECT_EQ(b->State(), bsUp);
  Release();
  EXPECT_EQ(clicks, 0);
  Click(b, 5, 5);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(b->State(), bsUp);
  b->SetEnabled(false);
  Click(b, 5, 5);
  EXPECT_EQ(clicks, 1);
}

TEST_F(SpeedButtonTest, GroupKeepsOneDown) {
  auto* text = Make<TSpeedButton>(4, 4, 23, 22);
  auto* hex = Make<TSpeedButton>(29, 4, 23, 22);
  text->SetGroupIndex(1);
  hex->SetGroupIndex(1);
  text->SetDown(true);
  EXPECT_EQ(text->State(), bsExclusive);
  Click(hex, 5, 5);
  EXPECT_TRUE(hex->Down());
  EXPECT_FALSE(text->Down());
  // Without AllowAllUp the down button stays down when clicked again.
  int clicks = 0;
  hex->OnClick = [&](TObject*) { ++clicks; };
  Click(hex, 5, 5);
  EXPECT_TRUE(hex->Down());
  EXPECT_EQ(clicks, 1);
  hex->SetAllowAllUp(true);
  EXPECT_TRUE(text->AllowAllUp());
  Click(hex, 5, 5);
  EXPECT_FALSE(hex->Down());
  // A button without a group never stays down.
  auto* plain = Make<TSpeedButton>(60, 4, 23, 22);
  plain->SetDown(true);
  EXPECT_FALSE(plain->Down());
}

TEST_F(SpeedButtonTest, NumGlyphsFromTheGlyphStrip) {
  auto* b = Make<TSpeedButton>(10, 10, 40, 30);
  TBitmap strip(32, 16);
  b->SetGlyph(&strip);
  EXPECT_EQ(b->NumGlyphs(), 2);
  TBitmap odd(20, 20);
  b->SetGlyph(&odd);
  EXPECT_EQ(b->NumGlyphs(), 1);
}

TEST_F(SpeedButtonTest, DragOverAndDropReachTheButton) {
  auto* source = Make<TLabel>(100, 100, 60, 16);
  source->SetCaption("drag me");
  source->SetDragMode(dmAutomatic);
  auto* b = Make<TSpeedButton>(10, 10, 40, 30);
  std::vector<TDragState> states;
  TObject* dropped = nullptr;
  b->OnDragOver = [&](TObject*, TObject*, int, int, TDragState s, bool&) { states.push_back(s); };
  b->OnDragDrop = [&](TObject*, TObject* src, int, int) { dropped = src; };
  Press(source, 5, 5);
  MoveTo(source, 30, 5);
  MoveTo(b, 10, 10);
  MoveTo(b, 12, 12);
  Release();
  ASSERT_FALSE(states.empty());
  EXPECT_EQ(states.front(), dsDragEnter);
  EXPECT_EQ(dropped, source);
}

}  // namespace
