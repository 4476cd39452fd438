// Windows on a real X server: shapes read back from the server, pixels, hints and the
// window manager's messages.
#include <cstdlib>
#include <cstring>
#include <optional>

#include "tests/platform/x11/X11TestSupport.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/shape.h>

namespace backend::x11 {
namespace {

// The pixels a list of boxes covers inside a width x height area.
std::vector<bool> Coverage(const std::vector<Box>& boxes, int width, int height) {
  // One flag per pixel, row by row. Comparing coverage instead of box lists allows the server to
  // cut the same region into different rectangles.
  std::vector<bool> cover(static_cast<std::size_t>(width) * height, false);
  for (const Box& b : boxes) {
    // Clamping to the area makes a box outside it add nothing: for {300, 0, 400, 50} in a width of
    // 200, x would run from 300 to 200.
    for (int y = std::max(b.top, 0); y < std::min(b.bottom, height); ++y) {
      for (int x = std::max(b.left, 0); x < std::min(b.right, width); ++x)
        cover[y * width + x] = true;
    }
  }
  return cover;
}

// The window's bounding shape as the server holds it; nullopt when the window is unshaped.
std::optional<std::vector<Box>> ServerShape(::Display* raw, WindowId window) {
  Bool bounding = False, clip = False;
  int bx, by, cx, cy;
  unsigned bw, bh, cw, ch;
  XShapeQueryExtents(raw, window, &bounding, &bx, &by, &bw, &bh, &clip, &cx, &cy, &cw, &ch);
  // Unshaped and shaped to nothing are different answers: an empty shape still sets this flag and
  // comes back as an empty list.
  if (!bounding) return std::nullopt;
  int count = 0, ordering = 0;
  XRectangle* rects = XShapeGetRectangles(raw, window, ShapeBounding, &count, &ordering);
  std::vector<Box> boxes;
  for (int i = 0; i < count; ++i) {
    // The server gives position and size, a Box holds edges with right and bottom exclusive: x 10
    // and width 180 become left 10 and right 190.
    boxes.push_back(
        {rects[i].x, rects[i].y, rects[i].x + rects[i].width, rects[i].y + rects[i].height});
  }
  if (rects != nullptr) XFree(rects);
  return boxes;
}

// Reads one pixel from the server. The window must be viewable and the point inside it, or the
// server answers the request with an error. The mask drops the byte above the three colour
// channels, whose content is not part of the colour.
std::uint32_t PixelAt(::Display* raw, WindowId window, int x, int y) {
  XImage* image = XGetImage(raw, window, x, y, 1, 1, AllPlanes, ZPixmap);
  const std::uint32_t p = static_cast<std::uint32_t>(XGetPixel(image, 0, 0)) & 0xFFFFFF;
  XDestroyImage(image);
  return p;
}

std::string StringProperty(::Display* raw, WindowId window, const char* name) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  XGetWindowProperty(raw, window, XInternAtom(raw, name, False), 0, 1024, False, AnyPropertyType,
                     &type, &format, &count, &after, &data);
  // Xlib hands out 32-bit items as C longs, which take 8 bytes each on 64-bit Linux, so five items
  // make 40 bytes there. An absent property has a count of 0 and gives an empty string.
  const std::size_t bytes = count * (format == 32 ? sizeof(long) : format / 8);
  std::string s = data != nullptr ? std::string(reinterpret_cast<char*>(data), bytes) : "";
  if (data != nullptr) XFree(data);
  return s;
}

using X11WindowTest = X11Test;

TEST_F(X11WindowTest, ShapeReadBackEqualsTheRegionSet) {
  if (!FBackend->HasShapeExtension()) GTEST_SKIP() << "no shape extension";
  const WindowId w = ShowWindowAt(40, 30, 200, 100);
  const std::vector<Box> cases[] = {
      {{0, 0, 1, 1}},
      {{10, 0, 190, 20}, {0, 20, 60, 50}, {140, 20, 200, 50}, {90, 50, 110, 100}},
      {{-40000, -40000, 40000, 3}, {5, 3, 70000, 90000}},  // reaches far beyond 16 bits
      {{300, 0, 400, 50}},                                 // wholly outside: empty
      {},
  };
  for (const auto& shape : cases) {
    FBackend->SetShape(w, shape);
    // The raw connection is a separate client: without the sync it could ask before the backend's
    // request has reached the server.
    FBackend->Sync();
    const auto server = ServerShape(FRaw, w);
    // The empty list must also arrive as a shape, one that shows nothing, and not as an unshaped
    // window.
    ASSERT_TRUE(server.has_value());
    EXPECT_EQ(Coverage(*server, 200, 100), Coverage(shape, 200, 100));
    // Shape rectangles travel with 16-bit coordinates, where 70000 would wrap to 4464, so the
    // boxes have to be cut to the window before they are sent.
    for (const Box& b : *server) {
      EXPECT_TRUE(b.left >= 0 && b.top >= 0 && b.right <= 200 && b.bottom <= 100);
    }
  }
  FBackend->SetShape(w, std::nullopt);
  FBackend->Sync();
  EXPECT_FALSE(ServerShape(FRaw, w).has_value());
}

TEST_F(X11WindowTest, ShapeSetWhileHiddenIsThereBeforeMapping) {
  if (!FBackend->HasShapeExtension()) GTEST_SKIP() << "no shape extension";
  WindowParams params;
  params.left = 10, params.top = 10, params.width = 80, params.height = 60;
  const WindowId w = FBackend->CreateWindow(params);
  // Set before the window is shown, so that it does not flash up as a full rectangle first.
  FBackend->SetShape(w, std::vector<Box>{{0, 0, 1, 1}});
  FBackend->Sync();
  XWindowAttributes attrs;
  XGetWindowAttributes(FRaw, w, &attrs);
  EXPECT_EQ(attrs.map_state, IsUnmapped);
  EXPECT_EQ(ServerShape(FRaw, w), (std::vector<Box>{{0, 0, 1, 1}}));
  FBackend->ShowWindow(w);
  Event e;
  FBackend->Sync();
  EXPECT_EQ(ServerShape(FRaw, w), (std::vector<Box>{{0, 0, 1, 1}}));
}

TEST_F(X11WindowTest, ShapeCutByTheOldSizeGrowsWithTheWindow) {
  if (!FBackend->HasShapeExtension()) GTEST_SKIP() << "no shape extension";
  const WindowId w = ShowWindowAt(10, 10, 50, 50);
  FBackend->SetShape(w, std::vector<Box>{{0, 0, 100, 10}});
  FBackend->SetBounds(w, 10, 10, 120, 50);
  FBackend->Sync();
  // At a width of 50 the shape could show just 50 of its 100 columns. Getting all 100 back after
  // the resize needs the shape as it was asked for, not the cut one.
  EXPECT_EQ(ServerShape(FRaw, w), (std::vector<Box>{{0, 0, 100, 10}}));
}

TEST_F(X11WindowTest, PresentPutsTheDamagedPart) {
  // The same steps run with and without shared memory, since both ways of sending pixels must give
  // the same picture.
  for (const bool shm : {true, false}) {
    FBackend->SetSharedMemory(shm);
    const WindowId w = ShowWindowAt(100, 100, 64, 48);
    std::vector<std::uint32_t> pixels(64 * 48, 0xFF0000);
    const PixelView view{64, 48, 64, pixels.data()};
    FBackend->Present(w, view, {0, 0, 64, 48});
    std::fill(pixels.begin(), pixels.end(), 0x0000FF);
    // The whole buffer is blue by now, but just the damaged square may reach the window.
    FBackend->Present(w, view, {10, 10, 20, 20});
    pixels[30 * 64 + 40] = 0x00FF00;  // changed, but outside the next damage
    // This damage reaches past the frame on three sides and must be cut to rows 40 to 47 of the
    // window.
    FBackend->Present(w, view, {-5, 40, 500, 500});
    FBackend->Sync();
    EXPECT_EQ(PixelAt(FRaw, w, 5, 5), 0xFF0000u) << shm;
    EXPECT_EQ(PixelAt(FRaw, w, 15, 15), 0x0000FFu) << shm;
    // Row 30 lies outside both later damages, so this pixel is still red from the first frame,
    // neither the blue nor the green that the buffer has held since.
    EXPECT_EQ(PixelAt(FRaw, w, 40, 30), 0xFF0000u) << shm;
    EXPECT_EQ(PixelAt(FRaw, w, 63, 47), 0x0000FFu) << shm;
    FBackend->DestroyWindow(w);
  }
}

TEST_F(X11WindowTest, ExposedPartsComeBackFromTheLastFrame) {
  // Without a shared-memory frame to copy from, the program has to repaint exposed parts itself,
  // so the test would not apply.
  if (!FBackend->HasShapeExtension() || !FBackend->UsesSharedMemory()) {
    GTEST_SKIP() << "needs the shape and shared-memory extensions";
  }
  const WindowId w = ShowWindowAt(200, 150, 64, 48);
  std::vector<std::uint32_t> pixels(64 * 48, 0x123456);
  FBackend->Present(w, {64, 48, 64, pixels.data()}, {0, 0, 64, 48});
  FBackend->SetShape(w, std::vector<Box>{{0, 0, 1, 1}});
  // Takes in the events of showing and shaping first; after the clear, FSeen can hold just what
  // removing the shape brings.
  Drain();
  FSeen.clear();
  FBackend->SetShape(w, std::nullopt);  // the server exposes all but the top-left pixel
  Drain();
  // The backend answers the server's exposure from the last frame, so the program must not be
  // asked to paint.
  for (const Event& e : FSeen) EXPECT_NE(e.type, kExposeEvent);
  EXPECT_EQ(PixelAt(FRaw, w, 40, 30), 0x123456u);
}

TEST_F(X11WindowTest, CaptureReadsTheScreenThroughShapesAndClipsToIt) {
  const Box area{90, 70, 150, 120};
  const Image before = FBackend->CaptureScreen(area);
  ASSERT_EQ(before.width, 60);
  ASSERT_EQ(before.height, 50);
  // A 40 x 30 window at (100, 80): red on the left, a colour of three distinct channels on the
  // right; shaped to its left half where the server can shape.
  const WindowId w = ShowWindowAt(100, 80, 40, 30);
  std::vector<std::uint32_t> pixels(40 * 30);
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x) pixels[y * 40 + x] = x < 20 ? 0xFF0000 : 0x123456;
  FBackend->Present(w, {40, 30, 40, pixels.data()}, {0, 0, 40, 30});
  const bool shaped = FBackend->HasShapeExtension();
  if (shaped) FBackend->SetShape(w, std::vector<Box>{{0, 0, 20, 30}});

  const Image after = FBackend->CaptureScreen(area);
  ASSERT_EQ(after.width, 60);
  // The window starts 10 pixels right of and below the captured area's corner, so window pixel (5,
  // 5) is at (15, 15) in the image.
  EXPECT_EQ(after.At(10 + 5, 10 + 5), 0xFF0000u);  // the window's left half
  // Window pixel (30, 20) is in the right half, which the shape cuts away, so the capture must
  // show what was on the screen before.
  EXPECT_EQ(after.At(10 + 30, 10 + 20), shaped ? before.At(10 + 30, 10 + 20) : 0x123456u);
  EXPECT_EQ(after.At(5, 5), before.At(5, 5));  // beside the window
  EXPECT_EQ(after.At(59, 49), before.At(59, 49));
  if (shaped) {
    FBackend->SetShape(w, std::nullopt);
    // Without shared memory the program repaints what the shape reveals.
    FBackend->Present(w, {40, 30, 40, pixels.data()}, {0, 0, 40, 30});
    // Screen point (130, 95) is window pixel (30, 15), hidden until the shape was removed. Its
    // three channels differ, so swapped channels would show.
    EXPECT_EQ(FBackend->CaptureScreen({130, 95, 131, 96}).pixels,
              std::vector<std::uint32_t>{0x123456u});
  }

  // Clipped to the screen; nothing at all outside it.
  const Image corner = FBackend->CaptureScreen({-10, -10, 5, 5});
  // Of the 15 x 15 pixels asked for, the 10 columns and rows at negative coordinates fall away.
  EXPECT_EQ(corner.width, 5);
  EXPECT_EQ(corner.height, 5);
  const int right = FBackend->ScreenWidth();
  EXPECT_TRUE(FBackend->CaptureScreen({right, 0, right + 10, 10}).Empty());
}

TEST_F(X11WindowTest, TopLevelHintsBeforeMapping) {
  WindowParams owner_params;
  owner_params.title = "Owner";
  const WindowId owner = FBackend->CreateWindow(owner_params);
  WindowParams params;
  params.title = "Caf\xE9 \x80";
  params.left = 123, params.top = 77, params.width = 90, params.height = 40;
  params.transient_for = owner;
  const WindowId w = FBackend->CreateWindow(params);
  // The hints are read before the window is shown, because a window manager looks at them when the
  // window asks to be mapped.
  FBackend->Sync();

  EXPECT_EQ(StringProperty(FRaw, w, "_NET_WM_NAME"), "Caf\xC3\xA9 \xE2\x82\xAC");
  // WM_NAME is expected in Latin-1, which has no euro sign; the full title is in _NET_WM_NAME as
  // UTF-8.
  EXPECT_EQ(StringProperty(FRaw, w, "WM_NAME"), "Caf\xE9 ?");
  const std::string motif = StringProperty(FRaw, w, "_MOTIF_WM_HINTS");
  ASSERT_EQ(motif.size(), 5 * sizeof(long));
  const long* hints = reinterpret_cast<const long*>(motif.data());
  EXPECT_EQ(hints[0] & 2, 2);  // decorations given ...
  EXPECT_EQ(hints[2], 0);      // ... and none wanted
  ::Window transient = None;
  XGetTransientForHint(FRaw, w, &transient);
  EXPECT_EQ(transient, owner);
  XSizeHints size{};
  long supplied = 0;
  XGetWMNormalHints(FRaw, w, &size, &supplied);
  // USPosition marks the position as the user's choice, which keeps a window manager from placing
  // the window by its own rules.
  EXPECT_TRUE(size.flags & USPosition);
  EXPECT_EQ(size.x, 123);
  EXPECT_EQ(size.y, 77);
  Atom* protocols = nullptr;
  int count = 0;
  XGetWMProtocols(FRaw, w, &protocols, &count);
  // Asserted, not just expected, because the next line reads the first entry.
  ASSERT_EQ(count, 1);
  EXPECT_EQ(protocols[0], XInternAtom(FRaw, "WM_DELETE_WINDOW", False));
  XFree(protocols);

  FBackend->ShowWindow(w);
  Event e;
  ASSERT_TRUE(WaitFor(kExposeEvent, e, w));
  XWindowAttributes attrs;
  XGetWindowAttributes(FRaw, w, &attrs);
  // These coordinates are relative to the parent, which is the root window as long as no manager
  // reparents the window, so they equal the screen position.
  EXPECT_EQ(attrs.x, 123);
  EXPECT_EQ(attrs.y, 77);
  EXPECT_EQ(attrs.map_state, IsViewable);
}

TEST_F(X11WindowTest, DeleteWindowMessageIsACloseRequest) {
  const WindowId w = ShowWindowAt(0, 0, 30, 30);
  XEvent xe{};
  xe.xclient.type = ClientMessage;
  xe.xclient.window = w;
  xe.xclient.message_type = XInternAtom(FRaw, "WM_PROTOCOLS", False);
  xe.xclient.format = 32;
  xe.xclient.data.l[0] = static_cast<long>(XInternAtom(FRaw, "WM_DELETE_WINDOW", False));
  // Plays the window manager's part. With an empty event mask the message goes to the client that
  // created the window, here the backend. The flush matters because Xlib would otherwise keep the
  // event in its output buffer.
  XSendEvent(FRaw, w, False, NoEventMask, &xe);
  XFlush(FRaw);
  Event e;
  EXPECT_TRUE(WaitFor(EventType::CloseRequest, e, w));
}

TEST_F(X11WindowTest, MinimizeWithoutWindowManagerHidesUntilRestored) {
  const WindowId w = ShowWindowAt(0, 0, 30, 30);
  // With no manager to iconify the window, the backend has to unmap it and report the change
  // itself.
  FBackend->MinimizeWindow(w);
  Event e;
  ASSERT_TRUE(WaitFor(EventType::Iconified, e, w));
  FBackend->Sync();
  XWindowAttributes attrs;
  XGetWindowAttributes(FRaw, w, &attrs);
  EXPECT_EQ(attrs.map_state, IsUnmapped);
  FBackend->RestoreWindow(w);
  ASSERT_TRUE(WaitFor(EventType::Restored, e, w));
  // Mapping the window again makes the server expose it, which tells the program to paint.
  ASSERT_TRUE(WaitFor(kExposeEvent, e, w));
}

TEST(X11Display, MissingDisplayIsAOneLineError) {
  const char* old = std::getenv("DISPLAY");
  // Copied, because the setenv below may overwrite or release the text that getenv returned.
  const std::string saved = old != nullptr ? old : "";
  setenv("DISPLAY", ":4711", 1);
  try {
    X11Backend backend;
    ADD_FAILURE() << "opened a display that does not exist";
  } catch (const std::runtime_error& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find("cannot open display ':4711'"), std::string::npos) << message;
    EXPECT_EQ(message.find('\n'), std::string::npos);
  }
  // Restores the environment for later tests in this process; a variable that was unset is removed
  // again, as an empty one is not the same.
  if (old != nullptr) {
    setenv("DISPLAY", saved.c_str(), 1);
  } else {
    unsetenv("DISPLAY");
  }
}

}  // namespace
}  // namespace backend::x11
