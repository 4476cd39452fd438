// What the headless screen shows at one moment, and the one routine that composes it into pixels.
// A scene holds the visible windows bottom to top with their bounds, shapes and last presented
// pixels; the pixels are shared, immutable copies, so keeping many scenes (the recorder does)
// costs only their lists, not a copy of the screen each.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/backend/Backend.h"

namespace backend {

// One visible window as the scene shows it.
struct SceneWindow {
  WindowId id = 0;
  Box bounds;                           // outer bounds on the screen
  Shape shape;                          // in window coordinates; nullopt = the whole rectangle
  std::shared_ptr<const Image> pixels;  // last presented frame; null before the first Present
};

struct Scene {
  int screen_width = 0;
  int screen_height = 0;
  std::uint32_t desktop_color = 0;
  std::vector<SceneWindow> windows;  // bottom to top

  // The pixels of `area` (screen coordinates, clipped to the screen): the desktop colour, then
  // every window through its shape, bottom to top. Parts of a window not covered by its last
  // presented frame (or all of it before the first one) are black.
  Image Compose(const Box& area) const;
  Image Compose() const { return Compose(Box{0, 0, screen_width, screen_height}); }
};

// True when window-relative (x, y) lies inside the window's `width` x `height` rectangle and
// inside its shape.
bool ShapeContains(const Shape& shape, int width, int height, int x, int y);

}  // namespace backend
