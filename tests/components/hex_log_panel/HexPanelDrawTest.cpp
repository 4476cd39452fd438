// The pixels of drawn log lines: the white prefix field, the cells in their two colours by the
// parity of the position, the separator over first lines only, and a selected line.
#include "HexPanelHost.h"

namespace {

constexpr TColor kTextOdd = 12312063, kTextEven = 10932991;
constexpr TColor kHexOdd = 13233660, kHexEven = 11461627;

class HexPanelDraw : public HexPanelTest {
 protected:
  void SetUp() override {
    HexPanelTest::SetUp();
    panel->SetMaxChars(10);
    // Three lines: 10, 10 and 5 bytes; the last line's cells from position 26 on stay empty.
    panel->Add("P", AnsiString(25, 'x'));
    Pump();
    w = panel->CharWidth();
    h = panel->ListBox()->ItemHeight();
  }
  // The colour in the middle of character column Col of line Line (client coordinates of the
  // list; its border is 2 pixels).
  TColor At(int Col, int Line, int Dy = -1) {
    if (Dy < 0) Dy = h / 2;
    auto picture = Picture(panel->ListBox());
    return picture->Canvas()->Pixels(2 + Col * w + w / 2 - scroll, 2 + Line * h + Dy) & 0xFFFFFF;
  }
  int w = 0, h = 0, scroll = 0;
};

TEST_F(HexPanelDraw, TextCells) {
  EXPECT_EQ(At(20, 0), clWhite) << "the separating space of the field";
  EXPECT_EQ(At(5, 1), clWhite) << "a continuation line's field";
  for (int col : {26, 27, 28, 31, 32, 60, 100}) {
    EXPECT_EQ(At(col, 2), col % 2 ? kTextOdd : kTextEven) << col;
    if (col > 30) {
      EXPECT_EQ(At(col, 1), col % 2 ? kTextOdd : kTextEven) << col;
    }
  }
  // The separator runs along the top of the entry's first line only.
  for (int col : {3, 40}) {
    EXPECT_EQ(At(col, 0, 0), clBlack) << col;
    EXPECT_NE(At(col, 1, 0), clBlack) << col;
    EXPECT_NE(At(col, 2, 0), clBlack) << col;
  }
}

TEST_F(HexPanelDraw, HexCells) {
  Click(panel->BHex(), 5, 5);
  // Cells of three characters from column 21: the fifth byte's cell (columns 33 to 35) holds
  // text, the sixth (36 to 38) is empty on the last line.
  for (int cell = 5; cell < 30; ++cell) {
    const int i = 21 + 3 * cell;
    for (int col = i; col < i + 3; ++col)
      EXPECT_EQ(At(col, 2), i % 2 ? kHexOdd : kHexEven) << "cell " << cell << " col " << col;
  }
  EXPECT_EQ(At(20, 2), clWhite);
  EXPECT_EQ(At(40, 0, 0), clBlack);
  EXPECT_NE(At(40, 1, 0), clBlack);
  // The digits stand centred in their cell: the second line's first cell, drawn alone.
  auto picture = Picture(panel->ListBox());
  TBitmap cell;
  cell.SetSize(3 * w, h);
  TCanvas* c = cell.Canvas();
  c->Font->Assign(panel->ListBox()->Font());
  c->Brush->SetColor(kHexOdd);
  c->FillRect(TRect(0, 0, 3 * w, h));
  c->TextOut((3 * w - c->TextWidth("78")) / 2, 0, "78");
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < 3 * w; ++x)
      ASSERT_EQ(picture->Canvas()->Pixels(2 + 21 * w + x, 2 + h + y), c->Pixels(x, y))
          << x << "," << y;
}

// The item rectangles move with the horizontal position, and the cells reach the extent.
TEST_F(HexPanelDraw, ScrolledSideways) {
  TListBox* list = panel->ListBox();
  panel->SetWidth(150);
  list->Perform(WM_HSCROLL, MAKEWPARAM(SB_BOTTOM, 0), 0);
  Pump();
  scroll = list->HorzPosition();
  ASSERT_GT(scroll, 0);
  EXPECT_EQ(At(30, 2), kTextEven);
  const int lastCol = list->HorizontalExtent() / w - 1;
  EXPECT_EQ(At(lastCol, 2), lastCol % 2 ? kTextOdd : kTextEven);
}

TEST_F(HexPanelDraw, SelectedLineIsPlainText) {
  TListBox* list = panel->ListBox();
  list->SetItemIndex(0);
  Pump();
  const TColor highlight = ColorToRGB(clHighlight) & 0xFFFFFF;
  for (int col : {20, 35, 60}) EXPECT_EQ(At(col, 0), highlight) << col;
  EXPECT_EQ(At(40, 0, 0), highlight) << "no separator";
  EXPECT_EQ(At(60, 1), kTextEven) << "the other lines keep their cells";
  // The text starts one pixel right of the item's left edge.
  auto selected = Picture(list);
  const int width = list->ClientWidth();
  auto plain = std::make_unique<TBitmap>();
  plain->SetSize(width, h);
  plain->Canvas()->Font->Assign(list->Font());
  plain->Canvas()->Font->SetColor(clHighlightText);
  plain->Canvas()->Brush->SetColor(clHighlight);
  plain->Canvas()->FillRect(TRect(0, 0, width, h));
  plain->Canvas()->TextOut(1, 0, list->Items()->Strings(0));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < width; ++x)
      ASSERT_EQ(selected->Canvas()->Pixels(2 + x, 2 + y), plain->Canvas()->Pixels(x, y))
          << x << "," << y;
}

}  // namespace
