// TMemoFind on a shown form (headless backend): FindNext through a 10 MB memo to its only
// occurrence, next to memmem over the same bytes; ReplaceAll of 10,000 occurrences in 1 MB;
// and a find walk over 100 files of 100 KB with the only occurrence in the last.
#include <benchmark/benchmark.h>
#include <string.h>
#include <unistd.h>

#include <filesystem>

#include "bench/support/BenchForm.h"
#include "components/memo_find/MemoFind.h"

namespace {

constexpr int kLineLength = 64;  // without the CR LF

// Lines of 64 characters; Marked(i) puts "fox" into line i, others have "cat" there.
template <class Marked>
AnsiString SampleText(int Lines, Marked IsMarked) {
  AnsiString text;
  text.reserve(static_cast<size_t>(Lines) * (kLineLength + 2));
  for (int i = 0; i < Lines; ++i) {
    AnsiString n = IntToStr(i);
    AnsiString line = "line " + AnsiString(6 - std::min<size_t>(6, n.size()), '0') + n +
                      " the quick brown " + (IsMarked(i) ? "fox" : "cat") +
                      " jumps over the lazy dog 0123456789";
    line.resize(kLineLength, '.');
    text += line;
    text += "\r\n";
  }
  return text;
}

// A shown memo, 640 x 480, as a form would hold it.
struct MemoOnForm : TBenchForm {
  TMemoFind* memo;
  MemoOnForm() : TBenchForm(680, 520) {
    memo = Place<TMemoFind>(8, 8, 640, 480);
    memo->SetScrollBars(ssBoth);
    Show();
  }
};

// 160,000 lines (10.6 MB), "NeEdLe" only in the last one. range(0): match case.
AnsiString NeedleText() {
  AnsiString text = SampleText(160000, [](int) { return false; });
  text.replace(text.size() - 12, 6, "NeEdLe");
  return text;
}

void BM_FindNextThrough10MB(benchmark::State& state) {
  const bool matchCase = state.range(0) != 0;
  MemoOnForm m;
  m.memo->SetText(NeedleText());
  m.memo->SetTextFind(matchCase ? "NeEdLe" : "needle");
  TFindOptions options{frDown};
  if (matchCase) options << frMatchCase;
  m.memo->FindFirst(options);  // lays the memo out
  for (auto _ : state) {
    m.memo->SetSelStart(0);
    if (!m.memo->FindNext(options)) state.SkipWithError("not found");
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(m.memo->Text().size()));
}
BENCHMARK(BM_FindNextThrough10MB)
    ->Arg(1)
    ->Arg(0)
    ->ArgName("matchCase")
    ->Unit(benchmark::kMillisecond);

// The same bytes through memmem, for comparison.
void BM_MemmemThrough10MB(benchmark::State& state) {
  const AnsiString text = NeedleText();
  for (auto _ : state) {
    const void* hit = memmem(text.data(), text.size(), "NeEdLe", 6);
    benchmark::DoNotOptimize(hit);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_MemmemThrough10MB)->Unit(benchmark::kMillisecond);

// 16,000 lines (1 MB), 10,000 of them with "fox", replaced by "wolf" without questions. The
// text is set and laid out before the clock runs.
void BM_ReplaceAll10000(benchmark::State& state) {
  MemoOnForm m;
  const AnsiString text =
      SampleText(16000, [](int i) { return i * 10000 / 16000 != (i + 1) * 10000 / 16000; });
  m.memo->SetTextFind("fox");
  m.memo->SetTextReplace("wolf");
  m.memo->SetConfirmReplace(false);
  int replaced = 0;
  m.memo->OnReplace = [&](TObject*, int, bool&) { ++replaced; };
  for (auto _ : state) {
    state.PauseTiming();
    m.memo->SetText(text);
    m.memo->SetSelStart(0);
    replaced = 0;
    state.ResumeTiming();
    m.memo->ReplaceAll({frDown, frMatchCase});
  }
  state.counters["replaced"] = replaced;
}
BENCHMARK(BM_ReplaceAll10000)->Unit(benchmark::kMillisecond);

// 100 files of 100 KB in a fresh folder, "needle" only in the last; each run walks from the
// first file on.
struct WalkFolder {
  std::filesystem::path dir;
  TStringList names;
  WalkFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "memo-find-bench-XXXXXX");
    if (::mkdtemp(pattern.data()) == nullptr) return;
    dir = pattern;
    const AnsiString body = SampleText(1550, [](int) { return false; });
    for (int i = 0; i < 100; ++i) {
      TStringList lines;
      lines.SetText(i == 99 ? body + "the needle\r\n" : body);
      const AnsiString name = (dir / ("file" + std::to_string(i) + ".txt")).string();
      lines.SaveToFile(name);
      names.Add(name);
    }
  }
  ~WalkFolder() {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
};

void BM_FindWalk100Files(benchmark::State& state) {
  MemoOnForm m;
  WalkFolder folder;
  m.memo->SetFiles(&folder.names);
  m.memo->SetTextFind("needle");
  for (auto _ : state) {
    m.memo->SetText("");
    m.memo->FindFirst({frDown});
    if (!m.memo->FindNext({frDown}) || m.memo->FileIndex() != 99) state.SkipWithError("not found");
  }
  state.counters["file_bytes"] = static_cast<double>(m.memo->Text().size());
}
BENCHMARK(BM_FindWalk100Files)->Unit(benchmark::kMillisecond);

}  // namespace
