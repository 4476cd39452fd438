// TTextOccurrences: where a search text occurs in a memo's text, as the memo's find and replace
// sees it. The text is the memo's own (lines joined by CR LF, a break counting two characters),
// read in place: nothing of it is copied or upper-cased.
//
// An occurrence lies inside one line, and every one is seen, overlapping ones included ("aa" in
// "aaaa" at 0, 1 and 2). Without match case the search text and the lines compare upper-cased
// as rtl's AnsiUpperCase does (Windows-1252 letters too). With whole words an occurrence counts
// only when neither the character before it nor the one after it in its line is a letter, and
// only A-Z and a-z are letters: digits, the underscore, punctuation, bytes 128-255 and the line
// ends separate words. An empty search text occurs nowhere.
#pragma once

#include <vector>

#include "platform/rtl/SysUtils.h"

class TTextOccurrences {
 public:
  TTextOccurrences(const AnsiString& Needle, bool MatchCase, bool WholeWords);

  // The first occurrence that starts at or after From, or -1.
  int First(const AnsiString& Text, int From) const;
  // The last occurrence that starts before Before, or -1.
  int LastBefore(const AnsiString& Text, int Before) const;
  // Every occurrence, in order of position.
  std::vector<int> All(const AnsiString& Text) const;

 private:
  int FirstFolded(const AnsiString& Text, size_t From) const;
  bool MatchesAt(const unsigned char* Text, size_t Pos) const;
  bool IsWholeWord(const AnsiString& Text, size_t Pos) const;

  AnsiString FNeedle;  // upper-cased without match case
  bool FMatchCase;
  bool FWholeWords;
  bool FNowhere;  // empty, or holds a line break character that no line can hold
};
