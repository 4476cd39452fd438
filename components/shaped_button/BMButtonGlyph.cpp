/*
 * Turns one button's source picture into finished masked images, built on demand and kept as slots
 * in lists that the glyph cache hands out by size. DrawStateImage asks BuildStateImage, which
 * returns a remembered slot or lets BuildImage cut out the cell and pass it to the up, relief or
 * disabled builder. A change of the bitmap or of the cell count runs ReleaseImages, so that the
 * next drawing builds afresh. The work bitmaps are scratch space for the relief: TakeSilhouette
 * has to fill the mask before DrawReliefSilhouette stamps it. A slot number means something only
 * together with the list of the same row in FIndexes.
 */
#include "components/shaped_button/BMButtonGlyph.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "components/shaped_button/BMGlyphPixels.h"

namespace {

// The limit lies between 4 and 8 bits: a 16-colour bitmap is not high colour, a 256-colour one is.
bool IsHighColor(const TBitmap* Bitmap) {
  return BitsPerPixel(Bitmap->PixelFormat()) > 4;
}

// The pixels of a mask that are black (the silhouette of an image list's mask).
std::vector<TPoint> BlackPixels(const TBitmap* Mask) {
  std::vector<TPoint> points;
  for (int y = 0; y < Mask->Height(); ++y) {
    const std::uint32_t* row = Mask->ScanLine(y);
    // Only the low 24 bits decide, so the top byte of a pixel may hold anything.
    for (int x = 0; x < Mask->Width(); ++x)
      if ((row[x] & 0xFFFFFF) == 0) points.push_back({x, y});
  }
  return points;
}

}  // namespace

TButtonGlyph::TButtonGlyph()
    : FGlyphBitmap(std::make_unique<TBitmap>()),
      FWorkImage(std::make_unique<TBitmap>()),
      FWorkSilhouette(std::make_unique<TBitmap>()),
      FWorkMask(std::make_unique<TBitmap>()) {
  FGlyphBitmap->OnChange = [this](TObject* Sender) { SourceChanged(Sender); };
  // FIndexes has no initial value of its own, and 0 is a real slot that ReleaseImages would
  // delete; -1 stands for not built.
  for (auto& list : FIndexes) list.fill(-1);
  NeedGlyphCache();
}

TButtonGlyph::~TButtonGlyph() {
  FImageChangeLink.reset();
  // Slots and lists have to go back before the cache is asked whether it is empty, and the bitmaps
  // must still exist because ReleaseImages resizes and reads them.
  ReleaseImages();
  FreeGlyphCacheIfEmpty();
  FGlyphBitmap->OnChange = nullptr;
}

// --- the source ---------------------------------------------------------------------------------

void TButtonGlyph::AssignSource(TBitmap* Value) {
  ReleaseImages();
  FGlyphBitmap->Assign(Value);
  DeriveNumGlyphs();
}

void TButtonGlyph::DeriveNumGlyphs() {
  const int w = FGlyphBitmap->Width(), h = FGlyphBitmap->Height();
  int n = 1;
  // A 64 x 16 bitmap gives 4 cells; 40 x 16 leaves a remainder and 16 x 32 is taller than wide, so
  // both give 1. A count too large for a short also becomes 1.
  if (w > 0 && h > 0 && w % h == 0) n = w / h <= SHRT_MAX ? w / h : 1;
  ChangeNumGlyphs(static_cast<short>(n));
}

void TButtonGlyph::ChangeNumGlyphs(short Value) {
  ReleaseImages();
  FNumGlyphs = FImages != nullptr ? 1 : std::max<short>(Value, 1);
  // The null sender skips the reading of the transparent colour, as the bitmap's pixels have not
  // changed here.
  SourceChanged(nullptr);
}

TChangeLink* TButtonGlyph::NeedImageChangeLink() {
  if (!FImageChangeLink) FImageChangeLink = std::make_unique<TChangeLink>();
  return FImageChangeLink.get();
}

void TButtonGlyph::SourceChanged(TObject* Sender) {
  // An empty bitmap has no corner pixel to read, so the previous colour stays. OnChange comes
  // last, when the old images are gone and a repaint builds from the new source.
  if (Sender == FGlyphBitmap.get() && !FGlyphBitmap->Empty())
    FTransparentColor =
        PixelColor(FGlyphBitmap.get(), 0, FGlyphBitmap->Height() - 1) | clPaletteRelative;
  ReleaseImages();
  if (OnChange) OnChange(this);
}

void TButtonGlyph::ReleaseImages() {
  const int w = FGlyphBitmap->Width(), h = FGlyphBitmap->Height();
  FWorkImage->SetSize(w, h);
  FWorkSilhouette->SetSize(w, h);
  FWorkMask->SetSize(w, h);
  for (int l = 0; l < 2; ++l) {
    TGlyphList* list = FGlyphLists[l];
    for (int& slot : FIndexes[l]) {
      // Each slot is deleted singly, since glyphs of the same size can share the list; only then
      // is the list itself given back.
      if (slot != -1 && list != nullptr) list->Delete(slot);
      slot = -1;
    }
    if (list == nullptr) continue;
    if (TGlyphCache* cache = GlyphCache()) cache->ReleaseList(list);
    FGlyphLists[l] = nullptr;
  }
}

void TButtonGlyph::ReleaseUnusedList(int List) {
  // One slot still in use keeps the list, because the other states' images live there.
  for (int slot : FIndexes[List])
    if (slot != -1) return;
  if (TGlyphCache* cache = GlyphCache()) cache->ReleaseList(FGlyphLists[List]);
  FGlyphLists[List] = nullptr;
}

TSize TButtonGlyph::CellSize() const {
  TSize cell;
  if (FImages != nullptr) {
    if (FImageIndex >= 0 && FImageIndex < FImages->Count())
      cell = {FImages->Width(), FImages->Height()};
  } else if (!FGlyphBitmap->Empty()) {
    // A bitmap 3 pixels wide with 4 cells gives 3 / 4 = 0, which ends as an empty size.
    cell = {FGlyphBitmap->Width() / FNumGlyphs, FGlyphBitmap->Height()};
  }
  // More cells than pixels leave none to draw.
  return cell.cx > 0 && cell.cy > 0 ? cell : TSize{};
}

bool TButtonGlyph::HasSourceImage() const {
  return CellSize().cx > 0;
}

// --- building -----------------------------------------------------------------------------------

TButtonGlyph::TStateImage TButtonGlyph::BuildStateImage(TButtonStatePlus State, int ReliefSize,
                                                        bool Designing) {
  // The lookup goes by State alone. After a change of ReliefSize or Designing the old image is
  // returned until ReleaseImages has run.
  TStateImage found{1, FIndexes[1][State]};
  if (found.Index == -1) found = {0, FIndexes[0][State]};
  if (found.Index != -1) return found;
  if (!HasSourceImage()) return {0, -1};
  const TSize cell = CellSize();
  const int list = State == bsDisabled ? 0 : 1;
  const int g = State == bsDisabled ? 1 : 0;
  // The size is fixed when the list is taken: a 16 x 16 cell with relief 2 needs 20 x 20, or 21 x
  // 21 in the disabled list, whose extra pixel holds the offset highlight.
  if (FGlyphLists[list] == nullptr)
    FGlyphLists[list] =
        NeedGlyphCache().ListForSize(cell.cx + g + 2 * ReliefSize, cell.cy + g + 2 * ReliefSize);
  int index = -1;
  try {
    index = BuildImage(State, cell, ReliefSize, Designing);
  } catch (...) {
    ReleaseUnusedList(list);
    throw;
  }
  // Stored only after a successful build, so a build that threw is tried again at the next
  // drawing.
  FIndexes[list][State] = index;
  if (FCallDormant) FGlyphBitmap->Dormant();
  return {list, index};
}

int TButtonGlyph::BuildImage(TButtonStatePlus State, TSize Size, int R, bool Designing) {
  TBitmap tmpImage;
  tmpImage.Assign(FGlyphBitmap.get());
  const int g = State == bsDisabled ? 1 : 0;
  TBitmap cell(Size.cx + g, Size.cy + g);
  FillBitmap(&cell, clBtnFace);
  if (State == bsDisabled) return BuildDisabledImage(&tmpImage, &cell, Size, R);
  if (FImages != nullptr) {
    FImages->Draw(cell.Canvas(), 0, 0, FImageIndex, dsNormal, itImage, true);
  } else {
    // A state beyond the strip's cells uses the first one: with 2 cells, state 3 reads from x 0,
    // while state 1 of 16-pixel cells reads from x 16.
    const int cellIndex = State < FNumGlyphs ? State : 0;
    CopyPixels(&cell, {0, 0}, &tmpImage, Bounds(cellIndex * Size.cx, 0, Size.cx, Size.cy));
  }
  if (State == bsUp) return BuildUpImage(&cell, Size, R, Designing);
  return BuildReliefImage(State, &cell, Size, R);
}

int TButtonGlyph::BuildUpImage(TBitmap* Cell, TSize Size, int R, bool Designing) {
  // At run time the up image is grey; while designing it keeps its colours.
  if (!Designing) ApplyPixelFilter(Cell, GreyPixel);
  TBitmap face(Size.cx + 2 * R, Size.cy + 2 * R);
  // The border takes the cell's bottom-left colour, read after the grey filter so that it matches
  // the filtered background; AddMasked with clDefault then makes both transparent.
  FillBitmap(&face, PixelColor(Cell, 0, Size.cy - 1));
  CopyPixels(&face, {R, R}, Cell, {0, 0, Size.cx, Size.cy});
  return FGlyphLists[1]->AddMasked(&face, clDefault);
}

int TButtonGlyph::BuildReliefImage(TButtonStatePlus State, TBitmap* Cell, TSize Size, int R) {
  TBitmap face(Size.cx + 2 * R, Size.cy + 2 * R);
  TBitmap faceMask(face.Width(), face.Height());
  FillBitmap(&face, PixelColor(Cell, 0, Size.cy - 1));
  // White is transparent in this mask; the stamps below set it to 0 wherever they colour the face.
  FillBitmap(&faceMask, clWhite);
  // Pressed: highlight around the lower right, shadow around the upper left; hot: raised.
  const TColor a = ColorToRGB(State == bsHot ? clBtnHighlight : clBtnShadow);
  const TColor b = ColorToRGB(State == bsHot ? clBtnShadow : clBtnHighlight);
  if (IsHotState(State)) ApplyPixelFilter(Cell, BrightenPixel);
  TImageList temporary(nullptr, Size.cx, Size.cy);
  temporary.AddMasked(Cell, clDefault);
  TakeSilhouette(&temporary);
  // For R 2 the distances are 2, -2, -1 and 1: the outer passes come first and the inner ones
  // paint over them.
  DrawReliefSilhouette(&face, &faceMask, b, R, true, R);
  DrawReliefSilhouette(&face, &faceMask, a, -R, false, R);
  DrawReliefSilhouette(&face, &faceMask, a, 1 - R, true, R);
  DrawReliefSilhouette(&face, &faceMask, b, R - 1, false, R);
  // The glyph on top of its outline.
  temporary.Draw(face.Canvas(), R, R, 0, dsTransparent, itImage, true);
  return FGlyphLists[1]->Add(&face, &faceMask);
}

void TButtonGlyph::TakeSilhouette(TImageList* Temporary) {
  // ReleaseImages leaves the work bitmaps at the size of the whole strip, so they are cut down to
  // one cell here.
  FWorkImage->SetSize(Temporary->Width(), Temporary->Height());
  FillBitmap(FWorkImage.get(), clWhite);
  Temporary->Draw(FWorkImage->Canvas(), 0, 0, 0, dsTransparent, itImage, true);
  FWorkMask->SetSize(Temporary->Width(), Temporary->Height());
  FillBitmap(FWorkMask.get(), clWhite);
  Temporary->GetMask(0, FWorkMask.get());
}

void TButtonGlyph::DrawReliefSilhouette(TBitmap* Face, TBitmap* FaceMask, TColor C, int D, bool L,
                                        int R) {
  FWorkSilhouette->Assign(FWorkMask.get());
  const std::vector<TPoint> silhouette = BlackPixels(FWorkSilhouette.get());
  const int w = Face->Width(), h = Face->Height();
  // The silhouette as offsets into the face, so that a stamp is one loop of stores.
  std::vector<std::ptrdiff_t> offsets;
  offsets.reserve(silhouette.size());
  int right = 0, bottom = 0;
  for (const TPoint& p : silhouette) {
    // In a face 20 wide, the point (3, 2) becomes 2 * 20 + 3 = 43. The mask is written with the
    // same offsets, so it must be as large as the face.
    offsets.push_back(std::ptrdiff_t(p.y) * w + p.x);
    right = std::max(right, p.x + 1);
    bottom = std::max(bottom, p.y + 1);
  }
  const std::uint32_t color = Face->MapPixel(ColorToPixel(C));
  std::uint32_t* face = Face->PixelData().data();
  std::uint32_t* mask = FaceMask->PixelData().data();
  auto stamp = [&](int dx, int dy) {
    const int x0 = R + dx, y0 = R + dy;
    // Tests the whole stamp at once: in a face 20 wide with R 2 and a silhouette 16 wide, dx 2
    // gives 4 + 16 = 20 and still fits, while dx 3 goes to the clipped loop.
    if (x0 >= 0 && y0 >= 0 && x0 + right <= w && y0 + bottom <= h) {
      const std::ptrdiff_t base = std::ptrdiff_t(y0) * w + x0;
      for (std::ptrdiff_t o : offsets) {
        face[base + o] = color;
        mask[base + o] = 0;
      }
      return;
    }
    for (const TPoint& p : silhouette) {  // a stamp past the face's edge, clipped
      const int x = x0 + p.x, y = y0 + p.y;
      // Without the test of x, a pixel past the right edge would land at the start of the next
      // row.
      if (x < 0 || y < 0 || x >= w || y >= h) continue;
      face[std::ptrdiff_t(y) * w + x] = color;
      mask[std::ptrdiff_t(y) * w + x] = 0;
    }
  };
  // Every stamp of a pass has the pass's colour, so the order within one i does not show.
  ForEachReliefOffset(D, L, stamp);
  // The stamps write straight into the pixel data, so the bitmaps have to be told of the change.
  Face->Changed(Face);
  FaceMask->Changed(FaceMask);
}

int TButtonGlyph::BuildDisabledImage(const TBitmap* TmpImage, TBitmap* Cell, TSize Size, int R) {
  std::unique_ptr<TBitmap> source2;
  if (FImages != nullptr) {
    source2 = std::make_unique<TBitmap>(Size.cx, Size.cy);
    FImages->Draw(source2->Canvas(), 0, 0, FImageIndex, dsNormal, itImage, true);
  } else {
    source2 = CopyAsDib(TmpImage);
  }
  // The strip's second cell is the disabled one. With an image list the count is kept at 1, so
  // source2, which then holds a single cell, goes to the computed look.
  if (FNumGlyphs > 1) return BuildOwnCellDisabled(TmpImage, source2.get(), Cell, Size, R);
  return BuildComputedDisabled(TmpImage, source2.get(), Cell, Size);
}

int TButtonGlyph::BuildComputedDisabled(const TBitmap* TmpImage, const TBitmap* Source2,
                                        TBitmap* Cell, TSize Size) {
  const TPoint size{Size.cx, Size.cy};
  const bool highColor = FImages == nullptr && IsHighColor(TmpImage);
  TBitmap mono;
  if (FOldDisabledStyle) {
    // The ink is the exactly black pixels.
    MakeColorMask(&mono, highColor ? TmpImage : Source2, {0, 0}, size, {clBlack});
  } else if (FImages != nullptr) {
    // The ink is all but white, silver and what the list's own mask leaves out.
    MakeColorMask(&mono, Source2, {0, 0}, size, {clWhite, clSilver});
    TBitmap listMask;
    FImages->GetMask(FImageIndex, &listMask);
    // Adds the pixels the list leaves transparent to the white, background part of mono, before
    // the inversion below turns background into ink.
    PaintThroughMask(&listMask, &mono, {0, 0}, size, clWhite);
  } else if (highColor) {
    MakeColorMask(&mono, TmpImage, {0, 0}, size, {kBottomLeftColor, clWhite, clSilver});
  } else {
    MakeColorMask(&mono, Source2, {0, 0}, size, {FTransparentColor, clWhite, clSilver});
  }
  // The newer branches mark what is not ink, so the mask is turned round; the old style marks the
  // ink directly.
  if (!FOldDisabledStyle) InvertMask(&mono);
  FillBitmap(Cell, clBtnFace);
  // The highlight goes first so that the shadow covers it where they overlap. Its last pixel, (15,
  // 15) of a 16 x 16 cell, lands on (16, 16), inside the extra row and column.
  PaintThroughMask(&mono, Cell, {1, 1}, size, clBtnHighlight);
  PaintThroughMask(&mono, Cell, {0, 0}, size, clBtnShadow);
  return FGlyphLists[0]->AddMasked(Cell, clBtnFace);
}

int TButtonGlyph::BuildOwnCellDisabled(const TBitmap* TmpImage, const TBitmap* Source2,
                                       TBitmap* Cell, TSize Size, int R) {
  const int w = Size.cx, h = Size.cy;
  CopyPixels(Cell, {0, 0}, Source2, Bounds(w, 0, w, h));
  // White and gray of the cell take the system's highlight and shadow (for a palette source,
  // the palette colours nearest to them).
  const bool highColor = IsHighColor(TmpImage);
  auto nearest = [&](TColor c) {
    return highColor ? c : PixelToColor(TmpImage->MapPixel(ColorToPixel(c)));
  };
  TBitmap whites, grays;
  // Both masks are taken before either colour is painted; otherwise a freshly painted highlight
  // could be mistaken for gray.
  MakeColorMask(&whites, Cell, {0, 0}, {w, h}, {nearest(clWhite)});
  MakeColorMask(&grays, Cell, {0, 0}, {w, h}, {nearest(clGray)});
  PaintThroughMask(&whites, Cell, {0, 0}, {w, h}, clBtnHighlight);
  PaintThroughMask(&grays, Cell, {0, 0}, {w, h}, clBtnShadow);
  // The cell's transparent pixels, and the extra column and row, are transparent.
  TBitmap mask;
  if (highColor)
    MakeColorMask(&mask, TmpImage, {w, 0}, {w, h}, {kBottomLeftColor});
  else
    MakeColorMask(&mask, Source2, {w, 0}, {w, h}, {FTransparentColor});
  mask.SetSize(w + 1, h + 1);
  // For a 16 x 16 cell the mask is now 17 x 17, and column 16 and row 16 are made white, that is
  // transparent.
  for (int y = 0; y <= h; ++y) mask.ScanLine(y)[w] = 0xFFFFFF;
  for (int x = 0; x <= w; ++x) mask.ScanLine(h)[x] = 0xFFFFFF;
  TBitmap image(w + 1 + 2 * R, h + 1 + 2 * R);
  TBitmap imageMask(image.Width(), image.Height());
  // Row h lies below the copied cell and still has the clBtnFace that BuildImage filled in, so the
  // border gets the face colour.
  FillBitmap(&image, PixelColor(Cell, 0, h));
  CopyPixels(&image, {R, R}, Cell, {0, 0, w + 1, h + 1});
  FillBitmap(&imageMask, clWhite);
  CopyPixels(&imageMask, {R, R}, &mask, {0, 0, w + 1, h + 1});
  return FGlyphLists[0]->Add(&image, &imageMask);
}

// --- drawing ------------------------------------------------------------------------------------

void TButtonGlyph::DrawStateImage(TCanvas* Canvas, TPoint Position, TButtonStatePlus State,
                                  int ReliefSize, bool Designing) {
  const TStateImage image = BuildStateImage(State, ReliefSize, Designing);
  // Slot -1 may come without a list, so the pointer below must not be used then.
  if (image.Index == -1) return;
  FGlyphLists[image.List]->Draw(Canvas, Position.x, Position.y, image.Index, dsTransparent, itImage,
                                true);
}
