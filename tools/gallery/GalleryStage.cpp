#include "tools/gallery/GalleryStage.h"

#include "platform/controls/TTimer.h"
#include "platform/forms/TApplication.h"

namespace {

// Runs the loop until Done holds after a message or Ms of virtual time have passed, then
// handles what is pending; whether Done held.
bool RunLoop(const std::function<bool()>& Done, int Ms) {
  bool late = false;
  TTimer limit(nullptr);
  limit.SetInterval(static_cast<unsigned>(Ms));
  limit.OnTimer = [&late, &limit](TObject*) {
    late = true;
    limit.SetEnabled(false);
  };
  auto done = [&Done] { return Done && Done(); };
  while (!late && !done()) Application->HandleMessage();
  Application->ProcessMessages();
  return done();
}

}  // namespace

void TGalleryStage::RunFor(int Ms) {
  RunLoop(nullptr, Ms);
}

void TGalleryStage::RunUntil(const std::function<bool()>& Done, int LimitMs) {
  if (!RunLoop(Done, LimitMs))
    throw EInvalidOperation("the page did not reach its picture within " + IntToStr(LimitMs) +
                            " ms");
}

void TGalleryStage::RestPointerOn(TControl* Control) {
  if (Control == nullptr) return;
  const TPoint middle =
      Control->ClientToScreen(TPoint(Control->Width() / 2, Control->Height() / 2));
  FScreen.MoveMouse(middle.x, middle.y);
}
