// TSpeedButton: clicks, grouping with Down and AllowAllUp, the disabled look, NumGlyphs, the
// drag events a drop target needs, a press that starts a drag, and its published table.
#include "platform/backend/VirtualKeys.h"
#include "platform/stdctrls/StdCtrls.h"
#include "platform/stdctrls/StdCtrlsRegistration.h"
#include "platform/streaming/Streaming.h"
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

// A press that starts a drag never gets its release: the button comes up when the drag ends,
// dropped or cancelled, without a click; OnEndDrag already sees it up.
TEST_F(SpeedButtonTest, APressThatStartsADragComesBackUpWhenTheDragEnds) {
  auto* b = Make<TSpeedButton>(10, 10, 40, 30);
  auto* target = Make<TPanel>(200, 100, 80, 40);
  target->OnDragOver = [](TObject*, TObject*, int, int, TDragState, bool&) {};
  int clicks = 0, drops = 0;
  std::vector<TButtonState> atEnd;
  b->OnClick = [&](TObject*) { ++clicks; };
  b->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { b->BeginDrag(false); };
  b->OnEndDrag = [&](TObject*, TObject*, int, int) { atEnd.push_back(b->State()); };
  target->OnDragDrop = [&](TObject*, TObject*, int, int) { ++drops; };
  for (bool cancel : {false, true}) {
    SCOPED_TRACE(cancel ? "cancelled" : "dropped");
    hb->AdvanceClock(1000);
    Press(b, 10, 10);
    MoveTo(b, 30, 10);
    EXPECT_TRUE(b->Dragging());
    EXPECT_EQ(b->State(), bsDown);
    MoveTo(target, 20, 20);
    if (cancel) Key(VK_ESCAPE);
    Release();
    EXPECT_FALSE(b->Dragging());
    EXPECT_EQ(b->State(), bsUp);
  }
  EXPECT_EQ(drops, 1);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(atEnd, (std::vector<TButtonState>{bsUp, bsUp}));
  // A press let go before the drag started is a click, with DragMode dmAutomatic too.
  b->OnMouseDown = nullptr;
  b->SetDragMode(dmAutomatic);
  SingleClick(b, 10, 10);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(b->State(), bsUp);
}

// The table publishes no drag events and no DragMode: a description that sets them is wrong.
TEST_F(SpeedButtonTest, TheTableHidesTheDragEventsAndDragMode) {
  RegisterStdCtrlsClasses();
  const TClassInfo* info = FindClassInfo("TSpeedButton");
  ASSERT_NE(info, nullptr);
  for (const char* name : {"OnDragOver", "OnDragDrop", "OnStartDrag", "DragMode"})
    EXPECT_EQ(FindPublishedProperty(*info, name), nullptr) << name;
  for (const char* name : {"OnEndDrag", "DragCursor", "OnClick", "OnMouseEnter", "Down"})
    EXPECT_NE(FindPublishedProperty(*info, name), nullptr) << name;
  for (const char* line : {"OnDragOver = Form1DragOver", "DragMode = dmAutomatic"}) {
    auto* f = NewForm(10, 10, 200, 100);
    const std::string text = std::string("object Form1: TForm\n  object B: TSpeedButton\n    ") +
                             line + "\n  end\nend\n";
    const std::string name(line, std::string(line).find(' '));
    EXPECT_THROW_CONTAINING(ReadFormDescription(f, text, "Form1"), EReadError,
                            "property of TSpeedButton expected, " + name + " is unknown");
    delete f;
  }
}

}  // namespace
