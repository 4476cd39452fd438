// The line store with a plain string list for its shown lines: rebuilds and view conversions.
// Adds are measured with the list box in the panel's benchmark: a string list moves all its
// items on every insert at the top, the list box moves none.
#include <benchmark/benchmark.h>

#include "EntryData.h"

#include "components/hex_log_panel/HexLogLines.h"

namespace {

struct FullStore {
  TStringList shown;
  THexLogLines lines{&shown};
  explicit FullStore(THexView view) {
    lines.SetView(view);
    for (int i = 0; i < 1000; ++i) lines.Add("01.02.2004 10:20:" + IntToStr(i % 60), EntryData(i));
  }
};

// A rebuild of 1,000 entries of 300 bytes to MaxChars range(1) from the other of 10 and 100
// (30,000 lines at 10), in the text (range(0) 0) or hex view.
void BM_Rebuild(benchmark::State& state) {
  FullStore store(state.range(0) ? hvHex : hvText);
  const int target = static_cast<int>(state.range(1));
  const int other = target == 10 ? 100 : 10;
  for (auto _ : state) {
    state.PauseTiming();
    store.lines.SetMaxChars(other);
    state.ResumeTiming();
    store.lines.SetMaxChars(target);
  }
  state.counters["lines"] = static_cast<double>(store.shown.Count());
}
BENCHMARK(BM_Rebuild)
    ->ArgsProduct({{0, 1}, {100, 10}})
    ->ArgNames({"hex", "maxChars"})
    ->Unit(benchmark::kMillisecond);

// The view conversion of those lines, at MaxChars range(1), to the view range(0) (1 hex).
void BM_ConvertView(benchmark::State& state) {
  const THexView to = state.range(0) ? hvHex : hvText;
  FullStore store(to == hvHex ? hvText : hvHex);
  store.lines.SetMaxChars(static_cast<int>(state.range(1)));
  for (auto _ : state) {
    state.PauseTiming();
    store.lines.ConvertLines(to == hvHex ? hvText : hvHex);
    state.ResumeTiming();
    store.lines.ConvertLines(to);
  }
  state.counters["lines"] = static_cast<double>(store.shown.Count());
}
BENCHMARK(BM_ConvertView)
    ->ArgsProduct({{0, 1}, {100, 10}})
    ->ArgNames({"hex", "maxChars"})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
