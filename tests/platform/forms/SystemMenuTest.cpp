// The form's system menu (Alt+Space, a click on the caption's icon, a right click on the
// caption), its items for each border and state, a double click on the icon, and Alt+F4.
#include "platform/forms/TPopupMenu.h"
#include "platform/forms/TPopupMenuWindow.h"
#include "tests/support/TestHost.h"

namespace {

class SystemMenuTest : public HostTest {
 protected:
  TForm* Shown(TFormBorderStyle Style = bsSizeable) {
    TForm* f = NewForm(100, 100, 240, 140, "System");
    f->SetBorderStyle(Style);
    f->Show();
    Pump();
    return f;
  }
  // Opens the menu with Open and notes where it showed, then lets Inside act in it (by default
  // Escape closes it).
  TPoint OpenedAt(const std::function<void()>& Open, std::function<void()> Inside = {}) {
    TPoint at{-1, -1};
    WhileMenuOpen([&, Inside] {
      TCustomForm* menu = TPopupMenu::OpenMenuWindow();
      at = {menu->Left(), menu->Top()};
      if (Inside) {
        Inside();
      } else {
        hb->KeyDown(VK_ESCAPE);
      }
    });
    Open();
    Pump();
    return at;
  }
  // Visible items and whether each is enabled: "Restore-", "Move+", ...
  static std::string Items(TCustomForm* F) {
    std::string out;
    TMenuItem* items = F->SystemMenu()->Items();
    for (int i = 0; i < items->Count(); ++i) {
      const TMenuItem* item = items->Items(i);
      if (!item->Visible()) continue;
      if (!out.empty()) out += ' ';
      std::string caption = item->Caption();
      std::erase(caption, '&');
      out += caption.substr(0, caption.find('\t'));
      if (!item->IsLine()) out += item->Enabled() ? '+' : '-';
    }
    return out;
  }
};

TEST_F(SystemMenuTest, AltSpaceTheIconAndARightClickOnTheCaptionOpenIt) {
  TForm* f = Shown();
  const TFormFrame frame = f->Frame();
  const TPoint below{f->Left() + frame.Caption.Left, f->Top() + frame.Caption.Bottom};
  // Opened by Alt+Space, a picture of the form with its menu to look at.
  std::vector<backend::Image> looks;
  auto picture = [&] {
    looks.push_back(
        hb->CaptureScreen({f->Left() - 10, f->Top() - 10, f->Left() + 250, f->Top() + 270}));
    hb->KeyDown(VK_ESCAPE);
  };
  EXPECT_EQ(OpenedAt([&] { Key(VK_SPACE, backend::kAlt); }, picture), below);
  f->SetWindowState(wsMaximized);
  Pump();
  OpenedAt([&] { Key(VK_SPACE, backend::kAlt); }, picture);
  f->SetWindowState(wsNormal);
  Pump();
  SaveLookSheet(looks, "menu", 2);
  EXPECT_EQ(OpenedAt([&] {
              hb->AdvanceClock(1000);
              ClickScreen(f->Left() + frame.Icon.Left + 8, f->Top() + frame.Icon.Top + 8);
            }),
            TPoint(f->Left() + frame.Icon.Left, below.y));
  hb->AdvanceClock(1000);
  EXPECT_EQ(
      OpenedAt([&] { hb->Click(f->Left() + 90, f->Top() + 12, backend::MouseButton::Right); }),
      TPoint(f->Left() + 90, f->Top() + 12));
  // Not in the client area (no popup menu there), and not without biSystemMenu.
  hb->AdvanceClock(1000);
  EXPECT_EQ(
      OpenedAt([&] { hb->Click(f->Left() + 90, f->Top() + 80, backend::MouseButton::Right); }),
      TPoint(-1, -1));
  f->SetBorderIcons({});
  EXPECT_EQ(OpenedAt([&] { Key(VK_SPACE, backend::kAlt); }), TPoint(-1, -1));
  EXPECT_TRUE(f->Visible());
}

TEST_F(SystemMenuTest, ItsItemsFollowTheBorderAndTheState) {
  struct Case {
    TFormBorderStyle Style;
    TBorderIcons Icons;
    TWindowState State;
    const char* Want;
  };
  const TBorderIcons all{biSystemMenu, biMinimize, biMaximize};
  const Case cases[] = {
      {bsSizeable, all, wsNormal, "Restore- Move+ Size+ Minimize+ Maximize+ - Close+"},
      {bsSizeable, all, wsMaximized, "Restore+ Move- Size- Minimize+ Maximize- - Close+"},
      {bsSizeable, all, wsMinimized, "Restore+ Move- Size- Minimize- Maximize+ - Close+"},
      {bsSingle, all, wsNormal, "Restore- Move+ Size- Minimize+ Maximize+ - Close+"},
      {bsSingle,
       {biSystemMenu, biMinimize},
       wsNormal,
       "Restore- Move+ Size- Minimize+ Maximize- - Close+"},
      {bsSizeable, {biSystemMenu}, wsNormal, "Move+ Size+ - Close+"},
      {bsDialog, all, wsNormal, "Move+ - Close+"},
      {bsToolWindow, all, wsNormal, "Move+ - Close+"},
      {bsSizeToolWin, all, wsNormal, "Move+ Size+ - Close+"},
  };
  for (const Case& c : cases) {
    TForm* f = Shown(c.Style);
    f->SetBorderIcons(c.Icons);
    f->SetWindowState(c.State);
    Pump();
    EXPECT_EQ(Items(f), c.Want) << "style " << c.Style << ", state " << c.State;
    delete f;
  }
  TForm* f = Shown();
  TMenuItem* close = f->SystemMenu()->Items()->Items(6);
  EXPECT_EQ(close->Caption(), "&Close\tAlt+F4");
  EXPECT_TRUE(close->Default());
}

TEST_F(SystemMenuTest, ItsItemsSendTheSystemCommands) {
  TForm* f = Shown();
  // By the letters: Maximize, Restore, Minimize.
  OpenedAt([&] { Key(VK_SPACE, backend::kAlt); }, [&] { hb->TypeChar('x'); });
  EXPECT_EQ(f->WindowState(), wsMaximized);
  OpenedAt([&] { Key(VK_SPACE, backend::kAlt); }, [&] { hb->TypeChar('r'); });
  EXPECT_EQ(f->WindowState(), wsNormal);
  EXPECT_EQ(f->BoundsRect(), Bounds(100, 100, 240, 140));
  // A disabled item keeps the menu open and does nothing.
  OpenedAt([&] { Key(VK_SPACE, backend::kAlt); },
           [&] {
             hb->TypeChar('r');
             hb->KeyDown(VK_ESCAPE);
           });
  EXPECT_EQ(f->BoundsRect(), Bounds(100, 100, 240, 140));
  // Size, then the keyboard: the right edge out by 8.
  OpenedAt([&] { Key(VK_SPACE, backend::kAlt); }, [&] { hb->TypeChar('s'); });
  Key(VK_RIGHT);
  Key(VK_RETURN);
  EXPECT_EQ(f->BoundsRect(), Bounds(100, 100, 248, 140));
  // Close by a click on it.
  int closes = 0;
  f->OnClose = [&](TObject*, TCloseAction&) { ++closes; };
  OpenedAt([&] { Key(VK_SPACE, backend::kAlt); },
           [&] {
             auto* menu = static_cast<TPopupMenuWindow*>(TPopupMenu::OpenMenuWindow());
             const TRect r = menu->ItemRect(6);
             const TPoint p = menu->ClientToScreen({r.Left + 10, r.Top + 5});
             hb->Click(p.x, p.y);
           });
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(f->Visible());
}

// The first press on the icon opens the menu; a second one on the icon that makes a double click
// with it closes the form. Slower, or elsewhere, it only closes the menu.
TEST_F(SystemMenuTest, ADoubleClickOnTheIconClosesTheForm) {
  TForm* f = Shown();
  int closes = 0;
  f->OnClose = [&](TObject*, TCloseAction&) { ++closes; };
  const TFormFrame frame = f->Frame();
  const TPoint icon{f->Left() + frame.Icon.Left + 8, f->Top() + frame.Icon.Top + 8};
  const struct {
    const char* name;
    int pauseMs;
    TPoint second;
    bool closes;
  } cases[] = {
      {"a double click", 0, icon, true},
      {"within the double-click time", 300, icon, true},
      {"slower", 700, icon, false},
      {"a few pixels off, on the icon", 100, {icon.x + 3, icon.y - 3}, true},
      {"on the caption beside it", 100, {icon.x + 40, icon.y}, false},
  };
  for (const auto& c : cases) {
    closes = 0;
    f->Show();
    Pump();
    hb->AdvanceClock(1000);
    bool opened = false;
    WhileMenuOpen([&] {
      opened = true;
      hb->AdvanceClock(c.pauseMs);
      hb->Click(c.second.x, c.second.y);
    });
    ClickScreen(icon.x, icon.y);
    Pump();
    EXPECT_TRUE(opened) << c.name;
    EXPECT_EQ(TPopupMenu::OpenMenuWindow(), nullptr) << c.name;
    EXPECT_EQ(closes, c.closes ? 1 : 0) << c.name;
    EXPECT_EQ(f->Visible(), !c.closes) << c.name;
  }
}

TEST_F(SystemMenuTest, AltF4ClosesAndADisabledFormRaisesItsModalForm) {
  TForm* f = Shown();
  TForm* g = Shown();
  int closes = 0;
  g->OnClose = [&](TObject*, TCloseAction&) { ++closes; };
  // A handler that takes the key keeps the form open.
  g->SetKeyPreview(true);
  g->OnKeyDown = [](TObject*, Word& Key, TShiftState) {
    if (Key == VK_F4) Key = 0;
  };
  Key(VK_F4, backend::kAlt);
  EXPECT_TRUE(g->Visible());
  g->OnKeyDown = nullptr;
  Key(VK_F4);  // F4 alone is no command
  EXPECT_TRUE(g->Visible());
  Key(VK_F4, backend::kAlt);
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(g->Visible());
  // While a modal form is up, Alt+F4 on the disabled form raises the modal one.
  TForm* dialog = NewForm(150, 150, 200, 120, "Dialog");
  int mainCloses = 0;
  f->OnClose = [&](TObject*, TCloseAction&) { ++mainCloses; };
  After(10, [&] {
    hb->RaiseWindow(WindowOf(f));
    hb->KeyDown(VK_F4, backend::kAlt);
    hb->KeyUp(VK_F4, backend::kAlt);
    Application->ProcessMessages();
    EXPECT_EQ(hb->ActiveWindow(), WindowOf(dialog));
    EXPECT_TRUE(f->Visible());
    hb->KeyDown(VK_F4, backend::kAlt);  // on the modal form itself it closes it
  });
  EXPECT_EQ(dialog->ShowModal(), mrCancel);
  EXPECT_EQ(mainCloses, 0);
  EXPECT_TRUE(f->Visible());
}

}  // namespace
