/*
 * Paints a glow as nested ellipses, and can lay the same glow over an image as a translucent
 * colour. ShapeOf turns box, phase and size into an outer ellipse and a closing rate, and
 * DrawCloud walks from rim to middle with them. BlendCloud runs DrawCloud from black to white on a
 * mask of the image's size and mixes by the mask's grey values.
 */
#include "components/shaped_button/BMCloud.h"

#include <algorithm>

#include "components/shaped_button/BMGlyphPixels.h"

namespace {

constexpr int kRings = 50;

// The box of the outermost ellipse, how far the ellipses close in over the 50 steps, and the
// divisor of that closing.
struct TCloudShape {
  TRect Box;
  int Kx, Ky, Q;
};

// For a 100 x 80 box a large cloud in phase 2 starts 200 wide and closes in by 200 * 50 / 175 = 57
// a side, which leaves a core 86 wide. In phase 1 it starts 166 wide and closes in by 83, down to
// nothing.
TCloudShape ShapeOf(const TRect& Box, int Phase, bool Large) {
  const int w = Box.Width(), h = Box.Height();
  auto grown = [&](int d) {
    return TRect(Box.Left - w / d, Box.Top - h / d, Box.Right + w / d, Box.Bottom + h / d);
  };
  auto shrunk = [&](int d) {
    return TRect(Box.Left + w / d, Box.Top + h / d, Box.Right - w / d, Box.Bottom - h / d);
  };
  const bool middle = Phase == 1 || Phase == 3;
  if (Large) {
    if (Phase == 0) return {Box, w / 2, h / 2, 50};
    const TRect b = grown(middle ? 3 : 2);
    return {b, b.Width(), b.Height(), middle ? 100 : 175};
  }
  if (Phase == 2) return {Box, w / 2, h / 2, 50};
  const TRect b = shrunk(Phase == 0 ? 6 : 9);
  return {b, b.Width() / 2, b.Height() / 2, 50};
}

// Multiplying before dividing makes step 0 give From and step 50 give To exactly.
int Step(int From, int To, int I) {
  return From + (To - From) * I / kRings;
}

}  // namespace

void DrawCloud(TCanvas* Canvas, const TRect& Box, TColor From, TColor To, int Phase, bool Large) {
  Canvas->Pen->SetStyle(psClear);
  Canvas->Pen->SetMode(pmCopy);
  const TCloudShape c = ShapeOf(Box, Phase, Large);
  for (int i = 0; i <= kRings; ++i) {
    Canvas->Brush->SetColor(RGB(Step(GetRValue(From), GetRValue(To), i),
                                Step(GetGValue(From), GetGValue(To), i),
                                Step(GetBValue(From), GetBValue(To), i)));
    const int dx = c.Kx * i / c.Q, dy = c.Ky * i / c.Q;
    Canvas->Ellipse(c.Box.Left + dx, c.Box.Top + dy, c.Box.Right - dx, c.Box.Bottom - dy);
  }
  Canvas->Pen->SetStyle(psSolid);
}

void BlendCloud(TBitmap* Image, const TRect& Box, TColor CloudColor, int Phase, bool Large,
                TCloudBuffers& Buffers) {
  const int w = Image->Width(), h = Image->Height();
  TBitmap mask(w, h);
  FillBitmap(&mask, clWhite);
  mask.Canvas()->Brush->SetColor(clBlack);
  mask.Canvas()->FillRect(Box);
  DrawCloud(mask.Canvas(), Box, clBlack, clWhite, Phase, Large);
  // The copies below do not grow the vectors, so these must hold one word per pixel first.
  if (Buffers.Width != w || Buffers.Height != h) {
    Buffers.Pixels.assign(std::size_t(w) * std::size_t(h), 0);
    Buffers.Alpha.assign(Buffers.Pixels.size(), 0);
    Buffers.Width = w;
    Buffers.Height = h;
  }
  std::copy(Image->PixelData().begin(), Image->PixelData().end(), Buffers.Pixels.begin());
  std::copy(mask.PixelData().begin(), mask.PixelData().end(), Buffers.Alpha.begin());
  const std::uint32_t k = ColorToPixel(CloudColor);
  const std::uint32_t kb = k & 0xFF, kg = (k >> 8) & 0xFF, kr = (k >> 16) & 0xFF;
  for (std::size_t i = 0; i < Buffers.Pixels.size(); ++i) {
    const std::uint32_t a = (Buffers.Alpha[i] >> 8) & 0xFF;  // the mask's green byte
    const std::uint32_t p = Buffers.Pixels[i];
    // Opacity 0 keeps c exactly; opacity 255 turns c = 200 and kc = 100 into 0 + 99. The sum stays
    // within 255, so no channel spills into its neighbour.
    auto mix = [a](std::uint32_t c, std::uint32_t kc) {
      return c * (256 - a) / 256 + a * kc / 256;
    };
    Buffers.Pixels[i] =
        (mix((p >> 16) & 0xFF, kr) << 16) | (mix((p >> 8) & 0xFF, kg) << 8) | mix(p & 0xFF, kb);
  }
  std::copy(Buffers.Pixels.begin(), Buffers.Pixels.end(), Image->PixelData().begin());
  Image->Changed(Image);
}
