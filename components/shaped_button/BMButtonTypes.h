// The enumerations of the shaped button: its seven looks, where glyph and caption go, what the
// face shows and the kind of glow behind the glyph.
//
// TButtonStatePlus and TButtonLayoutPlus share names with the stock buttons' TButtonState and
// TButtonLayout (platform/stdctrls/ButtonGlyph.h): the unit never includes that header.
#pragma once

#include <cstdint>

// The values index the cells of a glyph strip and the finished images of a glyph
// (BMButtonGlyph.h), so their order and numbers are fixed.
enum TButtonStatePlus : std::uint8_t {
  bsUp,            // not pressed, pointer not over it
  bsDisabled,      // control disabled
  bsDown,          // being pressed, pointer not over it
  bsExclusive,     // latched down, pointer not over it
  bsExclusiveHot,  // latched down, pointer over it
  bsDownHot,       // being pressed, pointer over it
  bsHot,           // not pressed, pointer over it
};

constexpr int kButtonStateCount = 7;

constexpr bool IsHotState(TButtonStatePlus State) {
  return State == bsExclusiveHot || State == bsDownHot || State == bsHot;
}

constexpr bool IsPressedState(TButtonStatePlus State) {
  return State == bsDown || State == bsExclusive || State == bsExclusiveHot || State == bsDownHot;
}

enum TButtonLayoutPlus { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom, blGlyphCentre };
enum TButtonDisplayMode { dmBoth, dmGlyphOnly, dmTextOnly };
enum TBMCloudType { ctNone, ctSmall, ctLarge };

// The offsets of one relief pass of depth D around a glyph or caption, in drawing order: for i
// from 0 to D (up for D > 0, down otherwise, just 0 for D = 0) the offsets (i - D, i) (only with
// L), (i, D), (i, i) and (D, i).
template <class Stamp>
void ForEachReliefOffset(int D, bool L, Stamp&& At) {
  const int step = D > 0 ? 1 : -1;
  for (int i = 0;; i += step) {
    if (L) At(i - D, i);
    At(i, D);
    At(i, i);
    At(D, i);
    if (i == D) break;
  }
}
