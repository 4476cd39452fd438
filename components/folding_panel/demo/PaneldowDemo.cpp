#include "components/folding_panel/demo/PaneldowDemo.h"

#include <initializer_list>

#include "components/folding_panel/Paneldow.h"
#include "platform/stdctrls/TButton.h"
#include "platform/stdctrls/TCustomListBox.h"
#include "platform/stdctrls/TLabel.h"

namespace {

constexpr int kLogLines = 200;

// The caption comes before the parent: a page that has its window already gives the panel its
// window at once, and the caption at that moment is the one a fold puts back.
TPanelDown* AddPanel(TWinControl* Page, TAlign Align, const AnsiString& Caption) {
  auto* panel = new TPanelDown(Page);
  panel->SetCaption(Caption);
  panel->SetParent(Page);
  panel->SetAlign(Align);
  return panel;
}

// Buttons in a row or a column, clear of the folded strip (Strip pixels from the top or left),
// so that the strip shows only the panel's caption.
void AddButtons(TPanelDown* Panel, std::initializer_list<const char*> Captions, bool Across,
                int Strip) {
  int at = 8;
  for (const char* caption : Captions) {
    auto* button = new TButton(Panel->Owner());
    button->SetParent(Panel);
    if (Across) {
      button->SetBounds(at, Strip + 4, 75, 25);
      at += 81;
    } else {
      button->SetBounds(Strip + 4, at, 100, 25);
      at += 31;
    }
    button->SetCaption(caption);
  }
}

// Writes the four events of Panel into Log under Name.
void LogEvents(TPanelDown* Panel, const AnsiString& Name, TListBox* Log) {
  auto entry = [Log, Name](const char* Event) {
    return [Log, Name, Event](TObject*) {
      TStrings* items = Log->Items();
      if (items->Count() >= kLogLines) items->Delete(0);
      items->Add(Name + ": " + Event);
      Log->SetTopIndex(items->Count() - 1);
    };
  };
  Panel->BeforeUp = entry("BeforeUp");
  Panel->OnUp = entry("OnUp");
  Panel->BeforeDown = entry("BeforeDown");
  Panel->OnDown = entry("OnDown");
}

}  // namespace

void BuildPaneldowDemo(TWinControl* Page) {
  // The log fills what the panels leave; it takes their events from the start.
  auto* log = new TListBox(Page);
  log->SetParent(Page);
  log->SetAlign(alClient);

  // Along the top: folds 1 s after the mouse has left it; moving onto the strip opens it.
  TPanelDown* menu = AddPanel(Page, alTop, "Menu");
  LogEvents(menu, "Menu", log);
  menu->SetHeightDown(18);
  menu->SetHeightUp(54);  // applies the open state: the caption is hidden while open
  AddButtons(menu, {"File", "Edit", "View", "Help"}, true, 18);

  // Along the bottom, folded from the start, with its caption kept while open.
  TPanelDown* status = AddPanel(Page, alBottom, "Status: folded at the start");
  LogEvents(status, "Status", log);
  status->SetCaptionHideOnUp(false);
  status->SetHeightDown(18);
  status->SetHeightUp(60);
  status->SetIsDown(true);

  // Along the left: moving over the strip does not open it, a click does.
  TPanelDown* tools = AddPanel(Page, alLeft, "");
  LogEvents(tools, "Tools", log);
  tools->SetWaitForClick(true);
  tools->SetHeightDown(10);
  tools->SetHeightUp(120);
  AddButtons(tools, {"Cut", "Copy", "Paste"}, false, 10);
  auto* hint = new TLabel(Page);
  hint->SetParent(tools);
  hint->SetAutoSize(false);
  hint->SetWordWrap(true);
  hint->SetBounds(14, 110, 100, 60);
  hint->SetCaption("Folded, this panel opens only when its strip is clicked.");
}
