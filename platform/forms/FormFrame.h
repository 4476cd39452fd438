// TFormFrame: the frame a form draws around its client area, laid out from its border style,
// border icons, window state and outer size. TCustomForm paints by it and hit-tests by it.
//
// | style         | border               | caption                     | icon | buttons        |
// |---------------|----------------------|-----------------------------|------|----------------|
// | bsNone        | none                 | none                        | no   | none           |
// | bsSingle      | 4                    | 18, then a 1-pixel line     | yes  | see below      |
// | bsSizeable    | 4, dragged to resize | 18, then a 1-pixel line     | yes  | see below      |
// | bsDialog      | 3                    | 18, then a 1-pixel line     | no   | close, help    |
// | bsToolWindow  | 3                    | 14, then a 1-pixel line     | no   | close (small)  |
// | bsSizeToolWin | 4, dragged to resize | 14, then a 1-pixel line     | no   | close (small)  |
//
// The caption bar lies inside the border at the top. Its buttons sit at its right end: the
// close box 2 pixels in; 2 pixels left of it either the maximise box with the minimise box right
// beside it (bsSingle and bsSizeable with biMinimize or biMaximize; the one not set is drawn
// disabled) or the help box (biHelp without the other two). Buttons are 16 x 14 (12 x 10 on the
// small caption), centred on the bar's height; the icon is 16 x 16, 2 pixels in from the left.
// Without biSystemMenu the caption has neither icon nor buttons. A maximised form's border
// cannot be dragged.
#pragma once

#include "platform/forms/FormTypes.h"
#include "platform/rtl/Types.h"

struct TFormFrame {
  static constexpr int kCaptionBar = 18;
  static constexpr int kSmallCaptionBar = 14;
  static constexpr int kButtonWidth = 16;
  static constexpr int kButtonHeight = 14;
  static constexpr int kSmallButtonWidth = 12;
  static constexpr int kSmallButtonHeight = 10;
  static constexpr int kIconSize = 16;
  // A drag handle at a corner reaches this far along each edge past the border.
  static constexpr int kCornerReach = 18;

  int Border = 0;
  int CaptionHeight = 0;  // the bar and the line below it; 0 without a caption
  TRect Caption;          // the bar, in window coordinates (outer top-left 0, 0)
  TRect Icon;             // each of these is empty where the frame has none
  TRect MinBox;
  TRect MaxBox;
  TRect CloseBox;
  TRect HelpBox;
  bool MinEnabled = false;
  bool MaxEnabled = false;
  bool Maximized = false;  // the maximise box shows the restore glyph
  bool SmallCaption = false;
  bool Sizeable = false;  // the border can be dragged now
  int Width = 0, Height = 0;

  // Left, top, right and bottom widths around the client area.
  TRect Insets() const { return {Border, Border + CaptionHeight, Border, Border}; }
  // Where the caption's text goes: right of the icon, left of the buttons.
  TRect TextRect() const;
  // The hit code of a window point: HTCLIENT, HTMINBUTTON, HTMAXBUTTON, HTCLOSE, HTHELP,
  // HTSYSMENU, HTCAPTION, HTLEFT ... HTBOTTOMRIGHT on a border that can be dragged, HTBORDER on
  // one that cannot, HTNOWHERE outside the window.
  int HitTest(TPoint P) const;
  // Whether the caption button with this hit code is there and can be pressed.
  bool ButtonEnabled(int Hit) const;
  TRect ButtonRect(int Hit) const;
  // The smallest outer size a size drag leaves: the border, the caption and its icon and
  // buttons stay whole.
  TSize MinTrackSize() const;
};

// Size drags by an edge or a corner (hit codes HTLEFT ... HTBOTTOMRIGHT).
bool IsSizingHit(int Hit);
// The bounds a drag by the edge or corner Hit gives when the pointer has moved (DX, DY) since
// the press on bounds Start: the edges it took follow the pointer, the others stay, and the
// size does not fall below MinSize (the moving edges stop there).
TRect SizedBounds(const TRect& Start, int Hit, int DX, int DY, TSize MinSize);
// The cursor over an edge or corner that can be dragged (crDefault elsewhere).
TCursor SizingCursor(int Hit);

TFormFrame LayoutFormFrame(TFormBorderStyle Style, TBorderIcons Icons, TWindowState State,
                           int Width, int Height);
