// Measuring and drawing display lines run by run, read back through the run-drawing hook.
#include <gtest/gtest.h>

#include "components/hint_box/HintRuns.h"

using namespace hint_runs;

namespace {

// Copies taken by value while the hook runs, so a test can compare them after the drawing call has
// returned. Rect is the target on the surface; Image is the bitmap's size before it is stretched
// there.
struct TRunRecord {
  TRect Rect;
  TSize Image;
  int Size = 0;  // points the image was rendered at
  TColor Color = clBlack;
  TFontStyles Style;
  AnsiString Face;
  TColor Back = clBlack;
};

// A drawing canvas on a plain bitmap with a box's drawing state, recording every run.
class RunsTest : public ::testing::Test {
 protected:
  RunsTest() : Surface(200, 200) {
    Hook = [this](TCanvas*, const TRect& Rect, TBitmap* Image) {
      const TCanvas& c = *Image->Canvas();
      Records.push_back({Rect,
                         {Image->Width(), Image->Height()},
                         c.Font->Size(),
                         c.Font->Color(),
                         c.Font->Style(),
                         c.Font->Name(),
                         c.Brush->Color()});
    };
  }

  // Built anew for each call, so changing a fixture field beforehand is enough to affect the next
  // one. It also carries results back: tests read the changed MarkupBack and ScaleX from the
  // fixture's own fields.
  THintRunContext Context() {
    return {Surface.Canvas(), MarkupBack, Alignment, Stretch, RefWidth, RefHeight,
            ScaleX,           ScaleY,     Width,     Height,  FontSize, Hook};
  }

  // Width and height of Text in Surface's font with the given size and style.
  TSize Extent(const AnsiString& Text, int Size, TFontStyles Style = {}) {
    // Measures on a bitmap of its own, because Surface's font carries its state from one call to
    // the next and must not be disturbed. The face is copied along, so after a FONT tag this
    // measures in the new face.
    TBitmap b(1, 1);
    b.Canvas()->Font->Assign(Surface.Canvas()->Font);
    b.Canvas()->Font->SetSize(Size);
    b.Canvas()->Font->SetStyle(Style);
    return b.Canvas()->TextExtent(Text);
  }

  TBitmap Surface;
  TColor MarkupBack = clInfoBk;
  int Alignment = 0;
  bool Stretch = false;
  // The same as Width and Height below, so the stretch factors are 1 until a test changes one of
  // the pairs.
  int RefWidth = 200, RefHeight = 200;
  double ScaleX = 1.0, ScaleY = 1.0;
  int Width = 200, Height = 200;
  int FontSize = 8;
  TDrawRunEvent Hook;
  std::vector<TRunRecord> Records;
};

}  // namespace

TEST_F(RunsTest, ALineWithoutTagsIsOneRunAtItsNaturalSize) {
  const AnsiString text = "Hello, world";
  const TSize e = Extent(text, 8);
  const TSize measured = TextExtentEx(Context(), text);
  EXPECT_EQ(measured.cx, e.cx);
  // The height comes from the letter O at 8 points and not from the text itself.
  EXPECT_EQ(measured.cy, Extent("O", 8).cy);
  TextOutEx(Context(), 4, 10, text);
  ASSERT_EQ(Records.size(), 1u);
  // The run lands one pixel below the Y asked for: 10 becomes 11. The other expected rectangles
  // include the same pixel.
  EXPECT_EQ(Records[0].Rect, TRect(4, 11, 4 + e.cx, 11 + e.cy));
  EXPECT_EQ(Records[0].Size, 8);  // an exact hit of the size search
  EXPECT_EQ(Records[0].Image, e);
}

TEST_F(RunsTest, RunsAdvanceByTheirWidthsInTheFontOfEachRun) {
  const AnsiString line = "ab<B>cd<H6>ef</B>gh";
  // Expected widths by the tags in force: H6 means 24 points and leaves bold on, while the closing
  // B tag ends bold but keeps the 24 points for the last run.
  const int ab = Extent("ab", 8).cx, cd = Extent("cd", 8, {fsBold}).cx,
            ef = Extent("ef", 24, {fsBold}).cx, gh = Extent("gh", 24).cx;
  Surface.Canvas()->Font->SetSize(8);
  EXPECT_EQ(TextExtentEx(Context(), line), TSize(ab + cd + ef + gh, Extent("O", 8).cy));
  // Measuring leaves the font at the control's size, unchanged otherwise.
  EXPECT_EQ(Surface.Canvas()->Font->Size(), 8);
  EXPECT_TRUE(Surface.Canvas()->Font->Style().Empty());

  TextOutEx(Context(), 10, 0, line);
  ASSERT_EQ(Records.size(), 4u);
  EXPECT_EQ(Records[0].Rect.Left, 10);
  EXPECT_EQ(Records[1].Rect.Left, 10 + ab);
  EXPECT_EQ(Records[2].Rect.Left, 10 + ab + cd);
  EXPECT_EQ(Records[3].Rect.Left, 10 + ab + cd + ef);
  EXPECT_EQ(Records[1].Style, TFontStyles{fsBold});
  EXPECT_EQ(Records[3].Style, TFontStyles{});
  // The size change mid-line: the runs after it are as high as 24-point text.
  EXPECT_EQ(Records[1].Rect.Height(), Extent("cd", 8).cy);
  EXPECT_EQ(Records[2].Rect.Height(), Extent("ef", 24).cy);
  EXPECT_EQ(Records[2].Size, 24);
  // The tags stay in force after the line.
  EXPECT_EQ(Surface.Canvas()->Font->Size(), 24);
}

TEST_F(RunsTest, TheMeasuredHeightIsThe8PointProbeWhateverTheTags) {
  FontSize = 12;
  // H9 makes the text larger and so wider, yet only the cy values are compared, and these must
  // agree.
  EXPECT_EQ(TextExtentEx(Context(), "<H9>big").cy, TextExtentEx(Context(), "small").cy);
  EXPECT_EQ(TextExtentEx(Context(), "x").cy, Extent("O", 8).cy);
  // Measuring puts the font at FontSize, so neither the H9 tag nor the 8 points of the probe
  // remain.
  EXPECT_EQ(Surface.Canvas()->Font->Size(), 12);
  ScaleY = 2.0;
  // The scale divides the height in whole pixels, so a probe 13 high would give 6.
  EXPECT_EQ(TextExtentEx(Context(), "x").cy, Extent("O", 8).cy / 2);
}

TEST_F(RunsTest, AColourTagColoursTheRunsAfterItAndCarriesOn) {
  TextExtentEx(Context(), "a<RED>b");
  TextOutEx(Context(), 0, 0, "a<RED>b");
  TextExtentEx(Context(), "c");
  TextOutEx(Context(), 0, 20, "c");
  ASSERT_EQ(Records.size(), 3u);
  // The first run is still in the window text colour although the same line was measured before,
  // so measuring does not leave the tag's red behind. Drawing does, which is why the later line is
  // red from its start.
  EXPECT_EQ(Records[0].Color, clWindowText);
  EXPECT_EQ(Records[1].Color, clRed);
  EXPECT_EQ(Records[2].Color, clRed);
  // Colour, face and style carry to the next line; the size is reset by its measuring.
  TextOutEx(Context(), 0, 0, "<FONT courier><B><H7>x");
  TextExtentEx(Context(), "y");
  TextOutEx(Context(), 0, 0, "y");
  // The tag names the face in lower case and the font receives it in capitals.
  EXPECT_EQ(Records.back().Face, "COURIER");
  EXPECT_EQ(Records.back().Style, TFontStyles{fsBold});
  EXPECT_EQ(Records.back().Rect.Height(), Extent("y", 8).cy);
}

TEST_F(RunsTest, AnUnknownTagIsDrawnAsTextWithWhatStandsBeforeIt) {
  const AnsiString line = "a<XY>b<B>c";
  TextOutEx(Context(), 0, 0, line);
  // The three runs are "a<XY>", "b" and "c". The unknown tag still ends a run, but its own
  // characters are kept in that run and count towards its width.
  ASSERT_EQ(Records.size(), 3u);
  EXPECT_EQ(Records[0].Image.cx, Extent("a<XY>", 8).cx);
  EXPECT_EQ(Records[1].Rect.Left, Extent("a<XY>", 8).cx);
  EXPECT_EQ(Records[1].Image.cx, Extent("b", 8).cx);
  EXPECT_EQ(Records[2].Style, TFontStyles{fsBold});
}

TEST_F(RunsTest, StylesAreASetAndAdjacentTagsDrawNothingBetweenThem) {
  // Two opening B tags are undone by one closing tag, since a style is either in the set or not
  // and openings are not counted. So x is plain.
  TextOutEx(Context(), 0, 0, "<B><B></B>x<I><U>y");
  ASSERT_EQ(Records.size(), 2u);  // the empty runs are not drawn
  EXPECT_EQ(Records[0].Style, TFontStyles{});
  EXPECT_EQ(Records[1].Style, (TFontStyles{fsItalic, fsUnderline}));
  EXPECT_EQ(Records[1].Rect.Left, Extent("x", 8).cx);
}

TEST_F(RunsTest, BackgroundTagsRequestTheBoxColourWhileMeasuring) {
  TextExtentEx(Context(), "a<BGCOLOR lime>b");
  EXPECT_EQ(MarkupBack, clLime);
  // A name that is no known colour gives black and does not keep the lime of the call before.
  TextExtentEx(Context(), "<BGCOLOR what>");
  EXPECT_EQ(MarkupBack, clBlack);
  // A number is taken as the colour value itself, sign included.
  TextExtentEx(Context(), "<BGCOLOR -5>");
  EXPECT_EQ(MarkupBack, -5);
  EXPECT_EQ(ColorToRGB(MarkupBack), 0);  // a system colour outside the table
}

TEST_F(RunsTest, TheImageTakesTheCanvasBrushAsBackground) {
  Surface.Canvas()->Brush->SetColor(clAqua);
  TextOutEx(Context(), 0, 0, "x");
  ASSERT_EQ(Records.size(), 1u);
  EXPECT_EQ(Records[0].Back, clAqua);
}

TEST_F(RunsTest, SizeSearchKeepsTheSizeMeasuredLast) {
  TBitmap image;
  TCanvas& c = *image.Canvas();
  // Sets the size before it measures, so it does not matter at which size the previous search left
  // this shared canvas.
  auto heightAt = [&](int size) {
    c.Font->SetSize(size);
    return c.TextHeight("I");
  };
  EXPECT_EQ(SearchRunSize(c, heightAt(8)), 8);    // 128, 64, 32, 16, 8: an exact hit
  EXPECT_EQ(SearchRunSize(c, heightAt(10)), 12);  // ..., 8, then 12 is measured last
  // Each size tried is too high, so every step goes down: 128 - 64 - 32 - 16 - 8 - 4 = 4, the
  // smallest result.
  EXPECT_EQ(SearchRunSize(c, 0), 4);
  // Each size tried is too low, so every step goes up: 128 + 64 + 32 + 16 + 8 + 4 = 252, the
  // largest result.
  EXPECT_EQ(SearchRunSize(c, 100000), 252);
  for (int h = 1; h < 60; ++h) {
    const int size = SearchRunSize(c, h);
    // Before the last step the size is a multiple of 8, and that step moves it by 4. A search
    // without an exact hit therefore ends on a size that leaves 4 when divided by 8, such as 12 or
    // 20.
    EXPECT_TRUE(heightAt(size) == h || size % 8 == 4) << "height " << h << " size " << size;
  }
}

TEST_F(RunsTest, ATenPointRunIsRenderedAtTwelveAndStretchedDown) {
  FontSize = 10;
  TextExtentEx(Context(), "ten");
  TextOutEx(Context(), 0, 0, "ten");
  ASSERT_EQ(Records.size(), 1u);
  EXPECT_EQ(Records[0].Size, 12);
  // The bitmap has the extent of 12-point text while the target below has that of 10-point text;
  // stretching makes up the difference, so positions still follow the size asked for.
  EXPECT_EQ(Records[0].Image, Extent("ten", 12));
  EXPECT_EQ(Records[0].Rect,
            TRect(TPoint(0, 1), TPoint(Extent("ten", 10).cx, 1 + Extent("ten", 10).cy)));
}

TEST_F(RunsTest, TargetRectanglesByAlignmentAndScale) {
  const TSize e = Extent("run", 8);
  // Y is divided by its scale before the one pixel is added: 30 / 2 + 1 = 16. X is not divided.
  // With alignment 1 or 2 and scale 2, a run 20 wide shrinks to 10 and moves right by 5, so it
  // spans 45 to 55.
  struct Case {
    int Alignment;
    double ScaleX, ScaleY;
    TRect Expected;  // for a run at (40, 30)
  } cases[] = {
      {0, 1.0, 1.0, {40, 31, 40 + e.cx, 31 + e.cy}},
      {1, 1.0, 1.0, {40, 31, 40 + e.cx, 31 + e.cy}},
      {2, 1.0, 1.0, {40, 31, 40 + e.cx, 31 + e.cy}},
      {0, 2.0, 2.0, {40, 16, 40 + e.cx / 2, 16 + e.cy / 2}},
      // Centred and right-aligned runs move right by half the width they lost.
      {1,
       2.0,
       2.0,
       {Trunc(40 + e.cx / 2 * 0.5), 16, Trunc(40 + e.cx / 2 + e.cx / 2 * 0.5), 16 + e.cy / 2}},
      {2,
       2.0,
       1.0,
       {Trunc(40 + e.cx / 2 * 0.5), 31, Trunc(40 + e.cx / 2 + e.cx / 2 * 0.5), 31 + e.cy}},
      {0, 0.5, 0.0, {40, 31, 40 + e.cx, 31 + e.cy}},  // factors below 1 count as 1
  };
  for (const Case& c : cases) {
    Records.clear();
    Alignment = c.Alignment;
    // Set again for each case, because a call may have changed the fields through the context.
    ScaleX = c.ScaleX;
    ScaleY = c.ScaleY;
    GebeTextAus(Context(), 40, 30, "run");
    ASSERT_EQ(Records.size(), 1u);
    EXPECT_EQ(Records[0].Rect, c.Expected) << "alignment " << c.Alignment << " scale " << c.ScaleX;
  }
  EXPECT_EQ(ScaleX, 1.0);  // normalised in place
  Records.clear();
  // Only alignments 0, 1 and 2 draw; another value gives no run at all.
  Alignment = 3;
  GebeTextAus(Context(), 40, 30, "run");
  EXPECT_TRUE(Records.empty());
}

TEST_F(RunsTest, RunsFarLeftOrAboveAreSkipped) {
  GebeTextAus(Context(), -1, -1, "x");
  GebeTextAus(Context(), -100, -100, "x");
  GebeTextAus(Context(), -101, 0, "x");
  GebeTextAus(Context(), 0, -101, "x");
  GebeTextAus(Context(), 0, 0, "");
  // The runs at -1 and at -100 are drawn. A coordinate of -101 on either axis is enough to skip a
  // run, and so is empty text.
  ASSERT_EQ(Records.size(), 2u);
  EXPECT_EQ(Records[0].Rect.TopLeft(), TPoint(-1, 0));
}

TEST_F(RunsTest, StretchingScalesWidthsHeightsAndAdvance) {
  Stretch = true;
  // Against the reference size of 200 x 200 this gives a factor of 2 across and one half down.
  Width = 400;
  Height = 100;
  const AnsiString line = "ab<B>cd";
  const int ab = Extent("ab", 8).cx, cd = Extent("cd", 8, {fsBold}).cx, h = Extent("ab", 8).cy;
  EXPECT_EQ(TextExtentEx(Context(), line), TSize(2 * ab + 2 * cd, Extent("O", 8).cy / 2));
  TextOutEx(Context(), 8, 10, line);
  ASSERT_EQ(Records.size(), 2u);
  // The start point (8, 10) is not scaled; only the run's size and the advance to the next run
  // are.
  EXPECT_EQ(Records[0].Rect, TRect(8, 11, 8 + 2 * ab, 11 + h / 2));
  EXPECT_EQ(Records[1].Rect, TRect(8 + 2 * ab, 11, 8 + 2 * ab + 2 * cd, 11 + h / 2));
}

TEST_F(RunsTest, WithoutAHookTheImageIsStretchedOntoTheCanvas) {
  Hook = nullptr;
  TCanvas& c = *Surface.Canvas();
  c.Brush->SetColor(clYellow);
  c.Font->SetColor(clBlue);
  TextOutEx(Context(), 5, 5, "<H4>Wide");
  // H4 means 14 points. The extent is taken after drawing, but Extent sets size and style itself,
  // so the tag left in Surface's font does not matter.
  const TSize e = Extent("Wide", 14);
  int yellow = 0, ink = 0;
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 200; ++x) {
      const TColor px = c.Pixels(x, y);
      // The rows start at 6 for a Y of 5, again one pixel down.
      const bool inside = x >= 5 && x < 5 + e.cx && y >= 6 && y < 6 + e.cy;
      if (!inside) {
        EXPECT_EQ(px, clWhite) << x << "," << y;
      }
      yellow += inside && px == clYellow;
      // Anything but yellow counts as ink, not just blue, since smoothing or stretching may mix
      // the two colours.
      ink += inside && px != clYellow;
    }
  EXPECT_GT(yellow, 0);
  EXPECT_GT(ink, 0);
}
