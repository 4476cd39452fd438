#include "components/hex_log_panel/HexLogRuler.h"

#include <algorithm>

namespace {

AnsiString Spaces(int count) {
  return AnsiString(static_cast<std::size_t>(std::max(count, 0)), ' ');
}

// W spaces, "0", then the numbers 10, 20 ... of every tenth cell below MaxChars, each after Gap
// spaces (the first after FirstGap): two-digit numbers end over their cell, and from 110 on one
// space less centres the three digits on it.
AnsiString NumbersLine(int prefixWidth, int maxChars, int firstGap, int gap) {
  AnsiString line = Spaces(prefixWidth) + "0";
  for (int j = 0; j < maxChars && j < 100; j += 10)
    line += Spaces(j == 0 ? firstGap : gap) + IntToStr(j + 10);
  for (int j = 100; j < maxChars; j += 10) line += Spaces(gap - 1) + IntToStr(j + 10);
  return line;
}

}  // namespace

THexRulerLines TextViewRuler(int PrefixWidth, int MaxChars) {
  THexRulerLines ruler;
  ruler.Numbers = NumbersLine(PrefixWidth, MaxChars, 8, 8);
  ruler.Marks = Spaces(PrefixWidth) + "|";
  for (int k = 0; k < MaxChars; k += 10) ruler.Marks += "....|....|";
  return ruler;
}

THexRulerLines HexViewRuler(int PrefixWidth, int MaxChars) {
  THexRulerLines ruler;
  // The "0" takes the first column of the first 30-column piece.
  ruler.Numbers = NumbersLine(PrefixWidth, MaxChars, 27, 28);
  const int marked = MaxChars + PrefixWidth > 170 ? MaxChars - PrefixWidth : MaxChars;
  ruler.Marks = Spaces(PrefixWidth);
  for (int k = 0; k < marked; k += 10)
    ruler.Marks += k == 0 ? "| .  .  .  .  |  .  .  .  .  |" : "  .  .  .  .  |  .  .  .  .  |";
  return ruler;
}
