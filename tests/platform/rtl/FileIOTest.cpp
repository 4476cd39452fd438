#include "platform/rtl/FileIO.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/rtl/Classes.h"
#include "tests/support/ExpectThrow.h"
#include "tests/support/FileCases.h"

namespace fs = std::filesystem;

namespace {

struct stat StatOf(const std::string& Path) {
  struct stat st {};
  EXPECT_EQ(::lstat(Path.c_str(), &st), 0) << Path;
  return st;
}

std::unique_ptr<TStringList> ListOf(const char* Line) {
  auto list = std::make_unique<TStringList>();
  list->Add(Line);
  return list;
}

}  // namespace

// Each refused save names the file and the reason and leaves the folder exactly as it was: no
// replaced file, no changed mode, no temporary file, the device still a device.
TEST(FileIO, RefusedSavesTouchNothing) {
  for (const TBadFile& c : BadSaveTargets()) {
    SCOPED_TRACE(c.Case);
    TScratchFolder scratch;
    const std::string name = c.Make(scratch);
    const auto before = scratch.Listing();
    EXPECT_THROW_MESSAGE(ReplaceFile(name, std::string_view("new")), EFCreateError,
                         CreateError(name, c.Reason));
    EXPECT_THROW_MESSAGE(ListOf("new")->SaveToFile(name), EFCreateError,
                         CreateError(name, c.Reason));
    EXPECT_EQ(scratch.Listing(), before);
  }
}

TEST(FileIO, RefusedLoadsNameTheFileAndLeaveTheListAsItWas) {
  for (const TBadFile& c : BadLoadSources()) {
    SCOPED_TRACE(c.Case);
    TScratchFolder scratch;
    const std::string name = c.Make(scratch);
    EXPECT_THROW_MESSAGE(ReadRegularFile(name, 100), EFOpenError, OpenError(name, c.Reason));
    auto list = ListOf("kept");
    EXPECT_THROW_MESSAGE(list->LoadFromFile(name), EFOpenError, OpenError(name, c.Reason));
    EXPECT_EQ(list->Text(), "kept\r\n");
  }
}

TEST(FileIO, LoadsRefuseFilesOverTheirLimit) {
  TScratchFolder scratch;
  const std::string ten = scratch.Path("ten");
  TScratchFolder::Write(ten, "0123456789");
  EXPECT_EQ(ReadRegularFile(ten, 10), "0123456789");
  EXPECT_THROW_MESSAGE(ReadRegularFile(ten, 9), EFOpenError,
                       OpenError(ten, "file too large (the limit is 9 bytes)"));
  // The size is checked before anything is read, so a sparse file costs nothing.
  const std::string huge = SparseFile(scratch, "huge.txt", kMaxTextFileBytes + 1);
  auto list = ListOf("kept");
  EXPECT_THROW_MESSAGE(list->LoadFromFile(huge), EFOpenError,
                       OpenError(huge, "file too large (the limit is 1 GiB)"));
  EXPECT_EQ(list->Text(), "kept\r\n");
}

// The new file keeps the old one's mode, and its owner and group where we may change them.
TEST(FileIO, SaveKeepsModeAndOwner) {
  TScratchFolder scratch;
  const std::string name = scratch.Path("owned.txt");
  TScratchFolder::Write(name, "old");
  ::chmod(name.c_str(), 0640);
  if (::geteuid() == 0) {
    ASSERT_EQ(::chown(name.c_str(), 4321, 4322), 0);
  }
  const struct stat before = StatOf(name);
  ReplaceFile(name, std::string_view("new"));
  const struct stat after = StatOf(name);
  EXPECT_EQ(TScratchFolder::Read(name), "new");
  EXPECT_EQ(after.st_mode, before.st_mode);
  EXPECT_EQ(after.st_uid, before.st_uid);
  EXPECT_EQ(after.st_gid, before.st_gid);
  EXPECT_NE(after.st_ino, before.st_ino);  // a new file took the old one's place
  EXPECT_EQ(scratch.Listing().size(), 1u);
}

// Links are followed to their final target, which is written (or made); the links stay links.
TEST(FileIO, SaveWritesThroughLinks) {
  TScratchFolder scratch;
  fs::create_directory(scratch.Path("real"));
  TScratchFolder::Write(scratch.Path("real/file.txt"), "old");
  fs::create_symlink("real/file.txt", scratch.Path("relative"));
  fs::create_symlink(scratch.Path("relative"), scratch.Path("chain"));
  ReplaceFile(scratch.Path("chain"), std::string_view("through two links"));
  EXPECT_EQ(TScratchFolder::Read(scratch.Path("real/file.txt")), "through two links");
  EXPECT_TRUE(fs::is_symlink(scratch.Path("chain")));
  EXPECT_TRUE(fs::is_symlink(scratch.Path("relative")));

  fs::create_symlink("real/new.txt", scratch.Path("dangling"));
  ReplaceFile(scratch.Path("dangling"), std::string_view("made"));
  EXPECT_EQ(TScratchFolder::Read(scratch.Path("real/new.txt")), "made");
  EXPECT_TRUE(fs::is_symlink(scratch.Path("dangling")));
  EXPECT_EQ(scratch.Listing().size(), 6u);  // nothing else appeared
}

// The temporary file has a name of its own: files and links with the names a save might have
// used stay as they are, and what a link of such a name points to is not written.
TEST(FileIO, SaveLeavesFilesOfLikelyTemporaryNamesAlone) {
  TScratchFolder scratch;
  const std::string name = scratch.Path("pic.bmp");
  TScratchFolder::Write(scratch.Path("pic.bmp.tmp"), "unrelated");
  TScratchFolder::Write(scratch.Path("victim"), "not to be written");
  fs::create_symlink(scratch.Path("victim"), scratch.Path(".pic.bmp.tmp"));
  const auto before = scratch.Listing();
  ReplaceFile(name, std::string_view("picture"));
  auto after = scratch.Listing();
  std::erase_if(after, [](const std::string& line) { return line.rfind("/pic.bmp ", 0) == 0; });
  EXPECT_EQ(after, before);
  EXPECT_EQ(TScratchFolder::Read(name), "picture");
}

namespace {

void WriteProcFile(const char* Path, const std::string& Text) {
  std::ofstream(Path) << Text;
}

// Without the right to mount: a user namespace of our own, where we keep our ids and may.
bool OwnUserNamespace() {
  const uid_t uid = ::geteuid();
  const gid_t gid = ::getegid();
  if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
  WriteProcFile("/proc/self/uid_map", std::to_string(uid) + " " + std::to_string(uid) + " 1");
  WriteProcFile("/proc/self/setgroups", "deny");
  WriteProcFile("/proc/self/gid_map", std::to_string(gid) + " " + std::to_string(gid) + " 1");
  return true;
}

// In a child process with a mount namespace of its own: a 16 KiB file system holding "old",
// and a save of 64 KiB onto it. The child reports the error and what is left, or exits 77 where
// it may not mount.
std::string SaveOntoAFullDisk(const std::string& Folder) {
  int out[2];
  if (::pipe(out) != 0) return "pipe failed";
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(out[0]);
    if (::unshare(CLONE_NEWNS) != 0 && !OwnUserNamespace()) ::_exit(77);
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) ::_exit(77);
    if (::mount("tmpfs", Folder.c_str(), "tmpfs", 0, "size=16k") != 0) ::_exit(77);
    const std::string name = Folder + "/full.txt";
    TScratchFolder::Write(name, "old");
    std::string report;
    try {
      ReplaceFile(name, std::string(65536, 'x'));
      report = "saved";
    } catch (const EFCreateError& e) {
      report = e.Message();
    }
    for (const auto& e : fs::directory_iterator(Folder))
      report += "\n" + e.path().filename().string() + " " + TScratchFolder::Read(e.path());
    (void)!::write(out[1], report.data(), report.size());
    ::_exit(0);
  }
  ::close(out[1]);
  std::string report;
  char buffer[4096];
  for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;) report.append(buffer, n);
  ::close(out[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 77 ? "" : report;
}

}  // namespace

TEST(FileIO, SaveOntoAFullDiskKeepsTheOldFile) {
  TScratchFolder scratch;
  const std::string report = SaveOntoAFullDisk(scratch.Dir().string());
  if (report.empty()) GTEST_SKIP() << "no private mount namespace here";
  EXPECT_EQ(report,
            CreateError(scratch.Path("full.txt"), std::strerror(ENOSPC)) + "\nfull.txt old");
}

// Without the right to create files in the folder; root has that right everywhere.
TEST(FileIO, SaveIntoAFolderWeCannotWriteNamesTheReason) {
  if (::geteuid() == 0) GTEST_SKIP() << "root may write every folder";
  TScratchFolder scratch;
  const std::string name = scratch.Path("file.txt");
  TScratchFolder::Write(name, "old");
  ::chmod(scratch.Dir().c_str(), 0555);
  const auto before = scratch.Listing();
  EXPECT_THROW_MESSAGE(ReplaceFile(name, std::string_view("new")), EFCreateError,
                       CreateError(name, std::strerror(EACCES)));
  EXPECT_EQ(scratch.Listing(), before);
}

TEST(FileIO, CreateFoldersMakesTheMissingOnesOrNamesWhatIsInTheWay) {
  TScratchFolder scratch;
  CreateFolders(scratch.Path("a/b/c"));
  EXPECT_TRUE(fs::is_directory(scratch.Path("a/b/c")));
  CreateFolders(scratch.Path("a/b/c"));  // there already
  TScratchFolder::Write(scratch.Path("file"), "x");
  EXPECT_THROW_MESSAGE(
      CreateFolders(scratch.Path("file/sub")), EFCreateError,
      "Cannot create folder \"" + scratch.Path("file/sub") + "\": " + std::strerror(ENOTDIR));
}
