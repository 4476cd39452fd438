// A contact sheet: small copies of one frame of every effect type in a grid, each labelled with
// its type number.
#pragma once

#include <vector>

#include "tools/effect_renderer/Apng.h"

namespace render {

// `image` shrunk by an integer factor, each pixel the mean of a factor x factor block.
TPixels Shrink(const TPixels& image, int factor);

// Draws `number` with a built-in 3 x 5 pixel digit font, each font pixel `scale` pixels wide,
// its top-left corner at (x, y); parts outside the image are left out.
void DrawNumber(TPixels& image, int x, int y, int number, int scale, std::uint32_t color);

// The cells (all the same size) in rows of `columns`, each under a strip with its label.
TPixels ContactSheet(const std::vector<TPixels>& cells, const std::vector<int>& labels,
                     int columns);

}  // namespace render
