// Conversions between the library's 8-bit Windows-1252 text and the encodings that X clients
// exchange (UTF-8 for UTF8_STRING, ISO 8859-1 for STRING).
#pragma once

#include <cstdint>
#include <string>

namespace backend::x11 {

// The Unicode code point of a Windows-1252 byte. The five bytes that code page leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 control of the same value.
char32_t Cp1252ToUnicode(std::uint8_t byte);
// The Windows-1252 byte of a code point, or -1 when the code page has none.
int UnicodeToCp1252(char32_t code);

std::string Cp1252ToUtf8(const std::string& text);
// Malformed UTF-8 sequences and characters outside Windows-1252 become '?'.
std::string Utf8ToCp1252(const std::string& text);
// Characters outside ISO 8859-1 become '?'.
std::string Cp1252ToLatin1(const std::string& text);
std::string Latin1ToCp1252(const std::string& text);
// Text with the line ends X clients expect: CR LF and a lone CR become LF.
std::string LfLineEnds(const std::string& text);

}  // namespace backend::x11
