// TTimer: a message-based timer. While Enabled with a positive Interval it fires OnTimer about
// every Interval milliseconds (backend clock), delivered by the message loop as WM_TIMER in
// order with the other messages; it ticks whichever form is disabled, modal or minimised.
//
// Setting Enabled or Interval re-arms it for one full interval from now. No tick arrives after
// Enabled became false or the timer was freed, not even one that was already due and queued.
// Missed ticks do not pile up: at most one tick is pending at a time.
#pragma once

#include <cstdint>

#include "platform/rtl/Classes.h"

class TTimer : public TComponent {
 public:
  explicit TTimer(TComponent* AOwner);
  ~TTimer() override;

  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool Value);
  unsigned Interval() const { return FInterval; }
  void SetInterval(unsigned Value);

  TNotifyEvent OnTimer;

  // Fires OnTimer (the loop calls it for a tick; tests may call it directly).
  virtual void Timer();

 private:
  void UpdateTimer();

  bool FEnabled = true;
  unsigned FInterval = 1000;
  std::uint64_t FTimerId = 0;  // id in the loop's timer table; 0 while not armed
};
