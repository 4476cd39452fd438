// The player in form descriptions: its table, a round trip, the indices of a description kept
// whatever their order, a missing file that does not stop the form, and the gallery page.
#include <algorithm>

#include "ImagePlayHost.h"
#include "components/image_player/demo/ImageplDemo.h"
#include "platform/stdctrls/StdCtrls.h"
#include "platform/streaming/Streaming.h"

namespace {

class ImagePlayForm : public ImagePlayTest {
 protected:
  void SetUp() override {
    // The base class prepares the host and the scratch folder first. The registration lets the
    // tests find TImagePlay by its class name, in the table and in descriptions.
    ImagePlayTest::SetUp();
    RegisterImageplClasses();
  }
  // Reads a form holding one player with the given property lines.
  TImagePlay* ReadPlayer(const std::string& Lines) {
    auto* f = NewForm(40, 40, 300, 200);
    // Lines is pasted directly before the closing "end", so it has to finish with a line break.
    // The form owns the player that is returned, and the result is null if the name or the class
    // does not match, which callers check.
    ReadFormDescription(
        f, "object Form3: TForm\n  object Player1: TImagePlay\n" + Lines + "  end\nend\n", "Form3");
    return dynamic_cast<TImagePlay*>(f->FindComponent("Player1"));
  }
};

TEST_F(ImagePlayForm, TheTableAddsItsPropertiesInOrderWithTheirDefaults) {
  const TClassInfo* info = FindClassInfo("TImagePlay");
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->ParentName, "TImage");
  std::vector<AnsiString> names;
  for (const TPropInfo* p : PublishedProperties(*info)) names.push_back(p->Name);
  const std::vector<AnsiString> own{"Bitmaps",        "PlayForward", "PlayBackward",
                                    "Interval",       "BitmapIndex", "BitmapStartIndex",
                                    "BitmapEndIndex", "BitmapStep",  "PlayRows",
                                    "PlayCols",       "OnChange"};
  // Without this check, the subtraction below could reach back before the first name.
  ASSERT_GE(names.size(), own.size());
  // Inherited properties come first in the list, so comparing its tail checks names and order
  // without depending on how many TImage publishes.
  EXPECT_EQ(std::vector<AnsiString>(names.end() - own.size(), names.end()), own);
  EXPECT_NE(std::find(names.begin(), names.end(), "Stretch"), names.end());
  const std::pair<const char*, std::int64_t> defaults[] = {
      {"PlayForward", 0}, {"PlayBackward", 0},     {"Interval", 1000},
      {"BitmapIndex", 0}, {"BitmapStartIndex", 1}, {"BitmapEndIndex", 1},
      {"BitmapStep", 1},  {"PlayRows", 1},         {"PlayCols", 1}};
  for (auto [name, value] : defaults) {
    const TPropInfo* p = FindPublishedProperty(*info, name);
    // The default is optional and is dereferenced on the next line, so a property without one has
    // to stop the test here.
    ASSERT_TRUE(p != nullptr && p->Default.has_value()) << name;
    EXPECT_EQ(std::get<std::int64_t>(*p->Default), value) << name;
  }
  EXPECT_EQ(FindPublishedProperty(*info, "Bitmaps")->Kind, TPropKind::Class);
}

// In published order the start comes before the end; loading keeps both, then limits them
// and an index the description set (one it did not set stays 0 until the first tick).
TEST_F(ImagePlayForm, ADescriptionKeepsItsIndicesWhateverTheirOrder) {
  // Outside loading, the start is limited by the end at the moment it is set: a start of 3 against
  // the default end of 1 would become 1. The first two cases would then differ, so the limits have
  // to wait until the whole description is read.
  struct Case {
    const char* Lines;
    unsigned Start, End, Index;
  } cases[] = {
      {"BitmapStartIndex = 3\nBitmapEndIndex = 10\n", 3, 10, 0},
      {"BitmapEndIndex = 10\nBitmapStartIndex = 3\n", 3, 10, 0},
      {"BitmapIndex = 1\nBitmapStartIndex = 3\nBitmapEndIndex = 10\n", 3, 10, 3},
      {"BitmapIndex = 12\nBitmapStartIndex = 3\nBitmapEndIndex = 10\n", 3, 10, 10},
      {"BitmapIndex = 5\nBitmapStartIndex = 3\nBitmapEndIndex = 10\n", 3, 10, 5},
      {"BitmapStartIndex = 12\nBitmapEndIndex = 10\n", 10, 10, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Lines);
    // Two files of 8 columns and one row make 16 frames, so the index 12 is lowered to 10 by the
    // end and not by the frame count. The files need not exist, since reading the form does not
    // open them.
    const std::string files =
        "    Bitmaps.Strings = (\n      'a.bmp'\n      'b.bmp')\n    PlayCols = 8\n";
    TImagePlay* p = ReadPlayer(files + c.Lines);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->BitmapStartIndex(), c.Start);
    EXPECT_EQ(p->BitmapEndIndex(), c.End);
    EXPECT_EQ(p->BitmapIndex(), c.Index);
  }
}

// The reader fills Bitmaps without loading: a missing file fails the first tick, not the form.
TEST_F(ImagePlayForm, AMissingFileDoesNotStopTheFormFromLoading) {
  // The good file comes first, so the load fails on the second name, after one picture could
  // already have been read.
  const AnsiString present = WriteStrip("a.bmp", 0, 2, 1, 6, 6);
  const AnsiString missing = Missing("gone.bmp");
  TImagePlay* p = ReadPlayer("    Bitmaps.Strings = (\n      '" + present + "'\n      '" + missing +
                             "')\n    Interval = 100\n    PlayForward = True\n    PlayCols = 2\n");
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->Bitmaps()->Count(), 2);
  EXPECT_EQ(p->PictureCount(), 0);
  EXPECT_FALSE(p->Started());
  // Exactly one interval, so one tick and therefore one reported error; a longer run would let a
  // later tick try again and report another.
  RunFor(100);
  ASSERT_EQ(Application->ShownErrors().size(), 1u);
  EXPECT_NE(Application->ShownErrors()[0].find(missing), AnsiString::npos);
  // The player does not count as started after a failed load, so the first tick's work is still to
  // be done.
  EXPECT_FALSE(p->Started());
}

TEST_F(ImagePlayForm, RoundTrip) {
  // The names point to no files on purpose: writing and reading the description must work from the
  // names alone. No tick runs in this test, so nothing tries to load them.
  auto* p = NewPlayer({Missing("a.bmp"), Missing("b.bmp")});
  p->SetName("Player1");
  p->SetPlayCols(4);
  p->SetPlayRows(2);
  // The end goes first, because the start of 3 would be cut to the default end of 1. Two files of
  // 4 x 2 tiles give 16 frames, so 14 and the index 9 are both in range.
  p->SetBitmapEndIndex(14);
  p->SetBitmapStartIndex(3);
  p->SetBitmapStep(3);
  p->SetBitmapIndex(9);
  p->SetPlayBackward(true);
  p->SetStretch(true);
  auto* plain = NewPlayer({});
  plain->SetName("Player2");
  // Places it below the first player, which reaches from 10 to 110.
  plain->SetTop(150);
  DescriptionRoundTrip trip = RoundTrip(form);
  EXPECT_EQ(trip.CopyText, trip.Text);
  // An index that was not set must come back as 0 and not be raised to the start of 1, as a
  // limited index would be.
  EXPECT_EQ(dynamic_cast<TImagePlay*>(trip.Copy->FindComponent("Player2"))->BitmapIndex(), 0u);
  auto* copy = dynamic_cast<TImagePlay*>(trip.Copy->FindComponent("Player1"));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Bitmaps()->Text(), p->Bitmaps()->Text());
  EXPECT_EQ(copy->BitmapStartIndex(), 3u);
  EXPECT_EQ(copy->BitmapEndIndex(), 14u);
  EXPECT_EQ(copy->BitmapIndex(), 9u);
  EXPECT_EQ(copy->Interval(), kTick);
  EXPECT_TRUE(copy->PlayBackward());
  EXPECT_TRUE(copy->Timer1()->Enabled());
}

// Eight successive frames of the forward player beside its source strips, and the page.
TEST_F(ImagePlayForm, DemoPage) {
  auto* f = NewForm(20, 20, 760, 580, "Image player");
  auto* page = new TPanel(f);
  page->SetParent(f);
  page->SetBounds(10, 10, 720, 520);
  page->SetBevelOuter(bvNone);
  BuildImageplDemo(page);
  f->Show();
  Pump();
  std::vector<TImagePlay*> players;
  std::vector<TImage*> strips;
  for (int i = 0; i < page->ControlCount(); ++i) {
    // TImagePlay descends from TImage, so it has to be tested first; the other way round, the
    // players would land among the strips.
    if (auto* p = dynamic_cast<TImagePlay*>(page->Controls(i)))
      players.push_back(p);
    else if (auto* s = dynamic_cast<TImage*>(page->Controls(i)))
      strips.push_back(s);
  }
  ASSERT_EQ(players.size(), 3u);
  ASSERT_EQ(strips.size(), 2u);
  TImagePlay* forward = players[0];
  TImagePlay* backward = players[1];
  EXPECT_EQ(forward->FrameCount(), 16u);
  // Eight ticks of the forward player, each frame kept beside the strips.
  auto* sheet = NewForm(20, 20, 620, 250, "Eight frames");
  auto* source = new TImage(sheet);
  source->SetParent(sheet);
  // Room for 4 x 2 tiles of 64 pixels, the eight frames that are collected below.
  source->SetBounds(8, 8, 256, 128);
  source->Picture()->Assign(strips[0]->Picture());
  std::vector<unsigned> seen;
  for (int i = 0; i < 8; ++i) {
    // Waits for a new index and not for a fixed time, so the loop does not depend on the demo's
    // interval. The empty check has to come before back(), which needs at least one element.
    RunUntil([&] {
      return forward->Started() && (seen.empty() || forward->BitmapIndex() != seen.back());
    });
    seen.push_back(forward->BitmapIndex());
    auto* frame = new TImage(sheet);
    frame->SetParent(sheet);
    frame->SetBounds(8 + i * 72, 150, 64, 64);
    // A copy is needed because the player draws its next frame over the same place in its bitmap.
    TBitmap tile(64, 64);
    tile.Canvas()->CopyRect(TRect(0, 0, 64, 64), forward->Picture()->Bitmap()->Canvas(),
                            TRect(0, 0, 64, 64));
    frame->Picture()->Assign(&tile);
    // The frame is the strip's tile of that number.
    const unsigned k = seen.back() - 1;
    // Frames count from 1 and tiles from 0, four to a row. Frame 6 gives k = 5, so column 1 and
    // row 1, and the pixel compared is (74, 74).
    EXPECT_EQ(tile.Canvas()->Pixels(10, 10), strips[0]->Picture()->Bitmap()->Canvas()->Pixels(
                                                 int(k % 4) * 64 + 10, int(k / 4) * 64 + 10));
  }
  // The wait above accepts any change of index, so this is where a skipped or repeated frame would
  // show.
  EXPECT_EQ(seen, (std::vector<unsigned>{1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(backward->BitmapStartIndex(), 3u);
  EXPECT_EQ(backward->BitmapEndIndex(), 14u);
  sheet->Show();
  Pump();
  SaveLook(sheet, "eight-frames");
  // Frees the sheet with the images it owns; the page is on a form of its own and plays on for its
  // picture.
  delete sheet;
  RunFor(1000);
  SaveLook(page, "page");
  // A failed load during a tick would end up in this list and not as an exception in the test.
  EXPECT_TRUE(Application->ShownErrors().empty());
}

}  // namespace
