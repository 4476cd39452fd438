// A contact sheet: small copies of one frame of every effect type in a grid, each labelled with
// its type number.
#pragma once

#include <vector>

#include "platform/backend/Image.h"

namespace render {

// `image` shrunk by an integer factor, each pixel the mean of a factor x factor block.
backend::Image Shrink(const backend::Image& image, int factor);

// Draws `number` with a built-in 3 x 5 pixel digit font, each font pixel `scale` pixels wide,
// its top-left corner at (x, y); parts outside the image are left out.
void DrawNumber(backend::Image& image, int x, int y, int number, int scale, std::uint32_t color);

// The cells (all the same size) in rows of `columns`, each under a strip with its label.
backend::Image ContactSheet(const std::vector<backend::Image>& cells,
                            const std::vector<int>& labels, int columns);

}  // namespace render
