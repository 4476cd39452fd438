// A TUrlLabel on a shown form on the headless backend. Paint: the label invalidated and the
// form's pending paints done, for a stock TLabel with the same caption (what the link look
// costs on top), the link at rest (blue, underlined) and the link held by a left press (its
// active colour). Click: a left press and release on the label handled by the loop with the
// paints they cause; the click hands the address to the headless backend's opener, which only
// records it, and a shell-open observer counts the hand-overs. The virtual clock moves on
// between clicks, so no two of them make a double click.
#include <benchmark/benchmark.h>

#include "bench/support/BenchForm.h"
#include "components/link_label/UrlLabel.h"
#include "platform/controls/MessageLoop.h"
#include "platform/forms/ShellApi.h"

namespace {

constexpr const char* kCaption = "Trevalo project home page";

struct LabelOnForm : TBenchForm {
  TLabel* label = nullptr;

  explicit LabelOnForm(bool Link) : TBenchForm(320, 120) {
    if (Link) {
      auto* url = new TUrlLabel(form);
      url->SetURL("https://trevalo.example/home");
      label = url;
    } else {
      label = new TLabel(form);
    }
    label->SetParent(form);
    label->SetBounds(20, 20, 220, 16);
    label->SetCaption(kCaption);
    Show();
    const TPoint p = label->ClientToScreen({30, 6});
    hb->MoveMouse(p.x, p.y);
    Application->ProcessMessages();
  }

  void Handle() {
    Application->ProcessMessages();
    UpdatePendingPaints();
  }
};

enum LabelKind { kStockLabel, kLinkAtRest, kLinkHeld };

void BM_Paint(benchmark::State& state, LabelKind kind) {
  LabelOnForm l(kind != kStockLabel);
  if (kind == kLinkHeld) {
    l.hb->Press();
    l.Handle();
  }
  const int before = l.Presents();
  for (auto _ : state) {
    l.label->Invalidate();
    UpdatePendingPaints();
  }
  state.counters["frames"] =
      benchmark::Counter(l.Presents() - before, benchmark::Counter::kAvgIterations);
  if (kind == kLinkHeld) {
    if (l.label->Font()->Color() != clPurple) state.SkipWithError("the link was not held");
    l.hb->Release();
    l.Handle();
  }
}
BENCHMARK_CAPTURE(BM_Paint, stock_label, kStockLabel)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Paint, link_at_rest, kLinkAtRest)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Paint, link_held, kLinkHeld)->Unit(benchmark::kMicrosecond);

void BM_ClickOpensAddress(benchmark::State& state) {
  LabelOnForm l(true);
  long opened = 0;
  const int frames = l.Presents();
  TShellOpenObserver before = SetShellOpenObserver([&](const AnsiString&) { ++opened; });
  for (auto _ : state) {
    l.hb->AdvanceClock(1000);
    l.hb->Press();
    l.Handle();
    l.hb->Release();
    l.Handle();
  }
  SetShellOpenObserver(before);
  if (opened != static_cast<long>(state.iterations()))
    state.SkipWithError("a click opened nothing");
  state.counters["frames"] =
      benchmark::Counter(l.Presents() - frames, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ClickOpensAddress)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
