// Moving 10,000 items on a shown selector (320 x 400 on the headless backend), each move timed
// with the repaint that follows it: AddAll into an unsorted and a sorted right list, the add
// button with 5,000 of the 10,000 selected, and for comparison the walk that moves the same
// selected items one by one (AddObject into the right list, then Delete from the left).
#include <benchmark/benchmark.h>

#include "ShuffledItems.h"
#include "bench/support/BenchForm.h"

#include "components/list_swap/ListSwap.h"

namespace {

struct SwapOnForm : TBenchForm {
  TListSwap* swap;
  explicit SwapOnForm(bool SortedRight) : TBenchForm(360, 440) {
    swap = Place<TListSwap>(8, 8, 320, 400);
    swap->SetSorted2(SortedRight);
    Show();
  }
  // The left list full again (every other item selected when asked), the right one empty.
  void Refill(bool SelectHalf) {
    swap->Items2()->Clear();
    swap->SetItems1(&ShuffledItems());
    if (SelectHalf)
      for (int i = 0; i < kItems; i += 2) swap->ListBox1()->SetSelected(i, true);
    Application->ProcessMessages();
  }
};

void BM_AddAll(benchmark::State& state) {
  SwapOnForm s(state.range(0) != 0);
  for (auto _ : state) {
    state.PauseTiming();
    s.Refill(false);
    state.ResumeTiming();
    s.swap->AddAll();
    Application->ProcessMessages();
  }
  state.counters["moved"] = s.swap->Items2()->Count();
}
BENCHMARK(BM_AddAll)->Arg(0)->Arg(1)->ArgName("sorted")->Unit(benchmark::kMillisecond);

void BM_AddSelectedHalf(benchmark::State& state) {
  SwapOnForm s(state.range(0) != 0);
  for (auto _ : state) {
    state.PauseTiming();
    s.Refill(true);
    state.ResumeTiming();
    s.swap->SpeedButtonAddClick(s.swap->SpeedButtonAdd);
    Application->ProcessMessages();
  }
  state.counters["moved"] = s.swap->Items2()->Count();
}
BENCHMARK(BM_AddSelectedHalf)->Arg(0)->Arg(1)->ArgName("sorted")->Unit(benchmark::kMillisecond);

void BM_WalkSelectedHalfOneByOne(benchmark::State& state) {
  SwapOnForm s(state.range(0) != 0);
  for (auto _ : state) {
    state.PauseTiming();
    s.Refill(true);
    state.ResumeTiming();
    TListBox* a = s.swap->ListBox1();
    TStrings* b = s.swap->Items2();
    for (int i = 0; i < a->Items()->Count();) {
      if (!a->Selected(i)) {
        ++i;
        continue;
      }
      b->AddObject(a->Items()->Strings(i), a->Items()->Objects(i));
      a->Items()->Delete(i);
    }
    Application->ProcessMessages();
  }
}
BENCHMARK(BM_WalkSelectedHalfOneByOne)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("sorted")
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace
