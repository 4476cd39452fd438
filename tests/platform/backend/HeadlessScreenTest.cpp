// What the virtual screen shows: composition through shapes in z-order, areas, the recorder,
// and the desktop services kept in memory.
#include <gtest/gtest.h>

#include "TestEvents.h"

namespace backend {
namespace {

// Paints windows in flat colours and reads single pixels of the composed screen back, so an
// expectation tells which layer shows at a point. The fixture puts a ring-shaped blue window above
// a red one; its tests change shape, stacking or visibility and compose again. While recording is
// on, presents and shape changes are also kept as scenes that can be composed later. The service
// tests use a backend of their own.
constexpr std::uint32_t kDesk = 0x00102030, kRed = 0x00FF0000, kBlue = 0x000000FF;

// Presents the whole window at its current size. The pixel buffer dies on return, so later
// screenshots rely on the backend having kept a copy. Each call also counts as one present.
void Fill(HeadlessBackend& b, WindowId w, std::uint32_t color) {
  const Box r = b.WindowBounds(w);
  const int width = r.right - r.left, height = r.bottom - r.top;
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height, color);
  b.Present(w, PixelView{width, height, width, pixels.data()}, Box{0, 0, width, height});
}

class HeadlessScreen : public ::testing::Test {
 protected:
  // Red covers screen 4 to 23 on both axes; blue, created later and so above it, covers x 10 to 39
  // and y 10 to 29.
  void SetUp() override {
    b.SetScreenSize(64, 48);
    b.SetDesktopColor(kDesk);
    red = MakeShown(b, 4, 4, 20, 20);
    blue = MakeShown(b, 10, 10, 30, 20);
    Fill(b, red, kRed);
    Fill(b, blue, kBlue);
    // The blue window keeps a ring: two full rows at top and bottom, two columns at the sides.
    b.SetShape(blue,
               std::vector<Box>{{0, 0, 30, 2}, {0, 2, 2, 18}, {28, 2, 30, 18}, {0, 18, 30, 20}});
  }
  HeadlessBackend b;
  WindowId red = 0, blue = 0;
};

TEST_F(HeadlessScreen, ScreenshotComposesWindowsThroughTheirShapesInZOrder) {
  const Image shot = b.Screenshot();
  ASSERT_EQ(shot.width, 64);
  ASSERT_EQ(shot.height, 48);
  struct Case {
    int x, y;
    std::uint32_t color;
  };
  // (12, 15) is (2, 5) inside blue, just past its left columns, so red shows through. (24, 15) is
  // in the hole too, but red ends at 23, which leaves the desktop.
  const Case cases[] = {
      {0, 0, kDesk},   {4, 4, kRed},    {23, 23, kRed},  {24, 24, kDesk},  // red alone
      {10, 10, kBlue}, {11, 15, kBlue}, {12, 15, kRed},  // blue's left columns, then its hole
      {23, 15, kRed},  {24, 15, kDesk}, {38, 15, kBlue}, {39, 29, kBlue},
      {40, 29, kDesk}, {20, 11, kBlue}, {20, 12, kRed},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(shot.At(c.x, c.y), c.color) << c.x << "," << c.y;
  }
  b.RaiseWindow(red);
  EXPECT_EQ(b.Screenshot().At(11, 11), kRed);
  b.HideWindow(red);
  EXPECT_EQ(b.Screenshot().At(12, 15), kDesk);
}

TEST_F(HeadlessScreen, AreaIsCutFromTheScreenAndClippedToIt) {
  const Image area = b.CaptureScreen(Box{8, 8, 16, 12});
  ASSERT_EQ(area.width, 8);
  ASSERT_EQ(area.height, 4);
  EXPECT_EQ(area.At(0, 0), kRed);   // screen (8, 8)
  EXPECT_EQ(area.At(2, 2), kBlue);  // screen (10, 10)
  // Only the part on the 64 x 48 screen is returned: 64 - 60 = 4 wide and 48 - 40 = 8 high. An
  // area wholly outside gives an image without pixels.
  const Image edge = b.CaptureScreen(Box{60, 40, 100, 100});
  EXPECT_EQ(edge.width, 4);
  EXPECT_EQ(edge.height, 8);
  EXPECT_EQ(b.CaptureScreen(Box{100, 100, 120, 120}).pixels.size(), 0u);
}

TEST_F(HeadlessScreen, AnEmptyShapeShowsNothingAndNoShapeShowsTheWholeWindow) {
  b.SetShape(blue, std::vector<Box>{});
  EXPECT_EQ(b.Screenshot().At(30, 25), kDesk);
  EXPECT_EQ(b.WindowShape(blue), Shape(std::vector<Box>{}));
  b.SetShape(blue, std::nullopt);
  // This point was in the ring's hole. Blue appears without a new Present, so shaping hides pixels
  // but does not discard them.
  EXPECT_EQ(b.Screenshot().At(20, 15), kBlue);
  EXPECT_FALSE(b.WindowShape(blue).has_value());
}

TEST_F(HeadlessScreen, RecorderKeepsEachPresentAndShapeChangeWithItsTime) {
  b.SetRecording(true);
  b.AdvanceClock(10);
  b.SetShape(blue, std::vector<Box>{{0, 0, 1, 1}});
  b.AdvanceClock(10);
  Fill(b, blue, kRed);
  b.SetShape(blue, std::nullopt);
  b.SetRecording(false);
  Fill(b, blue, kBlue);  // not recorded

  const auto& frames = b.RecordedFrames();
  ASSERT_EQ(frames.size(), 3u);
  EXPECT_EQ(frames[0].kind, RecordKind::Shape);
  EXPECT_EQ(frames[0].time_ms, 10);
  EXPECT_EQ(frames[1].kind, RecordKind::Present);
  EXPECT_EQ(frames[1].time_ms, 20);
  EXPECT_EQ(frames[2].kind, RecordKind::Shape);
  for (const auto& f : frames) EXPECT_EQ(f.window, blue);
  // Each entry composes to the screen as it was at that moment.
  EXPECT_EQ(frames[0].scene.Compose().At(10, 10), kBlue);
  EXPECT_EQ(frames[0].scene.Compose().At(30, 25), kDesk);
  EXPECT_EQ(frames[1].scene.Compose().At(10, 10), kRed);
  // (30, 25) is outside the red window, so this red can only be the blue window's repainted
  // pixels, shown once its shape was removed.
  EXPECT_EQ(frames[2].scene.Compose().At(30, 25), kRed);
  EXPECT_EQ(b.Screenshot().At(30, 25), kBlue);
}

TEST_F(HeadlessScreen, WindowPixelsAreACopyOfTheLastPresent) {
  std::vector<std::uint32_t> pixels(30 * 20, 0x00ABCDEF);
  b.Present(blue, PixelView{30, 20, 30, pixels.data()}, Box{0, 0, 30, 20});
  // Overwriting the caller's buffer after Present shows whether the backend still depends on it.
  pixels.assign(pixels.size(), 0);
  const Image kept = b.WindowPixels(blue);
  ASSERT_EQ(kept.width, 30);
  EXPECT_EQ(kept.At(29, 19), 0x00ABCDEFu);
  // One present from SetUp's Fill and one from this test.
  EXPECT_EQ(b.PresentCount(blue), 2);
}

TEST(HeadlessServices, ClipboardOpenerAndCursorsAreKeptForTests) {
  HeadlessBackend b;
  // The explicit length keeps the embedded zero; without it the string would end after "a".
  b.SetClipboardText(std::string("a\0b", 3));
  EXPECT_EQ(b.GetClipboardText(), std::string("a\0b", 3));
  b.OpenAddress("http://example.org");
  b.OpenAddress("mailto:x@example.org");
  EXPECT_EQ(b.OpenedAddresses(),
            (std::vector<std::string>{"http://example.org", "mailto:x@example.org"}));

  WindowId w = b.CreateWindow(WindowParams{"w", 0, 0, 10, 10, 0});
  EXPECT_EQ(b.WindowCursor(w), b.StandardCursorId(StandardCursor::Arrow));
  const CursorId hand = b.RegisterCursor(CursorImage{2, 1, 1, 0, {1, 2}});
  EXPECT_NE(hand, b.StandardCursorId(StandardCursor::HandPoint));
  b.SetCursor(w, hand);
  EXPECT_EQ(b.WindowCursor(w), hand);
  ASSERT_NE(b.RegisteredCursor(hand), nullptr);
  EXPECT_EQ(b.RegisteredCursor(hand)->pixels, (std::vector<std::uint8_t>{1, 2}));
  // The lookup covers registered cursors only; a standard cursor's id gives null.
  EXPECT_EQ(b.RegisteredCursor(b.StandardCursorId(StandardCursor::IBeam)), nullptr);
}

TEST(HeadlessServices, DestroyedWindowLeavesNoQueuedEventsOrState) {
  HeadlessBackend b;
  WindowId w = MakeShown(b, 0, 0, 10, 10);
  b.RaiseWindow(w);
  b.GrabPointer(w);
  b.RequestClose(w);
  b.DestroyWindow(w);
  Event e;
  // Raising, grabbing and the close request concern a window that no longer exists, so nothing may
  // stay queued under its id, not even a loss of focus or grab.
  EXPECT_FALSE(b.PollEvent(e));
  EXPECT_FALSE(b.WindowExists(w));
  EXPECT_EQ(b.ActiveWindow(), 0u);
  EXPECT_EQ(b.GrabWindow(), 0u);
  EXPECT_EQ(b.WindowAt(5, 5), 0u);
}

}  // namespace
}  // namespace backend
