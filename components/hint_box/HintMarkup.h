// The tag language of the HTML hint box, as pure functions over 1-based byte strings.
//
// A tag is the text strictly between a "<" and the next ">", compared upper-cased and as a
// whole (blanks inside count). Layout tags (CENTER, RIGHT, LEFT, BR) split a source line into
// display lines, each with an alignment; formatting tags (styles, heading sizes, colours,
// faces, the box background) stay in the display lines and change the drawing font where they
// stand. Anything else between angle brackets is plain text.
//
// Two scans pair the brackets differently, on purpose:
// - ParseLine lets the nearest "<" before a ">" open a tag: after a group that is no layout
//   tag, the search goes on just after its "<" ("a<b<center>" splits after "a<b").
// - The run scan (ScanRuns) and OnlyContainsTags pair the first "<" with the next ">": a group
//   that is no formatting tag is text together with everything before it ("a<b<b>" is one
//   run of text, brackets included).
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/graphics/TColor.h"
#include "platform/graphics/TFont.h"
#include "platform/rtl/SysUtils.h"

namespace hint_markup {

// Alignment codes of display lines.
constexpr int AlignLeft = 0;
constexpr int AlignCenter = 1;
constexpr int AlignRight = 2;

// The position of the first occurrence of Pattern in Text at or after From (1-based), compared
// byte for byte; 0 when there is none. An empty Pattern is found at From while From is within
// the text.
int FindNext(std::string_view Text, std::string_view Pattern, int From);

// What a formatting tag does to the drawing state.
struct THintTag {
  enum TKind {
    tkNone,         // not a formatting tag
    tkAddStyle,     // B, I, U, S
    tkRemoveStyle,  // /B, /I, /U, /S
    tkSize,         // H0 .. H9
    tkFontColor,    // a colour name, or a tag that starts with a digit
    tkBackColor,    // BGCOLOR followed by a colour name or a number
    tkFace,         // FONT followed by a face name
  };
  TKind Kind = tkNone;
  TFontStyle Style = fsBold;
  int Points = 0;
  TColor Color = clBlack;
  AnsiString FaceName;
};

// The effect of an (upper-cased) tag; kind tkNone for anything that is not a formatting tag,
// the layout tags included.
THintTag DecodeTag(const AnsiString& Tag);
// True for exactly the formatting tags.
bool IsFormattingTag(const AnsiString& Tag);

struct TDisplayLine {
  AnsiString Text;
  int Alignment = AlignLeft;
  friend bool operator==(const TDisplayLine&, const TDisplayLine&) = default;
};

// The display lines of one source line, left to right; at least one. Layout tags are removed,
// blanks and control characters after CENTER, RIGHT, LEFT and BR are dropped, and every source
// line starts left-aligned.
std::vector<TDisplayLine> ParseLine(const AnsiString& Line);
// The same display lines handed one by one to Emit(text, alignment); the text is a part of Line.
void ForEachDisplayLine(const AnsiString& Line,
                        const std::function<void(std::string_view Text, int Alignment)>& Emit);

// True when the line is one or more tag groups back to back, nothing before, between or after
// them, and at least one group is a formatting tag.
bool OnlyContainsTags(const AnsiString& Line);

// The 1-based positions of the first "<" at or after From that a ">" follows, and of that ">";
// a ">" before the "<" only moves the search past it. Both 0 when there is no such pair.
struct TBracketPair {
  int Lt = 0;
  int Gt = 0;
};
TBracketPair NextBracketPair(std::string_view Text, int From);

// Cuts a display line into runs of text at its formatting tags and calls, in line order,
// Run(text, endsAtTag) for every run (empty runs included, except after a tag that ends the
// line) and Tag(decoded tag) for every formatting tag, after the run before it. endsAtTag is
// false only for the last run of the line.
template <class TRunFn, class TTagFn>
void ScanRuns(const AnsiString& Line, TRunFn&& Run, TTagFn&& Tag) {
  std::string_view rest(Line);  // the text after the last tag group
  while (!rest.empty()) {
    const TBracketPair b = NextBracketPair(rest, 1);
    if (b.Gt == 0) {
      Run(AnsiString(rest), false);
      return;
    }
    const THintTag tag = DecodeTag(
        AnsiUpperCase(AnsiString(rest.substr(static_cast<size_t>(b.Lt), b.Gt - b.Lt - 1))));
    if (tag.Kind != THintTag::tkNone) {
      Run(AnsiString(rest.substr(0, static_cast<size_t>(b.Lt - 1))), true);
      Tag(tag);
    } else {
      Run(AnsiString(rest.substr(0, static_cast<size_t>(b.Gt))), true);
    }
    rest.remove_prefix(static_cast<size_t>(b.Gt));
  }
}

}  // namespace hint_markup
