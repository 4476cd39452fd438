/*
 * Computes the geometry of a form's frame and interprets the pointer against it. LayoutFormFrame
 * fills the rectangles and flags from style, icons, state and outer size; the TFormFrame methods
 * then answer from those values alone, so a frame must be laid out again when one of these inputs
 * changes. A hit code from HitTest feeds IsSizingHit, SizingCursor and SizedBounds during a size
 * drag.
 */
#include "platform/forms/FormFrame.h"

#include <algorithm>

#include "platform/controls/Messages.h"

namespace {

int BorderOf(TFormBorderStyle Style) {
  switch (Style) {
    case bsNone:
      return 0;
    case bsDialog:
    case bsToolWindow:
      return 3;
    default:
      return 4;
  }
}

bool IsToolWindow(TFormBorderStyle Style) {
  return Style == bsToolWindow || Style == bsSizeToolWin;
}

bool IsSizeable(TFormBorderStyle Style) {
  return Style == bsSizeable || Style == bsSizeToolWin;
}

// The edge or corner of a border point that can be dragged.
int SizingHit(const TFormFrame& F, TPoint P) {
  // With a border of 4 the reach is 22: on the top edge x = 21 still gives the corner, x = 22 the
  // plain edge. Corners are tested before edges, because a corner point also satisfies an edge
  // test.
  const int reach = F.Border + TFormFrame::kCornerReach;
  const bool left = P.x < F.Border, right = P.x >= F.Width - F.Border;
  const bool top = P.y < F.Border, bottom = P.y >= F.Height - F.Border;
  const bool nearLeft = P.x < reach, nearRight = P.x >= F.Width - reach;
  const bool nearTop = P.y < reach, nearBottom = P.y >= F.Height - reach;
  if ((top && nearLeft) || (left && nearTop)) return HTTOPLEFT;
  if ((top && nearRight) || (right && nearTop)) return HTTOPRIGHT;
  if ((bottom && nearLeft) || (left && nearBottom)) return HTBOTTOMLEFT;
  if ((bottom && nearRight) || (right && nearBottom)) return HTBOTTOMRIGHT;
  if (top) return HTTOP;
  if (bottom) return HTBOTTOM;
  if (left) return HTLEFT;
  if (right) return HTRIGHT;
  return HTBORDER;
}

}  // namespace

TFormFrame LayoutFormFrame(TFormBorderStyle Style, TBorderIcons Icons, TWindowState State,
                           int Width, int Height) {
  TFormFrame f;
  f.Width = Width;
  f.Height = Height;
  f.Border = BorderOf(Style);
  f.Maximized = State == wsMaximized;
  // Caption, buttons and CaptionHeight stay empty or 0, so Insets gives 0 on all sides and the
  // whole window is client area.
  if (Style == bsNone) return f;
  f.Sizeable = IsSizeable(Style) && State == wsNormal;
  f.SmallCaption = IsToolWindow(Style);
  const int bar = f.SmallCaption ? TFormFrame::kSmallCaptionBar : TFormFrame::kCaptionBar;
  f.CaptionHeight = bar + 1;
  f.Caption = {f.Border, f.Border, Width - f.Border, f.Border + bar};
  if (!Icons.Contains(biSystemMenu)) return f;
  const int bw = f.SmallCaption ? TFormFrame::kSmallButtonWidth : TFormFrame::kButtonWidth;
  const int bh = f.SmallCaption ? TFormFrame::kSmallButtonHeight : TFormFrame::kButtonHeight;
  const int top = f.Caption.Top + (bar - bh) / 2;
  // Buttons are placed from the right, each from its neighbour. On a sizeable form 300 wide the
  // caption ends at 296, the close box spans 278 to 294, the maximise box 260 to 276 and the
  // minimise box 244 to 260.
  f.CloseBox = Bounds(f.Caption.Right - 2 - bw, top, bw, bh);
  const bool framed = Style == bsSingle || Style == bsSizeable;
  if (framed) {
    f.Icon = Bounds(f.Caption.Left + 2, f.Caption.Top + (bar - TFormFrame::kIconSize) / 2,
                    TFormFrame::kIconSize, TFormFrame::kIconSize);
  }
  const bool minMax = framed && (Icons.Contains(biMinimize) || Icons.Contains(biMaximize));
  if (minMax) {
    f.MaxBox = Bounds(f.CloseBox.Left - 2 - bw, top, bw, bh);
    f.MinBox = Bounds(f.MaxBox.Left - bw, top, bw, bh);
    f.MinEnabled = Icons.Contains(biMinimize);
    f.MaxEnabled = Icons.Contains(biMaximize);
  } else if (Icons.Contains(biHelp) && !f.SmallCaption) {
    f.HelpBox = Bounds(f.CloseBox.Left - 2 - bw, top, bw, bh);
  }
  return f;
}

TRect TFormFrame::TextRect() const {
  int left = Icon.IsEmpty() ? Caption.Left + 4 : Icon.Right + 2;
  int right = Caption.Right - 2;
  // The boxes are listed from right to left, so the last one present sets the limit; another order
  // could run the text under a button.
  for (const TRect& b : {CloseBox, HelpBox, MaxBox, MinBox})
    if (!b.IsEmpty()) right = b.Left - 2;
  return {left, Caption.Top, right, Caption.Bottom};
}

TRect TFormFrame::ButtonRect(int Hit) const {
  switch (Hit) {
    case HTMINBUTTON:
      return MinBox;
    case HTMAXBUTTON:
      return MaxBox;
    case HTCLOSE:
      return CloseBox;
    case HTHELP:
      return HelpBox;
    default:
      return {};
  }
}

bool TFormFrame::ButtonEnabled(int Hit) const {
  // Codes that name no button get an empty rectangle from ButtonRect and end here too.
  if (ButtonRect(Hit).IsEmpty()) return false;
  if (Hit == HTMINBUTTON) return MinEnabled;
  if (Hit == HTMAXBUTTON) return MaxEnabled;
  return true;
}

int TFormFrame::HitTest(TPoint P) const {
  if (!Bounds(0, 0, Width, Height).Contains(P)) return HTNOWHERE;
  const TRect ins = Insets();
  if (TRect(ins.Left, ins.Top, Width - ins.Right, Height - ins.Bottom).Contains(P)) return HTCLIENT;
  // Buttons and icon lie within the caption, so they must be tested before it or they would report
  // HTCAPTION.
  for (int hit : {HTMINBUTTON, HTMAXBUTTON, HTCLOSE, HTHELP})
    if (ButtonRect(hit).Contains(P)) return hit;
  if (Icon.Contains(P)) return HTSYSMENU;
  if (Caption.Contains(P)) return HTCAPTION;
  return Sizeable ? SizingHit(*this, P) : HTBORDER;
}

TSize TFormFrame::MinTrackSize() const {
  const TRect ins = Insets();
  const TRect text = TextRect();
  // The current width cancels out of both differences. A bsSizeable frame with icon and three
  // buttons needs 20 + 54 for these plus 8 of border, so 82 wide and 27 high.
  const int decorations =
      CaptionHeight == 0 ? 0 : (text.Left - Caption.Left) + (Caption.Right - text.Right);
  return {std::max(1, ins.Left + ins.Right + decorations), std::max(1, ins.Top + ins.Bottom)};
}

// Relies on the edge and corner codes being consecutive.
bool IsSizingHit(int Hit) {
  return Hit >= HTLEFT && Hit <= HTBOTTOMRIGHT;
}

TRect SizedBounds(const TRect& Start, int Hit, int DX, int DY, TSize MinSize) {
  TRect r = Start;
  const bool left = Hit == HTLEFT || Hit == HTTOPLEFT || Hit == HTBOTTOMLEFT;
  const bool right = Hit == HTRIGHT || Hit == HTTOPRIGHT || Hit == HTBOTTOMRIGHT;
  const bool top = Hit == HTTOP || Hit == HTTOPLEFT || Hit == HTTOPRIGHT;
  const bool bottom = Hit == HTBOTTOM || Hit == HTBOTTOMLEFT || Hit == HTBOTTOMRIGHT;
  // Each edge is computed from Start, so DX and DY are the total movement since the press, not the
  // last step. With Left 100, Right 300 and a minimum of 82, DX = 150 stops the left edge at 218
  // while the right edge stays.
  if (left) r.Left = std::min(Start.Left + DX, Start.Right - MinSize.cx);
  if (right) r.Right = std::max(Start.Right + DX, Start.Left + MinSize.cx);
  if (top) r.Top = std::min(Start.Top + DY, Start.Bottom - MinSize.cy);
  if (bottom) r.Bottom = std::max(Start.Bottom + DY, Start.Top + MinSize.cy);
  return r;
}

TCursor SizingCursor(int Hit) {
  switch (Hit) {
    case HTLEFT:
    case HTRIGHT:
      return crSizeWE;
    case HTTOP:
    case HTBOTTOM:
      return crSizeNS;
    case HTTOPLEFT:
    case HTBOTTOMRIGHT:
      return crSizeNWSE;
    case HTTOPRIGHT:
    case HTBOTTOMLEFT:
      return crSizeNESW;
    default:
      return crDefault;
  }
}
