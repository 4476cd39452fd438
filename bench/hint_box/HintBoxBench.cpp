// Painting the hint box onto a foreign canvas (a bitmap) with no parent, so only the box's own
// work is timed: a formatted box of 20 lines of about three runs each at 200 x 200 and stretched
// to 800 x 600, the run steps of those lines alone, a plain 2,000-character paragraph and
// Parse of 1,000 tagged lines. The font engine caches sized fonts and glyphs for the process,
// so every benchmark but ColdFirstPaint is warm; ColdFirstPaint is registered first and runs
// once, and it is only cold in a fresh process (--benchmark_filter=ColdFirstPaint).
#include <benchmark/benchmark.h>

#include "components/hint_box/HintBox.h"

namespace {

// 20 formatted lines of about three runs each, with sizes, styles, colours and alignments.
TStringList* FormattedLines() {
  static TStringList lines;
  if (lines.Count() == 0) {
    const char* const pattern[] = {
        "<H3><B>Line heading</B> and text", "plain <I>italic</I> more",
        "<RED>red <BLUE>blue <BLACK>black", "<CENTER>centred <U>under</U> end",
        "<RIGHT>right <S>strike</S> end",
    };
    for (int i = 0; i < 20; ++i) lines.Add(pattern[i % 5]);
  }
  return &lines;
}

struct TBoxOnBitmap {
  THTMLHintBox Box{nullptr};
  TBitmap Target;
  TBoxOnBitmap(int Width, int Height) {
    Target.SetSize(Width, Height);
    Box.SetCanvas(Target.Canvas());
    Box.SetLines(FormattedLines());
  }
};

void BM_ColdFirstPaint(benchmark::State& state) {
  for (auto _ : state) {
    TBoxOnBitmap b(200, 200);
    b.Box.Paint();
  }
}
BENCHMARK(BM_ColdFirstPaint)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_FormattedPaint(benchmark::State& state) {
  TBoxOnBitmap b(200, 200);
  for (auto _ : state) b.Box.Paint();
}
BENCHMARK(BM_FormattedPaint)->Unit(benchmark::kMicrosecond);

void BM_FormattedPaintStretched(benchmark::State& state) {
  TBoxOnBitmap b(800, 600);
  b.Box.FixToStretch(true);
  b.Box.SetBounds(0, 0, 800, 600);
  for (auto _ : state) b.Box.Paint();
}
BENCHMARK(BM_FormattedPaintStretched)->Unit(benchmark::kMicrosecond);

// The run steps alone: measuring and drawing the display lines on a bitmap, no frame, no paint.
void BM_RunSteps(benchmark::State& state) {
  TBoxOnBitmap b(200, 200);
  b.Box.Parse();
  const TStrings& lines = *b.Box.DisplayLines();
  for (auto _ : state) {
    int y = 0;
    for (int k = 0; k < lines.Count(); ++k) {
      b.Box.TextExtentEx(lines.Strings(k));
      b.Box.TextOutEx(4, y, lines.Strings(k));
      y += 13;
    }
  }
}
BENCHMARK(BM_RunSteps)->Unit(benchmark::kMicrosecond);

void BM_PlainPaint(benchmark::State& state) {
  TBoxOnBitmap b(200, 200);
  AnsiString paragraph;
  while (paragraph.size() < 2000) paragraph += "a plain paragraph of words ";
  paragraph.resize(2000);
  TStringList lines;
  lines.Add(paragraph);
  b.Box.SetHTMLFormatting(false);
  b.Box.SetLines(&lines);
  for (auto _ : state) b.Box.Paint();
}
BENCHMARK(BM_PlainPaint)->Unit(benchmark::kMicrosecond);

void BM_Parse1000Lines(benchmark::State& state) {
  THTMLHintBox box(nullptr);
  for (int i = 0; i < 1000; ++i)
    box.Lines()->Add("<B>bold</B> text <CENTER><RED>centred " + IntToStr(i) + "<BR><RIGHT>end");
  for (auto _ : state) box.Parse();
}
BENCHMARK(BM_Parse1000Lines)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
