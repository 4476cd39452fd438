// One tick of a playing TImagePlay on the headless backend: 16 files of 512 x 512 pixels, each
// 2 x 2 tiles of 256 x 256, so 64 frames. The files are deleted after the first tick, so every
// measured tick runs on the pictures held in memory and opens no file.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "bench/support/BenchForm.h"
#include "components/image_player/Imagepl.h"

namespace {

constexpr int kFiles = 16;
constexpr int kSide = 512;

struct PlayerOnForm : TBenchForm {
  TImagePlay* player = nullptr;

  explicit PlayerOnForm(bool Stretch) : TBenchForm(560, 560) {
    std::string folder = (std::filesystem::temp_directory_path() / "imagepl-bench-XXXXXX").string();
    if (mkdtemp(folder.data()) == nullptr) throw Exception("no temporary folder");
    const int side = Stretch ? kSide : kSide / 2;
    player = Place<TImagePlay>(8, 8, side, side);
    player->SetStretch(Stretch);
    for (int f = 0; f < kFiles; ++f) {
      TBitmap bmp(kSide, kSide);
      for (int y = 0; y < kSide; ++y) {
        std::uint32_t* row = bmp.ScanLine(y);
        for (int x = 0; x < kSide; ++x)
          row[x] = std::uint32_t(f * 15) << 16 | std::uint32_t(x & 0xFF) << 8 | (y & 0xFF);
      }
      const std::string name = folder + "/f" + std::to_string(f) + ".bmp";
      bmp.SaveToFile(name);
      player->Bitmaps()->Add(name);
    }
    player->SetPlayCols(2);
    player->SetPlayRows(2);
    player->SetBitmapEndIndex(kFiles * 4);
    player->SetPlayForward(true);
    Show();
    player->Timer1Timer(player);  // the first tick reads the files
    std::filesystem::remove_all(folder);
    if (player->PictureCount() != kFiles) throw Exception("the files were not loaded");
  }
};

// The tick alone: the next frame copied into the image, which marks it for repainting.
void BM_Tick(benchmark::State& state) {
  PlayerOnForm p(state.range(0) != 0);
  for (auto _ : state) p.player->Timer1Timer(p.player);
  state.counters["frames"] = static_cast<double>(p.player->FrameCount());
}
BENCHMARK(BM_Tick)->Arg(0)->Arg(1)->ArgName("stretched")->Unit(benchmark::kMicrosecond);

// The tick and the repaint of the form that it causes (the player drawn onto the form).
void BM_TickAndRepaint(benchmark::State& state) {
  PlayerOnForm p(state.range(0) != 0);
  for (auto _ : state) {
    p.player->Timer1Timer(p.player);
    UpdatePendingPaints();
  }
}
BENCHMARK(BM_TickAndRepaint)->Arg(0)->Arg(1)->ArgName("stretched")->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
