// The cloud: the glow behind a hot shaped button's glyph, 51 ellipses that close in on the middle
// of the face while their colour runs from the rim's to the cloud's. Its four flash phases pulse
// it: 0 dim, 1 and 3 medium, 2 bright. Divisions truncate towards zero.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TCanvas.h"

// Paints the cloud of Phase into Box: a large one grows past the box in phases 1 to 3, a small
// one stays inside it. From is the rim's colour, To the middle's (plain RGB values).
void DrawCloud(TCanvas* Canvas, const TRect& Box, TColor From, TColor To, int Phase, bool Large);

// The scratch of the transparent cloud, kept while the button stays hot: one word per pixel of
// the face's image for its pixels and for the cloud's opacity.
struct TCloudBuffers {
  std::vector<std::uint32_t> Pixels;
  std::vector<std::uint32_t> Alpha;
  int Width = 0;
  int Height = 0;
  void Free() { *this = TCloudBuffers(); }
};

// Blends CloudColor into Image as the cloud of Phase in Box shows it: the cloud drawn from black
// to white on a mask is its opacity (255 outside Box), and each channel c of a pixel becomes
// c * (256 - a) / 256 + a * k / 256 for opacity a and cloud channel k.
void BlendCloud(TBitmap* Image, const TRect& Box, TColor CloudColor, int Phase, bool Large,
                TCloudBuffers& Buffers);
