// The program's icon, shown at the left of its forms' captions and offered to the window system
// for its task bar and window lists. It is the PNG resource "MAINICON" when the program embeds
// one (trevalo_embed_resources(<target> icon.png AS MAINICON)); otherwise, and when that is no
// readable PNG (said once on standard error), the library's own: a small window with a blue
// caption bar and a green star on its white body.
#pragma once

#include <vector>

#include "platform/backend/Image.h"

// The icon at Size x Size pixels, 0xAARRGGBB words (alpha not premultiplied), scaled from the
// picture with smoothed edges. Made once per size.
const backend::Image& ApplicationIcon(int Size);
// The sizes offered to the window system, smallest first.
const std::vector<int>& ApplicationIconSizes();

// Source scaled to Size x Size, each pixel the alpha-weighted mean of the source pixels it
// covers (the nearest one when enlarging).
backend::Image ScaleIcon(const backend::Image& Source, int Size);
