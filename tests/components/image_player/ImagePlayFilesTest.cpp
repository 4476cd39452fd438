// The player's files and pixels: stretching, a smaller later file, missing and deleted files,
// a list changed in place, the invisible player, and the failing loads.
#include "ImagePlayHost.h"

namespace {

// Nearest pixels, stretched into the image's whole bitmap (the first picture's size), and the
// control paints that bitmap stretched to its own size.
TEST_F(ImagePlayTest, StretchedFramesTakeTheNearestPixels) {
  // One 8 x 4 file of two 4 x 4 tiles, every pixel its own colour.
  TBitmap bmp(8, 4);
  auto pixel = [](int X, int Y) { return RGB(10 + 20 * X, 10 + 50 * Y, 200); };
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 8; ++x) bmp.Canvas()->SetPixel(x, y, pixel(x, y));
  const AnsiString file = (folder / "px.bmp").string();
  bmp.SaveToFile(file);
  auto* p = NewPlayer({file}, 16, 8);
  p->SetPlayCols(2);
  p->SetStretch(true);
  p->SetBitmapEndIndex(2);
  Tick();
  p->SetBitmapIndex(2);  // the right tile: source x 4 .. 7
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 8; ++x) ASSERT_EQ(Shown(p, x, y), pixel(4 + x / 2, y)) << x << "," << y;
  Pump();
  EXPECT_EQ(PaintedPixel(p, 0, 0), ColorToPixel(pixel(4, 0)));
  EXPECT_EQ(PaintedPixel(p, 15, 7), ColorToPixel(pixel(7, 3)));
  // Without Stretch the tile covers only the top-left tile-sized part.
  p->SetStretch(false);
  p->SetBitmapIndex(1);
  EXPECT_EQ(Shown(p, 3, 3), pixel(3, 3));
  EXPECT_EQ(Shown(p, 4, 0), pixel(6, 0)) << "the rest keeps the last frame";
}

// A later file smaller than the first one's tile: what it does not cover takes the control's
// colour, in place of the frame before.
TEST_F(ImagePlayTest, ASmallerLaterFileLeavesNoPixelOfThePreviousFrame) {
  for (bool stretch : {false, true}) {
    SCOPED_TRACE(stretch ? "stretched" : "plain");
    auto* p = NewPlayer(
        {WriteStrip("big.bmp", 0, 2, 1, 10, 10), WriteStrip("small.bmp", 1, 1, 1, 10, 5)});
    p->SetColor(clYellow);
    p->SetStretch(stretch);
    p->SetPlayCols(2);
    p->SetBitmapEndIndex(4);
    Tick();
    EXPECT_EQ(Shown(p, 5, 8), TileColor(0, 0));
    p->SetBitmapIndex(3);  // the small file's left tile: 10 x 5 of the 10 x 10 tile
    EXPECT_EQ(Shown(p, 5, 2), TileColor(1, 0));
    EXPECT_EQ(Shown(p, 5, 8), clYellow);
    p->SetBitmapIndex(4);  // its right tile lies wholly outside it
    EXPECT_EQ(Shown(p, 5, 2), clYellow);
    EXPECT_EQ(Shown(p, 9, 9), clYellow);
    p->SetBitmapIndex(2);
    EXPECT_EQ(Shown(p, 5, 8), TileColor(0, 1));
    delete p;
  }
}

// The first tick's failure goes to the application once; ticks during its handling (a modal
// error box) try nothing; the next tick after it tries again, and loads once the file is there.
TEST_F(ImagePlayTest, AMissingFileAtTheFirstTickIsReportedOnceWhileItIsHandled) {
  const AnsiString present = WriteStrip("a.bmp", 0, 1, 1, 8, 8);
  const AnsiString missing = Missing("b.bmp");
  auto* p = NewPlayer({present, missing});
  p->SetPlayForward(true);
  p->SetBitmapEndIndex(2);
  std::vector<AnsiString> errors;
  std::vector<std::int64_t> at;
  Application->OnException = [&](TObject* Sender, Exception* E) {
    EXPECT_EQ(Sender, p);
    errors.push_back(E->Message());
    at.push_back(hb->NowMs());
    EXPECT_FALSE(p->Started());
    EXPECT_EQ(p->PictureCount(), 0) << "nothing half-loaded";
    EXPECT_EQ(p->Picture()->Graphic(), nullptr) << "the image unchanged";
    RunFor(350);  // the box stays open over three ticks
    if (errors.size() == 2) WriteStrip("b.bmp", 1, 1, 1, 8, 8);
  };
  const std::int64_t start = hb->NowMs();
  RunFor(1500);
  ASSERT_EQ(errors.size(), 2u);
  for (const AnsiString& e : errors) EXPECT_NE(e.find(missing), AnsiString::npos) << e;
  EXPECT_EQ(at[0] - start, 100);
  EXPECT_EQ(at[1] - start, 500) << "the first tick after the handling";
  EXPECT_TRUE(p->Started());
  EXPECT_EQ(p->PictureCount(), 2);
  EXPECT_EQ(changes.front(), 1u);
  EXPECT_NE(std::find(changes.begin(), changes.end(), 2u), changes.end());
}

// The pictures are read once and held: deleted files change nothing.
TEST_F(ImagePlayTest, FilesDeletedAfterTheFirstTickStillPlay) {
  auto* p = NewPlayer({WriteStrip("a.bmp", 0, 2, 1, 6, 6), WriteStrip("b.bmp", 1, 2, 1, 6, 6)});
  p->SetPlayCols(2);
  p->SetBitmapEndIndex(4);
  p->SetPlayForward(true);
  Tick();
  std::filesystem::remove_all(folder);
  for (int i = 0; i < 5; ++i) Tick();
  EXPECT_EQ(changes, (std::vector<unsigned>{1, 2, 3, 4, 1, 2}));
  EXPECT_EQ(Shown(p, 2, 2), TileColor(0, 1));
  EXPECT_TRUE(Application->ShownErrors().empty());
}

// Names added in place after the load have no picture: their frames show nothing.
TEST_F(ImagePlayTest, AListChangedInPlaceShowsNothingForFramesWithoutAPicture) {
  auto* p = NewPlayer({WriteStrip("a.bmp", 0, 2, 1, 6, 6)});
  p->SetPlayCols(2);
  p->SetBitmapEndIndex(4);
  Tick();
  p->Bitmaps()->Add(WriteStrip("b.bmp", 1, 2, 1, 6, 6));
  EXPECT_EQ(p->FrameCount(), 4u);
  changes.clear();
  p->SetBitmapIndex(3);
  EXPECT_EQ(p->BitmapIndex(), 3u);
  EXPECT_TRUE(changes.empty());
  EXPECT_EQ(Shown(p, 2, 2), TileColor(0, 0));
  // Assigned anew, the list is read again.
  TStringList names;
  names.Assign(p->Bitmaps());
  p->SetBitmaps(&names);
  EXPECT_EQ(p->PictureCount(), 2);
  EXPECT_EQ(p->BitmapIndex(), 3u) << "SetBitmaps keeps the frame";
  p->SetBitmapIndex(4);
  EXPECT_EQ(Shown(p, 2, 2), TileColor(1, 1));
}

TEST_F(ImagePlayTest, AnInvisiblePlayerStillReportsItsFrames) {
  auto* p = NewPlayer({WriteStrip("a.bmp", 0, 2, 1, 6, 6)});
  p->SetPlayCols(2);
  p->SetBitmapEndIndex(2);
  Tick();
  p->SetVisible(false);
  p->SetBitmapIndex(2);
  EXPECT_EQ(changes, (std::vector<unsigned>{1, 2}));
  EXPECT_EQ(Shown(p, 2, 2), TileColor(0, 0)) << "not copied while invisible";
}

// SetBitmaps raises to its caller and keeps nothing of a failed load.
TEST_F(ImagePlayTest, SetBitmapsRaisesAndKeepsNothingHalfLoaded) {
  auto* p = NewPlayer({WriteStrip("a.bmp", 0, 1, 1, 6, 6)});
  Tick();
  ASSERT_EQ(p->PictureCount(), 1);
  const AnsiString broken = (folder / "broken.bmp").string();
  {
    std::FILE* f = std::fopen(broken.c_str(), "wb");
    std::fputs("BM not a bitmap", f);
    std::fclose(f);
  }
  for (const AnsiString& bad : {Missing("none.bmp"), broken}) {
    TStringList names;
    names.Add(WriteStrip("b.bmp", 1, 1, 1, 6, 6));
    names.Add(bad);
    EXPECT_THROW_CONTAINING(p->SetBitmaps(&names), Exception, bad);
    EXPECT_EQ(p->PictureCount(), 0);
    EXPECT_EQ(Shown(p, 2, 2), TileColor(0, 0)) << "the image unchanged";
    EXPECT_EQ(p->Bitmaps()->Count(), 2);
  }
  EXPECT_TRUE(Application->ShownErrors().empty());
}

}  // namespace
