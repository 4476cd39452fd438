// Internal: turns a TFont into FreeType glyphs. Faces are found through fontconfig by family
// name (case-insensitive); the face names components use map to installed faces ("MS Sans
// Serif", "Arial" -> Liberation Sans, "Courier", "Courier New" -> Liberation Mono, "Times New
// Roman" -> Liberation Serif, "Symbol" -> DejaVu Sans through the symbol encoding) and an
// unknown name falls back to the default face. Bold and italic use the real faces where installed
// and are synthesised otherwise. Sized fonts and their glyphs are cached for the life of the
// process.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/graphics/TFont.h"

namespace fonts {

// An antialiased glyph: coverage 0..255, Width x Rows, placed Left pixels right of the pen and
// Top pixels above the baseline.
struct Glyph {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Rows = 0;
  int Advance = 0;
  std::vector<std::uint8_t> Coverage;
};

class SizedFont {
 public:
  virtual ~SizedFont() = default;
  int Ascent = 0;
  int Descent = 0;
  int UnderlinePos = 0;  // pixels below the baseline of the underline's top row
  int StrikePos = 0;     // pixels above the baseline of the strike-out's top row
  int LineThickness = 1;
  // The glyph of an 8-bit character of the font's encoding (cached).
  virtual const Glyph& GlyphOf(unsigned char ch) = 0;
  int Advance(unsigned char ch) { return GlyphOf(ch).Advance; }
};

// The sized font for these settings (never null; without any installed face the glyphs are
// empty). Shared so that a cache eviction cannot pull it from under a caller.
std::shared_ptr<SizedFont> Acquire(const TFont& font);

// Unicode code point of a Windows-1252 byte and of a byte in the symbol encoding.
char32_t Cp1252ToUnicode(unsigned char ch);
char32_t SymbolToUnicode(unsigned char ch);

// The installed family a face name resolves to (after the mapping above), for tests.
std::string ResolvedFamily(const AnsiString& name);

}  // namespace fonts
