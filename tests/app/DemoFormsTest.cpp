// Form1 and Form2 as their descriptions build them, and Form1's up-downs with their labels,
// driven by injected clicks and keys on the headless backend.
#include <gtest/gtest.h>

#include "tests/app/DemoTestSupport.h"

namespace {

// The bounds of the description. A label sizes itself to its text (AutoSize), so its size
// follows the metrics of the face that stands in for the described one; an aligned one keeps
// the width of its parent's client area.
void ExpectBounds(const TControl* Control, const TRect& Expected) {
  EXPECT_EQ(Control->Left(), Expected.Left) << Control->Name();
  EXPECT_EQ(Control->Top(), Expected.Top) << Control->Name();
  if (const auto* label = dynamic_cast<const TLabel*>(Control); label && label->AutoSize()) {
    if (label->Align() == alTop) {
      EXPECT_EQ(Control->Width(), Expected.Width());
    }
    // For a self-sizing label the height is not compared, and the width only has to be positive
    // unless the label is aligned to the top.
    EXPECT_GT(Control->Width(), 0);
    return;
  }
  EXPECT_EQ(Control->Width(), Expected.Width()) << Control->Name();
  EXPECT_EQ(Control->Height(), Expected.Height()) << Control->Name();
}

}  // namespace

TEST_F(DemoTest, Form1IsBuiltFromItsDescription) {
  EXPECT_EQ(Application->MainForm(), Form1);
  EXPECT_EQ(Form1->Name(), "Form1");
  EXPECT_EQ(Form1->Caption(), "Trevalo form");
  // Bounds takes left, top, width and height, so this rectangle ends at 870 and 626.
  EXPECT_EQ(Form1->BoundsRect(), Bounds(200, 219, 670, 407));
  EXPECT_EQ(Form1->Color(), TColor(4259584));
  EXPECT_EQ(Form1->Font()->Name(), "MS Sans Serif");
  EXPECT_EQ(Form1->Font()->Height(), -11);
  EXPECT_EQ(Form1->Font()->Color(), clWindowText);
  // An event tests true once a handler is assigned, so these check that the description's handler
  // names were bound.
  EXPECT_TRUE(Form1->OnShow);
  EXPECT_TRUE(Form1->OnClose);
  EXPECT_FALSE(Form1->Visible());

  struct Part {
    const char* name;
    const char* cls;
    TRect bounds;
    const char* caption;
  };
  // The rows stand in the order in which the form holds its components, as the loop compares by
  // index. Bounds are compared only for a part that is a TControl, and a null caption is not
  // compared; a row with a caption must therefore name a control.
  const Part parts[] = {
      {"Label1", "TLabel", Bounds(256, 168, 12, 24), "0"},
      {"Label2", "TLabel", Bounds(328, 160, 317, 20), "Typ 0 means a random over all 54 types"},
      {"Label3", "TLabel", Bounds(328, 240, 48, 20), "Steps"},
      {"Label4", "TLabel", Bounds(232, 248, 34, 24), "100"},
      {"Button1", "TButton", Bounds(32, 152, 185, 57), "Show window with typ"},
      {"UpDown1", "TUpDown", Bounds(280, 152, 33, 49), nullptr},
      {"Memo1", "TMemo", Bounds(32, 8, 577, 105), nullptr},
      {"UpDown2", "TUpDown", Bounds(280, 232, 33, 49), nullptr},
      {"Trevalo1", "TTrevalo", TRect{}, nullptr},
  };
  // The count must hold before the loop, which indexes both the form and the table up to 8.
  ASSERT_EQ(Form1->ComponentCount(), 9);
  for (int i = 0; i < 9; ++i) {
    TComponent* c = Form1->Components(i);
    EXPECT_EQ(c->Name(), parts[i].name);
    EXPECT_EQ(c->ClassName(), parts[i].cls);
    if (auto* control = dynamic_cast<TControl*>(c)) {
      ExpectBounds(control, parts[i].bounds);
      EXPECT_EQ(control->Parent(), Form1) << parts[i].name;
    }
    if (parts[i].caption) {
      EXPECT_EQ(dynamic_cast<TControl*>(c)->Caption(), parts[i].caption);
    }
  }
  for (TLabel* l : {Form1->Label1, Form1->Label2, Form1->Label3, Form1->Label4}) {
    EXPECT_TRUE(l->Font()->Style().Contains(fsBold)) << l->Name();
    // The two labels that show the up-downs' numbers use the larger font. A negative height gives
    // the character height without the leading.
    EXPECT_EQ(l->Font()->Height(), l == Form1->Label1 || l == Form1->Label4 ? -19 : -16);
  }
  // Tab positions are numbered among the windowed controls alone, so the labels between them leave
  // no gaps.
  EXPECT_EQ(Form1->Button1->TabOrder(), 0);
  EXPECT_EQ(Form1->UpDown1->TabOrder(), 1);
  EXPECT_EQ(Form1->Memo1->TabOrder(), 2);
  EXPECT_EQ(Form1->UpDown2->TabOrder(), 3);
  EXPECT_TRUE(Form1->Button1->OnClick);

  const TUpDown* u1 = Form1->UpDown1;
  const TUpDown* u2 = Form1->UpDown2;
  // Each vector holds minimum, maximum, position and increment, so one failure prints all four.
  // The positions 0 and 100 agree with the captions of Label1 and Label4 above.
  EXPECT_EQ((std::vector<int>{u1->Min(), u1->Max(), u1->Position(), u1->Increment()}),
            (std::vector<int>{0, 54, 0, 1}));
  EXPECT_EQ((std::vector<int>{u2->Min(), u2->Max(), u2->Position(), u2->Increment()}),
            (std::vector<int>{5, 200, 100, 5}));
  EXPECT_FALSE(u1->Wrap());
  EXPECT_FALSE(u2->Wrap());
  EXPECT_TRUE(u1->OnChangingEx);
  EXPECT_TRUE(u2->OnChangingEx);

  EXPECT_TRUE(Form1->Memo1->ReadOnly());
  const char* lines[] = {"It's so easy to use,",
                         "simply call  Trevalo1->Show in the show event of a form and",
                         "Trevalo1->Close in the close event of a form.",
                         "You can choose between 54 types via a property typ.",
                         "",
                         "The best, all is free, even source."};
  ASSERT_EQ(Form1->Memo1->Lines()->Count(), 6);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(Form1->Memo1->Lines()->Strings(i), lines[i]);

  // The form's own animation settings are independent of the up-downs: the type is 1 here although
  // UpDown1 stands at 0.
  EXPECT_EQ(Form1->Trevalo1->Typ(), 1);
  EXPECT_EQ(Form1->Trevalo1->Steps(), 100);
}

TEST_F(DemoTest, Form2IsBuiltFromItsDescription) {
  EXPECT_EQ(Form2->Caption(), "Hello");
  EXPECT_EQ(Form2->Width(), 646);
  EXPECT_EQ(Form2->Height(), 430);
  EXPECT_EQ(Form2->Position(), poScreenCenter);
  EXPECT_EQ(Form2->Color(), TColor(33023));
  EXPECT_EQ(Form2->Font()->Height(), -11);
  EXPECT_FALSE(Form2->Visible());
  ASSERT_EQ(Form2->ComponentCount(), 5);
  const char* names[] = {"Label1", "UrlLabel1", "BitBtn1", "Memo1", "Trevalo1"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Form2->Components(i)->Name(), names[i]);

  EXPECT_EQ(Form2->Label1->Align(), alTop);
  EXPECT_EQ(Form2->Label1->Alignment(), taCenter);
  // The width of 638 is that of the client area, 8 less than the form's 646.
  ExpectBounds(Form2->Label1, Bounds(0, 0, 638, 29));
  EXPECT_EQ(Form2->Label1->Caption(), "Advertisement for Quendra");
  EXPECT_EQ(Form2->Label1->Font()->Height(), -24);
  EXPECT_TRUE(Form2->Label1->Font()->Style().Contains(fsBold));

  TUrlLabel* link = Form2->UrlLabel1;
  ExpectBounds(link, Bounds(40, 224, 52, 13));
  EXPECT_EQ(link->Caption(), "Homepage");
  EXPECT_EQ(link->URL(), "https://www.example.com/");
  // The number is an index into Screen's cursor table, not a cursor handle.
  EXPECT_EQ(link->Cursor(), 5);
  EXPECT_EQ(link->Font()->Color(), clBlue);
  EXPECT_EQ(link->Font()->Style(), TFontStyles{fsUnderline});
  EXPECT_EQ(link->ActiveColor(), clPurple);
  // The label's menu must be the one it carries itself, not one set from outside.
  EXPECT_EQ(link->PopupMenu(), link->Popup());

  EXPECT_EQ(Form2->BitBtn1->BoundsRect(), Bounds(16, 344, 145, 41));
  EXPECT_EQ(Form2->BitBtn1->Kind(), bkClose);
  // The expected caption is derived from the button's kind, so the test does not depend on the
  // wording.
  EXPECT_EQ(Form2->BitBtn1->Caption(), BitBtnCaption(bkClose));
  EXPECT_EQ(Form2->BitBtn1->TabOrder(), 0);

  EXPECT_EQ(Form2->Memo1->BoundsRect(), Bounds(32, 72, 553, 137));
  EXPECT_FALSE(Form2->Memo1->ReadOnly());
  EXPECT_EQ(Form2->Memo1->Lines()->Count(), 7);
  EXPECT_EQ(Form2->Memo1->Font()->Height(), -13);
  EXPECT_EQ(Form2->Memo1->TabOrder(), 1);
  // These are the values before any click; Button1 on Form1 puts the chosen type and steps in
  // their place.
  EXPECT_EQ(Form2->Trevalo1->Typ(), 0);
  EXPECT_EQ(Form2->Trevalo1->Steps(), 100);
}

TEST_F(DemoTest, TheUpDownsStepWithinTheirLimitsAndTheLabelsFollow) {
  Form1->Show();
  // The form grows into view over many ticks, and the clicks below wait until it has its full
  // shape.
  ASSERT_TRUE(RunUntil([] { return FormFullyShown(Form1); }));
  struct Case {
    bool first;  // UpDown1 (type) or UpDown2 (steps)
    bool up;
    int clicks;
    int expected;
  };
  // The rows build on each other, because neither up-down is reset between them. UpDown2 goes from
  // 100 to 105, reaches 200 after 19 of the 30 clicks, drops to 195, reaches 5 after 38 of the 60
  // and ends at 5 + 11 * 5 = 60. A row inserted or moved changes the expected values after it.
  const Case cases[] = {
      {true, false, 1, 0},                            // at 0 a step down stays 0 (no wrap)
      {true, true, 1, 1},     {true, true, 60, 54},   // stops at 54
      {true, false, 37, 17},  {false, true, 1, 105},  // steps of 5
      {false, true, 30, 200}, {false, false, 1, 195}, {false, false, 60, 5}, {false, true, 11, 60},
  };
  for (const Case& c : cases) {
    TUpDown* u = c.first ? Form1->UpDown1 : Form1->UpDown2;
    TLabel* l = c.first ? Form1->Label1 : Form1->Label4;
    for (int i = 0; i < c.clicks; ++i) {
      ClickArrow(u, c.up);
      // The injected click is only queued input until the messages are pumped, so position and
      // label are read afterwards.
      Pump();
      // After every step the label shows exactly what Button1Click would pass on.
      ASSERT_EQ(l->Caption(), IntToStr(u->Position()));
    }
    EXPECT_EQ(u->Position(), c.expected) << u->Name();
    EXPECT_EQ(l->Caption(), IntToStr(c.expected));
  }

  // The arrow keys step the focused up-down the same way.
  Form1->UpDown1->SetFocus();
  // UpDown1 was left at 17 by the last of its rows in the table, so one key press gives 18.
  Key(VK_UP);
  EXPECT_EQ(Form1->UpDown1->Position(), 18);
  EXPECT_EQ(Form1->Label1->Caption(), "18");
}
