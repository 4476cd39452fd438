// Paints of a hot shaped button (its Paint alone: the parent's picture under it, the cloud,
// glyph and caption with their relief, the copy onto the form), the transparent cloud alone,
// the build of all seven images of a 32 x 32 glyph at relief 6, and one pass of the flash timer
// over 1,000 buttons. The flash thread is off: the phases are stepped by hand.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/support/BenchForm.h"
#include "components/shaped_button/BMShapedButton.h"

namespace {

// The button's Paint, called straight.
class TPaintedButton : public TBMShapedButton {
 public:
  using TBMShapedButton::Paint;
  using TBMShapedButton::TBMShapedButton;
};

std::unique_ptr<TBitmap> Glyph(int Size) {
  auto glyph = std::make_unique<TBitmap>(Size, Size);
  glyph->Canvas()->Brush->SetColor(clWhite);
  glyph->Canvas()->FillRect({0, 0, Size, Size});
  glyph->Canvas()->Brush->SetColor(clRed);
  glyph->Canvas()->Ellipse(2, 2, Size - 2, Size - 2);
  return glyph;
}

// The flash thread off for a fixture's whole life (a base before the program, so it is off
// before the program starts and on again only after it has gone).
struct FlashThreadPaused {
  FlashThreadPaused() { SetFlashThreadEnabled(false); }
  ~FlashThreadPaused() { SetFlashThreadEnabled(true); }
};

// A hot button in flash phase 2 (the brightest, largest cloud) on a shown form.
struct HotButton : FlashThreadPaused, TBenchForm {
  TPaintedButton* button;
  HotButton(int Width, int Height, bool Transparent) : TBenchForm(Width + 40, Height + 60) {
    form->SetColor(RGB(200, 220, 240));
    button = Place<TPaintedButton>(10, 10, Width, Height);
    button->SetCaption("Shaped");
    button->SetGlyph(Glyph(16).get());
    button->SetTransparent(Transparent);
    Show();
    button->Perform(CM_MOUSEENTER, 0, reinterpret_cast<LPARAM>(button));
    while (button->FlashPhase() != 2) FlashTimerPass();
    Application->ProcessMessages();
  }
};

void BM_PaintHotBlended(benchmark::State& state) {
  HotButton b(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), true);
  for (auto _ : state) b.button->Paint();
}
BENCHMARK(BM_PaintHotBlended)->Args({100, 40})->Args({400, 100})->Unit(benchmark::kMicrosecond);

void BM_PaintHotOpaque(benchmark::State& state) {
  HotButton b(100, 40, false);
  for (auto _ : state) b.button->Paint();
}
BENCHMARK(BM_PaintHotOpaque)->Unit(benchmark::kMicrosecond);

// The blended cloud alone on an image of the face's size.
void BM_BlendCloud(benchmark::State& state) {
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  TBitmap image(w, h);
  TCloudBuffers buffers;
  for (auto _ : state) BlendCloud(&image, {0, 0, w, h}, clYellow, 2, true, buffers);
}
BENCHMARK(BM_BlendCloud)->Args({100, 40})->Args({400, 100})->Unit(benchmark::kMicrosecond);

void BM_SevenImages(benchmark::State& state) {
  TButtonGlyph glyph;
  glyph.AssignSource(Glyph(32).get());
  for (auto _ : state) {
    glyph.ReleaseImages();
    for (int s = 0; s < kButtonStateCount; ++s)
      glyph.BuildStateImage(static_cast<TButtonStatePlus>(s), 6, false);
  }
}
BENCHMARK(BM_SevenImages)->Unit(benchmark::kMicrosecond);

// A registered button's flash part, hot and counting down.
class TFlashPart : public TBMFlashFields {
 public:
  TFlashPart() {
    RegisterFlashButton(this);
    FHighlighted = true;
    FState = bsHot;
    FFlashCountdown = 1 << 30;
  }
  ~TFlashPart() { UnregisterFlashButton(this); }
};

void BM_FlashPass(benchmark::State& state) {
  SetFlashThreadEnabled(false);
  StartFlashTimer();
  {
    std::vector<std::unique_ptr<TFlashPart>> buttons;
    for (int i = 0; i < state.range(0); ++i) buttons.push_back(std::make_unique<TFlashPart>());
    for (auto _ : state) FlashTimerPass();
  }
  StopFlashTimerWhenIdle();
  SetFlashThreadEnabled(true);
}
BENCHMARK(BM_FlashPass)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
