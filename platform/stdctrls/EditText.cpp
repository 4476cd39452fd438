#include "platform/stdctrls/EditText.h"

#include <algorithm>
#include <string_view>

namespace edittext {

namespace {

bool IsBreakAt(const AnsiString& t, int p) {
  return p >= 0 && p + 1 < static_cast<int>(t.size()) && t[p] == '\r' && t[p + 1] == '\n';
}

bool IsWordChar(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u > ' ' && c != '\r' && c != '\n';
}

}  // namespace

int Snap(const AnsiString& Text, int Pos) {
  Pos = std::clamp(Pos, 0, static_cast<int>(Text.size()));
  if (Pos > 0 && IsBreakAt(Text, Pos - 1)) --Pos;
  return Pos;
}

int PrevPos(const AnsiString& Text, int Pos) {
  Pos = Snap(Text, Pos);
  if (Pos == 0) return 0;
  return Pos >= 2 && IsBreakAt(Text, Pos - 2) ? Pos - 2 : Pos - 1;
}

int NextPos(const AnsiString& Text, int Pos) {
  Pos = Snap(Text, Pos);
  if (Pos >= static_cast<int>(Text.size())) return Pos;
  return IsBreakAt(Text, Pos) ? Pos + 2 : Pos + 1;
}

int WordLeft(const AnsiString& Text, int Pos) {
  Pos = Snap(Text, Pos);
  while (Pos > 0 && !IsWordChar(Text[Pos - 1])) Pos = PrevPos(Text, Pos);
  while (Pos > 0 && IsWordChar(Text[Pos - 1])) --Pos;
  return Pos;
}

int WordRight(const AnsiString& Text, int Pos) {
  const int n = static_cast<int>(Text.size());
  Pos = Snap(Text, Pos);
  while (Pos < n && IsWordChar(Text[Pos])) ++Pos;
  while (Pos < n && !IsWordChar(Text[Pos])) Pos = NextPos(Text, Pos);
  return Pos;
}

void WordAt(const AnsiString& Text, int Pos, int& From, int& To) {
  const int n = static_cast<int>(Text.size());
  Pos = Snap(Text, Pos);
  From = Pos;
  To = Pos;
  if (Pos < n && IsWordChar(Text[Pos])) {
    while (From > 0 && IsWordChar(Text[From - 1])) --From;
    while (To < n && IsWordChar(Text[To])) ++To;
  } else if (Pos > 0 && IsWordChar(Text[Pos - 1])) {
    while (From > 0 && IsWordChar(Text[From - 1])) --From;
  }
}

AnsiString NormalizeBreaks(const AnsiString& Text) {
  if (Text.find_first_of("\r\n") == AnsiString::npos) return Text;
  AnsiString out;
  out.reserve(Text.size() + 16);
  for (size_t i = 0; i < Text.size(); ++i) {
    const char c = Text[i];
    if (c == '\r') {
      out += "\r\n";
      if (i + 1 < Text.size() && Text[i + 1] == '\n') ++i;
    } else if (c == '\n') {
      out += "\r\n";
    } else {
      out += c;
    }
  }
  return out;
}

void TLineIndex::Reset() {
  FStarts.assign(1, 0);
  FComplete = false;
}

void TLineIndex::Edited(int From, int Removed, int Inserted) {
  if (!FComplete) {
    // Not scanned that far yet: drop what the edit may have changed; the scan goes on from
    // the last line start before it.
    FStarts.erase(std::upper_bound(FStarts.begin(), FStarts.end(), std::max(0, From) - 1),
                  FStarts.end());
    if (FStarts.empty()) FStarts.push_back(0);
    return;
  }
  // A line start s follows a break at s - 2. Breaks that end at or before From are untouched,
  // and so are those that begin at or after the end of the removed span (they move). A break
  // can form or vanish anywhere in the inserted span and across either of its ends, so that
  // span is scanned again with one character on either side.
  const auto first = std::upper_bound(FStarts.begin(), FStarts.end(), From);
  const auto last = std::lower_bound(first, FStarts.end(), From + Removed + 2);
  const std::string_view text(*FText);
  const size_t scanEnd = std::min(text.size(), static_cast<size_t>(From) + Inserted + 1);
  std::vector<int> found;
  for (size_t p = static_cast<size_t>(std::max(0, From - 1));
       (p = text.substr(0, scanEnd).find("\r\n", p)) != std::string_view::npos; p += 2)
    found.push_back(static_cast<int>(p) + 2);
  const int delta = Inserted - Removed;
  for (auto it = last; it != FStarts.end(); ++it) *it += delta;
  const auto at = FStarts.erase(first, last);
  FStarts.insert(at, found.begin(), found.end());
}

void TLineIndex::Scan() const {
  if (FComplete) return;
  const AnsiString& t = *FText;
  size_t p = static_cast<size_t>(FStarts.back());
  while ((p = t.find("\r\n", p)) != AnsiString::npos) {
    p += 2;
    FStarts.push_back(static_cast<int>(p));
  }
  FComplete = true;
}

int TLineIndex::Count() const {
  Scan();
  return static_cast<int>(FStarts.size());
}

int TLineIndex::Start(int Line) const {
  Scan();
  return FStarts.at(static_cast<size_t>(Line));
}

int TLineIndex::Length(int Line) const {
  Scan();
  const size_t i = static_cast<size_t>(Line);
  const int end = i + 1 < FStarts.size() ? FStarts[i + 1] - 2 : static_cast<int>(FText->size());
  return end - FStarts.at(i);
}

int TLineIndex::LineOf(int Pos) const {
  Scan();
  auto it = std::upper_bound(FStarts.begin(), FStarts.end(), Pos);
  return static_cast<int>(it - FStarts.begin()) - 1;
}

}  // namespace edittext
