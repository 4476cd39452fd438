#include "components/hex_log_panel/HexLogRuler.h"

#include <gtest/gtest.h>

namespace {

AnsiString Repeat(const AnsiString& piece, int times) {
  AnsiString s;
  for (int i = 0; i < times; ++i) s += piece;
  return s;
}

AnsiString Sp(int n) {
  return AnsiString(static_cast<std::size_t>(n), ' ');
}

// The numbers from 10 up to Last, each after Gap spaces up to 100 and Gap - 1 after it.
AnsiString Numbers(int gap, int last) {
  AnsiString s;
  for (int n = 10; n <= last; n += 10) s += Sp(n <= 100 ? gap : gap - 1) + IntToStr(n);
  return s;
}

const AnsiString kFirstHexPiece = "| .  .  .  .  |  .  .  .  .  |";
const AnsiString kHexPiece = "  .  .  .  .  |  .  .  .  .  |";

TEST(HexLogRuler, BothLinesCharacterForCharacter) {
  struct Case {
    bool hex;
    int width, maxChars;
    AnsiString numbers, marks;
  } cases[] = {
      {false, 20, 100, Sp(20) + "0" + Numbers(8, 100), Sp(20) + "|" + Repeat("....|....|", 10)},
      {false, 20, 150, Sp(20) + "0" + Numbers(8, 150), Sp(20) + "|" + Repeat("....|....|", 15)},
      {false, 0, 10, "0        10", "|....|....|"},
      {false, 100, 70, Sp(100) + "0" + Numbers(8, 70), Sp(100) + "|" + Repeat("....|....|", 7)},
      {true, 20, 100, Sp(20) + "0" + Sp(27) + "10" + Numbers(28, 100).substr(30),
       Sp(20) + kFirstHexPiece + Repeat(kHexPiece, 9)},
      {true, 20, 150, Sp(20) + "0" + Sp(27) + "10" + Numbers(28, 150).substr(30),
       Sp(20) + kFirstHexPiece + Repeat(kHexPiece, 14)},
      // M + W above 170: the marks stop after M - W = 125 bytes (13 pieces).
      {true, 25, 150, Sp(25) + "0" + Sp(27) + "10" + Numbers(28, 150).substr(30),
       Sp(25) + kFirstHexPiece + Repeat(kHexPiece, 12)},
      // The marks stop after 65 bytes (7 pieces), while the numbers stay over their bytes.
      {true, 55, 120, Sp(55) + "0" + Sp(27) + "10" + Numbers(28, 120).substr(30),
       Sp(55) + kFirstHexPiece + Repeat(kHexPiece, 6)},
      {true, 0, 10, "0" + Sp(27) + "10", kFirstHexPiece},
  };
  for (const Case& c : cases) {
    const THexRulerLines ruler =
        c.hex ? HexViewRuler(c.width, c.maxChars) : TextViewRuler(c.width, c.maxChars);
    EXPECT_EQ(ruler.Numbers, c.numbers) << c.hex << " " << c.width << " " << c.maxChars;
    EXPECT_EQ(ruler.Marks, c.marks) << c.hex << " " << c.width << " " << c.maxChars;
  }
}

// The columns the numbers and marks stand in, measured against the lines they head: in the
// text view column W + k is data character k (from 1), in the hex view the second digit of
// byte b (from 0) is column W + 2 + 3 b.
TEST(HexLogRuler, NumbersStandOverTheirCells) {
  for (int width : {0, 20, 55}) {
    const THexRulerLines text = TextViewRuler(width, 150);
    const THexRulerLines hex = HexViewRuler(width, 120);
    for (int n = 10; n <= 150; n += 10) {
      const std::size_t last = static_cast<std::size_t>(width + n + (n >= 100 ? 1 : 0));
      EXPECT_EQ(text.Numbers.substr(last + 1 - IntToStr(n).size(), IntToStr(n).size()),
                IntToStr(n));
      EXPECT_EQ(text.Marks[static_cast<std::size_t>(width + n)], '|');
      EXPECT_EQ(text.Marks[static_cast<std::size_t>(width + n - 5)], '|');
    }
    for (int n = 10; n <= 120; n += 10) {
      const std::size_t digit = static_cast<std::size_t>(width + 2 + 3 * (n - 1));
      const std::size_t last = digit + (n >= 100 ? 1 : 0);
      EXPECT_EQ(hex.Numbers.substr(last + 1 - IntToStr(n).size(), IntToStr(n).size()), IntToStr(n))
          << width << " " << n;
    }
  }
}

}  // namespace
