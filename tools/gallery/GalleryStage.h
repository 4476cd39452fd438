// The headless run's hold on a page: the loop run on the virtual clock for a while or until
// something has happened, and the pointer rested on a control.
#pragma once

#include <functional>

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/controls/TWinControl.h"

class TGalleryStage {
 public:
  static constexpr int kDefaultRunMs = 1500;  // the list selector lays out and the player loads
  static constexpr int kRunLimitMs = 10000;

  TGalleryStage(backend::HeadlessBackend& Screen, TWinControl* Page)
      : FScreen(Screen), FPage(Page) {}

  TWinControl* Page() const { return FPage; }

  // Runs the loop for Ms of virtual time, then handles what is pending (repaints included).
  void RunFor(int Ms);
  // Runs the loop until Done holds after a message; EInvalidOperation when it still does not
  // after LimitMs of virtual time.
  void RunUntil(const std::function<bool()>& Done, int LimitMs = kRunLimitMs);
  // Moves the pointer to the middle of Control (nothing for nullptr).
  void RestPointerOn(TControl* Control);

 private:
  backend::HeadlessBackend& FScreen;
  TWinControl* FPage;
};
