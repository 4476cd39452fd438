// The stock glyphs of TBitBtn, drawn by code: 18 x 18 cells, the up cell and a disabled cell
// side by side, on an olive background that the bottom-left pixel makes transparent.
#include "platform/stdctrls/TBitBtn.h"

namespace {

constexpr int kCell = 18;
constexpr TColor kBackground = clOlive;

// The right and bottom edges are exclusive, as in TRect: l = 3 and r = 13 paint columns 3 to 12.
void Fill(TCanvas* c, int l, int t, int r, int b, TColor color) {
  c->Brush->SetColor(color);
  c->FillRect(TRect(l, t, r, b));
}

void Line(TCanvas* c, int x1, int y1, int x2, int y2, TColor color, int width = 1) {
  c->Pen->SetColor(color);
  c->Pen->SetWidth(width);
  c->MoveTo(x1, y1);
  c->LineTo(x2, y2);
  // The width goes back to 1 for whatever draws next with this pen; the colour stays changed,
  // which is harmless here since each Line sets its own.
  c->Pen->SetWidth(1);
}

// An open door with an arrow leading out of it.
void DrawClose(TCanvas* c, int ox) {
  // Painted back to front, each fill covering part of the one before. What stays visible is a
  // one-pixel black frame, a yellow rim one pixel wide around the navy panel, and a teal strip in
  // columns 9 to 11 under the arrow.
  Fill(c, ox + 3, 1, ox + 13, 17, clBlack);
  Fill(c, ox + 4, 2, ox + 12, 16, clTeal);
  Fill(c, ox + 4, 2, ox + 9, 16, clYellow);
  Fill(c, ox + 5, 3, ox + 9, 15, clNavy);
  c->SetPixel(ox + 8, 9, clBlack);
  Line(c, ox + 10, 9, ox + 17, 9, clBlack);
  Line(c, ox + 14, 6, ox + 17, 9, clBlack);
  Line(c, ox + 14, 12, ox + 17, 9, clBlack);
}

void DrawCheck(TCanvas* c, int ox, TColor color) {
  Line(c, ox + 3, 9, ox + 7, 13, color, 2);
  Line(c, ox + 7, 13, ox + 15, 4, color, 2);
}

void DrawCross(TCanvas* c, int ox, TColor color) {
  Line(c, ox + 4, 4, ox + 14, 14, color, 2);
  Line(c, ox + 14, 4, ox + 4, 14, color, 2);
}

void DrawMark(TCanvas* c, int ox, const char* text, TColor color) {
  c->Brush->SetStyle(bsClear);
  c->Font->SetName("MS Sans Serif");
  c->Font->SetHeight(-14);
  c->Font->SetStyle({fsBold});
  c->Font->SetColor(color);
  const TSize s = c->TextExtent(text);
  // Centred by the measured size: a mark 8 wide and 16 high starts 5 pixels from the cell's left
  // edge and 1 from its top.
  c->TextOut(ox + (kCell - s.cx) / 2, (kCell - s.cy) / 2, text);
  c->Brush->SetStyle(bsSolid);
}

void DrawKind(TCanvas* c, TBitBtnKind kind, int ox) {
  switch (kind) {
    case bkOK:
      DrawCheck(c, ox, clGreen);
      break;
    case bkYes:
      DrawCheck(c, ox, clGreen);
      break;
    case bkCancel:
      DrawCross(c, ox, clRed);
      break;
    case bkNo:
      DrawCross(c, ox, clRed);
      break;
    case bkAbort:
      DrawCross(c, ox, clMaroon);
      break;
    case bkClose:
      DrawClose(c, ox);
      break;
    case bkHelp:
      DrawMark(c, ox, "?", clNavy);
      break;
    case bkRetry:
      DrawMark(c, ox, "R", clNavy);
      break;
    case bkIgnore:
      DrawMark(c, ox, "!", clNavy);
      break;
    case bkAll:
      DrawCheck(c, ox, clGreen);
      DrawCheck(c, ox + 3, clGreen);
      break;
    case bkCustom:
      break;
  }
}

// The disabled cell: every non-background pixel of the up cell as grey over a white shadow.
void MakeDisabled(TBitmap* g) {
  // Rows run top to bottom, so a highlight written into the next row of the disabled cell is still
  // replaced by grey when that row's own pixel is opaque. With (5, 5) and (6, 6) both opaque,
  // column 24 of row 6 first turns to highlight, then to shadow grey.
  for (int y = 0; y < kCell; ++y) {
    std::uint32_t* row = g->ScanLine(y);
    for (int x = 0; x < kCell; ++x) {
      const bool opaque = row[x] != ColorToPixel(kBackground);
      if (!opaque) continue;
      // Keeps the shadow inside the disabled cell: column 17 would put it at column 36, past the
      // strip's end, and the last row has no row below it.
      if (x + 1 < kCell && y + 1 < kCell) {
        std::uint32_t* below = g->ScanLine(y + 1);
        if (below[kCell + x + 1] == ColorToPixel(kBackground))
          below[kCell + x + 1] = ColorToPixel(clBtnHighlight);
      }
      row[kCell + x] = ColorToPixel(clBtnShadow);
    }
  }
}

}  // namespace

// An ampersand marks the letter after it as the access key; OK, Cancel and Abort have none.
AnsiString BitBtnCaption(TBitBtnKind Kind) {
  switch (Kind) {
    case bkOK:
      return "OK";
    case bkCancel:
      return "Cancel";
    case bkHelp:
      return "&Help";
    case bkYes:
      return "&Yes";
    case bkNo:
      return "&No";
    case bkClose:
      return "&Close";
    case bkAbort:
      return "Abort";
    case bkRetry:
      return "&Retry";
    case bkIgnore:
      return "&Ignore";
    case bkAll:
      return "&All";
    case bkCustom:
      break;
  }
  return "";
}

void MakeBitBtnGlyph(TBitBtnKind Kind, TBitmap* Glyph) {
  if (Kind == bkCustom) {
    Glyph->SetSize(0, 0);
    return;
  }
  TBitmap g(2 * kCell, kCell);
  TCanvas* c = g.Canvas();
  // Both cells must be olive before anything else is drawn, since MakeDisabled tells picture from
  // ground by this colour and places highlights only on it. DrawKind then fills the left cell,
  // from which the right one is derived.
  Fill(c, 0, 0, 2 * kCell, kCell, kBackground);
  DrawKind(c, Kind, 0);
  MakeDisabled(&g);
  Glyph->Assign(&g);
}
