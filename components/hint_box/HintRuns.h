// Measuring and drawing the display lines of the HTML hint box run by run.
//
// A display line is cut into runs at its formatting tags (hint_markup::ScanRuns); each tag
// changes the drawing font (the font of the drawing canvas) or the requested box background
// where it stands, and the font state carries on from run to run and from line to line. Every
// run is rendered into an image of its own at a font size searched to match the run's target
// height, then stretched into place, which is what lets the whole content scale with the box.
//
// Scalings compute in floating point and truncate towards zero. While stretching, widths scale
// by Width / RefWidth and heights by Height / RefHeight; otherwise the shrink factors ScaleX and
// ScaleY (at least 1.0) divide the run sizes.
#pragma once

#include <functional>

#include "components/hint_box/HintMarkup.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TCanvas.h"

// The run-drawing hook: the drawing canvas, the run's target rectangle and the run's image;
// when set it is called instead of stretching the image into the rectangle.
using TDrawRunEvent = std::function<void(TCanvas* Canvas, const TRect& Rect, TBitmap* Image)>;

namespace hint_runs {

// A position or width worked out wide, held within an int: the runs of a box stretched far
// beyond its reference size can be wider than an int counts.
int ClampToInt(long long Value);

// A factor that is not at least 1.0 (smaller, or not a number) becomes 1.0.
void NormaliseFactor(double& Factor);

// The drawing state of a hint box, lent to the run functions for the length of one call.
struct THintRunContext {
  TCanvas* DrawCanvas;      // every measurement and drawing; its font is the drawing font
  TColor& MarkupBackColor;  // the box background that BGCOLOR tags request
  int CurrentAlignment;     // alignment code of the display line being drawn
  bool Stretch;             // scale with the control's size
  int RefWidth;             // the size the content is laid out for while stretching
  int RefHeight;
  double& ScaleX;  // shrink factors while not stretching
  double& ScaleY;
  int Width;  // the control's size
  int Height;
  int FontSize;  // the size of the control's Font, in points
  const TDrawRunEvent& OnDrawRun;

  // A width or height stretched with the control while stretching, else unchanged.
  int StretchWidth(int V) const;
  int StretchHeight(int V) const;
  void NormaliseScale() const;
};

// Applies a formatting tag's effect to the font or to the requested background.
void ApplyTag(const hint_markup::THintTag& Tag, TFont& Font, TColor& MarkupBackColor);

// The width of the line's runs and the height of "O" at 8 points (both scaled). Leaves the
// drawing font at the control's Font size and otherwise as it was; BGCOLOR tags still take
// effect.
TSize TextExtentEx(const THintRunContext& C, const AnsiString& Line);
// Draws the line's runs from (X, Y) rightwards; the tags' font changes stay in force.
void TextOutEx(const THintRunContext& C, int X, int Y, const AnsiString& Line);
// Draws one run; at scale 1.0 its left edge is at X and its top one pixel below Y. Runs that
// are empty or start more than 100 pixels left of or above the origin are skipped.
void GebeTextAus(const THintRunContext& C, int X, int Y, const AnsiString& Text);

// The font size a run image is rendered at for a target text height: a binary search from 128
// points that keeps the size it measured last, so without an exact hit it is one of 4, 12,
// 20, ..., 252. Measures with the image canvas's font, whose size it leaves at the result.
int SearchRunSize(TCanvas& Image, int TargetHeight);

}  // namespace hint_runs
