/*
 * Plays the user's mouse and keyboard through XTest and reads window state back from the server,
 * all on one connection per object. The input methods end with XSync, so the server has handled
 * the events on return, though the program under test still has to read them. Longs and Bytes
 * share ReadProperty, and AtomNames builds on Longs. The methods use FDisplay unchecked, so Ok()
 * has to hold first.
 */
#include "tests/platform/x11/RawDisplay.h"

#include <memory>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/shape.h>

namespace backend::x11 {

RawDisplay::RawDisplay() {
  // Xvfb resets when its last client leaves, and a connection tried meanwhile fails: one
  // connection stays open for the whole test program, so that tests (and the window managers
  // they start) never meet a reset between them. It is closed at exit.
  static const std::unique_ptr<::Display, int (*)(::Display*)> kKeepServer(XOpenDisplay(nullptr),
                                                                           XCloseDisplay);
  FDisplay = XOpenDisplay(nullptr);
  int event = 0, error = 0, major = 0, minor = 0;
  // The null test comes first because the extension query needs a connection; without one, Ok() is
  // false.
  FHasXTest = FDisplay != nullptr && XTestQueryExtension(FDisplay, &event, &error, &major, &minor);
}

RawDisplay::~RawDisplay() {
  if (FDisplay != nullptr) XCloseDisplay(FDisplay);
}

// The motion goes first because a button event lands wherever the pointer is. CurrentTime is 0,
// which XTest takes here as a delay of no milliseconds.
void RawDisplay::Click(int screen_x, int screen_y) {
  XTestFakeMotionEvent(FDisplay, DefaultScreen(FDisplay), screen_x, screen_y, CurrentTime);
  XTestFakeButtonEvent(FDisplay, 1, True, CurrentTime);
  XTestFakeButtonEvent(FDisplay, 1, False, CurrentTime);
  XSync(FDisplay, False);
}

// Modifiers go down in the given order and up in reverse: held {Control, Shift} gives Control
// down, Shift down, key down, key up, Shift up, Control up. No modifier is added for a keysym that
// needs one.
void RawDisplay::Tap(unsigned long keysym, const std::vector<unsigned long>& held) {
  for (unsigned long k : held) XTestFakeKeyEvent(FDisplay, XKeysymToKeycode(FDisplay, k), True, 0);
  const KeyCode code = XKeysymToKeycode(FDisplay, keysym);
  XTestFakeKeyEvent(FDisplay, code, True, 0);
  XTestFakeKeyEvent(FDisplay, code, False, 0);
  for (auto k = held.rbegin(); k != held.rend(); ++k)
    XTestFakeKeyEvent(FDisplay, XKeysymToKeycode(FDisplay, *k), False, 0);
  XSync(FDisplay, False);
}

void RawDisplay::MovePointer(int screen_x, int screen_y) {
  XTestFakeMotionEvent(FDisplay, DefaultScreen(FDisplay), screen_x, screen_y, CurrentTime);
  XSync(FDisplay, False);
}

void RawDisplay::Button(bool down) {
  XTestFakeButtonEvent(FDisplay, 1, down ? True : False, CurrentTime);
  XSync(FDisplay, False);
}

bool RawDisplay::Geometry(std::uint64_t window, int& x, int& y, int& width, int& height) {
  XWindowAttributes attrs;
  if (!XGetWindowAttributes(FDisplay, window, &attrs)) return false;
  ::Window child = None;
  // The attributes' own x and y are relative to the parent, which may be a window manager's frame,
  // so the window's origin is translated to the root instead.
  XTranslateCoordinates(FDisplay, window, DefaultRootWindow(FDisplay), 0, 0, &x, &y, &child);
  width = attrs.width, height = attrs.height;
  return true;
}

bool RawDisplay::Viewable(std::uint64_t window) {
  XWindowAttributes attrs;
  // IsViewable also requires every ancestor to be mapped, so a mapped window inside an unmapped
  // frame gives false.
  return XGetWindowAttributes(FDisplay, window, &attrs) && attrs.map_state == IsViewable;
}

std::vector<bool> RawDisplay::ShapeCoverage(std::uint64_t window, int width, int height) {
  Bool bounding = False, clip = False;
  int x = 0, y = 0;
  unsigned w = 0, h = 0;
  XShapeQueryExtents(FDisplay, window, &bounding, &x, &y, &w, &h, &clip, &x, &y, &w, &h);
  // Row by row: pixel (x, y) is at y * width + x. An unshaped window starts, and stays, fully
  // covered.
  std::vector<bool> cover(static_cast<std::size_t>(width) * height, !bounding);
  if (!bounding) return cover;
  int count = 0, ordering = 0;
  XRectangle* rects = XShapeGetRectangles(FDisplay, window, ShapeBounding, &count, &ordering);
  for (int i = 0; i < count; ++i) {
    const XRectangle& r = rects[i];
    // Shape rectangles may reach outside the window, so they are clipped: x -2 with width 5 marks
    // columns 0 to 2.
    for (int yy = std::max<int>(r.y, 0); yy < std::min(r.y + r.height, height); ++yy) {
      for (int xx = std::max<int>(r.x, 0); xx < std::min(r.x + r.width, width); ++xx) {
        cover[static_cast<std::size_t>(yy) * width + xx] = true;
      }
    }
  }
  if (rects != nullptr) XFree(rects);
  return cover;
}

namespace {

// The raw items of a property of any type (format 8 or 32), empty when it is missing.
template <class T>
std::vector<T> ReadProperty(Display* d, std::uint64_t window, const char* property, int format) {
  Atom type = None;
  int got = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::vector<T> items;
  // The length counts 32-bit units, so up to 4 MiB is read. An item size other than the one asked
  // for gives an empty result.
  if (XGetWindowProperty(d, window, XInternAtom(d, property, False), 0, 1 << 20, False,
                         AnyPropertyType, &type, &got, &count, &after, &data) == Success &&
      data != nullptr && got == format) {
    // Xlib hands out format 32 items as longs, even where a long has 64 bits, so T must be long
    // for 32 and char for 8.
    const T* p = reinterpret_cast<const T*>(data);
    items.assign(p, p + count);
  }
  if (data != nullptr) XFree(data);
  return items;
}

}  // namespace

std::vector<long> RawDisplay::Longs(std::uint64_t window, const char* property) {
  return ReadProperty<long>(FDisplay, window, property, 32);
}

std::vector<std::string> RawDisplay::AtomNames(std::uint64_t window, const char* property) {
  std::vector<std::string> names;
  for (long atom : Longs(window, property)) {
    char* name = XGetAtomName(FDisplay, static_cast<Atom>(atom));
    // An atom without a name still adds an entry, which keeps names and items in step.
    names.emplace_back(name != nullptr ? name : "");
    if (name != nullptr) XFree(name);
  }
  return names;
}

std::string RawDisplay::Bytes(std::uint64_t window, const char* property) {
  const std::vector<char> bytes = ReadProperty<char>(FDisplay, window, property, 8);
  // Built from the range, not from a C string, so that zero bytes inside survive, as in WM_CLASS.
  return std::string(bytes.begin(), bytes.end());
}

}  // namespace backend::x11
