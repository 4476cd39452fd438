// DrawText, MulDiv, the rectangle helpers and the device-context state helpers.
#include "platform/graphics/DrawText.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/graphics/FontEngine.h"

namespace {

// Region kinds of the clipping helpers (the values platform/regions names).
constexpr int kErrorRegion = 0, kNullRegion = 1, kSimpleRegion = 2;

// A display line: its text without prefix characters and the index of the underlined
// (accelerator) character in it, or -1.
struct Line {
  AnsiString Text;
  int Accel = -1;
};

// Removes the "&" prefixes: "&&" stands for "&", "&x" marks x; a final lone "&" is dropped.
Line StripPrefixes(const AnsiString& s, bool prefixes) {
  Line out;
  if (!prefixes) {
    out.Text = s;
    return out;
  }
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '&') {
      out.Text += s[i];
      continue;
    }
    if (i + 1 >= s.size()) break;
    // The index is taken from the output length before the character is appended, and only the
    // first mark counts. "a&&b&c" gives the text "a&bc" with Accel 3; later prefixes are still
    // removed but mark nothing.
    if (s[i + 1] != '&' && out.Accel < 0) out.Accel = int(out.Text.size());
    out.Text += s[++i];
  }
  return out;
}

// Splits at CR, LF or CR LF. There is at least one entry even for empty text, and a trailing break
// adds an empty last one. In single mode break characters stay in the text.
std::vector<AnsiString> Paragraphs(const AnsiString& text, bool single) {
  std::vector<AnsiString> out;
  if (single) {
    out.push_back(text);
    return out;
  }
  AnsiString cur;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      out.push_back(cur);
      cur.clear();
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      cur += c;
    }
  }
  out.push_back(cur);
  return out;
}

// Greedy word wrap at spaces: a line takes words while it fits in width; a word wider than
// the whole width stands alone on its line. The spaces at a break are dropped.
void Wrap(TCanvas* c, const Line& para, int width, std::vector<Line>& out) {
  const AnsiString& t = para.Text;
  std::size_t start = 0;
  while (true) {
    // lastFit stays npos until one word is taken, so the first word is accepted whatever its width
    // and the outer loop moves forward.
    std::size_t end = start, lastFit = AnsiString::npos;
    while (end <= t.size()) {
      const std::size_t next = t.find(' ', end);
      const std::size_t wordEnd = next == AnsiString::npos ? t.size() : next;
      // Measures the whole candidate line from start, inner spaces included. With room for five
      // characters of a fixed-width font, "aa bb cc" stops with lastFit 5, emits "aa bb" and
      // resumes at 6.
      if (c->TextWidth(t.substr(start, wordEnd - start)) > width && lastFit != AnsiString::npos)
        break;
      lastFit = wordEnd;
      if (next == AnsiString::npos) break;
      end = next + 1;
    }
    Line line{t.substr(start, lastFit - start), -1};
    // Accel indexes the paragraph, so it is rebased to the line that holds it: index 7 on a line
    // starting at 6 becomes 1.
    if (para.Accel >= int(start) && para.Accel < int(lastFit)) line.Accel = para.Accel - int(start);
    out.push_back(line);
    std::size_t next = lastFit;
    while (next < t.size() && t[next] == ' ') ++next;
    // Trailing spaces therefore add no extra line, while an empty paragraph has already pushed its
    // one empty line.
    if (next >= t.size()) return;
    start = next;
  }
}

void Underline(TCanvas* c, int x, int y, const Line& line) {
  if (line.Accel < 0 || line.Accel >= int(line.Text.size())) return;
  auto f = fonts::Acquire(*c->Font);
  const int x0 = x + c->TextWidth(line.Text.substr(0, std::size_t(line.Accel)));
  const int x1 = x0 + f->Advance(static_cast<unsigned char>(line.Text[std::size_t(line.Accel)]));
  const int top = y + f->Ascent + f->UnderlinePos;
  // The underline is a filled rectangle in the font colour, so the canvas's own brush is borrowed
  // and must be put back.
  TBrush saved;
  saved.Assign(c->Brush);
  c->Brush->SetColor(c->Font->Color());
  c->FillRect({x0, top, x1, top + f->LineThickness});
  c->Brush->Assign(&saved);
}

}  // namespace

// Splits the text into paragraphs, strips prefixes, wraps if asked, then measures or draws the
// resulting lines. Prefixes go before wrapping so that widths count only visible characters. A
// negative Count takes the whole text, a larger one is cut to its length. Returns the height of
// all lines, or 0 without a canvas or rectangle.
int DrawText(HDC DC, const AnsiString& Text, int Count, TRect* Rect, unsigned Format) {
  if (!DC || !Rect) return 0;
  const AnsiString text =
      Count < 0 ? Text : Text.substr(0, std::min<std::size_t>(std::size_t(Count), Text.size()));
  const bool single = Format & DT_SINGLELINE;
  const bool prefixes = !(Format & DT_NOPREFIX);
  const int width = Rect->Width();
  std::vector<Line> lines;
  for (const AnsiString& p : Paragraphs(text, single)) {
    const Line para = StripPrefixes(p, prefixes);
    if ((Format & DT_WORDBREAK) && !single)
      Wrap(DC, para, width, lines);
    else
      lines.push_back(para);
  }
  const int lineHeight = DC->TextHeight("");
  const int height = lineHeight * int(lines.size());
  // Measuring draws nothing and moves only Right and Bottom. Wrapping has already used the
  // incoming width, so with DT_WORDBREAK the caller must set Right beforehand.
  if (Format & DT_CALCRECT) {
    int maxWidth = 0;
    for (const Line& l : lines) maxWidth = std::max(maxWidth, DC->TextWidth(l.Text));
    Rect->Right = Rect->Left + maxWidth;
    Rect->Bottom = Rect->Top + height;
    return height;
  }
  int y = Rect->Top;
  // Vertical placement applies to single-line text only. A 13-pixel line in a 20-pixel rectangle
  // starts 3 pixels down; DT_BOTTOM overrides DT_VCENTER when both are set.
  if (single && (Format & DT_VCENTER)) y = Rect->Top + (Rect->Height() - lineHeight) / 2;
  if (single && (Format & DT_BOTTOM)) y = Rect->Bottom - lineHeight;
  TCanvasSaver saver(DC);
  if (!(Format & DT_NOCLIP)) DC->IntersectClipRect(*Rect);
  for (const Line& l : lines) {
    const int w = DC->TextWidth(l.Text);
    int x = Rect->Left;
    // A line wider than the rectangle gets a negative offset and sticks out on both sides.
    // DT_RIGHT, tested later, wins over DT_CENTER.
    if (Format & DT_CENTER) x = Rect->Left + (width - w) / 2;
    if (Format & DT_RIGHT) x = Rect->Right - w;
    if (!(Format & DT_PREFIXONLY)) DC->TextOut(x, y, l.Text);
    if (!(Format & DT_HIDEPREFIX)) Underline(DC, x, y, l);
    y += lineHeight;
  }
  return height;
}

// Computes a * b / c with a 64-bit product, so the multiplication can't overflow. The result -1
// reports a zero divisor or a quotient outside int, but is also a valid quotient.
int MulDiv(int a, int b, int c) {
  if (c == 0) return -1;
  const std::int64_t num = std::int64_t(a) * b;
  const std::int64_t den = c;
  std::int64_t q = num / den, rem = num % den;
  // Round halves away from zero: compare twice the remainder with the divisor.
  const std::int64_t twice = 2 * (rem < 0 ? -rem : rem);
  // The direction comes from the operands' signs because q may be 0: for -1 * 1 / 2, q is 0 and
  // rem is -1, so the result is -1. Likewise 7 * 1 / 2 gives 4.
  if (twice >= (den < 0 ? -den : den)) q += ((num < 0) != (den < 0)) ? -1 : 1;
  if (q > INT32_MAX || q < INT32_MIN) return -1;
  return int(q);
}

// Each side moves, so the width grows by 2 * dx and the height by 2 * dy; negative amounts shrink
// the rectangle.
bool InflateRect(TRect* Rect, int dx, int dy) {
  if (!Rect) return false;
  Rect->Left -= dx;
  Rect->Right += dx;
  Rect->Top -= dy;
  Rect->Bottom += dy;
  return true;
}

bool OffsetRect(TRect* Rect, int dx, int dy) {
  if (!Rect) return false;
  *Rect = Rect->Offset(dx, dy);
  return true;
}

bool IntersectRect(TRect* Dest, const TRect& A, const TRect& B) {
  if (!Dest) return false;
  *Dest = A.Intersect(B);
  return !Dest->IsEmpty();
}

bool UnionRect(TRect* Dest, const TRect& A, const TRect& B) {
  if (!Dest) return false;
  // Empty rectangles are left out so that their coordinates don't stretch the result: an empty one
  // at 0, 0 joined with {10, 10, 20, 20} gives the latter unchanged.
  if (A.IsEmpty()) {
    *Dest = B.IsEmpty() ? TRect{} : B;
  } else if (B.IsEmpty()) {
    *Dest = A;
  } else {
    *Dest = {std::min(A.Left, B.Left), std::min(A.Top, B.Top), std::max(A.Right, B.Right),
             std::max(A.Bottom, B.Bottom)};
  }
  return !Dest->IsEmpty();
}

bool PtInRect(const TRect& Rect, TPoint Point) {
  return Rect.Contains(Point);
}
bool IsRectEmpty(const TRect& Rect) {
  return Rect.IsEmpty();
}

bool SetRect(TRect* Rect, int Left, int Top, int Right, int Bottom) {
  if (!Rect) return false;
  *Rect = {Left, Top, Right, Bottom};
  return true;
}

int SaveDC(HDC DC) {
  return DC ? DC->Save() : 0;
}
bool RestoreDC(HDC DC, int SavedDC) {
  return DC && DC->Restore(SavedDC);
}

bool SetViewportOrgEx(HDC DC, int X, int Y, TPoint* Old) {
  if (!DC) return false;
  const TPoint prev = DC->SetViewportOrg({X, Y});
  // Old is optional and receives the origin that was replaced, which the caller can pass back to
  // undo the move.
  if (Old) *Old = prev;
  return true;
}

bool GetViewportOrgEx(HDC DC, TPoint* Org) {
  if (!DC || !Org) return false;
  *Org = DC->ViewportOrg();
  return true;
}

int IntersectClipRect(HDC DC, int Left, int Top, int Right, int Bottom) {
  if (!DC) return kErrorRegion;
  DC->IntersectClipRect({Left, Top, Right, Bottom});
  // The kind describes the clip left after narrowing, read back from the canvas, not the rectangle
  // passed in.
  return DC->ClipRect().IsEmpty() ? kNullRegion : kSimpleRegion;
}

int GetClipBox(HDC DC, TRect* Rect) {
  if (!DC || !Rect) return kErrorRegion;
  *Rect = DC->ClipRect();
  return Rect->IsEmpty() ? kNullRegion : kSimpleRegion;
}
