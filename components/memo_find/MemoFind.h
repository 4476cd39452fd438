// Unit MemoFind: TMemoFind, a memo that finds and replaces a search text in its own lines,
// downward or upward, with match case and whole words (TTextOccurrences says what an occurrence
// is), and that walks a list of files: when the memo holds no further occurrence, the next file
// of Files is loaded and the search goes on there; a replace walk offers every file it leaves
// for saving under OnSave.
//
// Positions are those of the memo's text, in which a line break counts two characters. Word
// wrap is off, so memo lines and text lines are the same.
//
// The search origin. Downward, a search starts at the selection start plus one while text is
// selected, else at the caret; upward it takes the occurrences that start before the selection
// start. So a search from an empty caret finds an occurrence that starts right there (FindFirst,
// ReplaceFirst and ReplaceAll from position 0, and the next search after a replacement, which
// leaves the caret after the inserted text); a search while an occurrence is selected moves past
// it (FindNext again, a No answer, a vetoed replacement) and sees overlapping ones one by one;
// the repeated searches of FindLast, ReplaceLast and ReplaceAll therefore always end, and when
// the last downward search fails the occurrence found before it stays selected.
//
// An upward search with no earlier occurrence: when the caret stands right at an occurrence,
// that one is selected and the result is false; when an occurrence follows elsewhere, the
// selection becomes empty at the caret and the result is false; when none follows, the
// selection stays as it was.
//
// An upward ReplaceNext puts the caret at the start of the inserted text, so the next upward
// search never meets the replacement again (a replacement that holds the search text would be
// replaced for ever otherwise).
//
// The focus goes to the memo on every search that selects, when the memo can take it and sits
// on a form; the search goes on either way.
//
// Files. A walk loads a file through Lines->LoadFromFile and writes it back through
// Lines->SaveToFile, so a written file has CR LF line breaks and ends in one. A name that is
// not an existing regular file (missing, a folder, a pipe, a device) is passed over, so a walk
// never blocks on a pipe. Errors of reading and writing reach the caller, and nothing is lost
// by them or skipped because of them:
// - a failed write raises EFCreateError (name and reason) and leaves the file as it was; the
//   memo keeps its text and the walk stays on that file, so the next call offers it again and
//   then loads the file that was due;
// - a failed load raises EFOpenError (name and reason); the memo's text and CurrentFile stay as
//   they were, FileIndex names the file that failed, and the next call goes past it.
// When Files changes inside one of the events, the call walks on to no further file (the next
// call starts again at the first one), so a handler that keeps adding names cannot make a walk
// run for ever.
//
// Published: TextFind, TextReplace, Files, ConfirmReplace, ConfirmText, ConfirmTitle and the
// events OnChangeFile, OnReplace, OnSave, after the memo properties of the base (WordWrap and
// the edit properties that a memo does not publish are hidden). The platform has no
// bidirectional mode, input method, OEM conversion, 3D look or docking, so BiDiMode,
// ParentBiDiMode, ImeMode, ImeName, OEMConvert, Ctl3D and ParentCtl3D are not among them.
#pragma once

#include <functional>
#include <memory>

#include "platform/stdctrls/FindOptions.h"
#include "platform/stdctrls/StdCtrls.h"

class TMemoFind : public TCustomMemo {
 public:
  using TChangeFileEvent =
      std::function<void(TObject* Sender, const AnsiString Filename, bool IsLastFile)>;
  using TReplaceEvent = std::function<void(TObject* Sender, int SelStart, bool& Replace)>;
  using TSaveEvent = std::function<void(TObject* Sender, const AnsiString Filename, bool& Save)>;

  explicit TMemoFind(TComponent* AOwner);
  ~TMemoFind() override;

  // --- published ------------------------------------------------------------------------------
  const AnsiString& TextFind() const { return FTextFind; }
  void SetTextFind(const AnsiString& Value) { FTextFind = Value; }
  const AnsiString& TextReplace() const { return FTextReplace; }
  void SetTextReplace(const AnsiString& Value) { FTextReplace = Value; }
  // The names of the walk. Every change of the list resets the walk (FileChange).
  TStringList* Files() const { return FFiles.get(); }
  // Copies the names (nullptr: none) and resets the walk.
  void SetFiles(TStringList* Value);
  bool ConfirmReplace() const { return FConfirmReplace; }
  void SetConfirmReplace(bool Value) { FConfirmReplace = Value; }
  const AnsiString& ConfirmText() const { return FConfirmText; }
  void SetConfirmText(const AnsiString& Value) { FConfirmText = Value; }
  const AnsiString& ConfirmTitle() const { return FConfirmTitle; }
  void SetConfirmTitle(const AnsiString& Value) { FConfirmTitle = Value; }

  // A file of the list has been loaded into the memo (IsLastFile: the last of the list in the
  // walk's direction).
  TChangeFileEvent OnChangeFile;
  // A replacement is about to be made at SelStart; setting Replace to false skips it (the step
  // still counts as done).
  TReplaceEvent OnReplace;
  // A replace walk leaves a file; setting Save to false keeps the file unwritten.
  TSaveEvent OnSave;

  // --- the walk -------------------------------------------------------------------------------
  // The position in Files of the file loaded last (-1: none), and its name (empty: none).
  int FileIndex() const { return FFileIndex; }
  const AnsiString& CurrentFile() const { return FCurrentFile; }
  // The change notification of Files: the walk starts again; the memo keeps its text.
  void FileChange(TObject* Sender);

  // --- the operations (options: frDown, frMatchCase, frWholeWord; DoNext reads frFindNext,
  // frReplace and frReplaceAll) -----------------------------------------------------------------
  // One search in the memo's present text.
  bool FindInMemo(TFindOptions Options);
  // From position 0, without a walk; FindFirst forgets the walk's position.
  bool FindFirst(TFindOptions Options);
  // Selects the last occurrence from position 0 on (downward); true when there was one.
  bool FindLast(TFindOptions Options);
  // The next occurrence, walking on through Files when the memo holds none.
  bool FindNext(TFindOptions Options);
  // Replace the first / the last occurrence, without a walk: false when there is none or the
  // question is answered No, otherwise true (also when OnReplace vetoes).
  bool ReplaceFirst(TFindOptions Options);
  bool ReplaceLast(TFindOptions Options);
  // One replacement, walking on through Files when the memo holds no further occurrence: true
  // when a replacement was made or vetoed; false at the end of the walk or on Cancel.
  bool ReplaceNext(TFindOptions Options);
  // A replace walk from one end (downward: the memo's text from 0, then every file in order;
  // upward: from the end, then the files in reverse order), ReplaceNext with frReplaceAll
  // until it returns false. True when one of the calls returned true.
  bool ReplaceAll(TFindOptions Options);
  // frFindNext: FindNext; else frReplace: ReplaceNext; else frReplaceAll: ReplaceAll; else false.
  bool DoNext(TFindOptions Options);

 private:
  enum class TStepResult { Done, No, Cancel };
  // The replace step on the selected occurrence: the question (Yes/No, or Yes/No/Cancel with
  // ThreeButtons), OnReplace, the replacement; with CaretToStart the caret goes to the start of
  // the inserted text.
  TStepResult ReplaceSelected(bool ThreeButtons, bool CaretToStart);
  // Selects Length characters at Pos, giving the memo the focus first.
  void SelectFound(int Pos, int Length);
  // The next index after FFileIndex in the direction whose name is an existing regular file,
  // or -1.
  int NextExistingFile(bool Down) const;
  // Loads Files[FFileIndex] into the memo, fires OnChangeFile and puts the caret at the start
  // (Down) or at the end.
  void LoadWalkFile(bool Down);
  // Offers the file the memo holds for saving (OnSave) and writes it unless refused.
  void OfferCurrentFile();
  void ResetWalk();

  AnsiString FTextFind;
  AnsiString FTextReplace;
  std::unique_ptr<TStringList> FFiles;
  int FFileIndex = -1;
  AnsiString FCurrentFile;
  bool FConfirmReplace = true;
  AnsiString FConfirmText = "Replace ?";
  AnsiString FConfirmTitle = "Replace";
  unsigned FWalkResets = 0;  // counts resets, so that a walk sees one made by an event
};

// Registers TMemoFind with its published properties for form descriptions (and the stock
// controls' tables it builds on); calling it again changes nothing.
void RegisterMemoFindClasses();
