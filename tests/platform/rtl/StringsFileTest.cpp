/*
 * Checks how TStringList loads and saves text files, on real files in a temporary folder. Each
 * test gets its own folder from the fixture, prepares files there with plain streams, lets the
 * list do its work and then reads the raw bytes back. Failed loads and saves must raise the right
 * error class with the file name or the system's reason in the message. The tests that count the
 * folder's entries also catch a temporary file left behind by a save.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/rtl/Classes.h"
#include "tests/support/ExpectThrow.h"

namespace fs = std::filesystem;

namespace {

class StringsFile : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/rtl-strings-XXXXXX";
    // mkdtemp writes the final name over the X's, so the pattern has to be a writable array.
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { fs::remove_all(dir_); }

  AnsiString Path(const char* name) const { return (dir_ / name).string(); }

  static void Write(const AnsiString& path, const AnsiString& bytes) {
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // file is complete when the caller goes on.
    std::ofstream(path, std::ios::binary) << bytes;
  }
  static AnsiString Read(const AnsiString& path) {
    std::ifstream in(path, std::ios::binary);
    return AnsiString(std::istreambuf_iterator<char>(in), {});
  }
  int FileCount() const {
    return static_cast<int>(std::distance(fs::directory_iterator(dir_), {}));
  }

  fs::path dir_;
};

}  // namespace

TEST_F(StringsFile, LoadSplitsLinesAndKeepsBytes) {
  // The byte 0 inside would end a C string, so the length comes from sizeof, less the closing 0.
  static const char kIn[] = "dos\r\nunix\nmac\rzero\0byte\r\n\xE4\xFF";
  // All three line endings come back as CR LF, and the last line gains one although it had none in
  // the input.
  static const char kOut[] = "dos\r\nunix\r\nmac\r\nzero\0byte\r\n\xE4\xFF\r\n";
  AnsiString bytes(kIn, sizeof kIn - 1);
  Write(Path("in.txt"), bytes);
  TStringList list;
  list.LoadFromFile(Path("in.txt"));
  ASSERT_EQ(list.Count(), 5);
  EXPECT_EQ(list[0], "dos");
  EXPECT_EQ(list[2], "mac");
  EXPECT_EQ(list[3], AnsiString("zero\0byte", 9));
  EXPECT_EQ(list[4], "\xE4\xFF");
  list.SaveToFile(Path("out.txt"));
  EXPECT_EQ(Read(Path("out.txt")), AnsiString(kOut, sizeof kOut - 1));
}

TEST_F(StringsFile, FailedLoadRaisesOpenErrorAndLeavesTheListUnchanged) {
  TStringList list;
  list.Add("kept");
  // The folder itself is the second name: it exists but cannot be read as a file, so the reason
  // must be EISDIR instead of ENOENT.
  for (AnsiString name : {Path("missing.txt"), dir_.string()}) {
    SCOPED_TRACE(name);
    if (auto e = ExpectThrows<EFOpenError>([&] { list.LoadFromFile(name); })) {
      EXPECT_NE(e->Message().find("\"" + name + "\""), AnsiString::npos) << e->Message();
      const char* reason = std::strerror(name == dir_.string() ? EISDIR : ENOENT);
      EXPECT_NE(e->Message().find(reason), AnsiString::npos) << e->Message();
    }
    EXPECT_EQ(list.Text(), "kept\r\n");
  }
}

TEST_F(StringsFile, SaveIntoAMissingFolderRaisesCreateError) {
  TStringList list;
  list.Add("x");
  AnsiString name = Path("no-such-folder/out.txt");
  if (auto e = ExpectThrows<EFCreateError>([&] { list.SaveToFile(name); })) {
    EXPECT_NE(e->Message().find("\"" + name + "\""), AnsiString::npos) << e->Message();
    EXPECT_NE(e->Message().find(std::strerror(ENOENT)), AnsiString::npos) << e->Message();
  }
}

// A write that fails half-way (here: the file size limit) must leave the old file whole and no
// temporary file behind.
TEST_F(StringsFile, FailedSaveKeepsTheOldFile) {
  AnsiString name = Path("keep.txt");
  Write(name, "old contents\r\n");
  TStringList list;
  list.Add(AnsiString(100000, 'n'));
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  // By default SIGXFSZ ends the process; ignored, it lets the write past the limit fail with
  // EFBIG.
  auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  // Only the soft limit is lowered, so the old value can be set again without privileges.
  small.rlim_cur = 4096;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  // The result is kept until the limit and the signal handler are restored, so the checks run
  // under normal conditions.
  const auto e = ExpectThrows<EFCreateError>([&] { list.SaveToFile(name); });
  ::setrlimit(RLIMIT_FSIZE, &saved);
  ::signal(SIGXFSZ, oldHandler);
  if (e) {
    EXPECT_NE(e->Message().find(std::strerror(EFBIG)), AnsiString::npos) << e->Message();
  }
  EXPECT_EQ(Read(name), "old contents\r\n");
  EXPECT_EQ(FileCount(), 1);
}

TEST_F(StringsFile, SaveReplacesTheTargetOfALinkAndKeepsItsMode) {
  AnsiString target = Path("target.txt"), link = Path("link.txt");
  Write(target, "old\r\n");
  ::chmod(target.c_str(), 0640);
  fs::create_symlink(target, link);
  TStringList list;
  list.Add("new");
  list.SaveToFile(link);
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(Read(target), "new\r\n");
  struct stat st {};
  ASSERT_EQ(::stat(target.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  // The target and the link; a third entry would be a leftover of the save.
  EXPECT_EQ(FileCount(), 2);
}

TEST_F(StringsFile, SaveWorksForNamesAtTheLengthLimit) {
  // 255 bytes is the usual limit for one file name, so a temporary name made by adding to this one
  // would be refused.
  AnsiString name = (dir_ / AnsiString(255, 'n')).string();
  TStringList list;
  list.Add("long");
  list.SaveToFile(name);
  EXPECT_EQ(Read(name), "long\r\n");
  EXPECT_EQ(FileCount(), 1);
}
