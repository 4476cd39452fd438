/*
 * Draws and runs a scrolling list of items with single, plain multiple or extended multiple
 * selection and optional owner drawing. FItemList holds the text, selection flag and height of the
 * items; FCaret is the focused item, FAnchor the fixed end of a range, and FTopIndex and FScrollX
 * the scroll position. A selection made by the user is reported by NotifySelChange as a CN_COMMAND
 * message, which Dispatch turns into Click; the selection setters for the program send nothing.
 * Layout is worked out on demand from the row heights. The font height and the total height are
 * cached, with -1 meaning stale, so code that changes what they depend on must reset them.
 */
#include "platform/stdctrls/TCustomListBox.h"

#include <algorithm>

#include "platform/controls/Messages.h"
#include "platform/stdctrls/ClassicLook.h"
#include "platform/stdctrls/TListBoxStrings.h"

namespace {
constexpr int kBar = TScrollBarModel::kThickness;
}

TCustomListBox::TCustomListBox(TComponent* AOwner)
    : TCustomControl(AOwner), FItems(std::make_unique<TListBoxStrings>(this)), FBars(this) {
  // Clicks are reported as selection changes (LBN_SELCHANGE), not by the control's click logic.
  FControlStyle >> csClickEvents >> csAcceptsControls >> csSetCaption;
  FControlStyle << csCaptureMouse << csDoubleClicks << csOpaque;
  FBars.OnSync = [this] { SyncBars(); };
  SetBounds(FLeft, FTop, 121, 97);
  SetTabStop(true);
  SetParentColor(false);
  SetColor(clWindow);
}

// Defined here, where TListBoxStrings.h is included, so that what FItems owns is a complete type
// when it is destroyed.
TCustomListBox::~TCustomListBox() = default;

// --- properties -----------------------------------------------------------------------------

TStrings* TCustomListBox::Items() const {
  return FItems.get();
}

void TCustomListBox::SetItems(TStrings* Value) {
  FItems->Assign(Value);
}

// Sorts once when switched on; switching it off leaves the items in their present order.
void TCustomListBox::SetSorted(bool Value) {
  if (FSorted == Value) return;
  FSorted = Value;
  if (Value) SortItems();
}

void TCustomListBox::SetMultiSelect(bool Value) {
  if (FMultiSelect == Value) return;
  FMultiSelect = Value;
  // Down to one selected item: the current one.
  if (!Value)
    for (int i = 0; i < static_cast<int>(FItemList.size()); ++i)
      FItemList[static_cast<size_t>(i)].Selected = i == FCaret;
  Invalidate();
}

void TCustomListBox::SetStyle(TListBoxStyle Value) {
  if (FStyle == Value) return;
  // Set before the loop because ItemHeight depends on the style.
  FStyle = Value;
  for (int i = 0; i < static_cast<int>(FItemList.size()); ++i) {
    int h = ItemHeight();
    // The handler gets the default height in h and may change it; without a handler the default
    // stands.
    if (FStyle == lbOwnerDrawVariable) MeasureItem(i, h);
    FItemList[static_cast<size_t>(i)].Height = h;
  }
  FTotalHeight = -1;
  Invalidate();
}

// The standard style takes its height from the font, measured on first use and kept until
// CM_FONTCHANGED resets FFontHeight. The other styles use the height set by the program.
int TCustomListBox::ItemHeight() const {
  if (FStyle != lbStandard) return FItemHeight;
  if (FFontHeight < 0) {
    TCanvas measure;
    measure.Font->Assign(Font());
    FFontHeight = std::max(1, measure.TextHeight("Wg"));
  }
  return FFontHeight;
}

// Zero and negative heights are ignored. In the variable style the heights already stored per item
// stay as they are.
void TCustomListBox::SetItemHeight(int Value) {
  if (Value <= 0 || Value == FItemHeight) return;
  FItemHeight = Value;
  FTotalHeight = -1;
  if (FStyle == lbOwnerDrawFixed) Invalidate();
}

void TCustomListBox::SetBorderStyle(TBorderStyle Value) {
  if (FBorderStyle == Value) return;
  FBorderStyle = Value;
  Invalidate();
}

// Index must be a valid item: the variable style reads FItemList without a check.
int TCustomListBox::RowHeight(int Index) const {
  if (FStyle == lbOwnerDrawVariable) return FItemList[static_cast<size_t>(Index)].Height;
  return ItemHeight();
}

// --- selection ------------------------------------------------------------------------------

int TCustomListBox::ItemIndex() const {
  if (FMultiSelect) return FCaret;
  // The caret can rest on an unselected item, for example after ClearSelection, and a
  // single-select list then reports -1. A multi-select list reports the focused item whether or
  // not it is selected.
  return FCaret >= 0 && FItemList[static_cast<size_t>(FCaret)].Selected ? FCaret : -1;
}

void TCustomListBox::SetItemIndex(int Value) {
  const int n = static_cast<int>(FItemList.size());
  // An index out of range means no item, the same as -1.
  if (Value < -1 || Value >= n) Value = -1;
  if (FMultiSelect) {
    // With multiple selection only the focus moves; the selected flags stay untouched.
    FCaret = Value;
  } else {
    for (int i = 0; i < n; ++i) FItemList[static_cast<size_t>(i)].Selected = i == Value;
    FCaret = Value;
  }
  FAnchor = Value;
  if (Value >= 0) ScrollIntoView(Value);
  Invalidate();
}

bool TCustomListBox::Selected(int Index) const {
  if (Index < 0 || Index >= static_cast<int>(FItemList.size()))
    throw EListError("List index out of bounds (" + IntToStr(Index) + ")");
  return FItemList[static_cast<size_t>(Index)].Selected;
}

void TCustomListBox::SetSelected(int Index, bool Value) {
  if (Index < 0 || Index >= static_cast<int>(FItemList.size()))
    throw EListError("List index out of bounds (" + IntToStr(Index) + ")");
  // In a single-select list, selecting an item deselects the others, and deselecting matters only
  // for the current item; for another index it does nothing.
  if (!FMultiSelect) {
    if (Value)
      SetItemIndex(Index);
    else if (FCaret == Index)
      SetItemIndex(-1);
    return;
  }
  FItemList[static_cast<size_t>(Index)].Selected = Value;
  Invalidate();
}

int TCustomListBox::SelCount() const {
  // A count has meaning only with multiple selection; -1 marks a single-select list.
  if (!FMultiSelect) return -1;
  return static_cast<int>(
      std::count_if(FItemList.begin(), FItemList.end(), [](const Item& i) { return i.Selected; }));
}

// FCaret and FAnchor keep their places, so keyboard moves go on from the same item.
void TCustomListBox::ClearSelection() {
  for (Item& i : FItemList) i.Selected = false;
  Invalidate();
}

void TCustomListBox::SelectAll() {
  if (!FMultiSelect) return;
  for (Item& i : FItemList) i.Selected = true;
  Invalidate();
}

// Selects From to To inclusive, in either order; unless Additive, the items outside are
// deselected. Does not repaint, so callers must call Invalidate.
void TCustomListBox::SelectRange(int From, int To, bool Additive) {
  if (From > To) std::swap(From, To);
  for (int i = 0; i < static_cast<int>(FItemList.size()); ++i) {
    Item& item = FItemList[static_cast<size_t>(i)];
    if (i >= From && i <= To)
      item.Selected = true;
    else if (!Additive)
      item.Selected = false;
  }
}

// Applies a click or key move to a valid Index under the current selection mode, then scrolls it
// into view. It only records in FSelChanged that something changed; the caller decides when to
// notify, so a mouse drag reports once, on release.
void TCustomListBox::SelectByUser(int Index, TShiftState Shift, bool Mouse) {
  const bool shift = Shift.Contains(ssShift);
  const bool ctrl = Shift.Contains(ssCtrl);
  std::vector<bool> before;
  for (const Item& i : FItemList) before.push_back(i.Selected);
  const int caretBefore = FCaret;
  if (!FMultiSelect) {
    for (Item& i : FItemList) i.Selected = false;
    FItemList[static_cast<size_t>(Index)].Selected = true;
    FAnchor = Index;
  } else if (!FExtendedSelect) {
    // In a plain multi-select list a click toggles the item, while a key move changes only the
    // caret.
    if (Mouse) FItemList[static_cast<size_t>(Index)].Selected ^= true;
  } else if (shift && FAnchor >= 0) {
    // The anchor stays put, so the next Shift click measures from the same item: with anchor 2,
    // Shift-clicking 5 selects 2 to 5, and then 3 selects 2 to 3. Holding Ctrl as well keeps the
    // items outside the range.
    SelectRange(FAnchor, Index, ctrl);
  } else if (ctrl) {
    if (Mouse) FItemList[static_cast<size_t>(Index)].Selected ^= true;
    FAnchor = Index;
  } else {
    for (Item& i : FItemList) i.Selected = false;
    FItemList[static_cast<size_t>(Index)].Selected = true;
    FAnchor = Index;
  }
  FCaret = Index;
  ScrollIntoView(Index);
  std::vector<bool> after;
  for (const Item& i : FItemList) after.push_back(i.Selected);
  // A caret move alone counts as a change. The flag is not cleared here, so changes add up until
  // NotifySelChange.
  if (before != after || caretBefore != FCaret) FSelChanged = true;
  Invalidate();
}

void TCustomListBox::NotifySelChange() {
  FSelChanged = false;
  // The notification code travels in the high word, where Dispatch looks for it.
  Perform(CN_COMMAND, MAKEWPARAM(0, LBN_SELCHANGE), 0);
}

void TCustomListBox::MeasureItem(int Index, int& Height) {
  if (OnMeasureItem) OnMeasureItem(this, Index, Height);
}

// --- geometry and scrolling -------------------------------------------------------------------

bool TCustomListBox::NeedsVBar() const {
  const int border = FBorderStyle == bsSingle ? 2 : 0;
  const int total = TotalHeight();
  const int h = Height() - 2 * border;
  const int w = Width() - 2 * border;
  if (total > h) return true;
  // A horizontal bar takes room from the height.
  return FExtent > w && total > h - kBar;
}

bool TCustomListBox::NeedsHBar() const {
  const int border = FBorderStyle == bsSingle ? 2 : 0;
  // A vertical bar narrows the view, so text that fitted without it may now need a horizontal bar.
  const int w = Width() - 2 * border - (NeedsVBar() ? kBar : 0);
  return FExtent > w;
}

TRect TCustomListBox::ClientInsets() const {
  const int border = FBorderStyle == bsSingle ? 2 : 0;
  TRect ins(border, border, border, border);
  if (NeedsVBar()) ins.Right += kBar;
  if (NeedsHBar()) ins.Bottom += kBar;
  return ins;
}

// Counts the rows from FTopIndex that fit whole, but at least one if there is an item there, even
// when it is taller than the view. With a client height of 50 and rows of 16 the sums are 16, 32,
// 48, 64, giving 3.
int TCustomListBox::VisibleItems() {
  const int h = ClientHeight();
  int y = 0, n = 0;
  for (int i = FTopIndex; i < static_cast<int>(FItemList.size()); ++i) {
    y += RowHeight(i);
    if (y > h && n > 0) break;
    ++n;
  }
  return n;
}

// Walks back from the end while whole rows fit: 10 rows of 16 in a height of 100 leave 6 on the
// last page, so the top is 4. If even the last row does not fit, it is still allowed as the top;
// an empty list gives 0.
int TCustomListBox::MaxTopIndex() {
  const int count = static_cast<int>(FItemList.size());
  const int h = ClientHeight();
  int y = 0;
  int top = count;
  while (top > 0 && y + RowHeight(top - 1) <= h) y += RowHeight(--top);
  return std::min(top, std::max(0, count - 1));
}

int TCustomListBox::PageItems() {
  return std::max(1, VisibleItems());
}

void TCustomListBox::SetTopIndex(int Value) {
  Value = std::clamp(Value, 0, MaxTopIndex());
  if (Value == FTopIndex) return;
  FTopIndex = Value;
  Invalidate();
}

void TCustomListBox::SetScrollX(int Value) {
  Value = std::clamp(Value, 0, std::max(0, FExtent - ClientWidth()));
  if (Value == FScrollX) return;
  FScrollX = Value;
  Invalidate();
}

void TCustomListBox::ScrollIntoView(int Index) {
  if (Index < 0) return;
  if (Index < FTopIndex) {
    SetTopIndex(Index);
    return;
  }
  // The highest top row that still shows Index whole, walking back from it.
  const int h = ClientHeight();
  int top = Index;
  int used = RowHeight(Index);
  while (top > 0 && used + RowHeight(top - 1) <= h) used += RowHeight(--top);
  if (top > FTopIndex) SetTopIndex(top);
}

int TCustomListBox::TotalHeight() const {
  if (FTotalHeight < 0) {
    if (FStyle == lbOwnerDrawVariable) {
      int total = 0;
      for (const Item& i : FItemList) total += i.Height;
      FTotalHeight = total;
    } else {
      FTotalHeight = static_cast<int>(FItemList.size()) * ItemHeight();
    }
  }
  return FTotalHeight;
}

// Client coordinates relative to the scroll position: rows above FTopIndex get a negative Top. The
// width covers the whole horizontal extent, so with a client width of 100, an extent of 300 and a
// scroll of 50 it runs from -50 to 250.
TRect TCustomListBox::ItemRect(int Index) {
  if (Index < 0 || Index >= static_cast<int>(FItemList.size())) return {};
  int y = 0;
  if (Index >= FTopIndex)
    for (int i = FTopIndex; i < Index; ++i) y += RowHeight(i);
  else
    for (int i = Index; i < FTopIndex; ++i) y -= RowHeight(i);
  const int right = std::max(ClientWidth(), FExtent) - FScrollX;
  return {-FScrollX, y, right, y + RowHeight(Index)};
}

int TCustomListBox::ItemAtPos(TPoint Pos, bool Existing) {
  const int count = static_cast<int>(FItemList.size());
  if (count == 0) return -1;
  // Without Existing, a point above the view gives the row just before the top one, so dragging
  // upwards scrolls a row at a time.
  if (Pos.y < 0) return Existing ? -1 : std::max(0, FTopIndex - 1);
  int y = 0;
  for (int i = FTopIndex; i < count; ++i) {
    y += RowHeight(i);
    if (Pos.y < y) return i;
  }
  return Existing ? -1 : count - 1;
}

void TCustomListBox::Scrolled(bool Vertical, int Code, int Pos) {
  if (Vertical) {
    const TScrollSteps steps{
        .Current = FTopIndex, .Line = 1, .Page = PageItems(), .First = 0, .Last = MaxTopIndex()};
    // Without a target the position stays as it is.
    if (const auto top = ScrollTarget(Code, Pos, steps)) SetTopIndex(*top);
    return;
  }
  TCanvas measure;
  measure.Font->Assign(Font());
  const TScrollSteps steps{.Current = FScrollX,
                           .Line = std::max(1, measure.TextWidth("0")),
                           .Page = ClientWidth(),
                           .First = 0,
                           .Last = FExtent};
  if (const auto x = ScrollTarget(Code, Pos, steps)) SetScrollX(*x);
}

void TCustomListBox::SyncBars() {
  FBars.Place(FBorderStyle == bsSingle ? 2 : 0, NeedsVBar(), NeedsHBar());
  TScrollBarModel& v = FBars.Vert();
  v.Min = 0;
  // Max is the last index, inclusive. With 10 items and 6 visible, the highest position by the
  // Windows rule is 9 - 6 + 1 = 4, which agrees with MaxTopIndex.
  v.Max = std::max(0, static_cast<int>(FItemList.size()) - 1);
  v.Page = std::max(1, VisibleItems());
  v.Pos = FTopIndex;
  v.Enabled = look::LooksEnabled(this);
  TScrollBarModel& h = FBars.Horz();
  h.Min = 0;
  h.Max = std::max(0, FExtent - 1);
  h.Page = std::max(1, ClientWidth());
  h.Pos = FScrollX;
  h.Enabled = look::LooksEnabled(this);
}

// --- messages and input -----------------------------------------------------------------------

void TCustomListBox::Dispatch(TMessage& Message) {
  const int count = static_cast<int>(FItemList.size());
  switch (Message.Msg) {
    case WM_GETDLGCODE:
      Message.Result = DLGC_WANTARROWS | DLGC_WANTCHARS;
      return;
    case WM_VSCROLL:
    case WM_HSCROLL:
      Scrolled(Message.Msg == WM_VSCROLL, LOWORD(Message.WParam), HIWORD(Message.WParam));
      return;
    case CN_COMMAND:
      if (HIWORD(Message.WParam) == LBN_SELCHANGE) Click();
      if (HIWORD(Message.WParam) == LBN_DBLCLK) DblClick();
      return;
    case CM_GETSCROLLINFO:
      FBars.GetScrollInfo(Message);
      return;
    case LB_SETHORIZONTALEXTENT:
      FExtent = std::max(0, static_cast<int>(Message.WParam));
      // Clamps the scroll position again, since a smaller extent may leave it too far right.
      SetScrollX(FScrollX);
      Invalidate();
      return;
    case LB_GETHORIZONTALEXTENT:
      Message.Result = FExtent;
      return;
    case LB_GETTOPINDEX:
      Message.Result = FTopIndex;
      return;
    case LB_SETTOPINDEX:
      SetTopIndex(static_cast<int>(Message.WParam));
      return;
    case LB_GETCOUNT:
      Message.Result = count;
      return;
    case LB_GETCURSEL:
      Message.Result = ItemIndex();
      return;
    case LB_SETCURSEL:
      SetItemIndex(static_cast<int>(Message.WParam));
      return;
    case LB_GETITEMHEIGHT:
      Message.Result = ItemHeight();
      return;
    case LB_GETITEMRECT:
      if (auto* r = reinterpret_cast<TRect*>(Message.LParam);
          r != nullptr && static_cast<int>(Message.WParam) < count &&
          static_cast<int>(Message.WParam) >= 0) {
        *r = ItemRect(static_cast<int>(Message.WParam));
        Message.Result = 1;
      }
      return;
    case LB_ITEMFROMPOINT:
      Message.Result = ItemAtPos(LParamToPoint(Message.LParam), false);
      return;
    case CM_FONTCHANGED:
      FFontHeight = -1;
      // In the standard style the total is built from the font height, so both go stale together.
      FTotalHeight = -1;
      break;
    case WM_CANCELMODE:
      FBars.Cancel();
      FTrackingSelect = false;
      break;
    default:
      break;
  }
  TCustomControl::Dispatch(Message);
}

void TCustomListBox::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (Button == mbLeft) {
    if (CanFocus() && !Focused()) SetFocus();
    if (!ClientRect().Contains({X, Y})) {  // on the frame: the bars' press, if any
      FBars.MouseDown({X, Y});
      return;
    }
    const int index = ItemAtPos({X, Y}, true);
    if (index >= 0) {
      if (Shift.Contains(ssDouble)) {
        // The double click leaves the selection alone and starts no drag.
        Perform(CN_COMMAND, MAKEWPARAM(0, LBN_DBLCLK), 0);
      } else {
        SelectByUser(index, Shift, true);
        // LBN_SELCHANGE waits for MouseUp, which sends it even if the same item was clicked again.
        FTrackingSelect = true;
      }
    }
  }
  TCustomControl::MouseDown(Button, Shift, X, Y);
}

void TCustomListBox::MouseMove(TShiftState Shift, int X, int Y) {
  // A drag that began on a scroll bar keeps the mouse until release, even over the items.
  if (FBars.Tracking()) {
    FBars.MouseMove({X, Y});
    return;
  }
  if (FTrackingSelect && Shift.Contains(ssLeft) && !FItemList.empty()) {
    const int index = ItemAtPos({X, Y}, false);
    // Dragging selects from the anchor in an extended list and follows in a single one.
    if (index >= 0 && index != FCaret && (!FMultiSelect || FExtendedSelect)) {
      if (FMultiSelect) {
        // Recomputed from the anchor on each step, so moving back towards it deselects the items
        // left behind.
        SelectRange(FAnchor, index, false);
        FCaret = index;
        ScrollIntoView(index);
        FSelChanged = true;
        Invalidate();
      } else {
        SelectByUser(index, {}, true);
      }
    }
  }
  TCustomControl::MouseMove(Shift, X, Y);
}

void TCustomListBox::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (Button == mbLeft && FBars.Tracking()) {
    FBars.MouseUp({X, Y});
    return;
  }
  if (Button == mbLeft && FTrackingSelect) {
    FTrackingSelect = false;
    NotifySelChange();
  }
  TCustomControl::MouseUp(Button, Shift, X, Y);
}

bool TCustomListBox::DoMouseWheel(TShiftState Shift, int WheelDelta, TPoint MousePos) {
  if (TCustomControl::DoMouseWheel(Shift, WheelDelta, MousePos)) return true;
  // One wheel notch is 120 and moves three rows: a delta of -120 raises the top index by 3.
  // SetTopIndex clamps the result.
  SetTopIndex(FTopIndex - WheelDelta / 120 * 3);
  return true;
}

void TCustomListBox::KeyDown(Word& Key, TShiftState Shift) {
  // Runs first because it takes Key by reference; the switch below acts on the value it leaves.
  TCustomControl::KeyDown(Key, Shift);
  const int count = static_cast<int>(FItemList.size());
  if (count == 0) return;
  const int from = std::max(0, FCaret);
  int to = -1;
  switch (Key) {
    case VK_UP:
      to = FCaret < 0 ? 0 : from - 1;
      break;
    case VK_DOWN:
      to = FCaret < 0 ? 0 : from + 1;
      break;
    case VK_PRIOR:
      // Pages overlap by one row: with 6 visible rows the caret moves 5.
      to = from - std::max(1, PageItems() - 1);
      break;
    case VK_NEXT:
      to = from + std::max(1, PageItems() - 1);
      break;
    case VK_HOME:
      to = 0;
      break;
    case VK_END:
      to = count - 1;
      break;
    case VK_SPACE:
      if (FMultiSelect && FCaret >= 0) {
        FItemList[static_cast<size_t>(FCaret)].Selected ^= true;
        FAnchor = FCaret;
        Invalidate();
        NotifySelChange();
      }
      return;
    default:
      return;
  }
  to = std::clamp(to, 0, count - 1);
  // Ctrl moves only the focus in an extended list; a plain list moves it in any case.
  if (FMultiSelect && (!FExtendedSelect || (Shift.Contains(ssCtrl) && !Shift.Contains(ssShift)))) {
    // The selection and anchor stay as they are and nothing is reported; Space then toggles the
    // item reached.
    FCaret = to;
    ScrollIntoView(to);
    Invalidate();
    return;
  }
  SelectByUser(to, Shift, false);
  if (FSelChanged) NotifySelChange();
}

void TCustomListBox::KeyPress(char& Key) {
  TCustomControl::KeyPress(Key);
  const auto c = static_cast<unsigned char>(Key);
  const int count = static_cast<int>(FItemList.size());
  // Control characters and the space do not search; Space already toggles items in KeyDown. The
  // unsigned copy keeps characters above 127 from counting as negative.
  if (c <= ' ' || count == 0) return;
  const AnsiString key = AnsiUpperCase(AnsiString(1, Key));
  for (int k = 1; k <= count; ++k) {
    // Starts after the caret and wraps round to end on it: with 5 items and the caret at 3 the
    // order is 4, 0, 1, 2, 3. With no caret it starts at item 0. Repeating a letter thus steps
    // through its matches.
    const int i = (std::max(FCaret, -1) + k) % count;
    const AnsiString& text = FItemList[static_cast<size_t>(i)].Text;
    if (!text.empty() && AnsiUpperCase(text.substr(0, 1)) == key) {
      SelectByUser(i, {}, false);
      if (FSelChanged) NotifySelChange();
      return;
    }
  }
}

void TCustomListBox::DoEnter() {
  // The focus rectangle depends on Focused, so gaining or losing the focus needs a repaint.
  Invalidate();
  TCustomControl::DoEnter();
}

void TCustomListBox::DoExit() {
  Invalidate();
  TCustomControl::DoExit();
}

// --- painting ---------------------------------------------------------------------------------

void TCustomListBox::DrawItem(int Index, TRect Rect, TOwnerDrawState) {
  TCanvas* c = Canvas();
  c->FillRect(Rect);
  c->Brush->SetStyle(bsClear);
  c->TextOut(Rect.Left + 2, Rect.Top, FItemList[static_cast<size_t>(Index)].Text);
  c->Brush->SetStyle(bsSolid);
}

void TCustomListBox::Paint() {
  TCanvas* c = Canvas();
  const TRect client = ClientRect();
  c->Brush->SetStyle(bsSolid);
  c->Brush->SetColor(Color());
  c->FillRect(client);
  const int count = static_cast<int>(FItemList.size());
  const bool enabled = look::LooksEnabled(this);
  for (int i = FTopIndex; i < count; ++i) {
    const TRect r = ItemRect(i);
    if (r.Top >= client.Bottom) break;
    TOwnerDrawState state;
    const bool selected = FItemList[static_cast<size_t>(i)].Selected;
    if (selected) state << odSelected;
    if (i == FCaret && Focused()) state << odFocused;
    if (!enabled) state << odDisabled;
    // Font, pen and brush are set afresh for each row, so whatever an OnDrawItem handler changed
    // does not carry over to the next.
    c->Font->Assign(Font());
    c->Pen->SetColor(clBlack);
    c->Brush->SetStyle(bsSolid);
    if (selected) {
      c->Brush->SetColor(clHighlight);
      c->Font->SetColor(clHighlightText);
    } else {
      c->Brush->SetColor(Color());
      if (!enabled) c->Font->SetColor(clGrayText);
    }
    if (FStyle != lbStandard && OnDrawItem)
      OnDrawItem(this, i, r, state);
    else
      DrawItem(i, r, state);
    // Drawn after the item so that its fill cannot cover it, and across the client width, so it
    // does not shift with horizontal scrolling.
    if (state.Contains(odFocused)) look::DrawFocusRect(c, TRect(0, r.Top, client.Right, r.Bottom));
  }
}

void TCustomListBox::PaintNonClient(TCanvas* Canvas) {
  if (FBorderStyle == bsSingle) look::DrawSunkenBorder(Canvas, TRect(0, 0, Width(), Height()));
  FBars.Paint(Canvas);
}
