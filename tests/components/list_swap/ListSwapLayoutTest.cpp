// The children and their layout (defaults, a middle set by hand, the minimum size, negative
// widths, an aligning parent), the housekeeping timer on the virtual clock (the first tick,
// the button states and their lag, a disabled selector, ParentFont switches) and the
// forwarded list events, with the default owner drawing.
#include "tests/components/list_swap/ListSwapHost.h"

namespace {

TRect BoundsOf(const TControl* C) {
  return C->BoundsRect();
}

TEST_F(ListSwapTest, ChildrenInOrderOwnedAndPlacedByThePanel) {
  TListSwap* s = NewSwap();
  ASSERT_EQ(s->ControlCount(), 6);
  const TControl* const expected[] = {s->ListBox1(),        s->ListBox2(),
                                      s->SpeedButtonAdd,    s->SpeedButtonSub,
                                      s->SpeedButtonAddAll, s->SpeedButtonSubAll};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(s->Controls(i), expected[i]);
    EXPECT_EQ(s->Components(i), expected[i]);
    EXPECT_EQ(expected[i]->Owner(), s);
  }
  EXPECT_NE(dynamic_cast<TTimer*>(s->Components(6)), nullptr);
  for (TListBox* l : {s->ListBox1(), s->ListBox2()}) {
    EXPECT_TRUE(l->MultiSelect());
    EXPECT_EQ(l->DragMode(), dmAutomatic);
  }
  for (TSpeedButton* b :
       {s->SpeedButtonAdd, s->SpeedButtonSub, s->SpeedButtonAddAll, s->SpeedButtonSubAll}) {
    EXPECT_EQ(b->Width(), 23);
    EXPECT_EQ(b->Height(), 22);
    EXPECT_EQ(b->Glyph()->Width(), 20);
    EXPECT_EQ(b->Glyph()->Height(), 20);
  }
  EXPECT_EQ(s->Width(), 180);
}

TEST_F(ListSwapTest, FreedWhileAListHasTheFocusAndATickIsDue) {
  TListSwap* s = NewSwap();
  Fill(s->Items1(), {"a"});
  int exits = 0;
  s->OnExit1 = [&](TObject*) { ++exits; };
  SingleClick(s->ListBox1(), 10, 5);
  ASSERT_TRUE(s->ListBox1()->Focused());
  RunFor(499);
  delete s;
  RunFor(10);
  EXPECT_LE(exits, 1);
}

TEST_F(ListSwapTest, TheFirstTickLaysOutAroundTheMiddle) {
  // Without a parent nothing else lays the selector out: it keeps the panel's height and the
  // lists their own bounds until the first tick. (On a shown form it is laid out as soon as it
  // is given its handle, which is a resize.)
  auto* s = new TListSwap(form);
  EXPECT_EQ(s->Height(), 41);
  EXPECT_EQ(BoundsOf(s->ListBox1()), Bounds(0, 0, 121, 97));
  FirstTick();
  EXPECT_EQ(s->Height(), 140);
  EXPECT_EQ(BoundsOf(s->ListBox1()), Bounds(10, 6, 60, 128));
  EXPECT_EQ(BoundsOf(s->ListBox2()), Bounds(110, 6, 60, 128));
  EXPECT_EQ(BoundsOf(s->SpeedButtonAdd), Bounds(77, 6, 23, 22));
  EXPECT_EQ(BoundsOf(s->SpeedButtonSub), Bounds(77, 41, 23, 22));
  EXPECT_EQ(BoundsOf(s->SpeedButtonAddAll), Bounds(77, 76, 23, 22));
  EXPECT_EQ(BoundsOf(s->SpeedButtonSubAll), Bounds(77, 111, 23, 22));
  EXPECT_EQ(s->Caption(), "");
}

TEST_F(ListSwapTest, AMiddleSetByHand) {
  TListSwap* s = NewSwap();
  s->SetWidth(300);
  s->SetMiddlePos(60);  // MiddleAuto is on: no layout yet
  EXPECT_EQ(s->ListBox1()->Width(), 300 / 2 - 30);
  s->SetMiddleAuto(false);
  EXPECT_EQ(BoundsOf(s->ListBox1()), Bounds(10, 6, 30, 128));
  EXPECT_EQ(s->SpeedButtonAdd->Left(), 47);
  EXPECT_EQ(BoundsOf(s->ListBox2()), Bounds(80, 6, 210, 128));
  s->SetMiddlePos(100);
  EXPECT_EQ(s->SpeedButtonSubAll->Left(), 87);
  // A middle outside the panel gives negative widths, taken as they come.
  s->SetMiddlePos(400);
  EXPECT_EQ(s->ListBox2()->Width(), 300 - 400 - 30);
  s->SetMiddlePos(-50);
  EXPECT_EQ(s->ListBox1()->Width(), -80);
  EXPECT_EQ(s->SpeedButtonAdd->Left(), -63);
  Fill(s->Items1(), {"a"});
  Pump();  // painted without harm
  s->SetMiddleAuto(true);
  EXPECT_EQ(s->ListBox1()->Width(), 120);
}

TEST_F(ListSwapTest, TooSmallASizeBecomesTheMinimumLaidOutOnce) {
  TListSwap* s = NewSwap();
  FirstTick();
  std::vector<TRect> seen;  // the panel and its left list when OnResize fires
  s->OnResize = [&](TObject*) {
    EXPECT_EQ(s->Caption(), "");
    seen.push_back(s->BoundsRect());
    seen.push_back(s->ListBox1()->BoundsRect());
  };
  s->SetCaption("shown?");
  s->SetBounds(10, 10, 50, 100);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0], Bounds(10, 10, 80, 140));  // the minimum before OnResize
  EXPECT_EQ(seen[1], Bounds(10, 6, 60, 128));   // the children after it
  EXPECT_EQ(BoundsOf(s->ListBox1()), Bounds(10, 6, 10, 128));
  EXPECT_EQ(BoundsOf(s->ListBox2()), Bounds(60, 6, 10, 128));
  EXPECT_EQ(s->Caption(), "");
}

TEST_F(ListSwapTest, AnAlignedSelectorInASmallParentTakesTheMinimum) {
  auto* holder = Make<TPanel>(10, 10, 60, 100);
  holder->SetBevelOuter(bvNone);
  auto* s = new TListSwap(form);
  s->SetParent(holder);
  int resizes = 0;
  s->OnResize = [&](TObject*) { ++resizes; };
  s->SetAlign(alClient);
  Pump();
  EXPECT_EQ(s->Width(), 80);
  EXPECT_EQ(s->Height(), 140);
  EXPECT_EQ(resizes, 1);
  EXPECT_EQ(BoundsOf(s->ListBox2()), Bounds(60, 6, 10, 128));
  FirstTick();  // the tick's layout, which no size change started, keeps the minimum too
  EXPECT_EQ(s->Width(), 80);
  EXPECT_EQ(s->Height(), 140);
  EXPECT_EQ(BoundsOf(s->ListBox2()), Bounds(60, 6, 10, 128));
  resizes = 1;
  holder->SetWidth(70);  // the parent aligns again, and so does the selector, once
  EXPECT_EQ(s->Width(), 80);
  EXPECT_EQ(resizes, 2);
  holder->SetBounds(10, 10, 300, 200);
  EXPECT_EQ(s->BoundsRect(), Bounds(0, 0, 300, 200));
  EXPECT_EQ(BoundsOf(s->ListBox2()), Bounds(170, 6, 120, 188));
}

// The handle's first size arrives outside the parent's alignment pass: the parent sizes the
// selector down again inside the selector's Resize, and the minimum still holds.
TEST_F(ListSwapTest, AnAlignedSelectorShownInASmallParentTakesTheMinimum) {
  TForm* f = NewForm(100, 100, 200, 200);
  auto* holder = Make<TPanel>(f, 10, 10, 60, 100);
  auto* s = new TListSwap(f);
  s->SetParent(holder);
  s->SetAlign(alClient);
  int resizes = 0;
  s->OnResize = [&](TObject*) { ++resizes; };
  f->Show();
  Pump();
  EXPECT_EQ(s->Width(), 80);
  EXPECT_EQ(s->Height(), 140);
  EXPECT_EQ(resizes, 1);
  EXPECT_EQ(BoundsOf(s->ListBox1()), Bounds(10, 6, 10, 128));
}

TEST_F(ListSwapTest, TheButtonsFollowTheListsAtTheTicksOnly) {
  TListSwap* s = NewSwap();
  auto states = [s] {
    return std::vector<bool>{s->SpeedButtonAdd->Enabled(), s->SpeedButtonAddAll->Enabled(),
                             s->SpeedButtonSub->Enabled(), s->SpeedButtonSubAll->Enabled()};
  };
  EXPECT_EQ(states(), (std::vector<bool>{true, true, true, true}));
  RunFor(499);
  EXPECT_EQ(states(), (std::vector<bool>{true, true, true, true}));
  RunFor(1);
  EXPECT_EQ(states(), (std::vector<bool>{false, false, false, false}));
  Fill(s->Items1(), {"a"});
  RunFor(499);
  EXPECT_EQ(states(), (std::vector<bool>{false, false, false, false}));  // up to 500 ms late
  RunFor(1);
  EXPECT_EQ(states(), (std::vector<bool>{true, true, false, false}));
  s->AddAll();
  EXPECT_EQ(states(), (std::vector<bool>{true, true, false, false}));
  RunFor(500);
  EXPECT_EQ(states(), (std::vector<bool>{false, false, true, true}));
  // Disabled, the selector disables all four within half a second; enabled, each pair
  // follows its list again.
  Fill(s->Items1(), {"b"});
  s->SetEnabled(false);
  RunFor(500);
  EXPECT_EQ(states(), (std::vector<bool>{false, false, false, false}));
  s->SetEnabled(true);
  RunFor(500);
  EXPECT_EQ(states(), (std::vector<bool>{true, true, true, true}));
}

TEST_F(ListSwapTest, TheListsTakeTheFontsWhenParentFontChanges) {
  form->Font()->SetName("Arial");
  form->Font()->SetSize(10);
  TListSwap* s = NewSwap();
  TFont bold;
  bold.SetStyle({fsBold});
  s->SetFont1(&bold);  // ParentFont is on: only the field takes it
  EXPECT_FALSE(s->ListBox1()->Font()->Style().Contains(fsBold));
  EXPECT_FALSE(s->IsFont1Stored());
  FirstTick();  // forces the font step: with ParentFont the lists keep the panel's font
  EXPECT_TRUE(s->ListBox1()->ParentFont());
  EXPECT_EQ(s->ListBox1()->Font()->Name(), "Arial");
  s->SetParentFont(false);
  EXPECT_EQ(s->ListBox1()->Font()->Name(), "Arial");
  RunFor(500);
  EXPECT_TRUE(s->ListBox1()->Font()->Style().Contains(fsBold));
  EXPECT_TRUE(s->ListBox1()->Font()->Equals(*s->Font1()));
  EXPECT_TRUE(s->ListBox2()->Font()->Equals(*s->Font2()));
  EXPECT_TRUE(s->IsFont1Stored());
  EXPECT_TRUE(s->IsFont2Stored());  // the default font differs from the panel's
  // Now a new Font1 reaches the list at once; back to ParentFont, the lists take the panel's.
  TFont italic;
  italic.SetStyle({fsItalic});
  s->SetFont1(&italic);
  EXPECT_TRUE(s->ListBox1()->Font()->Style().Contains(fsItalic));
  s->SetParentFont(true);
  RunFor(500);
  EXPECT_TRUE(s->ListBox1()->Font()->Equals(*s->Font()));
  EXPECT_TRUE(s->ListBox2()->Font()->Equals(*s->Font()));
}

TEST_F(ListSwapTest, TheListsEventsReachThePairedEventsWithTheListAsSender) {
  TListSwap* s = NewSwap();
  FirstTick();
  std::vector<std::string> calls;
  auto note = [&](const char* What, TObject* Sender) {
    calls.push_back(std::string(What) + (Sender == s->ListBox1()   ? " 1"
                                         : Sender == s->ListBox2() ? " 2"
                                                                   : " ?"));
  };
  s->OnClick1 = [&](TObject* S) { note("click", S); };
  s->OnClick2 = [&](TObject* S) { note("click", S); };
  s->OnDblClick2 = [&](TObject* S) { note("double", S); };
  s->OnEnter1 = [&](TObject* S) { note("enter", S); };
  s->OnExit1 = [&](TObject* S) { note("exit", S); };
  s->OnEnter2 = [&](TObject* S) { note("enter", S); };
  s->OnKeyDown2 = [&](TObject* S, Word& Key, TShiftState) {
    note(Key == VK_DOWN ? "down" : "key", S);
  };
  s->OnMeasureItem2 = [&](TWinControl* C, int Index, int& Height) {
    note(("measure " + std::to_string(Index) + " " + std::to_string(Height)).c_str(), C);
    Height = 16;
  };
  s->OnDrawItem1 = [&](TWinControl* C, int Index, TRect Rect, TOwnerDrawState) {
    note(("draw " + std::to_string(Index) + " " + std::to_string(Rect.Height())).c_str(), C);
  };
  Fill(s->Items1(), {"a"});
  s->SetStyle1(lbOwnerDrawFixed);
  s->SetItemHeight1(15);
  s->SetStyle2(lbOwnerDrawVariable);
  s->SetItemHeight2(12);
  Fill(s->Items2(), {"x", "y"});
  Pump();
  SingleClick(s->ListBox1(), 10, 5);
  SingleClick(s->ListBox2(), 10, 5);
  DoubleClick(s->ListBox2(), 10, 20);
  Key(VK_DOWN);
  std::vector<std::string> events, draws;  // the repaints draw any number of times
  for (const std::string& c : calls) (c.rfind("draw", 0) == 0 ? draws : events).push_back(c);
  EXPECT_EQ(events, (std::vector<std::string>{"measure 0 12 2", "measure 1 12 2", "enter 1",
                                              "click 1", "exit 1", "enter 2", "click 2", "click 2",
                                              "double 2", "down 2"}));
  ASSERT_FALSE(draws.empty());
  EXPECT_EQ(draws.front(), "draw 0 15 1");
}

TEST_F(ListSwapTest, TheDefaultOwnerDrawingWritesAtTheTopLeftWithTheCanvasTools) {
  TListSwap* s = NewSwap();
  FirstTick();
  s->Items1()->Add("W");
  s->Items2()->Add("W");
  s->SetStyle2(lbOwnerDrawFixed);
  s->SetItemHeight2(s->ListBox1()->ItemHeight());
  s->SetColor2(clYellow);
  Pump();
  // The first column holding ink in the item's row: a standard item is indented by 2, the
  // default owner drawing writes at the rectangle's left.
  auto firstInk = [this](TListBox* L, TColor Back) {
    const int y = L->ItemRect(0).Top + L->ItemHeight() / 2;
    for (int x = 0; x < 20; ++x)
      if (PaintedPixel(L, x, y) != ColorToPixel(Back)) return x;
    return -1;
  };
  const int standard = firstInk(s->ListBox1(), clWindow);
  const int owner = firstInk(s->ListBox2(), clYellow);
  ASSERT_GE(owner, 0);
  EXPECT_EQ(standard, owner + 2);
  // Selected, the item is filled with the selection brush the list prepared.
  s->ListBox2()->SetSelected(0, true);
  Pump();
  EXPECT_EQ(PaintedPixel(s->ListBox2(), 30, s->ListBox2()->ItemHeight() / 2),
            ColorToPixel(clHighlight));
}

}  // namespace
