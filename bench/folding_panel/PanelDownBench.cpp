// A TPanelDown docked at the top of a shown 640 x 480 form on the headless backend, with a
// client panel under it that takes the room it gives up: one fold and one open set through
// IsDown, each with the repaint of the form it causes, and one pointer movement over the open
// panel handled by the message loop. The virtual clock never moves, so the leave check's beat
// never fires and the panel stays open while the pointer moves.
#include <benchmark/benchmark.h>

#include "bench/support/BenchForm.h"
#include "components/folding_panel/Paneldow.h"
#include "platform/controls/MessageLoop.h"

namespace {

struct PanelOnForm : TBenchForm {
  TPanelDown* panel = nullptr;

  PanelOnForm() : TBenchForm(640, 480) {
    panel = new TPanelDown(form);
    panel->SetParent(form);
    panel->SetAlign(alTop);
    panel->SetHeightUp(120);
    panel->SetHeightDown(6);
    panel->SetCaption("Tools");
    auto* page = new TPanel(form);
    page->SetParent(form);
    page->SetAlign(alClient);
    page->SetCaption("Page");
    Show();
  }

  void SetDownAndRepaint(bool Down) {
    panel->SetIsDown(Down);
    UpdatePendingPaints();
  }
};

// A fold followed by an open, each repainted; the time is for the pair.
void BM_FoldAndOpen(benchmark::State& state) {
  PanelOnForm p;
  const int before = p.Presents();
  for (auto _ : state) {
    p.SetDownAndRepaint(true);
    p.SetDownAndRepaint(false);
  }
  if (p.panel->Height() != 120) state.SkipWithError("the panel did not open again");
  state.counters["frames"] =
      benchmark::Counter(p.Presents() - before, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FoldAndOpen)->Unit(benchmark::kMicrosecond);

// The fold alone and the open alone: the other half of the pair runs with the timer paused.
void BM_Fold(benchmark::State& state) {
  PanelOnForm p;
  for (auto _ : state) {
    p.SetDownAndRepaint(true);
    state.PauseTiming();
    p.SetDownAndRepaint(false);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_Fold)->Unit(benchmark::kMicrosecond);

void BM_Open(benchmark::State& state) {
  PanelOnForm p;
  for (auto _ : state) {
    state.PauseTiming();
    p.SetDownAndRepaint(true);
    state.ResumeTiming();
    p.SetDownAndRepaint(false);
  }
}
BENCHMARK(BM_Open)->Unit(benchmark::kMicrosecond);

// One pointer movement over the open panel, between two points on its surface, handled by the
// loop (the panel's MouseMove keeps its leave check's beat running).
void BM_PointerMoveOverOpenPanel(benchmark::State& state) {
  PanelOnForm p;
  const TPoint a = p.panel->ClientToScreen({40, 30});
  const TPoint b = p.panel->ClientToScreen({300, 60});
  bool atA = false;
  for (auto _ : state) {
    const TPoint& to = atA ? b : a;
    atA = !atA;
    p.hb->MoveMouse(to.x, to.y);
    Application->ProcessMessages();
  }
  if (p.panel->IsDown()) state.SkipWithError("the panel folded under the pointer");
  if (!p.panel->Timer1()->Enabled()) state.SkipWithError("the panel saw no movement");
}
BENCHMARK(BM_PointerMoveOverOpenPanel)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
