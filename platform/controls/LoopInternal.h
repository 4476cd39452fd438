// State shared by the loop's translation units (not part of the public interface): the queue,
// the handle table, the capture and the pointer's control, the held keys.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/backend/Backend.h"
#include "platform/controls/Messages.h"

class TControl;
class TWinControl;

namespace loop {

struct TimerEntry {
  unsigned interval = 0;
  std::int64_t due = 0;
  bool queued = false;  // a WM_TIMER for it waits in the queue
  std::function<void()> tick;
};

struct CrossThreadInvalidation {
  HWND hwnd = nullptr;
  std::optional<TRect> rect;
};

struct State {
  // Shared with other threads (under lock).
  std::mutex lock;
  std::deque<TMsg> posted;
  std::vector<CrossThreadInvalidation> invalidations;

  // GUI thread only.
  std::unordered_map<HWND, TWinControl*> handles;
  std::uintptr_t nextHandle = 1;
  std::map<std::uint64_t, TimerEntry> timers;
  std::uint64_t nextTimer = 1;
  const backend::Backend* timerClock = nullptr;  // the backend whose clock the due times use
  TControl* capture = nullptr;
  TControl* mouseControl = nullptr;
  TWinControl* activeRoot = nullptr;  // the top-level control with the keyboard focus
  unsigned modifiers = 0;             // backend::Modifier bits held, as the last input event said
  bool dropNextChar = false;
};

// The process-wide loop state, made on first use.
State& LoopState();

HWND RegisterHandle(TWinControl* Control);
void UnregisterHandle(HWND Handle);
// Turns one backend event into queued messages (or handles it at once).
void TranslateEvent(const backend::Event& Event);
// Queues a message (GUI thread or not).
void Post(const TMsg& Msg);
// Sends CM_MOUSELEAVE / CM_MOUSEENTER when the control under the screen point changed.
void UpdateMouseControl(TPoint ScreenPos);
// A control is going away: forget every reference to it.
void ForgetControl(TControl* Control);
// The deepest visible control at a screen point, searching the forms from the top.
TControl* ControlAtScreen(TPoint ScreenPos, bool AllowDisabled);
// The deepest enabled visible windowed control at a client point of Root.
TWinControl* WindowAtClientPoint(TWinControl* Root, TPoint ClientPos);
// Applies the invalidations other threads queued.
void DrainCrossThread();

}  // namespace loop
