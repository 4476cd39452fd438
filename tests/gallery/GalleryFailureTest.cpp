// A page whose builder throws: its name and the message on standard error, exit status 1, and
// every other page still written.
#include <filesystem>

#include "tests/support/TestHost.h"
#include "tools/gallery/GalleryProgram.h"

namespace fs = std::filesystem;

using GalleryFailureTest = HostTest;

TEST_F(GalleryFailureTest, ABuilderThatThrowsIsNamedAndTheOtherPagesAreWritten) {
  std::vector<TGalleryPage> pages = GalleryPages();
  constexpr size_t broken = 3;  // the fourth page
  // pages is a local copy, so the throwing builder reaches only this run and GalleryPages() stays
  // as it is for other tests.
  pages[broken].Build = [](TWinControl*) { throw EInvalidOperation("the builder broke down"); };
  const fs::path dir = fs::path(testing::TempDir()) / "gallery-broken";
  // Pictures left from an earlier run would be counted below.
  fs::remove_all(dir);

  // argv takes char*, so the folder name needs a writable string that outlives the call.
  std::string out = dir.string();
  char name[] = "component-gallery", option[] = "--out";
  char* argv[] = {name, option, out.data(), nullptr};
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  const int status = RunComponentGallery(3, argv, pages);
  const std::string printed = testing::internal::GetCapturedStdout();
  const std::string errors = testing::internal::GetCapturedStderr();

  EXPECT_EQ(status, 1);
  // Messages count pages from 1: index 3 is reported as page 4.
  EXPECT_NE(errors.find("page 4 \"" + std::string(pages[broken].Title) + "\""), std::string::npos)
      << errors;
  EXPECT_NE(errors.find("the builder broke down"), std::string::npos) << errors;
  size_t written = 0;
  for (const auto& entry : fs::directory_iterator(dir)) {
    ++written;
    EXPECT_EQ(entry.path().filename().string().find(pages[broken].Slug), std::string::npos);
  }
  // One file fewer than pages, and one printed line for each file: the failed page leaves neither.
  EXPECT_EQ(written, pages.size() - 1);
  EXPECT_EQ(static_cast<size_t>(std::count(printed.begin(), printed.end(), '\n')),
            pages.size() - 1);
}
