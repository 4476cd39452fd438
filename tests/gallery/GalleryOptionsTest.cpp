// The gallery's command line: what each option sets and what is refused; and the program's
// answers that need no screen.
#include <gtest/gtest.h>

#include "platform/Version.h"
#include "tests/gallery/GalleryRunner.h"
#include "tests/support/ExpectThrow.h"
#include "tools/gallery/GalleryOptions.h"
#include "tools/gallery/GalleryPages.h"

namespace {

// Puts the program's name at argv[0], as main would get it. The 13 is the page count given to the
// parser, so the limits tested here do not move when the gallery gains or loses pages.
TGalleryOptions Parse(std::vector<const char*> Args) {
  Args.insert(Args.begin(), "component-gallery");
  return ParseGalleryOptions(static_cast<int>(Args.size()), Args.data(), 13);
}

}  // namespace

TEST(GalleryOptions, WhatEachOptionSets) {
  // Both ways of giving a value are mixed here: --out takes the next argument, --page the part
  // after '='. 13 is the last page allowed; 14 is refused below.
  TGalleryOptions o = Parse({"--out", "pics", "--page=13", "--backend=x11", "--quit-after=50"});
  EXPECT_EQ(o.OutDir, "pics");
  EXPECT_EQ(o.Page, 13);
  EXPECT_FALSE(o.Tour || o.List || o.Version || o.Help);
  o = Parse({"--tour", "--page", "2"});
  EXPECT_TRUE(o.Tour);
  EXPECT_EQ(o.Page, 2);
  EXPECT_TRUE(Parse({"--list"}).List);
  EXPECT_TRUE(Parse({"--version"}).Version);
  EXPECT_TRUE(Parse({"-h"}).Help);
}

// The cases expect a message that names the argument at fault. 0 and 14 lie just outside 1 to 13,
// and 3x shows that a digit followed by other text is refused, not read as 3.
TEST(GalleryOptions, BadArgumentsAreNamed) {
  const struct {
    std::vector<const char*> Args;
    const char* Message;
  } cases[] = {
      {{"--page", "0"}, "--page needs a page number from 1 to 13, not \"0\""},
      {{"--page=14"}, "--page needs a page number from 1 to 13, not \"14\""},
      {{"--page", "3x"}, "--page needs a page number from 1 to 13, not \"3x\""},
      {{"--page"}, "--page needs a value"},
      {{"--out="}, "--out needs a folder name"},
      {{"--tour=1"}, "--tour takes no value"},
      {{"--backend", "x11"}, "--backend takes its value after '='"},
      {{"--tour", "--out", "x"}, "--tour shows the pages on a screen; leave out --out"},
      {{"pictures"}, "unknown argument \"pictures\""},
  };
  for (const auto& c : cases) EXPECT_THROW_MESSAGE(Parse(c.Args), EGalleryUsage, c.Message);
}

TEST(GalleryProgram, TheAnswersThatNeedNoScreen) {
  const TGalleryRun list = RunGallery({"--list"});
  EXPECT_EQ(list.ExitCode, 0) << list.Err;
  const std::vector<std::string> lines = list.OutLines();
  ASSERT_EQ(lines.size(), GalleryPages().size());
  for (size_t i = 0; i < lines.size(); ++i) {
    // stoi reads the number at the start of the line and stops at the first character that is no
    // digit, so slug and title may follow it.
    EXPECT_EQ(std::stoi(lines[i]), static_cast<int>(i + 1)) << lines[i];
    EXPECT_NE(lines[i].find(GalleryPages()[i].Slug), std::string::npos) << lines[i];
    EXPECT_NE(lines[i].find(GalleryPages()[i].Title), std::string::npos) << lines[i];
  }
  const TGalleryRun help = RunGallery({"--help"});
  EXPECT_EQ(help.ExitCode, 0);
  EXPECT_EQ(help.Out, kGalleryUsage);
  const TGalleryRun version = RunGallery({"--version"});
  EXPECT_EQ(version.ExitCode, 0);
  EXPECT_EQ(version.Out,
            std::string("component-gallery (Trevalo) ") + TREVALO_VERSION_STRING + "\n");
}

// RunGallery without a Display argument removes DISPLAY from the child's environment, so the
// second case behaves alike on a desktop and on a machine without a screen.
TEST(GalleryProgram, RefusalsEndWithStatusTwo) {
  const TGalleryRun unknown = RunGallery({"--pages", "3"});
  // Status 2 marks a refusal; a page whose builder throws gives 1 instead.
  EXPECT_EQ(unknown.ExitCode, 2);
  EXPECT_NE(unknown.Err.find("unknown argument \"--pages\""), std::string::npos) << unknown.Err;
  EXPECT_NE(unknown.Err.find("usage: component-gallery"), std::string::npos) << unknown.Err;
  // Without a display and without --out there is nothing to show the pages on.
  const TGalleryRun screenless = RunGallery({"--page", "3"});
  EXPECT_EQ(screenless.ExitCode, 2);
  EXPECT_NE(screenless.Err.find("--out DIR"), std::string::npos) << screenless.Err;
  EXPECT_EQ(screenless.Out, "");
}
