// Renders a sample sheet of the graphics room (text in several faces and styles, edges,
// shapes, an image list) to the PNG file named on the command line, for looking at; a second
// file name receives an enlargement of the edges.
#include <cstdio>

#include "platform/graphics/Graphics.h"

namespace {

// Draws one row per face downwards from y, each row placed by the measured height of the one
// before, then a Symbol row and a transparent row at the bottom.
void Text(TCanvas* c, int y) {
  struct Face {
    const char* Name;
    int Size;
    TFontStyles Style;
  };
  const Face faces[] = {{"MS Sans Serif", 8, {}},
                        {"Arial", 10, {fsBold}},
                        {"Arial", 12, {fsItalic}},
                        {"Courier New", 10, {}},
                        {"Courier", 10, {fsBold, fsItalic}},
                        {"Times New Roman", 14, {fsUnderline}},
                        {"Arial", 11, {fsStrikeOut}},
                        {"No Such Face", 9, {}},
                        {"DejaVu Sans", 9, {fsBold}},
                        {"Liberation Mono", 8, {fsItalic}}};
  for (const Face& f : faces) {
    c->Font->SetName(f.Name);
    c->Font->SetSize(f.Size);
    c->Font->SetStyle(f.Style);
    c->Font->SetColor(clBlack);
    // A hex escape swallows every hex digit after it, so each one here is followed by a space, a
    // backslash, a q or the closing quote. A word starting with a to f straight after an escape
    // would change the character.
    const AnsiString text = AnsiString(f.Name) + " " + std::to_string(f.Size) +
                            "pt: The quick brown fox \x80 \xE9\xE8\xFC \x93quoted\x94";
    c->TextOut(10, y, text);
    y += c->TextHeight(text) + 2;
  }
  c->Font->SetName("Symbol");
  c->Font->SetSize(12);
  c->Font->SetStyle({});
  c->TextOut(10, y, "abgdp Symbol: \xA5 \xB1 \xD6 \xE5");
  y += 22;
  // With a clear brush the text is drawn without filling the box behind it.
  c->Brush->SetStyle(bsClear);
  c->Font->SetName("Arial");
  c->Font->SetColor(clRed);
  c->TextOut(10, y, "Transparent red text over the background");
}

// Draws six columns 70 pixels apart, one per edge kind, with the BF_SOFT variant on top and the
// plain one 30 pixels below it, then a captioned box underneath.
void Edges(TCanvas* c, int x, int y) {
  const unsigned edges[] = {EDGE_RAISED,     EDGE_SUNKEN, BDR_RAISEDINNER,
                            BDR_SUNKENOUTER, EDGE_ETCHED, EDGE_BUMP};
  for (unsigned e : edges) {
    TRect r(x, y, x + 60, y + 24);
    DrawEdge(c, &r, e, BF_RECT | BF_MIDDLE | BF_SOFT);
    TRect r2(x, y + 30, x + 60, y + 54);
    DrawEdge(c, &r2, e, BF_RECT | BF_MIDDLE);
    x += 70;
  }
  c->Brush->SetStyle(bsClear);
  c->Font->SetName("MS Sans Serif");
  c->Font->SetSize(8);
  c->Font->SetColor(clBtnText);
  // The loop has moved x on by 6 * 70 = 420, so subtracting 420 returns to the first column: from
  // 10 to 430 and back to 10.
  TRect r(x - 420, y + 60, x - 300, y + 100);
  // Without BF_ADJUST, DrawEdge leaves r as it was, so the text below is laid out in the whole
  // box, border included.
  DrawEdge(c, &r, EDGE_RAISED, BF_RECT | BF_MIDDLE | BF_SOFT);
  DrawText(c, "&Caption wraps into two lines", -1, &r, DT_CENTER | DT_WORDBREAK);
}

void Shapes(TCanvas* c, int x, int y) {
  c->Brush->SetColor(clYellow);
  c->Pen->SetColor(clNavy);
  c->Rectangle(x, y, x + 50, y + 40);
  c->Brush->SetColor(clAqua);
  c->Ellipse(x + 60, y, x + 120, y + 40);
  const TPoint tri[] = {{x + 130, y + 40}, {x + 160, y}, {x + 190, y + 40}};
  c->Brush->SetColor(clLime);
  c->Polygon(tri);
  c->Pen->SetWidth(3);
  c->Pen->SetColor(clPurple);
  c->MoveTo(x + 200, y);
  c->LineTo(x + 260, y + 40);
  // Back to one pixel before the dotted style, since GDI draws dotted pens only at that width.
  c->Pen->SetWidth(1);
  c->Pen->SetStyle(psDot);
  c->MoveTo(x + 200, y + 40);
  c->LineTo(x + 260, y);
  c->Pen->SetStyle(psSolid);
  // Nested ellipses shrink towards the middle while the colour runs from red to blue. At i = 0 the
  // box is 80 by 40; at i = 50 it runs from x + 295 to x + 325 with no height left. Integer
  // division makes the sides move in every second step.
  for (int i = 0; i <= 50; ++i) {
    // An outline would draw a ring around each step and break up the gradient.
    c->Pen->SetStyle(psClear);
    c->Brush->SetColor(RGB(255 - i * 5, 128, i * 5));
    c->Ellipse(x + 270 + i / 2, y + i * 2 / 5, x + 350 - i / 2, y + 40 - i * 2 / 5);
  }
  c->Pen->SetStyle(psSolid);
}

// Builds a strip of three 16-pixel cells, lets the image list cut it up, and draws the images in
// two rows, the lower one with the last argument of Draw turned off.
void Images(TCanvas* c, int x, int y) {
  TImageList list(nullptr, 16, 16);
  TBitmap strip(48, 16);
  strip.Canvas()->Brush->SetColor(clOlive);
  strip.Canvas()->FillRect({0, 0, 48, 16});
  const TColor colors[] = {clRed, clBlue, clGreen};
  for (int i = 0; i < 3; ++i) {
    strip.Canvas()->Brush->SetColor(colors[i]);
    strip.Canvas()->Pen->SetColor(clBlack);
    // Each disc stays a pixel inside its cell, so nothing spills into the neighbouring image and
    // the corners keep the olive background.
    strip.Canvas()->Ellipse(i * 16 + 1, 1, i * 16 + 15, 15);
  }
  list.AddMasked(&strip, clDefault);
  for (int i = 0; i < list.Count(); ++i) {
    list.Draw(c, x + i * 20, y, i);
    list.Draw(c, x + i * 20, y + 20, i, false);
  }
  // Stretched to 80 by 40 below, each pixel becomes a 10 by 10 block. The largest components are 7
  // * 32 = 224 and 3 * 64 = 192, so none passes 255.
  TBitmap small(8, 4);
  for (int yy = 0; yy < 4; ++yy)
    for (int xx = 0; xx < 8; ++xx) small.Canvas()->SetPixel(xx, yy, RGB(xx * 32, yy * 64, 128));
  c->StretchDraw({x + 70, y, x + 150, y + 40}, &small);
}

}  // namespace

int main(int argc, char** argv) {
  const char* out = argc > 1 ? argv[1] : "graphics-sample.png";
  TBitmap sheet(640, 480);
  TCanvas* c = sheet.Canvas();
  c->Brush->SetColor(clBtnFace);
  c->FillRect({0, 0, 640, 480});
  c->Brush->SetColor(clWindow);
  c->FillRect({5, 5, 635, 250});
  Text(c, 8);
  // Text leaves the brush clear, so it is made solid again before the edges are drawn.
  c->Brush->SetStyle(bsSolid);
  Edges(c, 10, 260);
  Shapes(c, 10, 420);
  Images(c, 450, 360);
  try {
    // The sheet is written before the enlargement, so it is already on disk if the second file
    // fails.
    SavePng(sheet, out);
    if (argc > 2) {
      // A four-times enlargement of the edges and the first lines of text, to check pixels.
      TBitmap part(160, 100), zoom(640, 400);
      // The 160 by 100 cut starts 5 pixels above the edges, which begin at y = 260, and takes in
      // the first two columns whole. Exactly four times that size is 640 by 400, so every pixel
      // becomes an even square.
      part.Canvas()->CopyRect({0, 0, 160, 100}, c, {0, 255, 160, 355});
      zoom.Canvas()->StretchDraw({0, 0, 640, 400}, &part);
      SavePng(zoom, argv[2]);
    }
  } catch (const Exception& e) {
    std::fprintf(stderr, "%s\n", e.Message().c_str());
    return 1;
  }
  return 0;
}
