// TBMShapedButton: the face, drawn into an image of the button's size and copied onto the
// control in one step. A transparent flat button shows its parent's picture, painted afresh.
#include "components/shaped_button/BMGlyphPixels.h"
#include "components/shaped_button/BMShapedButton.h"
#include "platform/controls/TWindowSurface.h"
#include "platform/graphics/DrawText.h"

namespace {

constexpr int kArrowPart = 11;

void DrawButtonEdge(TCanvas* Canvas, TRect Box, bool Flat, bool Sunken) {
  if (Flat)
    DrawEdge(Canvas, &Box, Sunken ? BDR_SUNKENOUTER : BDR_RAISEDINNER, BF_RECT);
  else
    DrawEdge(Canvas, &Box, Sunken ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT | BF_MIDDLE | BF_SOFT);
}

}  // namespace

void TBMShapedButton::Paint() {
  if (!FGlyph) return;
  TBitmap image(Width(), Height());
  TCanvas* canvas = image.Canvas();
  const TRect client = ClientRect();
  if (FTransparent && FFlat) {
    canvas->Brush->SetColor(Parent() != nullptr ? Parent()->Color() : Color());
    canvas->FillRect(client);
    PaintParentBackground(canvas);
  } else {
    canvas->Brush->SetColor(Color());
    canvas->FillRect(client);
  }
  canvas->Font->Assign(Font());
  // One look for the whole paint, whatever the flash thread does meanwhile.
  const TButtonStatePlus state = FState;
  const bool pressed = IsPressedState(state);
  const bool split = FDropdownCombo && FHasMenu;
  TRect face(0, 0, Width(), Height());
  PaintEdges(canvas, face, state, split);
  if (FBorder) InflateRect(&face, FFlat ? -1 : -2, FFlat ? -1 : -2);
  // While a split button's menu is open its main part stays up.
  const int offset = pressed && !(split && FMenuPressed) ? 1 : 0;
  PaintCloud(&image, face, state);
  TButtonGlyph::TFaceInputs in;
  in.ShowGlyph = FDisplayMode != dmTextOnly;
  in.ShowText = FDisplayMode != dmGlyphOnly;
  in.ShowArrow = FDropdownArrow && !FDropdownCombo && FHasMenu;
  in.Client = face;
  in.Offset = {offset, offset};
  in.ReliefSize = FReliefSize;
  in.Spacing = FSpacing;
  in.Margin = FMargin;
  in.Layout = FLayout;
  in.WordWrap = FWordWrap;
  in.Caption = Caption();
  FGlyph->DrawFace(canvas, in, Designing(), FHotTrackColor, state, FAlignment);
  if (split) TButtonGlyph::DrawDropArrow(canvas, Width() - 13, state, Height() / 2 - 1);
  Canvas()->Draw(0, 0, &image);
}

void TBMShapedButton::PaintEdges(TCanvas* Canvas, TRect& Face, TButtonStatePlus State, bool Split) {
  const bool pressed = IsPressedState(State);
  const bool edges =
      (FBorder && (!FFlat || pressed || (FPress.Hot() && State != bsDisabled))) || Designing();
  if (edges && Split)
    DrawButtonEdge(Canvas, {Face.Right - kArrowPart, Face.Top, Face.Right - 2, Face.Bottom}, FFlat,
                   pressed && FMenuPressed);
  if (Split) Face.Right -= kArrowPart;
  if (edges) DrawButtonEdge(Canvas, Face, FFlat, pressed && !(Split && FMenuPressed));
}

void TBMShapedButton::PaintCloud(TBitmap* Image, const TRect& Face, TButtonStatePlus State) {
  if (FCloudType == ctNone || !IsHotState(State)) return;
  const int phase = FFlashing ? FFlashPhase.load() : 1;
  const bool large = FCloudType == ctLarge;
  if (FTransparent && FFlat)
    BlendCloud(Image, Face, FCloudColor, phase, large, FCloudBuffers);
  else
    DrawCloud(Image->Canvas(), Face, ColorToRGB(Color()), ColorToRGB(FCloudColor), phase, large);
}

void TBMShapedButton::PaintParentBackground(TCanvas* Canvas) {
  TWinControl* parent = Parent();
  if (parent == nullptr) return;
  // The parent's own picture with its client top-left where it lies relative to the button,
  // then each visible non-windowed child that meets the button (they all lie under every
  // windowed control); windowed siblings are not part of what the button stands on.
  const TPoint org = Canvas->ViewportOrg();
  const TPoint parentOrigin{org.x - Left(), org.y - Top()};
  const TRect clip = Canvas->DeviceClip()
                         .Intersect(Bounds(org.x, org.y, Width(), Height()))
                         .Intersect(parent->ClientRect().Offset(parentOrigin.x, parentOrigin.y));
  if (clip.IsEmpty()) return;
  TWindowSurface::PaintOwnContents(parent, Canvas, parentOrigin, clip);
  const TRect bounds = BoundsRect();
  for (int i = 0; i < parent->ControlCount(); ++i) {
    TControl* c = parent->Controls(i);
    if (c == this || dynamic_cast<TWinControl*>(c) != nullptr || !c->Visible()) continue;
    if (c->BoundsRect().Intersect(bounds).IsEmpty()) continue;
    TWindowSurface::PaintControl(c, Canvas, {parentOrigin.x + c->Left(), parentOrigin.y + c->Top()},
                                 clip);
  }
}
