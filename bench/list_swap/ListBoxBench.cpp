// A list box on a shown form taking 10,000 items with objects (a fixed shuffle, some names
// twice) into an unsorted and a sorted list: AddStrings in one go beside AddObject one by one
// under BeginUpdate; and deleting every other item, DeleteSelected beside Delete one by one.
#include <benchmark/benchmark.h>

#include "ShuffledItems.h"
#include "bench/support/BenchForm.h"

#include "platform/stdctrls/StdCtrls.h"

namespace {

struct ListOnForm : TBenchForm {
  TListBox* list;
  explicit ListOnForm(bool Sorted) : TBenchForm(260, 440) {
    list = Place<TListBox>(8, 8, 220, 400);
    list->SetMultiSelect(true);
    list->SetSorted(Sorted);
    Show();
  }
};

void BM_ListBoxAddStrings(benchmark::State& state) {
  ListOnForm l(state.range(0) != 0);
  for (auto _ : state) {
    state.PauseTiming();
    l.list->Items()->Clear();
    state.ResumeTiming();
    l.list->Items()->AddStrings(&ShuffledItems());
  }
}
BENCHMARK(BM_ListBoxAddStrings)->Arg(0)->Arg(1)->ArgName("sorted")->Unit(benchmark::kMillisecond);

void BM_ListBoxAddObjectOneByOne(benchmark::State& state) {
  ListOnForm l(state.range(0) != 0);
  TStringList& items = ShuffledItems();
  for (auto _ : state) {
    state.PauseTiming();
    l.list->Items()->Clear();
    state.ResumeTiming();
    l.list->Items()->BeginUpdate();
    for (int i = 0; i < items.Count(); ++i)
      l.list->Items()->AddObject(items.Strings(i), items.Objects(i));
    l.list->Items()->EndUpdate();
  }
}
BENCHMARK(BM_ListBoxAddObjectOneByOne)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("sorted")
    ->Unit(benchmark::kMillisecond);

void BM_ListBoxDeleteHalf(benchmark::State& state) {
  ListOnForm l(false);
  const bool oneByOne = state.range(0) != 0;
  for (auto _ : state) {
    state.PauseTiming();
    l.list->Items()->Assign(&ShuffledItems());
    for (int i = 0; i < kItems; i += 2) l.list->SetSelected(i, true);
    state.ResumeTiming();
    if (!oneByOne) {
      l.list->DeleteSelected();
      continue;
    }
    for (int i = l.list->Items()->Count() - 1; i >= 0; --i)
      if (l.list->Selected(i)) l.list->Items()->Delete(i);
  }
}
BENCHMARK(BM_ListBoxDeleteHalf)->Arg(0)->Arg(1)->ArgName("oneByOne")->Unit(benchmark::kMillisecond);

}  // namespace
