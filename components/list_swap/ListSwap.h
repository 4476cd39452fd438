// Unit ListSwap: TListSwap, a panel with two list boxes side by side and four speed buttons
// between them that move items, with the objects attached to them, from one list to the other:
// the selected items to the right ("ADD"), the selected ones to the left ("SUB"), all to the
// right ("ADDALL"), all to the left ("SUBALL"). Items also move by dragging them from one list
// and dropping them on the other. The settings and events of the two lists are published again
// in pairs (suffix 1 for the left list, 2 for the right one).
//
// A move of item i from list A to list B adds the string with its object to B (AddObject: a
// sorted B puts it in sorted place, after the equal ones) and then deletes it from A. The moves
// of the selected items walk A from the top, so they arrive in B in A's order, and the moves of
// all items take A's first item until A is empty; each is done as one update of each list (a
// bulk add and a bulk delete) with the result of that walk.
//
// Layout: every resize, the first timer tick and the Middle... setters place the lists and the
// buttons around the middle M (Width / 2, or MiddlePos when MiddleAuto is off); a panel
// narrower than 80 or lower than 140 is given that size first, laid out once. A half-second
// timer enables the buttons only while there is something to move (their states lag the lists
// by up to that long) and carries font changes to the lists when ParentFont changes.
#pragma once

#include <memory>

#include "platform/stdctrls/StdCtrls.h"

class TListSwap : public TCustomPanel {
 public:
  explicit TListSwap(TComponent* AOwner);
  ~TListSwap() override;

  // --- moving items -----------------------------------------------------------------------
  // Every item of the left list to the right one, then OnLeftToRight (also when none moved).
  void AddAll();
  // Every item of the right list to the left one, then OnRightToLeft (also when none moved).
  void SubAll();
  // The selected items of the left (right) list to the other list; OnLeftToRight
  // (OnRightToLeft) only when at least one moved.
  void SpeedButtonAddClick(TObject* Sender);
  void SpeedButtonSubClick(TObject* Sender);
  void SpeedButtonAddAllClick(TObject* Sender);
  void SpeedButtonSubAllClick(TObject* Sender);

  // --- published ----------------------------------------------------------------------------
  // The lists' own Items; writing copies the value (Assign).
  TStrings* Items1() const { return FItems1; }
  void SetItems1(TStrings* Value);
  TStrings* Items2() const { return FItems2; }
  void SetItems2(TStrings* Value);
  // Each of these reads back the value last written; writing also sets it on the list.
  bool Sorted1() const { return FSorted1; }
  void SetSorted1(bool Value);
  bool Sorted2() const { return FSorted2; }
  void SetSorted2(bool Value);
  bool MultiSelect1() const { return FMultiSelect1; }
  void SetMultiSelect1(bool Value);
  bool MultiSelect2() const { return FMultiSelect2; }
  void SetMultiSelect2(bool Value);
  int ItemHeight1() const { return FItemHeight1; }
  void SetItemHeight1(int Value);
  int ItemHeight2() const { return FItemHeight2; }
  void SetItemHeight2(int Value);
  bool MiddleAuto() const { return FMiddleAuto; }
  void SetMiddleAuto(bool Value);
  // Lays out again only while MiddleAuto is off. A middle outside the panel gives the lists
  // negative widths, which they take.
  int MiddlePos() const { return FMiddlePos; }
  void SetMiddlePos(int Value);
  bool ShowAddAll() const { return FShowAddAll; }
  void SetShowAddAll(bool Value);
  bool ShowSubAll() const { return FShowSubAll; }
  void SetShowSubAll(bool Value);
  TColor Color1() const { return FColor1; }
  void SetColor1(TColor Value);
  TColor Color2() const { return FColor2; }
  void SetColor2(TColor Value);
  // The fonts the lists take while ParentFont is off. Writing copies the value, and into the
  // list too unless ParentFont is on. A form description stores one only while its list does
  // not follow the panel's font (its ParentFont is off, as any different font makes it); read
  // from a description, it reaches its list in Loaded.
  TFont* Font1() const { return FFont1.get(); }
  void SetFont1(TFont* Value);
  TFont* Font2() const { return FFont2.get(); }
  void SetFont2(TFont* Value);
  bool IsFont1Stored() const;
  bool IsFont2Stored() const;
  TListBoxStyle Style1() const { return FStyle1; }
  void SetStyle1(TListBoxStyle Value);
  TListBoxStyle Style2() const { return FStyle2; }
  void SetStyle2(TListBoxStyle Value);

  // The lists' events, each called with the list as sender and the list's own arguments.
  TDrawItemEvent OnDrawItem1;
  TDrawItemEvent OnDrawItem2;
  TMeasureItemEvent OnMeasureItem1;
  TMeasureItemEvent OnMeasureItem2;
  TNotifyEvent OnClick1;
  TNotifyEvent OnClick2;
  TNotifyEvent OnDblClick1;
  TNotifyEvent OnDblClick2;
  TKeyEvent OnKeyDown1;
  TKeyEvent OnKeyDown2;
  TNotifyEvent OnEnter1;
  TNotifyEvent OnEnter2;
  TNotifyEvent OnExit1;
  TNotifyEvent OnExit2;
  // After items moved from left to right (right to left), with the component as sender.
  TNotifyEvent OnLeftToRight;
  TNotifyEvent OnRightToLeft;

  // --- the lists' handlers --------------------------------------------------------------------
  // Accepts a drag over one list exactly when it comes from the other list.
  void ListBoxDragOver(TObject* Sender, TObject* Source, int X, int Y, TDragState State,
                       bool& Accept);
  // At the end of a drag from Sender: moves Sender's selected items to Target, unless there
  // is no target, the target is Sender, either is not one of the two lists, or Sender has no
  // current item.
  void ListBoxEndDrag(TObject* Sender, TObject* Target, int X, int Y);
  // With no OnDrawItem1 (2): fills the item's rectangle with the list canvas's brush and
  // writes the item's text at its top-left corner in the canvas's font.
  void DrawItem1(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State);
  void DrawItem2(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State);
  void MeasureItem1(TWinControl* Control, int Index, int& Height);
  void MeasureItem2(TWinControl* Control, int Index, int& Height);
  void Click1(TObject* Sender);
  void Click2(TObject* Sender);
  void DblClick1(TObject* Sender);
  void DblClick2(TObject* Sender);
  void Enter1(TObject* Sender);
  void Enter2(TObject* Sender);
  void Exit1(TObject* Sender);
  void Exit2(TObject* Sender);
  void ListBoxKeyDown1(TObject* Sender, Word& Key, TShiftState Shift);
  void ListBoxKeyDown2(TObject* Sender, Word& Key, TShiftState Shift);
  // The half-second housekeeping tick (see the file comment).
  void Timer(TObject* Sender);

  // --- children (owned and placed by the panel) ---------------------------------------------
  TListBox* ListBox1() const { return FListBox1; }
  TListBox* ListBox2() const { return FListBox2; }
  TSpeedButton* SpeedButtonAdd = nullptr;
  TSpeedButton* SpeedButtonSub = nullptr;
  TSpeedButton* SpeedButtonAddAll = nullptr;
  TSpeedButton* SpeedButtonSubAll = nullptr;

  void Loaded() override;

 protected:
  // Places the children around the middle; see the file comment.
  void Resize() override;

 private:
  // A panel narrower than 80 or lower than 140 is given that size.
  void KeepMinimumSize();
  TListBox* NewList();
  TSpeedButton* NewButton(const char* Glyph, void (TListSwap::*Click)(TObject*));
  // Moves From's selected items (in From's order) to To; returns how many moved.
  static int MoveSelected(TListBox* From, TListBox* To);
  static void MoveAll(TListBox* From, TListBox* To);
  static void DrawItemText(TWinControl* Control, int Index, TRect Rect);
  // The fonts read from a description reach the lists in Loaded.
  void FontRead(TFont* Font);

  TStrings* FItems1 = nullptr;
  TStrings* FItems2 = nullptr;
  TTimer* FTimer = nullptr;
  bool FSorted1 = false;
  bool FSorted2 = false;
  bool FMultiSelect1 = true;
  bool FMultiSelect2 = true;
  bool FInitialized = false;
  bool FMiddleAuto = true;
  bool FShowAddAll = true;
  bool FShowSubAll = true;
  int FMiddlePos = 90;
  int FItemHeight1 = 13;
  int FItemHeight2 = 13;
  bool FLastParentFont = true;
  TColor FColor1 = clWindow;
  TColor FColor2 = clWindow;
  std::unique_ptr<TFont> FFont1;
  std::unique_ptr<TFont> FFont2;
  TListBoxStyle FStyle1 = lbStandard;
  TListBoxStyle FStyle2 = lbStandard;
  TListBox* FListBox1 = nullptr;
  TListBox* FListBox2 = nullptr;
  bool FFont1Read = false;
  bool FFont2Read = false;
  // Resize sets Width and Height, which comes back into Resize: the inner call only keeps the
  // minimum size.
  bool FResizing = false;
};

// Registers TListSwap and its published properties for form descriptions (with the stock
// controls it is built from); calling it again changes nothing.
void RegisterListSwapClasses();
