// TButtonGlyph: the glyph of one shaped button. It owns the source (a bitmap strip of
// NumGlyphs equal cells, or one image of an external image list) and turns it into one
// finished image per button state, kept in the shared glyph lists (BMGlyphList.h):
//
// - up: the cell in grey (in colour while designing);
// - down, exclusive and their hot forms, and hot: the cell with a relief outline ReliefSize
//   pixels wide that follows its silhouette (its pixels that differ from the bottom-left
//   colour): highlight around the lower right and shadow around the upper left when pressed,
//   the other way round when hot; the hot states show the cell brightened;
// - disabled: the cell's ink embossed (highlight one pixel down-right, shadow on top), or the
//   strip's own disabled cell when it has more than one.
//
// Every image but the disabled one is (W + 2R) x (H + 2R) for a cell of W x H and relief R, the
// disabled one (W + 1 + 2R) x (H + 1 + 2R); the cell's top-left sits at (R, R). Images are built
// the first time their state is drawn and kept until ReleaseImages, which every change of the
// source runs. The face operations (BMButtonFace.cpp) place and draw glyph, caption and the small
// drop-down arrow inside a button's face. GUI thread only.
#pragma once

#include <array>
#include <memory>

#include "components/shaped_button/BMButtonTypes.h"
#include "components/shaped_button/BMGlyphList.h"
#include "platform/controls/ControlTypes.h"
#include "platform/graphics/ImageList.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TCanvas.h"

class TButtonGlyph : public TObject {
 public:
  TButtonGlyph();
  ~TButtonGlyph() override;

  // --- the source -------------------------------------------------------------------------
  TBitmap* Glyph() const { return FGlyphBitmap.get(); }
  // A copy of Value becomes the source bitmap (empty for nullptr); NumGlyphs follows its shape.
  void AssignSource(TBitmap* Value);
  short NumGlyphs() const { return FNumGlyphs; }
  // Values below 1 count as 1; always 1 while Images is set.
  void ChangeNumGlyphs(short Value);
  // NumGlyphs from the bitmap's shape: a strip of n square cells has n, anything else 1.
  void DeriveNumGlyphs();
  // The external source, which replaces the bitmap while it is set. The setters only store:
  // the button releases the images and derives NumGlyphs around them.
  TCustomImageList* Images() const { return FImages; }
  void SetImages(TCustomImageList* Value) { FImages = Value; }
  int ImageIndex() const { return FImageIndex; }
  void SetImageIndex(int Value) { FImageIndex = Value; }
  // The link through which the button follows changes of Images (created by the button).
  TChangeLink* ImageChangeLink() const { return FImageChangeLink.get(); }
  TChangeLink* NeedImageChangeLink();
  void FreeImageChangeLink() { FImageChangeLink.reset(); }
  // The source bitmap's bottom-left colour (with the palette-relative flag).
  TColor TransparentColor() const { return FTransparentColor; }
  bool CallDormant() const { return FCallDormant; }
  void SetCallDormant(bool Value) { FCallDormant = Value; }
  // The older disabled look: only the exactly black pixels are embossed. Images already built
  // keep their look.
  bool OldDisabledStyle() const { return FOldDisabledStyle; }
  void SetOldDisabledStyle(bool Value) { FOldDisabledStyle = Value; }

  // Called after every change of the glyph (the button repaints).
  TNotifyEvent OnChange;

  // --- the finished images -------------------------------------------------------------------
  // Where a state's finished image lives: list 0 (disabled) or 1 (the others) of the glyph, and
  // its slot there, -1 when there is nothing to draw.
  struct TStateImage {
    int List = 0;
    int Index = -1;
  };
  // The finished image of State, built first when needed. An empty source gives slot -1.
  TStateImage BuildStateImage(TButtonStatePlus State, int ReliefSize, bool Designing);
  // Draws the finished image of State with its top-left at Position (the glyph lies R pixels
  // further right and down), through its mask; nothing for an empty source.
  void DrawStateImage(TCanvas* Canvas, TPoint Position, TButtonStatePlus State, int ReliefSize,
                      bool Designing);
  // Gives every slot back to the shared lists and the lists back to the cache.
  void ReleaseImages();
  // The source changed: a new transparent colour from the bitmap, the images released, OnChange.
  void SourceChanged(TObject* Sender);
  // List 0 or 1 while it holds images of this glyph, else nullptr.
  TGlyphList* GlyphList(int List) const { return FGlyphLists[List]; }

  // --- the face ------------------------------------------------------------------------------
  // What the face shows and where: the face rectangle Client, the press offset, the relief R.
  struct TFaceInputs {
    bool ShowGlyph = true;
    TRect Client;
    TPoint Offset;
    int ReliefSize = 2;
    bool ShowArrow = false;
    int Spacing = 4;
    int Margin = -1;
    TButtonLayoutPlus Layout = blGlyphLeft;
    bool WordWrap = false;
    AnsiString Caption;
    bool ShowText = true;
  };
  // The top-left of the state image (the glyph lies R further in), of the small arrow, and the
  // caption's rectangle.
  struct TFacePlaces {
    TPoint ImagePosition;
    TPoint ArrowPosition;
    TRect CaptionRect;
  };
  // Places glyph, caption and arrow; the caption is measured with the canvas font.
  TFacePlaces LayoutFace(TCanvas* Canvas, const TFaceInputs& In) const;
  // Lays out and draws glyph, caption and small arrow; returns the caption rectangle.
  TRect DrawFace(TCanvas* Canvas, const TFaceInputs& In, bool Designing, TColor HotTrackColor,
                 TButtonStatePlus State, TAlignment Alignment);
  // The caption with the relief of State (embossed when disabled), hot states in HotTrackColor.
  static void DrawCaption(TCanvas* Canvas, const AnsiString& Caption, TColor HotTrackColor,
                          int ReliefSize, TButtonStatePlus State, TAlignment Alignment,
                          bool WordWrap, const TRect& Bounds);
  // The small downward triangle of a drop-down button with its top-left corner near (X, Y).
  static void DrawDropArrow(TCanvas* Canvas, int X, TButtonStatePlus State, int Y);

 private:
  // W x H of one cell of the source; empty when there is nothing to draw.
  TSize CellSize() const;
  // The glyph's size as the face lays it out (an image list's size even without the image).
  TSize FaceGlyphSize() const;
  bool HasSourceImage() const;
  int BuildImage(TButtonStatePlus State, TSize Cell, int R, bool Designing);
  int BuildUpImage(TBitmap* Cell, TSize Size, int R, bool Designing);
  int BuildReliefImage(TButtonStatePlus State, TBitmap* Cell, TSize Size, int R);
  int BuildDisabledImage(const TBitmap* TmpImage, TBitmap* Cell, TSize Size, int R);
  int BuildComputedDisabled(const TBitmap* TmpImage, const TBitmap* Source2, TBitmap* Cell,
                            TSize Size);
  int BuildOwnCellDisabled(const TBitmap* TmpImage, const TBitmap* Source2, TBitmap* Cell,
                           TSize Size, int R);
  // Takes the silhouette of Cell (its pixels that differ from its bottom-left colour) into
  // FWorkImage and FWorkMask (black on the silhouette).
  void TakeSilhouette(TImageList* Temporary);
  // One relief pass: the silhouette stamped in C at the offsets of D (and L) around (R, R).
  void DrawReliefSilhouette(TBitmap* Face, TBitmap* FaceMask, TColor C, int D, bool L, int R);
  // A list that the failed build took and that holds none of this glyph's images goes back.
  void ReleaseUnusedList(int List);

  std::unique_ptr<TBitmap> FGlyphBitmap;
  std::unique_ptr<TBitmap> FWorkImage;
  std::unique_ptr<TBitmap> FWorkSilhouette;
  std::unique_ptr<TBitmap> FWorkMask;
  bool FCallDormant = true;
  std::array<TGlyphList*, 2> FGlyphLists{};
  int FImageIndex = -1;
  TCustomImageList* FImages = nullptr;
  std::unique_ptr<TChangeLink> FImageChangeLink;
  std::array<std::array<int, kButtonStateCount>, 2> FIndexes;
  TColor FTransparentColor = clDefault;
  short FNumGlyphs = 1;
  bool FOldDisabledStyle = false;
};
