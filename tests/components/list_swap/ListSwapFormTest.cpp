// The published properties: defaults, read sides that are the stored fields, a description
// round trip with every own property off its default (fonts included, read without a tick),
// and the gallery page after its first tick.
#include "components/list_swap/demo/ListSwapDemo.h"
#include "tests/components/list_swap/ListSwapHost.h"

namespace {

// No tick is run in this test, so every effect seen on a child comes straight from the setter. The
// properties answer from their own fields, which is why a value can read back as written although
// the list box has not taken it.
TEST_F(ListSwapTest, ReadSidesAreTheStoredFields) {
  TListSwap* s = NewSwap();
  EXPECT_FALSE(s->Sorted1());
  EXPECT_TRUE(s->MultiSelect1());
  EXPECT_EQ(s->ItemHeight2(), 13);
  EXPECT_TRUE(s->MiddleAuto());
  // Half of the 180 pixels the selector gives itself as its width.
  EXPECT_EQ(s->MiddlePos(), 90);
  EXPECT_TRUE(s->ShowAddAll());
  EXPECT_EQ(s->Color1(), clWindow);
  EXPECT_EQ(s->Style2(), lbStandard);
  EXPECT_EQ(s->Color(), clBtnFace);
  EXPECT_EQ(s->Items1(), s->ListBox1()->Items());
  s->SetMultiSelect1(false);
  EXPECT_FALSE(s->MultiSelect1());
  EXPECT_FALSE(s->ListBox1()->MultiSelect());
  s->SetItemHeight2(0);  // the list keeps its own, the field reads back what was written
  EXPECT_EQ(s->ItemHeight2(), 0);
  EXPECT_EQ(s->ListBox2()->Style(), lbStandard);
  s->SetShowSubAll(false);
  EXPECT_FALSE(s->SpeedButtonSubAll->Visible());
  s->SetColor2(clYellow);
  EXPECT_EQ(s->ListBox2()->Color(), clYellow);
  TStringList copy;
  copy.AddObject("x", Object(1));
  // The strings and object pointers are copied into the list box. The source lives on the stack
  // here, so a selector that kept the pointer would be left with a dangling one; the last check
  // rules that out.
  s->SetItems1(&copy);
  EXPECT_EQ(ItemsOf(s->ListBox1()), (std::vector<TItem>{{"x", Object(1)}}));
  EXPECT_NE(s->Items1(), static_cast<TStrings*>(&copy));
}

// A property at its default is left out of the description, so each one is moved off its default
// first; otherwise its line would be missing and its reading untested. Font2 alone stays as it
// was, to show the opposite case.
TEST_F(ListSwapTest, ADescriptionRoundTripKeepsEveryOwnProperty) {
  // The copy is created from the class name in the text, so the classes have to be registered
  // before the round trip.
  RegisterListSwapClasses();
  TListSwap* s = NewSwap(4, 8);
  s->SetName("ListSwap1");
  s->SetBounds(4, 8, 320, 200);
  // While ParentFont is on, IsFont1Stored answers false and Font1 would not be written at all.
  s->SetParentFont(false);
  TStringList left, right;
  left.Add("one");
  left.Add("two");
  right.Add("three");
  s->SetItems1(&left);
  s->SetItems2(&right);
  s->SetSorted1(true);
  s->SetSorted2(true);
  s->SetMultiSelect1(false);
  s->SetMultiSelect2(false);
  s->SetItemHeight1(20);
  s->SetItemHeight2(21);
  s->SetMiddleAuto(false);
  s->SetMiddlePos(140);
  s->SetShowAddAll(false);
  s->SetShowSubAll(false);
  s->SetColor1(clYellow);
  s->SetColor2(clAqua);
  TFont bold;
  bold.SetStyle({fsBold});
  s->SetFont1(&bold);
  s->SetStyle1(lbOwnerDrawFixed);
  s->SetStyle2(lbOwnerDrawVariable);
  const DescriptionRoundTrip trip = RoundTrip(form);
  // Writing the copy out again must give the same text, which catches a property that is written
  // but not read back, even if no check below names it.
  EXPECT_EQ(trip.CopyText, trip.Text);
  // One unbroken run of text, so it fixes the order of the properties as well as their values, and
  // nothing may stand between them.
  EXPECT_NE(trip.Text.find("    Items1.Strings = (\n      'one'\n      'two')\n"
                           "    Items2.Strings = (\n      'three')\n"
                           "    Sorted1 = True\n    Sorted2 = True\n"
                           "    MultiSelect1 = False\n    MultiSelect2 = False\n"
                           "    ItemHeight1 = 20\n    ItemHeight2 = 21\n"
                           "    MiddleAuto = False\n    MiddlePos = 140\n"
                           "    ShowAddAll = False\n    ShowSubAll = False\n"
                           "    Color1 = clYellow\n    Color2 = clAqua\n"),
            AnsiString::npos)
      << trip.Text;
  EXPECT_NE(trip.Text.find("    Font1.Style = [fsBold]\n"), AnsiString::npos) << trip.Text;
  // Font2 still equals the panel's font, so it counts as not stored.
  EXPECT_EQ(trip.Text.find("Font2"), AnsiString::npos) << trip.Text;
  EXPECT_NE(trip.Text.find("    Style1 = lbOwnerDrawFixed\n    Style2 = lbOwnerDrawVariable\n"),
            AnsiString::npos)
      << trip.Text;
  auto* read = dynamic_cast<TListSwap*>(trip.Copy->FindComponent("ListSwap1"));
  ASSERT_NE(read, nullptr);
  // No tick has run on the copy: Loaded gave the left list its font.
  EXPECT_TRUE(read->ListBox1()->Font()->Style().Contains(fsBold));
  EXPECT_TRUE(read->IsFont1Stored());
  EXPECT_FALSE(read->IsFont2Stored());
  EXPECT_EQ(TextsOf(read->ListBox1()), (std::vector<AnsiString>{"one", "two"}));
  EXPECT_FALSE(read->ListBox2()->MultiSelect());
  EXPECT_TRUE(read->ListBox2()->Sorted());
  EXPECT_EQ(read->ListBox1()->ItemHeight(), 20);
  EXPECT_EQ(read->ListBox2()->Style(), lbOwnerDrawVariable);
  EXPECT_EQ(read->ListBox2()->Color(), clAqua);
  EXPECT_FALSE(read->SpeedButtonAddAll->Visible());
  // With MiddleAuto off the add button starts 13 left of the middle: 140 - 13 = 127.
  EXPECT_EQ(read->SpeedButtonAdd->Left(), 127);
  EXPECT_EQ(read->ControlCount(), 6);  // the children are the selector's own, not written
}

// The expected text runs from the object line to its end line without a gap, so a single extra
// property would break the match. The tick comes first because the layout, fonts and button states
// it sets must not turn into stored properties either.
TEST_F(ListSwapTest, ADefaultSelectorWritesOnlyItsPlaceAndSize) {
  RegisterListSwapClasses();
  TListSwap* s = NewSwap(4, 8);
  s->SetName("ListSwap1");
  FirstTick();
  const DescriptionRoundTrip trip = RoundTrip(form);
  EXPECT_EQ(trip.CopyText, trip.Text);
  EXPECT_NE(trip.Text.find("  object ListSwap1: TListSwap\n    Left = 4\n    Top = 8\n"
                           "    Width = 180\n    Height = 140\n  end\n"),
            AnsiString::npos)
      << trip.Text;
}

TEST_F(ListSwapTest, TheGalleryPageAfterItsFirstTick) {
  TForm* f = ShowForm(0, 0, 740, 560);
  auto* page = Make<TPanel>(f, 0, 0, 720, 520);
  BuildListSwapDemo(page);
  RunFor(500);
  SaveLook(page, "first-tick");
  // The page gives out no pointers, so the selectors are found by type, in the order of the page's
  // controls; the indexes below depend on that order.
  std::vector<TListSwap*> swaps;
  for (int i = 0; i < page->ControlCount(); ++i)
    if (auto* s = dynamic_cast<TListSwap*>(page->Controls(i))) swaps.push_back(s);
  ASSERT_EQ(swaps.size(), 3u);
  EXPECT_EQ(swaps[0]->Items1()->Count(), 10);
  EXPECT_TRUE(swaps[0]->Sorted2());
  EXPECT_FALSE(swaps[1]->MiddleAuto());
  EXPECT_FALSE(swaps[1]->SpeedButtonAddAll->Visible());
  // The add button moves the two selected fruit; the label counts the move.
  Click(swaps[0]->SpeedButtonAdd, 11, 11);
  EXPECT_EQ(TextsOf(swaps[0]->ListBox2()), (std::vector<AnsiString>{"Apple", "Banana"}));
  Pump();
  SaveLook(page, "moved");
  // The page's button disables the first selector: its buttons follow within half a second.
  TButton* toggle = nullptr;
  // Only direct children of the page are looked at, so the selectors' own buttons are not met. If
  // the page held several TButtons, the last would be taken.
  for (int i = 0; i < page->ControlCount(); ++i)
    if (auto* b = dynamic_cast<TButton*>(page->Controls(i))) toggle = b;
  ASSERT_NE(toggle, nullptr);
  Click(toggle, 20, 10);
  // Disabling reaches the four buttons at a tick and not at once, hence a full period before the
  // checks.
  RunFor(500);
  EXPECT_FALSE(swaps[0]->Enabled());
  EXPECT_FALSE(swaps[0]->SpeedButtonSub->Enabled());
  EXPECT_EQ(toggle->Caption(), "Enable the selector");
  swaps[1]->ListBox1()->SetSelected(2, true);
  Pump();
  SaveLook(page, "disabled");
}

}  // namespace
