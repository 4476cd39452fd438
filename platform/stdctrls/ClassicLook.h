// The look shared by every stock control: raised and sunken 3D edges, button faces,
// arrow glyphs, the dotted focus rectangle and the parts of a scroll bar. All drawing goes
// through a TCanvas, with colours taken from the system colour table.
#pragma once

#include "platform/graphics/TCanvas.h"

class TControl;

namespace look {

// True when the control and its parents up to (not including) its form are enabled: a form
// disabled by a modal dialog keeps the normal look of its controls.
bool LooksEnabled(const TControl* Control);

enum class Arrow { Up, Down, Left, Right };

// A raised button face (pressed: sunken by one pixel, flat shadow) filling R.
void DrawButtonFace(TCanvas* Canvas, const TRect& R, bool Pressed, bool Emphasised = false);
// The two-pixel sunken border of edits and list boxes.
void DrawSunkenBorder(TCanvas* Canvas, const TRect& R);
// A filled triangle centred in R; grey with a white shadow when disabled.
void DrawArrow(TCanvas* Canvas, const TRect& R, Arrow Direction, bool Enabled, int Size = 4);
// The dotted rectangle that marks the focused control.
void DrawFocusRect(TCanvas* Canvas, const TRect& R);
// Fills R with the dithered pattern of a scroll bar's track (or a solid colour when Pressed).
void DrawScrollTrack(TCanvas* Canvas, const TRect& R, bool Pressed);
// Text with its accelerator underlined, in the canvas font; disabled text is engraved.
void DrawCaption(TCanvas* Canvas, const AnsiString& Text, TRect R, unsigned Format, bool Enabled);

}  // namespace look
