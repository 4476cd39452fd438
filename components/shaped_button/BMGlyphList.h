// The shared image lists of the shaped buttons' finished glyph images.
//
// TGlyphList is a masked image list of one image size whose slots are handed out and taken
// back one by one: a freed slot keeps its image until it is handed out again, and the lowest
// free slot always goes first, so lists do not grow while buttons rebuild their images.
//
// TGlyphCache holds the process's glyph lists, one per image size in use: every button whose
// images have the same size draws from the same list, and a list is freed as soon as its last
// slot is given back. The cache itself exists from the first glyph (or the first image built)
// until a glyph that goes away finds it empty. GUI thread only.
#pragma once

#include <memory>
#include <vector>

#include "platform/graphics/ImageList.h"

class TGlyphList : public TImageList {
 public:
  // An empty list of images of Width x Height.
  static std::unique_ptr<TGlyphList> CreateSize(int Width, int Height);
  ~TGlyphList() override;

  // The lowest free slot, marked used; a blank image is appended when every slot is in use.
  int TakeFreeSlot();
  // Puts Image with Mask (white: transparent) into a free slot and returns the slot.
  int Add(TBitmap* Image, TBitmap* Mask);
  // Puts Image into a free slot with the pixels of MaskColor transparent (see ReplaceMasked).
  int AddMasked(TBitmap* Image, TColor MaskColor);
  // Slot Index becomes Image, centred in the list's image size on a background of MaskColor
  // (clDefault: Image's bottom-left colour), with every pixel of that colour transparent.
  // Raises EInvalidOperation "Replace Image" when the list refuses the image.
  void ReplaceMasked(int Index, TBitmap* Image, TColor MaskColor);
  // Gives slot Index back; its image stays until the slot is handed out again.
  void Delete(int Index);
  // Slots in use.
  int Count() const { return FCount; }
  bool SlotUsed(int Index) const { return FUsed.Bits(Index); }

 private:
  TGlyphList(int Width, int Height);
  // Takes a slot and fills it; a fill that throws gives the slot back.
  template <class Fill>
  int FillFreeSlot(Fill&& Put);

  TBits FUsed;
  int FCount = 0;
  std::unique_ptr<TBitmap> FWorkBitmap;
};

class TGlyphCache {
 public:
  // The list of images of Width x Height, created when there is none; the newest list of that
  // size when there are several.
  TGlyphList* ListForSize(int Width, int Height);
  // Frees List when no slot of it is in use any more.
  void ReleaseList(TGlyphList* List);
  bool IsEmpty() const { return FLists.empty(); }
  int ListCount() const { return static_cast<int>(FLists.size()); }

 private:
  std::vector<std::unique_ptr<TGlyphList>> FLists;
};

// The process's cache, or nullptr while there is none.
TGlyphCache* GlyphCache();
// The process's cache, created when there is none.
TGlyphCache& NeedGlyphCache();
// Frees the process's cache when it holds no list.
void FreeGlyphCacheIfEmpty();
