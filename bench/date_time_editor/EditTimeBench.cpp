// The date/time editor: GetCHTyp on each word of "dddd, d. mmmm yyyy hh:nn:ss", a carrying
// month step and a field-wise day step with the text refresh, and 1,000 up-arrow presses into
// a focused editor on the headless backend, each stepping the value and repainting the form.
// The format settings are fixed (dd.mm.yyyy, hh:nn, English names) for every run.
#include <benchmark/benchmark.h>

#include "bench/support/BenchForm.h"
#include "components/date_time_editor/EditTime.h"

namespace {

const TDateTime kMoment = EncodeDate(2004, 3, 15) + EncodeTime(14, 5, 30, 0);
const AnsiString kLongFormat = "dddd, d. mmmm yyyy hh:nn:ss";

void UseFixedSettings() {
  FormatSettings = TFormatSettings();
  FormatSettings.DateSeparator = '.';
  FormatSettings.ShortDateFormat = "dd/mm/yyyy";
  FormatSettings.ShortTimeFormat = "hh:nn";
}

// "Monday, 15. March 2004 14:05:30": a caret inside each of its seven words.
void BM_GetCHTyp(benchmark::State& state) {
  UseFixedSettings();
  static const int carets[] = {2, 9, 14, 20, 24, 27, 30};
  static const char* const words[] = {"weekday", "day",    "month", "year",
                                      "hour",    "minute", "second"};
  const int caret = carets[state.range(0)];
  CHANGE_TYP typ = CH_NOTHING;
  for (auto _ : state) {
    typ = edit_time::GetCHTyp(kLongFormat, kMoment, caret, CH_NOTHING);
    benchmark::DoNotOptimize(typ);
  }
  state.SetLabel(std::string(words[state.range(0)]) + " -> " +
                 ChangeTypIdents().NameOf(typ).c_str());
}
BENCHMARK(BM_GetCHTyp)->DenseRange(0, 6)->Unit(benchmark::kMicrosecond);

// An editor without a form: the step, the refresh of Edit1's text and the caret put back.
// Every other step goes down again, so the value stays in place.
void StepWithRefresh(benchmark::State& state, bool ChangeNext, CHANGE_TYP Typ) {
  UseFixedSettings();
  TEditTime editor(nullptr);
  editor.SetFormat(kLongFormat);
  editor.SetDateTime(kMoment);
  editor.SetChangeNext(ChangeNext);
  editor.SetChangeTyp(Typ);
  editor.Edit1->SetSelStart(14);
  bool up = true;
  for (auto _ : state) {
    up ? editor.CSpinButtonUpClick(nullptr) : editor.CSpinButtonDownClick(nullptr);
    up = !up;
  }
}

void BM_CarryingMonthStep(benchmark::State& state) {
  StepWithRefresh(state, true, CH_MONAT);
}
BENCHMARK(BM_CarryingMonthStep)->Unit(benchmark::kMicrosecond);

void BM_FieldWiseDayStep(benchmark::State& state) {
  StepWithRefresh(state, false, CH_TAG);
}
BENCHMARK(BM_FieldWiseDayStep)->Unit(benchmark::kMicrosecond);

// 1,000 presses of the up arrow into the focused editor on a shown form: each key goes down
// and up through the backend and the loop, steps the day, refreshes the text and repaints.
void BM_ThousandUpArrows(benchmark::State& state) {
  UseFixedSettings();
  TBenchForm host(300, 120);
  auto* editor = host.Place<TEditTime>(10, 10, 240, 21);
  editor->SetDateTime(kMoment);
  host.Show();
  editor->Edit1->SetFocus();
  int steps = 0;
  editor->OnChange = [&steps](TObject*) { ++steps; };
  for (auto _ : state) {
    for (int i = 0; i < 1000; ++i) {
      host.hb->KeyDown(VK_UP);
      host.hb->KeyUp(VK_UP);
      Application->ProcessMessages();
    }
  }
  state.counters["steps"] = benchmark::Counter(steps, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ThousandUpArrows)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
