// The pure frame code: rounding, growth values, shapes at chosen growth, the turn, run lengths.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "components/window_animation/TrevaloShapes.h"
#include "tests/platform/regions/RegionFixture.h"

using namespace trevalo;

namespace {

struct RgnDeleter {
  void operator()(Region* r) const { DeleteObject(r); }
};
using Rgn = std::unique_ptr<Region, RgnDeleter>;

// A region made of the given rectangles (any order, may overlap).
Rgn Rects(const std::vector<TRect>& rects) {
  Rgn r(CreateRectRgn(0, 0, 0, 0));
  for (const TRect& rc : rects) {
    Rgn part(CreateRectRgn(rc.Left, rc.Top, rc.Right, rc.Bottom));
    CombineRgn(r.get(), r.get(), part.get(), RGN_OR);
  }
  return r;
}

std::vector<TRect> RectsOf(HRGN rgn) {
  return rgn->Rects();
}

// The image of a region under a map of whole rectangles, built rectangle by rectangle.
template <class Map>
Rgn Mapped(HRGN rgn, Map map) {
  std::vector<TRect> out;
  for (const TRect& rc : RectsOf(rgn)) out.push_back(map(rc));
  return Rects(out);
}

// Bounding-box centre as RotateRegion takes it (truncating halves).
TPoint Centre(HRGN rgn) {
  TRect box;
  GetRgnBox(rgn, &box);
  return {box.Left + (box.Right - box.Left) / 2, box.Top + (box.Bottom - box.Top) / 2};
}

// Pixel x goes to 2cx - 1 - x, and y likewise: the point reflection of a half turn.
Rgn HalfTurned(HRGN rgn) {
  TPoint c = Centre(rgn);
  return Mapped(rgn, [c](const TRect& r) {
    return TRect(2 * c.x - r.Right, 2 * c.y - r.Bottom, 2 * c.x - r.Left, 2 * c.y - r.Top);
  });
}

Rgn Shape(int type, int X, int Y, int W, int H, bool* ends = nullptr) {
  TFrameShape s = FrameShape(type, X, Y, W, H, W / 2, H / 2);
  if (ends != nullptr) *ends = s.EndsRun;
  return Rgn(s.Region);
}

TRunGeometry Geometry(int type, int W, int H, int S) {
  TRunGeometry g;
  g.RunTyp = type;
  g.W = W;
  g.H = H;
  g.W2 = W / 2;
  g.H2 = H / 2;
  g.Growth = TypValues(type, S, S, W, H, g.W2, g.H2);
  return g;
}

// Ticks until the run's end test (n >= S) holds, and the frame number of the last tick.
std::pair<int, int> RunLength(int type, int W, int H, int S, bool closing) {
  TRunGeometry g = Geometry(type, W, H, S);
  int n = 0, ticks = 0, last = 0;
  while (n < S) {
    n += closing ? 2 : 1;
    last = n;
    ++ticks;
    DeleteObject(BuildFrame(g, n, closing));
  }
  return {ticks, last};
}

}  // namespace

TEST(TrevaloRounding, HalvesGoToTheEvenNeighbour) {
  struct Case {
    double value;
    int expected;
  } cases[] = {{2.5, 2},     {3.5, 4},
               {7.5, 8},     {0.5, 0},
               {1.5, 2},     {166.5, 166},
               {167.5, 168}, {2.4999, 2},
               {2.5001, 3},  {-2.5, -2},
               {-3.5, -4},   {-0.4, 0},
               {-1.6, -2},   {203.50000000000003, 204},
               {0.0, 0}};
  for (const Case& c : cases) EXPECT_EQ(RoundHalfEven(c.value), c.expected) << c.value;
}

TEST(TrevaloGrowth, ValuesPerGroup) {
  // W = 600, H = 400 (W2 = 300, H2 = 200).
  struct Case {
    int type, steps;
    double stepX, stepY, angle;
  } cases[] = {
      {4, 100, 3, 2, 1.6},    {1, 100, 3, 2, 1.6},
      {21, 100, 3, 2, 1.6},   {25, 100, 3, 2, 1.6},
      {36, 100, 3, 2, 1.6},   {7, 100, 4.5, 3, 1.6},
      {24, 100, 4.5, 3, 1.6}, {50, 100, 4.5, 3, 1.6},
      {12, 100, 12, 8, 3.6},  {17, 100, 12, 8, 3.6},
      {54, 100, 12, 8, 3.6},  {18, 100, 6, 4, 1.6},
      {28, 100, 6, 4, 1.6},   {22, 100, 6, 8, 1.6},
      {23, 100, 6, 8, 1.6},   {26, 100, 12, 4, 1.6},
      {27, 100, 12, 4, 1.6},  {4, 200, 1.5, 1, 0.8},
      {51, 200, 6, 4, 1.8},   {7, 64, 900 / 128.0, 600 / 128.0, 2.5},
  };
  for (const Case& c : cases) {
    TTypValues v = TypValues(c.type, c.steps, c.steps, 600, 400, 300, 200);
    EXPECT_DOUBLE_EQ(v.StepX, c.stepX) << "type " << c.type;
    EXPECT_DOUBLE_EQ(v.StepY, c.stepY) << "type " << c.type;
    EXPECT_DOUBLE_EQ(v.AngleStep, c.angle) << "type " << c.type;
  }
}

// Types 29..54 turn the shapes of types 1..13, each shape in two types (one turning each way).
constexpr int kTurnedBase[] = {1, 1, 2, 2, 3, 3,  4,  4,  5,  5,  6,  6,  7,
                               7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

TEST(TrevaloGrowth, GroupsOfTheCatalogue) {
  const char groups[] = "AAAAAABBBBBCCCCCCDDDAEEBAFFD";  // types 1..28
  for (int t = 1; t <= 28; ++t) EXPECT_EQ(GrowthGroup(t), groups[t - 1]) << t;
  for (int t = 29; t <= 54; ++t) EXPECT_EQ(GrowthGroup(t), groups[kTurnedBase[t - 29] - 1]) << t;
}

TEST(TrevaloShapes, TypesUpTo28DrawShapesOfTheirOwn) {
  // 23 and 27 draw the shapes of 22 and 26, turned apart by the half turn of 23 and 26.
  const int W = 601, H = 401, X = 37, Y = 25;
  for (int a = 1; a <= 28; ++a) {
    Rgn shapeA = Shape(a, X, Y, W, H);
    for (int b = a + 1; b <= 28; ++b) {
      Rgn shapeB = Shape(b, X, Y, W, H);
      EXPECT_FALSE(EqualRgn(shapeA.get(), shapeB.get())) << "types " << a << " and " << b;
    }
  }
}

TEST(TrevaloShapes, TurnedTypesDrawTheShapesOfTypes1To13BeforeTheTurn) {
  const int W = 601, H = 401;
  for (int t = 29; t <= 54; ++t) {
    for (TPoint growth : {TPoint{37, 25}, TPoint{150, 90}}) {
      Rgn turned = Shape(t, growth.x, growth.y, W, H);
      Rgn base = Shape(kTurnedBase[t - 29], growth.x, growth.y, W, H);
      EXPECT_TRUE(EqualRgn(turned.get(), base.get())) << "type " << t << " X " << growth.x;
    }
  }
}

TEST(TrevaloShapes, NothingOfTheWindowAtZeroGrowth) {
  const int W = 670, H = 407;
  Rgn full(CreateRectRgn(0, 0, W, H));
  for (int type = 1; type <= kTypeCount; ++type) {
    Rgn r = Shape(type, 0, 0, W, H);
    // (r OR full) XOR full is r outside the window; XOR r again leaves r inside the window.
    Rgn inWindow(CreateRectRgn(0, 0, 0, 0));
    CombineRgn(inWindow.get(), r.get(), full.get(), RGN_OR);
    CombineRgn(inWindow.get(), inWindow.get(), full.get(), RGN_XOR);
    CombineRgn(inWindow.get(), inWindow.get(), r.get(), RGN_XOR);
    EXPECT_TRUE(inWindow->IsEmpty()) << "type " << type;
    const int shape = ShapeOfType(type);
    // The large ellipse of shapes 8 and 24 keeps its parts beyond the window's edges.
    EXPECT_EQ(r->IsEmpty(), shape != 8 && shape != 24) << "type " << type;
  }
  Rgn s8 = Shape(8, 0, 0, W, H);
  EXPECT_TRUE(PtInRegion(s8.get(), -1, H / 2));
  EXPECT_TRUE(PtInRegion(s8.get(), W / 2, H + 5));
  EXPECT_FALSE(PtInRegion(s8.get(), -W / 2, H / 2));
}

TEST(TrevaloShapes, PixelsAtChosenGrowth) {
  struct Case {
    int type, X, Y, W, H;
    std::vector<TPoint> in, out;
  } cases[] = {
      // Two ellipses in 60 x 40 boxes on the side midpoints, inner halves in the window. Each
      // covers the box but its last column and row, 59 x 39 pixels.
      {9,
       30,
       20,
       600,
       400,
       {{0, 200},
        {25, 200},
        {10, 215},
        {-5, 200},
        {-30, 199},
        {28, 199},
        {-1, 180},
        {-1, 218},
        {599, 200},
        {575, 200},
        {570, 199},
        {628, 199}},
       {{35, 200},
        {565, 200},
        {300, 200},
        {0, 225},
        {0, 175},
        {29, 199},
        {-1, 219},
        {629, 199},
        {569, 199}}},
      // The centre ellipse in the box 270..330 x 180..220: rows 180..218, columns 270..328, the
      // widest rows 196..202 and the top and bottom rows 13 pixels wide.
      {7,
       30,
       20,
       600,
       400,
       {{270, 196}, {328, 202}, {293, 180}, {305, 180}, {293, 218}, {299, 199}},
       {{269, 199}, {329, 199}, {270, 195}, {292, 180}, {306, 180}, {299, 179}, {299, 219}}},
      // Centre tooth 250..350, lower teeth around 150 and 450, corner teeth to 50 and 550.
      {22,
       101,
       80,
       600,
       400,
       {{250, 0},
        {349, 0},
        {300, 78},
        {150, 399},
        {150, 330},
        {450, 399},
        {0, 0},
        {49, 0},
        {599, 0},
        {550, 0},
        {100, 399},
        {199, 399},
        {400, 399},
        {499, 399}},
       {{249, 0},
        {350, 0},
        {300, 81},
        {150, 300},
        {50, 0},
        {549, 0},
        {98, 399},
        {201, 399},
        {300, 399}}},
      // X > W - X: the inner rectangle is put in order and cuts a 1-pixel strip at x = 300.
      {3,
       301,
       10,
       601,
       400,
       {{300, 5}, {299, 200}, {301, 200}, {300, 395}},
       {{300, 10}, {300, 200}, {300, 389}}},
      // The star's degenerate start and its full end.
      {21, 0, 0, 600, 400, {}, {{300, 200}, {300, 0}, {0, 200}}},
      {4, 30, 20, 600, 400, {{270, 180}, {329, 219}}, {{269, 180}, {330, 200}, {300, 220}}},
      {1, 40, 0, 600, 400, {{0, 0}, {39, 399}, {560, 0}, {599, 399}}, {{40, 0}, {559, 200}}},
      {6, 0, 25, 600, 400, {{0, 175}, {599, 224}}, {{0, 174}, {0, 225}}},
  };
  for (const Case& c : cases) {
    Rgn r = Shape(c.type, c.X, c.Y, c.W, c.H);
    for (TPoint p : c.in)
      EXPECT_TRUE(PtInRegion(r.get(), p.x, p.y)) << c.type << " (" << p.x << "," << p.y << ")";
    for (TPoint p : c.out)
      EXPECT_FALSE(PtInRegion(r.get(), p.x, p.y)) << c.type << " (" << p.x << "," << p.y << ")";
  }
}

TEST(TrevaloShapes, CoverTheWholeWindowAtTheirFullGrowth) {
  struct Case {
    int type, X, Y;
  } cases[] = {{1, 300, 0}, {2, 0, 200}, {3, 300, 200},  {4, 300, 200},
               {5, 300, 0}, {6, 0, 200}, {21, 300, 200}, {25, 150, 100}};
  Rgn full(CreateRectRgn(0, 0, 600, 400));
  for (const Case& c : cases) {
    Rgn r = Shape(c.type, c.X, c.Y, 600, 400);
    EXPECT_TRUE(EqualRgn(r.get(), full.get())) << "type " << c.type;
  }
}

// At their last frames the triangles of shapes 12 to 17 reach past the window and overlap, and
// some of them run the other way round than the rest; their union still covers every pixel of
// the window (a fill that let opposite triangles cancel would leave a hole where they overlap).
TEST(TrevaloShapes, OverlappingTrianglesCoverTheWindowAtTheirLastFrames) {
  const int W = 600, H = 400;
  Rgn full(CreateRectRgn(0, 0, W, H));
  for (int type = 12; type <= 17; ++type) {
    Rgn r = Shape(type, 2 * W, 2 * H, W, H);
    // The part of r in the window: (r OR full) XOR (r XOR full).
    Rgn either(CreateRectRgn(0, 0, 0, 0)), one(CreateRectRgn(0, 0, 0, 0));
    CombineRgn(either.get(), r.get(), full.get(), RGN_OR);
    CombineRgn(one.get(), r.get(), full.get(), RGN_XOR);
    CombineRgn(either.get(), either.get(), one.get(), RGN_XOR);
    EXPECT_TRUE(EqualRgn(either.get(), full.get())) << "type " << type;
  }
}

TEST(TrevaloShapes, ExtraEndRulesCompareWithRealHalves) {
  struct Case {
    int type, Y, H;
    bool ends;
  } cases[] = {{19, 199, 400, false}, {19, 200, 400, true},  {24, 202, 407, false},
               {24, 203, 407, true},  {25, 101, 407, false}, {25, 102, 407, true},
               {28, 200, 401, false}, {28, 201, 401, true},  {22, 400, 400, false},
               {7, 300, 400, false}};
  for (const Case& c : cases) {
    bool ends = false;
    Shape(c.type, 10, c.Y, 600, c.H, &ends);
    EXPECT_EQ(ends, c.ends) << "type " << c.type << " Y " << c.Y;
  }
}

TEST(TrevaloShapes, HalfTurnOfTypes23And26) {
  struct Case {
    int turned, plain, X, Y;
  } cases[] = {{23, 22, 101, 80}, {23, 22, 7, 3}, {26, 27, 120, 60}, {26, 27, 33, 301}};
  for (const Case& c : cases) {
    Rgn plain = Shape(c.plain, c.X, c.Y, 601, 401);
    Rgn turned = Shape(c.turned, c.X, c.Y, 601, 401);
    Rgn expected = HalfTurned(plain.get());
    EXPECT_TRUE(EqualRgn(turned.get(), expected.get())) << "type " << c.turned;
  }
}

TEST(TrevaloRotate, HalfTurnIsThePointReflectionAboutTheTruncatedCentre) {
  // Box (10, 20)-(14, 25): centre (12, 22); pixel (13, 20) goes to (2*12-1-13, 2*22-1-20).
  Rgn r = Rects({{10, 20, 13, 25}, {13, 20, 14, 21}});
  HRGN h = Rects({{10, 20, 13, 25}, {13, 20, 14, 21}}).release();
  RotateRegion(h, 180);
  Rgn turned(h);
  EXPECT_TRUE(PtInRegion(turned.get(), 10, 23));
  EXPECT_TRUE(PtInRegion(turned.get(), 13, 23));   // from (10, 20)
  EXPECT_FALSE(PtInRegion(turned.get(), 10, 20));  // would come from (13, 23), not in r
  Rgn expected = HalfTurned(r.get());
  EXPECT_TRUE(EqualRgn(turned.get(), expected.get()));
}

TEST(TrevaloRotate, ZeroAngleAndNoRegionChangeNothing) {
  HRGN none = nullptr;
  RotateRegion(none, 45);
  EXPECT_EQ(none, nullptr);
  Rgn r(CreateRectRgn(3, 4, 50, 60));
  HRGN h = r.get();
  RotateRegion(h, 0);
  EXPECT_EQ(h, r.get());
  Rgn same(CreateRectRgn(3, 4, 50, 60));
  EXPECT_TRUE(EqualRgn(h, same.get()));
  HRGN empty = CreateRectRgn(0, 0, 0, 0);
  RotateRegion(empty, 77);
  Rgn e(empty);
  EXPECT_TRUE(e->IsEmpty());
}

TEST(TrevaloRotate, QuarterTurnOfType51AtFrame25IsExact) {
  // Steps 100: 3.6 degrees per frame, so frame 25 is turned by exactly 90 degrees.
  const int W = 670, H = 407;
  TRunGeometry g = Geometry(51, W, H, 100);
  int n = 25;
  Rgn frame(BuildFrame(g, n, false));
  Rgn shape =
      Shape(12, RoundHalfEven(25 * g.Growth.StepX), RoundHalfEven(25 * g.Growth.StepY), W, H);
  TPoint c = Centre(shape.get());
  // (x, y) -> (y, -x) about the centre: pixel (x, y) goes to (cx + y - cy, cy - 1 - (x - cx)).
  Rgn expected = Mapped(shape.get(), [c](const TRect& r) {
    return TRect(c.x + r.Top - c.y, c.y + c.x - r.Right, c.x + r.Bottom - c.y, c.y + c.x - r.Left);
  });
  EXPECT_TRUE(EqualRgn(frame.get(), expected.get()));
}

TEST(TrevaloRotate, Type29TurnsAnticlockwiseAndType30Clockwise) {
  // Frame 50 of 100 on 600 x 400: bars 150 wide turned by 80 degrees about (300, 200).
  TRunGeometry g29 = Geometry(29, 600, 400, 100), g30 = Geometry(30, 600, 400, 100);
  int n29 = 50, n30 = 50;
  Rgn a(BuildFrame(g29, n29, false)), b(BuildFrame(g30, n30, false));
  // The right bar's top end swings up and left under an anticlockwise turn.
  EXPECT_TRUE(PtInRegion(a.get(), 160, -120));
  EXPECT_FALSE(PtInRegion(b.get(), 160, -120));
  EXPECT_TRUE(PtInRegion(b.get(), 545, 455));
  EXPECT_FALSE(PtInRegion(a.get(), 545, 455));
}

// A turned rectangle is the polygon of its corners, each rounded to a whole pixel.
TEST(TrevaloRotate, TurnedRectanglesMatchTheReferenceTurns) {
  std::vector<RegionFixtureCase> cases = LoadRegionFixture("turned-rect-regions.txt", "rotate");
  ASSERT_EQ(cases.size(), 4u);
  for (const RegionFixtureCase& c : cases) {
    SCOPED_TRACE("turned-rect-regions.txt line " + std::to_string(c.line));
    ASSERT_EQ(c.words.size(), 6u);
    ASSERT_EQ(c.words[1], "rect");
    HRGN h = CreateRectRgn(std::stoi(c.words[2]), std::stoi(c.words[3]), std::stoi(c.words[4]),
                           std::stoi(c.words[5]));
    RotateRegion(h, std::stod(c.words[0]));
    Rgn turned(h);
    Rgn want = Rects(c.rects);
    EXPECT_TRUE(EqualRgn(turned.get(), want.get()));
    EXPECT_EQ(turned->PixelCount(), want->PixelCount());
  }
}

TEST(TrevaloRun, CloseFramesAreTheWindowMinusTheShape) {
  TRunGeometry g = Geometry(4, 600, 400, 100);
  int n = 10;
  Rgn frame(BuildFrame(g, n, true));
  Rgn expected =
      Rects({{0, 0, 600, 180}, {0, 180, 270, 220}, {330, 180, 600, 220}, {0, 220, 600, 400}});
  EXPECT_TRUE(EqualRgn(frame.get(), expected.get()));
  EXPECT_EQ(n, 10);
}

TEST(TrevaloRun, ShowAndCloseRunLengths) {
  struct Case {
    int type, W, H, S;
    int showTicks, closeTicks, closeLastN;
  } cases[] = {
      {1, 670, 407, 100, 100, 50, 100},  {7, 670, 407, 100, 100, 50, 100},
      {12, 670, 407, 100, 50, 25, 50},   {51, 670, 407, 100, 50, 25, 50},
      {18, 670, 407, 100, 100, 50, 100}, {19, 670, 407, 100, 50, 25, 50},
      {22, 670, 407, 100, 50, 25, 50},   {24, 670, 407, 100, 67, 34, 68},
      {25, 670, 407, 100, 50, 25, 50},   {26, 670, 407, 100, 100, 50, 100},
      {28, 601, 401, 100, 51, 26, 52},   {19, 601, 401, 100, 50, 25, 50},
      {4, 600, 400, 5, 5, 3, 6},         {24, 600, 400, 5, 4, 2, 4},
      {1, 641, 203, 37, 37, 19, 38},     {24, 641, 203, 37, 25, 13, 26},
  };
  for (const Case& c : cases) {
    auto show = RunLength(c.type, c.W, c.H, c.S, false);
    auto close = RunLength(c.type, c.W, c.H, c.S, true);
    EXPECT_EQ(show.first, c.showTicks) << "type " << c.type;
    EXPECT_EQ(show.second, c.showTicks) << "type " << c.type;
    EXPECT_EQ(close.first, c.closeTicks) << "type " << c.type;
    EXPECT_EQ(close.second, c.closeLastN) << "type " << c.type;
  }
}

TEST(TrevaloRun, FractionalGrowthIsRoundedPerFrameNotAccumulated) {
  // Type 4 on 500 x 400 with 100 steps grows 2.5 pixels per frame across and 2 down:
  // X is 2 at frame 1 (2.5 rounds to 2) and 8 at frame 3 (7.5 rounds to 8).
  TRunGeometry g = Geometry(4, 500, 400, 100);
  ASSERT_DOUBLE_EQ(g.Growth.StepX, 2.5);
  struct Case {
    int n, X, Y;
  } cases[] = {{1, 2, 2}, {3, 8, 6}, {5, 12, 10}};
  for (const Case& c : cases) {
    int n = c.n;
    Rgn frame(BuildFrame(g, n, false));
    Rgn expected(CreateRectRgn(250 - c.X, 200 - c.Y, 250 + c.X, 200 + c.Y));
    EXPECT_TRUE(EqualRgn(frame.get(), expected.get())) << "frame " << c.n;
  }
}
