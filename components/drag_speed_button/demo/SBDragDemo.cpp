/*
 * Builds a gallery page on which colour names are dragged from a list onto speed buttons, and one
 * colour is dragged from a button into the list. BuildSBDragDemo creates the list and the status
 * label first, then the Make functions attach event handlers to the buttons and the list. Each
 * handler holds its own copy of TDragPage, whose pointers lead to the same two controls, and
 * reports through Tell.
 */
#include "components/drag_speed_button/demo/SBDragDemo.h"

#include <string>

#include "components/drag_speed_button/SBDrag.h"
#include "platform/stdctrls/TCustomListBox.h"
#include "platform/stdctrls/TLabel.h"

namespace {

struct TNamedColor {
  const char* Name;
  TColor Color;
};
constexpr TNamedColor kColors[] = {{"Red", clRed},        {"Green", clGreen}, {"Blue", clBlue},
                                   {"Maroon", clMaroon},  {"Olive", clOlive}, {"Navy", clNavy},
                                   {"Purple", clPurple},  {"Teal", clTeal},   {"Gray", clGray},
                                   {"Fuchsia", clFuchsia}};
// What the drag from the button brings into the list.
constexpr TNamedColor kBrought = {"Lime", clLime};

TColor ColorNamed(const AnsiString& Name) {
  for (const TNamedColor& c : kColors)
    if (Name == c.Name) return c.Color;
  // Lime is not in kColors, but a drop can add it to the list, from where it can be dragged onto a
  // button; hence its own test. Other names, such as "nothing", give black.
  return Name == kBrought.Name ? kBrought.Color : clBlack;
}

TSpeedButtonDrag* AddButton(TWinControl* Page, const TRect& Bounds, const AnsiString& Caption) {
  auto* button = new TSpeedButtonDrag(Page);
  button->SetParent(Page);
  button->SetBoundsRect(Bounds);
  button->SetCaption(Caption);
  return button;
}

// The page's parts and what their events tell the status line.
struct TDragPage {
  // Both pointers must be set before the struct is handed to a Make function: the handlers copy
  // it, and a later assignment would not reach their copies.
  TListBox* List = nullptr;
  TLabel* Status = nullptr;

  // The colour name a drag from the list carries.
  AnsiString Dragged() const {
    // Read afresh at each event from the list's selection; an index below 0 means that no item is
    // selected.
    const int i = List->ItemIndex();
    return i >= 0 ? List->Items()->Strings(i) : AnsiString("nothing");
  }
  void Tell(const AnsiString& Text) const { Status->SetCaption(Text); }
  static std::string Point(int X, int Y) {
    return "(" + std::to_string(X) + ", " + std::to_string(Y) + ")";
  }
};

void MakeAccepting(TSpeedButtonDrag* Button, const TDragPage& Page) {
  Button->OnDragOver = [Button, Page](TObject*, TObject*, int, int, TDragState State, bool&) {
    // Accept stays true: the button takes the drop.
    const bool over = State != dsDragLeave;
    // Bold marks the button while a drag is over it; the leave state restores the plain style and
    // leaves the status text as it was.
    Button->Font()->SetStyle(over ? TFontStyles{fsBold} : TFontStyles{});
    if (over) Page.Tell(Page.Dragged() + " over the accepting button: it takes the drop");
  };
  Button->OnDragDrop = [Button, Page](TObject*, TObject*, int X, int Y) {
    Button->Font()->SetStyle({});
    // The drop changes the button for good: the colour and caption stay until another drop
    // replaces them.
    Button->Font()->SetColor(ColorNamed(Page.Dragged()));
    Button->SetCaption("Took " + Page.Dragged());
    Page.Tell(Page.Dragged() + " dropped on the accepting button at " + TDragPage::Point(X, Y));
  };
}

void MakeRefusing(TSpeedButtonDrag* Button, const TDragPage& Page) {
  Button->OnDragOver = [Button, Page](TObject*, TObject*, int, int, TDragState State,
                                      bool& Accept) {
    // Set before the state is looked at, so the refusal holds for every drag state, leaving
    // included.
    Accept = false;
    const bool over = State != dsDragLeave;
    Button->Font()->SetStyle(over ? TFontStyles{fsStrikeOut} : TFontStyles{});
    Button->Font()->SetColor(over ? clMaroon : clWindowText);
    if (over) Page.Tell(Page.Dragged() + " over the refusing button: refused");
  };
}

// A press on the button starts a drag that the list takes: it adds the button's colour.
void MakeSource(TSpeedButtonDrag* Button, const TDragPage& Page) {
  Button->OnMouseDown = [Button](TObject*, TMouseButton Which, TShiftState, int, int) {
    // Passing false lets the drag begin only once the mouse has moved a little, so a plain click
    // stays a click.
    if (Which == mbLeft) Button->BeginDrag(false);
  };
  Button->OnStartDrag = [Page](TObject*, TDragObject*&) {
    Page.Tell(AnsiString("A drag of ") + kBrought.Name + " starts from the button");
  };
  Page.List->OnDragOver = [Button, Page](TObject*, TObject* Source, int, int, TDragState State,
                                         bool& Accept) {
    // Only this button's drag is welcome; a colour name dragged from the list over the list itself
    // is refused.
    Accept = Source == Button;
    if (Accept && State != dsDragLeave)
      Page.Tell(AnsiString(kBrought.Name) + " over the list: it takes the drop");
  };
  Page.List->OnDragDrop = [Page](TObject*, TObject*, int, int) {
    // Nothing checks for an existing entry, so two drops leave two Lime items.
    Page.List->Items()->Add(kBrought.Name);
    Page.Tell(AnsiString(kBrought.Name) + " added to the list");
  };
}

}  // namespace

void BuildSBDragDemo(TWinControl* Page) {
  TDragPage page;
  NewLabel(Page, 12, 12, "Drag a colour from the list onto the buttons");
  page.List = new TListBox(Page);
  page.List->SetParent(Page);
  page.List->SetBounds(12, 36, 180, 400);
  for (const TNamedColor& c : kColors) page.List->Items()->Add(c.Name);
  // Selecting the first item gives Dragged a real name, "Red", from the start.
  page.List->SetItemIndex(0);
  page.List->SetDragMode(dmAutomatic);
  page.Status = NewLabel(Page, 12, 480, "Ready: drag a colour name, or drag from the Lime button");

  MakeAccepting(AddButton(Page, Bounds(240, 36, 220, 48), "Accepts a colour"), page);
  MakeRefusing(AddButton(Page, Bounds(240, 100, 220, 48), "Refuses in its handler"), page);
  AddButton(Page, Bounds(240, 164, 220, 48), "No OnDragOver: refuses");
  NewLabel(Page, 240, 260, "Press here and drag into the list:");
  TSpeedButtonDrag* source = AddButton(Page, Bounds(240, 280, 220, 48), "Drag Lime from here");
  source->Font()->SetColor(clGreen);
  MakeSource(source, page);
  // A null Target means that no control took the drag. The handler is set after Status is
  // assigned, so its copy of the struct is complete.
  page.List->OnEndDrag = [page](TObject*, TObject* Target, int, int) {
    if (Target == nullptr) page.Tell(page.Dragged() + " was dropped nowhere");
  };
}
