// Image lists: a list of equally sized images, each with an optional mask. A mask pixel is
// white where the image is transparent and black where it is opaque. Images added with a mask
// colour get their mask from the pixels of that colour, and those pixels are set to black in
// the stored image (so the image can be ORed over a ground whose opaque part the mask cleared).
// Drawing with the mask copies only the opaque pixels.
//
// Listeners follow changes through OnChange or through change links (TChangeLink), which the
// list calls in the order they registered.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TCanvas.h"
#include "platform/rtl/Classes.h"

class TCustomImageList;

enum TDrawingStyle { dsFocus, dsSelected, dsNormal, dsTransparent };
enum TImageType { itImage, itMask };

class TChangeLink : public TObject {
 public:
  TChangeLink() = default;
  ~TChangeLink() override;  // unregisters itself from its sender
  TCustomImageList* Sender() const { return FSender; }
  void SetSender(TCustomImageList* Value) { FSender = Value; }
  // Called by the list; calls OnChange.
  virtual void Change();
  TNotifyEvent OnChange;

 private:
  TCustomImageList* FSender = nullptr;
};

class TCustomImageList : public TComponent {
 public:
  explicit TCustomImageList(TComponent* AOwner);
  // An empty list of images of the given size.
  TCustomImageList(TComponent* AOwner, int AWidth, int AHeight);
  ~TCustomImageList() override;

  void Assign(TPersistent* Source) override;

  int Width() const { return FWidth; }
  int Height() const { return FHeight; }
  // Changing the size clears the list.
  void SetWidth(int Value);
  void SetHeight(int Value);
  void SetSize(int AWidth, int AHeight);
  int Count() const { return static_cast<int>(FImages.size()); }
  bool Masked() const { return FMasked; }
  void SetMasked(bool Value) { FMasked = Value; }
  TColor BkColor() const { return FBkColor; }
  void SetBkColor(TColor Value) { FBkColor = Value; }
  TDrawingStyle DrawingStyle() const { return FDrawingStyle; }
  void SetDrawingStyle(TDrawingStyle Value) { FDrawingStyle = Value; }
  TImageType ImageType() const { return FImageType; }
  void SetImageType(TImageType Value) { FImageType = Value; }
  bool HandleAllocated() const { return true; }

  // Adds Image cut into Width-wide pieces (at least one) with Mask (nullptr: all opaque).
  // Returns the index of the first image added.
  int Add(TBitmap* Image, TBitmap* Mask);
  // Adds with a mask made of the pixels of MaskColor (clDefault: Image's bottom-left pixel).
  int AddMasked(TBitmap* Image, TColor MaskColor);
  void Insert(int Index, TBitmap* Image, TBitmap* Mask);
  void Replace(int Index, TBitmap* Image, TBitmap* Mask);
  void ReplaceMasked(int Index, TBitmap* NewImage, TColor MaskColor);
  void Delete(int Index);
  void Clear();
  void Move(int CurIndex, int NewIndex);

  // Draws image Index with its top-left at (X, Y). Enabled false draws the embossed look.
  void Draw(TCanvas* Canvas, int X, int Y, int Index, bool Enabled = true);
  // Draws with the given style and type: itMask draws the mask itself (black opaque, white
  // transparent); dsTransparent and dsNormal draw through the mask when the list is masked.
  void Draw(TCanvas* Canvas, int X, int Y, int Index, TDrawingStyle Style, TImageType Type,
            bool Enabled = true);
  // Sizes Image to the list's image size and draws image Index onto it with its mask (pixels
  // under transparent parts keep Image's previous contents).
  void GetBitmap(int Index, TBitmap* Image);
  // Sizes Mask to the image size and copies the mask of image Index (white transparent).
  void GetMask(int Index, TBitmap* Mask);

  void RegisterChanges(TChangeLink* Value);
  void UnRegisterChanges(TChangeLink* Value);

  TNotifyEvent OnChange;

 protected:
  virtual void Change();

 private:
  struct Entry {
    std::vector<std::uint32_t> Pixels;  // Width x Height
    std::vector<std::uint8_t> Mask;     // 1 = transparent
  };
  Entry MakeEntry(const TBitmap* Image, const TBitmap* Mask, int Column) const;
  Entry MakeMaskedEntry(const TBitmap* Image, std::uint32_t MaskPixel, int Column) const;
  void CheckIndex(int Index) const;

  int FWidth = 16;
  int FHeight = 16;
  bool FMasked = true;
  TColor FBkColor = clNone;
  TDrawingStyle FDrawingStyle = dsNormal;
  TImageType FImageType = itImage;
  std::vector<Entry> FImages;
  std::vector<TChangeLink*> FClients;
};

class TImageList : public TCustomImageList {
 public:
  using TCustomImageList::TCustomImageList;
};
