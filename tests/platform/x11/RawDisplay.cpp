#include "tests/platform/x11/RawDisplay.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/shape.h>

namespace backend::x11 {

RawDisplay::RawDisplay() {
  FDisplay = XOpenDisplay(nullptr);
  int event = 0, error = 0, major = 0, minor = 0;
  FHasXTest = FDisplay != nullptr && XTestQueryExtension(FDisplay, &event, &error, &major, &minor);
}

RawDisplay::~RawDisplay() {
  if (FDisplay != nullptr) XCloseDisplay(FDisplay);
}

void RawDisplay::Click(int screen_x, int screen_y) {
  XTestFakeMotionEvent(FDisplay, DefaultScreen(FDisplay), screen_x, screen_y, CurrentTime);
  XTestFakeButtonEvent(FDisplay, 1, True, CurrentTime);
  XTestFakeButtonEvent(FDisplay, 1, False, CurrentTime);
  XSync(FDisplay, False);
}

bool RawDisplay::Viewable(std::uint64_t window) {
  XWindowAttributes attrs;
  return XGetWindowAttributes(FDisplay, window, &attrs) && attrs.map_state == IsViewable;
}

std::vector<bool> RawDisplay::ShapeCoverage(std::uint64_t window, int width, int height) {
  Bool bounding = False, clip = False;
  int x = 0, y = 0;
  unsigned w = 0, h = 0;
  XShapeQueryExtents(FDisplay, window, &bounding, &x, &y, &w, &h, &clip, &x, &y, &w, &h);
  std::vector<bool> cover(static_cast<std::size_t>(width) * height, !bounding);
  if (!bounding) return cover;
  int count = 0, ordering = 0;
  XRectangle* rects = XShapeGetRectangles(FDisplay, window, ShapeBounding, &count, &ordering);
  for (int i = 0; i < count; ++i) {
    const XRectangle& r = rects[i];
    for (int yy = std::max<int>(r.y, 0); yy < std::min(r.y + r.height, height); ++yy) {
      for (int xx = std::max<int>(r.x, 0); xx < std::min(r.x + r.width, width); ++xx) {
        cover[static_cast<std::size_t>(yy) * width + xx] = true;
      }
    }
  }
  if (rects != nullptr) XFree(rects);
  return cover;
}

}  // namespace backend::x11
