// A frame of a shape animation on a real X server: the backend's SetShape + Present of a whole
// window beside the same requests made directly with Xlib (a shape of one rectangle per row
// and a shared-memory image put), both waiting for the server to finish each frame. Run it
// under Xvfb: xvfb-run -a -s "-screen 0 1920x1080x24" build/bin/x11_bench
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/backend/x11/X11Backend.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/shape.h>
#include <sys/ipc.h>
#include <sys/shm.h>

namespace {

using backend::Box;
using backend::x11::X11Backend;

// An ellipse-like shape with one rectangle per row, growing with the frame number as the
// window animation's shapes do.
std::vector<Box> RowShape(int width, int height, int frame) {
  std::vector<Box> boxes;
  const int half = width / 2;
  for (int y = 0; y < height; ++y) {
    const int reach = (half * ((y + frame) % height)) / height + 1;
    boxes.push_back({half - reach, y, half + reach, y + 1});
  }
  return boxes;
}

X11Backend* Backend() {
  static std::unique_ptr<X11Backend> backend = [] {
    try {
      return std::make_unique<X11Backend>();
    } catch (const std::runtime_error&) {
      return std::unique_ptr<X11Backend>();
    }
  }();
  return backend.get();
}

backend::WindowId ShownWindow(X11Backend& b, int width, int height) {
  backend::WindowParams params;
  params.width = width, params.height = height;
  const backend::WindowId w = b.CreateWindow(params);
  b.ShowWindow(w);
  b.Sync();
  return w;
}

void Drain(X11Backend& b) {
  backend::Event e;
  while (b.PollEvent(e)) {
  }
}

// What a plain Xlib program does with the events a frame brings (the exposures of the new
// shape): it reads them, without the backend's translation.
void DrainRaw(::Display* d) {
  XEvent xe;
  while (XPending(d) > 0) XNextEvent(d, &xe);
}

void BM_BackendShapeAndPresent(benchmark::State& state) {
  X11Backend* b = Backend();
  if (b == nullptr) return state.SkipWithError("no display");
  const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
  const backend::WindowId w = ShownWindow(*b, width, height);
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height, 0x336699);
  const backend::PixelView view{width, height, width, pixels.data()};
  std::vector<std::vector<Box>> shapes;
  for (int f = 0; f < 16; ++f) shapes.push_back(RowShape(width, height, f * 7));
  int frame = 0;
  for (auto _ : state) {
    b->SetShape(w, shapes[frame++ % shapes.size()]);
    b->Present(w, view, {0, 0, width, height});
    b->Sync();
    Drain(*b);
  }
  state.counters["shm"] = b->UsesSharedMemory();
  b->DestroyWindow(w);
  b->Sync();
}

// The raw requests, optionally with the frame copied from a separate buffer into the segment
// first (what any program that draws into its own bitmap pays).
void RawXlibFrames(benchmark::State& state, bool copy_frame);

void BM_RawXlibShapeAndPresent(benchmark::State& state) {
  RawXlibFrames(state, false);
}
void BM_RawXlibCopyShapeAndPresent(benchmark::State& state) {
  RawXlibFrames(state, true);
}

void RawXlibFrames(benchmark::State& state, bool copy_frame) {
  X11Backend* b = Backend();
  if (b == nullptr) return state.SkipWithError("no display");
  ::Display* d = b->Display();
  const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
  const backend::WindowId w = ShownWindow(*b, width, height);
  XShmSegmentInfo shm{};
  XVisualInfo info;
  XMatchVisualInfo(d, DefaultScreen(d), 24, TrueColor, &info);
  XImage* image = XShmCreateImage(d, info.visual, 24, ZPixmap, nullptr, &shm, width, height);
  shm.shmid = shmget(IPC_PRIVATE, static_cast<std::size_t>(image->bytes_per_line) * height,
                     IPC_CREAT | 0600);
  shm.shmaddr = image->data = static_cast<char*>(shmat(shm.shmid, nullptr, 0));
  shmctl(shm.shmid, IPC_RMID, nullptr);
  XShmAttach(d, &shm);
  std::memset(image->data, 0x66, static_cast<std::size_t>(image->bytes_per_line) * height);
  const GC gc = XCreateGC(d, w, 0, nullptr);
  std::vector<std::vector<XRectangle>> shapes;
  for (int f = 0; f < 16; ++f) {
    std::vector<XRectangle> rects;
    for (const Box& r : RowShape(width, height, f * 7)) {
      rects.push_back({static_cast<short>(r.left), static_cast<short>(r.top),
                       static_cast<unsigned short>(r.right - r.left),
                       static_cast<unsigned short>(r.bottom - r.top)});
    }
    shapes.push_back(std::move(rects));
  }
  const std::vector<std::uint32_t> source(static_cast<std::size_t>(width) * height, 0x336699);
  int frame = 0;
  for (auto _ : state) {
    if (copy_frame) {
      for (int y = 0; y < height; ++y) {
        std::memcpy(image->data + static_cast<std::ptrdiff_t>(y) * image->bytes_per_line,
                    source.data() + static_cast<std::ptrdiff_t>(y) * width,
                    static_cast<std::size_t>(width) * 4);
      }
    }
    auto& rects = shapes[frame++ % shapes.size()];
    XShapeCombineRectangles(d, w, ShapeBounding, 0, 0, rects.data(), static_cast<int>(rects.size()),
                            ShapeSet, YXBanded);
    XShmPutImage(d, w, gc, image, 0, 0, 0, 0, width, height, False);
    XSync(d, False);
    DrainRaw(d);
  }
  XFreeGC(d, gc);
  XShmDetach(d, &shm);
  XSync(d, False);
  shmdt(shm.shmaddr);
  image->data = nullptr;
  XDestroyImage(image);
  b->DestroyWindow(w);
  b->Sync();
}

// The animation's steady state: the shape changes and only the newly shown band of rows is
// presented.
void BM_BackendShapeAndPartialPresent(benchmark::State& state) {
  X11Backend* b = Backend();
  if (b == nullptr) return state.SkipWithError("no display");
  const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
  const backend::WindowId w = ShownWindow(*b, width, height);
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height, 0x336699);
  const backend::PixelView view{width, height, width, pixels.data()};
  std::vector<std::vector<Box>> shapes;
  for (int f = 0; f < 16; ++f) shapes.push_back(RowShape(width, height, f * 7));
  int frame = 0;
  for (auto _ : state) {
    const int band = (frame * height / 100) % height;
    b->SetShape(w, shapes[frame++ % shapes.size()]);
    b->Present(w, view, {0, band, width, std::min(height, band + height / 100 + 1)});
    b->Sync();
    Drain(*b);
  }
  b->DestroyWindow(w);
  b->Sync();
}

// A frame of the window animation as the demo runs it: the shape changes and the backend puts
// what it reveals back from the frame it keeps. The same requests as the raw frame (a shape and
// a shared-memory put) and the same synchronisation (one round trip, then the frame's events
// are read): the server's exposures arrive already covered and cost no put of their own.
void BM_BackendAnimationFrame(benchmark::State& state) {
  X11Backend* b = Backend();
  if (b == nullptr) return state.SkipWithError("no display");
  const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
  const backend::WindowId w = ShownWindow(*b, width, height);
  Drain(*b);  // the map notification: the window is on the screen
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height, 0x336699);
  b->Present(w, {width, height, width, pixels.data()}, {0, 0, width, height});
  std::vector<std::vector<Box>> shapes;
  for (int f = 0; f < 16; ++f) shapes.push_back(RowShape(width, height, f * 7));
  int frame = 0;
  for (auto _ : state) {
    b->SetShape(w, shapes[frame++ % shapes.size()]);
    b->Sync();
    Drain(*b);
  }
  b->DestroyWindow(w);
  b->Sync();
}

#define SIZES Args({670, 407})->Args({1920, 1080})->Unit(benchmark::kMillisecond)
BENCHMARK(BM_RawXlibShapeAndPresent)->SIZES;
BENCHMARK(BM_RawXlibCopyShapeAndPresent)->SIZES;
BENCHMARK(BM_BackendShapeAndPresent)->SIZES;
BENCHMARK(BM_BackendShapeAndPartialPresent)->SIZES;
BENCHMARK(BM_BackendAnimationFrame)->SIZES;

}  // namespace

BENCHMARK_MAIN();
