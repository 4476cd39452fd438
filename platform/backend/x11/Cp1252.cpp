/*
 * Converts strings between Windows-1252, UTF-8 and ISO 8859-1, and turns CR line ends into LF. The
 * conversions meet in Unicode code points: one table serves bytes 0x80 to 0x9F in both directions,
 * and the other bytes equal their code points. Characters the target encoding cannot hold become
 * '?', so no conversion reports a failure.
 */
#include "platform/backend/x11/Cp1252.h"

#include <array>

namespace backend::x11 {

namespace {

// Code points of the bytes 0x80..0x9F; the rest of the code page equals ISO 8859-1.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98..9F
};

// Three bytes are enough because the caller passes only results of Cp1252ToUnicode, which stay
// below 0x10000. The euro sign 0x20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Decodes one UTF-8 sequence at `i`, advancing it; returns U+FFFD for a malformed one.
char32_t DecodeUtf8(const std::string& s, std::size_t& i) {
  const auto lead = static_cast<std::uint8_t>(s[i++]);
  if (lead < 0x80) return lead;
  int extra = 0;
  char32_t c = 0;
  if ((lead & 0xE0) == 0xC0) {
    extra = 1, c = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2, c = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3, c = lead & 0x07;
  } else {
    return 0xFFFD;
  }
  for (int k = 0; k < extra; ++k) {
    // The byte that breaks a sequence is not consumed, so decoding resumes there: E2 82 41 gives
    // one U+FFFD and then 'A'.
    if (i >= s.size() || (static_cast<std::uint8_t>(s[i]) & 0xC0) != 0x80) return 0xFFFD;
    c = (c << 6) | (static_cast<std::uint8_t>(s[i++]) & 0x3F);
  }
  constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
  // Rejects overlong forms, surrogates and values past the Unicode range. C0 80 decodes to 0,
  // below the two-byte minimum 0x80, and gives a single U+FFFD since both bytes are consumed by
  // now.
  if (c < kMin[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0xFFFD;
  return c;
}

char ToCp1252OrQuestion(char32_t c) {
  const int b = UnicodeToCp1252(c);
  return b < 0 ? '?' : static_cast<char>(b);
}

}  // namespace

char32_t Cp1252ToUnicode(std::uint8_t byte) {
  if (byte >= 0x80 && byte < 0xA0) return kHighControls[byte - 0x80];
  return byte;
}

int UnicodeToCp1252(char32_t code) {
  if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) return static_cast<int>(code);
  // Code points 0x80 to 0x9F are looked up too: 0x81 finds itself, while 0x80 is not in the table
  // and gives -1.
  for (std::size_t i = 0; i < kHighControls.size(); ++i) {
    if (kHighControls[i] == code) return static_cast<int>(0x80 + i);
  }
  return -1;
}

std::string Cp1252ToUtf8(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char ch : text) AppendUtf8(out, Cp1252ToUnicode(static_cast<std::uint8_t>(ch)));
  return out;
}

std::string Utf8ToCp1252(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) out += ToCp1252OrQuestion(DecodeUtf8(text, i));
  return out;
}

std::string Cp1252ToLatin1(const std::string& text) {
  std::string out = text;
  for (char& ch : out) {
    const char32_t c = Cp1252ToUnicode(static_cast<std::uint8_t>(ch));
    ch = c <= 0xFF ? static_cast<char>(c) : '?';
  }
  return out;
}

std::string Latin1ToCp1252(const std::string& text) {
  std::string out = text;
  for (char& ch : out) ch = ToCp1252OrQuestion(static_cast<std::uint8_t>(ch));
  return out;
}

std::string LfLineEnds(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r') {
      out += text[i];
    } else {
      out += '\n';
      // Skips the LF of a CR LF pair so that it yields one line end; CR CR LF yields two.
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    }
  }
  return out;
}

}  // namespace backend::x11
