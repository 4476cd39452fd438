// TLabel: sizing to its caption, alignment, top alignment over the client width, the virtual
// mouse methods a derived label relies on, and what it paints.
#include "platform/stdctrls/StdCtrls.h"
#include "tests/support/TestHost.h"

namespace {

class LabelTest : public ControlTest {};

TEST_F(LabelTest, AutoSizeFollowsCaptionAndFont) {
  auto* l = Make<TLabel>(10, 10, 5, 5);
  l->SetCaption("0");
  const int narrow = l->Width();
  const int lineHeight = l->Height();
  EXPECT_GT(narrow, 0);
  EXPECT_GT(lineHeight, 0);
  l->SetCaption("54");
  EXPECT_GT(l->Width(), narrow);
  l->Font()->SetHeight(-19);
  EXPECT_GT(l->Height(), lineHeight);
  // An empty caption keeps one line of height.
  l->SetCaption("");
  EXPECT_GT(l->Height(), 0);
  l->SetAutoSize(false);
  l->SetBounds(10, 10, 200, 40);
  l->SetCaption("a much longer caption than before");
  EXPECT_EQ(l->Width(), 200);
}

TEST_F(LabelTest, NewLabelBelongsToItsParentAndShowsTheCaptionThere) {
  auto* panel = Make<TPanel>(10, 10, 200, 100);
  TLabel* l = NewLabel(panel, 12, 34, "Steps");
  EXPECT_EQ(l->Owner(), panel);
  EXPECT_EQ(l->Parent(), panel);
  EXPECT_EQ(l->Left(), 12);
  EXPECT_EQ(l->Top(), 34);
  EXPECT_EQ(l->Caption(), "Steps");
  EXPECT_GT(l->Width(), 0);  // sized to the caption
  delete panel;              // and freed with it
  EXPECT_EQ(form->ControlCount(), 0);
}

TEST_F(LabelTest, RightAlignedAutoSizeKeepsRightEdge) {
  auto* l = Make<TLabel>(10, 10, 100, 20);
  l->SetAlignment(taRightJustify);
  l->SetCaption("abc");
  EXPECT_EQ(l->Left() + l->Width(), 110);
}

TEST_F(LabelTest, TopAlignedCentredOverClientWidth) {
  auto* l = Make<TLabel>(0, 0, 638, 29);
  l->Font()->SetHeight(-24);
  l->Font()->SetStyle({fsBold});
  l->SetAlignment(taCenter);
  l->SetCaption("Advertisement for Quendra");
  l->SetAlign(alTop);
  form->SetBounds(100, 100, 646, 430);
  Pump();
  EXPECT_EQ(l->Left(), 0);
  EXPECT_EQ(l->Top(), 0);
  EXPECT_EQ(l->Width(), form->ClientWidth());
  EXPECT_EQ(form->ClientWidth(), 638);
  // The text sits in the middle: the left and right margins of ink are about equal.
  const backend::Image img = PaintedPixels(l);
  int first = -1, last = -1;
  for (int x = 0; x < l->Width(); ++x)
    for (int y = 0; y < l->Height(); ++y)
      if (img.At(x, y) != (ColorToPixel(form->Color()) & 0xFFFFFF)) {
        if (first < 0) first = x;
        last = x;
      }
  ASSERT_GE(first, 0);
  EXPECT_NEAR(first, l->Width() - 1 - last, 3);
}

// The hyperlink label overrides these; the base must call them on a press and release.
class TProbeLabel : public TLabel {
 public:
  using TLabel::TLabel;
  std::vector<std::string> log;
  void Click() override {
    log.push_back("Click");
    TLabel::Click();
  }

 protected:
  void MouseDown(TMouseButton B, TShiftState S, int X, int Y) override {
    log.push_back(B == mbLeft ? "DownL" : "DownR");
    TLabel::MouseDown(B, S, X, Y);
  }
  void MouseUp(TMouseButton B, TShiftState S, int X, int Y) override {
    log.push_back(B == mbLeft ? "UpL" : "UpR");
    TLabel::MouseUp(B, S, X, Y);
  }
};

TEST_F(LabelTest, VirtualMouseMethodsAndClick) {
  auto* l = Make<TProbeLabel>(20, 20, 60, 16);
  l->SetCaption("Homepage");
  int clicks = 0;
  l->OnClick = [&](TObject*) { ++clicks; };
  Click(l, 3, 3);
  EXPECT_EQ(l->log, (std::vector<std::string>{"DownL", "Click", "UpL"}));
  EXPECT_EQ(clicks, 1);
}

TEST_F(LabelTest, TransparentLeavesParentBackground) {
  form->SetColor(clLime);
  auto* l = Make<TLabel>(20, 20, 60, 16);
  l->SetCaption(" ");
  l->SetParentColor(false);
  l->SetColor(clRed);
  Pump();
  EXPECT_EQ(PaintedPixel(l, 1, 1), ColorToPixel(clRed) & 0xFFFFFF);
  l->SetTransparent(true);
  Pump();
  EXPECT_EQ(PaintedPixel(l, 1, 1), ColorToPixel(clLime) & 0xFFFFFF);
}

TEST_F(LabelTest, WordWrapBreaksIntoLines) {
  auto* l = Make<TLabel>(10, 10, 60, 16);
  l->SetAutoSize(false);
  l->SetCaption("one two three four five six");
  l->SetWordWrap(true);
  l->SetAutoSize(true);
  EXPECT_EQ(l->Width() <= 60, true);
  EXPECT_GT(l->Height(), 30);
}

}  // namespace
