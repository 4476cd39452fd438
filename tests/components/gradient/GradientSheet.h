// A magenta bitmap that gradients paint on in the tests, so that unpainted pixels show, and the
// tiling exactly as Paint's description walks it, tile by tile, as the reference for Paint.
#pragma once

#include <cstdint>
#include <vector>

#include "components/gradient/Gradient.h"
#include "platform/graphics/TBitmap.h"

struct TSheet {
  TBitmap Bitmap;
  TSheet(int Width, int Height) : Bitmap(Width, Height) {
    Bitmap.Canvas()->Brush->SetColor(clFuchsia);
    Bitmap.Canvas()->FillRect({0, 0, Width, Height});
  }
  TCanvas* Canvas() { return Bitmap.Canvas(); }
  TColor Pixel(int X, int Y) { return PixelToColor(Bitmap.ScanLine(Y)[X]); }
  bool Painted(int X, int Y) { return Pixel(X, Y) != clFuchsia; }
  // The grey level of a pixel of a white-to-black gradient (-1 where unpainted).
  int Grey(int X, int Y) { return Painted(X, Y) ? Pixel(X, Y) & 0xFF : -1; }
  int CountUnpainted(const TRect& R) {
    int n = 0;
    for (int y = R.Top; y < R.Bottom; ++y)
      for (int x = R.Left; x < R.Right; ++x) n += !Painted(x, y);
    return n;
  }
  std::vector<std::uint32_t> Pixels() const {
    return {Bitmap.PixelData().begin(), Bitmap.PixelData().end()};
  }
};

struct TTile {
  int X, Y, W, H;
  bool operator==(const TTile&) const = default;
};

// The tiles in the order Paint paints them: Rows x Cols over (X0, Y0, W, H), with the lengths
// as real numbers, one more while the index is below the remainder, and every start the
// previous one plus that length cut toward zero. With DropRepeats, a tile equal to the one
// before it (the whole row before it, for a row) is left out.
inline std::vector<TTile> TilesAsWritten(int X0, int Y0, int W, int H, int Rows, int Cols,
                                         bool DropRepeats) {
  auto spans = [DropRepeats](int Start, int Total, int Count) {
    std::vector<std::pair<int, int>> out;
    const int rem = Total % Count;
    double pos = Start;
    for (int i = 1; i <= Count; ++i) {
      const double size = double(Total) / Count + (i < rem ? 1 : 0);
      const std::pair<int, int> span{int(pos), int(size)};
      if (!DropRepeats || out.empty() || out.back() != span) out.push_back(span);
      pos = int(int(pos) + size);
    }
    return out;
  };
  std::vector<TTile> tiles;
  for (const auto& [y, h] : spans(Y0, H, Rows))
    for (const auto& [x, w] : spans(X0, W, Cols)) tiles.push_back({x, y, w, h});
  return tiles;
}

inline void PaintTilesOneByOne(TGradient& G, TCanvas* Canvas, const std::vector<TTile>& Tiles) {
  for (const TTile& t : Tiles) G.Zeichne(Canvas, t.X, t.Y, t.W, t.H);
}
