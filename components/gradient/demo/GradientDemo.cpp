#include "components/gradient/demo/GradientDemo.h"

#include "components/gradient/Gradient.h"
#include "platform/stdctrls/TImage.h"
#include "platform/stdctrls/TLabel.h"

namespace {

void AddCaption(TWinControl* Page, int Left, int Top, const AnsiString& Text) {
  auto* label = new TLabel(Page);
  label->SetParent(Page);
  label->SetLeft(Left);
  label->SetTop(Top);
  label->SetCaption(Text);
}

// A gradient on the page with its caption above it.
TGradient* AddGradient(TWinControl* Page, const TRect& Bounds, const AnsiString& Caption,
                       GRADIENT_DIRECTION Direction) {
  AddCaption(Page, Bounds.Left, Bounds.Top - 16, Caption);
  auto* g = new TGradient(Page);
  g->SetParent(Page);
  g->SetBoundsRect(Bounds);
  g->SetDirection(Direction);
  return g;
}

}  // namespace

void BuildGradientDemo(TWinControl* Page) {
  // The seven patterns, white to black.
  const char* const names[] = {"gr_Horiz",     "gr_Vert",        "gr_Center",    "gr_LeftDiag",
                               "gr_RightDiag", "gr_HorizCenter", "gr_VertCenter"};
  for (int d = gr_Horiz; d <= gr_VertCenter; ++d)
    AddGradient(Page, Bounds(12 + d * 100, 28, 92, 92), names[d], GRADIENT_DIRECTION(d));

  // A 3 x 2 tiling of the centre pattern in two colours.
  TGradient* tiled = AddGradient(Page, Bounds(12, 160, 240, 140), "3 x 2 tiles", gr_Center);
  tiled->SetColor1(RGB(255, 240, 160));
  tiled->SetColor2(RGB(160, 40, 0));
  tiled->SetCols(3);
  tiled->SetRows(2);

  // Soft bends the vertical centre's colours toward the second one.
  TGradient* plain = AddGradient(Page, Bounds(272, 160, 130, 140), "gr_VertCenter", gr_VertCenter);
  plain->SetColor1(clNavy);
  plain->SetColor2(clAqua);
  TGradient* soft = AddGradient(Page, Bounds(412, 160, 130, 140), "Soft", gr_VertCenter);
  soft->SetColor1(clNavy);
  soft->SetColor2(clAqua);
  soft->SetSoft(true);

  TGradient* inverted = AddGradient(Page, Bounds(562, 160, 146, 140), "Inverted", gr_Center);
  inverted->SetInverted(true);

  // System colours resolve to the colours in use.
  TGradient* system =
      AddGradient(Page, Bounds(12, 340, 330, 60), "clBtnFace to clHighlight", gr_Horiz);
  system->SetColor1(clBtnFace);
  system->SetColor2(clHighlight);
  TGradient* diagonal =
      AddGradient(Page, Bounds(12, 440, 330, 60), "clWindow to clBtnShadow, 1 x 4", gr_LeftDiag);
  diagonal->SetColor1(clWindow);
  diagonal->SetColor2(clBtnShadow);
  diagonal->SetCols(4);

  // A gradient painted into a picture: the image first, so the gradient is freed before it.
  AddCaption(Page, 372, 324, "Painted into a TImage through SetCanvas");
  auto* image = new TImage(Page);
  image->SetParent(Page);
  image->SetBounds(372, 340, 336, 160);
  TCanvas* picture = image->Canvas();
  picture->Brush->SetColor(clWhite);
  picture->FillRect({0, 0, 336, 160});
  auto* painter = new TGradient(Page);
  painter->SetParent(Page);
  painter->SetVisible(false);  // it paints only into the picture
  painter->SetCanvas(picture, {16, 16, 320, 144});
  painter->SetColor1(clYellow);
  painter->SetColor2(clGreen);
  painter->SetDirection(gr_HorizCenter);  // the setter paints into the picture
}
