// The player's timing, frame mapping, sequences and index limits on the virtual clock.
#include <climits>

#include "ImagePlayHost.h"

namespace {

TEST_F(ImagePlayTest, TheFirstTickComesOneIntervalAfterConstructionAlsoWhenNothingPlays) {
  const AnsiString file = WriteStrip("a.bmp", 0, 1, 1, 8, 8);
  auto* p = Make<TImagePlay>(10, 10, 8, 8);
  p->Bitmaps()->Add(file);
  EXPECT_EQ(p->Interval(), 1000u);
  EXPECT_TRUE(p->Timer1()->Enabled());
  EXPECT_EQ(p->Timer1()->Owner(), p);
  RunFor(999);
  EXPECT_FALSE(p->Started());
  EXPECT_EQ(p->PictureCount(), 0);
  RunFor(1);
  EXPECT_TRUE(p->Started());
  EXPECT_EQ(p->BitmapIndex(), 1u);
  EXPECT_EQ(Shown(p, 3, 3), TileColor(0, 0));
  // Neither play flag: the first tick stops the timer.
  EXPECT_FALSE(p->Timer1()->Enabled());
  p->SetPlayForward(true);
  EXPECT_TRUE(p->Timer1()->Enabled());
  p->SetPlayForward(false);
  EXPECT_FALSE(p->Timer1()->Enabled());

  // A change of Interval re-arms: the first tick one new interval later. 0: no tick at all.
  auto* q = Make<TImagePlay>(30, 10, 8, 8);
  q->Bitmaps()->Add(file);
  RunFor(600);
  q->SetInterval(700);
  RunFor(699);
  EXPECT_FALSE(q->Started());
  RunFor(1);
  EXPECT_TRUE(q->Started());
  auto* never = Make<TImagePlay>(50, 10, 8, 8);
  never->Bitmaps()->Add(file);
  never->SetInterval(0);
  RunFor(20000);
  EXPECT_FALSE(never->Started());
  EXPECT_EQ(never->PictureCount(), 0);
}

// Frames count tiles row by row, file after file; each frame's tile is copied exactly.
TEST_F(ImagePlayTest, FramesMapToTilesRowByRowAndFileAfterFile) {
  struct Case {
    int Files, Cols, Rows, TileW, TileH;
  } layouts[] = {{1, 4, 1, 100, 100}, {2, 2, 2, 10, 6}, {3, 1, 1, 5, 5}};
  for (const Case& c : layouts) {
    SCOPED_TRACE(std::to_string(c.Files) + " files of " + std::to_string(c.Cols) + " x " +
                 std::to_string(c.Rows));
    auto* p = NewPlayer({});
    for (int f = 0; f < c.Files; ++f)
      p->Bitmaps()->Add(
          WriteStrip("f" + std::to_string(f) + ".bmp", f, c.Cols, c.Rows, c.TileW, c.TileH));
    p->SetPlayCols(static_cast<unsigned>(c.Cols));
    p->SetPlayRows(static_cast<unsigned>(c.Rows));
    const unsigned n = static_cast<unsigned>(c.Files * c.Cols * c.Rows);
    p->SetBitmapEndIndex(n);
    Tick();
    ASSERT_TRUE(p->Started());
    EXPECT_EQ(p->FrameCount(), n);
    EXPECT_EQ(p->TileWidth(), c.TileW);
    EXPECT_EQ(p->TileHeight(), c.TileH);
    // The image is a copy of the whole first picture.
    EXPECT_EQ(p->Picture()->Width(), c.Cols * c.TileW);
    EXPECT_EQ(p->Picture()->Height(), c.Rows * c.TileH);
    for (unsigned k = 1; k <= n; ++k) {
      p->SetBitmapIndex(k);
      const int tiles = c.Cols * c.Rows;
      const TColor want =
          TileColor(static_cast<int>(k - 1) / tiles, static_cast<int>(k - 1) % tiles);
      EXPECT_EQ(Shown(p, 0, 0), want) << "frame " << k;
      EXPECT_EQ(Shown(p, c.TileW - 1, c.TileH - 1), want) << "frame " << k;
    }
    delete p;
  }
}

// The index after each tick, from the first one on; 0 in Shown marks a tick that showed nothing.
TEST_F(ImagePlayTest, ForwardBackwardOvershootAndStepZeroSequences) {
  struct Case {
    const char* Name;
    int Frames;  // tiles of one strip
    bool Forward;
    unsigned Start, End, Step;
    std::vector<unsigned> Indices;
    std::vector<unsigned> Shown;
  } cases[] = {
      {"forward wraps to the start", 3, true, 1, 3, 1, {1, 2, 3, 1, 2}, {1, 2, 3, 1, 2}},
      {"backward, the step not below the index",
       6,
       false,
       2,
       5,
       2,
       {2, 5, 3, 5, 3},
       {2, 5, 3, 5, 3}},
      {"forward overshoot goes to the start", 8, true, 2, 6, 3, {2, 5, 2, 5}, {2, 5, 2, 5}},
      {"step 0 stands still", 4, true, 2, 4, 0, {2, 2, 2}, {2, 2, 2}},
      {"backward step 0", 4, false, 2, 4, 0, {2, 2, 2}, {2, 2, 2}},
      {"forward past N below an end beyond it", 4, true, 1, 10, 3, {1, 4, 7, 10, 1}, {1, 4, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    auto* p = NewPlayer({WriteStrip("s.bmp", 0, c.Frames, 1, 4, 4)});
    p->SetPlayCols(static_cast<unsigned>(c.Frames));
    p->SetBitmapEndIndex(c.End);
    p->SetBitmapStartIndex(c.Start);
    p->SetBitmapStep(c.Step);
    if (c.Forward)
      p->SetPlayForward(true);
    else
      p->SetPlayBackward(true);
    std::vector<unsigned> indices;
    for (size_t i = 0; i < c.Indices.size(); ++i) {
      Tick();
      indices.push_back(p->BitmapIndex());
    }
    EXPECT_EQ(indices, c.Indices);
    EXPECT_EQ(changes, c.Shown);
    changes.clear();
    delete p;
  }
}

TEST_F(ImagePlayTest, IndexLimits) {
  auto* p = NewPlayer({WriteStrip("s.bmp", 0, 4, 1, 4, 4)});
  p->SetPlayCols(4);
  // The start is limited by the end as it is now; setting the end first keeps both.
  p->SetBitmapStartIndex(3);
  EXPECT_EQ(p->BitmapStartIndex(), 1u);
  p->SetBitmapEndIndex(10);
  p->SetBitmapStartIndex(3);
  EXPECT_EQ(p->BitmapStartIndex(), 3u);
  p->SetBitmapEndIndex(2);
  EXPECT_EQ(p->BitmapEndIndex(), 3u);
  p->SetBitmapEndIndex(10);
  // Before the first tick the index is only stored (with its limits): nothing shows.
  p->SetBitmapIndex(2);
  EXPECT_EQ(p->BitmapIndex(), 3u);
  EXPECT_TRUE(changes.empty());
  Tick();
  changes.clear();
  // Lowered to N, then to the end, then raised to the start.
  struct Case {
    unsigned Set, Becomes;
    bool Shows;
  } cases[] = {{4, 4, true}, {9, 4, true}, {0, 3, true}, {2, 3, true}};
  for (const Case& c : cases) {
    p->SetBitmapIndex(c.Set);
    EXPECT_EQ(p->BitmapIndex(), c.Becomes) << c.Set;
  }
  EXPECT_EQ(changes, (std::vector<unsigned>{4, 4, 3, 3}));
  p->SetBitmapEndIndex(3);
  p->SetBitmapIndex(9);
  EXPECT_EQ(p->BitmapIndex(), 3u);
  // With the start at 0, index 0 reaches the guard: nothing shows, no event.
  changes.clear();
  p->SetBitmapStartIndex(0);
  p->SetBitmapIndex(0);
  EXPECT_EQ(p->BitmapIndex(), 0u);
  EXPECT_TRUE(changes.empty());
  // Without files N is 0: every index is raised to the start, which is beyond N.
  auto* empty = NewPlayer({});
  Tick();
  EXPECT_TRUE(empty->Started());
  EXPECT_EQ(empty->BitmapIndex(), 0u) << "the first tick selects nothing without frames";
  empty->SetBitmapIndex(5);
  EXPECT_EQ(empty->BitmapIndex(), 1u);
  EXPECT_TRUE(changes.empty());
}

// 0 rows or columns are taken as 1; N and the steps are counted in 64 bits.
TEST_F(ImagePlayTest, RowsAndColumnsOfZeroAndProductsBeyond32Bits) {
  auto* p = NewPlayer({WriteStrip("s.bmp", 0, 2, 2, 6, 6)});
  p->SetPlayRows(0);
  p->SetPlayCols(0);
  EXPECT_EQ(p->PlayRows(), 1u);
  EXPECT_EQ(p->PlayCols(), 1u);
  Tick();
  EXPECT_EQ(p->TileWidth(), 12);
  p->SetPlayCols(2);
  p->SetPlayRows(2);
  EXPECT_EQ(p->TileWidth(), 6);
  EXPECT_EQ(p->TileHeight(), 6);
  p->SetPlayRows(0);
  EXPECT_EQ(p->TileHeight(), 12);
  // 65536 x 65536 tiles per file: 2^32 frames, not 0.
  p->SetPlayRows(65536);
  p->SetPlayCols(65536);
  EXPECT_EQ(p->FrameCount(), std::uint64_t(1) << 32);
  p->SetBitmapEndIndex(UINT_MAX);
  p->SetBitmapIndex(UINT_MAX - 1);
  EXPECT_EQ(p->BitmapIndex(), UINT_MAX - 1);
  // A forward step past the largest index goes to the start, not round to a small index.
  p->SetBitmapStep(5);
  p->SetPlayForward(true);
  Tick();
  EXPECT_EQ(p->BitmapIndex(), 1u);
}

}  // namespace
