/*
 * Trims, case-maps, compares, parses and slices 8-bit strings. The upper and lower case mappings
 * are fixed tables of ranges and pairs rather than locale calls, and AnsiUpperCase and
 * CompareTextAnsi share AnsiUpperChar, so their results agree byte for byte. StrToInt and
 * StrToIntDef both go through ParseInt and differ only in how they answer a failure, while
 * LeadingInt has its own scan that stops at the first foreign byte. No function keeps state
 * between calls.
 */
#include "platform/rtl/SysUtils.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace {

// The cast matters where char is signed: without it the bytes 128..255 would be negative and
// accented letters would be trimmed as blanks.
bool IsBlankOrControl(char c) {
  return static_cast<unsigned char>(c) <= 32;
}

}  // namespace

AnsiString Trim(const AnsiString& s) {
  return TrimLeft(TrimRight(s));
}

AnsiString TrimLeft(const AnsiString& s) {
  size_t i = 0;
  while (i < s.size() && IsBlankOrControl(s[i])) ++i;
  return s.substr(i);
}

AnsiString TrimRight(const AnsiString& s) {
  size_t n = s.size();
  while (n > 0 && IsBlankOrControl(s[n - 1])) --n;
  return s.substr(0, n);
}

// Windows-1252 case pairs: ASCII letters, the Latin-1 letters 0xE0..0xFE (but 0xF7, the division
// sign) against 0xC0..0xDE, and the letters of the 0x80..0x9F block: S/s caron (0x8A/0x9A),
// OE/oe (0x8C/0x9C), Z/z caron (0x8E/0x9E) and Y diaeresis (0x9F/0xFF).
char AnsiUpperChar(char ch) {
  unsigned char c = static_cast<unsigned char>(ch);
  if (c >= 'a' && c <= 'z') return static_cast<char>(c - 32);
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<char>(c - 32);
  switch (c) {
    case 0x9A:
      return static_cast<char>(0x8A);
    case 0x9C:
      return static_cast<char>(0x8C);
    case 0x9E:
      return static_cast<char>(0x8E);
    // Handled apart from the range above: subtracting 32 would give 0xDF, the sharp s, instead of
    // 0x9F.
    case 0xFF:
      return static_cast<char>(0x9F);
    default:
      return ch;
  }
}

char AnsiLowerChar(char ch) {
  unsigned char c = static_cast<unsigned char>(ch);
  if (c >= 'A' && c <= 'Z') return static_cast<char>(c + 32);
  // 0xD7, the multiplication sign, lies among the capitals but has no lower case. 0xDF lies just
  // past the range and stays as it is.
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<char>(c + 32);
  switch (c) {
    case 0x8A:
      return static_cast<char>(0x9A);
    case 0x8C:
      return static_cast<char>(0x9C);
    case 0x8E:
      return static_cast<char>(0x9E);
    case 0x9F:
      return static_cast<char>(0xFF);
    default:
      return ch;
  }
}

AnsiString AnsiUpperCase(const AnsiString& s) {
  AnsiString r = s;
  for (char& c : r) c = AnsiUpperChar(c);
  return r;
}

int CompareTextAnsi(const AnsiString& a, const AnsiString& b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    const auto ca = static_cast<unsigned char>(AnsiUpperChar(a[i]));
    const auto cb = static_cast<unsigned char>(AnsiUpperChar(b[i]));
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  // With equal common parts the shorter string sorts first: "ab" against "ABC" gives -1.
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

AnsiString AnsiLowerCase(const AnsiString& s) {
  AnsiString r = s;
  for (char& c : r) c = AnsiLowerChar(c);
  return r;
}

AnsiString IntToStr(long long value) {
  return std::to_string(value);
}

namespace {

bool ParseInt(const AnsiString& text, int& out) {
  AnsiString s = Trim(text);
  if (s.empty() || s.find('\0') != AnsiString::npos) return false;
  size_t i = 0;
  bool negative = false;
  // The sign comes before any hex prefix, so "-$10" gives -16.
  if (s[i] == '+' || s[i] == '-') negative = s[i++] == '-';
  int base = 10;
  if (i < s.size() && s[i] == '$') {
    base = 16;
    ++i;
  } else if (i + 1 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
    base = 16;
    i += 2;
  }
  // A sign or prefix with no digit after it, such as "-" or "$", is not a number.
  if (i >= s.size()) return false;
  long long value = 0;
  for (; i < s.size(); ++i) {
    int digit;
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (c >= '0' && c <= '9')
      digit = c - '0';
    else if (base == 16 && c >= 'a' && c <= 'f')
      digit = c - 'a' + 10;
    else if (base == 16 && c >= 'A' && c <= 'F')
      digit = c - 'A' + 10;
    else
      return false;
    value = value * base + digit;
    // The bound is one past INT_MAX because the magnitude of INT_MIN, 2147483648, must get through
    // until the sign is applied; the range check after the loop then refuses it without a minus.
    // Testing after each digit also keeps value far from overflowing.
    if (value > static_cast<long long>(INT_MAX) + 1) return false;
  }
  if (negative) value = -value;
  if (value < INT_MIN || value > INT_MAX) return false;
  // Written only on success, so a failed parse leaves the caller's variable alone.
  out = static_cast<int>(value);
  return true;
}

}  // namespace

int StrToInt(const AnsiString& s) {
  int value = 0;
  if (!ParseInt(s, value)) throw EConvertError("'" + s + "' is not a valid integer value");
  return value;
}

int StrToIntDef(const AnsiString& s, int fallback) {
  int value = 0;
  return ParseInt(s, value) ? value : fallback;
}

int LeadingInt(const AnsiString& s) {
  size_t i = 0;
  while (i < s.size() && (s[i] == ' ' || (s[i] >= '\t' && s[i] <= '\r'))) ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  // Accumulated as a magnitude that stops growing once it is past the range.
  const long long limit = static_cast<long long>(INT_MAX) + 1;
  long long value = 0;
  for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i)
    value = std::min(limit, value * 10 + (s[i] - '0'));
  // The magnitude stops at 2147483648, whose negative is exactly INT_MIN, so only the positive
  // side needs a further clamp.
  if (negative) return static_cast<int>(-value);
  return static_cast<int>(std::min<long long>(value, INT_MAX));
}

int Trunc(double x) {
  // NaN fails both comparisons below, and casting it or an out-of-range double to int is
  // undefined, so all three tests come before the cast.
  if (std::isnan(x)) return 0;
  if (x >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (x <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(x);
}

AnsiString Copy1(const AnsiString& s, int index, int count) {
  if (index < 1) index = 1;
  // A start past the end would make substr throw. A count past the end is simply cut: Copy1("abc",
  // 2, 10) gives "bc".
  if (count <= 0 || static_cast<size_t>(index) > s.size()) return AnsiString();
  return s.substr(static_cast<size_t>(index - 1), static_cast<size_t>(count));
}

int Pos1(const AnsiString& sub, const AnsiString& s) {
  // find reports an empty string at offset 0, which would come out as position 1.
  if (sub.empty()) return 0;
  size_t at = s.find(sub);
  return at == AnsiString::npos ? 0 : static_cast<int>(at) + 1;
}

bool FileExists(const AnsiString& path) {
  struct stat st {};
  return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}
