/*
 * Lays the text of a multi-line edit out as rows and does its scrolling, hit-testing and painting
 * in terms of them. FLineIndex knows the hard lines; FRows holds the rows they give, several for
 * one line under word wrap. BuildRows makes the table on demand, TextEdited patches it after an
 * edit, and code that indexes FRows directly needs it built first. Caret moves, the mouse and the
 * scroll bars change FTopRow and FScrollX, from which painting and the bar models take their
 * positions.
 */
#include "platform/stdctrls/TCustomMemo.h"

#include <algorithm>

#include "platform/controls/MessageLoop.h"
#include "platform/controls/Messages.h"
#include "platform/stdctrls/ClassicLook.h"
#include "platform/stdctrls/TMemoStrings.h"

namespace {
constexpr int kBar = TScrollBarModel::kThickness;
}

TCustomMemo::TCustomMemo(TComponent* AOwner)
    : TCustomEdit(AOwner),
      FLines(std::make_unique<TMemoStrings>(this)),
      FLineIndex(&FText),
      FBars(this) {
  // The bars fetch range and position through this callback, so the scrolling code doesn't update
  // them itself.
  FBars.OnSync = [this] { SyncBars(); };
  SetBounds(FLeft, FTop, 185, 89);
  SetAutoSelect(false);
}

// Defined here because deleting FLines needs the complete TMemoStrings type, which this file
// includes.
TCustomMemo::~TCustomMemo() = default;

TStrings* TCustomMemo::Lines() const {
  return FLines.get();
}

void TCustomMemo::SetLines(TStrings* Value) {
  FLines->Assign(Value);
}

void TCustomMemo::SetWordWrap(bool Value) {
  if (FWordWrap == Value) return;
  FWordWrap = Value;
  FScrollX = 0;
  // The rows are only marked stale; the next query that needs them lays them out for the new mode.
  LayoutChanged();
  Invalidate();
}

void TCustomMemo::SetScrollBars(TScrollStyle Value) {
  if (FScrollBars == Value) return;
  FScrollBars = Value;
  // Showing or hiding a bar changes the client area while the bounds stay the same, so the size
  // message is sent by hand.
  Perform(WM_SIZE, SIZE_RESTORED, MAKELPARAM(ClientWidth(), ClientHeight()));
  Invalidate();
}

void TCustomMemo::SetAlignment(TAlignment Value) {
  if (FAlignment == Value) return;
  FAlignment = Value;
  Invalidate();
}

// Column (x) and line (y), both from 0, counted in hard lines: a wrapped line is still one line
// here, unlike in RowOf.
TPoint TCustomMemo::CaretPos() const {
  const int line = FLineIndex.LineOf(FCaret);
  return {FCaret - FLineIndex.Start(line), line};
}

// Values out of range go to the nearest valid place: column 99 on a 5-character line puts the
// caret after its last character. The clamp relies on the index reporting at least one line, even
// for empty text.
void TCustomMemo::SetCaretPos(TPoint Value) {
  const int line = std::clamp(Value.y, 0, FLineIndex.Count() - 1);
  const int col = std::clamp(Value.x, 0, FLineIndex.Length(line));
  SetSelStart(FLineIndex.Start(line) + col);
}

// --- change grouping ------------------------------------------------------------------------

void TCustomMemo::Change() {
  // Inside a group the notification is only remembered; EndChangeGroup sends a single one for
  // however many edits were made.
  if (FChangeGroup > 0) {
    FChangePending = true;
    return;
  }
  TCustomEdit::Change();
}

void TCustomMemo::EndChangeGroup() {
  // Groups nest: with two open, the first call takes the count from 2 to 1 and returns, and the
  // second does the closing work. A call with no group open does nothing.
  if (FChangeGroup == 0 || --FChangeGroup > 0) return;
  ScrollToCaret();
  if (FChangePending) {
    // Cleared before the notification, so that a handler opening a group of its own starts with
    // nothing pending.
    FChangePending = false;
    TCustomEdit::Change();
  }
}

// --- rows -----------------------------------------------------------------------------------

void TCustomMemo::LayoutChanged() {
  FRowsValid = false;
}

// Keeps the line index and the rows in step with an edit that replaced Removed characters at From
// by Inserted ones. Example: with unwrapped rows starting at 0, 4 and 8, typing one character at 1
// lays out the first row again and shifts the others to 5 and 9.
void TCustomMemo::TextEdited(int From, int Removed, int Inserted) {
  if (From == 0 && Inserted == static_cast<int>(Text().size())) {  // a whole new text
    FLineIndex.Reset();
    FRowsValid = false;
    return;
  }
  // Stale rows will be rebuilt in full anyway, so only the line index has to follow the edit.
  if (!FRowsValid) {
    FLineIndex.Edited(From, Removed, Inserted);
    return;
  }
  // The hard lines the edit touches, in the text before it: from the one holding From to the
  // one holding the character after the removed span (a break there may join or split lines).
  // The lines after them keep their rows, moved by the change in length. The rows being valid,
  // the line index is complete, so its old starts are read without a scan.
  const int first = FLineIndex.LineOf(From);
  const int lastOld = FLineIndex.LineOf(From + Removed + 1);
  // Both row bounds come from line starts before the edit, so they must be found before
  // FLineIndex.Edited moves those starts.
  const size_t rowsFrom = FirstRowAt(FLineIndex.Start(first));
  const size_t rowsTo =
      lastOld + 1 < FLineIndex.Count() ? FirstRowAt(FLineIndex.Start(lastOld + 1)) : FRows.size();
  FLineIndex.Edited(From, Removed, Inserted);
  const int lastNew = FLineIndex.LineOf(From + Inserted + 1);
  std::vector<TMemoRow> rows;
  LayOutLines(first, lastNew, rows);
  // The old rows must leave the width count while they are still in FRows; the copy or erase below
  // destroys their widths.
  UncountWidths(rowsFrom, rowsTo);
  const int delta = Inserted - Removed;
  for (size_t i = rowsTo; i < FRows.size(); ++i) FRows[i].Start += delta;
  // With an unchanged row count, the usual case when typing within a row, the new rows overwrite
  // the old ones and nothing after them moves.
  if (rows.size() == rowsTo - rowsFrom) {
    std::copy(rows.begin(), rows.end(), FRows.begin() + static_cast<std::ptrdiff_t>(rowsFrom));
  } else {
    const auto at = FRows.erase(FRows.begin() + static_cast<std::ptrdiff_t>(rowsFrom),
                                FRows.begin() + static_cast<std::ptrdiff_t>(rowsTo));
    FRows.insert(at, rows.begin(), rows.end());
  }
  CountWidths(rowsFrom, rowsFrom + rows.size());
}

void TCustomMemo::AddRow(int Start, int Len, std::vector<TMemoRow>& Out) {
  Out.push_back({Start, Len, TextWidth(DisplayText(Start, Start + Len))});
}

// Splits one hard line greedily into rows of at most Width pixels, apart from blanks hanging over
// the end. Example: at 10 pixels a character and Width 50, "aaa bbb" fits up to "aaa b", falls
// back to the break after the blank and gives "aaa " and "bbb". A word longer than a row is cut
// where it stops fitting.
void TCustomMemo::WrapLine(int Start, int Len, int Width, std::vector<TMemoRow>& Out) {
  const AnsiString& t = Text();
  int p = Start;
  const int end = Start + Len;
  while (true) {
    int x = 0;
    int q = p;
    int lastBreak = -1;  // position after the last blank that fits
    while (q < end) {
      const int w = TextWidth(DisplayText(q, q + 1));
      // The q > p test lets the first character in even when it is wider than the row; without it
      // the loop would never advance.
      if (x + w > Width && q > p) break;
      x += w;
      ++q;
      if (t[static_cast<size_t>(q - 1)] == ' ' || t[static_cast<size_t>(q - 1)] == '\t')
        lastBreak = q;
    }
    if (q >= end) {
      AddRow(p, end - p, Out);
      return;
    }
    // Blanks at the break stay at the end of the row (they take no room on the next one).
    if (lastBreak > p) q = lastBreak;
    while (q < end && t[static_cast<size_t>(q)] == ' ') ++q;
    AddRow(p, q - p, Out);
    p = q;
  }
}

void TCustomMemo::LayOutLines(int First, int Last, std::vector<TMemoRow>& Out) {
  for (int i = First; i <= Last; ++i) {
    const int start = FLineIndex.Start(i);
    const int len = FLineIndex.Length(i);
    // An empty line goes to AddRow and still gets a row of length 0, so the caret has a place to
    // stand on it.
    if (FWordWrap && FLayoutWidth > 0 && len > 0)
      WrapLine(start, len, FLayoutWidth, Out);
    else
      AddRow(start, len, Out);
  }
}

void TCustomMemo::BuildRows() {
  // Without wrapping the width counts as 0, so a resize leaves the rows valid; with wrapping any
  // change of the text width forces a new layout.
  const int width = FWordWrap ? TextArea().Width() : 0;
  if (FRowsValid && width == FLayoutWidth) return;
  FLayoutWidth = width;
  FRows.clear();
  LayOutLines(0, FLineIndex.Count() - 1, FRows);
  FMaxWidth = 0;
  FMaxWidthRows = 0;
  CountWidths(0, FRows.size());
  FRowsValid = true;
}

// Keeps the widest row's width and how many rows share it, so an edit seldom needs a scan of all
// rows.
void TCustomMemo::CountWidths(size_t From, size_t To) {
  for (size_t i = From; i < To; ++i) {
    const int w = FRows[i].Width;
    if (w > FMaxWidth) {
      FMaxWidth = w;
      FMaxWidthRows = 1;
    } else if (w == FMaxWidth) {
      ++FMaxWidthRows;
    }
  }
}

// FMaxWidth stays as it is even when the count drops to 0. Example: if the only row of width 80
// goes and one of 60 arrives, the count stays 0, and MaxRowWidth then scans and finds the true
// maximum.
void TCustomMemo::UncountWidths(size_t From, size_t To) {
  for (size_t i = From; i < To; ++i)
    if (FRows[i].Width == FMaxWidth && FMaxWidthRows > 0) --FMaxWidthRows;
}

// Binary search for the first row starting at or after Pos; it relies on FRows being ordered by
// Start.
size_t TCustomMemo::FirstRowAt(int Pos) const {
  return static_cast<size_t>(
      std::lower_bound(FRows.begin(), FRows.end(), Pos,
                       [](const TMemoRow& r, int p) { return r.Start < p; }) -
      FRows.begin());
}

int TCustomMemo::RowCount() {
  BuildRows();
  return static_cast<int>(FRows.size());
}

// Returns a copy, so a later layout cannot invalidate it; an index out of range throws from at().
TCustomMemo::TMemoRow TCustomMemo::RowAt(int Index) {
  BuildRows();
  return FRows.at(static_cast<size_t>(Index));
}

int TCustomMemo::VisibleRows() {
  return std::max(1, TextArea().Height() / std::max(1, LineHeight()));
}

// The last row starting at or before Pos. With rows starting at 0, 10 and 20, position 9 is in row
// 0 and position 10 in row 1, so a wrap boundary belongs to the lower row.
int TCustomMemo::RowOf(int Pos) {
  BuildRows();
  auto it = std::upper_bound(FRows.begin(), FRows.end(), Pos,
                             [](int p, const TMemoRow& r) { return p < r.Start; });
  return std::max(0, static_cast<int>(it - FRows.begin()) - 1);
}

// Alignment applies only to wrapped text. In a 100-pixel area a 60-pixel row is shifted by 20 when
// centred and by 40 when right-aligned. The rows must already be built.
int TCustomMemo::RowOffset(int RowIndex) {
  if (FAlignment == taLeftJustify || !FWordWrap) return 0;
  const int room = TextArea().Width() - FRows[static_cast<size_t>(RowIndex)].Width;
  return FAlignment == taCenter ? room / 2 : room;
}

int TCustomMemo::MaxRowWidth() {
  BuildRows();
  if (FMaxWidthRows == 0) {
    FMaxWidth = 0;
    CountWidths(0, FRows.size());
  }
  return FMaxWidth;
}

int TCustomMemo::MaxTopRow() {
  return std::max(0, RowCount() - VisibleRows());
}

int TCustomMemo::MaxScrollX() {
  if (FWordWrap) return 0;
  // One pixel more than the widest row, so that the caret after it stays in view.
  return std::max(0, MaxRowWidth() + 1 - TextArea().Width());
}

void TCustomMemo::SetTopRow(int Value) {
  Value = std::clamp(Value, 0, MaxTopRow());
  if (Value == FTopRow) return;
  FTopRow = Value;
  Invalidate();
}

void TCustomMemo::SetScrollX(int Value) {
  Value = std::clamp(Value, 0, MaxScrollX());
  if (Value == FScrollX) return;
  FScrollX = Value;
  Invalidate();
}

// --- layout hooks -----------------------------------------------------------------------------

TRect TCustomMemo::ClientInsets() const {
  // These conditions must match those in SyncBars, or the space set aside would differ from the
  // bars placed.
  TRect ins = TCustomEdit::ClientInsets();
  if (FScrollBars == ssVertical || FScrollBars == ssBoth) ins.Right += kBar;
  if ((FScrollBars == ssHorizontal || FScrollBars == ssBoth) && !FWordWrap) ins.Bottom += kBar;
  return ins;
}

int TCustomMemo::PosAtPoint(TPoint P) {
  BuildRows();
  const TRect area = TextArea();
  const int lh = std::max(1, LineHeight());
  const int dy = P.y - area.Top;
  // A point above the area counts as the row before the top one; plain division would round a
  // small negative dy to 0 and stay on the top row.
  const int row = std::clamp(FTopRow + (dy < 0 ? -1 : dy / lh), 0, RowCount() - 1);
  const TMemoRow& r = FRows[static_cast<size_t>(row)];
  const int x = P.x - area.Left + FScrollX - RowOffset(row);
  int left = 0;
  for (int i = r.Start; i < r.Start + r.Length; ++i) {
    const int w = TextWidth(DisplayText(i, i + 1));
    // The left half of a character gives the position before it, the right half the one after: at
    // width 7, x below 4 is before.
    if (x < left + (w + 1) / 2) return i;
    left += w;
  }
  // The end of a wrapped row is the start of the next one: stay before its last character.
  const bool wrapped =
      row + 1 < RowCount() && FRows[static_cast<size_t>(row) + 1].Start == r.Start + r.Length;
  return wrapped && r.Length > 0 ? r.Start + r.Length - 1 : r.Start + r.Length;
}

TPoint TCustomMemo::CaretPoint(int Pos) {
  BuildRows();
  const TRect area = TextArea();
  const int row = RowOf(Pos);
  const TMemoRow& r = FRows[static_cast<size_t>(row)];
  const int x = TextWidth(DisplayText(r.Start, std::min(Pos, r.Start + r.Length)));
  return {area.Left + x - FScrollX + RowOffset(row), area.Top + (row - FTopRow) * LineHeight()};
}

// Sets the offsets directly and doesn't repaint; that is left to the caller.
void TCustomMemo::ScrollToCaret() {
  const int row = RowOf(FCaret);
  const int visible = VisibleRows();
  if (row < FTopRow) FTopRow = row;
  if (row >= FTopRow + visible) FTopRow = row - visible + 1;
  FTopRow = std::clamp(FTopRow, 0, MaxTopRow());
  if (FWordWrap) {
    FScrollX = 0;
    return;
  }
  const TRect area = TextArea();
  const int x = CaretPoint(FCaret).x;
  // Overshoots by a quarter of the area, so the view doesn't scroll at each character. Example: in
  // an area from 0 to 100 with FScrollX 0, a caret at 100 scrolls by 26 and shows at 74.
  if (x < area.Left) FScrollX = std::max(0, FScrollX - (area.Left - x) - area.Width() / 4);
  if (x >= area.Right) FScrollX += x - area.Right + 1 + area.Width() / 4;
  FScrollX = std::clamp(FScrollX, 0, MaxScrollX());
}

int TCustomMemo::LineHome(int Pos) {
  BuildRows();
  return FRows[static_cast<size_t>(RowOf(Pos))].Start;
}

int TCustomMemo::LineEnd(int Pos) {
  BuildRows();
  const int row = RowOf(Pos);
  const TMemoRow& r = FRows[static_cast<size_t>(row)];
  const bool wrapped =
      row + 1 < RowCount() && FRows[static_cast<size_t>(row) + 1].Start == r.Start + r.Length;
  // On a wrapped row of 4 characters starting at 0, End gives 3, since RowOf would put position 4
  // on the next row.
  return wrapped && r.Length > 0 ? r.Start + r.Length - 1 : r.Start + r.Length;
}

// Returns the position Rows away from Pos without moving the caret. FDesiredX keeps the column in
// unscrolled pixels over successive moves, so passing a short row doesn't lose it; a negative
// value means it must be taken from Pos.
int TCustomMemo::VerticalMove(int Pos, int Rows) {
  BuildRows();
  const TRect area = TextArea();
  if (FDesiredX < 0) FDesiredX = CaretPoint(Pos).x - area.Left + FScrollX;
  const int row = std::clamp(RowOf(Pos) + Rows, 0, RowCount() - 1);
  const int topBefore = FTopRow;
  // Scroll first so that the target row is on screen, then hit-test at the kept column.
  if (row < FTopRow) FTopRow = row;
  if (row >= FTopRow + VisibleRows()) FTopRow = row - VisibleRows() + 1;
  const int y = area.Top + (row - FTopRow) * LineHeight();
  const int pos = PosAtPoint({area.Left + FDesiredX - FScrollX, y});
  if (FTopRow != topBefore) Invalidate();
  return pos;
}

int TCustomMemo::PageRows() {
  return std::max(1, VisibleRows() - 1);
}

// --- scroll bars ------------------------------------------------------------------------------

void TCustomMemo::SyncBars() {
  const bool v = FScrollBars == ssVertical || FScrollBars == ssBoth;
  const bool h = (FScrollBars == ssHorizontal || FScrollBars == ssBoth) && !FWordWrap;
  FBars.Place(BorderStyle() == bsSingle ? 2 : 0, v, h);
  TScrollBarModel& vert = FBars.Vert();
  vert.Min = 0;
  // By the Win32 rule the last reachable position is Max - Page + 1: 20 rows with 5 visible give
  // 19 - 5 + 1 = 15, the same as MaxTopRow. The horizontal range below agrees with MaxScrollX in
  // the same way.
  vert.Max = std::max(0, RowCount() - 1);
  vert.Page = VisibleRows();
  vert.Pos = FTopRow;
  vert.Enabled = look::LooksEnabled(this) && RowCount() > VisibleRows();
  TScrollBarModel& horz = FBars.Horz();
  horz.Min = 0;
  horz.Max = std::max(0, MaxRowWidth());
  horz.Page = std::max(1, TextArea().Width());
  horz.Pos = FScrollX;
  horz.Enabled = look::LooksEnabled(this) && MaxScrollX() > 0;
}

void TCustomMemo::Scrolled(bool Vertical, int Code, int Pos) {
  if (Vertical) {
    const TScrollSteps steps{
        .Current = FTopRow, .Line = 1, .Page = PageRows(), .First = 0, .Last = MaxTopRow()};
    // Codes for which ScrollTarget gives no target leave the view where it is.
    if (const auto top = ScrollTarget(Code, Pos, steps)) SetTopRow(*top);
    return;
  }
  const TScrollSteps steps{.Current = FScrollX,
                           .Line = std::max(1, TextWidth("0")),
                           .Page = TextArea().Width(),
                           .First = 0,
                           .Last = MaxScrollX()};
  if (const auto x = ScrollTarget(Code, Pos, steps)) SetScrollX(*x);
}

// --- messages and input -----------------------------------------------------------------------

void TCustomMemo::Dispatch(TMessage& Message) {
  switch (Message.Msg) {
    case WM_GETDLGCODE: {
      LRESULT code = DLGC_WANTARROWS | DLGC_WANTCHARS;
      // Claiming all keys keeps a dialog from taking Enter for its default button.
      if (FWantReturns) code |= DLGC_WANTALLKEYS;
      if (FWantTabs) code |= DLGC_WANTTAB;
      Message.Result = code;
      return;
    }
    case WM_VSCROLL:
    case WM_HSCROLL:
      Scrolled(Message.Msg == WM_VSCROLL, LOWORD(Message.WParam), HIWORD(Message.WParam));
      return;
    case CM_GETSCROLLINFO:
      FBars.GetScrollInfo(Message);
      return;
    case WM_CANCELMODE:
      FBars.Cancel();
      // Unlike the scroll messages, this one also goes on to the inherited handling after the bars
      // drop their tracking.
      break;
    default:
      break;
  }
  TCustomEdit::Dispatch(Message);
}

void TCustomMemo::DefaultHandler(TMessage& Message) {
  TCustomEdit::DefaultHandler(Message);
}

bool TCustomMemo::HandleKey(Word Key, TShiftState Shift) {
  if (Key == VK_PRIOR || Key == VK_NEXT) {
    // A page key scrolls the view by a page and takes the caret along.
    const int rows = (Key == VK_PRIOR ? -1 : 1) * PageRows();
    // View and caret move by the same number of rows, so the caret keeps its height on screen. At
    // the ends of the text the view stops first and the caret goes on to the first or last row.
    SetTopRow(FTopRow + rows);
    MoveCaret(VerticalMove(FCaret, rows), Shift.Contains(ssShift));
    return true;
  }
  return TCustomEdit::HandleKey(Key, Shift);
}

bool TCustomMemo::HandleChar(char Ch) {
  if (Ch == '\r') {
    if (FWantReturns) InsertTyped("\r\n");
    // Consumed even when returns are not wanted, so the inherited handler never sees the
    // character; the tab below is treated alike.
    return true;
  }
  if (Ch == '\t') {
    if (FWantTabs) InsertTyped("\t");
    return true;
  }
  return TCustomEdit::HandleChar(Ch);
}

void TCustomMemo::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  // The bars lie outside the client area, so a press inside it goes straight to the text handling.
  if (Button == mbLeft && !ClientRect().Contains({X, Y}) && FBars.HitsBar({X, Y})) {
    if (CanFocus() && !Focused()) SetFocus();
    FBars.MouseDown({X, Y});
    return;
  }
  TCustomEdit::MouseDown(Button, Shift, X, Y);
}

void TCustomMemo::MouseMove(TShiftState Shift, int X, int Y) {
  if (FBars.Tracking()) {
    FBars.MouseMove({X, Y});
    return;
  }
  TCustomEdit::MouseMove(Shift, X, Y);
}

void TCustomMemo::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (FBars.Tracking()) {  // the bars' press swallows the other buttons' releases
    if (Button == mbLeft) FBars.MouseUp({X, Y});
    return;
  }
  TCustomEdit::MouseUp(Button, Shift, X, Y);
}

bool TCustomMemo::DoMouseWheel(TShiftState Shift, int WheelDelta, TPoint MousePos) {
  if (TCustomEdit::DoMouseWheel(Shift, WheelDelta, MousePos)) return true;
  // Three rows a notch, where a notch is 120: a delta of -240 moves the top row down by 6.
  SetTopRow(FTopRow - WheelDelta / 120 * 3);
  return true;
}

// --- painting ---------------------------------------------------------------------------------

void TCustomMemo::PaintText(TCanvas* Canvas) {
  BuildRows();
  const TRect area = TextArea();
  const int lh = std::max(1, LineHeight());
  // The division drops a partly visible bottom row, so the two extra rows make sure that it is
  // painted.
  const int last = std::min(RowCount(), FTopRow + area.Height() / lh + 2);
  for (int row = FTopRow; row < last; ++row) {
    const TMemoRow& r = FRows[static_cast<size_t>(row)];
    PaintRow(Canvas, r.Start, r.Start + r.Length, area.Left - FScrollX + RowOffset(row),
             area.Top + (row - FTopRow) * lh);
  }
  if (Focused()) {
    const TPoint p = CaretPoint(FCaret);
    Canvas->Brush->SetColor(Font()->Color());
    Canvas->FillRect(TRect(p.x, p.y, p.x + 1, p.y + lh));
  }
}

void TCustomMemo::PaintNonClient(TCanvas* Canvas) {
  TCustomEdit::PaintNonClient(Canvas);
  // Painted after the inherited frame, which could otherwise cover the bars.
  FBars.Paint(Canvas);
}
