#include "platform/backend/headless/Scene.h"

#include <algorithm>

namespace backend {

namespace {

Box Intersect(const Box& a, const Box& b) {
  Box r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
        std::min(a.bottom, b.bottom)};
  if (r.right < r.left) r.right = r.left;
  if (r.bottom < r.top) r.bottom = r.top;
  return r;
}

// Copies the window pixels of `part` (window coordinates, already inside the window) into `out`,
// whose top-left pixel is the screen point (area.left, area.top).
void Blit(const SceneWindow& w, const Box& part, const Box& area, Image& out) {
  const Image* src = w.pixels.get();
  for (int y = part.top; y < part.bottom; ++y) {
    const int oy = w.bounds.top + y - area.top;
    for (int x = part.left; x < part.right; ++x) {
      const int ox = w.bounds.left + x - area.left;
      const bool presented = src != nullptr && x < src->width && y < src->height;
      out.At(ox, oy) = presented ? src->At(x, y) : 0u;
    }
  }
}

}  // namespace

Image Scene::Compose(const Box& wanted) const {
  const Box area = Intersect(wanted, Box{0, 0, screen_width, screen_height});
  Image out(area.right - area.left, area.bottom - area.top, desktop_color);
  for (const SceneWindow& w : windows) {
    const int width = w.bounds.right - w.bounds.left;
    const int height = w.bounds.bottom - w.bounds.top;
    // The part of the window that falls into the area, in window coordinates.
    const Box visible = Intersect(Box{0, 0, width, height},
                                  Box{area.left - w.bounds.left, area.top - w.bounds.top,
                                      area.right - w.bounds.left, area.bottom - w.bounds.top});
    if (!w.shape) {
      Blit(w, visible, area, out);
      continue;
    }
    for (const Box& b : *w.shape) Blit(w, Intersect(b, visible), area, out);
  }
  return out;
}

bool ShapeContains(const Shape& shape, int width, int height, int x, int y) {
  if (x < 0 || y < 0 || x >= width || y >= height) return false;
  if (!shape) return true;
  return std::any_of(shape->begin(), shape->end(), [&](const Box& b) {
    return x >= b.left && x < b.right && y >= b.top && y < b.bottom;
  });
}

}  // namespace backend
