// The stage of the effect renderer: a real form owning a real TTrevalo on the headless screen,
// watched tick by tick. The screen is exactly the form's size, so a screenshot is the window
// through its shape over the desktop colour.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "components/window_animation/Trevalo.h"
#include "platform/backend/headless/HeadlessBackend.h"

namespace render {

// What one tick of the animation did.
struct TTick {
  bool Closing = false;
  int N = 0;  // the frame number counted in this tick, before an end rule may set 1000
  // The shapes the window was given during the tick, in order (the frame's region, and for
  // the last tick of a show run the removal of the shape after it).
  std::vector<backend::Shape> Shapes;
  bool RunEnded = false;
};

// The line of --regions for a tick: "show" or "close", the frame number, then the region handed
// to the window as banded rectangles "l,t,r,b" (right and bottom exclusive), nothing more for
// an empty region. The last tick of a show run adds the line "show end none".
std::string RegionLines(const TTick& tick);

class TEffectStage {
 public:
  // Without Pixels the screen follows only the windows' shapes (ShowsPixels): nothing is
  // painted and no picture of the stage's size is allocated, as --regions needs.
  TEffectStage(int width, int height, int typ, int steps, bool Pixels = true);
  ~TEffectStage();
  TEffectStage(const TEffectStage&) = delete;
  TEffectStage& operator=(const TEffectStage&) = delete;

  TTrevalo* Trevalo() const { return FTrevalo; }
  // Called just before the first tick of a run (the screen shows where the run starts from)
  // and right after every tick (the screen shows its result).
  std::function<void(bool Closing)> OnRunStart;
  std::function<void(const TTick&)> OnTick;

  // Shows the form (its OnShow starts the show run, or Show() does on a form already showing)
  // and lets the loop run until the run has ended.
  void PlayShow();
  // Closes the form: its OnClose calls Close(), which plays the close run.
  void PlayClose();
  // What the screen shows now.
  backend::Image Screen() const;

 private:
  void AfterTick(int before);
  void FinishRun();

  backend::HeadlessBackend* FBackend = nullptr;
  TForm* FForm = nullptr;
  TTrevalo* FTrevalo = nullptr;
  TTimer* FTimer = nullptr;
  TNotifyEvent FTick;  // the component's own tick handler
  bool FClosing = false;
  std::size_t FRecordMark = 0;
};

}  // namespace render
