// Shows a shaped window through the X11 backend, reads the screen back from the server and
// writes it as a PNG: x11_shot OUT.png (under xvfb-run).
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <vector>

#include "platform/backend/x11/X11Backend.h"
#include "platform/backend/x11/XlibShadowed.h"
#include "platform/graphics/Png.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

using backend::Box;

// A ring with a bar through it, as rows of banded boxes.
std::vector<Box> RingShape(int width, int height) {
  std::vector<Box> boxes;
  const double cx = width / 2.0, cy = height / 2.0;
  for (int y = 0; y < height; ++y) {
    const double dy = (y + 0.5 - cy) / cy;
    if (std::abs(dy) >= 1) continue;
    const int outer = static_cast<int>(cx * std::sqrt(1 - dy * dy));
    const double inner_dy = dy / 0.6;
    const int inner = std::abs(inner_dy) < 1
                          ? static_cast<int>(0.6 * cx * std::sqrt(1 - inner_dy * inner_dy))
                          : 0;
    const bool bar = std::abs(y - cy) < height / 14.0;
    if (inner == 0 || bar) {
      boxes.push_back({static_cast<int>(cx) - outer, y, static_cast<int>(cx) + outer, y + 1});
    } else {
      boxes.push_back({static_cast<int>(cx) - outer, y, static_cast<int>(cx) - inner, y + 1});
      boxes.push_back({static_cast<int>(cx) + inner, y, static_cast<int>(cx) + outer, y + 1});
    }
  }
  return boxes;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: x11_shot OUT.png\n");
    return 2;
  }
  try {
    backend::x11::X11Backend b;
    // A grey striped backdrop below, so that the holes of the shape show what lies under them.
    ::Display* d = b.Display();
    const ::Window backdrop =
        XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 600, 460, 0, 0, 0x808080);
    XSetWindowAttributes attrs{};
    attrs.override_redirect = True;
    XChangeWindowAttributes(d, backdrop, CWOverrideRedirect, &attrs);
    XMapWindow(d, backdrop);
    const GC gc = XCreateGC(d, backdrop, 0, nullptr);
    XSetForeground(d, gc, 0x404040);
    for (int x = 0; x < 600; x += 40) XFillRectangle(d, backdrop, gc, x, 0, 20, 460);
    XFreeGC(d, gc);
    constexpr int kW = 400, kH = 300, kLeft = 100, kTop = 80;
    backend::WindowParams params;
    params.title = "shaped";
    params.left = kLeft, params.top = kTop, params.width = kW, params.height = kH;
    const backend::WindowId w = b.CreateWindow(params);
    b.SetShape(w, RingShape(kW, kH));
    b.ShowWindow(w);
    std::vector<std::uint32_t> pixels(kW * kH);
    for (int y = 0; y < kH; ++y) {
      for (int x = 0; x < kW; ++x) {
        pixels[y * kW + x] = (static_cast<std::uint32_t>(255 * x / kW) << 16) |
                             (static_cast<std::uint32_t>(255 * y / kH) << 8) | 0x80;
      }
    }
    const backend::PixelView view{kW, kH, kW, pixels.data()};
    // Repaint what the server exposes until it has been quiet for a while.
    backend::Event e;
    while (b.WaitEvent(e, 200)) {
      if (e.type == backend::x11::kExposeEvent) b.Present(w, view, e.box);
    }
    b.Sync();
    const int sw = kW + 2 * kLeft, sh = kH + 2 * kTop;
    XImage* image = XGetImage(d, DefaultRootWindow(d), 0, 0, sw, sh, AllPlanes, ZPixmap);
    std::vector<std::uint32_t> rgb(static_cast<std::size_t>(sw) * sh);
    for (int y = 0; y < sh; ++y) {
      for (int x = 0; x < sw; ++x) rgb[y * sw + x] = XGetPixel(image, x, y) & 0xFFFFFF;
    }
    XDestroyImage(image);
    SavePng(backend::PixelView{sw, sh, sw, rgb.data()}, argv[1]);
  } catch (const std::exception& ex) {
    std::fprintf(stderr, "%s\n", ex.what());
    return 1;
  }
  return 0;
}
