/*
 * Draws a bevelled container and keeps its aligned children clear of the edges. Paint works inward
 * from the client edge: frame, outer bevel, border, inner bevel, then the caption in what is left.
 * InnerRect adds up the same widths in one sum and AlignControls hands the result to the base
 * class, so a change to the thickness of one part must be made in both Paint and InnerRect.
 */
#include "platform/stdctrls/TCustomPanel.h"

#include <algorithm>

#include "platform/graphics/DrawText.h"
#include "platform/stdctrls/ClassicLook.h"

namespace {

// One bevel ring of Width pixels: light top-left and dark bottom-right when raised.
void DrawBevel(TCanvas* C, TRect& R, TPanelBevel Bevel, int Width) {
  // With bvNone the rectangle stays as it is, so the bevel takes no room. bvSpace does run the
  // loop and shrinks the rectangle, but draws nothing.
  if (Bevel == bvNone) return;
  const TColor tl = Bevel == bvLowered ? clBtnShadow : clBtnHighlight;
  const TColor br = Bevel == bvLowered ? clBtnHighlight : clBtnShadow;
  // The empty test ends the loop early when the bevel is wider than the panel.
  for (int i = 0; i < Width && !R.IsEmpty(); ++i) {
    if (Bevel != bvSpace) {
      C->Brush->SetColor(tl);
      C->FillRect(TRect(R.Left, R.Top, R.Right, R.Top + 1));
      C->FillRect(TRect(R.Left, R.Top, R.Left + 1, R.Bottom));
      // The bottom and right edges come second, so the top-right and bottom-left corner pixels
      // take their colour.
      C->Brush->SetColor(br);
      C->FillRect(TRect(R.Left, R.Bottom - 1, R.Right, R.Bottom));
      C->FillRect(TRect(R.Right - 1, R.Top, R.Right, R.Bottom));
    }
    R = TRect(R.Left + 1, R.Top + 1, R.Right - 1, R.Bottom - 1);
  }
}

}  // namespace

TCustomPanel::TCustomPanel(TComponent* AOwner) : TCustomControl(AOwner) {
  FControlStyle << csAcceptsControls << csCaptureMouse << csClickEvents << csSetCaption << csOpaque
                << csDoubleClicks;
  SetBounds(FLeft, FTop, 185, 41);
  SetParentColor(false);
  SetColor(clBtnFace);
}

void TCustomPanel::SetAlignment(TAlignment Value) {
  if (FAlignment == Value) return;
  FAlignment = Value;
  Invalidate();
}

void TCustomPanel::SetBevelInner(TPanelBevel Value) {
  if (FBevelInner == Value) return;
  FBevelInner = Value;
  // Switching a bevel to or from bvNone changes InnerRect, so the aligned children have to be
  // placed again before the repaint.
  Realign();
  Invalidate();
}

void TCustomPanel::SetBevelOuter(TPanelBevel Value) {
  if (FBevelOuter == Value) return;
  FBevelOuter = Value;
  Realign();
  Invalidate();
}

// Borders and bevels wider than the largest control look the same as one that wide.
void TCustomPanel::SetBevelWidth(int Value) {
  // Clamping comes before the comparison, so a value that clamps to the present width changes
  // nothing: 0 counts as 1.
  Value = std::clamp(Value, 1, kMaxControlSize);
  if (FBevelWidth == Value) return;
  FBevelWidth = Value;
  Realign();
  Invalidate();
}

void TCustomPanel::SetBorderWidth(int Value) {
  Value = std::clamp(Value, 0, kMaxControlSize);
  if (FBorderWidth == Value) return;
  FBorderWidth = Value;
  Realign();
  Invalidate();
}

void TCustomPanel::SetBorderStyle(TBorderStyle Value) {
  if (FBorderStyle == Value) return;
  FBorderStyle = Value;
  Realign();
  Invalidate();
}

TRect TCustomPanel::InnerRect() const {
  // With a border of 2, a single frame and both bevels 1 wide, the inset is 2 + 1 + 1 + 1 = 5, and
  // a client area of 185 by 41 leaves 175 by 31.
  int inset = FBorderWidth;
  if (FBorderStyle == bsSingle) inset += 1;
  if (FBevelOuter != bvNone) inset += FBevelWidth;
  if (FBevelInner != bvNone) inset += FBevelWidth;
  const TRect c = ClientRect();
  // The right and bottom edges stop at the left and top ones, so a panel smaller than its
  // decoration gives an empty rectangle and not an inverted one.
  return TRect(c.Left + inset, c.Top + inset, std::max(c.Left + inset, c.Right - inset),
               std::max(c.Top + inset, c.Bottom - inset));
}

void TCustomPanel::AlignControls(TControl* AControl, TRect& Rect) {
  Rect = Rect.Intersect(InnerRect());
  TCustomControl::AlignControls(AControl, Rect);
}

void TCustomPanel::Dispatch(TMessage& Message) {
  if (Message.Msg == CM_TEXTCHANGED || Message.Msg == CM_FONTCHANGED) Invalidate();
  TCustomControl::Dispatch(Message);
}

void TCustomPanel::Paint() {
  TCanvas* c = Canvas();
  TRect r = ClientRect();
  c->Brush->SetStyle(bsSolid);
  c->Brush->SetColor(Color());
  c->FillRect(r);
  if (FBorderStyle == bsSingle) {
    c->Brush->SetColor(clWindowFrame);
    c->FrameRect(r);
    r = TRect(r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1);
  }
  DrawBevel(c, r, FBevelOuter, FBevelWidth);
  // The border is left in the panel's colour from the fill above; it only moves the inner bevel
  // inward.
  r = TRect(r.Left + FBorderWidth, r.Top + FBorderWidth, r.Right - FBorderWidth,
            r.Bottom - FBorderWidth);
  DrawBevel(c, r, FBevelInner, FBevelWidth);
  if (Caption().empty()) return;
  c->Font->Assign(Font());
  // DT_VCENTER works only together with DT_SINGLELINE. Left alignment needs no flag, since DT_LEFT
  // is zero.
  unsigned format = DT_SINGLELINE | DT_VCENTER | DT_EXPANDTABS;
  if (FAlignment == taCenter) format |= DT_CENTER;
  if (FAlignment == taRightJustify) format |= DT_RIGHT;
  look::DrawCaption(c, Caption(), r, format, look::LooksEnabled(this));
}
