// Internal pixel helpers of the canvas: raster operations and clipped span filling on a
// bitmap's 32-bit rows. Not part of the room's public interface.
#pragma once

#include <cstdint>

#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TCanvas.h"

namespace raster {

// A pen mode applied to a pen pixel P and a destination pixel D (colour bits only).
inline std::uint32_t Rop2(TPenMode mode, std::uint32_t p, std::uint32_t d) {
  std::uint32_t r = 0;
  switch (mode) {
    case pmBlack:
      r = 0;
      break;
    case pmWhite:
      r = ~0u;
      break;
    case pmNop:
      r = d;
      break;
    case pmNot:
      r = ~d;
      break;
    case pmCopy:
      r = p;
      break;
    case pmNotCopy:
      r = ~p;
      break;
    case pmMergePenNot:
      r = p | ~d;
      break;
    case pmMaskPenNot:
      r = p & ~d;
      break;
    case pmMergeNotPen:
      r = ~p | d;
      break;
    case pmMaskNotPen:
      r = ~p & d;
      break;
    case pmMerge:
      r = p | d;
      break;
    case pmNotMerge:
      r = ~(p | d);
      break;
    case pmMask:
      r = p & d;
      break;
    case pmNotMask:
      r = ~(p & d);
      break;
    case pmXor:
      r = p ^ d;
      break;
    case pmNotXor:
      r = ~(p ^ d);
      break;
  }
  return r & 0xFFFFFF;
}

// A ternary raster operation (the third byte of a copy mode) on pattern P, source S and
// destination D: bit i of the code gives the result for the inputs i = 4P + 2S + D.
inline std::uint32_t Rop3(unsigned code, std::uint32_t p, std::uint32_t s, std::uint32_t d) {
  std::uint32_t r = 0;
  for (unsigned i = 0; i < 8; ++i) {
    if (!(code & (1u << i))) continue;
    r |= ((i & 4) ? p : ~p) & ((i & 2) ? s : ~s) & ((i & 1) ? d : ~d);
  }
  return r & 0xFFFFFF;
}

// Where a canvas may write: the target bitmap and the device clip inside it.
struct Surface {
  TBitmap* Bitmap = nullptr;
  TRect Clip;  // device coordinates, within the bitmap
  bool Palette = false;
  bool Valid() const { return Bitmap != nullptr && !Clip.IsEmpty(); }
  std::uint32_t* Row(int y) const { return Bitmap->ScanLine(y); }
};

// Fills device columns [x0, x1) of row y with pixel (already mapped), clipped.
void FillSpan(const Surface& s, int y, int x0, int x1, std::uint32_t pixel, TPenMode mode);
// Fills a device rectangle, clipped.
void FillBox(const Surface& s, TRect box, std::uint32_t pixel, TPenMode mode);

}  // namespace raster
