// The hint box on forms of the headless backend: painted by its form, repainted at once by its
// setters on the form it is on now, through form descriptions, and pictures to look at.
#include <gtest/gtest.h>

#include "components/hint_box/HintBox.h"
#include "components/hint_box/demo/HintBoxDemo.h"
#include "platform/controls/TWindowSurface.h"
#include "platform/graphics/TBitmap.h"
#include "tests/support/TestHost.h"

namespace {

const std::uint32_t InfoBk = ColorToPixel(clInfoBk);

class HintBoxFormTest : public ControlTest {
 protected:
  // The pixel at the box's client point in its form's bitmap now, before the loop presents it:
  // what a setter's paint drew at once.
  static std::uint32_t DrawnPixel(TControl* C, TCustomForm* Form, int X, int Y) {
    const TPoint p = C->ClientToScreen({X, Y});
    return Form->Surface()->Buffer()->ScanLine(p.y - Form->Top())[p.x - Form->Left()] & 0xFFFFFF;
  }
  static void SetLines(THTMLHintBox* Box, std::initializer_list<AnsiString> Lines) {
    TStringList list;
    for (const AnsiString& l : Lines) list.Add(l);
    Box->SetLines(&list);
  }
};

}  // namespace

TEST_F(HintBoxFormTest, TheFormPaintsTheBoxInItsOwnColour) {
  form->SetColor(clBtnFace);
  auto* box = Make<THTMLHintBox>(10, 10, 200, 200);
  Pump();
  // ParentColor follows the form, the box's own Color stays the info colour.
  EXPECT_TRUE(box->ParentColor());
  EXPECT_EQ(box->Color(), clInfoBk);
  EXPECT_EQ(PaintedPixel(box, 0, 0), 0u);
  EXPECT_EQ(PaintedPixel(box, 199, 100), 0u);
  EXPECT_EQ(PaintedPixel(box, 100, 100), InfoBk);
  SaveLook(box);
}

TEST_F(HintBoxFormTest, SettersRepaintAtOnceWhereTheBoxIsNow) {
  auto* box = new THTMLHintBox(Application);  // not owned by the form it leaves
  box->SetParent(form);
  box->SetBounds(10, 10, 150, 100);
  Pump();
  box->SetColor(clAqua);
  EXPECT_EQ(DrawnPixel(box, form, 50, 50), ColorToPixel(clAqua));  // before the loop runs

  TForm* other = ShowForm(600, 100, 300, 200);
  box->SetParent(other);
  box->SetColor(clLime);
  EXPECT_EQ(DrawnPixel(box, other, 50, 50), ColorToPixel(clLime));
  // Nothing of the new colour lands where the box used to be.
  const TPoint old = form->ClientToScreen({60, 60});
  EXPECT_NE(
      form->Surface()->Buffer()->ScanLine(old.y - form->Top())[old.x - form->Left()] & 0xFFFFFF,
      ColorToPixel(clLime));
  Pump();
  EXPECT_EQ(PaintedPixel(box, 50, 50), ColorToPixel(clLime));

  // The form it has left may go; the next setter draws on the form it is on.
  delete form;
  form = nullptr;
  box->SetShadowColor(clRed);
  box->SetShadowSize(4);
  EXPECT_EQ(DrawnPixel(box, other, 152, 50), ColorToPixel(clRed));
}

TEST_F(HintBoxFormTest, AForeignCanvasGetsTheBoxAndTheOwnAreaIsLeftAlone) {
  auto* box = Make<THTMLHintBox>(10, 10, 100, 80);
  TBitmap foreign(100, 80);
  box->SetCanvas(foreign.Canvas());
  box->SetVisible(false);
  box->SetColor(clYellow);
  EXPECT_EQ(PixelToColor(foreign.ScanLine(40)[50]), clYellow);
  EXPECT_NE(DrawnPixel(box, form, 50, 40), ColorToPixel(clYellow));
  box->SetCanvas(nullptr);
  box->SetVisible(true);
  Pump();
  EXPECT_EQ(PaintedPixel(box, 50, 40), ColorToPixel(clYellow));
}

TEST_F(HintBoxFormTest, MouseEventsReachTheBox) {
  auto* box = Make<THTMLHintBox>(10, 10, 100, 60);
  int clicks = 0, doubles = 0;
  TPoint down;
  box->OnClick = [&](TObject*) { ++clicks; };
  box->OnDblClick = [&](TObject*) { ++doubles; };
  box->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int X, int Y) { down = {X, Y}; };
  SingleClick(box, 30, 20);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(down, TPoint(30, 20));
  DoubleClick(box, 30, 20);
  EXPECT_EQ(doubles, 1);
}

TEST_F(HintBoxFormTest, UpdateParsesWhatWasEditedInLines) {
  auto* box = Make<THTMLHintBox>(10, 10, 200, 100);
  std::vector<TRect> runs;
  box->OnDrawRun = [&](TCanvas*, const TRect& R, TBitmap*) { runs.push_back(R); };
  box->Lines()->Add("one<BR>two");
  box->Paint();
  EXPECT_TRUE(runs.empty());  // the display lines follow Lines only through Parse
  box->Update();
  EXPECT_EQ(runs.size(), 2u);
  ASSERT_NE(box->DisplayLines(), nullptr);
  EXPECT_EQ(box->DisplayLines()->Count(), 2);
}

TEST_F(HintBoxFormTest, WndProcForwardsOnlyToAWindowProcedureSet) {
  auto* box = Make<THTMLHintBox>(10, 10, 50, 50);
  TMessage m{};
  m.Msg = WM_PAINT;
  box->wndProc(m);  // none set: nothing happens
  int seen = 0;
  box->SetOldWndProc([&](TMessage& Message) { seen += Message.Msg == WM_PAINT; });
  box->wndProc(m);
  EXPECT_EQ(seen, 1);
}

TEST_F(HintBoxFormTest, ARoundTripNeitherGrowsTheBoxNorDropsItsColours) {
  RegisterHintBoxClasses();
  auto* box = Make<THTMLHintBox>(10, 20, 200, 200);
  box->SetName("HintBox1");
  box->SetShadowSize(5);
  box->SetColor(clAqua);
  box->SetShadowColor(clRed);
  SetLines(box, {"<B>bold", "left<CENTER>centre"});
  const DescriptionRoundTrip trip = RoundTrip(form);
  EXPECT_EQ(trip.CopyText, trip.Text);
  EXPECT_NE(trip.Text.find("    Color = clAqua\n    ShadowColor = clRed\n    Lines.Strings = (\n"
                           "      '<B>bold'\n      'left<CENTER>centre')\n    ShadowSize = 5\n"),
            AnsiString::npos)
      << trip.Text;
  auto* read = dynamic_cast<THTMLHintBox*>(trip.Copy->FindComponent("HintBox1"));
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->BoundsRect(), Bounds(10, 20, 205, 205));
  EXPECT_EQ(read->ShadowSize(), 5);
  EXPECT_EQ(read->Color(), clAqua);
  EXPECT_TRUE(read->ParentColor());
  ASSERT_NE(read->DisplayLines(), nullptr);
  ASSERT_EQ(read->DisplayLines()->Count(), 3);
  EXPECT_EQ(read->DisplayLines()->Strings(2), "centre");
  EXPECT_EQ(*read->LineAlignments(), (std::vector<int>{0, 0, 1}));
}

TEST_F(HintBoxFormTest, ADefaultBoxWritesOnlyItsBounds) {
  RegisterHintBoxClasses();
  auto* box = Make<THTMLHintBox>(0, 0, 200, 200);
  box->SetName("HintBox1");
  const DescriptionRoundTrip trip = RoundTrip(form);
  EXPECT_NE(trip.Text.find("  object HintBox1: THTMLHintBox\n    Left = 0\n    Top = 0\n"
                           "    Width = 200\n    Height = 200\n  end\n"),
            AnsiString::npos)
      << trip.Text;
  auto* read = dynamic_cast<THTMLHintBox*>(trip.Copy->FindComponent("HintBox1"));
  ASSERT_NE(read, nullptr);
  EXPECT_TRUE(read->HTMLFormatting());
  EXPECT_EQ(read->DisplayLines()->Count(), 0);  // parsed, with nothing to parse
}

TEST_F(HintBoxFormTest, APlainBoxIsNotParsedWhenRead) {
  RegisterHintBoxClasses();
  auto* box = Make<THTMLHintBox>(0, 0, 200, 200);
  box->SetName("HintBox1");
  box->SetHTMLFormatting(false);
  box->Lines()->Add("<CENTER>x");
  const DescriptionRoundTrip trip = RoundTrip(form);
  EXPECT_EQ(trip.CopyText, trip.Text);
  auto* read = dynamic_cast<THTMLHintBox*>(trip.Copy->FindComponent("HintBox1"));
  ASSERT_NE(read, nullptr);
  EXPECT_FALSE(read->HTMLFormatting());
  EXPECT_EQ(read->Lines()->Count(), 1);
  EXPECT_EQ(read->DisplayLines(), nullptr);
}

// Pictures to look at: a box beside its stretched and shrunk copies, a plain box cut at its row
// limit, and the gallery page.
TEST_F(HintBoxFormTest, LookAtStretchedShrunkAndPlainBoxes) {
  TForm* page = ShowForm(0, 0, 900, 480);
  const std::initializer_list<AnsiString> lines = {
      "<H3><B>Heading</B>", "plain <I>italic</I> <U>under</U>", "<CENTER><RED>centred red",
      "<RIGHT><FONT courier><BLUE>right mono", "<BGCOLOR 14745599>"};
  auto* natural = Make<THTMLHintBox>(page, 10, 10, 200, 200);
  SetLines(natural, lines);
  auto* stretched = Make<THTMLHintBox>(page, 220, 10, 200, 200);
  SetLines(stretched, lines);
  stretched->FixToStretch(true);
  stretched->SetBounds(220, 10, 400, 100);
  auto* shrunk = Make<THTMLHintBox>(page, 630, 10, 200, 200);
  SetLines(shrunk, lines);
  shrunk->FixToStretch(true);
  shrunk->SetBounds(630, 10, 100, 100);
  shrunk->FixToStretch(false);
  auto* plain = Make<THTMLHintBox>(page, 10, 230, 160, 55);
  plain->SetHTMLFormatting(false);
  SetLines(plain, {"A plain box wraps its lines at the blanks and stops at the row that would "
                   "reach its bottom edge, so this sentence is cut."});
  plain->SetShadowSize(3);
  // The heading run of each copy: twice as wide and half as high, and half of both.
  std::vector<TRect> heading;
  for (THTMLHintBox* box : {natural, stretched, shrunk}) {
    box->OnDrawRun = [&, box](TCanvas* C, const TRect& R, TBitmap* Image) {
      if (heading.size() < 3 && R.Top == 1 &&
          R.Left == (box == natural     ? 4
                     : box == stretched ? 8
                                        : 2))
        heading.push_back(R);
      C->StretchDraw(R, Image);
    };
    box->Paint();
  }
  ASSERT_EQ(heading.size(), 3u);
  EXPECT_EQ(heading[1].Width(), 2 * heading[0].Width());
  EXPECT_EQ(heading[1].Height(), heading[0].Height() / 2);
  EXPECT_EQ(heading[2].Width(), heading[0].Width() / 2);
  EXPECT_EQ(heading[2].Height(), heading[0].Height() / 2);
  Pump();
  SaveLook(page);
}

TEST_F(HintBoxFormTest, TheGalleryPageFillsItsPage) {
  TForm* page = NewForm(0, 0, 100, 100);
  page->SetClientWidth(720);
  page->SetClientHeight(520);
  page->Show();
  BuildHintBoxDemo(page);
  Pump();
  int boxes = 0;
  for (int i = 0; i < page->ControlCount(); ++i) {
    const TControl* c = page->Controls(i);
    EXPECT_GE(c->Left(), 0);
    EXPECT_GE(c->Top(), 0);
    EXPECT_LE(c->Left() + c->Width(), 720) << c->ClassName();
    EXPECT_LE(c->Top() + c->Height(), 520) << c->ClassName();
    boxes += dynamic_cast<const THTMLHintBox*>(c) != nullptr;
  }
  EXPECT_GE(boxes, 3);
  SaveLook(page);
}
