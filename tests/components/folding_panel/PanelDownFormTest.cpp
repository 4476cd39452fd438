// The folding panel in form descriptions: its table, a round trip, a description that opens a
// panel before its window exists, and the gallery page.
#include <algorithm>

#include "components/folding_panel/Paneldow.h"
#include "components/folding_panel/demo/PaneldowDemo.h"
#include "platform/stdctrls/StdCtrls.h"
#include "platform/streaming/Streaming.h"
#include "tests/support/TestHost.h"

namespace {

class PanelDownForm : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    RegisterPaneldowClasses();
  }
};

TEST_F(PanelDownForm, TheTableAddsTheNineInOrderWithTheirDefaults) {
  const TClassInfo* info = FindClassInfo("TPanelDown");
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->ParentName, "TPanel");
  std::vector<AnsiString> names;
  for (const TPropInfo* p : PublishedProperties(*info)) names.push_back(p->Name);
  const std::vector<AnsiString> own{"HeightDown",   "HeightUp",        "IsDown",
                                    "WaitForClick", "CaptionHideOnUp", "OnUp",
                                    "OnDown",       "BeforeUp",        "BeforeDown"};
  ASSERT_GE(names.size(), own.size());
  EXPECT_EQ(std::vector<AnsiString>(names.end() - own.size(), names.end()), own);
  const std::pair<const char*, std::int64_t> defaults[] = {{"HeightDown", 5},
                                                           {"HeightUp", 40},
                                                           {"IsDown", 0},
                                                           {"WaitForClick", 0},
                                                           {"CaptionHideOnUp", 1}};
  for (auto [name, value] : defaults) {
    const TPropInfo* p = FindPublishedProperty(*info, name);
    ASSERT_TRUE(p != nullptr && p->Default.has_value()) << name;
    EXPECT_EQ(std::get<std::int64_t>(*p->Default), value) << name;
  }
}

TEST_F(PanelDownForm, RoundTrip) {
  auto* open = new TPanelDown(form);
  open->SetName("Open1");
  open->SetParent(form);
  open->SetHeightDown(12);
  open->SetHeightUp(60);  // opens it: the caption goes aside
  open->SetWaitForClick(true);
  auto* folded = new TPanelDown(form);
  folded->SetName("Folded1");
  folded->SetCaption("Status");  // before the window exists: the caption folding puts back
  folded->SetParent(form);
  folded->SetTop(100);
  folded->SetCaptionHideOnUp(false);
  folded->SetHeightDown(18);
  folded->SetIsDown(true);
  DescriptionRoundTrip trip = RoundTrip(form);
  EXPECT_EQ(trip.CopyText, trip.Text);
  EXPECT_NE(trip.Text.find("HeightUp = 60"), AnsiString::npos) << trip.Text;
  EXPECT_NE(trip.Text.find("IsDown = True"), AnsiString::npos) << trip.Text;
  auto* copy = dynamic_cast<TPanelDown*>(trip.Copy->FindComponent("Folded1"));
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(copy->IsDown());
  EXPECT_EQ(copy->Height(), 18);
  EXPECT_EQ(copy->Caption(), "Status");
  EXPECT_NE(copy->Timer1(), nullptr);
}

// A description's HeightUp opens the panel before its window exists: the caption it hides
// comes back at the first fold once the form is shown.
TEST_F(PanelDownForm, ACaptionHiddenWhileLoadingComesBackAtTheFirstFold) {
  auto* f = NewForm(40, 40, 300, 200);
  ReadFormDescription(f, R"(object Form2: TForm
  object Menu1: TPanelDown
    Left = 0
    Top = 0
    Width = 300
    Height = 40
    Align = alTop
    Caption = 'Menu'
    HeightDown = 18
    HeightUp = 44
  end
end
)",
                      "Form2");
  auto* p = dynamic_cast<TPanelDown*>(f->FindComponent("Menu1"));
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->Height(), 44);
  EXPECT_EQ(p->Caption(), "");
  f->Show();
  Pump();
  p->SetIsDown(true);
  EXPECT_EQ(p->Caption(), "Menu");
  EXPECT_EQ(p->Height(), 18);
}

// The gallery page, built before its form is shown (as a test host page) or onto a page that is
// on the screen already (as in the gallery, where the panels get their windows as they are
// made); its three folding panels in their order.
std::vector<TPanelDown*> DemoPanels(TWinControl* Page) {
  std::vector<TPanelDown*> panels;
  for (int i = 0; i < Page->ControlCount(); ++i)
    if (auto* p = dynamic_cast<TPanelDown*>(Page->Controls(i))) panels.push_back(p);
  return panels;
}

TPanel* NewDemoPage(TForm* Form, bool ShownFirst) {
  auto* page = new TPanel(Form);
  page->SetParent(Form);
  page->SetBounds(10, 10, 720, 520);
  page->SetBevelOuter(bvNone);
  if (ShownFirst) Form->Show();
  BuildPaneldowDemo(page);
  Form->Show();
  return page;
}

// The menu open under the mouse, the status strip folded from the start.
TEST_F(PanelDownForm, DemoPage) {
  TPanel* page = NewDemoPage(NewForm(20, 20, 760, 580, "Folding panel"), false);
  Pump();
  const std::vector<TPanelDown*> panels = DemoPanels(page);
  ASSERT_EQ(panels.size(), 3u);
  TPanelDown* menu = panels[0];
  TPanelDown* status = panels[1];
  TPanelDown* tools = panels[2];
  EXPECT_EQ(menu->Align(), alTop);
  EXPECT_TRUE(status->IsDown());
  EXPECT_EQ(status->Height(), 18);
  EXPECT_TRUE(tools->WaitForClick());
  MoveTo(menu, 700, 30);
  RunFor(1000);
  EXPECT_FALSE(menu->IsDown());
  SaveLook(page, "menu-open-status-folded");
  // The menu folds to its captioned strip once the mouse has left it.
  MoveTo(page, 360, 300);
  RunFor(1000);
  EXPECT_TRUE(menu->IsDown());
  EXPECT_EQ(menu->Caption(), "Menu");
  // The tools panel folds too, and opens again only on a click.
  MoveTo(tools, 60, 300);
  MoveTo(page, 360, 300);
  RunFor(1000);
  EXPECT_TRUE(tools->IsDown());
  MoveTo(tools, 4, 200);
  EXPECT_TRUE(tools->IsDown());
  SaveLook(page, "all-folded");
  Click(tools, 4, 200);
  EXPECT_FALSE(tools->IsDown());
}

// On a page that is on the screen already the folded strips keep their captions too.
TEST_F(PanelDownForm, DemoPageOnAShownPageKeepsTheStripCaptions) {
  TPanel* page = NewDemoPage(NewForm(20, 20, 760, 580, "Folding panel"), true);
  Pump();
  const std::vector<TPanelDown*> panels = DemoPanels(page);
  ASSERT_EQ(panels.size(), 3u);
  TPanelDown* menu = panels[0];
  TPanelDown* status = panels[1];
  EXPECT_TRUE(status->IsDown());
  EXPECT_EQ(status->Caption(), "Status: folded at the start");
  menu->SetIsDown(true);
  EXPECT_EQ(menu->Caption(), "Menu");
}

}  // namespace
