// Window shapes and frame pixels of the X11 backend.
#include "platform/backend/x11/ShapeClip.h"
#include "platform/backend/x11/X11Backend.h"
#include "platform/backend/x11/XlibShadowed.h"

#include <sys/ipc.h>
#include <sys/shm.h>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <utility>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Xlib last: its macros would break the headers above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/shape.h>

namespace backend::x11 {

namespace {

int g_trapped_errors = 0;
int CountError(::Display*, XErrorEvent*) {
  ++g_trapped_errors;
  return 0;
}

// Copies smaller than this stay in the cache the server reads them from next; larger ones
// would only push that cache out, so they bypass it.
constexpr long kStreamingBytes = 4L << 20;

// Copies a row of pixels into the shared buffer, with streaming stores where the row is long
// and the whole copy large: the server reads the buffer from another core next, so keeping a
// large frame out of our cache saves the cache-line hand-over of every pixel.
void CopyRow(std::uint32_t* dst, const std::uint32_t* src, int count, bool stream) {
#if defined(__SSE2__)
  if (stream && count >= 64) {
    while ((reinterpret_cast<std::uintptr_t>(dst) & 15) != 0 && count > 0) *dst++ = *src++, --count;
    auto* d = reinterpret_cast<__m128i*>(dst);
    const auto* s = reinterpret_cast<const __m128i*>(src);
    const int blocks = count / 4;
    for (int i = 0; i < blocks; ++i) _mm_stream_si128(d + i, _mm_loadu_si128(s + i));
    dst += blocks * 4, src += blocks * 4, count -= blocks * 4;
  }
#endif
  std::memcpy(dst, src, static_cast<std::size_t>(count) * 4);
}

void FinishCopy() {
#if defined(__SSE2__)
  _mm_sfence();
#endif
}

}  // namespace

// A shared-memory image of one window's frame size. The server reads from it after the put
// request is sent, so the next frame may be written only when that put has completed
// (`put_serial`, the request number of the last put, is then behind the server).
class FrameImage {
 public:
  FrameImage(::Display* display, Visual* visual, int depth, int width, int height)
      : width(width), height(height), FDisplay(display) {
    image = XShmCreateImage(display, visual, depth, ZPixmap, nullptr, &FSegment, width, height);
    if (image == nullptr) return;
    FSegment.shmid = shmget(IPC_PRIVATE, static_cast<std::size_t>(image->bytes_per_line) * height,
                            IPC_CREAT | 0600);
    if (FSegment.shmid < 0) return;
    FSegment.shmaddr = static_cast<char*>(shmat(FSegment.shmid, nullptr, 0));
    // Marked for removal at once: the segment goes away when both sides have detached.
    shmctl(FSegment.shmid, IPC_RMID, nullptr);
    if (FSegment.shmaddr == reinterpret_cast<char*>(-1)) {
      FSegment.shmaddr = nullptr;
      return;
    }
    image->data = FSegment.shmaddr;
    FSegment.readOnly = False;
    FAttached = XShmAttach(display, &FSegment) != 0;
  }
  ~FrameImage() {
    if (FAttached) {
      XShmDetach(FDisplay, &FSegment);
      XSync(FDisplay, False);  // the server lets go of the segment before we do
    }
    if (FSegment.shmaddr != nullptr) shmdt(FSegment.shmaddr);
    if (image != nullptr) {
      image->data = nullptr;
      XDestroyImage(image);
    }
  }
  FrameImage(const FrameImage&) = delete;
  FrameImage& operator=(const FrameImage&) = delete;

  bool Ready() const { return FAttached; }
  std::uint32_t* Row(int y) const {
    return reinterpret_cast<std::uint32_t*>(image->data +
                                            static_cast<std::ptrdiff_t>(y) * image->bytes_per_line);
  }

  XImage* image = nullptr;
  int width = 0, height = 0;
  bool busy = false;
  bool complete = false;  // every pixel holds the last frame presented (expose can restore it)
  unsigned long put_serial = 0;

 private:
  ::Display* FDisplay;
  XShmSegmentInfo FSegment{};
  bool FAttached = false;
};

void FrameImageDeleter::operator()(FrameImage* image) const {
  delete image;
}

// Shared memory works only when the server can attach our segments (not on a remote display):
// one small segment is tried with protocol errors trapped.
bool X11Backend::ProbeSharedMemory() {
  if (!XShmQueryExtension(FDisplay) || ImageByteOrder(FDisplay) != LSBFirst) return false;
  XSync(FDisplay, False);
  auto* previous = XSetErrorHandler(CountError);
  g_trapped_errors = 0;
  bool ok = false;
  {
    FrameImage probe(FDisplay, static_cast<Visual*>(FVisual), FDepth, 4, 4);
    XSync(FDisplay, False);
    ok = probe.Ready() && g_trapped_errors == 0;
  }
  XSetErrorHandler(previous);
  if (ok) FShmCompletion = XShmGetEventBase(FDisplay) + ShmCompletion;
  return ok;
}

void X11Backend::SetSharedMemory(bool on) {
  for (auto& [id, w] : FWindows) {
    if (w.frame) WaitForFrame(w);
    w.frame.reset();
  }
  FShmUsable = on && FShmAvailable;
}

void X11Backend::SetShape(WindowId window, const Shape& shape) {
  WindowState* w = Find(window);
  if (w == nullptr) return;
  w->shape = shape;
  ApplyShape(*w);
}

void X11Backend::ApplyShape(WindowState& w) {
  if (FShapeEvent < 0) {
    if (w.shape && !FShapeWarned) {
      std::fprintf(stderr,
                   "x11 backend: the X server has no shape extension; windows are "
                   "shown unshaped\n");
      FShapeWarned = true;
    }
    return;
  }
  std::optional<ClippedShape> before = std::move(w.applied);
  if (!w.shape) {
    XShapeCombineMask(FDisplay, w.xid, ShapeBounding, 0, 0, None, ShapeSet);
    w.applied.reset();
    NoteRevealed(w, before);
    return;
  }
  w.applied = ClipShape(*w.shape, w.width, w.height);
  const std::vector<Box>& boxes = w.applied->boxes;
  std::vector<XRectangle> rects(boxes.size());
  for (std::size_t i = 0; i < rects.size(); ++i) {
    const Box& b = boxes[i];
    rects[i] = XRectangle{static_cast<short>(b.left), static_cast<short>(b.top),
                          static_cast<unsigned short>(b.right - b.left),
                          static_cast<unsigned short>(b.bottom - b.top)};
  }
  XShapeCombineRectangles(FDisplay, w.xid, ShapeBounding, 0, 0, rects.data(),
                          static_cast<int>(rects.size()), ShapeSet,
                          w.applied->banded ? YXBanded : Unsorted);
  NoteRevealed(w, before);
}

// What a new shape reveals goes back up from the kept frame before the requests are next sent,
// rather than one round trip later when the server's exposure of it arrives: the exposure then
// finds that part repainted by a later put and is dropped. Deferred to the flush, so that a
// Present of the whole frame right after the shape makes that put unnecessary.
void X11Backend::NoteRevealed(WindowState& w, const std::optional<ClippedShape>& before) {
  if (!w.viewable || !before) return;  // a full rectangle before: nothing new shows
  const Box r = w.applied ? RevealedBounds(*before, *w.applied) : Box{0, 0, w.width, w.height};
  if (r.left >= r.right || r.top >= r.bottom) return;
  Box& p = w.reveal;
  p = p.left < p.right ? Box{std::min(p.left, r.left), std::min(p.top, r.top),
                             std::max(p.right, r.right), std::max(p.bottom, r.bottom)}
                       : r;
}

void X11Backend::PutRevealed() {
  for (auto& [id, w] : FWindows) {
    if (w.reveal.left >= w.reveal.right) continue;
    if (w.viewable) RestoreFromFrame(w, w.reveal);
    w.reveal = Box{};
  }
}

// The frame buffer may be written again once the server has finished the last put from it:
// its completion event is looked for in the queue, and otherwise a round trip makes sure.
void X11Backend::WaitForFrame(WindowState& w) {
  FrameImage& f = *w.frame;
  if (!f.busy) return;
  struct Match {
    int type;
    ::Window window;
    unsigned long serial;
  } match{FShmCompletion, w.xid, f.put_serial};
  auto predicate = [](::Display*, XEvent* xe, XPointer arg) -> Bool {
    const auto* m = reinterpret_cast<const Match*>(arg);
    return xe->type == m->type && xe->xany.serial >= m->serial &&
           reinterpret_cast<XShmCompletionEvent*>(xe)->drawable == m->window;
  };
  XEvent xe;
  if (!XCheckIfEvent(FDisplay, &xe, predicate, reinterpret_cast<XPointer>(&match))) {
    XSync(FDisplay, False);
  }
  f.busy = false;
}

void X11Backend::FrameCompleted(XEvent& xe) {
  const auto& done = reinterpret_cast<XShmCompletionEvent&>(xe);
  WindowState* w = Find(done.drawable);
  if (w != nullptr && w->frame && xe.xany.serial >= w->frame->put_serial) w->frame->busy = false;
}

void X11Backend::NotePut(WindowState& w, unsigned long serial, const Box& box) {
  w.puts[w.next_put] = {serial, box};
  w.next_put = (w.next_put + 1) % static_cast<int>(std::size(w.puts));
}

bool X11Backend::RepaintedSince(const WindowState& w, const Box& box, unsigned long serial) {
  for (const auto& put : w.puts) {
    if (put.serial > serial && put.box.left <= box.left && put.box.top <= box.top &&
        put.box.right >= box.right && put.box.bottom >= box.bottom) {
      return true;
    }
  }
  return false;
}

void X11Backend::PutFromFrame(WindowState& w, const Box& d) {
  FrameImage& f = *w.frame;
  f.put_serial = NextRequest(FDisplay);
  NotePut(w, f.put_serial, d);
  XShmPutImage(FDisplay, w.xid, FGc, f.image, d.left, d.top, d.left, d.top, d.right - d.left,
               d.bottom - d.top, True);
  f.busy = true;
}

// The shared-memory buffer keeps the whole last frame, so what the server exposes (a shape
// growing during an animation, a window moving out from under another) goes back up from it
// without asking the program to paint again.
bool X11Backend::RestoreFromFrame(WindowState& w, const Box& box) {
  if (!FShmUsable || !w.frame || !w.frame->Ready() || !w.frame->complete) return false;
  if (box.right > w.frame->width || box.bottom > w.frame->height) return false;
  PutFromFrame(w, box);
  return true;
}

void X11Backend::Present(WindowId window, const PixelView& pixels, const Box& damage) {
  WindowState* w = Find(window);
  if (w == nullptr || pixels.pixels == nullptr || pixels.width <= 0 || pixels.height <= 0 ||
      pixels.stride < pixels.width) {
    return;
  }
  const Box d{std::max(damage.left, 0), std::max(damage.top, 0),
              std::min({damage.right, pixels.width, w->width}),
              std::min({damage.bottom, pixels.height, w->height})};
  if (d.left >= d.right || d.top >= d.bottom) return;
  const Box& r = w->reveal;
  if (d.left <= r.left && d.top <= r.top && d.right >= r.right && d.bottom >= r.bottom) {
    w->reveal = Box{};  // this put covers what the last shape revealed
  }
  PutFrame(*w, pixels, d);
}

void X11Backend::PutFrame(WindowState& w, const PixelView& pixels, const Box& d) {
  const int dw = d.right - d.left, dh = d.bottom - d.top;
  if (FShmUsable) {
    if (w.frame && (w.frame->width != pixels.width || w.frame->height != pixels.height)) {
      WaitForFrame(w);
      w.frame.reset();
    }
    if (!w.frame) {
      w.frame.reset(new FrameImage(FDisplay, static_cast<Visual*>(FVisual), FDepth, pixels.width,
                                   pixels.height));
    }
    if (w.frame->Ready()) {
      FrameImage& f = *w.frame;
      WaitForFrame(w);
      const bool stream = static_cast<long>(dw) * dh * 4 >= kStreamingBytes;
      for (int y = d.top; y < d.bottom; ++y) {
        CopyRow(f.Row(y) + d.left,
                pixels.pixels + static_cast<std::ptrdiff_t>(y) * pixels.stride + d.left, dw,
                stream);
      }
      FinishCopy();
      if (d.left == 0 && d.top == 0 && d.right == f.width && d.bottom == f.height) {
        f.complete = true;
      }
      PutFromFrame(w, d);
      return;
    }
    w.frame.reset();
  }
  // Without shared memory the pixels go into the request straight from the caller's buffer.
  XImage image{};
  image.width = pixels.width;
  image.height = pixels.height;
  image.format = ZPixmap;
  image.data = const_cast<char*>(reinterpret_cast<const char*>(pixels.pixels));
  image.byte_order = LSBFirst;
  image.bitmap_unit = 32;
  image.bitmap_bit_order = LSBFirst;
  image.bitmap_pad = 32;
  image.depth = FDepth;
  image.bytes_per_line = pixels.stride * 4;
  image.bits_per_pixel = 32;
  image.red_mask = 0xFF0000;
  image.green_mask = 0xFF00;
  image.blue_mask = 0xFF;
  XInitImage(&image);
  NotePut(w, NextRequest(FDisplay), d);
  XPutImage(FDisplay, w.xid, FGc, &image, d.left, d.top, d.left, d.top, dw, dh);
}

}  // namespace backend::x11
