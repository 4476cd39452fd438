// TCustomMemo and TMemo: multi-line editing. Lines is a TStrings view of the text (its lines
// are the hard lines between CR LF breaks; a final break adds no line). With WordWrap the rows
// on screen break at blanks to fit the width; without it a long line scrolls horizontally.
// Scroll bars (ScrollBars) sit in the frame; their moves arrive as WM_VSCROLL / WM_HSCROLL
// through the memo's own window procedure, and the same messages sent from outside scroll it
// (the low word the scroll code, the high word the position: rows vertically, pixels
// horizontally).
#pragma once

#include <memory>
#include <vector>

#include "platform/stdctrls/EditText.h"
#include "platform/stdctrls/TCustomEdit.h"
#include "platform/stdctrls/TScrollBarPair.h"

enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

class TMemoStrings;

class TCustomMemo : public TCustomEdit {
 public:
  explicit TCustomMemo(TComponent* AOwner);
  ~TCustomMemo() override;

  TStrings* Lines() const;
  void SetLines(TStrings* Value);
  bool WordWrap() const { return FWordWrap; }
  void SetWordWrap(bool Value);
  TScrollStyle ScrollBars() const { return FScrollBars; }
  void SetScrollBars(TScrollStyle Value);
  bool WantReturns() const { return FWantReturns; }
  void SetWantReturns(bool Value) { FWantReturns = Value; }
  bool WantTabs() const { return FWantTabs; }
  void SetWantTabs(bool Value) { FWantTabs = Value; }
  TAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TAlignment Value);

  // The caret as (column, line) of the hard lines.
  TPoint CaretPos() const;
  void SetCaretPos(TPoint Value);
  // The first row shown and the horizontal scroll position in pixels.
  int TopRow() const { return FTopRow; }
  int HorzPosition() const { return FScrollX; }
  int RowCount();
  int VisibleRows();

  void Dispatch(TMessage& Message) override;
  void DefaultHandler(TMessage& Message) override;

 protected:
  friend class TMemoStrings;

  bool MultiLine() const override { return true; }
  bool Updating() const override { return FChangeGroup > 0; }
  TRect ClientInsets() const override;
  int PosAtPoint(TPoint P) override;
  TPoint CaretPoint(int Pos) override;
  void ScrollToCaret() override;
  int LineHome(int Pos) override;
  int LineEnd(int Pos) override;
  int VerticalMove(int Pos, int Rows) override;
  int PageRows() override;
  void TextChanged(int From) override;
  void PaintText(TCanvas* Canvas) override;
  void PaintNonClient(TCanvas* Canvas) override;
  bool HandleKey(Word Key, TShiftState Shift) override;
  bool HandleChar(char Ch) override;
  void Change() override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  bool DoMouseWheel(TShiftState Shift, int WheelDelta, TPoint MousePos) override;

  const edittext::TLineIndex& LineIndex() const { return FLineIndex; }
  // Groups edits of the Lines view: OnChange fires once when the outermost group ends.
  void BeginChangeGroup() { ++FChangeGroup; }
  void EndChangeGroup();

 private:
  struct Row {
    int Start;
    int Len;
  };
  void BuildRows();
  void WrapLine(int Start, int Len, int Width);
  int RowOf(int Pos);
  int RowOffset(int Row);
  int MaxRowWidth();
  int MaxTopRow();
  int MaxScrollX();
  void SyncBars();
  void Scrolled(bool Vertical, int Code, int Pos);
  void SetTopRow(int Value);
  void SetScrollX(int Value);

  std::unique_ptr<TMemoStrings> FLines;
  edittext::TLineIndex FLineIndex;
  bool FWordWrap = true;
  TScrollStyle FScrollBars = ssNone;
  bool FWantReturns = true;
  bool FWantTabs = false;
  TAlignment FAlignment = taLeftJustify;
  std::vector<Row> FRows;
  bool FRowsValid = false;
  int FMaxWidth = -1;
  int FTopRow = 0;
  int FChangeGroup = 0;
  bool FChangePending = false;
  TScrollBarPair FBars;
};

class TMemo : public TCustomMemo {
 public:
  using TCustomMemo::TCustomMemo;
};
