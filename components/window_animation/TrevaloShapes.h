// The pure part of the window animation: growth values per effect type, the frame shapes, the
// rotation of a region, and one whole frame of a run. Nothing here touches a window, a timer or
// a random generator, so the shapes can be built, tested and measured on their own.
//
// Geometry is in window coordinates: origin at the window's outer top-left corner, y downwards,
// W x H the outer size, W2 = W / 2 and H2 = H / 2 (integer division).
#pragma once

#include "platform/regions/Regions.h"

namespace trevalo {

constexpr int kTypeCount = 54;   // effect types 1..54; 0 picks one at random per run
constexpr int kRunEnded = 1000;  // the frame counter value that ends a run at once
constexpr int kMinSteps = 5;
constexpr int kMaxSteps = 200;

// Rounds to the nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
int RoundHalfEven(double value);

// The growth group (one of 'A'..'F') and the frame shape number (1..28) of a type 1..54.
char GrowthGroup(int runTyp);
int ShapeOfType(int runTyp);

// Per-frame growth of a run: pixels per frame for X and Y, degrees per frame for the turn.
struct TTypValues {
  double StepX = 0;
  double StepY = 0;
  double AngleStep = 0;
};

// The growth values of type runTyp (1..54) with `steps` frames (stepsReal is the same count as a
// double) on a window of W x H.
TTypValues TypValues(int runTyp, int steps, double stepsReal, int W, int H, int W2, int H2);

// The region of one frame before the turn and the close-run inversion, and whether one of the
// extra end rules of types 19, 24, 25 and 28 ends the run with it. The caller owns Region.
struct TFrameShape {
  HRGN Region = nullptr;
  bool EndsRun = false;
};

// The frame shape of type runTyp (1..54) for growth X, Y; the half turn of types 23 and 26 is
// part of it.
TFrameShape FrameShape(int runTyp, int X, int Y, int W, int H, int W2, int H2);

// Turns *rgn about the centre of its bounding box by `angle` degrees (anticlockwise on the screen
// for positive angles); the old region is freed and *rgn replaced. No region or an angle of
// exactly 0 leaves it alone.
void RotateRegion(HRGN& rgn, double angle);

// What a run needs to build its frames; fixed when the run starts.
struct TRunGeometry {
  int RunTyp = 1;
  TTypValues Growth;
  int W = 0, H = 0, W2 = 0, H2 = 0;
};

// Builds frame n of a run: the shape, the turn of types 29..54, the end rule Y >= H and, for a
// close run, the inversion against the whole window. n is the frame counter of this tick; it
// becomes kRunEnded when a rule ends the run here. The caller owns the returned region.
HRGN BuildFrame(const TRunGeometry& run, int& n, bool closing);

}  // namespace trevalo
