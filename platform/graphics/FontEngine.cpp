/*
 * Resolves a font request in stages: face name to family, family to a font file through
 * fontconfig, file to an open FreeType face, and face plus height to a sized font that renders
 * 8-bit characters on demand. Each stage caches its result in the one Engine, so a repeated
 * request stops at the first cache that answers. One mutex guards the caches and the faces, which
 * sized fonts share. The free functions take it before calling into Engine, and GlyphOf takes it
 * itself when a glyph is not yet published. It is not recursive, so Engine's own methods must not
 * lock it or call GlyphOf.
 */
#include "platform/graphics/FontEngine.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_SIZES_H
#include FT_SYNTHESIS_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <atomic>
#include <cmath>
#include <list>
#include <map>
#include <mutex>
#include <optional>
#include <tuple>

#include "platform/rtl/SysUtils.h"

namespace fonts {
namespace {

constexpr const char* kDefaultFamily = "Liberation Sans";
constexpr std::size_t kMaxSizedFonts = 48;

struct FaceFile {
  std::string File;
  int Index = 0;
  bool SynthBold = false;
  bool SynthItalic = false;
};

// The face names components use and the installed families that stand in for them.
std::optional<std::string> MappedFamily(const std::string& lower) {
  // Keys must be lower case, because FamilyFor lowers and trims the name before looking it up.
  static const std::map<std::string, std::string> map = {
      {"ms sans serif", "Liberation Sans"}, {"arial", "Liberation Sans"},
      {"ms shell dlg", "Liberation Sans"},  {"ms shell dlg 2", "Liberation Sans"},
      {"helvetica", "Liberation Sans"},     {"courier", "Liberation Mono"},
      {"courier new", "Liberation Mono"},   {"times new roman", "Liberation Serif"},
      {"times", "Liberation Serif"},        {"symbol", "DejaVu Sans"}};
  if (auto it = map.find(lower); it != map.end()) return it->second;
  return std::nullopt;
}

// True when fontconfig knows a font of exactly this family (compared without case).
bool FamilyInstalled(const std::string& family) {
  FcPattern* pat = FcPatternCreate();
  FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcObjectSet* os = FcObjectSetBuild(FC_FAMILY, nullptr);
  // FcFontList returns nothing for an unknown family, whereas FcFontMatch would offer a
  // substitute, so this is the call that can answer whether a family exists.
  FcFontSet* set = FcFontList(nullptr, pat, os);
  const bool found = set && set->nfont > 0;
  if (set) FcFontSetDestroy(set);
  FcObjectSetDestroy(os);
  FcPatternDestroy(pat);
  return found;
}

std::optional<FaceFile> MatchFace(const std::string& family, bool bold, bool italic) {
  FcPattern* pat = FcPatternCreate();
  FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(pat, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pat, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcPatternAddBool(pat, FC_SCALABLE, FcTrue);
  // FcFontMatch expects both substitution passes to have run on the pattern; they apply the
  // configured aliases and fill in the unset properties.
  FcConfigSubstitute(nullptr, pat, FcMatchPattern);
  FcDefaultSubstitute(pat);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pat, &result);
  FcPatternDestroy(pat);
  if (!match) return std::nullopt;
  FaceFile face;
  FcChar8* file = nullptr;
  int weight = FC_WEIGHT_REGULAR, slant = FC_SLANT_ROMAN;
  if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch)
    face.File = reinterpret_cast<const char*>(file);
  FcPatternGetInteger(match, FC_INDEX, 0, &face.Index);
  FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
  FcPatternGetInteger(match, FC_SLANT, 0, &slant);
  // The file string belongs to the match, so it has to be copied into face.File before this call.
  FcPatternDestroy(match);
  if (face.File.empty()) return std::nullopt;
  // Fontconfig returns its closest face, which may lack the requested style. A bold request
  // answered by a regular-weight file is thickened at render time; one answered by a demibold file
  // is left alone.
  face.SynthBold = bold && weight < FC_WEIGHT_DEMIBOLD;
  face.SynthItalic = italic && slant == FC_SLANT_ROMAN;
  return face;
}

std::string FamilyFor(const AnsiString& name) {
  const std::string lower = AnsiLowerCase(Trim(name));
  // The mapping wins over an installed family of the same name, so "Arial" gives Liberation Sans
  // even where a real Arial exists.
  if (auto mapped = MappedFamily(lower)) return *mapped;
  if (!lower.empty() && FamilyInstalled(lower)) return Trim(name);
  return kDefaultFamily;
}

// A face at one pixel size. The FT_Size is owned and released here, while the FT_Face is borrowed
// from Engine and shared with other sizes of the same file.
class FreeTypeFont : public SizedFont {
 public:
  FreeTypeFont(FT_Face face, FT_Size size, const FaceFile& file, bool symbol)
      : FFace(face), FSize(size), FFile(file), FSymbol(symbol) {}
  ~FreeTypeFont() override {
    if (FSize) FT_Done_Size(FSize);
  }
  const Glyph& GlyphOf(unsigned char ch) override;

 private:
  void Render(unsigned char ch, Glyph& g);
  FT_Face FFace;
  FT_Size FSize;
  FaceFile FFile;
  // Selects the symbol encoding instead of Windows-1252 when a byte is turned into a code point.
  bool FSymbol;
  // Rendered glyphs, published once through the atomic pointers (read without the lock).
  std::array<std::unique_ptr<Glyph>, 256> FGlyphs;
  std::array<std::atomic<const Glyph*>, 256> FReady{};
};

// Stands in when no face can be opened or sized, so callers get an object with zero metrics and
// blank glyphs instead of null.
class EmptyFont : public SizedFont {
 public:
  const Glyph& GlyphOf(unsigned char) override { return FEmpty; }

 private:
  Glyph FEmpty;
};

using SizeKey = std::tuple<std::string, int, bool, bool>;  // name, height, bold, italic

// Process-wide font state: the FreeType library, open faces and an LRU of sized fonts.
class Engine {
 public:
  static Engine& Get() {
    static Engine engine;
    return engine;
  }
  ~Engine() {
    // Teardown runs from dependents to owners: sized fonts release sizes that belong to faces, and
    // the faces belong to the library.
    FSized.clear();
    FFaceFiles.clear();
    for (auto& [key, face] : FFaces) FT_Done_Face(face);
    if (FLibrary) FT_Done_FreeType(FLibrary);
    FcFini();
  }
  std::mutex Mutex;
  std::shared_ptr<SizedFont> Acquire(const TFont& font);
  std::string Family(const AnsiString& name);

 private:
  Engine() {
    FcInit();
    if (FT_Init_FreeType(&FLibrary) != 0) FLibrary = nullptr;
  }
  FT_Face OpenFace(const FaceFile& file);
  std::shared_ptr<SizedFont> Create(const TFont& font);

  // Stays null if FreeType fails to start; OpenFace then yields null and Create hands out an
  // EmptyFont.
  FT_Library FLibrary = nullptr;
  std::map<std::string, std::string> FFamilies;
  // A failed match is stored as nullopt, so fontconfig is not asked again for the same family and
  // style.
  std::map<std::tuple<std::string, bool, bool>, std::optional<FaceFile>> FFaceFiles;
  // Keyed by file path and index within the file. Entries stay until the engine is destroyed,
  // because sized fonts keep the raw pointer.
  std::map<std::pair<std::string, int>, FT_Face> FFaces;
  std::list<std::pair<SizeKey, std::shared_ptr<SizedFont>>> FSized;  // most recent first
};

std::string Engine::Family(const AnsiString& name) {
  auto it = FFamilies.find(name);
  if (it == FFamilies.end()) it = FFamilies.emplace(name, FamilyFor(name)).first;
  return it->second;
}

FT_Face Engine::OpenFace(const FaceFile& file) {
  const auto key = std::make_pair(file.File, file.Index);
  if (auto it = FFaces.find(key); it != FFaces.end()) return it->second;
  FT_Face face = nullptr;
  if (!FLibrary || FT_New_Face(FLibrary, file.File.c_str(), file.Index, &face) != 0) face = nullptr;
  if (face && !FT_IS_SCALABLE(face)) {
    FT_Done_Face(face);
    face = nullptr;
  }
  if (face) FT_Select_Charmap(face, FT_ENCODING_UNICODE);
  // Failures are cached as null too, so a file that cannot be opened or is not scalable is tried
  // once.
  FFaces.emplace(key, face);
  return face;
}

// The pixels per em of a font height: negative heights are the em height itself, positive
// ones the cell height (ascent + descent).
int PixelsPerEm(FT_Face face, int height) {
  // Widening before the negation keeps the smallest int from overflowing. A height of -12 gives 12
  // pixels per em.
  if (height < 0) return static_cast<int>(std::min(-static_cast<long long>(height), 2000LL));
  if (height == 0) return 11;
  const TT_OS2* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
  const double cell =
      os2 ? os2->usWinAscent + os2->usWinDescent : double(face->ascender - face->descender);
  // For example, with 2048 units per em and a cell of 1854 + 434 = 2288 units, a height of 16
  // gives 16 * 2048 / 2288 = 14.3, so 14 pixels per em.
  const double ppem = cell > 0 ? height * double(face->units_per_EM) / cell : height;
  return std::clamp(int(std::lround(ppem)), 1, 2000);
}

std::shared_ptr<SizedFont> Engine::Create(const TFont& font) {
  const std::string family = Family(font.Name());
  const bool bold = font.Style().Contains(fsBold), italic = font.Style().Contains(fsItalic);
  auto fileKey = std::make_tuple(family, bold, italic);
  auto fit = FFaceFiles.find(fileKey);
  if (fit == FFaceFiles.end())
    fit = FFaceFiles.emplace(fileKey, MatchFace(family, bold, italic)).first;
  FT_Face face = fit->second ? OpenFace(*fit->second) : nullptr;
  FT_Size size = nullptr;
  if (!face || FT_New_Size(face, &size) != 0) return std::make_shared<EmptyFont>();
  // FT_Set_Pixel_Sizes changes the face's active size. Without this activation it would resize
  // whichever sized font last used the shared face.
  FT_Activate_Size(size);
  const int ppem = PixelsPerEm(face, font.Height());
  FT_Set_Pixel_Sizes(face, 0, FT_UInt(ppem));
  // The requested name is tested, not the resolved family: "Symbol" and "DejaVu Sans" share a face
  // but read their bytes through different encodings.
  const bool symbol = AnsiLowerCase(Trim(font.Name())) == "symbol";
  auto sized = std::make_shared<FreeTypeFont>(face, size, *fit->second, symbol);
  const double scale = double(ppem) / face->units_per_EM;
  const TT_OS2* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
  const double asc = os2 ? os2->usWinAscent : face->ascender;
  const double desc = os2 ? os2->usWinDescent : -face->descender;
  // Rounds up so that the cell holds the whole ascent; the 0.01 stops a tiny excess from adding a
  // row. 1854 units at 14 pixels per 2048-unit em is 12.67, giving 13, while 12.004 would give 12.
  sized->Ascent = int(std::ceil(asc * scale - 0.01));
  sized->Descent = int(std::ceil(desc * scale - 0.01));
  sized->LineThickness = std::max(1, int(std::lround(face->underline_thickness * scale)));
  // FreeType gives the underline's centre, negative below the baseline, so the sign is flipped and
  // half the thickness taken off to reach the top row. The clamp keeps the line within the
  // descent: with a descent of 3 and a thickness of 1 the result is at most 2.
  sized->UnderlinePos =
      std::clamp(int(std::lround(-face->underline_position * scale)) - sized->LineThickness / 2, 0,
                 std::max(0, sized->Descent - sized->LineThickness));
  const double strike =
      os2 && os2->yStrikeoutPosition > 0 ? os2->yStrikeoutPosition : face->units_per_EM * 0.26;
  sized->StrikePos = int(std::lround(strike * scale)) + sized->LineThickness / 2;
  return sized;
}

// Linear search of a most-recent-first list; a hit is spliced to the front without copying. The
// key holds the name as requested, so two names for one family get separate entries. The caller
// must hold Mutex.
std::shared_ptr<SizedFont> Engine::Acquire(const TFont& font) {
  SizeKey key{font.Name(), font.Height(), font.Style().Contains(fsBold),
              font.Style().Contains(fsItalic)};
  for (auto it = FSized.begin(); it != FSized.end(); ++it) {
    if (it->first != key) continue;
    if (it != FSized.begin()) FSized.splice(FSized.begin(), FSized, it);
    return FSized.front().second;
  }
  FSized.emplace_front(key, Create(font));
  // Drops the least recently used entry once there are 49. A caller still holding its shared_ptr
  // keeps that font alive.
  if (FSized.size() > kMaxSizedFonts) FSized.pop_back();
  return FSized.front().second;
}

const Glyph& FreeTypeFont::GlyphOf(unsigned char ch) {
  // Lock-free path for glyphs already rendered. The acquire load pairs with the release store
  // below, so a reader that sees the pointer also sees the finished glyph.
  if (const Glyph* g = FReady[ch].load(std::memory_order_acquire)) return *g;
  // Rendering uses the face's shared glyph slot.
  std::lock_guard<std::mutex> lock(Engine::Get().Mutex);
  // Checked again under the lock, since another thread may have rendered the glyph while this one
  // waited. A published glyph is not replaced, so returned references last as long as the font.
  if (!FGlyphs[ch]) {
    auto g = std::make_unique<Glyph>();
    Render(ch, *g);
    FGlyphs[ch] = std::move(g);
    FReady[ch].store(FGlyphs[ch].get(), std::memory_order_release);
  }
  return *FGlyphs[ch];
}

void FreeTypeFont::Render(unsigned char ch, Glyph& g) {
  const char32_t code = FSymbol ? SymbolToUnicode(ch) : Cp1252ToUnicode(ch);
  // Another size of the shared face may have been active since the last render.
  FT_Activate_Size(FSize);
  const FT_UInt index = FT_Get_Char_Index(FFace, FT_ULong(code));
  if (FT_Load_Glyph(FFace, index, FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP) != 0) return;
  FT_GlyphSlot slot = FFace->glyph;
  // Both effects alter the outline, so they must come before FT_Render_Glyph. Emboldening also
  // widens the advance, which is why that is read afterwards.
  if (FFile.SynthItalic) FT_GlyphSlot_Oblique(slot);
  if (FFile.SynthBold) FT_GlyphSlot_Embolden(slot);
  // The advance is in 64ths of a pixel; adding 32 rounds to nearest. 473 becomes 505 >> 6 = 7, and
  // 480 becomes 512 >> 6 = 8.
  g.Advance = int((slot->advance.x + 32) >> 6);
  // Control characters take no room and draw nothing.
  if (code < 0x20) {
    g.Advance = 0;
    return;
  }
  // On failure the glyph keeps its advance but has no pixels, so the pen still moves.
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return;
  const FT_Bitmap& bm = slot->bitmap;
  g.Left = slot->bitmap_left;
  g.Top = slot->bitmap_top;
  g.Width = int(bm.width);
  g.Rows = int(bm.rows);
  g.Coverage.resize(std::size_t(g.Width) * std::size_t(g.Rows));
  for (int y = 0; y < g.Rows; ++y) {
    // Coverage is packed top row first without padding. A negative pitch means the rows are taken
    // from the end of the buffer backwards.
    const unsigned char* src = bm.pitch >= 0
                                   ? bm.buffer + std::ptrdiff_t(y) * bm.pitch
                                   : bm.buffer + std::ptrdiff_t(g.Rows - 1 - y) * -bm.pitch;
    std::copy_n(src, g.Width, g.Coverage.begin() + std::ptrdiff_t(y) * g.Width);
  }
}

}  // namespace

std::shared_ptr<SizedFont> Acquire(const TFont& font) {
  Engine& e = Engine::Get();
  std::lock_guard<std::mutex> lock(e.Mutex);
  return e.Acquire(font);
}

std::string ResolvedFamily(const AnsiString& name) {
  Engine& e = Engine::Get();
  std::lock_guard<std::mutex> lock(e.Mutex);
  return e.Family(name);
}

}  // namespace fonts
