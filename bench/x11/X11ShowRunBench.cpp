// A whole show run of the window animation on a real X server: a 670 x 407 form (the demo's
// main window) grows into view in 100 frames of 10 ms through the library's message loop. The
// wall time of the run is the figure; 100 ticks of 10 ms make its floor of 1 s.
#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>

#include "components/window_animation/Trevalo.h"
#include "platform/backend/x11/X11Backend.h"
#include "platform/forms/Forms.h"

namespace {

void BM_TrevaloShowRun(benchmark::State& state) {
  std::unique_ptr<backend::x11::X11Backend> b;
  try {
    b = std::make_unique<backend::x11::X11Backend>();
  } catch (const std::runtime_error&) {
    return state.SkipWithError("no display");
  }
  backend::SetBackend(std::move(b));
  Application->Reset();
  auto* form = new TForm(Application);
  form->SetBounds(100, 100, 670, 407);
  auto* trevalo = new TTrevalo(form);
  trevalo->SetTyp(static_cast<int>(state.range(0)));
  trevalo->SetSteps(100);
  form->OnShow = [&](TObject*) { trevalo->Show(); };
  auto* timer = dynamic_cast<TTimer*>(trevalo->Components(0));
  const TNotifyEvent tick = timer->OnTimer;
  int frames = 0;
  timer->OnTimer = [&](TObject* sender) {
    ++frames;
    tick(sender);
  };
  for (auto _ : state) {
    frames = 0;
    form->Show();
    while (frames == 0 || timer->Enabled()) Application->HandleMessage();
    state.PauseTiming();
    form->Hide();
    Application->ProcessMessages();
    state.ResumeTiming();
  }
  state.counters["frames"] = frames;
  Application->Reset();
  backend::SetBackend(backend::CreateHeadlessBackend());
}

BENCHMARK(BM_TrevaloShowRun)
    ->Arg(1)
    ->Arg(17)
    ->Arg(40)
    ->Iterations(3)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
