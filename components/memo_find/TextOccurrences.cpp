#include "components/memo_find/TextOccurrences.h"

#include <string.h>

#include <array>
#include <cstdint>
#include <cstring>

namespace {

// The upper case of every byte, as AnsiUpperChar gives it.
const std::array<unsigned char, 256>& UpperTable() {
  static const std::array<unsigned char, 256> table = [] {
    std::array<unsigned char, 256> t{};
    for (int c = 0; c < 256; ++c)
      t[static_cast<size_t>(c)] = static_cast<unsigned char>(AnsiUpperChar(static_cast<char>(c)));
    return t;
  }();
  return table;
}

bool IsWordLetter(unsigned char C) {
  return (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z');
}

const unsigned char* Bytes(const AnsiString& S) {
  return reinterpret_cast<const unsigned char*>(S.data());
}

// Sixteen bytes compared at once (the compiler's vector extension: one SIMD register where the
// processor has them).
constexpr size_t kBlock = 16;
using Block = unsigned char __attribute__((vector_size(kBlock)));

Block Load(const unsigned char* P) {
  Block b;
  std::memcpy(&b, P, kBlock);
  return b;
}

// Whether a comparison held anywhere.
bool Any(Block B) {
  std::uint64_t h[2];
  std::memcpy(h, &B, kBlock);
  return (h[0] | h[1]) != 0;
}

// The bytes that fold to an upper-case character: itself and its lower case, if it has one.
struct Spellings {
  unsigned char One, Other;
};

Spellings SpellingsOf(unsigned char Upper) {
  const auto& upper = UpperTable();
  Spellings s{Upper, Upper};
  for (int c = 0; c < 256; ++c)
    if (upper[static_cast<size_t>(c)] == Upper && c != Upper)
      s.Other = static_cast<unsigned char>(c);
  return s;
}

}  // namespace

TTextOccurrences::TTextOccurrences(const AnsiString& Needle, bool MatchCase, bool WholeWords)
    : FNeedle(MatchCase ? Needle : AnsiUpperCase(Needle)),
      FMatchCase(MatchCase),
      FWholeWords(WholeWords),
      FNowhere(Needle.empty() || Needle.find_first_of("\r\n") != AnsiString::npos) {}

bool TTextOccurrences::MatchesAt(const unsigned char* Text, size_t Pos) const {
  const unsigned char* n = Bytes(FNeedle);
  const size_t len = FNeedle.size();
  if (FMatchCase) return memcmp(Text + Pos, n, len) == 0;
  const auto& upper = UpperTable();
  for (size_t i = 0; i < len; ++i)
    if (upper[Text[Pos + i]] != n[i]) return false;
  return true;
}

bool TTextOccurrences::IsWholeWord(const AnsiString& Text, size_t Pos) const {
  if (!FWholeWords) return true;
  const unsigned char* t = Bytes(Text);
  const size_t end = Pos + FNeedle.size();
  return (Pos == 0 || !IsWordLetter(t[Pos - 1])) && (end >= Text.size() || !IsWordLetter(t[end]));
}

int TTextOccurrences::First(const AnsiString& Text, int From) const {
  const size_t len = FNeedle.size();
  if (FNowhere || Text.size() < len) return -1;
  const unsigned char* t = Bytes(Text);
  const size_t last = Text.size() - len;  // the last position an occurrence can start at
  size_t p = static_cast<size_t>(std::max(0, From));
  if (FMatchCase) {
    // A line holds no break, and neither does the needle: a match in the whole text is a match
    // inside a line.
    while (p <= last) {
      const void* hit = memmem(t + p, Text.size() - p, FNeedle.data(), len);
      if (hit == nullptr) return -1;
      p = static_cast<size_t>(static_cast<const unsigned char*>(hit) - t);
      if (IsWholeWord(Text, p)) return static_cast<int>(p);
      ++p;
    }
    return -1;
  }
  return FirstFolded(Text, p);
}

int TTextOccurrences::FirstFolded(const AnsiString& Text, size_t From) const {
  const size_t len = FNeedle.size();
  const unsigned char* t = Bytes(Text);
  const size_t last = Text.size() - len;
  const auto& upper = UpperTable();
  const unsigned char first = Bytes(FNeedle)[0], tail = Bytes(FNeedle)[len - 1];
  // Sixteen places at a time: a place whose first and last characters both fold to the
  // needle's is a candidate, compared in full; few others survive that sieve.
  const Spellings f = SpellingsOf(first), l = SpellingsOf(tail);
  size_t p = From;
  for (; p + kBlock <= last + 1; p += kBlock) {
    const Block a = Load(t + p), b = Load(t + p + len - 1);
    const Block hits = ((a == f.One) | (a == f.Other)) & ((b == l.One) | (b == l.Other));
    if (!Any(hits)) continue;
    for (size_t i = 0; i < kBlock; ++i)
      if (hits[i] != 0 && MatchesAt(t, p + i) && IsWholeWord(Text, p + i))
        return static_cast<int>(p + i);
  }
  for (; p <= last; ++p) {
    if (upper[t[p]] != first || upper[t[p + len - 1]] != tail) continue;
    if (MatchesAt(t, p) && IsWholeWord(Text, p)) return static_cast<int>(p);
  }
  return -1;
}

int TTextOccurrences::LastBefore(const AnsiString& Text, int Before) const {
  const size_t len = FNeedle.size();
  if (FNowhere || Text.size() < len || Before <= 0) return -1;
  const unsigned char* t = Bytes(Text);
  size_t p = std::min(static_cast<size_t>(Before) - 1, Text.size() - len) + 1;
  if (FMatchCase) {
    const unsigned char first = Bytes(FNeedle)[0];
    while (p > 0) {
      const void* hit = memrchr(t, first, p);
      if (hit == nullptr) return -1;
      p = static_cast<size_t>(static_cast<const unsigned char*>(hit) - t);
      if (MatchesAt(t, p) && IsWholeWord(Text, p)) return static_cast<int>(p);
    }
    return -1;
  }
  const auto& upper = UpperTable();
  const unsigned char first = Bytes(FNeedle)[0], tail = Bytes(FNeedle)[len - 1];
  while (p-- > 0) {
    if (upper[t[p]] != first || upper[t[p + len - 1]] != tail) continue;
    if (MatchesAt(t, p) && IsWholeWord(Text, p)) return static_cast<int>(p);
  }
  return -1;
}

std::vector<int> TTextOccurrences::All(const AnsiString& Text) const {
  std::vector<int> found;
  for (int p = First(Text, 0); p >= 0; p = First(Text, p + 1)) found.push_back(p);
  return found;
}
