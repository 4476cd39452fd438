/*
 * Paints the common parts of classic raised and sunken controls straight onto the canvas it is
 * given, using system colours. Disabled arrows and captions share one technique: a highlight copy
 * one pixel down and right, then the shadow colour on top, so the order of the two steps matters.
 * DrawCaption puts the font colour back, but several other routines leave the brush or pen in the
 * last colour used, so callers should set their own before drawing on.
 */
#include "platform/stdctrls/ClassicLook.h"

#include <algorithm>

#include "platform/controls/TWinControl.h"
#include "platform/graphics/DrawText.h"

namespace look {

bool LooksEnabled(const TControl* Control) {
  if (!Control->Enabled()) return false;
  // The walk ends at the control without a parent and does not test it, so a disabled topmost
  // ancestor does not grey the controls inside it.
  for (const TControl* c = Control; c->Parent() != nullptr; c = c->Parent())
    if (!c->Enabled()) return false;
  return true;
}

void DrawButtonFace(TCanvas* Canvas, const TRect& R, bool Pressed, bool Emphasised) {
  TRect r = R;
  if (Emphasised) {
    Canvas->Brush->SetColor(clWindowFrame);
    Canvas->FrameRect(r);
    // The frame takes the outermost pixel, so the face shrinks by one on each side to stay within
    // R.
    r = TRect(r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1);
  }
  if (Pressed) {
    // A pressed face is flat: a one-pixel shadow frame and a plain fill, without the raised edge.
    Canvas->Brush->SetColor(clBtnShadow);
    Canvas->FrameRect(r);
    Canvas->Brush->SetColor(clBtnFace);
    Canvas->FillRect(TRect(r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1));
    return;
  }
  DrawEdge(Canvas, &r, EDGE_RAISED, BF_RECT | BF_MIDDLE);
}

void DrawSunkenBorder(TCanvas* Canvas, const TRect& R) {
  TRect r = R;
  DrawEdge(Canvas, &r, EDGE_SUNKEN, BF_RECT);
}

namespace {

void FillTriangle(TCanvas* Canvas, const TRect& R, Arrow Direction, int Size, TColor Color) {
  const int cx = (R.Left + R.Right) / 2;
  const int cy = (R.Top + R.Bottom) / 2;
  Canvas->Pen->SetColor(Color);
  // Rows (or columns) of a triangle Size deep, one pixel narrower on each side per step.
  for (int i = 0; i < Size; ++i) {
    // half runs from Size - 1 down to 0, so Size 4 gives lines of 7, 5, 3 and 1 pixels. The + 1 in
    // each LineTo is there because a line leaves out its end point. Up and Left offset the line by
    // half, which puts the widest one at the bottom or right; Down and Right offset it by i, which
    // puts it at the top or left.
    const int half = Size - 1 - i;
    switch (Direction) {
      case Arrow::Up:
        Canvas->MoveTo(cx - half, cy - Size / 2 + half);
        Canvas->LineTo(cx + half + 1, cy - Size / 2 + half);
        break;
      case Arrow::Down:
        Canvas->MoveTo(cx - half, cy - Size / 2 + i);
        Canvas->LineTo(cx + half + 1, cy - Size / 2 + i);
        break;
      case Arrow::Left:
        Canvas->MoveTo(cx - Size / 2 + half, cy - half);
        Canvas->LineTo(cx - Size / 2 + half, cy + half + 1);
        break;
      case Arrow::Right:
        Canvas->MoveTo(cx - Size / 2 + i, cy - half);
        Canvas->LineTo(cx - Size / 2 + i, cy + half + 1);
        break;
    }
  }
}

}  // namespace

void DrawArrow(TCanvas* Canvas, const TRect& R, Arrow Direction, bool Enabled, int Size) {
  // At most half the shorter side, but at least 1: in a 16 x 10 rectangle a Size of 8 becomes 5.
  Size = std::max(1, std::min(Size, std::min(R.Width(), R.Height()) / 2));
  if (Enabled) {
    FillTriangle(Canvas, R, Direction, Size, clBtnText);
    return;
  }
  FillTriangle(Canvas, TRect(R.Left + 1, R.Top + 1, R.Right + 1, R.Bottom + 1), Direction, Size,
               clBtnHighlight);
  FillTriangle(Canvas, R, Direction, Size, clBtnShadow);
}

void DrawFocusRect(TCanvas* Canvas, const TRect& R) {
  if (R.IsEmpty()) return;
  const TColor c = clWindowFrame;
  // The dots are counted from R's own corner, so the pattern moves with the rectangle. Right and
  // Bottom are exclusive, hence the - 1 on the far edges.
  for (int x = R.Left; x < R.Right; x += 2) {
    Canvas->SetPixel(x, R.Top, c);
    Canvas->SetPixel(x, R.Bottom - 1, c);
  }
  for (int y = R.Top; y < R.Bottom; y += 2) {
    Canvas->SetPixel(R.Left, y, c);
    Canvas->SetPixel(R.Right - 1, y, c);
  }
}

void DrawScrollTrack(TCanvas* Canvas, const TRect& R, bool Pressed) {
  Canvas->Brush->SetColor(Pressed ? clBtnShadow : clBtnHighlight);
  Canvas->FillRect(R);
  if (Pressed) return;
  // The track: every other pixel in the face colour over a light ground.
  for (int y = R.Top; y < R.Bottom; ++y)
    for (int x = R.Left + ((y - R.Top) & 1); x < R.Right; x += 2) Canvas->SetPixel(x, y, clBtnFace);
}

void DrawCaption(TCanvas* Canvas, const AnsiString& Text, TRect R, unsigned Format, bool Enabled) {
  TCanvasSaver saver(Canvas);
  Canvas->Brush->SetStyle(bsClear);
  if (Enabled) {
    DrawText(Canvas, Text, -1, &R, Format);
    return;
  }
  const TColor color = Canvas->Font->Color();
  // DrawText gets its rectangle by pointer, so the shadow has its own copy and R is still
  // unchanged for the second pass.
  TRect shadow(R.Left + 1, R.Top + 1, R.Right + 1, R.Bottom + 1);
  Canvas->Font->SetColor(clBtnHighlight);
  DrawText(Canvas, Text, -1, &shadow, Format);
  Canvas->Font->SetColor(clBtnShadow);
  DrawText(Canvas, Text, -1, &R, Format);
  Canvas->Font->SetColor(color);
}

}  // namespace look
