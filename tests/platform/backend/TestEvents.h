// Helpers shared by the headless backend tests.
#pragma once

#include <vector>

#include "platform/backend/headless/HeadlessBackend.h"

namespace backend {

// Takes every queued event out of the backend, in order.
inline std::vector<Event> Drain(HeadlessBackend& b) {
  std::vector<Event> out;
  Event e;
  while (b.PollEvent(e)) out.push_back(e);
  return out;
}

// The same, keeping only events of one type.
inline std::vector<Event> DrainOf(HeadlessBackend& b, EventType type) {
  std::vector<Event> out;
  for (const Event& e : Drain(b)) {
    if (e.type == type) out.push_back(e);
  }
  return out;
}

inline WindowId MakeShown(HeadlessBackend& b, int left, int top, int width, int height,
                          WindowId transient_for = 0) {
  WindowId w = b.CreateWindow(WindowParams{"w", left, top, width, height, transient_for});
  b.ShowWindow(w);
  return w;
}

}  // namespace backend
