/*
 * Checks the image list and the picture holder. Images are built from rows of letters, added with
 * a mask bitmap or a transparent colour, and then drawn on a red ground or read back. Indexes
 * follow the order of adding and shift when images are moved or deleted. The later tests cover who
 * is told about changes and who owns the list.
 */
#include <gtest/gtest.h>

#include "PixelHelpers.h"

namespace {

const std::map<TColor, char> kLegend = {{clWhite, '.'}, {clBlack, '#'}, {clRed, 'r'},
                                        {clBlue, 'b'},  {clLime, 'g'},  {clOlive, 'o'}};

// A 4 x 2 image from rows of legend characters.
std::unique_ptr<TBitmap> Image(const std::vector<std::string>& rows) {
  // The first row sets the width, so there must be at least one row and none may be shorter than
  // the first. A letter outside the legend leaves its pixel as it was.
  auto bmp = std::make_unique<TBitmap>(int(rows[0].size()), int(rows.size()));
  for (int y = 0; y < bmp->Height(); ++y)
    for (int x = 0; x < bmp->Width(); ++x)
      for (const auto& [color, ch] : kLegend)
        if (rows[std::size_t(y)][std::size_t(x)] == ch) bmp->Canvas()->SetPixel(x, y, color);
  return bmp;
}

// The target has one spare column on each side, so drawing outside the image's own width would
// show. Transparent pixels read as 'r', and so do red pixels of the image itself.
std::vector<std::string> DrawnOnRed(TCustomImageList& list, int index, bool enabled = true) {
  TBitmap target(list.Width() + 2, list.Height());
  Fill(target, clRed);
  list.Draw(target.Canvas(), 1, 0, index, enabled);
  return Picture(target, kLegend);
}

}  // namespace

TEST(ImageList, AddMaskedDrawsOnlyTheOpaquePixels) {
  TImageList list(nullptr, 4, 2);
  auto img = Image({"ob#o", "oogb"});
  EXPECT_EQ(list.AddMasked(img.get(), clDefault), 0);  // bottom-left olive is transparent
  // The same picture with blue as the transparent colour keeps its olive pixels, so the choice
  // belongs to each image and not to the list.
  EXPECT_EQ(list.AddMasked(img.get(), clBlue), 1);
  EXPECT_EQ(list.Count(), 2);
  EXPECT_EQ(DrawnOnRed(list, 0), (std::vector<std::string>{"rrb#rr", "rrrgbr"}));
  EXPECT_EQ(DrawnOnRed(list, 1), (std::vector<std::string>{"ror#or", "roogrr"}));
  // Reading back: the image drawn through its mask, and the mask (white = transparent).
  TBitmap back(4, 2), mask;
  // The transparent pixels leave the white of the new bitmap in place, so the olive ones come back
  // as white.
  list.GetBitmap(0, &back);
  EXPECT_EQ(Picture(back, kLegend), (std::vector<std::string>{".b#.", "..gb"}));
  list.GetMask(0, &mask);
  EXPECT_EQ(Picture(mask, kLegend), (std::vector<std::string>{".##.", "..##"}));
}

TEST(ImageList, AddWithAMaskBitmapAndStripsOfSeveralImages) {
  TImageList list(nullptr, 2, 2);
  auto strip = Image({"rbgo", "rbgo"});
  auto mask = Image({"#.#.", "..##"});
  // The strip is 4 wide and the list's images are 2 wide, so it is cut into two images; Add
  // returns the index of the first. Black mask pixels are opaque. Image 1 uses mask columns 2..3,
  // "#." over "##", which hides only its top-right pixel.
  EXPECT_EQ(list.Add(strip.get(), mask.get()), 0);
  EXPECT_EQ(list.Count(), 2);
  TBitmap target(2, 2);
  list.Draw(target.Canvas(), 0, 0, 1);
  EXPECT_EQ(Picture(target, kLegend), (std::vector<std::string>{"g.", "go"}));
  // No mask: fully opaque.
  EXPECT_EQ(list.Add(strip.get(), nullptr), 2);
  // The second strip was added at index 2, so its right half is image 3.
  list.Draw(target.Canvas(), 0, 0, 3);
  EXPECT_EQ(Picture(target, kLegend), (std::vector<std::string>{"go", "go"}));
}

TEST(ImageList, ReplaceDeleteMoveAndBadIndexes) {
  TImageList list(nullptr, 2, 1);
  auto a = Image({"rr"}), b = Image({"bb"}), g = Image({"gg"});
  list.Add(a.get(), nullptr);
  list.Add(b.get(), nullptr);
  list.Replace(0, g.get(), nullptr);
  TBitmap out(2, 1);
  list.GetBitmap(0, &out);
  EXPECT_EQ(RowString(out, 0, kLegend), "gg");
  // Lime is transparent and the other pixel is red, so the result is red throughout; blue left
  // over from the old image would show.
  list.ReplaceMasked(1, Image({"rg"}).get(), clLime);
  EXPECT_EQ(DrawnOnRed(list, 1), (std::vector<std::string>{"rrrr"}));
  // Afterwards the image that was at index 0 is at index 1, and the deletion below removes the one
  // that was moved to the front.
  list.Move(1, 0);
  list.GetBitmap(1, &out);
  EXPECT_EQ(RowString(out, 0, kLegend), "gg");
  list.Delete(0);
  EXPECT_EQ(list.Count(), 1);
  // One image is left, so index 1 is already out of range. Changing calls throw on a bad index,
  // while Draw ignores it.
  EXPECT_THROW(list.Delete(1), EInvalidOperation);
  EXPECT_THROW(list.Replace(-1, a.get(), nullptr), EInvalidOperation);
  list.Draw(out.Canvas(), 0, 0, 5);  // drawing a missing image draws nothing
  // Stored images cannot keep the old size, so changing the size empties the list.
  list.SetSize(3, 3);
  EXPECT_EQ(list.Count(), 0);
}

TEST(ImageList, DisabledImagesAreEmbossed) {
  TImageList list(nullptr, 2, 2);
  auto img = Image({"#o", "oo"});
  // Olive is transparent, which leaves a single pixel of ink at (0, 0). That makes its shadow and
  // highlight easy to tell apart.
  list.AddMasked(img.get(), clOlive);
  TBitmap target(4, 4);
  Fill(target, clRed);
  list.Draw(target.Canvas(), 0, 0, 0, false);
  // Shadow on the ink, highlight one pixel down and right of it.
  EXPECT_EQ(target.Canvas()->Pixels(0, 0), ColorToRGB(clBtnShadow));
  EXPECT_EQ(target.Canvas()->Pixels(1, 1), ColorToRGB(clBtnHighlight));
  EXPECT_EQ(target.Canvas()->Pixels(1, 0), clRed);
  EXPECT_EQ(target.Canvas()->Pixels(0, 1), clRed);
}

TEST(ImageList, ChangesReachOnChangeAndEveryLink) {
  auto list = std::make_unique<TImageList>(nullptr, 2, 2);
  int changes = 0, linked = 0;
  list->OnChange = [&](TObject*) { ++changes; };
  TChangeLink link;
  link.OnChange = [&](TObject* sender) {
    ++linked;
    EXPECT_EQ(sender, list.get());
  };
  list->RegisterChanges(&link);
  EXPECT_EQ(link.Sender(), list.get());
  auto img = Image({"rr", "rr"});
  list->Add(img.get(), nullptr);
  list->AddMasked(img.get(), clDefault);
  list->Delete(0);
  // Add, AddMasked and Delete notify once each, and the list's own handler and the link hear the
  // same number of changes.
  EXPECT_EQ(changes, 3);
  EXPECT_EQ(linked, 3);
  {
    TChangeLink shortLived;
    list->RegisterChanges(&shortLived);
  }  // unregisters itself
  // Runs after shortLived is gone. Had it stayed registered, the list would now call into a
  // destroyed object.
  list->Clear();
  EXPECT_EQ(linked, 4);
  // The list is destroyed before the link, the reverse of their order of declaration, to show that
  // it detaches the links it still has.
  list.reset();
  EXPECT_EQ(link.Sender(), nullptr);  // the list is gone; the link knows it
}

TEST(ImageList, OwnedByItsComponentOwner) {
  TComponent owner(nullptr);
  // The list is handed to its owner, so the test must neither delete it nor hold it in a smart
  // pointer.
  auto* list = new TImageList(&owner, 16, 16);
  EXPECT_EQ(owner.ComponentCount(), 1);
  EXPECT_EQ(list->Owner(), &owner);
}

TEST(Picture, HoldsABitmapLoadsAndAssigns) {
  TPicture pic;
  int changes = 0;
  pic.OnChange = [&](TObject*) { ++changes; };
  EXPECT_EQ(pic.Graphic(), nullptr);
  // Graphic was null just before, so Bitmap creates the bitmap on first use. Creating and resizing
  // it together raise one notification.
  pic.Bitmap()->SetSize(3, 2);
  EXPECT_EQ(changes, 1);
  const std::string path = ::testing::TempDir() + "/trevalo_picture.bmp";
  pic.SaveToFile(path);
  TPicture other;
  other.LoadFromFile(path);
  EXPECT_EQ(other.Width(), 3);
  EXPECT_EQ(other.Height(), 2);
  // A failed load must leave the earlier picture in place, as the width checked next shows.
  EXPECT_THROW(other.LoadFromFile(path + ".missing"), EFOpenError);
  EXPECT_EQ(other.Width(), 3);
  TPicture copy;
  copy.Assign(&pic);
  EXPECT_EQ(copy.Width(), 3);
  copy.Assign(nullptr);
  EXPECT_EQ(copy.Graphic(), nullptr);
  std::remove(path.c_str());
}
