// The gallery's command line: what each option sets and what is refused.
#include <gtest/gtest.h>

#include "tests/support/ExpectThrow.h"
#include "tools/gallery/GalleryOptions.h"

namespace {

TGalleryOptions Parse(std::vector<const char*> Args) {
  Args.insert(Args.begin(), "component-gallery");
  return ParseGalleryOptions(static_cast<int>(Args.size()), Args.data(), 13);
}

}  // namespace

TEST(GalleryOptions, WhatEachOptionSets) {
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
