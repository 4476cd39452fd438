// The shared glyph lists: one list per image size, slots lowest first, lists and the cache
// freed with their last user, and a failed build that leaves nothing behind.
#include <gtest/gtest.h>

#include "GlyphPictures.h"

namespace {

std::unique_ptr<TButtonGlyph> SquareGlyph(int Size) {
  auto glyph = std::make_unique<TButtonGlyph>();
  TBitmap source(Size, Size);
  FillBitmap(&source, clWhite);
  source.ScanLine(Size / 2)[Size / 2] = ColorToPixel(clRed);
  glyph->AssignSource(&source);
  return glyph;
}

struct TChangeRefused : std::runtime_error {
  TChangeRefused() : std::runtime_error("refused") {}
};

}  // namespace

TEST(GlyphLists, ButtonsOfOneSizeShareTheirListsAndTheLastOneFreesThem) {
  auto a = SquareGlyph(16), b = SquareGlyph(16);
  for (TButtonGlyph* g : {a.get(), b.get()}) {
    g->BuildStateImage(bsUp, 2, false);
    g->BuildStateImage(bsDisabled, 2, false);
  }
  ASSERT_NE(a->GlyphList(1), nullptr);
  EXPECT_EQ(a->GlyphList(1), b->GlyphList(1));
  EXPECT_EQ(a->GlyphList(0), b->GlyphList(0));
  EXPECT_EQ(a->GlyphList(1)->Width(), 20);
  EXPECT_EQ(a->GlyphList(1)->Height(), 20);
  EXPECT_EQ(a->GlyphList(0)->Width(), 21);
  EXPECT_EQ(a->GlyphList(1)->Count(), 2);
  ASSERT_NE(GlyphCache(), nullptr);
  EXPECT_EQ(GlyphCache()->ListCount(), 2);
  a.reset();
  EXPECT_EQ(GlyphCache()->ListCount(), 2);
  EXPECT_EQ(b->GlyphList(1)->Count(), 1);
  b.reset();
  EXPECT_EQ(GlyphCache(), nullptr);
}

TEST(GlyphLists, FreedSlotsAreHandedOutAgainLowestFirst) {
  auto a = SquareGlyph(8), b = SquareGlyph(8);
  a->BuildStateImage(bsUp, 1, false);   // slot 0
  a->BuildStateImage(bsHot, 1, false);  // slot 1
  EXPECT_EQ(b->BuildStateImage(bsUp, 1, false).Index, 2);
  TGlyphList* list = b->GlyphList(1);
  a->ReleaseImages();
  EXPECT_EQ(list->Count(), 1);
  EXPECT_FALSE(list->SlotUsed(0));
  EXPECT_EQ(list->TCustomImageList::Count(), 3);  // a given-back slot keeps its image
  EXPECT_EQ(b->BuildStateImage(bsDown, 1, false).Index, 0);
  EXPECT_EQ(a->BuildStateImage(bsDown, 1, false).Index, 1);
  EXPECT_EQ(list->TCustomImageList::Count(), 3);  // no growth while slots are free
  // A built state comes from its slot without a new build.
  EXPECT_EQ(b->BuildStateImage(bsDown, 1, false).Index, 0);
  EXPECT_EQ(list->Count(), 3);
}

TEST(GlyphLists, AChangeOfTheSourceGivesTheSlotsBack) {
  auto glyph = SquareGlyph(8);
  glyph->BuildStateImage(bsUp, 1, false);
  glyph->BuildStateImage(bsDisabled, 1, false);
  ASSERT_EQ(GlyphCache()->ListCount(), 2);
  glyph->Glyph()->Canvas()->SetPixel(0, 0, clBlue);  // the bitmap's change releases the images
  EXPECT_EQ(glyph->GlyphList(0), nullptr);
  EXPECT_EQ(glyph->GlyphList(1), nullptr);
  EXPECT_EQ(GlyphCache()->ListCount(), 0);
}

TEST(GlyphLists, AFailedBuildKeepsNoListWithoutItsImages) {
  // A list shared with another glyph stays for it, with the slot given back.
  auto a = SquareGlyph(8), b = SquareGlyph(8), c = SquareGlyph(8);
  a->BuildStateImage(bsUp, 1, false);
  c->BuildStateImage(bsUp, 1, false);
  TGlyphList* shared = a->GlyphList(1);
  c.reset();  // slot 1 is free and keeps its image
  shared->OnChange = [](TObject*) { throw TChangeRefused(); };
  try {
    b->BuildStateImage(bsUp, 1, false);
    ADD_FAILURE() << "the refused image was built";
  } catch (const EInvalidOperation& e) {
    EXPECT_STREQ(e.what(), "Replace Image");
  }
  EXPECT_EQ(b->GlyphList(1), nullptr);
  EXPECT_EQ(shared->Count(), 1);
  EXPECT_FALSE(shared->SlotUsed(1));
  shared->OnChange = nullptr;
  EXPECT_EQ(b->BuildStateImage(bsUp, 1, false).Index, 1);
  // A list that the failed build made for itself goes with the failure.
  auto d = SquareGlyph(5);
  NeedGlyphCache().ListForSize(7, 7)->OnChange = [](TObject*) { throw TChangeRefused(); };
  EXPECT_ANY_THROW(d->BuildStateImage(bsHot, 1, false));
  EXPECT_EQ(d->GlyphList(1), nullptr);
  EXPECT_EQ(GlyphCache()->ListCount(), 1);
}
