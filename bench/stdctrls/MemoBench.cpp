// A large memo on a shown form: replacing a selection (the edit every find-and-replace makes),
// laying the whole text out after it is set, and typing a line break (a line more or less).
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/support/BenchForm.h"
#include "platform/stdctrls/StdCtrls.h"

namespace {

constexpr int kLineLength = 64;  // without the CR LF

// Lines of 64 characters, "line 00000 " and then the words below.
AnsiString SampleText(int Lines) {
  AnsiString text;
  text.reserve(static_cast<size_t>(Lines) * (kLineLength + 2));
  const AnsiString words = " the quick brown fox jumps over the lazy dog 0123456789 ab";
  for (int i = 0; i < Lines; ++i) {
    AnsiString n = IntToStr(i);
    AnsiString line = "line " + AnsiString(5 - std::min<size_t>(5, n.size()), '0') + n + words;
    line.resize(kLineLength, '.');
    text += line;
    if (i + 1 < Lines) text += "\r\n";
  }
  return text;
}

// A shown 640 x 480 memo without word wrap, holding Lines lines, laid out once.
struct MemoOnForm : TBenchForm {
  TMemo* memo;
  explicit MemoOnForm(int Lines, bool WordWrap = false) : TBenchForm(680, 520) {
    memo = Place<TMemo>(8, 8, 640, 480);
    memo->SetWordWrap(WordWrap);
    memo->SetScrollBars(ssBoth);
    Show();
    memo->SetText(SampleText(Lines));
    memo->SetSelStart(0);
    Application->ProcessMessages();
  }
};

// Selects "fox" in a line spread over the memo and puts "wolf" in its place, then the other
// way round, so the text keeps its size. Only SetSelText is timed.
void BM_MemoSetSelText(benchmark::State& state) {
  const int lines = static_cast<int>(state.range(0));
  MemoOnForm m(lines, state.range(1) != 0);
  const int fox = static_cast<int>(SampleText(1).find("fox"));
  long long step = 0;
  for (auto _ : state) {
    const int line = static_cast<int>((step / 2 * 7919) % lines);
    const bool back = step % 2 == 1;
    m.memo->SetSelStart(line * (kLineLength + 2) + fox);
    m.memo->SetSelLength(back ? 4 : 3);
    const auto t0 = std::chrono::steady_clock::now();
    m.memo->SetSelText(back ? "fox" : "wolf");
    const auto t1 = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    ++step;
  }
  state.counters["bytes"] = static_cast<double>(m.memo->Text().size());
}
BENCHMARK(BM_MemoSetSelText)
    ->ArgsProduct({{16000, 160000}, {0, 1}})
    ->ArgNames({"lines", "wrap"})
    ->UseManualTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

// A line break typed into the middle of a line and taken out again: the line count changes.
void BM_MemoSplitLine(benchmark::State& state) {
  const int lines = static_cast<int>(state.range(0));
  MemoOnForm m(lines);
  long long step = 0;
  for (auto _ : state) {
    const int line = static_cast<int>((step / 2 * 7919) % lines);
    const int at = line * (kLineLength + 2) + 20;
    m.memo->SetSelStart(at);
    if (step % 2 == 1) m.memo->SetSelLength(2);
    const auto t0 = std::chrono::steady_clock::now();
    m.memo->SetSelText(step % 2 == 1 ? "" : "\r\n");
    const auto t1 = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    ++step;
  }
}
BENCHMARK(BM_MemoSplitLine)
    ->Arg(16000)
    ->ArgName("lines")
    ->UseManualTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

// Setting the whole text and bringing the caret into view: the full layout of every line.
void BM_MemoSetTextLayout(benchmark::State& state) {
  const int lines = static_cast<int>(state.range(0));
  MemoOnForm m(1);
  const AnsiString text = SampleText(lines);
  for (auto _ : state) {
    m.memo->SetText(text);
    m.memo->SetSelStart(0);
    m.memo->SetText("");
  }
}
BENCHMARK(BM_MemoSetTextLayout)->Arg(16000)->ArgName("lines")->Unit(benchmark::kMillisecond);

}  // namespace
