// The display-free parts of the X11 backend: text conversions, the key mapping, shape clipping
// and the desktop opener (run against a stand-in program that records its arguments).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/backend/VirtualKeys.h"
#include "platform/backend/x11/Cp1252.h"
#include "platform/backend/x11/DesktopOpener.h"
#include "platform/backend/x11/KeyMap.h"
#include "platform/backend/x11/ShapeClip.h"

#include <X11/keysym.h>

namespace backend::x11 {
namespace {

// The 256 byte values include the five that CP1252 leaves unassigned, such as 0x81; those need a
// reversible UTF-8 form too.
TEST(Cp1252, EveryByteSurvivesUtf8) {
  std::string all;
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
  // The zero byte goes last: a conversion that stopped at a terminator would return 255 bytes and
  // fail.
  all += '\0';
  EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
}

TEST(Cp1252, ConvertsToTheExchangeEncodings) {
  struct Case {
    std::string cp1252, utf8, latin1;
  } cases[] = {
      {"plain", "plain", "plain"},
      {"caf\xE9", "caf\xC3\xA9", "caf\xE9"},
      {"\x80 5", "\xE2\x82\xAC 5", "? 5"},
      {"\x93q\x94 \x96", "\xE2\x80\x9Cq\xE2\x80\x9D \xE2\x80\x93", "?q? ?"},
      {"\x8A\x9F", "\xC5\xA0\xC5\xB8", "??"},
  };
  // Latin-1 has no printable characters at 0x80 to 0x9F, so the euro sign, 0x80 in CP1252 and
  // three bytes in UTF-8, becomes one '?' there.
  for (const Case& c : cases) {
    EXPECT_EQ(Cp1252ToUtf8(c.cp1252), c.utf8) << c.cp1252;
    EXPECT_EQ(Utf8ToCp1252(c.utf8), c.cp1252) << c.cp1252;
    EXPECT_EQ(Cp1252ToLatin1(c.cp1252), c.latin1) << c.cp1252;
  }
}

TEST(Cp1252, ForeignAndMalformedInputBecomesQuestionMarks) {
  // One question mark stands for a whole bad sequence: a character outside CP1252, a lead byte
  // without its continuation, an invalid byte, an encoded surrogate, an overlong zero. The bars
  // show where decoding resumes: the lone C3 must not swallow the one after it.
  EXPECT_EQ(Utf8ToCp1252("\xE4\xB8\xAD|\xC3|\xFF|\xED\xA0\x80|\xC0\x80"), "?|?|?|?|?");
  EXPECT_EQ(Latin1ToCp1252("\x80\x9F\xA0\xFF"), "??\xA0\xFF");
}

TEST(KeyMap, VirtualKeys) {
  const std::pair<unsigned long, int> cases[] = {
      {XK_Left, VK_LEFT},
      {XK_Up, VK_UP},
      {XK_Right, VK_RIGHT},
      {XK_Down, VK_DOWN},
      {XK_Escape, VK_ESCAPE},
      {XK_Return, VK_RETURN},
      {XK_KP_Enter, 13},
      {XK_equal, 187},
      {XK_minus, 189},
      {XK_a, 'A'},
      {XK_Z, 'Z'},
      {XK_0, '0'},
      {XK_9, '9'},
      {XK_F1, 112},
      {XK_F12, 123},
      {XK_KP_0, 96},
      {XK_KP_Add, 107},
      {XK_KP_Subtract, 109},
      {XK_Shift_L, 16},
      {XK_Control_R, 17},
      {XK_Alt_L, 18},
      {XK_BackSpace, 8},
      {XK_Tab, 9},
      {XK_Delete, 46},
      {XK_Home, 36},
      {XK_KP_Home, 36},
      {XK_space, 32},
      {XK_comma, 188},
      {XK_period, 190},
      {XK_adiaeresis, 0},
  };
  // Letters of either case give the upper-case code, and 0 means that the keysym has no virtual
  // key.
  for (const auto& [sym, vk] : cases) EXPECT_EQ(VirtualKeyFromKeysym(sym), vk) << sym;
}

TEST(KeyMap, TypedCharacters) {
  const std::pair<unsigned long, int> cases[] = {
      {XK_a, 'a'},
      {XK_A, 'A'},
      {XK_exclam, '!'},
      {XK_eacute, 0xE9},
      {XK_Return, 13},
      {XK_Escape, 27},
      {XK_BackSpace, 8},
      {XK_KP_5, '5'},
      {XK_Left, -1},
      {XK_Delete, -1},
      {XK_F1, -1},
      {XK_EuroSign, 0x80},
      {0x1000152, 0x8C} /* Unicode OE */,
      {0x1004E2D, -1} /* CJK */,
  };
  // -1 means that the key types nothing. Keysyms from 0x1000000 up carry a Unicode value:
  // 0x1000152 is U+0152, which CP1252 has at 0x8C, while U+4E2D has no place there.
  for (const auto& [sym, ch] : cases) EXPECT_EQ(CharFromKeysym(sym), ch) << sym;
}

TEST(ShapeClip, CutsToTheWindowAndKeepsBandOrder) {
  const ClippedShape c = ClipShape(
      {{-70000, -5, 10, 3}, {20, -5, 90000, 3}, {0, 3, 5, 4}, {-9, 10, -1, 12}, {5, 99, 9, 200}},
      50, 100);
  // Right and bottom edges are exclusive, so -70000 becomes 0, 90000 becomes 50 and the last box
  // keeps just row 99. The fourth box ends at x = -1, left of the window, and drops out.
  const std::vector<Box> want = {{0, 0, 10, 3}, {20, 0, 50, 3}, {0, 3, 5, 4}, {5, 99, 9, 100}};
  EXPECT_EQ(c.boxes, want);
  EXPECT_TRUE(c.banded);
  EXPECT_TRUE(ClipShape({}, 10, 10).boxes.empty());
  EXPECT_FALSE(ClipShape({{0, 5, 2, 6}, {0, 0, 2, 1}}, 10, 10).banded);
  EXPECT_FALSE(ClipShape({{0, 0, 5, 2}, {3, 0, 8, 2}}, 10, 10).banded);  // overlapping
}

// What a new shape shows beyond the old one, as one box that the server's exposure fits in.
TEST(ShapeClip, RevealedBoundsCoverWhatTheNewShapeAdds) {
  struct Case {
    const char* what;
    std::vector<Box> before, after;
    Box want;
  };
  const Case cases[] = {
      {"shrinking reveals nothing", {{0, 0, 10, 10}}, {{2, 2, 8, 3}, {2, 3, 8, 8}}, {}},
      {"growing rows", {{4, 0, 6, 1}, {3, 1, 7, 2}}, {{3, 0, 7, 1}, {3, 1, 7, 2}}, {3, 0, 7, 1}},
      {"a new band below", {{0, 0, 10, 2}}, {{0, 0, 10, 2}, {1, 5, 3, 6}}, {1, 5, 3, 6}},
      {"a box split over two old ones counts whole",
       {{0, 0, 5, 1}, {5, 0, 9, 1}},
       {{2, 0, 7, 1}},
       {2, 0, 7, 1}},
      {"from nothing", {}, {{1, 1, 2, 2}, {4, 3, 6, 4}}, {1, 1, 6, 4}},
      {"out of band order counts all", {{0, 5, 9, 6}, {0, 0, 9, 1}}, {{1, 0, 2, 1}}, {1, 0, 2, 1}},
  };
  for (const Case& c : cases) {
    // A new box inside a single old one adds nothing; otherwise all of it counts. In the growing
    // rows {3, 0, 7, 1} sticks out of {4, 0, 6, 1} and counts, while {3, 1, 7, 2} was there
    // before. With the old shape out of band order even a covered box counts.
    EXPECT_EQ(RevealedBounds(ClipShape(c.before, 20, 20), ClipShape(c.after, 20, 20)), c.want)
        << c.what;
  }
}

// A stand-in opener that appends each argument it gets, one per line, to a file.
class DesktopOpenerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's directory.
    FDir = std::filesystem::temp_directory_path() / ("opener-" + std::to_string(getpid()));
    std::filesystem::create_directories(FDir);
    FScript = (FDir / "opener").string();
    // The temporary stream closes the script at the end of this statement; Linux refuses to
    // execute a file that is still open for writing.
    std::ofstream(FScript) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> \"" +
                                  (FDir / "log").string() + "\"; done\n";
    chmod(FScript.c_str(), 0700);
  }
  void TearDown() override { std::filesystem::remove_all(FDir); }
  // Reaps until no opener is left, so the log is complete when it is read. If no opener ran there
  // is no log file, and the result is an empty string.
  std::string Log(DesktopOpener& opener) {
    while (opener.Running() > 0) {
      usleep(1000);
      opener.Reap();
    }
    std::ifstream in(FDir / "log");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::filesystem::path FDir;
  std::string FScript;
};

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST_F(DesktopOpenerTest, HandsTheTargetOverAsOneArgument) {
  DesktopOpener opener(FScript);
  const std::string marker = (FDir / "ran").string();
  // A shell that parsed this text would run touch and create the marker file; passed as a plain
  // argument it reaches the script unchanged.
  const std::string tricky = "www.example.com/a b;$(touch " + marker + ")|`touch " + marker + "`";
  EXPECT_TRUE(opener.Open(tricky));
  EXPECT_TRUE(opener.Open(" x "));
  EXPECT_TRUE(opener.Open("C:\\caf\xE9 \x80.txt"));
  // The three openers run at the same time, so their lines may land in any order.
  EXPECT_THAT(
      SplitLines(Log(opener)),
      testing::UnorderedElementsAre("http://" + tricky, " x ", "C:\\caf\xC3\xA9 \xE2\x82\xAC.txt"));
  // This check has to follow Log(), which waits for the openers to end.
  EXPECT_FALSE(std::filesystem::exists(marker));
}

TEST_F(DesktopOpenerTest, RefusesOptionsAndControlCharacters) {
  DesktopOpener opener(FScript);
  for (const char* bad : {"-x", "--help", "a\nb", "a\tb", "\x7F", ""}) {
    testing::internal::CaptureStderr();
    EXPECT_FALSE(opener.Open(bad)) << bad;
    const std::string err = testing::internal::GetCapturedStderr();
    // Exactly one newline, also for "a\nb": echoing that target raw would make it two.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  }
  EXPECT_EQ(opener.Running(), 0u);
  EXPECT_EQ(Log(opener), "");
}

TEST_F(DesktopOpenerTest, MissingOpenerWritesOneLine) {
  DesktopOpener opener((FDir / "no-such-opener").string());
  testing::internal::CaptureStderr();
  // Open() itself has to report that the program could not be started, not a later Reap().
  EXPECT_FALSE(opener.Open("http://example.com"));
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("no-such-opener"), std::string::npos);
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
}

TEST(DesktopOpener, WwwPrefixIsExact) {
  EXPECT_EQ(DesktopOpener::Argument("www.a.de"), "http://www.a.de");
  EXPECT_EQ(DesktopOpener::Argument("http://www.a.de"), "http://www.a.de");
  EXPECT_EQ(DesktopOpener::Argument(" www.a.de"), " www.a.de");
  EXPECT_EQ(DesktopOpener::Argument("wwwa.de"), "wwwa.de");
}

}  // namespace
}  // namespace backend::x11
