/*
 * Drives a panel as a user and calling code would, and checks its list, ruler, scroll bar and
 * buttons against each other. Input arrives as clicks, keys and scroll messages or through the
 * setters; Pump lets the pending work and painting happen, and the expectations then read the
 * child controls back. Where Pump is called matters, because painting the list also sets its
 * horizontal extent. Most expected positions are worked out from the prefix width, the bytes per
 * line and the character width. Construction is checked separately on a panel that has no window.
 */
#include <vector>

#include "HexPanelHost.h"

namespace {

// Copies the strings out so that a whole list can be compared, and printed on failure, in one
// expectation.
std::vector<AnsiString> LinesOf(TStrings* list) {
  std::vector<AnsiString> lines;
  for (int i = 0; i < list->Count(); ++i) lines.push_back(list->Strings(i));
  return lines;
}

class HexPanelBehaviour : public HexPanelTest {
 protected:
  // Builds the expected ruler from the panel's present settings, so it shows whether the memo was
  // refreshed after a change; the layout itself is covered by the ruler's own tests.
  void ExpectRuler(bool hex) {
    const THexRulerLines ruler = hex ? HexViewRuler(panel->PrefixWidth(), panel->MaxChars())
                                     : TextViewRuler(panel->PrefixWidth(), panel->MaxChars());
    EXPECT_EQ(LinesOf(panel->MemoRuler()->Lines()),
              (std::vector<AnsiString>{ruler.Numbers, ruler.Marks}));
  }
  // Sends the bar the message for a released thumb, so the position passes through the same
  // rounding and limit as a user's drag.
  void MoveBar(int position) {
    panel->ScrollBarSigns()->Perform(WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, position), 0);
    Pump();
  }
  // In pixels, asked of the list itself by message.
  int Extent() { return static_cast<int>(panel->ListBox()->Perform(LB_GETHORIZONTALEXTENT)); }
  int W() { return panel->CharWidth(); }
  // After names the step just taken, so that a failure in a long sequence can be placed.
  void ExpectRulerInStep(const char* after) {
    EXPECT_EQ(panel->MemoRuler()->HorzPosition(), panel->ListBox()->HorzPosition()) << after;
  }
  // Enough entries of many bytes for both scroll bars of the list.
  void Fill(int entries) {
    // 250 bytes are more than the 170 a line can hold at most, so each entry takes at least two
    // lines.
    for (int i = 0; i < entries; ++i) panel->Add("E" + IntToStr(i), AnsiString(250, 'a'));
    Pump();
  }
};

// Has no form or panel of its own, since the test needs one that was never shown.
class HexPanelConstruction : public HostTest {};

TEST_F(HexPanelConstruction, ChildrenInOrderWithTheirSettings) {
  THexPanel p(nullptr);
  EXPECT_EQ(p.Width(), 300);
  EXPECT_EQ(p.Height(), 200);
  const std::vector<TComponent*> order = {p.PanelTop(),   p.MemoRuler(),     p.ListBox(),
                                          p.BASCII(),     p.BHex(),          p.ButtonClear(),
                                          p.ButtonSave(), p.ScrollBarSigns()};
  // Stops the test on a different count, since the loop indexes order by component number.
  ASSERT_EQ(p.ComponentCount(), static_cast<int>(order.size()));
  for (int i = 0; i < p.ComponentCount(); ++i) EXPECT_EQ(p.Components(i), order[i]) << i;

  EXPECT_EQ(p.PanelTop()->Parent(), &p);
  EXPECT_EQ(p.PanelTop()->Align(), alTop);
  EXPECT_EQ(p.PanelTop()->Caption(), "");
  EXPECT_EQ(p.PanelTop()->Height(), 31);
  EXPECT_EQ(p.PanelTop()->Color(), 14211288);

  TMemo* memo = p.MemoRuler();
  EXPECT_EQ(memo->Parent(), &p);
  EXPECT_EQ(memo->Font()->Name(), "Courier");
  EXPECT_TRUE(memo->ReadOnly());
  EXPECT_FALSE(memo->Enabled());
  EXPECT_EQ(memo->BoundsRect(), TRect(2, 35, 300, 67));
  EXPECT_FALSE(memo->WordWrap());

  TListBox* list = p.ListBox();
  EXPECT_EQ(list->Font()->Name(), "Courier");
  // The list is 300 - 4 wide and 200 - 69 high: it starts at 67 and leaves 2 pixels free at the
  // bottom. The resize tests rely on the same margins.
  EXPECT_EQ(list->BoundsRect(), TRect(2, 67, 298, 198));
  EXPECT_EQ(list->Style(), lbOwnerDrawFixed);
  EXPECT_TRUE(static_cast<bool>(list->OnDrawItem));

  // The right-hand buttons are placed from the panel's width of 300: Clear at 300 - 23 - 6 = 271,
  // Save at 271 - 23 - 4 = 244. The button of the view shown is both down and disabled.
  struct Button {
    TSpeedButton* button;
    int left;
    const char* caption;
    const char* hint;
    bool down, enabled;
  } buttons[] = {{p.BASCII(), 4, "A", "", true, false},
                 {p.BHex(), 23 + 6, "H", "", false, true},
                 {p.ButtonClear(), 300 - 23 - 6, "", "Clear", false, true},
                 {p.ButtonSave(), 300 - 23 - 6 - 23 - 4, "", "Save", false, true}};
  for (const Button& b : buttons) {
    EXPECT_EQ(b.button->Parent(), p.PanelTop()) << b.left;
    EXPECT_EQ(b.button->Left(), b.left);
    EXPECT_EQ(b.button->Top(), 4);
    EXPECT_EQ(b.button->Caption(), b.caption);
    EXPECT_EQ(b.button->Hint(), b.hint);
    EXPECT_EQ(b.button->Down(), b.down) << b.left;
    EXPECT_EQ(b.button->Enabled(), b.enabled) << b.left;
    EXPECT_TRUE(static_cast<bool>(b.button->OnClick));
  }
  // Sharing a group makes the two view buttons release each other.
  EXPECT_EQ(p.BASCII()->GroupIndex(), 1);
  EXPECT_EQ(p.BHex()->GroupIndex(), 1);
  for (TSpeedButton* b : {p.ButtonClear(), p.ButtonSave()}) {
    EXPECT_TRUE(b->ShowHint());
    EXPECT_EQ(b->Glyph()->Width(), 16);
    EXPECT_EQ(b->Glyph()->Height(), 16);
  }
  // Transparent by the bottom-left pixel: olive behind the bin, green behind the floppy.
  EXPECT_EQ(p.ButtonClear()->Glyph()->TransparentColor() & 0xFFFFFF, 0x008080);
  EXPECT_EQ(p.ButtonSave()->Glyph()->TransparentColor() & 0xFFFFFF, 0x008000);

  TScrollBar* bar = p.ScrollBarSigns();
  EXPECT_EQ(bar->Parent(), p.PanelTop());
  EXPECT_EQ(bar->BoundsRect(), TRect(29 + 23 + 10, 4, 29 + 23 + 10 + 120, 4 + 22));
  EXPECT_EQ(bar->Min(), 10);
  EXPECT_EQ(bar->Max(), 170);
  EXPECT_EQ(bar->LargeChange(), 20);
  EXPECT_EQ(bar->SmallChange(), 10);
  EXPECT_EQ(bar->Position(), 100);
  EXPECT_TRUE(bar->ShowHint());
  EXPECT_EQ(bar->Hint(), "100");

  EXPECT_EQ(p.MaxChars(), 100);
  EXPECT_EQ(p.PrefixWidth(), 20);
  EXPECT_TRUE(p.AddAtTop());
  EXPECT_EQ(p.MaxLines(), 1000);
  EXPECT_EQ(p.Align(), alNone);
  // The ruler comes with the window.
  EXPECT_EQ(memo->Lines()->Count(), 0);
}

TEST_F(HexPanelBehaviour, TheWindowBringsTheTextRuler) {
  ExpectRuler(false);
  EXPECT_EQ(panel->MemoRuler()->TopRow(), 0);
}

TEST_F(HexPanelBehaviour, TheBarAppliesRoundedPositions) {
  // 120 bytes at 50 to a line give 50, 50 and 20, the three lines expected below.
  panel->Add("P", AnsiString(120, 'x'));
  MoveBar(47);
  EXPECT_EQ(panel->ScrollBarSigns()->Position(), 50);
  EXPECT_EQ(panel->ScrollBarSigns()->Hint(), "50");
  EXPECT_EQ(panel->MaxChars(), 50);
  EXPECT_EQ(panel->ListBox()->Items()->Count(), 3);
  ExpectRuler(false);
  // The bar in the hex view redraws the hex ruler.
  Click(panel->BHex(), 5, 5);
  MoveBar(80);
  EXPECT_EQ(panel->MaxChars(), 80);
  ExpectRuler(true);
  // 21 columns of prefix field, then three characters for each of the 80 bytes: 261.
  EXPECT_EQ(panel->ListBox()->Items()->Strings(0).size(), 21u + 3 * 80);
}

TEST_F(HexPanelBehaviour, ValuesSetInCodeBecomeTheBarsLimit) {
  panel->SetMaxChars(50);
  EXPECT_EQ(panel->ScrollBarSigns()->Max(), 50);
  EXPECT_EQ(panel->ScrollBarSigns()->Position(), 50);
  EXPECT_EQ(panel->ScrollBarSigns()->Hint(), "50");
  ExpectRuler(false);
  // The value set in code has lowered the bar's maximum, so a thumb message for 170 stops at 50.
  MoveBar(170);
  EXPECT_EQ(panel->ScrollBarSigns()->Position(), 50);
  EXPECT_EQ(panel->MaxChars(), 50);
  // A position above the limit for the prefix width falls back to the limit.
  panel->SetMaxChars(170);
  // 170 - 60 leaves 110 bytes for a line.
  panel->SetPrefixWidth(60);
  EXPECT_EQ(panel->MaxChars(), 110);
  EXPECT_EQ(panel->ScrollBarSigns()->Max(), 110);
  EXPECT_EQ(panel->ScrollBarSigns()->Position(), 110);
  EXPECT_EQ(panel->ScrollBarSigns()->Hint(), "110");
  ExpectRuler(false);
}

TEST_F(HexPanelBehaviour, PrefixWidthClampsAndReappliesMaxChars) {
  panel->Add("PREFIX", "data");
  // The width is cut to 100 first, and MaxChars then to 170 - 100 = 70.
  panel->SetPrefixWidth(150);
  EXPECT_EQ(panel->PrefixWidth(), 100);
  EXPECT_EQ(panel->MaxChars(), 70);
  EXPECT_EQ(panel->ScrollBarSigns()->Max(), 70);
  EXPECT_EQ(panel->ScrollBarSigns()->Position(), 70);
  ExpectRuler(false);
  // Six letters and 95 spaces make 101 columns, the width and its separating space.
  EXPECT_EQ(panel->ListBox()->Items()->Strings(0), "PREFIX" + AnsiString(95, ' ') + "data");
}

TEST_F(HexPanelBehaviour, ViewButtonsConvertTheLines) {
  // A zero byte and one above 127 show that bytes are kept whole and never taken as signed or as
  // an end of text.
  const char bytes[] = {'A', 0, '\xFF'};
  panel->Add("T1", bytes, 3);
  Click(panel->BHex(), 5, 5);
  EXPECT_TRUE(panel->BHex()->Down());
  EXPECT_FALSE(panel->BHex()->Enabled());
  EXPECT_FALSE(panel->BASCII()->Down());
  EXPECT_TRUE(panel->BASCII()->Enabled());
  EXPECT_EQ(panel->ListBox()->Items()->Strings(0), "T1" + AnsiString(19, ' ') + "41 00 FF ");
  ExpectRuler(true);
  // A new entry is laid out in the view shown.
  panel->Add("T2", "a");
  EXPECT_EQ(panel->ListBox()->Items()->Strings(0), "T2" + AnsiString(19, ' ') + "61 ");
  Click(panel->BASCII(), 5, 5);
  EXPECT_TRUE(panel->BASCII()->Down());
  EXPECT_FALSE(panel->BASCII()->Enabled());
  EXPECT_TRUE(panel->BHex()->Enabled());
  // T2 went in on top, so T1 is now at index 1. The shown line has a space for the zero byte,
  // while the raw line below keeps the byte itself.
  EXPECT_EQ(panel->ListBox()->Items()->Strings(1), "T1" + AnsiString(19, ' ') + "A \xFF");
  EXPECT_EQ(panel->RawLines()[1], "T1" + AnsiString(19, ' ') + AnsiString(bytes, 3));
  ExpectRuler(false);
  // The down button cannot be clicked again.
  Click(panel->BASCII(), 5, 5);
  EXPECT_TRUE(panel->BASCII()->Down());
}

// The list's horizontal extent, set on each occasion with its own width (in characters).
TEST_F(HexPanelBehaviour, ExtentPerOccasion) {
  // The defaults the panel starts with; the text view then needs 100 + 20 + 1 = 121 character
  // widths and the hex view 321.
  const int m = 100, w = 20;
  EXPECT_EQ(Extent(), W() * (m + w + 1)) << "shown in the text view";
  Click(panel->BHex(), 5, 5);
  EXPECT_EQ(Extent(), W() * (3 * m + w + 1)) << "hex click";
  // Read before Pump, the extent is still the one the resize set, 320 widths; painting then brings
  // it to 321.
  panel->SetWidth(700);
  EXPECT_EQ(Extent(), W() * (3 * m + w)) << "resize in the hex view";
  Pump();
  EXPECT_EQ(Extent(), W() * (3 * m + w + 1)) << "the list painted";
  // The handler is called directly instead of through a click, so that its 122 widths can be read
  // before the list paints and sets 121.
  panel->BASCII()->SetDown(true);
  panel->BASCIIOnClick(panel->BASCII());
  EXPECT_EQ(Extent(), W() * (m + w + 2)) << "text click";
  Pump();
  EXPECT_EQ(Extent(), W() * (m + w + 1)) << "the list painted";
  // MoveBar pumps, so this is the value after painting: 60 + 20 + 1 = 81 widths.
  MoveBar(60);
  EXPECT_EQ(Extent(), W() * (60 + w + 1)) << "bar in the text view";
  panel->SetAddAtTop(false);
  EXPECT_EQ(Extent(), W() * (60 + w + 1)) << "AddAtTop in the text view";
  Click(panel->BHex(), 5, 5);
  panel->SetAddAtTop(true);
  EXPECT_EQ(Extent(), W() * (3 * 60 + w + 1)) << "AddAtTop in the hex view";
}

TEST_F(HexPanelBehaviour, RulerStaysInStepWithTheList) {
  Fill(60);
  Click(panel->BHex(), 5, 5);
  TListBox* list = panel->ListBox();
  const int barY = list->ClientHeight() + 8;  // the horizontal bar, below the client area
  list->Perform(WM_HSCROLL, MAKEWPARAM(SB_THUMBTRACK, 333), 0);
  Pump();
  EXPECT_EQ(list->HorzPosition(), 333);
  ExpectRulerInStep("thumb");
  // Six pixels from the end hits the arrow, which moves one character; the later clicks at 30
  // pixels land beside the arrows and move a whole client width.
  Click(list, list->ClientWidth() - 6, barY);
  EXPECT_EQ(list->HorzPosition(), 333 + W());
  ExpectRulerInStep("right arrow");
  Click(list, 6, barY);
  ExpectRulerInStep("left arrow");
  Click(list, list->ClientWidth() - 30, barY);
  // The left arrow has taken back the one character, so the page starts from 333 again.
  EXPECT_EQ(list->HorzPosition(), 333 + list->ClientWidth());
  ExpectRulerInStep("page right");
  Click(list, 30, barY);
  ExpectRulerInStep("page left");
  list->Perform(WM_HSCROLL, MAKEWPARAM(SB_BOTTOM, 0), 0);
  Pump();
  EXPECT_EQ(list->HorzPosition(), Extent() - list->ClientWidth());
  ExpectRulerInStep("far right");
  list->SetFocus();
  // Keys may move the selection or the list; whichever they do, the ruler must agree.
  for (int key : {VK_END, VK_HOME, VK_DOWN, VK_NEXT}) {
    Key(key);
    ExpectRulerInStep("key");
  }
  // Back to the text view from the far right: the narrower extent moves the list back.
  Click(panel->BASCII(), 5, 5);
  // The extent drops from 321 to 121 widths, and the old position would lie beyond the new end.
  EXPECT_EQ(list->HorzPosition(), Extent() - list->ClientWidth());
  ExpectRulerInStep("shrinking extent");
}

// At the far right in every view and size the ruler reaches as far as the list.
TEST_F(HexPanelBehaviour, RulerReachesTheListsEnd) {
  // One entry leaves the list without a vertical bar and 60 give it one, so both client widths are
  // covered.
  struct Case {
    bool hex;
    int width, maxChars, entries;
  } cases[] = {{false, 20, 100, 1}, {true, 20, 100, 1},  {false, 0, 170, 60},
               {true, 0, 170, 60},  {true, 55, 110, 60}, {false, 100, 70, 1}};
  for (const Case& c : cases) {
    panel->Clear();
    // The button of the current view is disabled, so it is clicked only for a change of view.
    if (c.hex != panel->BHex()->Down()) Click(c.hex ? panel->BHex() : panel->BASCII(), 5, 5);
    // Going through 170 keeps the previous case's limit out of this one: width 55 then cuts
    // MaxChars to 115, and 110 is set from there.
    panel->SetMaxChars(170);
    panel->SetPrefixWidth(c.width);
    panel->SetMaxChars(c.maxChars);
    Fill(c.entries);
    panel->ListBox()->Perform(WM_HSCROLL, MAKEWPARAM(SB_BOTTOM, 0), 0);
    Pump();
    // Without this, two controls that never moved would agree at 0 and pass.
    EXPECT_GT(panel->ListBox()->HorzPosition(), 0);
    ExpectRulerInStep(c.hex ? "hex" : "text");
  }
}

TEST_F(HexPanelBehaviour, ResizeKeepsTheLayout) {
  panel->SetBounds(8, 8, 640, 480);
  Pump();
  TListBox* list = panel->ListBox();
  // 67 pixels above the list and 2 below it.
  EXPECT_EQ(list->Height(), 480 - 69);
  EXPECT_EQ(list->Width(), panel->ClientWidth() - 4);
  EXPECT_EQ(panel->MemoRuler()->Width(), list->Width());
  EXPECT_EQ(panel->ButtonClear()->Left(), panel->ClientWidth() - 23 - 6);
  EXPECT_EQ(panel->ButtonSave()->Left(), panel->ButtonClear()->Left() - 23 - 4);
  // A height set on the list goes back to the panel's, at once and without running away.
  list->SetHeight(50);
  EXPECT_EQ(list->Height(), 480 - 69);
  list->SetBounds(2, 67, 300, 90);
  EXPECT_EQ(list->Height(), 480 - 69);
  // With a vertical bar the ruler ends where the bar begins.
  Fill(60);
  // The client width leaves out the vertical bar, so the ruler becomes narrower than the list.
  EXPECT_EQ(panel->MemoRuler()->Width(), list->ClientWidth() + 4);
  EXPECT_LT(panel->MemoRuler()->Width(), list->Width());
  panel->SetBounds(8, 8, 500, 300);
  Pump();
  EXPECT_EQ(list->Height(), 300 - 69);
  EXPECT_EQ(panel->MemoRuler()->Width(), list->ClientWidth() + 4);
}

// A panel smaller than its strip and ruler still lays out and paints.
TEST_F(HexPanelBehaviour, TinyPanel) {
  Fill(5);
  // The list's height is the panel's less 69: heights 0, 20 and 68 would make it negative and must
  // be held at 0 or more, while 70, the last, leaves exactly 1.
  for (TSize size : {TSize{20, 20}, TSize{0, 0}, TSize{60, 68}, TSize{60, 70}}) {
    panel->SetBounds(8, 8, size.cx, size.cy);
    Pump();
    EXPECT_GE(panel->ListBox()->Height(), 0);
    EXPECT_GE(panel->ListBox()->Width(), 0);
    EXPECT_GE(panel->MemoRuler()->Width(), 0);
  }
  EXPECT_EQ(panel->ListBox()->Height(), 1);
}

TEST_F(HexPanelBehaviour, ClearButtonEmptiesTheLog) {
  panel->Add("a", "1");
  panel->Add("b", "2");
  Click(panel->ButtonClear(), 5, 5);
  EXPECT_EQ(panel->ListBox()->Items()->Count(), 0);
  // The shown lines, the prefixes and the raw lines are separate stores and have to be emptied
  // together.
  EXPECT_EQ(panel->PrefixList().Count(), 0);
  EXPECT_TRUE(panel->RawLines().empty());
}

TEST_F(HexPanelBehaviour, DestroyedWithEntriesWhileScrolled) {
  Fill(30);
  Click(panel->BHex(), 5, 5);
  // A selection, a sideways position and the hex view give the destructor state to take down
  // beyond the plain entries.
  panel->ListBox()->SetItemIndex(3);
  panel->ListBox()->Perform(WM_HSCROLL, MAKEWPARAM(SB_THUMBTRACK, 100), 0);
  Pump();
  delete panel;
  // The fixture's pointer must not outlive the panel. The Pump that follows runs whatever is still
  // queued after the controls are gone.
  panel = nullptr;
  Pump();
  EXPECT_EQ(form->ControlCount(), 0);
}

}  // namespace
