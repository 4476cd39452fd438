// The plain reading of where a search text occurs, for checking TTextOccurrences (its tests
// and its fuzz target): every place whose characters, upper-cased without match case, are the
// search text's, none of them a line break, with no letter right before or after it for whole
// words.
#pragma once

#include <cctype>
#include <vector>

#include "platform/rtl/SysUtils.h"

inline std::vector<int> PlainOccurrences(const AnsiString& Text, const AnsiString& Needle,
                                         bool MatchCase, bool WholeWords) {
  const auto fold = [&](const AnsiString& S) { return MatchCase ? S : AnsiUpperCase(S); };
  const auto letter = [](char C) { return std::isalpha(static_cast<unsigned char>(C)) != 0; };
  std::vector<int> found;
  for (size_t p = 0; !Needle.empty() && p + Needle.size() <= Text.size(); ++p) {
    const AnsiString piece = Text.substr(p, Needle.size());
    if (piece.find_first_of("\r\n") != AnsiString::npos || fold(piece) != fold(Needle)) continue;
    const size_t end = p + Needle.size();
    if (WholeWords && ((p > 0 && letter(Text[p - 1])) || (end < Text.size() && letter(Text[end]))))
      continue;
    found.push_back(static_cast<int>(p));
  }
  return found;
}
