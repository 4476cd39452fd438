// Injected input: where pointer events go (shapes, z-order, grabs), double clicks, enter and
// leave, focus, moving a window by dragging, and keys.
#include <gtest/gtest.h>

#include "TestEvents.h"
#include "platform/backend/VirtualKeys.h"

namespace backend {
namespace {

// Two overlapping windows; the upper one is shaped to its left and bottom strips.
class HeadlessPointer : public ::testing::Test {
 public:
  // Showing and shaping the windows queues events of its own; the closing Drain discards them, so
  // a test sees only what it causes itself. Both windows are 200 x 200, so lower covers screen 100
  // to 299 and upper 150 to 349 on each axis.
  void SetUp() override {
    lower = MakeShown(b, 100, 100, 200, 200);
    upper = MakeShown(b, 150, 150, 200, 200);
    // Shape boxes are relative to the window, with right and bottom exclusive. The left strip is
    // screen x 150 to 169, y 150 to 329; the bottom strip is x 150 to 349, y 330 to 349.
    b.SetShape(upper, std::vector<Box>{{0, 0, 20, 180}, {0, 180, 200, 200}});
    b.SetClickToFocus(false);  // keep the stacking fixed while clicking around
    Drain(b);
  }
  HeadlessBackend b;
  WindowId lower = 0, upper = 0;
};

TEST_F(HeadlessPointer, ClicksGoToTheTopmostWindowWhoseShapeHoldsThePoint) {
  struct Case {
    int x, y;
    WindowId HeadlessPointer::*expected;  // null: the desktop, no window
  };
  // At x = 169 the upper window's own x is 19, the last one below 20; at 170 the point falls
  // through to lower. (320, 200) is past lower's right edge at 300 as well, so nothing takes it.
  const Case cases[] = {
      {120, 120, &HeadlessPointer::lower},  // only the lower window is there
      {155, 155, &HeadlessPointer::upper},  // the upper window's left strip
      {169, 160, &HeadlessPointer::upper},  // last column of the strip
      {170, 160, &HeadlessPointer::lower},  // outside the shape: what lies below
      {250, 335, &HeadlessPointer::upper},  // the bottom strip
      {320, 200, nullptr},                  // in the upper rectangle, outside its shape
      {50, 50, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    b.Click(c.x, c.y);
    auto downs = DrainOf(b, EventType::ButtonDown);
    if (c.expected == nullptr) {
      EXPECT_TRUE(downs.empty());
      continue;
    }
    ASSERT_EQ(downs.size(), 1u);
    const WindowId w = this->*c.expected;
    EXPECT_EQ(downs[0].window, w);
    // Event x and y are relative to the receiving window: a click at (155, 155) on upper arrives
    // as (5, 5).
    EXPECT_EQ(downs[0].x, c.x - b.WindowBounds(w).left);
    EXPECT_EQ(downs[0].y, c.y - b.WindowBounds(w).top);
    EXPECT_EQ(downs[0].screen_x, c.x);
    EXPECT_TRUE(downs[0].modifiers & kLeftButton);
    b.AdvanceClock(1000);  // keep the clicks from pairing into double clicks
  }
}

TEST_F(HeadlessPointer, RaisingChangesWhichWindowIsHit) {
  EXPECT_EQ(b.WindowAt(160, 160), upper);
  b.RaiseWindow(lower);
  EXPECT_EQ(b.WindowAt(160, 160), lower);
  // x = 320 is beyond lower's right edge, so upper's bottom strip is still hit although lower is
  // now on top.
  EXPECT_EQ(b.WindowAt(320, 335), upper);
  b.HideWindow(lower);
  EXPECT_EQ(b.WindowAt(160, 160), upper);
  b.SetShape(upper, std::vector<Box>{});  // an empty shape takes no input at all
  EXPECT_EQ(b.WindowAt(160, 160), 0u);
  // No shape is the opposite of an empty one: the full rectangle takes input again.
  b.SetShape(upper, std::nullopt);
  EXPECT_EQ(b.WindowAt(340, 340), upper);
}

// (600, 700) lies outside both windows, yet lower at (100, 100) receives it as (500, 600), not
// clamped to its size. The four events are move, press, wheel and release; no MouseEnter comes, as
// the pointer is not over the window.
TEST_F(HeadlessPointer, AGrabTakesEveryPointerEventUntilReleased) {
  b.GrabPointer(lower);
  b.MoveMouse(600, 700);
  b.Press();
  b.Wheel(-120);
  b.Release();
  auto events = Drain(b);
  ASSERT_EQ(events.size(), 4u);
  for (const Event& e : events) {
    EXPECT_EQ(e.window, lower);
    EXPECT_EQ(e.x, 500);
    EXPECT_EQ(e.y, 600);
  }
  EXPECT_EQ(events[2].wheel_delta, -120);
  b.ReleasePointer();
  // The same spot belongs to the desktop once the grab is gone, so this press reaches no window.
  b.Click(600, 700);
  EXPECT_TRUE(DrainOf(b, EventType::ButtonDown).empty());
}

// Crossings follow what lies under the pointer, while delivery follows the pressed window. For one
// motion the leave and enter are queued ahead of the move itself.
TEST_F(HeadlessPointer, AHeldButtonKeepsThePressedWindowUntilRelease) {
  b.MoveMouse(120, 120);
  b.Press();
  b.MoveMouse(160, 160);  // over the upper window now
  b.Release();
  std::vector<std::pair<EventType, WindowId>> got;
  for (const Event& e : Drain(b)) got.emplace_back(e.type, e.window);
  // The upper window is entered, but the press, the motion and the release stay with the lower.
  const std::vector<std::pair<EventType, WindowId>> want = {
      {EventType::MouseEnter, lower}, {EventType::MouseMove, lower},
      {EventType::ButtonDown, lower}, {EventType::MouseLeave, lower},
      {EventType::MouseEnter, upper}, {EventType::MouseMove, lower},
      {EventType::ButtonUp, lower}};
  EXPECT_EQ(got, want);
}

// Hiding the grabbing window ends the grab, and the notice is addressed to the window that lost
// it.
TEST_F(HeadlessPointer, LosingTheGrabWindowReportsCaptureLost) {
  b.GrabPointer(upper);
  b.HideWindow(upper);
  auto lost = DrainOf(b, EventType::CaptureLost);
  ASSERT_EQ(lost.size(), 1u);
  EXPECT_EQ(lost[0].window, upper);
  EXPECT_EQ(b.GrabWindow(), 0u);
}

TEST_F(HeadlessPointer, SecondPressMarksADoubleClickWithinTimeAndDistance) {
  struct Case {
    int delay_ms, dx, dy;
    bool is_double;
  };
  // Both limits are inclusive: 500 ms still pairs and 501 does not; 4 pixels on either axis still
  // pair and 5 do not. The sign of the offset makes no difference.
  const Case cases[] = {{0, 0, 0, true},    {500, 0, 0, true},  {501, 0, 0, false},
                        {100, 4, -4, true}, {100, 5, 0, false}, {100, 0, -5, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.delay_ms << " ms, " << c.dx << "," << c.dy);
    // Without this gap the first press could pair with the last press of the previous case, which
    // was close by.
    b.AdvanceClock(10000);
    b.Click(120, 120);
    b.AdvanceClock(c.delay_ms);
    b.Click(120 + c.dx, 120 + c.dy);
    auto downs = DrainOf(b, EventType::ButtonDown);
    ASSERT_EQ(downs.size(), 2u);
    EXPECT_FALSE(downs[0].double_click);
    EXPECT_EQ(downs[1].double_click, c.is_double);
  }
}

// A double click uses up both of its presses. The test never advances the clock, so time cannot
// separate the four presses; the third is plain only because the second already closed a pair.
TEST_F(HeadlessPointer, AThirdQuickPressStartsANewClick) {
  b.DoubleClick(120, 120);
  b.Click(120, 120);
  b.Click(120, 120);
  std::vector<bool> marks;
  for (const Event& e : DrainOf(b, EventType::ButtonDown)) marks.push_back(e.double_click);
  EXPECT_EQ(marks, (std::vector<bool>{false, true, false, true}));
}

TEST_F(HeadlessPointer, EnterAndLeaveFollowThePointerAcrossShapes) {
  struct Step {
    int x, y;
    std::vector<std::pair<EventType, WindowId HeadlessPointer::*>> crossings;
  };
  // Each step starts where the previous one left the pointer, so the order of the rows matters. A
  // move within one window, as to (165, 165), gives no crossing.
  const Step steps[] = {
      {120, 120, {{EventType::MouseEnter, &HeadlessPointer::lower}}},
      {160,
       160,
       {{EventType::MouseLeave, &HeadlessPointer::lower},
        {EventType::MouseEnter, &HeadlessPointer::upper}}},
      {165, 165, {}},
      {200,
       200,  // outside the shape: back in the lower window
       {{EventType::MouseLeave, &HeadlessPointer::upper},
        {EventType::MouseEnter, &HeadlessPointer::lower}}},
      {10, 10, {{EventType::MouseLeave, &HeadlessPointer::lower}}},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(testing::Message() << s.x << "," << s.y);
    b.MoveMouse(s.x, s.y);
    std::vector<std::pair<EventType, WindowId>> got, want;
    for (const Event& e : Drain(b)) {
      if (e.type == EventType::MouseEnter || e.type == EventType::MouseLeave) {
        got.emplace_back(e.type, e.window);
      }
    }
    for (const auto& [type, member] : s.crossings) want.emplace_back(type, this->*member);
    EXPECT_EQ(got, want);
  }
  // A window vanishing under a still pointer is left too.
  b.MoveMouse(160, 160);
  Drain(b);
  b.HideWindow(upper);
  auto events = Drain(b);
  // Exactly two events: the window under the pointer changed but the pointer did not, so there is
  // no MouseMove.
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].type, EventType::MouseLeave);
  EXPECT_EQ(events[1].type, EventType::MouseEnter);
  EXPECT_EQ(events[1].window, lower);
}

TEST_F(HeadlessPointer, RaiseMovesFocusAndTransientsStayAboveTheirOwner) {
  WindowId dialog = MakeShown(b, 0, 0, 50, 50, lower);
  b.RaiseWindow(upper);
  b.RaiseWindow(lower);
  // The list runs from bottom to top. Raising lower brought its dialog along, keeping it directly
  // above its owner.
  EXPECT_EQ(b.StackingOrder(), (std::vector<WindowId>{upper, lower, dialog}));
  EXPECT_EQ(b.ActiveWindow(), lower);
  auto events = Drain(b);
  std::vector<std::pair<EventType, WindowId>> focus;
  for (const Event& e : events) {
    if (e.type == EventType::FocusIn || e.type == EventType::FocusOut) {
      focus.emplace_back(e.type, e.window);
    }
  }
  // No FocusOut precedes the first FocusIn because showing a window does not activate it. On a
  // change of focus the old window is told before the new one.
  EXPECT_EQ(focus, (std::vector<std::pair<EventType, WindowId>>{{EventType::FocusIn, upper},
                                                                {EventType::FocusOut, upper},
                                                                {EventType::FocusIn, lower}}));
  b.RaiseWindow(lower);  // already active: no new focus events
  EXPECT_TRUE(DrainOf(b, EventType::FocusIn).empty());
}

TEST_F(HeadlessPointer, APressOnAnInactiveWindowRaisesAndFocusesItFirst) {
  b.SetClickToFocus(true);
  b.Click(120, 120);
  EXPECT_EQ(b.StackingOrder(), (std::vector<WindowId>{upper, lower}));
  std::vector<EventType> types;
  for (const Event& e : Drain(b)) types.push_back(e.type);
  // FocusIn comes before ButtonDown, so whoever handles the press already finds the window active.
  EXPECT_EQ(types,
            (std::vector<EventType>{EventType::MouseEnter, EventType::MouseMove, EventType::FocusIn,
                                    EventType::ButtonDown, EventType::ButtonUp}));
  EXPECT_EQ(b.WindowAt(160, 160), lower);
}

// The drag starts 10 right and 5 below the window's corner at (100, 100), and that offset is kept:
// pointer (140, 95) puts the corner at (130, 90), and (150, 125) puts it at (140, 120). Moved
// carries the new corner in x and y.
TEST_F(HeadlessPointer, DraggingAfterBeginMoveDragMovesTheWindow) {
  b.MoveMouse(110, 105);
  b.Press();
  b.BeginMoveDrag(lower, 110, 105);
  b.MoveMouse(140, 95);
  b.MoveMouse(150, 125);
  b.Release();
  b.MoveMouse(300, 300);  // the button is up: no more moving
  EXPECT_EQ(b.WindowBounds(lower), (Box{140, 120, 340, 320}));
  auto moved = DrainOf(b, EventType::Moved);
  ASSERT_EQ(moved.size(), 2u);
  EXPECT_EQ(moved[0].x, 130);
  EXPECT_EQ(moved[0].y, 90);
  EXPECT_EQ(moved[1].x, 140);
  EXPECT_EQ(moved[1].y, 120);
}

TEST_F(HeadlessPointer, KeysGoToTheActiveWindowWithHeldModifiers) {
  b.RaiseWindow(lower);
  Drain(b);
  b.KeyDown(VK_SHIFT);
  b.TypeChar('a');
  b.KeyUp(VK_SHIFT);
  b.TypeText("B\r");
  struct Want {
    EventType type;
    int key;
    int ch;
    bool shift;
  };
  // Shift counts as held in its own KeyDown and as up in its KeyUp. The character is passed on as
  // given, so 'a' under Shift stays 'a' with key 'A'. A capital typed through TypeText reports
  // Shift without any Shift key events, and '\r' becomes VK_RETURN.
  const Want want[] = {
      {EventType::KeyDown, VK_SHIFT, 0, true},   {EventType::KeyDown, 'A', 0, true},
      {EventType::Char, 0, 'a', true},           {EventType::KeyUp, 'A', 0, true},
      {EventType::KeyUp, VK_SHIFT, 0, false},    {EventType::KeyDown, 'B', 0, true},
      {EventType::Char, 0, 'B', true},           {EventType::KeyUp, 'B', 0, true},
      {EventType::KeyDown, VK_RETURN, 0, false}, {EventType::Char, 0, '\r', false},
      {EventType::KeyUp, VK_RETURN, 0, false}};
  auto events = Drain(b);
  ASSERT_EQ(events.size(), std::size(want));
  for (std::size_t i = 0; i < events.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(events[i].type, want[i].type);
    EXPECT_EQ(events[i].window, lower);
    EXPECT_EQ(events[i].key, want[i].key);
    EXPECT_EQ(events[i].ch, want[i].ch);
    EXPECT_EQ((events[i].modifiers & kShift) != 0, want[i].shift);
  }
}

TEST(HeadlessWindows, MinimizeRestoreAndCloseRequestsAreQueued) {
  HeadlessBackend b;
  WindowId w = MakeShown(b, 0, 0, 100, 100);
  b.RaiseWindow(w);
  Drain(b);
  b.Minimize(w);
  b.Minimize(w);  // already iconified: nothing new
  EXPECT_TRUE(b.WindowMinimized(w));
  EXPECT_EQ(b.WindowAt(50, 50), 0u);
  EXPECT_EQ(b.ActiveWindow(), 0u);
  b.Restore(w);
  b.RequestClose(w);
  std::vector<EventType> types;
  for (const Event& e : Drain(b)) types.push_back(e.type);
  // The pointer rests at (0, 0), inside the window: it leaves and enters again.
  EXPECT_EQ(types,
            (std::vector<EventType>{EventType::Iconified, EventType::FocusOut,
                                    EventType::MouseLeave, EventType::Restored, EventType::Expose,
                                    EventType::MouseEnter, EventType::CloseRequest}));
}

}  // namespace
}  // namespace backend
