// Caption buttons. Every glyph is laid out on the same box as the close cross: n = half the
// button's height rows (7 on a 16 x 14 button), n + 1 columns, centred on the face.
#include "platform/graphics/DrawText.h"

namespace {

struct Glyph {
  TCanvas* Canvas;
  int X0, Y0, N;  // the cross's box: top-left and rows
  TColor Ink;

  void Dot(int x, int y) const { Canvas->SetPixel(X0 + x, Y0 + y, Ink); }
  // Columns x..x+w-1, rows y..y+h-1 of the box.
  void Fill(int x, int y, int w, int h) const {
    Canvas->Brush->SetColor(Ink);
    Canvas->FillRect(Bounds(X0 + x, Y0 + y, w, h));
  }
  // An outline box with a top edge two pixels thick.
  void Window(int x, int y, int w, int h) const {
    Fill(x, y, w, 2);
    Fill(x, y, 1, h);
    Fill(x + w - 1, y, 1, h);
    Fill(x, y + h - 1, w, 1);
  }
};

void Cross(const Glyph& g) {
  // Two diagonals, each two pixels wide.
  for (int i = 0; i < g.N; ++i) {
    g.Dot(i, i);
    g.Dot(i + 1, i);
    g.Dot(g.N - 1 - i, i);
    g.Dot(g.N - i, i);
  }
}

void MinimizeBar(const Glyph& g) {
  g.Fill(0, g.N - 2, g.N - 1, 2);
}

void MaximizeBox(const Glyph& g) {
  g.Window(-1, -1, g.N + 2, g.N + 2);
}

void RestoreBoxes(const Glyph& g, TColor Face) {
  const int side = g.N - 1;
  g.Window(2, -1, side, side);  // behind, upper right
  // The front box hides what lies behind it.
  g.Canvas->Brush->SetColor(Face);
  g.Canvas->FillRect(Bounds(g.X0 - 1, g.Y0 + 2, side, side));
  g.Window(-1, 2, side, side);
}

void QuestionMark(const Glyph& g) {
  static const char* const kRows[] = {
      ".####.", "##..##", "....##", "...##.", "..##..", "..##..", "......", "..##..", "..##..",
  };
  // Six columns and nine rows, centred on the cross's box.
  const int x = (g.N + 1 - 6) / 2, y = (g.N - 9) / 2;
  for (int row = 0; row < 9; ++row)
    for (int col = 0; col < 6; ++col)
      if (kRows[row][col] == '#') g.Dot(x + col, y + row);
}

void DrawGlyph(const Glyph& g, unsigned Kind) {
  switch (Kind) {
    case DFCS_CAPTIONMIN:
      return MinimizeBar(g);
    case DFCS_CAPTIONMAX:
      return MaximizeBox(g);
    case DFCS_CAPTIONRESTORE:
      return RestoreBoxes(g, clBtnFace);
    case DFCS_CAPTIONHELP:
      return QuestionMark(g);
    default:
      return Cross(g);
  }
}

}  // namespace

bool DrawFrameControl(HDC DC, TRect* Rect, unsigned Type, unsigned State) {
  if (!DC || !Rect || Type != DFC_CAPTION) return false;
  TBrush saved;
  saved.Assign(DC->Brush);
  const TRect box = *Rect;
  const bool pushed = State & DFCS_PUSHED;
  DC->Brush->SetColor(clBtnFace);
  DC->FillRect(box);
  TRect edge = box;
  DrawEdge(DC, &edge, pushed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
  const int n = box.Height() / 2;
  Glyph g{DC, box.Left + (box.Width() - (n + 1)) / 2 + (pushed ? 1 : 0),
          box.Top + (box.Height() - n) / 2 + (pushed ? 1 : 0), n, clBtnText};
  const unsigned kind = State & 0xFF;
  if (State & DFCS_INACTIVE) {
    Glyph shadow = g;
    shadow.X0 += 1;
    shadow.Y0 += 1;
    shadow.Ink = clBtnHighlight;
    DrawGlyph(shadow, kind);
    g.Ink = clBtnShadow;
  }
  DrawGlyph(g, kind);
  DC->Brush->Assign(&saved);
  return true;
}
