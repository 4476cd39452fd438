// A TSpeedButtonDrag with a caption on a shown form on the headless backend, beside a panel
// that drags automatically. DragOverButton: with a drag from the panel under way, one pointer
// movement over the button, handled by the loop; the button's OnDragOver accepts or refuses
// (the drag cursor follows). PressAndClick: a left press and release on the button, each
// handled with the paints it causes, and the OnClick it fires. The virtual clock moves on
// between clicks, so no two of them make a double click.
#include <benchmark/benchmark.h>

#include "bench/support/BenchForm.h"
#include "components/drag_speed_button/SBDrag.h"
#include "platform/controls/MessageLoop.h"
#include "platform/stdctrls/TCustomPanel.h"

namespace {

struct ButtonOnForm : TBenchForm {
  TPanel* source = nullptr;
  TSpeedButtonDrag* button = nullptr;

  ButtonOnForm() : TBenchForm(420, 240) {
    source = Place<TPanel>(10, 10, 100, 100);
    source->SetDragMode(dmAutomatic);
    button = Place<TSpeedButtonDrag>(200, 40, 120, 30);
    button->SetCaption("Drop here");
    Show();
  }

  void MoveTo(TControl* C, int X, int Y) {
    const TPoint p = C->ClientToScreen({X, Y});
    hb->MoveMouse(p.x, p.y);
    Application->ProcessMessages();
  }
};

void BM_DragOverButton(benchmark::State& state) {
  const bool accept = state.range(0) != 0;
  ButtonOnForm b;
  long overs = 0;
  b.button->OnDragOver = [&](TObject*, TObject*, int, int, TDragState, bool& Accept) {
    Accept = accept;
    ++overs;
  };
  b.MoveTo(b.source, 20, 20);
  b.hb->Press();
  b.MoveTo(b.source, 40, 20);  // past the threshold: the drag is under way
  b.MoveTo(b.button, 10, 10);
  bool left = false;
  for (auto _ : state) {
    b.MoveTo(b.button, left ? 90 : 10, 15);
    left = !left;
  }
  b.hb->Release();
  Application->ProcessMessages();
  if (overs == 0) state.SkipWithError("the button saw no drag");
  state.counters["drag_overs"] =
      benchmark::Counter(static_cast<double>(overs), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_DragOverButton)->Arg(1)->Arg(0)->ArgName("accept")->Unit(benchmark::kMicrosecond);

void BM_PressAndClick(benchmark::State& state) {
  ButtonOnForm b;
  long clicks = 0;
  b.button->OnClick = [&](TObject*) { ++clicks; };
  b.MoveTo(b.button, 60, 15);
  const int before = b.Presents();
  for (auto _ : state) {
    b.hb->AdvanceClock(1000);
    b.hb->Press();
    Application->ProcessMessages();
    UpdatePendingPaints();
    b.hb->Release();
    Application->ProcessMessages();
    UpdatePendingPaints();
  }
  if (clicks != static_cast<long>(state.iterations())) state.SkipWithError("a click was lost");
  state.counters["frames"] =
      benchmark::Counter(b.Presents() - before, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PressAndClick)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
