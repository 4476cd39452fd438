// Drop-down buttons: where and when the menu opens, the click that closes it on its own button,
// the presses waiting in the queue once it has closed, and menus or buttons that go meanwhile.
#include "ShapedButtonHost.h"
#include "platform/controls/MessageLoop.h"

namespace {

// Gives each test a button with a one-item menu. The item writes "Item" into the same log as the
// button's events, and popups counts the openings.
class ShapedButtonDropdown : public ShapedButtonTest {
 protected:
  void SetUp() override {
    ShapedButtonTest::SetUp();
    menu = new TPopupMenu(form);
    // Differs from the left alignment used while the menu is open, so that a test can see it put
    // back.
    menu->SetAlignment(paRight);
    menu->OnPopup = [this](TObject*) { ++popups; };
    item = new TMenuItem(menu);
    item->SetCaption("First");
    item->OnClick = [this](TObject*) { events.push_back("Item"); };
    menu->Items()->Add(item);
    b = Button(40, 40, 60, 30);
    b->SetDropdownMenu(menu);
  }
  // The screen point of the menu's first item.
  static TPoint FirstItem() {
    // There is a window only while the menu is open, so this is for use inside a WhileMenuOpen
    // callback.
    TCustomForm* w = TPopupMenu::OpenMenuWindow();
    return w->ClientToScreen({20, 8});
  }

  TPopupMenu* menu = nullptr;
  TMenuItem* item = nullptr;
  TBMShapedButton* b = nullptr;
  int popups = 0;
};

}  // namespace

TEST_F(ShapedButtonDropdown, APlainDropDownClicksAndOpensAtItsBottomLeftOnThePress) {
  TPoint opened, expected = b->ClientToScreen({0, b->Height()});
  bool sunken = false;
  // Set up before the click, because the menu opens and closes within it. The callback notes the
  // place and the look while the menu is there, then clicks the item to close it.
  WhileMenuOpen([&] {
    TCustomForm* w = TPopupMenu::OpenMenuWindow();
    opened = {w->Left(), w->Top()};
    sunken = b->MenuPressed();
    hb->Click(FirstItem().x, FirstItem().y);
  });
  Click(b, 10, 10);
  EXPECT_EQ(popups, 1);
  EXPECT_EQ(opened, expected);
  EXPECT_TRUE(sunken);
  EXPECT_EQ(menu->Alignment(), paRight);  // left-aligned while open, then back
  EXPECT_EQ(menu->PopupComponent(), b);
  const std::vector<std::string> seen = Events();
  // Guards the indexing below. The item's event is only searched for, so its exact place in the
  // log is left open.
  ASSERT_GE(seen.size(), 4u);
  EXPECT_EQ(seen[0], "Enter");
  EXPECT_EQ(seen[1], "Down");
  EXPECT_EQ(seen[2], "Exit");
  EXPECT_EQ(seen[3], "Click");  // before the menu
  EXPECT_NE(std::find(seen.begin(), seen.end(), "Item"), seen.end());
  EXPECT_FALSE(b->MenuPressed());
}

TEST_F(ShapedButtonDropdown, ASplitButtonOpensOnlyFromItsArrowPart) {
  b->SetDropdownCombo(true);
  // The arrow part adds 11 to the width of 60: the main part keeps x 0 to 59 and the arrow part
  // begins at 60.
  EXPECT_EQ(b->Width(), 71);
  EXPECT_FALSE(b->PointInButton(60, 10));
  EXPECT_TRUE(b->PointInButton(59, 10));
  WhileMenuOpen([&] { hb->KeyDown(VK_ESCAPE); });
  // A press in the arrow part opens the menu and fires no Click; the one at x 20 below does the
  // reverse.
  Click(b, 65, 10);
  EXPECT_EQ(popups, 1);
  std::vector<std::string> seen = Events();
  EXPECT_EQ(std::count(seen.begin(), seen.end(), "Click"), 0);
  SingleClick(b, 20, 10);
  EXPECT_EQ(popups, 1);
  seen = Events();
  EXPECT_EQ(std::count(seen.begin(), seen.end(), "Click"), 1);
  b->SetDropdownCombo(false);
  EXPECT_EQ(b->Width(), 60);
}

TEST_F(ShapedButtonDropdown, AClickOnTheButtonClosesItsMenuWithoutOpeningItAgain) {
  // The closing click comes either whole while the menu is open, or as a press whose release
  // follows once the menu has gone.
  for (bool releaseAfterClose : {false, true}) {
    popups = 0;
    WhileMenuOpen([&] {
      const TPoint p = At(b, 10, 10);
      hb->AdvanceClock(1000);
      if (releaseAfterClose)
        hb->Press();  // the release comes after the menu has gone
      else
        hb->Click(p.x, p.y);
    });
    hb->AdvanceClock(1000);
    Click(b, 10, 10);
    if (releaseAfterClose) Release();
    Pump();
    // A second opening would mean that the closing press had also been taken as a new press of the
    // button.
    EXPECT_EQ(popups, 1) << (releaseAfterClose ? "release after the close" : "whole click");
    EXPECT_EQ(TPopupMenu::OpenMenuWindow(), nullptr);
  }
}

TEST_F(ShapedButtonDropdown, PressesPostedWhileOpenAreDroppedForTheButtonOnly) {
  auto* other = Button(150, 40, 60, 30);
  TControl* underOther = nullptr;
  other->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) {
    underOther = GetMouseControl();
  };
  item->OnClick = [&](TObject*) {
    // A press for the button and one for the other control, each where it belongs.
    const TPoint onButton = At(b, 5, 5), onOther = At(other, 5, 5);
    // A posted message carries the pointer's position at the time of posting, so the pointer is
    // moved to each target first.
    hb->MoveMouse(onButton.x, onButton.y);
    PostMessage(b->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, PointToLParam({5, 5}));
    hb->MoveMouse(onOther.x, onOther.y);
    PostMessage(other->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, PointToLParam({5, 5}));
    hb->MoveMouse(onButton.x, onButton.y);  // a new stamp would put the second one here
  };
  WhileMenuOpen([&] { hb->Click(FirstItem().x, FirstItem().y); });
  Click(b, 10, 10);
  Pump();
  // The item's click queued both presses; had the button's got through, the menu would have opened
  // twice.
  EXPECT_EQ(popups, 1);  // the button's press was dropped
  EXPECT_EQ(underOther, other);
  // The posted press has no release, so the mouse capture is given back by hand.
  ReleaseCapture();
}

TEST_F(ShapedButtonDropdown, AnItemThatFreesTheMenuLeavesAPlainButton) {
  // Frees the menu while its own item is being handled; afterwards the button must have forgotten
  // it and click without a menu.
  item->OnClick = [&](TObject*) { delete menu; };
  WhileMenuOpen([&] { hb->Click(FirstItem().x, FirstItem().y); });
  Click(b, 10, 10);
  EXPECT_EQ(b->DropdownMenu(), nullptr);
  Events();
  SingleClick(b, 10, 10);
  const std::vector<std::string> seen = Events();
  EXPECT_EQ(std::count(seen.begin(), seen.end(), "Click"), 1);
  EXPECT_EQ(TPopupMenu::OpenMenuWindow(), nullptr);
}

TEST_F(ShapedButtonDropdown, AnItemThatFreesTheButtonOpenedByTheKeyboardOrThePress) {
  for (bool byKey : {true, false}) {
    popups = 0;
    b->SetDefault(true);
    // Captures b by reference, so it frees the button of the current round, which is made anew at
    // the end of the loop.
    item->OnClick = [&](TObject*) { delete b; };
    WhileMenuOpen([&] { hb->Click(FirstItem().x, FirstItem().y); });
    if (byKey)
      Key(VK_RETURN);
    else
      Click(b, 10, 10);
    EXPECT_EQ(popups, 1);
    // The button was the form's only control.
    EXPECT_EQ(form->ControlCount(), 0);  // and nothing touched the freed button
    b = Button(40, 40, 60, 30);
    b->SetDropdownMenu(menu);
    hb->AdvanceClock(1000);
  }
}

// Here the menu is freed while closed, and the button must drop its reference all the same.
TEST_F(ShapedButtonDropdown, AFreedMenuMakesAPlainButton) {
  delete menu;
  EXPECT_EQ(b->DropdownMenu(), nullptr);
  SingleClick(b, 10, 10);
  const std::vector<std::string> seen = Events();
  EXPECT_EQ(std::count(seen.begin(), seen.end(), "Click"), 1);
}
