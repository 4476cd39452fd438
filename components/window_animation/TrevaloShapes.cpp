/*
 * Computes the window region for each frame of the appearing and vanishing effects. TypValues
 * turns the window size and step count into growth per frame once for a run; BuildFrame then
 * multiplies that growth by the frame number, has FrameShape draw the shape, turns it for types
 * from 29 up, and for a closing run cuts it out of the full window. GrowthGroup and ShapeOfType
 * map a type to its growth formula and its drawing, so several types can share one shape. Nothing
 * is kept between frames except the frame number, which the caller holds and BuildFrame may
 * overwrite to end the run.
 */
#include "components/window_animation/TrevaloShapes.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <numbers>

namespace trevalo {

// Rounds to nearest, ties to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Starting from floor
// keeps this right below zero, where -2.5 gives -2. The result must fit an int.
int RoundHalfEven(double value) {
  double lower = std::floor(value);
  double fraction = value - lower;
  if (fraction > 0.5 || (fraction == 0.5 && std::fmod(lower, 2.0) != 0.0)) lower += 1.0;
  return static_cast<int>(lower);
}

char GrowthGroup(int runTyp) {
  // A turning type grows like the shape it turns. ShapeOfType brings 29 to 54 down to 1 to 13, so
  // the recursion goes one level deep.
  if (runTyp >= 29) return GrowthGroup(ShapeOfType(runTyp));
  switch (runTyp) {
    case 7:
    case 8:
    case 9:
    case 10:
    case 11:
    case 24:
      return 'B';
    case 12:
    case 13:
    case 14:
    case 15:
    case 16:
    case 17:
      return 'C';
    case 18:
    case 19:
    case 20:
    case 28:
      return 'D';
    case 22:
    case 23:
      return 'E';
    case 26:
    case 27:
      return 'F';
    default:  // 1..6, 21, 25
      return 'A';
  }
}

int ShapeOfType(int runTyp) {
  // Turning types come in pairs on one shape: 29 and 30 use shape 1, 53 and 54 use shape 13.
  // BuildFrame turns the two of a pair in opposite directions.
  if (runTyp >= 29) return (runTyp - 27) / 2;
  // 22 and 23 share a drawing, as do 26 and 27; FrameShape tells them apart by turning 23 and 26
  // half round.
  if (runTyp == 23) return 22;
  if (runTyp == 27) return 26;
  return runTyp;
}

// steps and stepsReal carry the same count as int and double, and must not be zero. The examples
// below take a window of 400 x 300 and 100 steps.
TTypValues TypValues(int runTyp, int steps, double stepsReal, int W, int H, int W2, int H2) {
  const double S = stepsReal;
  TTypValues v;
  v.AngleStep = 160.0 / steps;
  switch (GrowthGroup(runTyp)) {
    case 'A':
      // X grows by 2 a frame and reaches 200, half the width, at frame 100, where shapes growing
      // from both sides meet.
      v.StepX = W / (S * 2);
      v.StepY = H / (S * 2);
      break;
    case 'B':
      // X ends at 300, one and a half times the half width. An ellipse that only reached the
      // window's edges would leave the corners open.
      v.StepX = (W + W2) / (S * 2);
      v.StepY = (H + H2) / (S * 2);
      break;
    case 'C':
      // X and Y reach the full width and height at frame 50, where BuildFrame ends the run; a
      // turning type has then made 50 * 3.6 = 180 degrees.
      v.StepX = W / S * 2;
      v.StepY = H / S * 2;
      v.AngleStep = 360.0 / steps;
      break;
    case 'D':
      v.StepX = W / S;
      v.StepY = H / S;
      break;
    case 'E':
      // Comes to W / S, half the relative speed of StepY: when Y has crossed the whole height, X
      // is half the width. Group F swaps the two roles.
      v.StepX = W / (S * 2) * 2;
      v.StepY = H / S * 2;
      break;
    default:  // 'F'
      v.StepX = W / S * 2;
      v.StepY = H / (S * 2) * 2;
      break;
  }
  return v;
}

namespace {

// Accumulates a frame left to right: the first primitive becomes the frame region, every further
// one is combined into it and freed at once.
class TFrameBuilder {
 public:
  TFrameBuilder() = default;
  // A copy would free the same region a second time.
  TFrameBuilder(const TFrameBuilder&) = delete;
  TFrameBuilder& operator=(const TFrameBuilder&) = delete;
  // Frees the frame only if it was never handed out through Release.
  ~TFrameBuilder() {
    if (FRegion != nullptr) DeleteObject(FRegion);
  }

  // Takes over the part: it either becomes the frame or is deleted after combining, so callers
  // must not use it again.
  TFrameBuilder& Or(HRGN part) { return Combine(part, RGN_OR); }
  TFrameBuilder& Xor(HRGN part) { return Combine(part, RGN_XOR); }
  HRGN Release() {
    HRGN result = FRegion;
    // Clearing the member keeps the destructor from deleting the region that now belongs to the
    // caller.
    FRegion = nullptr;
    return result;
  }

 private:
  TFrameBuilder& Combine(HRGN part, int mode) {
    // The first part is taken as it is, whatever the mode, so a chain may start with Or or Xor
    // alike.
    if (FRegion == nullptr) {
      FRegion = part;
    } else {
      CombineRgn(FRegion, FRegion, part, mode);
      DeleteObject(part);
    }
    return *this;
  }

  HRGN FRegion = nullptr;
};

HRGN Rect(int l, int t, int r, int b) {
  return CreateRectRgn(l, t, r, b);
}
HRGN Ellipse(int l, int t, int r, int b) {
  return CreateEllipticRgn(l, t, r, b);
}
// The union of ellipses, built in one pass over their rows: the same pixels as OR-ing the
// ellipses one by one.
HRGN Ellipses(std::initializer_list<TRect> boxes) {
  return new Region(Region::FromEllipses(boxes.begin(), static_cast<int>(boxes.size())));
}
HRGN Poly(std::initializer_list<TPoint> points) {
  return CreatePolygonRgn(points.begin(), static_cast<int>(points.size()), WINDING);
}
// The union of triangles, filled in one scan: with every triangle turned the same way round,
// the winding number is the count of triangles over a point, so the non-zero rule covers
// exactly the pixels of any of them, as OR-ing the triangles one by one would.
struct TTriangle {
  TPoint a, b, c;
};
HRGN Tris(std::initializer_list<TTriangle> triangles) {
  // Sizes both arrays, so it must be raised before a shape lists more triangles.
  constexpr int kMost = 5;  // the most any frame shape uses
  TPoint points[3 * kMost];
  int counts[kMost], n = 0;
  for (const TTriangle& t : triangles) {
    // The sign of the cross product tells which way the triangle turns; a negative one gets b and
    // c swapped. (0,0), (4,0), (0,4) gives 16 and stays as it is. 64 bits keep the products from
    // overflowing.
    const int64_t turn =
        int64_t{t.b.x - t.a.x} * (t.c.y - t.a.y) - int64_t{t.b.y - t.a.y} * (t.c.x - t.a.x);
    points[3 * n] = t.a;
    points[3 * n + 1] = turn < 0 ? t.c : t.b;
    points[3 * n + 2] = turn < 0 ? t.b : t.c;
    counts[n++] = 3;
  }
  return CreatePolyPolygonRgn(points, counts, n, WINDING);
}
// Half of v, truncated towards zero.
int Half(int v) {
  return v / 2;
}

}  // namespace

// Draws the shape at size X, Y and tells whether it has already filled the window. Types 1 to 54
// each lead to one of the cases; the caller owns the region.
TFrameShape FrameShape(int runTyp, int X, int Y, int W, int H, int W2, int H2) {
  const int Q = RoundHalfEven(W2 / 2.0);
  const int R = RoundHalfEven(H2 / 2.0);
  TFrameBuilder f;
  bool ends = false;
  switch (ShapeOfType(runTyp)) {
    case 1:
      f.Or(Rect(0, 0, X, H)).Or(Rect(W - X, 0, W, H));
      break;
    case 2:
      f.Or(Rect(0, 0, W, Y)).Or(Rect(0, H - Y, W, H));
      break;
    case 3:
      f.Or(Rect(0, 0, W, H)).Xor(Rect(X, Y, W - X, H - Y));
      break;
    case 4:
      f.Or(Rect(W2 - X, H2 - Y, W2 + X, H2 + Y));
      break;
    case 5:
      f.Or(Rect(W2 - X, 0, W2 + X, H));
      break;
    case 6:
      f.Or(Rect(0, H2 - Y, W, H2 + Y));
      break;
    case 7:
      f.Or(Ellipse(W2 - X, H2 - Y, W2 + X, H2 + Y));
      break;
    case 8:
      // The hole starts larger than the window, reaching Q and R past its edges, so that even the
      // corners are open. At width 400 it closes when X is 300: both sides then stand at 200.
      f.Or(Rect(0, 0, W, H)).Xor(Ellipse(X - Q, Y - R, W - X + Q, H - Y + R));
      break;
    case 9:
      f.Or(Ellipses({{-X, H2 + Y, X, H2 - Y}, {W - X, H2 + Y, W + X, H2 - Y}}));
      break;
    case 10:
      f.Or(Ellipses({{W2 - X, Y, W2 + X, -Y}, {W2 - X, H + Y, W2 + X, H - Y}}));
      break;
    case 11:
      f.Or(Ellipses({{-X, H2 + Y, X, H2 - Y},
                     {W - X, H2 + Y, W + X, H2 - Y},
                     {W2 - X, Y, W2 + X, -Y},
                     {W2 - X, H + Y, W2 + X, H - Y}}));
      break;
    case 12:
      f.Or(Tris({{{0, Y}, {0, 0}, {X, 0}}, {{W - X, H}, {W, H}, {W, H - Y}}}));
      break;
    case 13:
      f.Or(Tris({{{0, H - Y}, {0, H}, {X, H}}, {{W - X, 0}, {W, 0}, {W, Y}}}));
      break;
    case 14:
      f.Or(Tris({{{0, Y}, {0, 0}, {X, 0}},
                 {{W - X, H}, {W, H}, {W, H - Y}},
                 {{0, H - Y}, {0, H}, {X, H}},
                 {{W - X, 0}, {W, 0}, {W, Y}}}));
      break;
    case 15:
      f.Or(Tris({{{0, 0}, {W, 0}, {W, Y}}, {{W, H}, {0, H}, {0, H - Y}}}));
      break;
    case 16:
      f.Or(Tris({{{W, 0}, {W, H}, {W - X, H}}, {{0, H}, {0, 0}, {X, 0}}}));
      break;
    case 17:
      f.Or(Tris({{{0, 0}, {W, 0}, {W, Y}},
                 {{W, H}, {0, H}, {0, H - Y}},
                 {{W, 0}, {W, H}, {W - X, H}},
                 {{0, H}, {0, 0}, {X, 0}}}));
      break;
    case 18:
      f.Or(Ellipses({{0, H2 - Y, W, H2 + Y}, {W2 - X, 0, W2 + X, H}}));
      break;
    case 19:
      f.Or(Tris({{{W2 - X, 0}, {W2 + X, 0}, {W2, Y}},
                 {{W2 - X, H}, {W2 + X, H}, {W2, H - Y}},
                 {{0, H2 - Y}, {0, H2 + Y}, {X, H2}},
                 {{W, H2 - Y}, {W, H2 + Y}, {W - X, H2}}}));
      // This group would run on until Y equals H, but the four tips meet in the centre at half
      // that, with their bases spanning the sides, so the window is already full.
      ends = Y >= H2;
      break;
    case 20:
      f.Or(Tris({{{0, 0}, {X, Y}, {0, Y}},
                 {{W, 0}, {W - X, 0}, {W - X, Y}},
                 {{W, H}, {W - X, H - Y}, {W, H - Y}},
                 {{0, H}, {X, H}, {X, H - Y}}}));
      break;
    case 21:
      // Four points stay at the middles of the sides while the other four move from the centre to
      // the corners, which turns a thin cross into the full rectangle.
      f.Or(Poly({{W2, 0},
                 {W2 - X, H2 - Y},
                 {0, H2},
                 {W2 - X, H2 + Y},
                 {W2, H},
                 {W2 + X, H2 + Y},
                 {W, H2},
                 {W2 + X, H2 - Y}}));
      break;
    case 22:
      // Three teeth hang from the top and two stand between them. When Y reaches H, each is half
      // the window wide at its base and they interlock without gaps.
      f.Or(Tris({{{W2 - Half(X), 0}, {W2, Y}, {W2 + Half(X), 0}},
                 {{Half(W2 - X), H}, {Half(W2), H - Y}, {Half(W2 + X), H}},
                 {{Half(W + W2 - X), H}, {Half(W + W2), H - Y}, {Half(W + W2 + X), H}},
                 {{0, 0}, {0, Y}, {Half(X), 0}},
                 {{W, 0}, {W, Y}, {W - Half(X), 0}}}));
      break;
    case 24:
      f.Or(Rect(0, 0, W, H)).Xor(Ellipse(X - Q, Y - R, W - X + Q, H - Y + R));
      f.Or(Ellipse(W2 - X, H2 - Y, W2 + X, H2 + Y));
      ends = Y >= H2;
      break;
    case 25:
      f.Or(Rect(0, 0, W, H)).Xor(Rect(X, Y, W - X, H - Y));
      f.Or(Rect(W2 - X, H2 - Y, W2 + X, H2 + Y));
      // Frame and inner rectangle grow towards each other and meet at a quarter of the size: at
      // 400 x 300, X is 100 and Y is 75.
      ends = Y >= H2 / 2.0;
      break;
    case 26:
      f.Or(Tris({{{0, H2 - Half(Y)}, {X, H2}, {0, H2 + Half(Y)}},
                 {{W, Half(H2 - Y)}, {W - X, Half(H2)}, {W, Half(H2 + Y)}},
                 {{W, Half(H + H2 - Y)}, {W - X, Half(H + H2)}, {W, Half(H + H2 + Y)}},
                 {{0, 0}, {X, 0}, {0, Half(Y)}},
                 {{0, H}, {X, H}, {0, H - Half(Y)}}}));
      break;
    case 28:
      f.Or(Tris({{{W2, H2}, {W2 + X, H2 - Y}, {W2 - X, H2 - Y}},
                 {{W2, H2}, {W2 + X, H2 + Y}, {W2 - X, H2 + Y}},
                 {{0, H2 - Y}, {0, H2 + Y}, {X, H2}},
                 {{W, H2 - Y}, {W, H2 + Y}, {W - X, H2}}}));
      ends = Y >= H / 2.0;
      break;
  }
  TFrameShape shape{f.Release(), ends};
  if (runTyp == 23 || runTyp == 26) RotateRegion(shape.Region, 180);
  return shape;
}

void RotateRegion(HRGN& rgn, double angle) {
  // An empty handle or a zero angle leaves the region as it is; otherwise the caller's handle is
  // replaced and the old region deleted.
  if (rgn == nullptr || angle == 0) return;
  TRect box;
  GetRgnBox(rgn, &box);
  // The pivot is the centre of the region's own bounding box, not of the window, so a lopsided
  // shape turns about itself.
  const int cx = box.Left + (box.Right - box.Left) / 2;
  const int cy = box.Top + (box.Bottom - box.Top) / 2;
  const double a = angle / 180 * std::numbers::pi;
  const float c = static_cast<float>(std::cos(a));
  const float s = static_cast<float>(std::sin(a));
  // The turn about (cx, cy) with the XFORM {eM11 c, eM12 -s, eM21 s, eM22 c}: the same pixels
  // as offsetting the region by (-cx, -cy), mapping its rectangles (GetRegionData, then
  // ExtCreateRegion) and offsetting the image back, in one pass without copying the
  // rectangles out and in again.
  HRGN turned = new Region(rgn->TransformedAbout({cx, cy}, c, -s, s, c));
  // Must come after the turned copy has been made, since that reads the old region.
  DeleteObject(rgn);
  rgn = turned;
}

HRGN BuildFrame(const TRunGeometry& run, int& n, bool closing) {
  // Kept apart because n may be set to kRunEnded below, while the turn still needs the real frame
  // number.
  const int frame = n;
  const int X = RoundHalfEven(frame * run.Growth.StepX);
  const int Y = RoundHalfEven(frame * run.Growth.StepY);
  TFrameShape shape = FrameShape(run.RunTyp, X, Y, run.W, run.H, run.W2, run.H2);
  HRGN region = shape.Region;
  // The caller stops once n reaches its step count, so this makes the current frame the last.
  if (shape.EndsRun) n = kRunEnded;
  if (run.RunTyp >= 29) {
    const double turn = frame * run.Growth.AngleStep;
    RotateRegion(region, run.RunTyp % 2 == 1 ? turn : -turn);
  }
  if (Y >= run.H) n = kRunEnded;
  if (closing) {
    // Exclusive-or with the full window keeps what the shape does not cover, so a shape that fills
    // the window leaves nothing. It follows the turn, so that the cut-out rotates and not the
    // window's outline.
    HRGN full = CreateRectRgn(0, 0, run.W, run.H);
    CombineRgn(region, region, full, RGN_XOR);
    DeleteObject(full);
  }
  return region;
}

}  // namespace trevalo
