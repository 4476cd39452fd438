// TCustomEdit: the editing core shared by TEdit and TCustomMemo. The text is one string in
// which a line break is CR LF; the caret and the selection are positions in it (a line break
// counts two characters). SelStart/SelLength/SelText read and set the selection; replacing
// the selection leaves the caret after the inserted text. The keyboard moves the caret (with
// Shift extending the selection and Ctrl moving by words), edits the text, and cuts, copies
// and pastes through the clipboard; ReadOnly keeps every edit away but still lets the mouse
// and the arrow keys move the caret and select. MaxLength limits what typing and pasting add.
//
// The key handling runs after the OnKeyDown / OnKeyPress handlers, on the key they leave, so a
// handler that sets the key to 0 (or changes it) decides what the edit does.
//
// A single-line edit scrolls horizontally to keep the caret in view; TCustomMemo lays the
// text out in rows and adds scroll bars.
#pragma once

#include <memory>

#include "platform/controls/TCustomControl.h"

enum TEditCharCase { ecNormal, ecUpperCase, ecLowerCase };

class TCustomEdit : public TCustomControl {
 public:
  explicit TCustomEdit(TComponent* AOwner);
  ~TCustomEdit() override;

  // --- properties -----------------------------------------------------------------------
  bool ReadOnly() const { return FReadOnly; }
  void SetReadOnly(bool Value);
  int MaxLength() const { return FMaxLength; }
  void SetMaxLength(int Value);
  TBorderStyle BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TBorderStyle Value);
  bool AutoSize() const { return FAutoSize; }
  void SetAutoSize(bool Value);
  bool AutoSelect() const { return FAutoSelect; }
  void SetAutoSelect(bool Value) { FAutoSelect = Value; }
  bool HideSelection() const { return FHideSelection; }
  void SetHideSelection(bool Value);
  char PasswordChar() const { return FPasswordChar; }
  void SetPasswordChar(char Value);
  TEditCharCase CharCase() const { return FCharCase; }
  void SetCharCase(TEditCharCase Value);
  bool Modified() const { return FModified; }
  void SetModified(bool Value) { FModified = Value; }

  // Setting the text puts the caret at the start with nothing selected.
  void SetText(const AnsiString& Value) override;

  // --- caret and selection -------------------------------------------------------------------
  int SelStart() const;
  // Puts the caret at Value (clamped to the text) with nothing selected.
  void SetSelStart(int Value);
  int SelLength() const;
  // Selects Value characters from SelStart (clamped to the text).
  void SetSelLength(int Value);
  AnsiString SelText() const;
  // Replaces the selection (also in a read-only edit: this is the program's call, not typing);
  // the caret ends right after the inserted text with nothing selected.
  void SetSelText(const AnsiString& Value);
  // Copies up to BufSize - 1 selected characters and a terminating 0; returns how many.
  int GetSelTextBuf(char* Buffer, int BufSize) const;
  // The selection from Anchor to Caret (the caret is where the cursor blinks).
  void Select(int Anchor, int Caret);
  int CaretPosition() const { return FCaret; }
  void SelectAll();
  void ClearSelection();
  void Clear();

  void CopyToClipboard();
  void CutToClipboard();
  void PasteFromClipboard();
  // One level of undo: the text before the last edit by the user
  // (a run of typed characters counts as one edit). Undoing again redoes. Any change by the
  // program forgets it.
  bool CanUndo() const { return FCanUndo; }
  void Undo();
  void ClearUndo() { FCanUndo = false; }

  TNotifyEvent OnChange;

  void Dispatch(TMessage& Message) override;
  void DefaultHandler(TMessage& Message) override;

 protected:
  // --- layout hooks (client coordinates) ---------------------------------------------------
  // The area the text is drawn in.
  virtual TRect TextArea() const;
  // The text position nearest to a client point.
  virtual int PosAtPoint(TPoint P);
  // The top-left of the caret at a position.
  virtual TPoint CaretPoint(int Pos);
  virtual void ScrollToCaret();
  // Home / End of the line (row) holding Pos.
  virtual int LineHome(int Pos);
  virtual int LineEnd(int Pos);
  // The position Rows rows up (negative) or down from Pos at the remembered column.
  virtual int VerticalMove(int Pos, int Rows);
  // How many rows a page key moves.
  virtual int PageRows();
  // [From, From + Removed) of the text became the Inserted characters that now start at From
  // (setting the whole text is an edit from 0 of all of it). Layout caches follow.
  virtual void TextEdited(int From, int Removed, int Inserted);
  // What the text looks like changed (font, password character, border): everything laid out
  // is measured again. A layout that depends on the width of the text area checks it itself.
  virtual void LayoutChanged();
  virtual bool MultiLine() const { return false; }
  // True while a group of edits runs (the caret is brought into view once, at its end).
  virtual bool Updating() const { return false; }

  void Paint() override;
  virtual void PaintText(TCanvas* Canvas);
  // Draws one row of text from From to To at (X, Y) with the selection highlighted.
  void PaintRow(TCanvas* Canvas, int From, int To, int X, int Y);
  TRect ClientInsets() const override;
  void PaintNonClient(TCanvas* Canvas) override;

  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void DoEnter() override;
  void DoExit() override;
  // The edit changed by the user or the program: fires OnChange.
  virtual void Change();

  // Replaces [From, To) with S; the caret ends after S. Fires OnChange.
  void ReplaceRange(int From, int To, const AnsiString& S);
  // Typing or pasting: refused when read-only, cut to MaxLength, case-converted.
  void InsertTyped(AnsiString S);
  // An edit by the user: remembered for Undo, then made. Typing continues a typed run.
  void UserEdit(int From, int To, const AnsiString& S, bool Typing = false);
  // The standard menu of an edit (undo, cut, copy, paste, delete, select all) at a screen
  // point, unless OnContextPopup handles the request.
  void ShowStandardMenu(TPoint ScreenPos);
  // Handles a navigation or editing key; true when it was one.
  virtual bool HandleKey(Word Key, TShiftState Shift);
  virtual bool HandleChar(char Ch);
  // Moves the caret (extending the selection when Extend).
  void MoveCaret(int Pos, bool Extend);
  // The text as shown (password characters, or the text itself).
  AnsiString DisplayText(int From, int To) const;
  // Width of a run of shown text in the control's font.
  int TextWidth(const AnsiString& S) const;
  int LineHeight() const;
  bool SelectionVisible() const { return Focused() || !FHideSelection; }
  void AdjustHeight();

  int FAnchor = 0;
  int FCaret = 0;
  int FScrollX = 0;    // pixels scrolled to the left
  int FDesiredX = -1;  // column kept by up / down moves, -1 when none
  bool FSelecting = false;
  bool FMouseFocus = false;

 private:
  bool FReadOnly = false;
  int FMaxLength = 0;
  TBorderStyle FBorderStyle = bsSingle;
  bool FAutoSize = true;
  bool FAutoSelect = true;
  bool FHideSelection = true;
  char FPasswordChar = 0;
  TEditCharCase FCharCase = ecNormal;
  bool FModified = false;
  std::unique_ptr<TCanvas> FMeasure;
  bool FCanUndo = false;
  AnsiString FUndoText;
  int FUndoAnchor = 0;
  int FUndoCaret = 0;
  int FTypingEnd = -1;  // where the run of typed characters ends, -1 when none runs
  bool FInUserEdit = false;
};

class TEdit : public TCustomEdit {
 public:
  using TCustomEdit::TCustomEdit;
};
