/*
 * Implements a text edit whose state is one string, FText, and two positions in it, FAnchor and
 * FCaret, with the selection between them. Keys, typing and pasting go through UserEdit, which
 * keeps one undo state, and on to ReplaceRange, which changes the text; program changes call
 * ReplaceRange directly or SetText and so end the undo. Each change reports itself to the
 * TextEdited hook before anything is scrolled or painted. Positions become pixels by measuring
 * DisplayText, so a masked text is measured as it is drawn. Virtual-looking line methods treat the
 * text as one line.
 */
#include "platform/stdctrls/TCustomEdit.h"

#include <algorithm>

#include "platform/controls/MessageLoop.h"
#include "platform/controls/Messages.h"
#include "platform/forms/Clipbrd.h"
#include "platform/forms/TPopupMenu.h"
#include "platform/stdctrls/ClassicLook.h"
#include "platform/stdctrls/EditText.h"

using edittext::NextPos;
using edittext::PrevPos;
using edittext::Snap;

TCustomEdit::TCustomEdit(TComponent* AOwner)
    : TCustomControl(AOwner), FMeasure(std::make_unique<TCanvas>()) {
  // The text is the edit's own: it does not follow the component's name.
  FControlStyle << csCaptureMouse << csClickEvents << csDoubleClicks << csOpaque;
  FControlStyle >> csSetCaption;
  SetBounds(FLeft, FTop, 121, 25);
  SetTabStop(true);
  SetParentColor(false);
  SetColor(clWindow);
  SetCursor(crIBeam);
  // With AutoSize on, the font's line height replaces the 25 set above. FMeasure has to exist by
  // now, as LineHeight measures with it.
  AdjustHeight();
}

TCustomEdit::~TCustomEdit() = default;

// --- properties ---------------------------------------------------------------------------

void TCustomEdit::SetReadOnly(bool Value) {
  FReadOnly = Value;
}

void TCustomEdit::SetMaxLength(int Value) {
  // Negative values become 0, which means no limit. Text already there is not shortened; the limit
  // acts in InsertTyped.
  FMaxLength = std::max(0, Value);
}

void TCustomEdit::SetBorderStyle(TBorderStyle Value) {
  if (FBorderStyle == Value) return;
  FBorderStyle = Value;
  // The border changes both the frame height and the client insets, so the size is settled before
  // the layout is told.
  AdjustHeight();
  LayoutChanged();
  Invalidate();
}

void TCustomEdit::SetAutoSize(bool Value) {
  if (FAutoSize == Value) return;
  FAutoSize = Value;
  AdjustHeight();
}

void TCustomEdit::SetHideSelection(bool Value) {
  if (FHideSelection == Value) return;
  FHideSelection = Value;
  Invalidate();
}

void TCustomEdit::SetPasswordChar(char Value) {
  if (FPasswordChar == Value) return;
  FPasswordChar = Value;
  LayoutChanged();
  Invalidate();
}

void TCustomEdit::SetCharCase(TEditCharCase Value) {
  if (FCharCase == Value) return;
  FCharCase = Value;
  // Going through SetText means that a changed text also loses its undo state, puts the caret at 0
  // and fires OnChange. Returning to ecNormal leaves the text as converted.
  if (Value == ecUpperCase) SetText(AnsiUpperCase(Text()));
  if (Value == ecLowerCase) SetText(AnsiLowerCase(Text()));
}

void TCustomEdit::SetText(const AnsiString& Value) {
  const AnsiString text = MultiLine() ? edittext::NormalizeBreaks(Value) : Value;
  if (text == Text()) return;
  // Taken before FText is replaced, because TextEdited needs the old length: "abc" replaced by
  // "hello" is reported as (0, 3, 5).
  const int removed = static_cast<int>(FText.size());
  FText = text;
  FCanUndo = false;
  FTypingEnd = -1;
  FAnchor = FCaret = 0;
  FScrollX = 0;
  FDesiredX = -1;
  TextEdited(0, removed, static_cast<int>(FText.size()));
  FModified = false;
  Perform(CM_TEXTCHANGED);
  Invalidate();
  Change();
}

void TCustomEdit::AdjustHeight() {
  if (!FAutoSize || MultiLine()) return;
  // The frame is added to the line height: a line of 17 gives a height of 25 with the border and
  // 19 without it.
  const int frame = FBorderStyle == bsSingle ? 8 : 2;
  SetHeight(LineHeight() + frame);
}

// --- caret and selection --------------------------------------------------------------------

int TCustomEdit::SelStart() const {
  // The caret may lie on either side of the anchor: anchor 5 and caret 2 give start 2 and length
  // 3.
  return std::min(FAnchor, FCaret);
}

int TCustomEdit::SelLength() const {
  return std::abs(FCaret - FAnchor);
}

AnsiString TCustomEdit::SelText() const {
  return Text().substr(static_cast<size_t>(SelStart()), static_cast<size_t>(SelLength()));
}

void TCustomEdit::Select(int Anchor, int Caret) {
  // Snap brings each end to a position the text allows. FDesiredX at -1 drops the column
  // remembered for vertical moves.
  FAnchor = Snap(Text(), Anchor);
  FCaret = Snap(Text(), Caret);
  FDesiredX = -1;
  ScrollToCaret();
  Invalidate();
}

void TCustomEdit::SetSelStart(int Value) {
  Select(Value, Value);
}

void TCustomEdit::SetSelLength(int Value) {
  const int start = SelStart();
  // The anchor goes to the start and the caret to the end, even if the caret was on the left
  // before.
  Select(start, start + Value);
}

void TCustomEdit::SetSelText(const AnsiString& Value) {
  const AnsiString s = MultiLine() ? edittext::NormalizeBreaks(Value) : Value;
  // Calls ReplaceRange without UserEdit, so this is a change by the program: it ends the undo and
  // checks neither ReadOnly nor MaxLength.
  ReplaceRange(SelStart(), SelStart() + SelLength(), s);
}

int TCustomEdit::GetSelTextBuf(char* Buffer, int BufSize) const {
  if (Buffer == nullptr || BufSize <= 0) return 0;
  const AnsiString s = SelText();
  // One byte is kept for the terminator: "hello" with a BufSize of 4 gives "hel" and returns 3.
  const int n = std::min(static_cast<int>(s.size()), BufSize - 1);
  std::copy_n(s.data(), n, Buffer);
  Buffer[n] = '\0';
  return n;
}

void TCustomEdit::SelectAll() {
  Select(0, static_cast<int>(Text().size()));
}

void TCustomEdit::ClearSelection() {
  if (SelLength() > 0) ReplaceRange(SelStart(), SelStart() + SelLength(), "");
}

void TCustomEdit::Clear() {
  SetText("");
}

void TCustomEdit::CopyToClipboard() {
  // A password edit never hands its text out.
  if (SelLength() == 0 || FPasswordChar != 0) return;
  Clipboard()->SetAsText(SelText());
}

void TCustomEdit::CutToClipboard() {
  // Repeats the tests of CopyToClipboard, which returns silently, so that no text is deleted
  // without having been copied.
  if (FReadOnly || FPasswordChar != 0 || SelLength() == 0) return;
  CopyToClipboard();
  UserEdit(SelStart(), SelStart() + SelLength(), "");
}

void TCustomEdit::Undo() {
  if (!FCanUndo || FReadOnly) return;
  // Copied out first, because the undo fields are overwritten with the present state before the
  // old text is put back.
  const AnsiString text = FUndoText;
  const int anchor = FUndoAnchor, caret = FUndoCaret;
  // The state now becomes the one to go back to: undoing again redoes.
  FUndoText = Text();
  FUndoAnchor = FAnchor;
  FUndoCaret = FCaret;
  // Keeps ReplaceRange from clearing FCanUndo, without which undoing a second time could not redo.
  FInUserEdit = true;
  ReplaceRange(0, static_cast<int>(Text().size()), text);
  FInUserEdit = false;
  FTypingEnd = -1;
  Select(anchor, caret);
}

void TCustomEdit::UserEdit(int From, int To, const AnsiString& S, bool Typing) {
  // Typing that goes on where the last typing ended shares one undo state. In "ab" with the caret
  // at 2, typing c saves "ab" and sets FTypingEnd to 3; typing d at 3 saves nothing, so one Undo
  // brings back "ab". A selection, a moved caret or another kind of edit starts a new state.
  const bool continuesRun = Typing && From == To && From == FTypingEnd && FCanUndo;
  if (!continuesRun) {
    FUndoText = Text();
    FUndoAnchor = FAnchor;
    FUndoCaret = FCaret;
    FCanUndo = true;
  }
  FInUserEdit = true;
  ReplaceRange(From, To, S);
  FInUserEdit = false;
  FTypingEnd = Typing ? FCaret : -1;
}

void TCustomEdit::ShowStandardMenu(TPoint ScreenPos) {
  bool handled = false;
  // The handler comes first, with the point in client coordinates, and can suppress the menu by
  // setting handled.
  if (OnContextPopup) OnContextPopup(this, ScreenToClient(ScreenPos), handled);
  if (handled) return;
  const bool selection = SelLength() > 0;
  const bool secret = FPasswordChar != 0;
  struct Entry {
    const char* Caption;
    bool Enabled;
    std::function<void()> Action;
  };
  const Entry entries[] = {
      {"&Undo", FCanUndo && !FReadOnly, [this] { Undo(); }},
      {"-", true, nullptr},
      {"Cu&t", selection && !FReadOnly && !secret, [this] { CutToClipboard(); }},
      {"&Copy", selection && !secret, [this] { CopyToClipboard(); }},
      {"&Paste", !FReadOnly && Clipboard()->HasText(), [this] { PasteFromClipboard(); }},
      {"&Delete", selection && !FReadOnly,
       [this] { UserEdit(SelStart(), SelStart() + SelLength(), ""); }},
      {"-", true, nullptr},
      {"Select &All", !Text().empty(), [this] { SelectAll(); }},
  };
  TPopupMenu menu(nullptr);
  for (const Entry& e : entries) {
    auto* item = new TMenuItem(&menu);
    item->SetCaption(e.Caption);
    item->SetEnabled(e.Enabled);
    // The action is copied into the handler, so it does not depend on the entry. The separators
    // have none and get no handler.
    if (e.Action) item->OnClick = [action = e.Action](TObject*) { action(); };
    menu.Items()->Add(item);
  }
  menu.SetPopupComponent(this);
  menu.Popup(ScreenPos.x, ScreenPos.y);
}

void TCustomEdit::PasteFromClipboard() {
  AnsiString s = Clipboard()->AsText();
  if (!MultiLine()) {
    // One line only: the clipboard text up to its first line break.
    const size_t cut = s.find_first_of("\r\n");
    if (cut != AnsiString::npos) s.resize(cut);
  }
  // Pasted text takes the path of typed text, so ReadOnly, CharCase and MaxLength apply to it as
  // well.
  InsertTyped(edittext::NormalizeBreaks(s));
}

// --- editing --------------------------------------------------------------------------------

void TCustomEdit::ReplaceRange(int From, int To, const AnsiString& S) {
  // From is settled first and To is never taken below it, so a reversed range is empty. Replacing
  // 1 to 3 of "hello" with "XY" gives "hXYlo", puts the caret at 3 and reports (1, 2, 2).
  From = Snap(Text(), From);
  To = Snap(Text(), std::max(From, To));
  FText.replace(static_cast<size_t>(From), static_cast<size_t>(To - From), S);
  FAnchor = FCaret = From + static_cast<int>(S.size());
  FDesiredX = -1;
  FModified = true;
  // A change by the program leaves nothing the user could undo.
  if (!FInUserEdit) FCanUndo = false;
  TextEdited(From, To - From, static_cast<int>(S.size()));
  if (!Updating()) ScrollToCaret();
  Invalidate();
  Change();
}

void TCustomEdit::InsertTyped(AnsiString S) {
  if (FReadOnly) return;
  if (FCharCase == ecUpperCase) S = AnsiUpperCase(S);
  if (FCharCase == ecLowerCase) S = AnsiLowerCase(S);
  if (FMaxLength > 0) {
    // The selection is about to be replaced, so it counts as free room: limit 10, length 9 and 2
    // selected leave room for 3.
    const int room = FMaxLength - (static_cast<int>(Text().size()) - SelLength());
    if (room <= 0) return;
    if (static_cast<int>(S.size()) > room) {
      S.resize(static_cast<size_t>(room));
      if (!S.empty() && S.back() == '\r') S.pop_back();  // never half a line break
    }
  }
  // An empty insert still goes on when there is a selection, which it deletes.
  if (S.empty() && SelLength() == 0) return;
  UserEdit(SelStart(), SelStart() + SelLength(), S, true);
}

void TCustomEdit::Change() {
  if (OnChange) OnChange(this);
}

void TCustomEdit::MoveCaret(int Pos, bool Extend) {
  // Leaves FDesiredX alone, unlike Select, so repeated vertical moves can keep their column.
  FCaret = Snap(Text(), Pos);
  if (!Extend) FAnchor = FCaret;
  ScrollToCaret();
  Invalidate();
}

bool TCustomEdit::HandleKey(Word Key, TShiftState Shift) {
  const bool ctrl = Shift.Contains(ssCtrl);
  const bool shift = Shift.Contains(ssShift);
  const AnsiString& t = Text();
  const int len = static_cast<int>(t.size());
  const bool vertical = Key == VK_UP || Key == VK_DOWN || Key == VK_PRIOR || Key == VK_NEXT;
  // Any other key ends a run of vertical moves and with it the remembered column.
  if (!vertical) FDesiredX = -1;
  switch (Key) {
    case VK_LEFT:
    case VK_RIGHT: {
      const bool left = Key == VK_LEFT;
      // Without Shift or Ctrl, an arrow first collapses the selection to its own side: from 2 to
      // 5, Left goes to 2 and Right to 5.
      if (SelLength() > 0 && !shift && !ctrl) {
        MoveCaret(left ? SelStart() : SelStart() + SelLength(), false);
        return true;
      }
      const int to = ctrl ? (left ? edittext::WordLeft(t, FCaret) : edittext::WordRight(t, FCaret))
                          : (left ? PrevPos(t, FCaret) : NextPos(t, FCaret));
      MoveCaret(to, shift);
      return true;
    }
    case VK_HOME:
      MoveCaret(ctrl ? 0 : LineHome(FCaret), shift);
      return true;
    case VK_END:
      MoveCaret(ctrl ? len : LineEnd(FCaret), shift);
      return true;
    case VK_UP:
    case VK_DOWN:
      // On a single line Up and Down act as Left and Right, with the same modifiers.
      if (!MultiLine()) return HandleKey(Key == VK_UP ? VK_LEFT : VK_RIGHT, Shift);
      MoveCaret(VerticalMove(FCaret, Key == VK_UP ? -1 : 1), shift);
      return true;
    case VK_PRIOR:
    case VK_NEXT:
      if (!MultiLine()) return false;
      MoveCaret(VerticalMove(FCaret, (Key == VK_PRIOR ? -1 : 1) * PageRows()), shift);
      return true;
    case VK_DELETE:
      if (shift) {
        CutToClipboard();
      } else if (!FReadOnly) {
        if (SelLength() > 0)
          UserEdit(SelStart(), SelStart() + SelLength(), "");
        else if (FCaret < len)
          UserEdit(FCaret, ctrl ? edittext::WordRight(t, FCaret) : NextPos(t, FCaret), "");
      }
      return true;
    case VK_INSERT:
      if (ctrl) CopyToClipboard();
      if (shift) PasteFromClipboard();
      return ctrl || shift;
    default:
      break;
  }
  // Ctrl with Alt is how AltGr arrives, and that types characters, so it must not trigger the
  // shortcuts below.
  if (!ctrl || Shift.Contains(ssAlt)) return false;
  switch (Key) {
    case 'A':
      SelectAll();
      return true;
    case 'C':
      CopyToClipboard();
      return true;
    case 'X':
      CutToClipboard();
      return true;
    case 'V':
      PasteFromClipboard();
      return true;
    case 'Z':
      Undo();
      return true;
    default:
      return false;
  }
}

bool TCustomEdit::HandleChar(char Ch) {
  // As unsigned, bytes from 128 up do not turn negative and pass the control character test below.
  const auto c = static_cast<unsigned char>(Ch);
  if (c == 8) {
    if (FReadOnly) return true;
    if (SelLength() > 0)
      UserEdit(SelStart(), SelStart() + SelLength(), "");
    else if (FCaret > 0)
      UserEdit(PrevPos(Text(), FCaret), FCaret, "");
    return true;
  }
  if (c < 32 || c == 127) return true;  // control characters (Ctrl+letter) type nothing
  const TShiftState held = GetShiftState();
  if (held.Contains(ssCtrl) && !held.Contains(ssAlt)) return true;
  InsertTyped(AnsiString(1, Ch));
  return true;
}

// --- messages -------------------------------------------------------------------------------

void TCustomEdit::Dispatch(TMessage& Message) {
  switch (Message.Msg) {
    case WM_GETDLGCODE:
      // Claims arrows and characters for the edit, so they are not used for moving between
      // controls or as plain-letter accelerators.
      Message.Result = DLGC_WANTARROWS | DLGC_WANTCHARS;
      return;
    case WM_CONTEXTMENU:
      // Without a menu of its own the edit offers the standard one.
      if (PopupMenu() == nullptr) {
        ShowStandardMenu(LParamToPoint(Message.LParam));
        Message.Result = 1;
        return;
      }
      break;
    case CM_FONTCHANGED:
      // The base class handles the font change first; the height and the layout are worked out
      // from the result.
      TCustomControl::Dispatch(Message);
      AdjustHeight();
      LayoutChanged();
      return;
    case WM_SIZE:
      ScrollToCaret();
      break;
    default:
      break;
  }
  TCustomControl::Dispatch(Message);
}

void TCustomEdit::DefaultHandler(TMessage& Message) {
  switch (Message.Msg) {
    case WM_KEYDOWN:
      // A key that HandleKey refuses goes on to the base class; one it has used stops here.
      if (HandleKey(static_cast<Word>(Message.WParam), KeyDataToShiftState(Message.LParam))) return;
      break;
    case WM_CHAR:
      if (HandleChar(static_cast<char>(Message.WParam & 0xFF))) return;
      break;
    default:
      break;
  }
  TCustomControl::DefaultHandler(Message);
}

// --- mouse and focus ------------------------------------------------------------------------

void TCustomEdit::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (Button == mbLeft) {
    if (CanFocus() && !Focused()) {
      // Tells DoEnter that the focus comes from a click, so AutoSelect does not select everything
      // just before the caret is placed.
      FMouseFocus = true;
      SetFocus();
      FMouseFocus = false;
    }
    const int pos = PosAtPoint({X, Y});
    FDesiredX = -1;
    if (Shift.Contains(ssDouble)) {
      int from = pos, to = pos;
      edittext::WordAt(Text(), pos, from, to);
      // A double click selects the word and leaves FSelecting unset, so a small movement of the
      // mouse does not change it.
      Select(from, to);
    } else {
      MoveCaret(pos, Shift.Contains(ssShift));
      FSelecting = true;
    }
  }
  TCustomControl::MouseDown(Button, Shift, X, Y);
}

void TCustomEdit::MouseMove(TShiftState Shift, int X, int Y) {
  if (FSelecting) MoveCaret(PosAtPoint({X, Y}), true);
  TCustomControl::MouseMove(Shift, X, Y);
}

void TCustomEdit::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (Button == mbLeft) FSelecting = false;
  TCustomControl::MouseUp(Button, Shift, X, Y);
}

void TCustomEdit::DoEnter() {
  if (FAutoSelect && !MultiLine() && !FMouseFocus) SelectAll();
  Invalidate();
  TCustomControl::DoEnter();
}

void TCustomEdit::DoExit() {
  FSelecting = false;
  Invalidate();
  TCustomControl::DoExit();
}

// --- layout of a single line ----------------------------------------------------------------

TRect TCustomEdit::ClientInsets() const {
  return FBorderStyle == bsSingle ? TRect(2, 2, 2, 2) : TRect();
}

TRect TCustomEdit::TextArea() const {
  const TRect c = ClientRect();
  // Leaves one pixel free at each side. The maximum keeps the width from going negative in a very
  // narrow edit.
  return {c.Left + 1, c.Top, std::max(c.Left + 1, c.Right - 1), c.Bottom};
}

int TCustomEdit::LineHeight() const {
  FMeasure->Font->Assign(Font());
  return FMeasure->TextHeight("Wg");
}

int TCustomEdit::TextWidth(const AnsiString& S) const {
  // Runs for each character when a point is looked up, so the font is assigned only if it differs.
  if (!FMeasure->Font->Equals(*Font())) FMeasure->Font->Assign(Font());
  return FMeasure->TextWidth(S);
}

AnsiString TCustomEdit::DisplayText(int From, int To) const {
  From = std::clamp(From, 0, static_cast<int>(Text().size()));
  To = std::clamp(To, From, static_cast<int>(Text().size()));
  // One mask character stands for each byte, so positions in the drawn and the real text agree: 2
  // to 5 of "secret" shows three.
  if (FPasswordChar != 0) return AnsiString(static_cast<size_t>(To - From), FPasswordChar);
  return Text().substr(static_cast<size_t>(From), static_cast<size_t>(To - From));
}

int TCustomEdit::PosAtPoint(TPoint P) {
  const TRect area = TextArea();
  const int x = P.x - area.Left + FScrollX;
  const int len = static_cast<int>(Text().size());
  int left = 0;
  for (int i = 0; i < len; ++i) {
    const int w = TextWidth(DisplayText(i, i + 1));
    // The middle of a character decides: with a width of 10, offsets 0 to 4 give the position
    // before it and 5 to 9 the one after.
    if (x < left + (w + 1) / 2) return i;
    left += w;
  }
  return len;
}

TPoint TCustomEdit::CaretPoint(int Pos) {
  const TRect area = TextArea();
  const int top = area.Top + std::max(0, (area.Height() - LineHeight()) / 2);
  return {area.Left + TextWidth(DisplayText(0, Pos)) - FScrollX, top};
}

void TCustomEdit::ScrollToCaret() {
  // Scrolls a quarter of the width further than needed, so the text does not shift on each
  // keystroke. With an area from 1 to 101 and the caret at 110, FScrollX grows by 35 and the caret
  // lands at 75. If that is the end of the text, the limit is 10 and the caret lands at 100, the
  // last visible column.
  const TRect area = TextArea();
  const int x = CaretPoint(FCaret).x;
  if (x < area.Left)
    FScrollX = std::max(0, FScrollX - (area.Left - x) - area.Width() / 4);
  else if (x >= area.Right)
    FScrollX += x - area.Right + 1 + area.Width() / 4;
  // Never leave empty room on the right while text is scrolled away on the left.
  const int full = TextWidth(DisplayText(0, static_cast<int>(Text().size()))) + 1;
  FScrollX = std::clamp(FScrollX, 0, std::max(0, full - area.Width()));
  if (CaretPoint(FCaret).x >= area.Right) FScrollX += CaretPoint(FCaret).x - area.Right + 1;
}

int TCustomEdit::LineHome(int) {
  return 0;
}

int TCustomEdit::LineEnd(int) {
  return static_cast<int>(Text().size());
}

int TCustomEdit::VerticalMove(int Pos, int) {
  // A single line has no row above or below, so the position stays.
  return Pos;
}

int TCustomEdit::PageRows() {
  return 1;
}

// Does nothing for a single line. The arguments are the start, the length removed and the length
// inserted, for a descendant that keeps its own line layout.
void TCustomEdit::TextEdited(int, int, int) {}

void TCustomEdit::LayoutChanged() {}

// --- painting -------------------------------------------------------------------------------

void TCustomEdit::PaintNonClient(TCanvas* Canvas) {
  if (FBorderStyle == bsSingle) look::DrawSunkenBorder(Canvas, TRect(0, 0, Width(), Height()));
}

void TCustomEdit::Paint() {
  TCanvas* c = Canvas();
  c->Brush->SetStyle(bsSolid);
  // A disabled single-line edit takes the button face colour; a multi-line one keeps its own.
  c->Brush->SetColor(look::LooksEnabled(this) || MultiLine() ? Color() : clBtnFace);
  c->FillRect(ClientRect());
  c->Font->Assign(Font());
  if (!look::LooksEnabled(this)) c->Font->SetColor(clGrayText);
  TCanvasSaver saver(c);
  c->IntersectClipRect(TextArea());
  PaintText(c);
}

void TCustomEdit::PaintText(TCanvas* Canvas) {
  const TPoint origin = CaretPoint(0);
  PaintRow(Canvas, 0, static_cast<int>(Text().size()), origin.x, origin.y);
  if (Focused()) {
    const TPoint p = CaretPoint(FCaret);
    // The caret is a bar one pixel wide, filled after the text so that it lies on top.
    Canvas->Brush->SetColor(Font()->Color());
    Canvas->FillRect(TRect(p.x, p.y, p.x + 1, p.y + LineHeight()));
  }
}

void TCustomEdit::PaintRow(TCanvas* Canvas, int From, int To, int X, int Y) {
  const int s0 = SelectionVisible() ? SelStart() : 0;
  const int s1 = SelectionVisible() ? SelStart() + SelLength() : 0;
  const TColor text = Canvas->Font->Color();
  int x = X;
  int p = From;
  while (p < To) {
    const bool selected = p >= s0 && p < s1;
    // Each pass ends at the next selection border: "abcdef" with 2 to 4 selected is drawn as 0 to
    // 2, 2 to 4 and 4 to 6. Without a visible selection both borders are 0 and the row is one
    // piece.
    int q = selected ? std::min(To, s1) : (p < s0 ? std::min(To, s0) : To);
    const AnsiString piece = DisplayText(p, q);
    if (selected) {
      Canvas->Brush->SetStyle(bsSolid);
      Canvas->Brush->SetColor(clHighlight);
      Canvas->Font->SetColor(clHighlightText);
    } else {
      // A clear brush keeps the background that Paint has filled in.
      Canvas->Brush->SetStyle(bsClear);
      Canvas->Font->SetColor(text);
    }
    Canvas->TextOut(x, Y, piece);
    x += TextWidth(piece);
    p = q;
  }
  Canvas->Brush->SetStyle(bsSolid);
  Canvas->Font->SetColor(text);
}
