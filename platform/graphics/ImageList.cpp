/*
 * Stores equally sized images as pixel arrays with a parallel mask, where 1 marks a transparent
 * pixel, and draws them onto canvases. Bitmaps are cut into entries on the way in, by explicit
 * mask or by mask colour, and Draw recombines pixels and mask on the way out; GetBitmap and
 * GetMask are built on Draw. Methods that alter the images finish with Change, which notifies the
 * registered links and then the list's own handler. Links and lists point at each other, and each
 * side's destructor clears the other's pointer, so they may be destroyed in either order.
 */
#include "platform/graphics/ImageList.h"

#include <algorithm>

TChangeLink::~TChangeLink() {
  if (FSender) FSender->UnRegisterChanges(this);
}

void TChangeLink::Change() {
  if (OnChange) OnChange(FSender);
}

TCustomImageList::TCustomImageList(TComponent* AOwner) : TComponent(AOwner) {}

// A width of at least 1 is required because Columns divides by it.
TCustomImageList::TCustomImageList(TComponent* AOwner, int AWidth, int AHeight)
    : TComponent(AOwner), FWidth(std::max(AWidth, 1)), FHeight(std::max(AHeight, 1)) {}

TCustomImageList::~TCustomImageList() {
  for (TChangeLink* link : FClients) link->SetSender(nullptr);
}

// Copies the images and drawing settings but not the registered links or OnChange: the links of
// this list stay and are told of the new content.
void TCustomImageList::Assign(TPersistent* Source) {
  if (auto* src = dynamic_cast<TCustomImageList*>(Source)) {
    FWidth = src->FWidth;
    FHeight = src->FHeight;
    FMasked = src->FMasked;
    FBkColor = src->FBkColor;
    FDrawingStyle = src->FDrawingStyle;
    FImageType = src->FImageType;
    FImages = src->FImages;
    Change();
    return;
  }
  TComponent::Assign(Source);
}

void TCustomImageList::SetWidth(int Value) {
  SetSize(Value, FHeight);
}
void TCustomImageList::SetHeight(int Value) {
  SetSize(FWidth, Value);
}

// A real change of size discards all images, since each entry's arrays are laid out for the old
// width and height. Setting the current size again keeps them.
void TCustomImageList::SetSize(int AWidth, int AHeight) {
  AWidth = std::max(AWidth, 1);
  AHeight = std::max(AHeight, 1);
  if (AWidth == FWidth && AHeight == FHeight) return;
  FWidth = AWidth;
  FHeight = AHeight;
  FImages.clear();
  Change();
}

void TCustomImageList::CheckIndex(int Index) const {
  if (Index < 0 || Index >= Count())
    throw EInvalidOperation("Image list index out of bounds (" + std::to_string(Index) + ")");
}

// One image from column `Column` (in image widths) of Image; parts outside Image are black
// and opaque, mask pixels outside Mask are opaque.
TCustomImageList::Entry TCustomImageList::MakeEntry(const TBitmap* Image, const TBitmap* Mask,
                                                    int Column) const {
  Entry e;
  e.Pixels.assign(std::size_t(FWidth) * std::size_t(FHeight), 0);
  e.Mask.assign(e.Pixels.size(), 0);
  // With a width of 16, column 2 starts at x = 32 of the strip.
  const int x0 = Column * FWidth;
  for (int y = 0; y < FHeight; ++y) {
    for (int x = 0; x < FWidth; ++x) {
      const std::size_t i = std::size_t(y) * std::size_t(FWidth) + std::size_t(x);
      if (Image && y < Image->Height() && x0 + x < Image->Width())
        e.Pixels[i] = Image->ScanLine(y)[x0 + x] & 0xFFFFFF;
      // Only pure white in the mask means transparent; any other colour counts as opaque.
      if (Mask && y < Mask->Height() && x0 + x < Mask->Width())
        e.Mask[i] = (Mask->ScanLine(y)[x0 + x] & 0xFFFFFF) == 0xFFFFFF ? 1 : 0;
    }
  }
  return e;
}

// Derives the mask from a colour. The area outside Image was filled with 0 by MakeEntry, so when
// MaskPixel is black that padding becomes transparent as well.
TCustomImageList::Entry TCustomImageList::MakeMaskedEntry(const TBitmap* Image,
                                                          std::uint32_t MaskPixel,
                                                          int Column) const {
  Entry e = MakeEntry(Image, nullptr, Column);
  for (std::size_t i = 0; i < e.Pixels.size(); ++i) {
    if (e.Pixels[i] != MaskPixel) continue;
    e.Mask[i] = 1;
    e.Pixels[i] = 0;  // transparent pixels are black in the stored image
  }
  return e;
}

namespace {

int Columns(const TBitmap* Image, int width) {
  // Leftover pixels are dropped: a strip 40 wide with 16-pixel images yields 2. A narrower or
  // missing image still yields one entry.
  return Image ? std::max(1, Image->Width() / width) : 1;
}

std::uint32_t MaskPixelOf(const TBitmap* Image, TColor MaskColor) {
  // Without a specific colour, the bottom-left pixel of the bitmap is the transparent one.
  if (MaskColor == clDefault || MaskColor == clNone) {
    if (!Image || Image->Empty()) return 0;
    return Image->ScanLine(Image->Height() - 1)[0] & 0xFFFFFF;
  }
  return ColorToPixel(MaskColor);
}

}  // namespace

// Appends one entry per column of the strip and returns the index of the first.
int TCustomImageList::Add(TBitmap* Image, TBitmap* Mask) {
  const int first = Count();
  for (int c = 0; c < Columns(Image, FWidth); ++c) FImages.push_back(MakeEntry(Image, Mask, c));
  Change();
  return first;
}

int TCustomImageList::AddMasked(TBitmap* Image, TColor MaskColor) {
  const int first = Count();
  // Taken once from the whole strip, so with clDefault the bottom-left pixel of the first image
  // decides for every column.
  const std::uint32_t key = MaskPixelOf(Image, MaskColor);
  for (int c = 0; c < Columns(Image, FWidth); ++c)
    FImages.push_back(MakeMaskedEntry(Image, key, c));
  Change();
  return first;
}

void TCustomImageList::Insert(int Index, TBitmap* Image, TBitmap* Mask) {
  // Index may equal Count(), which appends. Only the first column of the bitmap is used, unlike in
  // Add.
  if (Index < 0 || Index > Count())
    throw EInvalidOperation("Image list index out of bounds (" + std::to_string(Index) + ")");
  FImages.insert(FImages.begin() + Index, MakeEntry(Image, Mask, 0));
  Change();
}

void TCustomImageList::Replace(int Index, TBitmap* Image, TBitmap* Mask) {
  CheckIndex(Index);
  FImages[std::size_t(Index)] = MakeEntry(Image, Mask, 0);
  Change();
}

void TCustomImageList::ReplaceMasked(int Index, TBitmap* NewImage, TColor MaskColor) {
  CheckIndex(Index);
  FImages[std::size_t(Index)] = MakeMaskedEntry(NewImage, MaskPixelOf(NewImage, MaskColor), 0);
  Change();
}

void TCustomImageList::Delete(int Index) {
  CheckIndex(Index);
  FImages.erase(FImages.begin() + Index);
  Change();
}

void TCustomImageList::Clear() {
  if (FImages.empty()) return;
  FImages.clear();
  Change();
}

void TCustomImageList::Move(int CurIndex, int NewIndex) {
  CheckIndex(CurIndex);
  CheckIndex(NewIndex);
  if (CurIndex == NewIndex) return;
  Entry e = std::move(FImages[std::size_t(CurIndex)]);
  FImages.erase(FImages.begin() + CurIndex);
  // NewIndex is the final position, counted after the removal: moving 0 to 2 in A B C D gives B C
  // A D.
  FImages.insert(FImages.begin() + NewIndex, std::move(e));
  Change();
}

void TCustomImageList::Draw(TCanvas* Canvas, int X, int Y, int Index, bool Enabled) {
  Draw(Canvas, X, Y, Index, FDrawingStyle, FImageType, Enabled);
}

void TCustomImageList::Draw(TCanvas* Canvas, int X, int Y, int Index, TDrawingStyle Style,
                            TImageType Type, bool Enabled) {
  // A bad index draws nothing here, whereas the editing methods throw through CheckIndex.
  if (!Canvas || Index < 0 || Index >= Count()) return;
  const Entry& e = FImages[std::size_t(Index)];
  // With FMasked off, an image draws its stored pixels even where the mask marks them transparent;
  // drawing the mask itself ignores that setting.
  const bool useMask = FMasked || Type == itMask;
  // The pixels to draw and which of them are opaque.
  TBitmap image(FWidth, FHeight);
  std::vector<std::uint8_t> opaque(e.Pixels.size(), 1);
  const std::uint32_t bk = FBkColor == clNone ? 0 : ColorToPixel(FBkColor);
  for (std::size_t i = 0; i < e.Pixels.size(); ++i) {
    std::uint32_t px = e.Pixels[i];
    if (Type == itMask) {
      px = e.Mask[i] ? 0xFFFFFF : 0;
    } else if (e.Mask[i] && useMask) {
      // With a background colour and the normal style the transparent parts show it.
      const bool showBk = Style == dsNormal && FBkColor != clNone;
      opaque[i] = showBk ? 1 : 0;
      px = bk;
    }
    image.PixelData()[i] = px;
  }
  if (!Enabled && Type == itImage) {
    // Disabled: the non-white opaque pixels embossed, highlight one pixel down-right, shadow.
    std::vector<std::uint8_t> ink(e.Pixels.size());
    for (std::size_t i = 0; i < ink.size(); ++i)
      ink[i] = opaque[i] && image.PixelData()[i] != 0xFFFFFF;
    const std::uint32_t hi = ColorToPixel(clBtnHighlight), sh = ColorToPixel(clBtnShadow);
    // One pixel larger each way to make room for the shifted highlight, so a 16 x 16 image becomes
    // 17 x 17.
    TBitmap emboss(FWidth + 1, FHeight + 1);
    std::vector<std::uint8_t> embossOpaque(std::size_t(FWidth + 1) * std::size_t(FHeight + 1), 0);
    auto stamp = [&](int dx, int dy, std::uint32_t px) {
      for (int y = 0; y < FHeight; ++y)
        for (int x = 0; x < FWidth; ++x) {
          if (!ink[std::size_t(y) * std::size_t(FWidth) + std::size_t(x)]) continue;
          const std::size_t j = std::size_t(y + dy) * std::size_t(FWidth + 1) + std::size_t(x + dx);
          emboss.PixelData()[j] = px;
          embossOpaque[j] = 1;
        }
    };
    // The highlight goes first so that the shadow covers it where they overlap, leaving it visible
    // only along the lower right edges.
    stamp(1, 1, hi);
    stamp(0, 0, sh);
    // From here on image and opaque have the enlarged size, which is why the copy loops below use
    // image's dimensions and not FWidth and FHeight.
    image.Assign(&emboss);
    opaque = std::move(embossOpaque);
  }
  // Copy the opaque pixels through the canvas, clipped.
  TBitmap* target = Canvas->Bitmap();
  if (!target) return;
  // X and Y are relative to the viewport origin, while the clip is in device coordinates, so the
  // origin is added before each comparison.
  const TPoint org = Canvas->ViewportOrg();
  const TRect clip = Canvas->DeviceClip();
  for (int y = 0; y < image.Height(); ++y) {
    const int dy = Y + org.y + y;
    if (dy < clip.Top || dy >= clip.Bottom) continue;
    std::uint32_t* row = target->ScanLine(dy);
    for (int x = 0; x < image.Width(); ++x) {
      const int dx = X + org.x + x;
      const std::size_t i = std::size_t(y) * std::size_t(image.Width()) + std::size_t(x);
      if (dx < clip.Left || dx >= clip.Right || !opaque[i]) continue;
      row[dx] = target->MapPixel(image.PixelData()[i]);
    }
  }
  // The pixels were written straight into the rows, so the bitmap has to be told that it changed.
  target->Changed(target);
}

void TCustomImageList::GetBitmap(int Index, TBitmap* Image) {
  if (!Image) return;
  Image->SetSize(FWidth, FHeight);
  // Transparent pixels are not written when the list is masked, so Image keeps there what it held
  // after SetSize. An invalid index still resizes Image.
  Draw(Image->Canvas(), 0, 0, Index, dsTransparent, itImage, true);
}

void TCustomImageList::GetMask(int Index, TBitmap* Mask) {
  if (!Mask) return;
  Mask->SetSize(FWidth, FHeight);
  // Gives white for transparent and black for opaque, the same convention MakeEntry reads, so the
  // result can be passed back to Add as a mask.
  Draw(Mask->Canvas(), 0, 0, Index, dsNormal, itMask, true);
}

void TCustomImageList::RegisterChanges(TChangeLink* Value) {
  if (!Value || std::find(FClients.begin(), FClients.end(), Value) != FClients.end()) return;
  // A link belongs to one list at a time, so it leaves its former list before joining this one.
  // Registering it twice with the same list has no effect.
  if (Value->Sender() && Value->Sender() != this) Value->Sender()->UnRegisterChanges(Value);
  Value->SetSender(this);
  FClients.push_back(Value);
}

void TCustomImageList::UnRegisterChanges(TChangeLink* Value) {
  auto it = std::find(FClients.begin(), FClients.end(), Value);
  if (it == FClients.end()) return;
  FClients.erase(it);
  Value->SetSender(nullptr);
}

void TCustomImageList::Change() {
  // A link may unregister itself from its handler: walk a copy.
  const std::vector<TChangeLink*> clients = FClients;
  for (TChangeLink* link : clients)
    if (std::find(FClients.begin(), FClients.end(), link) != FClients.end()) link->Change();
  if (OnChange) OnChange(this);
}
