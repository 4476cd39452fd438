// Unit Gradient: TGradient, a graphic control that paints a two-colour gradient of 256 solid
// bands in one of seven patterns, once in every tile of a Rows x Cols division of its area.
//
// Zeichne paints one gradient into a rectangle of any canvas with its band rectangles exactly
// as computed. Several of them come out mirrored (right < left or bottom < top) and are filled
// the way TCanvas::FillRect fills those, so some bands reach one column or row past the
// rectangle (band 0 of gr_RightDiag covers X + 1 .. X + W), gr_RightDiag never paints column
// X, gr_Center leaves seams in its right and bottom rings, and at odd sizes the row (column)
// after the middle of gr_HorizCenter (gr_VertCenter) stays unpainted. These are the pictures
// the patterns make, not faults to smooth away.
//
// Paint tiles the target area: the own canvas in (0, 0, Width, Height), or the foreign canvas
// and rectangle chosen with SetCanvas. A tiling paints exactly the pixels of painting its tiles
// one after another, but a tile that repeats the one before it (or a row of tiles that repeats
// the row before it) is painted once, and tiles of one size that occurs often are painted once
// and copied with the mask of the pixels they set; so a tiling far finer than the pixels costs
// no more than the area it covers.
//
// Every setter stores its value and paints at once, also when the value is unchanged: on the
// own canvas through an immediate Repaint (the paint pass, so controls over the gradient stay
// on top; nothing happens while the control has no parent), on a foreign canvas by calling
// Paint clipped to the target rectangle, its drawing state saved and restored.
#pragma once

#include "platform/controls/TGraphicControl.h"

enum GRADIENT_DIRECTION {
  gr_Horiz,
  gr_Vert,
  gr_Center,
  gr_LeftDiag,
  gr_RightDiag,
  gr_HorizCenter,
  gr_VertCenter
};

class TGradient : public TGraphicControl {
 public:
  explicit TGradient(TComponent* AOwner);
  ~TGradient() override;

  // --- published --------------------------------------------------------------------------
  TColor Color1() const { return FColor1; }
  void SetColor1(TColor Value);
  TColor Color2() const { return FColor2; }
  void SetColor2(TColor Value);
  GRADIENT_DIRECTION Direction() const { return FDirection; }
  void SetDirection(GRADIENT_DIRECTION Value);
  bool Inverted() const { return FInverted; }
  void SetInverted(bool Value);
  // Takes effect on gr_VertCenter only: band n gets the colour of step trunc(ln(n + 1) * 46).
  bool Soft() const { return FSoft; }
  void SetSoft(bool Value);
  // Values below 1 become 1.
  int Rows() const { return FRows; }
  void SetRows(int Value);
  int Cols() const { return FCols; }
  void SetCols(int Value);

  // --- painting -----------------------------------------------------------------------------
  // Tiles the target area and paints the gradient into every tile.
  void Paint() override;
  // Paints one gradient into the rectangle at (X, Y) of width W and height H on Canvas.
  void Zeichne(TCanvas* Canvas, int X, int Y, int W, int H);
  // Paints on Canvas in Rect from now on (a backwards Rect gives a negative width or height,
  // tiled as it comes), or on the own canvas and area again when Canvas is null. No repaint.
  // The canvas must outlive its use here: set it back to null before the canvas is freed.
  void SetCanvas(TCanvas* Canvas, TRect Rect);

 private:
  // The paint that every setter ends with.
  void PaintNow();
  void PaintTiles(TCanvas* Target, int X0, int Y0, int W, int H);

  TColor FColor1 = clWhite;
  TColor FColor2 = clBlack;
  GRADIENT_DIRECTION FDirection = gr_Center;
  bool FInverted = false;
  bool FSoft = false;
  int FRows = 1;
  int FCols = 1;
  TCanvas* FTargetCanvas = nullptr;
  int FTargetLeft = 0;
  int FTargetTop = 0;
  int FTargetWidth = 0;
  int FTargetHeight = 0;
};

// Registers TGradient and its published properties for form descriptions (Direction by the
// names gr_Horiz .. gr_VertCenter); calling it again changes nothing.
void RegisterGradientClasses();
