// The face of a shaped button: where glyph, caption and the small drop-down arrow go, and the
// caption's relief. Divisions truncate towards zero, as C++ integer division does.
#include <algorithm>

#include "components/shaped_button/BMButtonGlyph.h"
#include "platform/graphics/DrawText.h"
#include "platform/stdctrls/FaceGaps.h"

namespace {

constexpr int kArrowWidth = 9;
constexpr int kArrowHeight = 3;
// Marks a Margin or Spacing that LayoutFace has to work out, so a literal -1 cannot be asked for;
// a Spacing of -2 or less is a given overlap.
constexpr int kAuto = -1;

struct TCaptionSize {
  TRect Rect;  // (0, 0, TW, TH)
  int Width = 0;
  int Height = 0;
};

// The caption measured with the canvas font; with word wrap into the width that the glyph,
// the arrow, spacing and margins leave.
TCaptionSize MeasureCaption(TCanvas* Canvas, const TButtonGlyph::TFaceInputs& In, TSize Glyph,
                            int ArrowWidth, bool Horizontal) {
  TCaptionSize size;
  if (!In.ShowText || In.Caption.empty()) return size;
  const int r = In.ReliefSize;
  TRect t(0, 0, In.Client.Width(), 0);
  if (Horizontal) t.Right -= ArrowWidth;
  unsigned flags = DT_CALCRECT;
  if (In.WordWrap) {
    flags |= DT_WORDBREAK;
    // By example, a face 100 wide without arrow, a glyph 16 wide, relief 2, Spacing 4 and an
    // automatic Margin leave 100 - (16 + 4 + 4) = 76; the side margins then equal the spacing, and
    // 76 - 8 = 68 remains for wrapping.
    int m = 4;
    if (Horizontal && Glyph.cx != 0 && Glyph.cy != 0) {
      t.Right -= Glyph.cx + (In.Spacing == kAuto ? 2 * r + 4 : In.Spacing + 2 * r);
      m = In.Margin != kAuto ? In.Margin : In.Spacing == kAuto ? 4 : In.Spacing;
    }
    t.Right -= 2 * m;
  }
  DrawText(Canvas, In.Caption, -1, &t, flags);
  size.Rect = t;
  size.Width = t.Width();
  size.Height = t.Height();
  return size;
}

}  // namespace

// Unlike CellSize this ignores the image index, so the caption keeps its place when the index
// names no image. The division relies on ChangeNumGlyphs keeping the count at 1 or more.
TSize TButtonGlyph::FaceGlyphSize() const {
  if (FImages != nullptr) return {FImages->Width(), FImages->Height()};
  if (FGlyphBitmap->Empty()) return {};
  return {FGlyphBitmap->Width() / FNumGlyphs, FGlyphBitmap->Height()};
}

// Works in coordinates relative to the face: first the centring across the row, then margin and
// spacing, then the places along the row, and last the shift by Client and Offset. The caption's
// font must already be set in Canvas.
TButtonGlyph::TFacePlaces TButtonGlyph::LayoutFace(TCanvas* Canvas, const TFaceInputs& In) const {
  const int cw = In.Client.Width(), ch = In.Client.Height(), r = In.ReliefSize;
  const TSize glyph = In.ShowGlyph ? FaceGlyphSize() : TSize{};
  const int gw = glyph.cx, gh = glyph.cy;
  const bool hasGlyph = gw != 0 && gh != 0;
  const int aw = In.ShowArrow ? kArrowWidth : 0, ah = In.ShowArrow ? kArrowHeight : 0;
  TButtonLayoutPlus layout = In.Layout;
  // A layout above or below a glyph that is not there is the glyph-left one.
  if (layout != blGlyphLeft && layout != blGlyphRight && !hasGlyph) layout = blGlyphLeft;
  const bool horizontal = layout == blGlyphLeft || layout == blGlyphRight;
  const TCaptionSize text = MeasureCaption(Canvas, In, glyph, aw, horizontal);
  const int tw = text.Width, th = text.Height;

  int gx = 0, gy = 0, tx = 0, ty = 0, ax = 0;
  if (layout != blGlyphCentre) {
    if (horizontal) {
      // The state image has a border of r pixels around the glyph, so it starts r earlier: ch 25,
      // gh 16 and r 2 put the image at 5 - 2 = 3 and the glyph itself at 5.
      gy = (ch - gh + 1) / 2 - r;
      ty = (ch - th + 1) / 2;
    } else {
      gx = (cw - gw - aw + 1) / 2 - r;
      tx = (cw - tw + 1) / 2;
      ax = hasGlyph ? gx + gw : tx + tw;
    }
  }
  int s = tw == 0 || th == 0 || !hasGlyph ? 0 : In.Spacing;
  int m = In.Margin;
  // The room the row's contents leave along it, shared out by the face gaps' rules.
  const int room = horizontal ? cw - (gw + tw + aw) : ch - (gh + th);
  // Resolves whatever is still automatic. With an automatic margin, a given Spacing of -4 adds 4
  // to the room shared out, so an overlapping row is centred too.
  if (m == kAuto && layout == blGlyphCentre) {
    m = (cw - std::max(gw, tw) - aw - 2 * r) / 2;
  } else if (m == kAuto && s == kAuto) {
    m = s = glyphs::AutoGaps(room, kAuto, kAuto).Margin;
  } else if (m == kAuto) {
    // Centred, the odd pixel before the row; a spacing below -1 is a given one.
    m = glyphs::AutoGaps(room - std::min(s, 0), kAuto, std::max(s, 0), 1).Margin - r;
  } else if (s == kAuto && layout != blGlyphCentre) {
    s = glyphs::AutoGaps(room, m, kAuto).Spacing;
  }

  switch (layout) {
    case blGlyphLeft:
      gx = m;
      // The 2 * r covers both relief borders: with m 4, s 4, gw 16 and r 2 the image spans 4 to 24
      // and the caption starts at 28.
      tx = m + s + gw + 2 * r;
      ax = tx + tw;
      break;
    case blGlyphRight:
      // Placed backwards from the right edge: cw 100, m 4, the arrow's 9, gw 16 and r 2 give ax 87
      // and gx 69, so the glyph ends at 87, where the arrow's area begins.
      ax = cw - m - aw;
      gx = ax - gw - r;
      tx = gx - s - tw;
      break;
    case blGlyphTop:
      gy = m;
      ty = m + s + gh;
      break;
    case blGlyphBottom:
      gy = ch - m - gh - r;
      ty = gy - s - th;
      break;
    case blGlyphCentre:
      // Glyph and caption centred on each other.
      if (gw > tw) {
        // The wider of the two takes the margin and the other is centred on it: gw 32 and tw 20
        // move the caption 6 further in.
        gx = m;
        tx = m + s + (gw - tw) / 2 + r;
        ax = gx + gw;
      } else {
        gx = m + (tw - gw) / 2;
        tx = m + s + r;
        ax = tx + tw;
      }
      if (gh > th) {
        // With ch 30, r 2, gh 16 and th 13, gy is 5, so the glyph covers 7 to 23 and the caption,
        // at ty 8, covers 8 to 21.
        gy = (ch - 2 * r - gh) / 2;
        ty = gy + (gh - th) / 2 + r;
      } else {
        const int base = (ch - 2 * r - th) / 2;
        gy = base + (th - gh) / 2;
        ty = base + r;
      }
      break;
  }
  const int ay = hasGlyph ? gy + (gh - ah) / 2 : ty + (th - ah) / 2;

  const int dx = In.Client.Left + In.Offset.x, dy = In.Client.Top + In.Offset.y;
  TFacePlaces places;
  places.ImagePosition = {gx + dx, gy + dy};
  places.ArrowPosition = {ax + dx, ay + dy};
  places.CaptionRect = text.Rect.Offset(tx + dx, ty + dy);
  return places;
}

TRect TButtonGlyph::DrawFace(TCanvas* Canvas, const TFaceInputs& In, bool Designing,
                             TColor HotTrackColor, TButtonStatePlus State, TAlignment Alignment) {
  const TFacePlaces places = LayoutFace(Canvas, In);
  if (In.ShowGlyph) DrawStateImage(Canvas, places.ImagePosition, State, In.ReliefSize, Designing);
  if (In.ShowText)
    DrawCaption(Canvas, In.Caption, HotTrackColor, In.ReliefSize, State, Alignment, In.WordWrap,
                places.CaptionRect);
  // Except when disabled, the arrow takes the canvas font colour, which DrawCaption has put back
  // after its relief passes.
  if (In.ShowArrow) DrawDropArrow(Canvas, places.ArrowPosition.x, State, places.ArrowPosition.y);
  return places.CaptionRect;
}

void TButtonGlyph::DrawCaption(TCanvas* Canvas, const AnsiString& Caption, TColor HotTrackColor,
                               int ReliefSize, TButtonStatePlus State, TAlignment Alignment,
                               bool WordWrap, const TRect& Bounds) {
  // With a filled brush each pass would paint its text background over the passes before it.
  Canvas->Brush->SetStyle(bsClear);
  unsigned format = Alignment == taLeftJustify    ? DT_LEFT
                    : Alignment == taRightJustify ? DT_RIGHT
                                                  : DT_CENTER;
  format |= WordWrap ? DT_WORDBREAK | DT_VCENTER : DT_SINGLELINE | DT_VCENTER;
  auto drawAt = [&](TColor Color, int Dx, int Dy) {
    Canvas->Font->SetColor(Color);
    TRect r = Bounds.Offset(Dx, Dy);
    DrawText(Canvas, Caption, -1, &r, format);
  };
  if (State == bsDisabled) {
    drawAt(clBtnHighlight, 1, 1);
    drawAt(clBtnShadow, 0, 0);
    return;
  }
  // Read before the first pass, because each drawAt changes the font colour.
  const TColor own = Canvas->Font->Color();
  const int r = ReliefSize;
  auto pass = [&](TColor Color, int D, bool L) {
    ForEachReliefOffset(D, L, [&](int Dx, int Dy) { drawAt(Color, Dx, Dy); });
  };
  if (State == bsHot) {
    // The same four passes in the same order as in BuildReliefImage, so that caption and glyph get
    // matching edges; for r 2 the distances are 2, -2, -1 and 1.
    pass(clBtnShadow, r, true);
    pass(clBtnHighlight, -r, false);
    pass(clBtnHighlight, 1 - r, true);
    pass(clBtnShadow, r - 1, false);
  } else if (IsPressedState(State)) {
    // A pressed caption gets the two outer passes of the glyph's outline.
    pass(clBtnHighlight, r, true);
    pass(clBtnShadow, -r, false);
  }
  drawAt(IsHotState(State) ? HotTrackColor : own, 0, 0);
  Canvas->Font->SetColor(own);
}

void TButtonGlyph::DrawDropArrow(TCanvas* Canvas, int X, TButtonStatePlus State, int Y) {
  auto triangle = [&](TColor Color, int Dx, int Dy) {
    // Polygon outlines with the pen and fills with the brush, so both take the colour. The
    // triangle covers columns X + 4 to X + 8 in three rows; the 4 empty columns before it and its
    // own 5 make up kArrowWidth.
    Canvas->Pen->SetColor(Color);
    Canvas->Brush->SetColor(Color);
    const TPoint points[] = {{X + 4 + Dx, Y + Dy}, {X + 8 + Dx, Y + Dy}, {X + 6 + Dx, Y + 2 + Dy}};
    Canvas->Polygon(points);
  };
  if (State == bsDisabled) {
    triangle(clBtnHighlight, 1, 1);
    triangle(clBtnShadow, 0, 0);
    return;
  }
  triangle(Canvas->Font->Color(), 0, 0);
}
