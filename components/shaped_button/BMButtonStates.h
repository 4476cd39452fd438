// The seven looks of a shaped button. The values index the cells of a glyph strip and the
// finished images of a glyph (BMButtonGlyph.h), so their order and numbers are fixed.
//
// The first four share their names with the stock buttons' TButtonState
// (platform/stdctrls/ButtonGlyph.h): the two headers are never included together.
#pragma once

#include <cstdint>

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
