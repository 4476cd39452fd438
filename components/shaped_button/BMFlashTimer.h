// The flash timer of the shaped buttons: one thread for the whole process that, about every
// 10 ms, walks the registry of all buttons under one lock and lets each advance its flash phase
// (UpdateHighlighted), so that the cloud glow of a hot button pulses.
//
// The thread touches a button only through its TBMFlashFields: atomic fields that the GUI
// thread writes as the pointer comes and goes and Paint reads, and the handle to repaint. It
// asks for repaints only through InvalidateRect on that handle, which any thread may call (a
// handle that has gone meanwhile is dropped; handles are never reused). The lock is held for a
// whole pass and never while waiting for the GUI thread; the GUI thread takes it only to
// register and unregister a button, so a button is never visited once it has left.
//
// Started with the first button (StartFlashTimer), stopped and its thread joined when the last
// one has left (StopFlashTimerWhenIdle) or when the program exits. Tests switch the thread off
// and tick by hand (FlashTimerPass).
#pragma once

#include <atomic>

#include "components/shaped_button/BMButtonTypes.h"
#include "platform/controls/Messages.h"

// What a shaped button shares with the flash thread.
class TBMFlashFields {
 public:
  // One tick of the timer for this button: counts down, and when the wait is over while the
  // button is hot and highlighted, steps the phase 0 -> 1 -> 2 -> 3 -> 0, waits FlashingDelay
  // ticks (UnFlashedDelay after phase 0, FlashedDelay after phase 2) and asks for a repaint.
  // Nothing while Flashing is off.
  void UpdateHighlighted();

 protected:
  TBMFlashFields() = default;
  ~TBMFlashFields() = default;

  std::atomic<bool> FFlashing{true};
  std::atomic<int> FFlashedDelay{6};
  std::atomic<int> FUnFlashedDelay{300};
  std::atomic<int> FFlashingDelay{6};
  // Flashing may run: set on every pointer entry, cleared when the pointer has really left.
  std::atomic<bool> FHighlighted{false};
  std::atomic<int> FFlashPhase{0};      // 0..3, read by Paint
  std::atomic<int> FFlashCountdown{0};  // ticks to wait before the next phase step
  std::atomic<TButtonStatePlus> FState{bsUp};
  // The handle to repaint: set by the GUI thread once the button has one (the flash thread
  // never creates handles), nullptr while it has none.
  std::atomic<HWND> FRepaintHandle{nullptr};
};

// Starts the timer unless it runs (with its thread unless tests switched threads off).
void StartFlashTimer();
// Adds a button to the registry (end of its construction) or removes it (start of its
// destruction); after the removal the timer never visits it again.
void RegisterFlashButton(TBMFlashFields* Button);
void UnregisterFlashButton(TBMFlashFields* Button);
// Shuts the timer down when no button is registered: the thread is joined before its lock and
// registry go.
void StopFlashTimerWhenIdle();

// Whether the timer runs (from the first button to the last).
bool FlashTimerStarted();
// One pass over the registry, as the thread makes it every 10 ms; nothing while stopped.
void FlashTimerPass();
// Whether the timer has a thread. Switched off, passes happen only through FlashTimerPass; the
// setting holds for later starts too. GUI thread only.
bool FlashThreadEnabled();
void SetFlashThreadEnabled(bool Value);
bool FlashThreadRunning();
// Buttons in the registry.
int FlashButtonCount();
