/*
 * Hands out image slots in lists grouped by image size. A bit set records the slots in use and a
 * counter their number; FillFreeSlot moves both when a slot is filled, Delete when it is given
 * back. Delete does not free a list: the caller follows it with ReleaseList, and then
 * FreeGlyphCacheIfEmpty can drop the cache.
 */
#include "components/shaped_button/BMGlyphList.h"

#include <algorithm>

#include "components/shaped_button/BMGlyphPixels.h"

namespace {

std::unique_ptr<TGlyphCache>& TheCache() {
  static std::unique_ptr<TGlyphCache> cache;
  return cache;
}

}  // namespace

// --- TGlyphList --------------------------------------------------------------------------------

TGlyphList::TGlyphList(int Width, int Height)
    : TImageList(nullptr, Width, Height), FWorkBitmap(std::make_unique<TBitmap>(Width, Height)) {
  SetMasked(true);
}

TGlyphList::~TGlyphList() = default;

std::unique_ptr<TGlyphList> TGlyphList::CreateSize(int Width, int Height) {
  return std::unique_ptr<TGlyphList>(new TGlyphList(Width, Height));
}

// With slots 0 to 2 in use OpenBit returns 3, the image count, so a blank image is appended and
// becomes slot 3. The base class is named because this class's own Count gives the slots in use
// and its Add would come back here.
int TGlyphList::TakeFreeSlot() {
  const int slot = FUsed.OpenBit();
  if (slot >= TCustomImageList::Count()) {
    TCustomImageList::Add(nullptr, nullptr);
    FUsed.SetSize(TCustomImageList::Count());
  }
  FUsed.SetBits(slot, true);
  return slot;
}

// The count rises only after Put has returned, so undoing a failed fill means clearing the bit; an
// image appended for it stays as a free slot.
template <class Fill>
int TGlyphList::FillFreeSlot(Fill&& Put) {
  const int slot = TakeFreeSlot();
  try {
    Put(slot);
  } catch (...) {
    FUsed.SetBits(slot, false);
    throw;
  }
  ++FCount;
  return slot;
}

int TGlyphList::Add(TBitmap* Image, TBitmap* Mask) {
  return FillFreeSlot([&](int slot) { Replace(slot, Image, Mask); });
}

int TGlyphList::AddMasked(TBitmap* Image, TColor MaskColor) {
  return FillFreeSlot([&](int slot) { ReplaceMasked(slot, Image, MaskColor); });
}

void TGlyphList::ReplaceMasked(int Index, TBitmap* Image, TColor MaskColor) {
  const TColor background =
      MaskColor == clDefault ? PixelColor(Image, 0, Image->Height() - 1) : MaskColor;
  FillBitmap(FWorkBitmap.get(), background);
  // An image larger than the list is cropped evenly: 20 wide in a list of 16 it lands at -2, and
  // CopyPixels clips both sides.
  CopyPixels(FWorkBitmap.get(), {(Width() - Image->Width()) / 2, (Height() - Image->Height()) / 2},
             Image, {0, 0, Image->Width(), Image->Height()});
  // The image with its mask made of the background colour, in a list of its own, and from
  // there the colour and mask bitmaps that the slot takes.
  TImageList temporary(nullptr, Width(), Height());
  try {
    temporary.AddMasked(FWorkBitmap.get(), MaskColor);
  } catch (const std::exception&) {
    throw EInvalidOperation("Replace Image");
  }
  // Starts black so that pixels the masked draw leaves out stay black in the colour bitmap.
  TBitmap image(Width(), Height());
  FillBitmap(&image, clBlack);
  temporary.Draw(image.Canvas(), 0, 0, 0, dsNormal, itImage, true);
  TBitmap mask;
  temporary.GetMask(0, &mask);
  try {
    Replace(Index, &image, &mask);  // raises the list's change notification
  } catch (const std::exception&) {
    throw EInvalidOperation("Replace Image");
  }
}

// Giving a slot back twice changes nothing, which keeps the count in step with the bits.
void TGlyphList::Delete(int Index) {
  if (!FUsed.Bits(Index)) return;
  --FCount;
  FUsed.SetBits(Index, false);
}

// --- TGlyphCache -------------------------------------------------------------------------------

TGlyphList* TGlyphCache::ListForSize(int Width, int Height) {
  for (auto it = FLists.rbegin(); it != FLists.rend(); ++it)
    if ((*it)->Width() == Width && (*it)->Height() == Height) return it->get();
  // The vector holds owning pointers, so its growth does not move lists that buttons already use.
  FLists.push_back(TGlyphList::CreateSize(Width, Height));
  return FLists.back().get();
}

void TGlyphCache::ReleaseList(TGlyphList* List) {
  if (List == nullptr || List->Count() != 0) return;
  std::erase_if(FLists, [List](const std::unique_ptr<TGlyphList>& l) { return l.get() == List; });
}

TGlyphCache* GlyphCache() {
  return TheCache().get();
}

TGlyphCache& NeedGlyphCache() {
  if (!TheCache()) TheCache() = std::make_unique<TGlyphCache>();
  return *TheCache();
}

void FreeGlyphCacheIfEmpty() {
  if (TheCache() && TheCache()->IsEmpty()) TheCache().reset();
}
