#include "components/hint_box/HintMarkup.h"

namespace hint_markup {

namespace {

struct TNamedColor {
  const char* Name;
  TColor Color;
};

constexpr TNamedColor ColorNames[] = {
    {"BLACK", RGB(0, 0, 0)},        {"WHITE", RGB(255, 255, 255)}, {"GRAY", RGB(128, 128, 128)},
    {"SILVER", RGB(192, 192, 192)}, {"YELLOW", RGB(255, 255, 0)},  {"BLUE", RGB(0, 0, 255)},
    {"RED", RGB(255, 0, 0)},        {"MAROON", RGB(128, 0, 0)},    {"GREEN", RGB(0, 128, 0)},
    {"OLIVE", RGB(128, 128, 0)},    {"NAVY", RGB(0, 0, 128)},      {"PURPLE", RGB(128, 0, 128)},
    {"TEAL", RGB(0, 128, 128)},     {"LIME", RGB(0, 255, 0)},      {"FUCHSIA", RGB(255, 0, 255)},
    {"AQUA", RGB(0, 255, 255)},
};

// Font sizes in points of the heading tags H0 .. H9.
constexpr int HeadingSizes[10] = {6, 8, 10, 12, 14, 18, 24, 36, 48, 72};

const TNamedColor* FindColorName(const AnsiString& Name) {
  for (const TNamedColor& c : ColorNames)
    if (Name == c.Name) return &c;
  return nullptr;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// What ParseLine does with a tag: an alignment code, a line break or nothing.
constexpr int NoLayout = -1;
constexpr int LineBreak = 3;

// Name equals Upper (an upper-case ASCII word) once upper-cased.
bool EqualsUpper(std::string_view Name, std::string_view Upper) {
  if (Name.size() != Upper.size()) return false;
  for (size_t i = 0; i < Name.size(); ++i)
    if (AnsiUpperChar(Name[i]) != Upper[i]) return false;
  return true;
}

int LayoutTag(std::string_view Name) {
  if (EqualsUpper(Name, "CENTER")) return AlignCenter;
  if (EqualsUpper(Name, "RIGHT")) return AlignRight;
  if (EqualsUpper(Name, "LEFT")) return AlignLeft;
  if (EqualsUpper(Name, "BR")) return LineBreak;
  return NoLayout;
}

// Without the leading blanks and control characters (bytes 0 to 32).
std::string_view TrimLeftView(std::string_view Text) {
  size_t i = 0;
  while (i < Text.size() && static_cast<unsigned char>(Text[i]) <= 32) ++i;
  return Text.substr(i);
}

// B, I, U or S as a one-letter style name.
bool StyleOfLetter(char Letter, TFontStyle& Style) {
  switch (Letter) {
    case 'B':
      Style = fsBold;
      return true;
    case 'I':
      Style = fsItalic;
      return true;
    case 'U':
      Style = fsUnderline;
      return true;
    case 'S':
      Style = fsStrikeOut;
      return true;
    default:
      return false;
  }
}

THintTag Tagged(THintTag::TKind Kind) {
  THintTag t;
  t.Kind = Kind;
  return t;
}

THintTag StyleTag(const AnsiString& Tag) {
  THintTag t;
  const bool remove = Tag.size() == 2 && Tag[0] == '/';
  if ((Tag.size() == 1 || remove) && StyleOfLetter(Tag.back(), t.Style))
    t.Kind = remove ? THintTag::tkRemoveStyle : THintTag::tkAddStyle;
  return t;
}

THintTag ColorTag(THintTag::TKind Kind, TColor Color) {
  THintTag t = Tagged(Kind);
  t.Color = Color;
  return t;
}

}  // namespace

int FindNext(std::string_view Text, std::string_view Pattern, int From) {
  const long long length = static_cast<long long>(Text.size());
  // Positions before the first compare the text's start (the 1-based copy clamps them).
  if (From < 1) {
    if (Text.substr(0, Pattern.size()) == Pattern) return From;
    From = 1;
  }
  if (From > length) return 0;
  // A shorter substring near the end never equals a non-empty pattern.
  const size_t at = Text.find(Pattern, static_cast<size_t>(From - 1));
  return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}

TBracketPair NextBracketPair(std::string_view Text, int From) {
  for (;;) {
    const int lt = FindNext(Text, "<", From);
    const int gt = lt == 0 ? 0 : FindNext(Text, ">", From);
    if (gt == 0) return {};
    if (lt < gt) return {lt, gt};
    From = gt + 1;
  }
}

THintTag DecodeTag(const AnsiString& Tag) {
  if (Tag.empty()) return {};
  if (THintTag t = StyleTag(Tag); t.Kind != THintTag::tkNone) return t;
  if (Tag.size() == 2 && Tag[0] == 'H' && IsDigit(Tag[1])) {
    THintTag t = Tagged(THintTag::tkSize);
    t.Points = HeadingSizes[Tag[1] - '0'];
    return t;
  }
  if (const TNamedColor* c = FindColorName(Tag)) return ColorTag(THintTag::tkFontColor, c->Color);
  if (Tag.compare(0, 5, "FONT ") == 0) {
    THintTag t = Tagged(THintTag::tkFace);
    t.FaceName = Tag.substr(5);
    return t;
  }
  if (Tag.compare(0, 8, "BGCOLOR ") == 0) {
    const AnsiString rest = Tag.substr(8);
    const TNamedColor* c = FindColorName(rest);
    return ColorTag(THintTag::tkBackColor, c != nullptr ? c->Color : LeadingInt(rest));
  }
  if (IsDigit(Tag[0])) return ColorTag(THintTag::tkFontColor, LeadingInt(Tag));
  return {};
}

bool IsFormattingTag(const AnsiString& Tag) {
  return DecodeTag(Tag).Kind != THintTag::tkNone;
}

void ForEachDisplayLine(const AnsiString& Line,
                        const std::function<void(std::string_view Text, int Alignment)>& Emit) {
  // rest is always a suffix of the line: the text after the last layout tag, trimmed.
  std::string_view rest(Line);
  int from = 1;
  int align = AlignLeft;
  // Each turn appends and stops, shortens rest or moves from on, so the loop ends.
  for (;;) {
    const auto [lt, gt] = NextBracketPair(rest, from);
    if (gt == 0) {
      Emit(rest, align);
      return;
    }
    const int layout =
        LayoutTag(rest.substr(static_cast<size_t>(lt), static_cast<size_t>(gt - lt - 1)));
    if (layout == NoLayout) {
      from = lt + 1;
      continue;
    }
    // The text before the tag keeps the alignment in force before it; a BR always ends a
    // display line, an alignment tag only when text stands before it.
    const bool br = layout == LineBreak;
    if (br || lt > 1) Emit(rest.substr(0, static_cast<size_t>(lt - 1)), align);
    if (!br) align = layout;
    rest = TrimLeftView(rest.substr(static_cast<size_t>(gt)));
    from = 1;
  }
}

std::vector<TDisplayLine> ParseLine(const AnsiString& Line) {
  std::vector<TDisplayLine> lines;
  ForEachDisplayLine(Line, [&](std::string_view Text, int Alignment) {
    lines.push_back({AnsiString(Text), Alignment});
  });
  return lines;
}

bool OnlyContainsTags(const AnsiString& Line) {
  bool found = false;
  size_t start = 0;
  while (start < Line.size()) {
    if (Line[start] != '<') return false;
    const size_t gt = Line.find('>', start);
    if (gt == AnsiString::npos) return false;
    if (IsFormattingTag(AnsiUpperCase(Line.substr(start + 1, gt - start - 1)))) found = true;
    start = gt + 1;
  }
  return found;
}

}  // namespace hint_markup
