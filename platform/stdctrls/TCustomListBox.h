// TCustomListBox and TListBox: a scrolling list of strings with their objects (Items). One item
// or, with MultiSelect, several are selected: a click selects one, Ctrl+click toggles, Shift+
// click selects the run from the anchor (without ExtendedSelect a click toggles). ItemIndex is
// the selected item (with MultiSelect the one with the focus rectangle). The keys move the
// focus and the selection. Owner-drawn styles paint items through OnDrawItem (and measure them
// through OnMeasureItem in the variable style).
//
// Scroll bars appear when needed: vertical when the items do not fit, horizontal when the
// extent set by LB_SETHORIZONTALEXTENT is wider than the client area. Their moves arrive as
// WM_VSCROLL / WM_HSCROLL through the list's own window procedure (positions: items vertically,
// pixels horizontally), and GetScrollInfo reads them. A selection change by the user is
// notified as CN_COMMAND with LBN_SELCHANGE (which fires OnClick), a double click as
// LBN_DBLCLK (which fires OnDblClick).
#pragma once

#include <deque>
#include <functional>
#include <memory>

#include "platform/controls/TCustomControl.h"
#include "platform/stdctrls/StdCtrlsMessages.h"
#include "platform/stdctrls/TScrollBarPair.h"

class TListBoxStrings;

enum TListBoxStyle { lbStandard, lbOwnerDrawFixed, lbOwnerDrawVariable };
enum TOwnerDrawStateItem { odSelected, odGrayed, odDisabled, odChecked, odFocused, odDefault };
using TOwnerDrawState = TSet<TOwnerDrawStateItem>;

using TDrawItemEvent =
    std::function<void(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State)>;
using TMeasureItemEvent = std::function<void(TWinControl* Control, int Index, int& Height)>;

class TCustomListBox : public TCustomControl {
 public:
  explicit TCustomListBox(TComponent* AOwner);
  ~TCustomListBox() override;

  TStrings* Items() const;
  void SetItems(TStrings* Value);
  bool Sorted() const { return FSorted; }
  void SetSorted(bool Value);
  bool MultiSelect() const { return FMultiSelect; }
  void SetMultiSelect(bool Value);
  bool ExtendedSelect() const { return FExtendedSelect; }
  void SetExtendedSelect(bool Value) { FExtendedSelect = Value; }
  TListBoxStyle Style() const { return FStyle; }
  void SetStyle(TListBoxStyle Value);
  // The item height: the font's line height for lbStandard, the set value otherwise.
  int ItemHeight() const;
  void SetItemHeight(int Value);
  TBorderStyle BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TBorderStyle Value);
  bool IntegralHeight() const { return FIntegralHeight; }
  void SetIntegralHeight(bool Value) { FIntegralHeight = Value; }

  int ItemIndex() const;
  void SetItemIndex(int Value);
  bool Selected(int Index) const;
  void SetSelected(int Index, bool Value);
  // Selected items with MultiSelect; -1 without.
  int SelCount() const;
  void ClearSelection();
  void SelectAll();
  int TopIndex() const { return FTopIndex; }
  void SetTopIndex(int Value);
  int HorzPosition() const { return FScrollX; }
  int HorizontalExtent() const { return FExtent; }
  // The item at a client point (-1 when none, or the nearest one when not Existing).
  int ItemAtPos(TPoint Pos, bool Existing);
  TRect ItemRect(int Index);
  // Items that fit in the client area from TopIndex on.
  int VisibleItems();
  void Clear();
  // Deletes the selected items (without MultiSelect the current one) in one pass; the items
  // after them close up, and the current item keeps its place among those left.
  void DeleteSelected();

  TDrawItemEvent OnDrawItem;
  TMeasureItemEvent OnMeasureItem;

  void Dispatch(TMessage& Message) override;

 protected:
  friend class TListBoxStrings;
  struct Item {
    AnsiString Text;
    TObject* Object = nullptr;
    bool Selected = false;
    int Height = 0;
  };

  // Draws one item (the default draws its text on the prepared canvas).
  virtual void DrawItem(int Index, TRect Rect, TOwnerDrawState State);
  virtual void MeasureItem(int Index, int& Height);
  void Paint() override;
  TRect ClientInsets() const override;
  void PaintNonClient(TCanvas* Canvas) override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  bool DoMouseWheel(TShiftState Shift, int WheelDelta, TPoint MousePos) override;
  void KeyDown(Word& Key, TShiftState Shift) override;
  void KeyPress(char& Key) override;
  void DoEnter() override;
  void DoExit() override;

  // --- item storage (the Items view goes through these; TCustomListBoxItems.cpp) ----------
  int InsertItem(int Index, const AnsiString& S, TObject* Object);
  // Adds Source's strings with their objects as AddObject would add them one by one: at the
  // end, or into a sorted list as one stable merge (equal strings in arrival order, after the
  // equal ones already there).
  void AddItems(const TStrings* Source);
  void DeleteItem(int Index);
  // Where a string goes in the sorted list: after every item that compares equal.
  int SortedIndexOf(const AnsiString& S) const;
  // A deque: a log that adds at the top or the bottom and drops at the other end moves no
  // items.
  std::deque<Item> FItemList;

 private:
  void ItemsChanged();
  void SortItems();
  bool ItemsInOrder() const;
  void SelectRange(int From, int To, bool Additive);
  void SelectByUser(int Index, TShiftState Shift, bool Mouse);
  void NotifySelChange();
  void Scrolled(bool Vertical, int Code, int Pos);
  void SetScrollX(int Value);
  void ScrollIntoView(int Index);
  int MaxTopIndex();
  int PageItems();
  void SyncBars();
  bool NeedsVBar() const;
  bool NeedsHBar() const;
  int RowHeight(int Index) const;
  // The height of all items (kept until the items or their heights change).
  int TotalHeight() const;

  std::unique_ptr<TListBoxStrings> FItems;
  bool FSorted = false;
  bool FMultiSelect = false;
  bool FExtendedSelect = true;
  TListBoxStyle FStyle = lbStandard;
  int FItemHeight = 13;
  TBorderStyle FBorderStyle = bsSingle;
  bool FIntegralHeight = false;
  int FCaret = -1;   // ItemIndex: the selected item, or the focused one with MultiSelect
  int FAnchor = -1;  // start of a Shift range
  int FTopIndex = 0;
  int FScrollX = 0;
  int FExtent = 0;
  int FUpdating = 0;
  bool FTrackingSelect = false;
  bool FSelChanged = false;
  TScrollBarPair FBars;
  mutable int FFontHeight = -1;  // line height of the font, measured on first use
  mutable int FTotalHeight = -1;
};

class TListBox : public TCustomListBox {
 public:
  using TCustomListBox::TCustomListBox;
};
