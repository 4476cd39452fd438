// A second, plain Xlib connection for tests that also include the library's upper rooms (whose
// names, such as the global Screen, collide with Xlib's): it plays the user through XTest and
// reads back what the server holds, behind an interface of plain types.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct _XDisplay;

namespace backend::x11 {

class RawDisplay {
 public:
  RawDisplay();  // check Ok() before use
  ~RawDisplay();
  RawDisplay(const RawDisplay&) = delete;
  RawDisplay& operator=(const RawDisplay&) = delete;

  bool Ok() const { return FDisplay != nullptr && FHasXTest; }
  void Click(int screen_x, int screen_y);  // left button, through the server
  // The pointer and the left button, one step at a time (a drag).
  void MovePointer(int screen_x, int screen_y);
  void Button(bool down);
  // The window's outer top-left on the screen and its size; false when there is no such window.
  bool Geometry(std::uint64_t window, int& x, int& y, int& width, int& height);
  // A key pressed and let go, with these modifier keys (keysyms) held around it.
  void Tap(unsigned long keysym, const std::vector<unsigned long>& held = {});
  bool Viewable(std::uint64_t window);
  // The pixels of a width x height window that its bounding shape covers (all when unshaped).
  std::vector<bool> ShapeCoverage(std::uint64_t window, int width, int height);
  // A window property as the server holds it: its 32-bit items (CARDINAL, WINDOW), the names of
  // its atoms (ATOM), or its bytes (STRING; "" when missing).
  std::vector<long> Longs(std::uint64_t window, const char* property);
  std::vector<std::string> AtomNames(std::uint64_t window, const char* property);
  std::string Bytes(std::uint64_t window, const char* property);

 private:
  _XDisplay* FDisplay = nullptr;
  bool FHasXTest = false;
};

}  // namespace backend::x11
