#include "platform/controls/TTimer.h"

#include "platform/controls/MessageLoop.h"
#include "platform/controls/TWinControl.h"

TTimer::TTimer(TComponent* AOwner) : TComponent(AOwner) {
  UpdateTimer();
}

TTimer::~TTimer() {
  if (FTimerId != 0) KillTimer(FTimerId);
}

void TTimer::SetEnabled(bool Value) {
  if (Value == FEnabled) return;
  FEnabled = Value;
  UpdateTimer();
}

void TTimer::SetInterval(unsigned Value) {
  if (Value == FInterval) return;
  FInterval = Value;
  UpdateTimer();
}

// Every change arms the timer afresh: one full interval from now, and a tick that is already
// queued for the old arming is dropped.
void TTimer::UpdateTimer() {
  if (FTimerId != 0) KillTimer(FTimerId);
  FTimerId = 0;
  if (FEnabled && FInterval > 0 && !ComponentState().Contains(csDesigning))
    FTimerId = ArmTimer(FInterval, [this] { Timer(); });
}

void TTimer::Timer() {
  THandlerScope scope(this);
  if (OnTimer) OnTimer(this);
}
