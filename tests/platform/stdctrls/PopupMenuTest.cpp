// TPopupMenu: Popup returns when the menu has closed; items chosen by mouse and keys run after
// the menu has gone; Escape and a press outside dismiss it; a right click on a control opens
// its PopupMenu at the pointer.
#include "platform/stdctrls/StdCtrls.h"
#include "platform/stdctrls/TPopupMenuWindow.h"
#include "tests/support/TestHost.h"

namespace {

class PopupMenuTest : public ControlTest {
 protected:
  TPopupMenu* menu = nullptr;
  std::vector<std::string> log;
  void SetUp() override {
    ControlTest::SetUp();
    menu = new TPopupMenu(form);
    for (const char* caption : {"&Copy", "-", "&Paste", "Disabled"}) {
      auto* item = new TMenuItem(menu);
      item->SetCaption(caption);
      item->OnClick = [this, caption](TObject*) {
        log.push_back(caption);
        // The menu window is gone before the command runs.
        EXPECT_EQ(TPopupMenu::OpenMenuWindow(), nullptr);
      };
      menu->Items()->Add(item);
    }
    menu->Items()->Items(3)->SetEnabled(false);
  }
  // Screen point of the middle of item i of a menu popped up at (x, y).
  TPoint ItemPoint(int x, int y, int i) {
    TPopupMenuWindow probe(menu->Items());
    const TRect r = probe.ItemRect(i);
    return {x + TPopupMenuWindow::kFrame + r.Width() / 2,
            y + TPopupMenuWindow::kFrame + (r.Top + r.Bottom) / 2};
  }
};

TEST_F(PopupMenuTest, ClickOnItemChoosesItAfterClosing) {
  const TPoint p = ItemPoint(200, 150, 2);
  hb->Click(p.x, p.y);
  menu->Popup(200, 150);
  EXPECT_EQ(log, (std::vector<std::string>{"&Paste"}));
  EXPECT_EQ(TPopupMenu::OpenMenuWindow(), nullptr);
}

TEST_F(PopupMenuTest, KeyboardNavigationSkipsSeparators) {
  hb->KeyDown(VK_DOWN);
  hb->KeyDown(VK_DOWN);
  hb->KeyDown(VK_RETURN);
  menu->Popup(200, 150);
  EXPECT_EQ(log, (std::vector<std::string>{"&Paste"}));
  hb->TypeChar('c');
  menu->Popup(200, 150);
  EXPECT_EQ(log.back(), "&Copy");
}

TEST_F(PopupMenuTest, EscapeOutsideAndDisabledItemDismissOrStay) {
  hb->KeyDown(VK_ESCAPE);
  menu->Popup(200, 150);
  // A press outside the menu closes it without a command.
  hb->Click(20, 20);
  menu->Popup(200, 150);
  // A click on a disabled item keeps the menu open; Escape then closes it.
  const TPoint p = ItemPoint(200, 150, 3);
  hb->Click(p.x, p.y);
  hb->KeyDown(VK_ESCAPE);
  menu->Popup(200, 150);
  EXPECT_TRUE(log.empty());
}

TEST_F(PopupMenuTest, RightClickOnControlOpensItsMenuAtThePointer) {
  auto* l = Make<TLabel>(30, 30, 80, 16);
  l->SetCaption("Homepage");
  l->SetPopupMenu(menu);
  TPoint openedAt;
  bool shown = false;
  menu->OnPopup = [&](TObject*) { shown = true; };
  // While the menu is open, look at it and then dismiss it.
  WhileMenuOpen([&] {
    TCustomForm* w = TPopupMenu::OpenMenuWindow();
    openedAt = {w->Left(), w->Top()};
    hb->KeyDown(VK_ESCAPE);
  });
  RightClick(l, 5, 5);
  EXPECT_TRUE(shown);
  EXPECT_EQ(openedAt, At(l, 5, 5));
  EXPECT_EQ(menu->PopupComponent(), l);
  EXPECT_TRUE(log.empty());
}

TEST_F(PopupMenuTest, AlignmentPlacesTheMenu) {
  TPoint openedAt;
  WhileMenuOpen([&] {
    TCustomForm* w = TPopupMenu::OpenMenuWindow();
    openedAt = {w->Left() + w->Width(), w->Top()};
    w->Hide();
    static_cast<TPopupMenuWindow*>(w)->CloseMenu(nullptr);
  });
  menu->SetAlignment(paRight);
  menu->Popup(400, 150);
  EXPECT_EQ(openedAt, TPoint(400, 150));
}

TEST_F(PopupMenuTest, EmptyMenuShowsNothing) {
  TPopupMenu other(nullptr);
  hb->KeyDown(VK_DOWN);
  hb->KeyDown(VK_RETURN);
  other.Popup(100, 100);  // returns at once: the keys stay queued
  auto* item = new TMenuItem(&other);
  item->SetCaption("Only");
  bool chosen = false;
  item->OnClick = [&](TObject*) { chosen = true; };
  other.Items()->Add(item);
  other.Popup(100, 100);
  EXPECT_TRUE(chosen);
}

TEST_F(PopupMenuTest, FreeingItemsLeavesTheMenuConsistent) {
  TMenuItem* paste = menu->Items()->Items(2);
  delete paste;
  EXPECT_EQ(menu->Items()->Count(), 3);
  EXPECT_EQ(menu->Items()->IndexOf(paste), -1);
  auto* sub = new TMenuItem(nullptr);
  menu->Items()->Add(sub);
  EXPECT_THROW(menu->Items()->Add(sub), EInvalidOperation);
}

}  // namespace
