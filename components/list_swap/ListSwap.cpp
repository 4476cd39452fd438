/*
 * Builds a panel of two lists and four buttons and moves strings, with their attached objects,
 * between the lists. Button clicks and finished drags end in MoveSelected or MoveAll, after which
 * the event for that direction is raised. The lists' own events pass through paired handlers to
 * whatever has been assigned on the panel. Resize places the children, and a repeating timer lays
 * out once on its first tick, carries the fonts across and refreshes the enabled state of the
 * buttons. Fonts read from a description are only flagged during loading and are handed to the
 * lists in Loaded.
 */
#include "components/list_swap/ListSwap.h"

#include "platform/controls/ControlsRegistration.h"
#include "platform/graphics/GraphicsRegistration.h"
#include "platform/rtl/FlagScope.h"
#include "platform/streaming/Published.h"

namespace {

// The layout's numbers: the smallest panel, the lists' margins and the buttons' rows.
constexpr int kMinWidth = 80;
// Leaves 29 pixels below the top of the last button row (140 - 111). In the same way, a width of
// 80 with an automatic middle of 40 still gives each list 10 pixels.
constexpr int kMinHeight = 140;
// One top per button, 35 pixels apart, in the order of the array in Resize: add, subtract, add
// all, subtract all.
constexpr int kButtonTops[] = {6, 41, 76, 111};
}  // namespace

// --- construction -----------------------------------------------------------------------------

TListSwap::TListSwap(TComponent* AOwner) : TCustomPanel(AOwner) {
  // The lists and buttons have to exist before any size is set below, because a size change can
  // come back into Resize, which uses all of them without a null check.
  FListBox1 = NewList();
  FListBox2 = NewList();
  // The list events are bound once to the panel's own handlers, which look up OnDrawItem1 and its
  // fellows at the time of each call. An event assigned or replaced later therefore takes effect
  // without binding anything again.
  FListBox1->OnDrawItem = [this](TWinControl* C, int I, TRect R, TOwnerDrawState S) {
    DrawItem1(C, I, R, S);
  };
  FListBox2->OnDrawItem = [this](TWinControl* C, int I, TRect R, TOwnerDrawState S) {
    DrawItem2(C, I, R, S);
  };
  FListBox1->OnMeasureItem = [this](TWinControl* C, int I, int& H) { MeasureItem1(C, I, H); };
  FListBox2->OnMeasureItem = [this](TWinControl* C, int I, int& H) { MeasureItem2(C, I, H); };
  FListBox1->OnClick = [this](TObject* S) { Click1(S); };
  FListBox2->OnClick = [this](TObject* S) { Click2(S); };
  FListBox1->OnDblClick = [this](TObject* S) { DblClick1(S); };
  FListBox2->OnDblClick = [this](TObject* S) { DblClick2(S); };
  FListBox1->OnEnter = [this](TObject* S) { Enter1(S); };
  FListBox2->OnEnter = [this](TObject* S) { Enter2(S); };
  FListBox1->OnExit = [this](TObject* S) { Exit1(S); };
  FListBox2->OnExit = [this](TObject* S) { Exit2(S); };
  FListBox1->OnKeyDown = [this](TObject* S, Word& K, TShiftState Sh) { ListBoxKeyDown1(S, K, Sh); };
  FListBox2->OnKeyDown = [this](TObject* S, Word& K, TShiftState Sh) { ListBoxKeyDown2(S, K, Sh); };
  SpeedButtonAdd = NewButton("ADD", &TListSwap::SpeedButtonAddClick);
  SpeedButtonSub = NewButton("SUB", &TListSwap::SpeedButtonSubClick);
  SpeedButtonAddAll = NewButton("ADDALL", &TListSwap::SpeedButtonAddAllClick);
  SpeedButtonSubAll = NewButton("SUBALL", &TListSwap::SpeedButtonSubAllClick);
  // These are the list boxes' own string objects, not copies, so SetItems1 and SetItems2 write
  // straight into the lists. The list boxes own them; they must not be deleted here.
  FItems1 = FListBox1->Items();
  FItems2 = FListBox2->Items();
  FFont1 = std::make_unique<TFont>();
  FFont2 = std::make_unique<TFont>();
  // FontRead tells the two fonts apart by pointer, so each closure passes its own font object.
  // These objects stay the same for the panel's whole life; new values are assigned into them.
  FFont1->OnChange = [this](TObject*) { FontRead(FFont1.get()); };
  FFont2->OnChange = [this](TObject*) { FontRead(FFont2.get()); };
  // The lists already have these values by their own defaults.
  FSorted1 = FSorted2 = false;
  FMultiSelect1 = FMultiSelect2 = true;
  FItemHeight1 = FItemHeight2 = 13;
  FStyle1 = FStyle2 = lbStandard;
  FMiddleAuto = true;
  FMiddlePos = 90;
  FColor1 = FColor2 = clWindow;
  FShowAddAll = FShowSubAll = true;
  // Comes after the middle settings because the layout it can trigger reads FMiddleAuto and
  // FMiddlePos.
  SetWidth(180);
  FInitialized = false;
  FTimer = new TTimer(this);
  FTimer->SetInterval(500);
  FTimer->SetEnabled(true);
  FTimer->OnTimer = [this](TObject* S) { Timer(S); };
}

TListSwap::~TListSwap() {
  delete FTimer;  // no tick while the rest goes
  FTimer = nullptr;
  // The children go while the selector is still whole (its fonts and events included): none
  // of their events can reach a selector that is half destroyed.
  DestroyComponents();
}

// Makes one list with what both sides share. The drag handlers are the same for both lists and
// find the direction from the sender and the other party, while the events that differ by side are
// bound in the constructor.
TListBox* TListSwap::NewList() {
  auto* list = new TListBox(this);
  list->SetParent(this);
  list->SetMultiSelect(true);
  // Automatic mode lets a drag start from the mouse alone, so no code here has to begin one.
  list->SetDragMode(dmAutomatic);
  list->OnDragOver = [this](TObject* S, TObject* Src, int X, int Y, TDragState St, bool& A) {
    ListBoxDragOver(S, Src, X, Y, St, A);
  };
  list->OnEndDrag = [this](TObject* S, TObject* T, int X, int Y) { ListBoxEndDrag(S, T, X, Y); };
  return list;
}

// Makes one button from a glyph resource name and the method its click runs. The method pointer is
// captured by value and called on this panel. Position is left to Resize, which keeps the button's
// own width and height.
TSpeedButton* TListSwap::NewButton(const char* Glyph, void (TListSwap::*Click)(TObject*)) {
  auto* button = new TSpeedButton(this);
  button->SetParent(this);
  button->Glyph()->LoadFromResourceName(Glyph);
  button->OnClick = [this, Click](TObject* S) { (this->*Click)(S); };
  return button;
}

// --- moving items -------------------------------------------------------------------------------

int TListSwap::MoveSelected(TListBox* From, TListBox* To) {
  // The selection is gathered in a separate list first, so nothing is removed while the indexes
  // are being walked. With A, B, C, D in From and B and D selected, moving becomes B, D; To
  // receives them in that order, From keeps A, C, and the result is 2.
  TStringList moving;
  TStrings* items = From->Items();
  for (int i = 0; i < items->Count(); ++i)
    if (From->Selected(i)) moving.AddObject(items->Strings(i), items->Objects(i));
  // With nothing selected neither list is touched, and the zero tells the callers not to raise
  // their event.
  if (moving.Count() == 0) return 0;
  // Added before the originals are deleted, so the items are in To by the time they leave From.
  To->Items()->AddStrings(&moving);
  From->DeleteSelected();
  return moving.Count();
}

void TListSwap::MoveAll(TListBox* From, TListBox* To) {
  // The copy has to come before the Clear, which would otherwise leave nothing to move. From and
  // To must be different lists: with the same one, the Clear would empty it altogether.
  To->Items()->AddStrings(From->Items());
  From->Items()->Clear();
}

void TListSwap::AddAll() {
  MoveAll(FListBox1, FListBox2);
  if (OnLeftToRight) OnLeftToRight(this);
}

void TListSwap::SubAll() {
  MoveAll(FListBox2, FListBox1);
  if (OnRightToLeft) OnRightToLeft(this);
}

void TListSwap::SpeedButtonAddClick(TObject*) {
  // The move stands first in the condition so that it happens even when no handler is assigned.
  // With the operands swapped, the button would do nothing until someone set OnLeftToRight.
  if (MoveSelected(FListBox1, FListBox2) > 0 && OnLeftToRight) OnLeftToRight(this);
}

void TListSwap::SpeedButtonSubClick(TObject*) {
  if (MoveSelected(FListBox2, FListBox1) > 0 && OnRightToLeft) OnRightToLeft(this);
}

void TListSwap::SpeedButtonAddAllClick(TObject*) {
  AddAll();
}

void TListSwap::SpeedButtonSubAllClick(TObject*) {
  SubAll();
}

// --- drag and drop ------------------------------------------------------------------------------

void TListSwap::ListBoxDragOver(TObject* Sender, TObject* Source, int, int, TDragState,
                                bool& Accept) {
  Accept =
      (Sender == FListBox1 && Source == FListBox2) || (Sender == FListBox2 && Source == FListBox1);
}

void TListSwap::ListBoxEndDrag(TObject* Sender, TObject* Target, int, int) {
  // A null target means the drag ended without a drop on a control that took it.
  if (Target == nullptr || Target == Sender) return;
  auto isList = [this](TObject* O) { return O == FListBox1 || O == FListBox2; };
  if (!isList(Sender) || !isList(Target)) return;
  // The cast relies on the isList check above, as does the one on Target below; a plain TObject
  // pointer gives no other assurance of its type.
  auto* from = static_cast<TListBox*>(Sender);
  if (from->ItemIndex() < 0) return;
  if (MoveSelected(from, static_cast<TListBox*>(Target)) == 0) return;
  // Bound by reference, so the handler is not copied. The source list decides the direction: a
  // drag out of the right list is a move from right to left.
  const TNotifyEvent& moved = from == FListBox2 ? OnRightToLeft : OnLeftToRight;
  if (moved) moved(this);
}

// --- forwarders -------------------------------------------------------------------------------

void TListSwap::DrawItemText(TWinControl* Control, int Index, TRect Rect) {
  // Only list boxes may be passed as Control, since the cast is unchecked; the constructor binds
  // these handlers to the two lists alone.
  auto* list = static_cast<TCustomListBox*>(Control);
  TCanvas* canvas = list->Canvas();
  // The background goes first, because filling afterwards would cover the text.
  canvas->FillRect(Rect);
  canvas->TextOut(Rect.Left, Rect.Top, list->Items()->Strings(Index));
}

void TListSwap::DrawItem1(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State) {
  // An assigned handler replaces the default drawing entirely, so it has to paint the background
  // as well as the text.
  if (OnDrawItem1)
    OnDrawItem1(Control, Index, Rect, State);
  else
    DrawItemText(Control, Index, Rect);
}

void TListSwap::DrawItem2(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State) {
  if (OnDrawItem2)
    OnDrawItem2(Control, Index, Rect, State);
  else
    DrawItemText(Control, Index, Rect);
}

void TListSwap::MeasureItem1(TWinControl* Control, int Index, int& Height) {
  // Height arrives holding the list's proposed value. Without a handler it goes back unchanged,
  // and that value stands.
  if (OnMeasureItem1) OnMeasureItem1(Control, Index, Height);
}
void TListSwap::MeasureItem2(TWinControl* Control, int Index, int& Height) {
  if (OnMeasureItem2) OnMeasureItem2(Control, Index, Height);
}
void TListSwap::Click1(TObject* Sender) {
  if (OnClick1) OnClick1(Sender);
}
void TListSwap::Click2(TObject* Sender) {
  if (OnClick2) OnClick2(Sender);
}
void TListSwap::DblClick1(TObject* Sender) {
  if (OnDblClick1) OnDblClick1(Sender);
}
void TListSwap::DblClick2(TObject* Sender) {
  if (OnDblClick2) OnDblClick2(Sender);
}
void TListSwap::Enter1(TObject* Sender) {
  if (OnEnter1) OnEnter1(Sender);
}
void TListSwap::Enter2(TObject* Sender) {
  if (OnEnter2) OnEnter2(Sender);
}
void TListSwap::Exit1(TObject* Sender) {
  if (OnExit1) OnExit1(Sender);
}
void TListSwap::Exit2(TObject* Sender) {
  if (OnExit2) OnExit2(Sender);
}
void TListSwap::ListBoxKeyDown1(TObject* Sender, Word& Key, TShiftState Shift) {
  // Key is passed on by reference, so a handler that changes it, for example to 0, changes what
  // the list sees afterwards.
  if (OnKeyDown1) OnKeyDown1(Sender, Key, Shift);
}
void TListSwap::ListBoxKeyDown2(TObject* Sender, Word& Key, TShiftState Shift) {
  if (OnKeyDown2) OnKeyDown2(Sender, Key, Shift);
}

// --- layout and housekeeping ------------------------------------------------------------------

void TListSwap::KeepMinimumSize() {
  // Each dimension is set only when it is too small, which is what ends the recursion through
  // Resize. A panel of 50 x 200 becomes 80 x 200, and a second call then changes nothing.
  if (Width() < kMinWidth) SetWidth(kMinWidth);
  if (Height() < kMinHeight) SetHeight(kMinHeight);
}

void TListSwap::Resize() {
  // Setting the minimum size comes back here through the size change, and an aligning parent
  // may size the selector down again meanwhile: the inner calls only keep the minimum, and
  // this one lays out once at it.
  if (FResizing) {
    KeepMinimumSize();
    return;
  }
  // The guard needs a name: an unnamed temporary would be destroyed at the end of this statement,
  // and the rest of the layout would run without it.
  const TFlagScope resizing(FResizing);
  SetCaption("");
  KeepMinimumSize();
  TCustomPanel::Resize();
  // The left list ends 20 pixels before m and the right one starts 20 after it, with 10 pixels
  // free at the outer edges. At width 180, m is 90: the left list covers 10 to 70, the buttons
  // start at 77, and the right list covers 110 to 170. It is computed after the minimum size has
  // been applied, so it uses the final width.
  const int m = FMiddleAuto ? Width() / 2 : FMiddlePos;
  FListBox1->SetBounds(10, 6, m - 30, Height() - 12);
  FListBox2->SetBounds(m + 20, 6, Width() - m - 30, Height() - 12);
  TSpeedButton* const buttons[] = {SpeedButtonAdd, SpeedButtonSub, SpeedButtonAddAll,
                                   SpeedButtonSubAll};
  // The count has to match both the array above and kButtonTops; a further button needs an entry
  // in each.
  for (int i = 0; i < 4; ++i)
    buttons[i]->SetBounds(m - 13, kButtonTops[i], buttons[i]->Width(), buttons[i]->Height());
}

void TListSwap::Timer(TObject*) {
  // Switched off for the length of the tick and on again at the end, so a tick cannot start inside
  // another one and the next comes a full interval after this one finishes.
  FTimer->SetEnabled(false);
  if (!FInitialized) {
    FTimer->SetInterval(500);
    Resize();
    FLastParentFont = !ParentFont();  // so that the fonts are carried over now
    FInitialized = true;
  }
  // Compared with the value seen at the previous tick, so the fonts are copied once per change of
  // ParentFont and not on every tick. On the first tick the inverted value set above makes the two
  // differ whichever way ParentFont stands.
  if (ParentFont() != FLastParentFont) {
    if (ParentFont()) {
      FListBox1->SetFont(Font());
      FListBox2->SetFont(Font());
    } else {
      // With ParentFont off, each list gets its own stored font, including values that SetFont1 or
      // SetFont2 only stored while ParentFont was on.
      FListBox1->SetFont(FFont1.get());
      FListBox2->SetFont(FFont2.get());
    }
    FLastParentFont = ParentFont();
  }
  // Both buttons that take from a list depend on that list's count. With three items on the left
  // and none on the right, the two add buttons are enabled and the two subtract buttons are not; a
  // disabled panel turns off all four.
  const bool left = FListBox1->Items()->Count() > 0;
  const bool right = FListBox2->Items()->Count() > 0;
  SpeedButtonAdd->SetEnabled(Enabled() && left);
  SpeedButtonAddAll->SetEnabled(Enabled() && left);
  SpeedButtonSub->SetEnabled(Enabled() && right);
  SpeedButtonSubAll->SetEnabled(Enabled() && right);
  FTimer->SetEnabled(true);
}

// --- properties -------------------------------------------------------------------------------

void TListSwap::SetItems1(TStrings* Value) {
  FItems1->Assign(Value);
}
void TListSwap::SetItems2(TStrings* Value) {
  FItems2->Assign(Value);
}

void TListSwap::SetSorted1(bool Value) {
  FListBox1->SetSorted(Value);
  FSorted1 = Value;
}
void TListSwap::SetSorted2(bool Value) {
  FListBox2->SetSorted(Value);
  FSorted2 = Value;
}

void TListSwap::SetMultiSelect1(bool Value) {
  FMultiSelect1 = Value;
  FListBox1->SetMultiSelect(Value);
}
void TListSwap::SetMultiSelect2(bool Value) {
  FMultiSelect2 = Value;
  FListBox2->SetMultiSelect(Value);
}

void TListSwap::SetItemHeight1(int Value) {
  FItemHeight1 = Value;
  FListBox1->SetItemHeight(Value);
}
void TListSwap::SetItemHeight2(int Value) {
  FItemHeight2 = Value;
  FListBox2->SetItemHeight(Value);
}

void TListSwap::SetMiddleAuto(bool Value) {
  FMiddleAuto = Value;
  // Laid out in both cases, because switching either way can move the middle. Switching to false
  // is also the moment when a MiddlePos stored earlier comes into use.
  Resize();
}

void TListSwap::SetMiddlePos(int Value) {
  FMiddlePos = Value;
  // With an automatic middle the value is only kept. If 60 is stored now, a later
  // SetMiddleAuto(false) lays out around 60, so the two properties can be set in either order.
  if (!FMiddleAuto) Resize();
}

void TListSwap::SetShowAddAll(bool Value) {
  FShowAddAll = Value;
  // Hiding a button leaves its row empty, since Resize still gives every button its fixed top.
  // AddAll can still be called from code while the button is hidden.
  SpeedButtonAddAll->SetVisible(Value);
}
void TListSwap::SetShowSubAll(bool Value) {
  FShowSubAll = Value;
  SpeedButtonSubAll->SetVisible(Value);
}

void TListSwap::SetColor1(TColor Value) {
  FColor1 = Value;
  FListBox1->SetColor(Value);
}
void TListSwap::SetColor2(TColor Value) {
  FColor2 = Value;
  FListBox2->SetColor(Value);
}

void TListSwap::SetFont1(TFont* Value) {
  // A null font is ignored and leaves the stored one as it was.
  if (Value == nullptr) return;
  FFont1->Assign(Value);
  // While ParentFont is on, the list goes on showing the panel's font; the new value waits in
  // FFont1 until the timer sees ParentFont go off.
  if (!ParentFont()) FListBox1->SetFont(FFont1.get());
}
void TListSwap::SetFont2(TFont* Value) {
  if (Value == nullptr) return;
  FFont2->Assign(Value);
  if (!ParentFont()) FListBox2->SetFont(FFont2.get());
}

bool TListSwap::IsFont1Stored() const {
  // Asks the list and not the panel: the two ParentFont settings can differ. The registration
  // table uses this to decide whether Font1 is written.
  return !FListBox1->ParentFont();
}
bool TListSwap::IsFont2Stored() const {
  return !FListBox2->ParentFont();
}

void TListSwap::SetStyle1(TListBoxStyle Value) {
  FStyle1 = Value;
  FListBox1->SetStyle(Value);
}
void TListSwap::SetStyle2(TListBoxStyle Value) {
  FStyle2 = Value;
  FListBox2->SetStyle(Value);
}

// --- reading a description
// ------------------------------------------------------------------------

void TListSwap::FontRead(TFont* Font) {
  // The reader fills Font1 and Font2 themselves, past SetFont1 and SetFont2.
  if (!ComponentState().Contains(csLoading)) return;
  (Font == FFont1.get() ? FFont1Read : FFont2Read) = true;
}

void TListSwap::Loaded() {
  TCustomPanel::Loaded();
  // With ParentFont on, the fonts just read stay in FFont1 and FFont2 and are not pushed to the
  // lists here.
  if (!ParentFont()) {
    // Reading fills the font object directly, so this is where its list first gets it. The flag
    // limits this to fonts the description really held.
    if (FFont1Read) FListBox1->SetFont(FFont1.get());
    if (FFont2Read) FListBox2->SetFont(FFont2.get());
  }
  // Cleared whether or not they were used, so a later load starts with no font marked as read.
  FFont1Read = FFont2Read = false;
}

// --- registration -----------------------------------------------------------------------------

void RegisterListSwapClasses() {
  // A function-local static is initialised once, even with several threads calling, so the
  // registration runs on the first call only. The boolean serves just to give the static a value,
  // and the cast to void below keeps it from being reported as unused.
  static const bool done = [] {
    RegisterStdCtrlsClasses();
    // The last argument of the Boolean, Integer, Color and Enum entries is the property's default.
    // It has to agree with the value the constructor sets: a property at its default is normally
    // left out of a description, so a mismatch would bring it back with another value. The Object
    // entries take no setter, because the reader fills the existing object in place.
    auto table =
        TPublishClass<TListSwap, TCustomPanel>()
            .Object("Items1", "TStrings", &TListSwap::Items1)
            .Object("Items2", "TStrings", &TListSwap::Items2)
            .Boolean("Sorted1", &TListSwap::Sorted1, &TListSwap::SetSorted1, false)
            .Boolean("Sorted2", &TListSwap::Sorted2, &TListSwap::SetSorted2, false)
            .Boolean("MultiSelect1", &TListSwap::MultiSelect1, &TListSwap::SetMultiSelect1, true)
            .Boolean("MultiSelect2", &TListSwap::MultiSelect2, &TListSwap::SetMultiSelect2, true)
            .Integer("ItemHeight1", &TListSwap::ItemHeight1, &TListSwap::SetItemHeight1, 13)
            .Integer("ItemHeight2", &TListSwap::ItemHeight2, &TListSwap::SetItemHeight2, 13)
            .Boolean("MiddleAuto", &TListSwap::MiddleAuto, &TListSwap::SetMiddleAuto, true)
            .Integer("MiddlePos", &TListSwap::MiddlePos, &TListSwap::SetMiddlePos, 90)
            .Boolean("ShowAddAll", &TListSwap::ShowAddAll, &TListSwap::SetShowAddAll, true)
            .Boolean("ShowSubAll", &TListSwap::ShowSubAll, &TListSwap::SetShowSubAll, true)
            .Color("Color1", ColorIdents(), &TListSwap::Color1, &TListSwap::SetColor1, clWindow)
            .Color("Color2", ColorIdents(), &TListSwap::Color2, &TListSwap::SetColor2, clWindow)
            .Object("Font1", "TFont", &TListSwap::Font1, &TListSwap::IsFont1Stored)
            .Object("Font2", "TFont", &TListSwap::Font2, &TListSwap::IsFont2Stored)
            .Enum("Style1", ListBoxStyleIdents(), &TListSwap::Style1, &TListSwap::SetStyle1,
                  lbStandard)
            .Enum("Style2", ListBoxStyleIdents(), &TListSwap::Style2, &TListSwap::SetStyle2,
                  lbStandard)
            .Event("OnDrawItem1", &TListSwap::OnDrawItem1)
            .Event("OnDrawItem2", &TListSwap::OnDrawItem2)
            .Event("OnMeasureItem1", &TListSwap::OnMeasureItem1)
            .Event("OnMeasureItem2", &TListSwap::OnMeasureItem2)
            .Event("OnClick1", &TListSwap::OnClick1)
            .Event("OnClick2", &TListSwap::OnClick2)
            .Event("OnDblClick1", &TListSwap::OnDblClick1)
            .Event("OnDblClick2", &TListSwap::OnDblClick2)
            .Event("OnKeyDown1", &TListSwap::OnKeyDown1)
            .Event("OnKeyDown2", &TListSwap::OnKeyDown2)
            .Event("OnEnter1", &TListSwap::OnEnter1)
            .Event("OnEnter2", &TListSwap::OnEnter2)
            .Event("OnExit1", &TListSwap::OnExit1)
            .Event("OnExit2", &TListSwap::OnExit2)
            .Event("OnLeftToRight", &TListSwap::OnLeftToRight)
            .Event("OnRightToLeft", &TListSwap::OnRightToLeft);
    // Of the inherited properties the selector publishes the panel's Color, Align, Visible,
    // ParentFont, bevels, border, FullRepaint and Locked, besides the place, size, cursor and
    // hint every control has; it never shows a caption.
    for (const char* name :
         {"Action",      "Alignment",      "Anchors",      "Caption",        "Constraints",
          "DragCursor",  "DragKind",       "DragMode",     "Enabled",        "Font",
          "ParentColor", "ParentShowHint", "PopupMenu",    "ShowHint",       "TabOrder",
          "TabStop",     "OnCanResize",    "OnClick",      "OnContextPopup", "OnDblClick",
          "OnDragDrop",  "OnDragOver",     "OnEndDock",    "OnEndDrag",      "OnEnter",
          "OnExit",      "OnKeyDown",      "OnKeyPress",   "OnKeyUp",        "OnMouseDown",
          "OnMouseMove", "OnMouseUp",      "OnMouseWheel", "OnResize",       "OnStartDock",
          "OnStartDrag"})
      table.Hide(name);
    return true;
  }();
  (void)done;
}
