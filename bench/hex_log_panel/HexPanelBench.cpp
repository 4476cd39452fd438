// The panel on the headless backend: the store feeding the real list box, and a full paint.
#include <benchmark/benchmark.h>

#include "EntryData.h"
#include "bench/support/BenchForm.h"

#include "components/hex_log_panel/UnitHexPanel.h"

namespace {

// A shown form with an 800 x 600 panel holding 1,000 entries of 300 bytes.
struct PanelOnForm : TBenchForm {
  THexPanel* panel;
  explicit PanelOnForm(bool hex) : TBenchForm(820, 640) {
    panel = Place<THexPanel>(8, 8, 800, 600);
    Show();
    if (hex) {
      panel->BHex()->SetDown(true);
      panel->BHexOnClick(panel->BHex());
    }
    for (int i = 0; i < 1000; ++i) panel->Add("01.02.2004 10:20:" + IntToStr(i % 60), EntryData(i));
    Application->ProcessMessages();
  }
};

// MaxChars set in code from the other of 10 and 100 to range(1), rebuilding into the list box
// (and bringing the bar, ruler and extent into line).
void BM_PanelRebuild(benchmark::State& state) {
  PanelOnForm p(state.range(0) != 0);
  const int target = static_cast<int>(state.range(1));
  const int other = target == 10 ? 100 : 10;
  for (auto _ : state) {
    state.PauseTiming();
    p.panel->SetMaxChars(other);
    state.ResumeTiming();
    p.panel->SetMaxChars(target);
  }
  state.counters["lines"] = p.panel->ListBox()->Items()->Count();
}
BENCHMARK(BM_PanelRebuild)
    ->ArgsProduct({{0, 1}, {100, 10}})
    ->ArgNames({"hex", "maxChars"})
    ->Unit(benchmark::kMillisecond);

// A click on the view button that converts every shown line (range(0) 1: text to hex).
void BM_PanelConvertView(benchmark::State& state) {
  const bool toHex = state.range(0) != 0;
  PanelOnForm p(!toHex);
  p.panel->SetMaxChars(static_cast<int>(state.range(1)));
  THexPanel* panel = p.panel;
  const auto click = [panel](TSpeedButton* button) {
    button->SetDown(true);
    if (button == panel->BHex())
      panel->BHexOnClick(button);
    else
      panel->BASCIIOnClick(button);
  };
  TSpeedButton* to = toHex ? panel->BHex() : panel->BASCII();
  TSpeedButton* back = toHex ? panel->BASCII() : panel->BHex();
  for (auto _ : state) {
    state.PauseTiming();
    click(back);
    state.ResumeTiming();
    click(to);
  }
}
BENCHMARK(BM_PanelConvertView)
    ->ArgsProduct({{0, 1}, {100, 10}})
    ->ArgNames({"hex", "maxChars"})
    ->Unit(benchmark::kMillisecond);

// 10,000 adds into the full log (MaxLines 1,000, AddAtTop), each pushing out the oldest entry.
void BM_PanelAddIntoFullLog(benchmark::State& state) {
  PanelOnForm p(state.range(0) != 0);
  const AnsiString data = EntryData(7);
  for (auto _ : state)
    for (int i = 0; i < 10000; ++i) p.panel->Add("01.02.2004 10:20:30", data);
}
BENCHMARK(BM_PanelAddIntoFullLog)->Arg(0)->Arg(1)->ArgName("hex")->Unit(benchmark::kMillisecond);

// One full paint of the panel in the hex view, at the left and scrolled to the far right.
void BM_PanelFullPaint(benchmark::State& state) {
  PanelOnForm p(true);
  if (state.range(0) != 0) {
    p.panel->ListBox()->Perform(WM_HSCROLL, MAKEWPARAM(SB_BOTTOM, 0), 0);
    Application->ProcessMessages();
  }
  TBitmap bitmap;
  bitmap.SetSize(p.panel->Width(), p.panel->Height());
  for (auto _ : state) p.panel->PaintTo(bitmap.Canvas(), 0, 0);
}
BENCHMARK(BM_PanelFullPaint)->Arg(0)->Arg(1)->ArgName("scrolled")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
