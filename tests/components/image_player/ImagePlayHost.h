// The player's test host: a scratch folder per test, bitmap files whose tiles are solid colours
// that name their file and tile, and a player that ticks every 100 ms.
#pragma once

#include <filesystem>
#include <string>

#include "components/image_player/Imagepl.h"
#include "platform/controls/TTimer.h"
#include "tests/support/TestHost.h"

class ImagePlayTest : public ControlTest {
 protected:
  static constexpr unsigned kTick = 100;

  void SetUp() override {
    ControlTest::SetUp();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    folder = std::filesystem::path(::testing::TempDir()) / "image_player" /
             (std::string(info->test_suite_name()) + "." + info->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
  }
  void TearDown() override {
    ControlTest::TearDown();
    std::filesystem::remove_all(folder);
  }

  // The colour of tile Tile (row by row) of file File.
  static TColor TileColor(int File, int Tile) { return RGB(16 + 40 * File, 8 + 12 * Tile, 77); }
  // Writes a Cols x Rows strip of TileW x TileH tiles of file number File (0 the first).
  AnsiString WriteStrip(const std::string& Name, int File, int Cols, int Rows, int TileW,
                        int TileH) {
    TBitmap strip(Cols * TileW, Rows * TileH);
    for (int t = 0; t < Cols * Rows; ++t) {
      strip.Canvas()->Brush->SetColor(TileColor(File, t));
      strip.Canvas()->FillRect(Bounds((t % Cols) * TileW, (t / Cols) * TileH, TileW, TileH));
    }
    const AnsiString path = (folder / Name).string();
    strip.SaveToFile(path);
    return path;
  }
  AnsiString Missing(const std::string& Name) const { return (folder / Name).string(); }

  // A player on the form that ticks every kTick ms from now, its files named in place.
  TImagePlay* NewPlayer(std::initializer_list<AnsiString> Files, int Width = 100,
                        int Height = 100) {
    auto* p = Make<TImagePlay>(10, 10, Width, Height);
    for (const AnsiString& f : Files) p->Bitmaps()->Add(f);
    p->SetInterval(kTick);
    p->OnChange = [this, p](TObject* Sender) {
      EXPECT_EQ(Sender, p);
      changes.push_back(p->BitmapIndex());
    };
    return p;
  }
  void Tick() { RunFor(static_cast<int>(kTick)); }
  // The colour of the image's own bitmap at (X, Y).
  static TColor Shown(TImagePlay* P, int X, int Y) {
    return P->Picture()->Bitmap()->Canvas()->Pixels(X, Y);
  }

  std::filesystem::path folder;
  std::vector<unsigned> changes;  // BitmapIndex at every OnChange
};
