// Text helpers of the edit controls. Positions count characters from 0; a line break is the
// pair CR LF, which counts two characters, and no position ever falls between its two halves.
#pragma once

#include <vector>

#include "platform/rtl/SysUtils.h"

namespace edittext {

// The position one character before / after Pos (a line break is stepped over whole).
int PrevPos(const AnsiString& Text, int Pos);
int NextPos(const AnsiString& Text, int Pos);
// Pos moved off the middle of a line break (to its start) and into 0..size.
int Snap(const AnsiString& Text, int Pos);
// The start of the word before Pos, and the start of the next word after Pos.
int WordLeft(const AnsiString& Text, int Pos);
int WordRight(const AnsiString& Text, int Pos);
// The word around Pos as [From, To).
void WordAt(const AnsiString& Text, int Pos, int& From, int& To);
// Every lone CR and lone LF made a CR LF pair.
AnsiString NormalizeBreaks(const AnsiString& Text);

// The hard lines of a text: where each starts. A new text is scanned on the first question;
// an edit keeps the lines before it, moves the ones after it by the change in length and scans
// only the edited span, so it costs the number of lines after it in additions, not a rescan.
class TLineIndex {
 public:
  explicit TLineIndex(const AnsiString* Text) : FText(Text) {}
  // The whole text is new.
  void Reset();
  // [From, From + Removed) of the text was replaced by Inserted characters (the text already
  // holds them).
  void Edited(int From, int Removed, int Inserted);
  // Lines of the text: the number of line breaks plus one.
  int Count() const;
  int Start(int Line) const;
  // Length of the line without its line break.
  int Length(int Line) const;
  // The line that holds Pos.
  int LineOf(int Pos) const;

 private:
  void Scan() const;
  const AnsiString* FText;
  mutable std::vector<int> FStarts{0};
  mutable bool FComplete = false;
};

}  // namespace edittext
