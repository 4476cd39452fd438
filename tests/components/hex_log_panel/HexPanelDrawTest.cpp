// The pixels of drawn log lines: the white prefix field, the cells in their two colours by the
// parity of the position, the separator over first lines only, and a selected line.
#include "HexPanelHost.h"

namespace {

constexpr TColor kHexOddColor = 13233660;
const std::uint32_t kTextOdd = ColorToPixel(12312063), kTextEven = ColorToPixel(10932991);
const std::uint32_t kHexOdd = ColorToPixel(kHexOddColor), kHexEven = ColorToPixel(11461627);
const std::uint32_t kWhite = ColorToPixel(clWhite), kBlack = ColorToPixel(clBlack);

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
  // The colour in the middle of character column Col of line Line, Dy pixels down (the middle
  // by default), as the list was last painted.
  std::uint32_t At(int Col, int Line, int Dy = -1) {
    if (Dy < 0) Dy = h / 2;
    return PaintedPixel(panel->ListBox(), Col * w + w / 2 - scroll, Line * h + Dy);
  }
  // The list's painted pixels from its client point (X, Y) on equal Reference's.
  void ExpectDrawnAs(TBitmap& Reference, int X, int Y) {
    for (int y = 0; y < Reference.Height(); ++y)
      for (int x = 0; x < Reference.Width(); ++x)
        ASSERT_EQ(PaintedPixel(panel->ListBox(), X + x, Y + y),
                  ColorToPixel(Reference.Canvas()->Pixels(x, y)))
            << x << "," << y;
  }
  int w = 0, h = 0, scroll = 0;
};

TEST_F(HexPanelDraw, TextCells) {
  EXPECT_EQ(At(20, 0), kWhite) << "the separating space of the field";
  EXPECT_EQ(At(5, 1), kWhite) << "a continuation line's field";
  for (int col : {26, 27, 28, 31, 32, 60, 100}) {
    EXPECT_EQ(At(col, 2), col % 2 ? kTextOdd : kTextEven) << col;
    if (col > 30) {
      EXPECT_EQ(At(col, 1), col % 2 ? kTextOdd : kTextEven) << col;
    }
  }
  // The separator runs along the top of the entry's first line only.
  for (int col : {3, 40}) {
    EXPECT_EQ(At(col, 0, 0), kBlack) << col;
    EXPECT_NE(At(col, 1, 0), kBlack) << col;
    EXPECT_NE(At(col, 2, 0), kBlack) << col;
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
  EXPECT_EQ(At(20, 2), kWhite);
  EXPECT_EQ(At(40, 0, 0), kBlack);
  EXPECT_NE(At(40, 1, 0), kBlack);
  // The digits stand centred in their cell: the second line's first cell, drawn alone.
  TBitmap cell;
  cell.SetSize(3 * w, h);
  TCanvas* c = cell.Canvas();
  c->Font->Assign(panel->ListBox()->Font());
  c->Brush->SetColor(kHexOddColor);
  c->FillRect(TRect(0, 0, 3 * w, h));
  c->TextOut((3 * w - c->TextWidth("78")) / 2, 0, "78");
  ExpectDrawnAs(cell, 21 * w, h);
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
  const std::uint32_t highlight = ColorToPixel(clHighlight);
  for (int col : {20, 35, 60}) EXPECT_EQ(At(col, 0), highlight) << col;
  EXPECT_EQ(At(40, 0, 0), highlight) << "no separator";
  EXPECT_EQ(At(60, 1), kTextEven) << "the other lines keep their cells";
  // The text starts one pixel right of the item's left edge.
  const int width = list->ClientWidth();
  auto plain = std::make_unique<TBitmap>();
  plain->SetSize(width, h);
  plain->Canvas()->Font->Assign(list->Font());
  plain->Canvas()->Font->SetColor(clHighlightText);
  plain->Canvas()->Brush->SetColor(clHighlight);
  plain->Canvas()->FillRect(TRect(0, 0, width, h));
  plain->Canvas()->TextOut(1, 0, list->Items()->Strings(0));
  ExpectDrawnAs(*plain, 0, 0);
}

}  // namespace
