// The gaps of a button face: the margin before and the spacing between glyph and caption along
// their row, as bitmap buttons, speed buttons and the components' own buttons work them out.
// It names no button type, so that buttons with looks of their own can use it too.
#pragma once

namespace glyphs {

// Margin and spacing along the row of glyph and caption, where Room is the length that the
// row's contents leave free. Given values (0 or more) stay. A margin and a spacing of -1 share
// the room in three equal parts; a spacing of -1 alone takes half of what the margin leaves; a
// margin of -1 alone centres the row, the odd pixel going after it, or before it with
// CentreBias 1. The results may be negative when the room is too small.
struct TFaceGaps {
  int Margin;
  int Spacing;
};
TFaceGaps AutoGaps(int Room, int Margin, int Spacing, int CentreBias = 0);

}  // namespace glyphs
