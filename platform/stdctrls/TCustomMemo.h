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
  int VisibleRows();

  // The rows on screen: the hard lines, or with WordWrap their pieces. Start and Length are
  // positions in the text; Width is what the row's characters take in pixels. The rows and
  // their widths are kept across edits: an edit lays out again only the lines it touches and
  // moves the rows after them.
  struct TMemoRow {
    int Start;
    int Length;
    int Width;
    bool operator==(const TMemoRow&) const = default;
  };
  int RowCount();
  TMemoRow RowAt(int Index);
  // The width of the widest row.
  int MaxRowWidth();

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
  void TextEdited(int From, int Removed, int Inserted) override;
  void LayoutChanged() override;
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
  // Lays out every line unless the rows are valid for the present width (word wrap only).
  void BuildRows();
  // The rows of the hard lines First to Last (both included), appended to Out.
  void LayOutLines(int First, int Last, std::vector<TMemoRow>& Out);
  void WrapLine(int Start, int Len, int Width, std::vector<TMemoRow>& Out);
  void AddRow(int Start, int Len, std::vector<TMemoRow>& Out);
  // The widest row's width is kept with the number of rows that have it; rows leaving or
  // joining the layout update both, and the width is found again only when no row has it.
  void CountWidths(size_t From, size_t To);
  void UncountWidths(size_t From, size_t To);
  // The first row that starts at or after Pos.
  size_t FirstRowAt(int Pos) const;
  int RowOf(int Pos);
  int RowOffset(int Row);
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
  std::vector<TMemoRow> FRows;
  bool FRowsValid = false;
  int FLayoutWidth = 0;  // the wrap width the rows were laid out for (0 without word wrap)
  int FMaxWidth = 0;
  int FMaxWidthRows = 0;
  int FTopRow = 0;
  int FChangeGroup = 0;
  bool FChangePending = false;
  TScrollBarPair FBars;
};

class TMemo : public TCustomMemo {
 public:
  using TCustomMemo::TCustomMemo;
};
