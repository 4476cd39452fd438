// Input on a real X server, injected through XTest: clicks at window coordinates, buttons and
// wheel, double clicks, shapes letting input through, keys, grabs, moving by the pointer,
// cursors and wake-ups.
#include <atomic>
#include <thread>

#include "platform/backend/VirtualKeys.h"
#include "tests/platform/x11/X11TestSupport.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>
#include <X11/keysym.h>

namespace backend::x11 {
namespace {

using X11InputTest = X11Test;

// Window coordinates are the screen position less the window's corner: (340, 250) - (300, 200) =
// (40, 50). The modifiers describe the state after the event, so the press already carries
// kLeftButton and the release no longer does.
TEST_F(X11InputTest, ClickArrivesAtWindowCoordinates) {
  const WindowId w = ShowWindowAt(300, 200, 160, 120);
  MovePointer(340, 250);
  Event e;
  ASSERT_TRUE(WaitFor(EventType::MouseEnter, e, w));
  PressButton(1, true);
  ASSERT_TRUE(WaitFor(EventType::ButtonDown, e, w));
  EXPECT_EQ(e.x, 40);
  EXPECT_EQ(e.y, 50);
  EXPECT_EQ(e.screen_x, 340);
  EXPECT_EQ(e.screen_y, 250);
  EXPECT_EQ(e.button, MouseButton::Left);
  EXPECT_EQ(e.modifiers, unsigned{kLeftButton});
  EXPECT_FALSE(e.double_click);
  PressButton(1, false);
  ASSERT_TRUE(WaitFor(EventType::ButtonUp, e, w));
  EXPECT_EQ(e.modifiers, 0u);
  MovePointer(600, 600);
  EXPECT_TRUE(WaitFor(EventType::MouseLeave, e, w));
}

TEST_F(X11InputTest, ButtonsAndWheel) {
  const WindowId w = ShowWindowAt(0, 0, 100, 100);
  MovePointer(50, 50);
  struct Case {
    unsigned button;
    EventType type;
    MouseButton which;
    int delta;
  } cases[] = {
      {1, EventType::ButtonDown, MouseButton::Left, 0},
      {2, EventType::ButtonDown, MouseButton::Middle, 0},
      {3, EventType::ButtonDown, MouseButton::Right, 0},
      {4, EventType::Wheel, kNoButton, 120},
      {5, EventType::Wheel, kNoButton, -120},
  };
  // X reports a wheel step as a press of button 4 (up) or 5 (down), which must arrive as one Wheel
  // event of +120 or -120 without a button. Only the real buttons are followed by a ButtonUp to
  // wait for.
  for (const Case& c : cases) {
    PressButton(c.button, true);
    PressButton(c.button, false);
    Event e;
    ASSERT_TRUE(WaitFor(c.type, e, w)) << c.button;
    EXPECT_EQ(e.button, c.which) << c.button;
    EXPECT_EQ(e.wheel_delta, c.delta) << c.button;
    EXPECT_EQ(e.x, 50);
    if (c.type == EventType::ButtonDown) {
      EXPECT_TRUE(WaitFor(EventType::ButtonUp, e, w));
    }
  }
}

// The second press uses up the pair, so the third starts a new count instead of making another
// double click with the second. The releases between them are passed over by WaitFor.
TEST_F(X11InputTest, SecondPressCompletesADoubleClickThirdDoesNot) {
  const WindowId w = ShowWindowAt(0, 0, 100, 100);
  MovePointer(20, 20);
  bool doubles[3] = {};
  for (bool& d : doubles) {
    PressButton(1, true);
    PressButton(1, false);
    Event e;
    ASSERT_TRUE(WaitFor(EventType::ButtonDown, e, w));
    d = e.double_click;
  }
  EXPECT_FALSE(doubles[0]);
  EXPECT_TRUE(doubles[1]);
  EXPECT_FALSE(doubles[2]);
}

TEST_F(X11InputTest, InputOutsideTheShapeGoesBelow) {
  if (!FBackend->HasShapeExtension()) GTEST_SKIP() << "no shape extension";
  const WindowId w = ShowWindowAt(0, 0, 200, 100);
  // Only the left half of the 200 pixel wide window stays in the shape: x = 150 falls outside it
  // and x = 50 inside.
  FBackend->SetShape(w, std::vector<Box>{{0, 0, 100, 100}});
  // The pointer moves over another connection, so the shape must have reached the server first.
  FBackend->Sync();
  MovePointer(150, 50);
  PressButton(1, true);
  PressButton(1, false);
  // That no press arrives can only be shown by collecting events for a while; Drain puts them in
  // FSeen. The second click then proves that the window still takes input inside its shape.
  Drain(100);
  for (const Event& e : FSeen) EXPECT_NE(e.type, EventType::ButtonDown);
  MovePointer(50, 50);
  PressButton(1, true);
  PressButton(1, false);
  Event e;
  EXPECT_TRUE(WaitFor(EventType::ButtonDown, e, w));
}

TEST_F(X11InputTest, KeysMapToVirtualKeysAndCharacters) {
  const WindowId w = ShowWindowAt(0, 0, 100, 100);
  MovePointer(50, 50);
  Event e;
  // Keys go to the window with the focus, so a key typed before this event could be lost.
  ASSERT_TRUE(WaitFor(kFocusInEvent, e, w));
  struct Case {
    unsigned long keysym;
    int vk;
    int ch;  // -1: no character
  } cases[] = {
      {XK_a, 'A', 'a'},    {XK_5, '5', '5'},     {XK_Left, VK_LEFT, -1}, {XK_Down, VK_DOWN, -1},
      {XK_Escape, 27, 27}, {XK_Return, 13, 13},  {XK_equal, 187, '='},   {XK_minus, 189, '-'},
      {XK_F5, 116, -1},    {XK_BackSpace, 8, 8}, {XK_Delete, 46, -1},    {XK_space, 32, ' '},
  };
  for (const Case& c : cases) {
    // Leftover characters of the previous key would otherwise be taken for this one's.
    FSeen.clear();
    Key(c.keysym, true);
    Key(c.keysym, false);
    ASSERT_TRUE(WaitFor(EventType::KeyDown, e, w)) << c.keysym;
    EXPECT_EQ(e.key, c.vk) << c.keysym;
    ASSERT_TRUE(WaitFor(EventType::KeyUp, e, w)) << c.keysym;
    EXPECT_EQ(e.key, c.vk);
    int typed = -1;
    // The waits for KeyDown and KeyUp put the events they pass over into FSeen, so a Char that
    // came before the release is found here. For XK_Left there is none and typed stays -1.
    for (const Event& s : FSeen) {
      if (s.type == EventType::Char) typed = s.ch;
    }
    EXPECT_EQ(typed, c.ch) << c.keysym;
  }
}

TEST_F(X11InputTest, ShiftChangesTheCharacterNotTheKey) {
  const WindowId w = ShowWindowAt(0, 0, 100, 100);
  MovePointer(50, 50);
  Event e;
  ASSERT_TRUE(WaitFor(kFocusInEvent, e, w));
  Key(XK_Shift_L, true);
  ASSERT_TRUE(WaitFor(EventType::KeyDown, e, w));
  EXPECT_EQ(e.key, VK_SHIFT);
  // The press of Shift already counts itself among the modifiers.
  EXPECT_EQ(e.modifiers, unsigned{kShift});
  Key(XK_a, true);
  ASSERT_TRUE(WaitFor(EventType::KeyDown, e, w));
  EXPECT_EQ(e.key, 'A');
  EXPECT_EQ(e.modifiers, unsigned{kShift});
  ASSERT_TRUE(WaitFor(EventType::Char, e, w));
  EXPECT_EQ(e.ch, 'A');
  Key(XK_a, false);
  Key(XK_Shift_L, false);
  ASSERT_TRUE(WaitFor(EventType::KeyUp, e, w));
  // The first release is that of the letter, the second that of Shift, after which no modifier is
  // left.
  ASSERT_TRUE(WaitFor(EventType::KeyUp, e, w));
  EXPECT_EQ(e.key, VK_SHIFT);
  EXPECT_EQ(e.modifiers, 0u);
}

// Alt+letter makes its character too, marked as typed with Alt: an accelerator, not text.
TEST_F(X11InputTest, AltLetterMakesItsCharacterWithTheAltMark) {
  const WindowId w = ShowWindowAt(0, 0, 100, 100);
  MovePointer(50, 50);
  Event e;
  ASSERT_TRUE(WaitFor(kFocusInEvent, e, w));
  Key(XK_Alt_L, true);
  ASSERT_TRUE(WaitFor(EventType::KeyDown, e, w));
  EXPECT_EQ(e.key, VK_MENU);
  Key(XK_c, true);
  ASSERT_TRUE(WaitFor(EventType::KeyDown, e, w));
  EXPECT_EQ(e.key, 'C');
  EXPECT_EQ(e.modifiers, unsigned{kAlt});
  // The letter stays lowercase because Shift is not held; Alt changes only the modifiers.
  ASSERT_TRUE(WaitFor(EventType::Char, e, w));
  EXPECT_EQ(e.ch, 'c');
  EXPECT_EQ(e.modifiers, unsigned{kAlt});
  Key(XK_c, false);
  Key(XK_Alt_L, false);
  ASSERT_TRUE(WaitFor(EventType::KeyUp, e, w));
  ASSERT_TRUE(WaitFor(EventType::KeyUp, e, w));
  EXPECT_EQ(e.key, VK_MENU);
  EXPECT_EQ(e.modifiers, 0u);
}

TEST_F(X11InputTest, GrabKeepsThePointerOutsideTheWindow) {
  const WindowId w = ShowWindowAt(100, 100, 50, 50);
  MovePointer(110, 110);
  // Takes the move to (110, 110) out of the queue; otherwise the wait below could match it instead
  // of the move made under the grab.
  Drain();
  FBackend->GrabPointer(w);
  MovePointer(400, 300);
  Event e;
  ASSERT_TRUE(WaitFor(EventType::MouseMove, e, w));
  // Still relative to the window, though far outside its 50 by 50 pixels: (400, 300) - (100, 100)
  // = (300, 200).
  EXPECT_EQ(e.x, 300);
  EXPECT_EQ(e.y, 200);
  // Released before hiding, the capture is given up rather than lost, so no CaptureLost may
  // follow. The next test hides the window with the grab still held and expects one.
  FBackend->ReleasePointer();
  FBackend->HideWindow(w);
  Drain();
  for (const Event& s : FSeen) EXPECT_NE(s.type, EventType::CaptureLost);
}

TEST_F(X11InputTest, HidingTheGrabWindowLosesTheCapture) {
  const WindowId w = ShowWindowAt(100, 100, 50, 50);
  MovePointer(110, 110);
  Drain();
  FBackend->GrabPointer(w);
  FBackend->HideWindow(w);
  Event e;
  EXPECT_TRUE(WaitFor(EventType::CaptureLost, e, w));
}

TEST_F(X11InputTest, MoveDragWithoutWindowManagerMovesTheWindow) {
  const WindowId w = ShowWindowAt(100, 100, 80, 60);
  MovePointer(110, 105);
  PressButton(1, true);
  Event e;
  ASSERT_TRUE(WaitFor(EventType::ButtonDown, e, w));
  FBackend->BeginMoveDrag(w, e.screen_x, e.screen_y);
  // Moves from before the drag do not count in the last check, which wants no MouseMove while the
  // drag runs.
  FSeen.clear();
  MovePointer(160, 135);
  ASSERT_TRUE(WaitFor(EventType::Moved, e, w));
  // The pointer went from (110, 105) to (160, 135), so the window moves by (50, 30) from (100,
  // 100).
  EXPECT_EQ(e.x, 150);
  EXPECT_EQ(e.y, 130);
  PressButton(1, false);
  ASSERT_TRUE(WaitFor(EventType::ButtonUp, e, w));
  XWindowAttributes attrs;
  // Asks the server itself, so the Moved event alone cannot satisfy the test. The position is
  // relative to the parent, which is the root window when no manager reparents it.
  XGetWindowAttributes(FRaw, w, &attrs);
  EXPECT_EQ(attrs.x, 150);
  EXPECT_EQ(attrs.y, 130);
  for (const Event& s : FSeen) EXPECT_NE(s.type, EventType::MouseMove);
}

TEST_F(X11InputTest, CustomCursorShowsItsImageAndHotSpot) {
  int event = 0, error = 0;
  if (!XFixesQueryExtension(FRaw, &event, &error)) GTEST_SKIP() << "no XFixes";
  const WindowId w = ShowWindowAt(0, 0, 100, 100);
  CursorImage image;
  image.width = 16, image.height = 8, image.hot_x = 5, image.hot_y = 2;
  image.pixels.assign(16 * 8, 0);
  for (int x = 0; x < 16; ++x) image.pixels[3 * 16 + x] = 1;  // a black row
  // Written after the row, so the white column wins where they cross, at (9, 3). Pixels left at 0
  // are transparent, as the alpha check at (0, 0) shows.
  for (int y = 0; y < 8; ++y) image.pixels[y * 16 + 9] = 2;   // a white column
  const CursorId id = FBackend->RegisterCursor(image);
  // Registered ids begin after the last standard cursor, so the two kinds cannot be confused.
  EXPECT_GE(id, static_cast<CursorId>(StandardCursor::SqlWait) + 1);
  FBackend->SetCursor(w, id);
  FBackend->Sync();
  // XFixes returns the cursor now on display, so the pointer has to be over the window first.
  MovePointer(40, 40);
  XFixesCursorImage* shown = XFixesGetCursorImage(FRaw);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->width, 16);
  EXPECT_EQ(shown->height, 8);
  EXPECT_EQ(shown->xhot, 5);
  EXPECT_EQ(shown->yhot, 2);
  // XFixes keeps each 32-bit ARGB pixel in an unsigned long, which is wider on 64-bit systems; the
  // cast leaves the colour alone.
  auto at = [&](int x, int y) { return static_cast<std::uint32_t>(shown->pixels[y * 16 + x]); };
  EXPECT_EQ(at(0, 3), 0xFF000000u);
  EXPECT_EQ(at(9, 0), 0xFFFFFFFFu);
  EXPECT_EQ(at(0, 0) >> 24, 0u);
  XFree(shown);
  FBackend->SetCursor(w, FBackend->StandardCursorId(StandardCursor::HandPoint));
  FBackend->Sync();
}

TEST_F(X11InputTest, WakeFromAnotherThreadEndsTheWait) {
  Event e;
  EXPECT_FALSE(FBackend->WaitEvent(e, 10));
  std::thread waker([this] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    FBackend->Wake();
  });
  // A timeout of -1 waits without limit, so it is the wake-up that must end it. The result is
  // false because no event was delivered.
  EXPECT_FALSE(FBackend->WaitEvent(e, -1));
  waker.join();
}

}  // namespace
}  // namespace backend::x11
