// Pictures of the demo page for looking at (build/look/hex_log_panel_tests/); nothing here is
// compared.
#include "HexPanelHost.h"
#include "components/hex_log_panel/demo/HexPanelDemo.h"

namespace {

TEST_F(HexPanelTest, LookAtTheDemo) {
  // The fixture's own panel covers the same part of the form as the page, so it is hidden first.
  panel->Hide();
  auto* page = Make<TPanel>(form, 0, 0, 720, 520);
  BuildHexPanelDemo(page);
  Pump();
  SaveLook(page, "demo");
  std::vector<THexPanel*> panels;
  // Collected in child order; the size check below guards the fixed indexes 0 and 1.
  for (int i = 0; i < page->ControlCount(); ++i)
    if (auto* p = dynamic_cast<THexPanel*>(page->Controls(i))) panels.push_back(p);
  ASSERT_EQ(panels.size(), 2u);
  EXPECT_TRUE(panels[0]->BASCII()->Down());
  EXPECT_TRUE(panels[1]->BHex()->Down());
  EXPECT_EQ(panels[1]->PrefixWidth(), 12);
  EXPECT_EQ(panels[1]->MaxChars(), 20);
  for (THexPanel* p : panels) {
    // Narrowing the panels shortens the visible part of each line, leaving the lists room to
    // scroll sideways.
    p->SetWidth(360);
    p->ListBox()->Perform(WM_HSCROLL, MAKEWPARAM(SB_THUMBTRACK, 100), 0);
  }
  panels[0]->ListBox()->SetItemIndex(1);
  Pump();
  SaveLook(page, "scrolled");
}

}  // namespace
