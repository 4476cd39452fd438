// 3D edges. Each ring is one pixel wide: its top and left sides in the ring's light colour,
// then its right and bottom sides (which own the top-right and bottom-left corner pixels) in
// the dark one. The outer ring is drawn first, the inner one just inside it.
#include "platform/graphics/DrawText.h"

namespace {

struct RingColors {
  TColor TopLeft;
  TColor BottomRight;
};

RingColors OuterColors(unsigned edge, unsigned flags) {
  if (flags & BF_MONO) return {clWindowFrame, clWindowFrame};
  if (flags & BF_FLAT) return {clBtnShadow, clBtnShadow};
  const bool soft = flags & BF_SOFT;
  if (edge & BDR_SUNKENOUTER) return {soft ? cl3DDkShadow : clBtnShadow, clBtnHighlight};
  return {soft ? clBtnHighlight : cl3DLight, cl3DDkShadow};
}

RingColors InnerColors(unsigned edge, unsigned flags) {
  if (flags & BF_MONO) return {clWindow, clWindow};
  if (flags & BF_FLAT) return {clBtnFace, clBtnFace};
  const bool soft = flags & BF_SOFT;
  if (edge & BDR_SUNKENINNER) return {soft ? clBtnShadow : cl3DDkShadow, cl3DLight};
  return {soft ? cl3DLight : clBtnHighlight, clBtnShadow};
}

void Fill(TCanvas* c, TColor color, const TRect& r) {
  if (r.IsEmpty()) return;
  c->Brush->SetColor(color);
  c->FillRect(r);
}

// Draws one ring on the sides named in flags and shrinks r past it.
void Ring(TCanvas* c, TRect& r, RingColors colors, unsigned flags) {
  const int right = flags & BF_RIGHT ? 1 : 0, bottom = flags & BF_BOTTOM ? 1 : 0;
  if (flags & BF_TOP) Fill(c, colors.TopLeft, {r.Left, r.Top, r.Right - right, r.Top + 1});
  if (flags & BF_LEFT) Fill(c, colors.TopLeft, {r.Left, r.Top, r.Left + 1, r.Bottom - bottom});
  if (flags & BF_RIGHT) Fill(c, colors.BottomRight, {r.Right - 1, r.Top, r.Right, r.Bottom});
  if (flags & BF_BOTTOM) Fill(c, colors.BottomRight, {r.Left, r.Bottom - 1, r.Right, r.Bottom});
  if (flags & BF_LEFT) ++r.Left;
  if (flags & BF_TOP) ++r.Top;
  if (flags & BF_RIGHT) --r.Right;
  if (flags & BF_BOTTOM) --r.Bottom;
}

}  // namespace

bool DrawEdge(HDC DC, TRect* Rect, unsigned Edge, unsigned Flags) {
  if (!DC || !Rect) return false;
  TBrush saved;
  saved.Assign(DC->Brush);
  TRect r = *Rect;
  if (Edge & BDR_OUTER) Ring(DC, r, OuterColors(Edge, Flags), Flags);
  if (Edge & BDR_INNER) Ring(DC, r, InnerColors(Edge, Flags), Flags);
  if (Flags & BF_MIDDLE) Fill(DC, (Flags & BF_MONO) ? clWindow : clBtnFace, r);
  if (Flags & BF_ADJUST) *Rect = r;
  DC->Brush->Assign(&saved);
  return true;
}
