// The gallery's headless pictures, from the real program: every page once, alike on every run,
// one page alone, and the folder errors.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "platform/graphics/Png.h"
#include "tests/gallery/GalleryRunner.h"
#include "tools/gallery/GalleryForm.h"
#include "tools/gallery/GalleryPages.h"

namespace fs = std::filesystem;

namespace {

// Only clears the path and leaves the making of the folder to the caller or the program;
// remove_all does not mind a path that does not exist.
fs::path FreshFolder(const std::string& Name) {
  const fs::path dir = fs::path(testing::TempDir()) / Name;
  fs::remove_all(dir);
  return dir;
}

std::string Bytes(const fs::path& File) {
  std::ifstream in(File, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Index counts from 0, the file name from 1: index 2 gives a name starting with 03-. The path is
// absolute because it is compared with the lines the program prints.
fs::path PictureOf(const fs::path& Dir, size_t Index) {
  char number[8];
  std::snprintf(number, sizeof number, "%02zu-", Index + 1);
  return fs::absolute(Dir / (number + std::string(GalleryPages()[Index].Slug) + ".png"));
}

// The pictures a run printed, checked one by one: the expected file of each page in order, a
// PNG of the gallery's size that is not of one colour.
std::vector<std::string> CheckedPictures(const TGalleryRun& Run, const fs::path& Dir) {
  EXPECT_EQ(Run.ExitCode, 0) << Run.Err;
  const std::vector<std::string> lines = Run.OutLines();
  EXPECT_EQ(lines.size(), GalleryPages().size());
  std::vector<std::string> contents;
  // The size check above does not stop the test, so the loop is bounded by both lists to keep the
  // indexing inside them.
  for (size_t i = 0; i < lines.size() && i < GalleryPages().size(); ++i) {
    EXPECT_EQ(fs::path(lines[i]), PictureOf(Dir, i));
    TBitmap picture;
    LoadPng(picture, lines[i]);
    EXPECT_EQ(picture.Width(), TGalleryForm::kWidth) << lines[i];
    EXPECT_EQ(picture.Height(), TGalleryForm::kHeight) << lines[i];
    // Samples every seventh pixel of every seventh row, without the top byte, and stops after the
    // row in which a second colour turns up.
    std::set<std::uint32_t> colours;
    for (int y = 0; y < picture.Height() && colours.size() < 2; y += 7)
      for (int x = 0; x < picture.Width(); x += 7)
        colours.insert(picture.ScanLine(y)[x] & 0xFFFFFF);
    EXPECT_GT(colours.size(), 1u) << lines[i] << " is of one colour";
    contents.push_back(Bytes(lines[i]));
  }
  return contents;
}

}  // namespace

TEST(GalleryPictures, EveryPageOnceNoTwoAlikeAndTheSameBytesOnEveryRun) {
  const fs::path first = FreshFolder("gallery-first"), second = FreshFolder("gallery-second");
  const std::vector<std::string> a = CheckedPictures(RunGallery({"--out", first.string()}), first);
  const std::vector<std::string> b =
      CheckedPictures(RunGallery({"--out=" + second.string()}), second);
  EXPECT_EQ(std::set<std::string>(a.begin(), a.end()).size(), a.size()) << "two pages alike";
  ASSERT_EQ(a.size(), b.size());
  // EXPECT_TRUE on the comparison makes a mismatch print the path, not the bytes of two PNGs.
  for (size_t i = 0; i < a.size(); ++i) EXPECT_TRUE(a[i] == b[i]) << PictureOf(first, i);
}

TEST(GalleryPictures, OnePageAlone) {
  const fs::path dir = FreshFolder("gallery-one");
  // Page 10, or the last page if there are fewer. The picture keeps its page number in its name,
  // 10- and not 01-, although it is the only one.
  const size_t page = std::min<size_t>(10, GalleryPages().size());
  const TGalleryRun run = RunGallery({"--out", dir.string(), "--page", std::to_string(page)});
  EXPECT_EQ(run.ExitCode, 0) << run.Err;
  EXPECT_EQ(run.OutLines(), std::vector<std::string>{PictureOf(dir, page - 1).string()});
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

TEST(GalleryPictures, AFolderThatCannotBeMadeIsNamed) {
  const fs::path file = FreshFolder("gallery-a-file");
  // The temporary stream closes at the end of this statement, so a regular file stands in the way
  // before the program tries to make a folder below it.
  std::ofstream(file) << "not a folder";
  const std::string dir = (file / "pictures").string();
  const TGalleryRun run = RunGallery({"--out", dir});
  EXPECT_EQ(run.ExitCode, 2);
  EXPECT_NE(run.Err.find(dir), std::string::npos) << run.Err;
  EXPECT_EQ(run.Out, "");
}
