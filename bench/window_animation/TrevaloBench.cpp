// Building every frame of a show run and of a close run (shape, turn, inversion) for each of
// the 54 effect types at three window sizes with 100 steps. Each benchmark is one whole run; the
// summary after the runs gives the time per frame, the median over the types, the slowest type
// and the growth from 1920 x 1080 to 3840 x 2160 (the fastest repetition of each, with
// --benchmark_repetitions). The counter "faults" is the page faults per run once the run is
// steady (the first run, which may find the heap cold, is not counted). README.md beside this
// file holds reference figures for the same frames.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "components/window_animation/TrevaloShapes.h"

using namespace trevalo;

namespace {

constexpr int kSteps = 100;
struct Size {
  int w, h;
};
constexpr Size kSizes[] = {{670, 407}, {1920, 1080}, {3840, 2160}};
constexpr int kSizeCount = sizeof(kSizes) / sizeof(kSizes[0]);

trevalo::TRunGeometry Geometry(int type, Size size) {
  TRunGeometry g;
  g.RunTyp = type;
  g.W = size.w;
  g.H = size.h;
  g.W2 = size.w / 2;
  g.H2 = size.h / 2;
  g.Growth = TypValues(type, kSteps, kSteps, g.W, g.H, g.W2, g.H2);
  return g;
}

// One whole run, as the ticks build it; returns the number of frames.
int PlayRun(const TRunGeometry& g, bool closing) {
  int n = 0, frames = 0;
  while (n < kSteps) {
    n += closing ? 2 : 1;
    HRGN frame = BuildFrame(g, n, closing);
    benchmark::DoNotOptimize(frame);
    DeleteObject(frame);
    ++frames;
  }
  return frames;
}

long MinorFaults() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_minflt + usage.ru_majflt;
}

void BM_Run(benchmark::State& state, int type, Size size, bool closing) {
  const TRunGeometry g = Geometry(type, size);
  int frames = PlayRun(g, closing);  // warms the heap up
  long faults = 0, runs = 0;
  for (auto _ : state) {
    const long before = MinorFaults();
    frames = PlayRun(g, closing);
    faults += MinorFaults() - before;
    ++runs;
  }
  state.counters["frames"] = frames;
  state.counters["faults"] = runs ? static_cast<double>(faults) / runs : 0;
}

// Key of a result: (size index, closing, type).
using Key = std::tuple<int, bool, int>;

// The console output as usual, and the time per frame of every run kept for the summary.
class SummaryReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& reports) override {
    ConsoleReporter::ReportRuns(reports);
    for (const Run& run : reports) {
      if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
      auto it = FKeys.find(run.benchmark_name());
      auto frames = run.counters.find("frames");
      if (it == FKeys.end() || frames == run.counters.end() || frames->second.value <= 0) continue;
      // Processor time, and with repetitions the fastest one: the machine may be busy with
      // other work, which stretches the wall-clock time of a run but not its processor time.
      const double us = run.GetAdjustedCPUTime() / frames->second.value;
      auto [at, fresh] = FPerFrameUs.emplace(it->second, us);
      if (!fresh && us < at->second) at->second = us;
    }
  }
  void Expect(const std::string& name, Key key) { FKeys[name] = key; }
  void PrintSummary() const;

 private:
  double At(int size, bool closing, int type) const {
    auto it = FPerFrameUs.find({size, closing, type});
    return it == FPerFrameUs.end() ? -1.0 : it->second;
  }
  std::map<std::string, Key> FKeys;
  std::map<Key, double> FPerFrameUs;
};

void SummaryReporter::PrintSummary() const {
  std::printf("\nMicroseconds of processor time per frame, Steps %d\n| type |", kSteps);
  for (const Size& s : kSizes) std::printf(" show %dx%d | close %dx%d |", s.w, s.h, s.w, s.h);
  std::printf("\n|---:|");
  for (int size = 0; size < kSizeCount; ++size) std::printf("---:|---:|");
  std::printf("\n");
  for (int type = 1; type <= kTypeCount; ++type) {
    bool any = false;
    for (int size = 0; size < kSizeCount; ++size)
      any = any || At(size, false, type) >= 0 || At(size, true, type) >= 0;
    if (!any) continue;
    std::printf("| %d |", type);
    for (int size = 0; size < kSizeCount; ++size)
      std::printf(" %.1f | %.1f |", At(size, false, type), At(size, true, type));
    std::printf("\n");
  }
  double medians[kSizeCount][2] = {};
  for (int size = 0; size < kSizeCount; ++size) {
    for (bool closing : {false, true}) {
      std::vector<std::pair<double, int>> times;
      for (int type = 1; type <= kTypeCount; ++type)
        if (At(size, closing, type) >= 0) times.push_back({At(size, closing, type), type});
      if (times.empty()) continue;
      std::sort(times.begin(), times.end());
      const size_t m = times.size();
      const double median =
          m % 2 ? times[m / 2].first : (times[m / 2 - 1].first + times[m / 2].first) / 2;
      medians[size][closing] = median;
      std::printf("%s %dx%d: median %.1f us per frame over %zu types, slowest type %d at %.1f us\n",
                  closing ? "close" : "show ", kSizes[size].w, kSizes[size].h, median, m,
                  times.back().second, times.back().first);
    }
  }
  for (bool closing : {false, true}) {
    if (medians[1][closing] > 0 && medians[2][closing] > 0) {
      std::printf("%s median 3840x2160 / 1920x1080: %.2f\n", closing ? "close" : "show ",
                  medians[2][closing] / medians[1][closing]);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  SummaryReporter reporter;
  for (int size = 0; size < kSizeCount; ++size) {
    for (bool closing : {false, true}) {
      for (int type = 1; type <= kTypeCount; ++type) {
        const Size s = kSizes[size];
        std::string name = std::string(closing ? "close" : "show") + "/" + std::to_string(s.w) +
                           "x" + std::to_string(s.h) + "/type:" + std::to_string(type);
        benchmark::RegisterBenchmark(name.c_str(), BM_Run, type, s, closing)
            ->Unit(benchmark::kMicrosecond);
        reporter.Expect(name, {size, closing, type});
      }
    }
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintSummary();
  benchmark::Shutdown();
  return 0;
}
