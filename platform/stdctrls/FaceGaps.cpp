/*
 * Divides the free length of a glyph-and-caption row into margin and spacing, in whole pixels and
 * without state.
 */
#include "platform/stdctrls/FaceGaps.h"

namespace glyphs {

TFaceGaps AutoGaps(int Room, int Margin, int Spacing, int CentreBias) {
  if (Margin < 0 && Spacing < 0) return {Room / 3, Room / 3};
  // Room 11 and Spacing 4 give a margin of 3, or 4 with CentreBias 1.
  if (Margin < 0) return {(Room - Spacing + CentreBias) / 2, Spacing};
  if (Spacing < 0) return {Margin, (Room - Margin) / 2};
  return {Margin, Spacing};
}

}  // namespace glyphs
