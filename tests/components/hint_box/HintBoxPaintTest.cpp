// Painting the hint box onto a foreign canvas: frame, shadow, formatted and plain lines,
// colours and stretching, read back as pixels and through the run hook.
#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>

#include "components/hint_box/HintBox.h"

namespace {

const TColor InfoBk = ColorToRGB(clInfoBk);
const TColor Gray = RGB(128, 128, 128);

struct TRun {
  TRect Rect;
  int Size;  // points the run's image was rendered at
  AnsiString Face;
  TColor Color;
};

// A box without a parent that paints into a bitmap of its own size; the run hook records the
// runs instead of drawing them unless DrawRuns is set.
class HintBoxPaint : public ::testing::Test {
 protected:
  HintBoxPaint() : Box(nullptr) {
    Target.SetSize(Box.Width(), Box.Height());
    Box.SetCanvas(Target.Canvas());
    Box.OnDrawRun = [this](TCanvas* Canvas, const TRect& Rect, TBitmap* Image) {
      const TFont& f = *Image->Canvas()->Font;
      Runs.push_back({Rect, f.Size(), f.Name(), f.Color()});
      if (DrawRuns) Canvas->StretchDraw(Rect, Image);
    };
  }

  void SetLines(std::initializer_list<AnsiString> Lines) {
    TStringList list;
    for (const AnsiString& l : Lines) list.Add(l);
    Runs.clear();
    Box.SetLines(&list);
  }
  // Paints anew into a fresh target of the box's size.
  void PaintFresh() {
    Target.SetSize(0, 0);
    Target.SetSize(Box.Width(), Box.Height());
    Runs.clear();
    Box.Paint();
  }
  TColor Pixel(int X, int Y) { return PixelToColor(Target.ScanLine(Y)[X]); }
  // Pixels of the target inside R that differ from Color.
  int CountNot(const TRect& R, TColor Color) {
    int n = 0;
    for (int y = R.Top; y < R.Bottom; ++y)
      for (int x = R.Left; x < R.Right; ++x) n += Pixel(x, y) != Color;
    return n;
  }
  // Text extents in the default font at a size and style.
  static TSize Extent(const AnsiString& Text, int Size = 8, TFontStyles Style = {}) {
    TBitmap b(1, 1);
    b.Canvas()->Font->SetSize(Size);
    b.Canvas()->Font->SetStyle(Style);
    return b.Canvas()->TextExtent(Text);
  }

  THTMLHintBox Box;
  TBitmap Target;
  std::vector<TRun> Runs;
  bool DrawRuns = false;
};

}  // namespace

TEST_F(HintBoxPaint, ANewBoxIsAnOutlinedInfoColouredSquare) {
  EXPECT_EQ(Box.Width(), 200);
  EXPECT_EQ(Box.Height(), 200);
  Box.Paint();
  for (int i = 0; i < 200; ++i) {
    EXPECT_EQ(Pixel(i, 0), clBlack);
    EXPECT_EQ(Pixel(i, 199), clBlack);
    EXPECT_EQ(Pixel(0, i), clBlack);
    EXPECT_EQ(Pixel(199, i), clBlack);
  }
  EXPECT_EQ(CountNot({1, 1, 199, 199}, InfoBk), 0);
  EXPECT_TRUE(Runs.empty());
}

TEST_F(HintBoxPaint, ShadowSizeGrowsTheControlAndKeepsTheBox) {
  Box.SetShadowSize(5);
  EXPECT_EQ(Box.Width(), 205);
  EXPECT_EQ(Box.Height(), 205);
  PaintFresh();
  EXPECT_EQ(CountNot({5, 200, 205, 205}, Gray), 0);  // below the box
  EXPECT_EQ(CountNot({200, 5, 205, 200}, Gray), 0);  // right of it
  EXPECT_EQ(Pixel(199, 199), clBlack);               // the box's own corner
  EXPECT_EQ(CountNot({1, 1, 199, 199}, InfoBk), 0);
  // The corner squares keep the image's initial white.
  EXPECT_EQ(CountNot({200, 0, 205, 5}, clWhite), 0);
  EXPECT_EQ(CountNot({0, 200, 5, 205}, clWhite), 0);

  Box.SetShadowSize(5);
  Box.SetShadowSize(-1);
  EXPECT_EQ(Box.Width(), 205);
  EXPECT_EQ(Box.ShadowSize(), 5);
  Box.SetShadowSize(2);
  EXPECT_EQ(Box.Width(), 202);
  // A smaller shadow never takes the size below 0.
  Box.SetWidth(1);
  Box.SetHeight(0);
  Box.SetShadowSize(0);
  EXPECT_EQ(Box.Width(), 0);
  EXPECT_EQ(Box.Height(), 0);
  EXPECT_EQ(Box.ShadowSize(), 0);
}

TEST_F(HintBoxPaint, LinesAreLaidOutByAlignmentAndAdvanceByTheFontTheyLeave) {
  const TSize word = Extent("word");
  const int o8 = Extent("O").cy, o24 = Extent("O", 24).cy;
  SetLines({"word<CENTER>word<RIGHT>word", "", "<H6>big", "after"});
  PaintFresh();
  ASSERT_EQ(Runs.size(), 5u);
  EXPECT_EQ(Runs[0].Rect, TRect(4, 1, 4 + word.cx, 1 + word.cy));
  EXPECT_EQ(Runs[1].Rect.Left, (200 - 4 - word.cx) / 2 + 4 - 4);
  EXPECT_EQ(Runs[1].Rect.Top, o8 + 1);
  EXPECT_EQ(Runs[2].Rect.Right, 200 - 4);
  EXPECT_EQ(Runs[2].Rect.Top, 2 * o8 + 1);
  // The empty line advances by "O" at the Font's size, the H6 line by "O" at 24 points.
  EXPECT_EQ(Runs[3].Rect.Top, 4 * o8 + 1);
  EXPECT_EQ(Runs[3].Size, 24);
  EXPECT_EQ(Runs[4].Rect.Top, 4 * o8 + o24 + 1);
  EXPECT_EQ(Runs[4].Size, 8);  // the size starts from the Font's at every line
}

TEST_F(HintBoxPaint, TagsOnlyLinesTakeNoRoomButTakeEffect) {
  SetLines({"<B><RED>", "<FONT courier>", "text", "<XY>"});
  PaintFresh();
  ASSERT_EQ(Runs.size(), 2u);
  EXPECT_EQ(Runs[0].Rect.Top, 1);
  EXPECT_EQ(Runs[0].Color, clRed);
  EXPECT_EQ(Runs[0].Face, "COURIER");
  EXPECT_GT(Runs[1].Rect.Top, 1);  // "<XY>" alone is no tags-only line: drawn as text
  SetLines({"<B><XY>"});
  PaintFresh();
  ASSERT_EQ(Runs.size(), 1u);
  EXPECT_EQ(Runs[0].Rect.TopLeft(), TPoint(-1, 0));  // drawn at (-1, -1)
}

TEST_F(HintBoxPaint, BackgroundTagRepaintsInTheRequestedColour) {
  DrawRuns = true;
  SetLines({"<BGCOLOR lime>text"});
  EXPECT_EQ(Box.Color(), clLime);
  PaintFresh();
  EXPECT_EQ(Runs.size(), 1u);  // one pass: the colour already is the requested one
  EXPECT_EQ(Pixel(2, 2), clLime);
  EXPECT_EQ(Pixel(150, 100), clLime);

  // An assignment lasts past the next paint when no tag asks otherwise...
  SetLines({"text"});
  Box.SetColor(clAqua);
  PaintFresh();
  EXPECT_EQ(Box.Color(), clAqua);
  EXPECT_EQ(Pixel(150, 100), clAqua);
  // ... and a tag wins again at the next paint: two passes, the second in the new colour.
  SetLines({"<BGCOLOR 255>text"});
  EXPECT_EQ(Box.Color(), clRed);
  Runs.clear();
  Box.SetColor(clAqua);  // paints at once
  EXPECT_EQ(Runs.size(), 2u);
  EXPECT_EQ(Box.Color(), clRed);
  EXPECT_EQ(Pixel(150, 100), clRed);
}

TEST_F(HintBoxPaint, TheFirstPaintOfATextGivesThePixelsOfEveryLaterOne) {
  DrawRuns = true;
  SetLines({"before any face", "<FONT courier><BGCOLOR silver>mono"});  // paints, twice
  ASSERT_EQ(Runs.size(), 4u);
  EXPECT_EQ(Runs[0].Face, Runs[2].Face);
  const std::vector<std::uint32_t> first(Target.PixelData().begin(), Target.PixelData().end());
  PaintFresh();  // one pass
  ASSERT_EQ(Runs.size(), 2u);
  const std::vector<std::uint32_t> later(Target.PixelData().begin(), Target.PixelData().end());
  EXPECT_TRUE(first == later);
}

TEST_F(HintBoxPaint, APaintOnAForeignCanvasDrawsWhileHiddenAndTheOwnCanvasComesBack) {
  Box.SetVisible(false);
  Box.Paint();
  EXPECT_EQ(Pixel(0, 0), clBlack);
  EXPECT_EQ(Pixel(100, 100), InfoBk);
  // The canvas is kept until it is set back; a null canvas is the own one again.
  TBitmap other(300, 300);
  Box.SetCanvas(other.Canvas());
  Box.SetShadowColor(clRed);  // setters paint at once
  EXPECT_EQ(PixelToColor(other.ScanLine(100)[100]), InfoBk);
  Box.SetCanvas(nullptr);
  Box.SetShadowColor(clBlue);
  EXPECT_EQ(PixelToColor(other.ScanLine(1)[1]), InfoBk);
}

TEST_F(HintBoxPaint, PlainLinesWrapAtBlanksAndStopAtTheRowLimit) {
  const AnsiString row = "<B>aa bbb";
  const int rowHeight = Extent("O").cy;
  // Room for "<B>aa bbb " but not for the next character, and for two rows but not three.
  const int usable = Extent(row + " ").cx + 1;
  ASSERT_LT(usable, Extent(row + " <").cx);
  Box.SetHTMLFormatting(false);
  Box.SetBounds(0, 0, usable + 4, 4 + 3 * rowHeight);
  SetLines({row + " " + row + " " + row});
  PaintFresh();
  EXPECT_TRUE(Runs.empty());

  TBitmap expected(Box.Width(), Box.Height());
  TCanvas& c = *expected.Canvas();
  c.Brush->SetColor(clInfoBk);
  c.Rectangle(0, 0, Box.Width(), Box.Height());
  c.Font->SetColor(clWindowText);
  c.TextOut(4, 4, row);  // the tag is drawn as written; the blank at the break is dropped
  c.TextOut(4, 4 + rowHeight, row);
  EXPECT_TRUE(std::equal(Target.PixelData().begin(), Target.PixelData().end(),
                         expected.PixelData().begin()));
  // An empty line takes a row without drawing; what no longer fits is not drawn.
  SetLines({"", "x", "y", "z"});
  PaintFresh();
  c.Rectangle(0, 0, Box.Width(), Box.Height());
  c.TextOut(4, 4 + rowHeight, "x");
  EXPECT_TRUE(std::equal(Target.PixelData().begin(), Target.PixelData().end(),
                         expected.PixelData().begin()));
}

TEST_F(HintBoxPaint, APlainCharacterWiderThanTheRowTakesARowOfItsOwn) {
  Box.SetHTMLFormatting(false);
  Box.SetBounds(0, 0, 10, 200);  // a usable row of 6 pixels
  ASSERT_GT(Extent("W").cx, 6);
  ASSERT_LE(Extent("i").cx, 6);
  SetLines({"WWiW"});
  PaintFresh();
  const int rowHeight = Extent("O").cy;
  // Four rows, W, W, i and W, the wide ones clipped inside the outline.
  for (int row = 0; row < 4; ++row)
    EXPECT_GT(CountNot({1, 4 + row * rowHeight, 9, 4 + (row + 1) * rowHeight}, InfoBk), 0)
        << "row " << row;
  EXPECT_EQ(CountNot({1, 4 + 4 * rowHeight, 9, 199}, InfoBk), 0);
  EXPECT_EQ(CountNot({9, 0, 10, 200}, clBlack), 0);  // the outline stays
}

TEST_F(HintBoxPaint, StretchingScalesShadowMarginAndRuns) {
  SetLines({"text"});
  Box.SetShadowSize(10);
  Box.SetBounds(0, 0, 200, 200);
  const TSize text = Extent("text");
  Box.FixToStretch(true);
  Box.SetBounds(0, 0, 400, 100);
  PaintFresh();
  ASSERT_EQ(Runs.size(), 1u);
  EXPECT_EQ(Runs[0].Rect, TRect(8, 1, 8 + 2 * text.cx, 1 + text.cy / 2));
  // The shadow doubles with the width: the box ends at 380, the shadow starts at 20.
  EXPECT_EQ(Pixel(379, 50), clBlack);
  EXPECT_EQ(Pixel(390, 50), Gray);
  EXPECT_EQ(Pixel(390, 19), clWhite);
  EXPECT_EQ(Pixel(19, 90), clWhite);
  EXPECT_EQ(Pixel(20, 90), Gray);
}

TEST_F(HintBoxPaint, StretchingOffAfterAShrinkDrawsTheContentShrunk) {
  SetLines({"text", "more"});
  const TSize text = Extent("text");
  const int o = Extent("O").cy;
  Box.FixToStretch(true);
  Box.SetBounds(0, 0, 100, 100);
  Box.FixToStretch(false);
  PaintFresh();
  ASSERT_EQ(Runs.size(), 2u);
  EXPECT_EQ(Runs[0].Rect, TRect(2, 1, 2 + text.cx / 2, 1 + text.cy / 2));
  EXPECT_EQ(Runs[1].Rect.Top, o / 2 + 1);  // half its y position
  // After a growth instead the factors stay 1.
  Box.FixToStretch(true);
  Box.SetBounds(0, 0, 300, 300);
  Box.FixToStretch(false);
  PaintFresh();
  EXPECT_EQ(Runs[0].Rect, TRect(4, 1, 4 + text.cx, 1 + text.cy));
}

TEST_F(HintBoxPaint, StretchingOffAtZeroSizeKeepsTheFactor) {
  SetLines({"text"});
  const TSize text = Extent("text");
  Box.FixToStretch(true);
  Box.SetBounds(0, 0, 0, 100);
  Box.FixToStretch(false);  // width 0: the horizontal factor stays 1
  Box.SetBounds(0, 0, 200, 100);
  PaintFresh();
  ASSERT_EQ(Runs.size(), 1u);
  EXPECT_EQ(Runs[0].Rect, TRect(4, 1, 4 + text.cx, 1 + text.cy / 2));
}

// Stretched from a 1 x 1 reference to the widest control, a long line's runs are wider than an
// int counts: widths and positions stop at its limit instead of wrapping round (the centred
// line's offset too, which the sanitizer build checks).
TEST_F(HintBoxPaint, StretchedFarBeyondItsReferenceTheRunsStayInOrder) {
  const AnsiString word(400, 'w');
  AnsiString words;
  for (int i = 0; i < 100; ++i) words += word + "<B>";
  SetLines({words, "<CENTER>" + words});
  Box.SetBounds(0, 0, 1, 1);
  Box.FixToStretch(true);
  Box.SetBounds(0, 0, kMaxControlSize, 2);
  EXPECT_EQ(Box.TextExtentEx(words).cx, INT_MAX);
  PaintFresh();
  ASSERT_GE(Runs.size(), 100u);
  EXPECT_EQ(Runs[0].Rect.Left, 4 * kMaxControlSize);
  for (size_t i = 1; i < 100; ++i) EXPECT_GE(Runs[i].Rect.Left, Runs[i - 1].Rect.Right) << i;
  EXPECT_EQ(Runs[99].Rect.Left, INT_MAX);
}

TEST_F(HintBoxPaint, AClassLibraryFailureEndsTheFormattedPassQuietly) {
  DrawRuns = true;
  SetLines({"one", "two", "three"});
  auto record = Box.OnDrawRun;
  Box.OnDrawRun = [&](TCanvas* C, const TRect& R, TBitmap* Image) {
    record(C, R, Image);
    if (Runs.size() == 2) throw EInvalidGraphic("no room for the run");
  };
  PaintFresh();  // returns normally; what was drawn stays and the image reaches the canvas
  EXPECT_EQ(Runs.size(), 2u);
  EXPECT_EQ(Pixel(0, 0), clBlack);
  EXPECT_GT(CountNot({4, 1, 100, Runs[1].Rect.Bottom}, InfoBk), 0);
}

TEST_F(HintBoxPaint, AnyOtherFailureLeavesTheBoxReadyToPaintAgain) {
  SetLines({"text"});
  Box.OnDrawRun = [](TCanvas*, const TRect&, TBitmap*) { throw std::runtime_error("hook"); };
  EXPECT_THROW(Box.Paint(), std::runtime_error);
  // The paint flag and the drawing canvas are back: the next paint reaches the canvas.
  Box.OnDrawRun = nullptr;
  PaintFresh();
  EXPECT_EQ(Pixel(0, 0), clBlack);
  EXPECT_EQ(Pixel(100, 150), InfoBk);
}
