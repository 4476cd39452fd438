// TPopupMenu: Popup returns when the menu has closed; items chosen by mouse and keys run after
// the menu has gone; Escape and a press outside dismiss it; a right click on a control opens
// its PopupMenu at the pointer; the form it opens over stays the active one.
#include "platform/forms/TPopupMenu.h"
#include "platform/forms/TPopupMenuWindow.h"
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

// Alt+letter picks the item as the letter does; the Alt key held down for it does not close the
// menu, while Alt pressed and let go on its own does.
TEST_F(PopupMenuTest, AltLettersPickItemsAndAltAloneCloses) {
  hb->KeyDown(VK_MENU);
  hb->TypeChar('p', backend::kAlt);
  hb->KeyUp(VK_MENU);
  menu->Popup(200, 150);
  EXPECT_EQ(log, (std::vector<std::string>{"&Paste"}));
  hb->KeyDown(VK_MENU);
  hb->KeyUp(VK_MENU);
  hb->TypeChar('c');  // after the menu has gone: nobody picks Copy
  menu->Popup(200, 150);
  EXPECT_EQ(log.size(), 1u);
  EXPECT_EQ(TPopupMenu::OpenMenuWindow(), nullptr);
}

// The text after a tab is the item's shortcut, drawn at the right of the item.
TEST_F(PopupMenuTest, ATabInACaptionPutsTheShortcutAtTheRight) {
  TPopupMenuWindow probe(menu->Items());
  menu->Items()->Items(0)->SetCaption("&Close");
  const int plain = probe.MenuSize().cx;
  menu->Items()->Items(0)->SetCaption("&Close\tAlt+F4");
  const int width = probe.MenuSize().cx;
  EXPECT_GT(width, plain + 20);
  int rightmost = -1;
  WhileMenuOpen([&] {
    TCustomForm* w = TPopupMenu::OpenMenuWindow();
    Pump();
    const backend::Image img = hb->WindowPixels(WindowOf(w));
    const int top = TPopupMenuWindow::kFrame, bottom = top + TPopupMenuWindow::kItemHeight;
    for (int y = top; y < bottom; ++y)
      for (int x = 0; x < img.width; ++x)
        if (img.At(x, y) == ColorToPixel(clMenuText)) rightmost = std::max(rightmost, x);
    SaveLook(w, "shortcut");
    hb->KeyDown(VK_ESCAPE);
  });
  menu->Popup(200, 150);
  // The shortcut ends where the room for a sub-menu arrow begins (18 pixels from the right).
  EXPECT_GT(rightmost, width - TPopupMenuWindow::kFrame - 18 - 4);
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

// An open menu takes the keys but not the activation: the form keeps its active caption and
// the keyboard focus, and hears neither OnDeactivate nor OnActivate.
TEST_F(PopupMenuTest, TheFormStaysActiveWhileItsMenuIsOpen) {
  std::vector<std::string> events;
  form->OnActivate = [&](TObject*) { events.push_back("activate"); };
  form->OnDeactivate = [&](TObject*) { events.push_back("deactivate"); };
  ASSERT_TRUE(form->Active());
  bool activeWhileOpen = false, menuActive = true;
  std::uint32_t captionWhileOpen = 0;
  WhileMenuOpen([&] {
    activeWhileOpen =
        form->Active() && Screen->ActiveForm() == form && hb->ActiveWindow() == WindowOf(form);
    menuActive = TPopupMenu::OpenMenuWindow()->Active();
    captionWhileOpen = hb->WindowPixels(WindowOf(form)).At(form->Width() / 2, 6);
    hb->KeyDown(VK_DOWN);  // reaches the menu through the form's window
    hb->KeyDown(VK_RETURN);
  });
  menu->Popup(200, 150);
  EXPECT_TRUE(activeWhileOpen);
  EXPECT_FALSE(menuActive);
  EXPECT_EQ(captionWhileOpen, ColorToPixel(clActiveCaption));
  EXPECT_EQ(log, (std::vector<std::string>{"&Copy"}));
  EXPECT_TRUE(form->Active());
  EXPECT_TRUE(events.empty());
}

TEST_F(PopupMenuTest, RightClickOnControlOpensItsMenuAtThePointer) {
  auto* l = Make<TWinControl>(30, 30, 80, 16);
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
