// A second, plain Xlib connection for tests that also include the library's upper rooms (whose
// names, such as the global Screen, collide with Xlib's): it plays the user through XTest and
// reads back what the server holds, behind an interface of plain types.
#pragma once

#include <cstdint>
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
  bool Viewable(std::uint64_t window);
  // The pixels of a width x height window that its bounding shape covers (all when unshaped).
  std::vector<bool> ShapeCoverage(std::uint64_t window, int width, int height);

 private:
  _XDisplay* FDisplay = nullptr;
  bool FHasXTest = false;
};

}  // namespace backend::x11
