// Bad files for the tables of every loader and saver: a scratch folder, the targets a save must
// refuse and the sources a load must refuse (each made in the folder, with the reason the error
// gives), and a listing of the folder that shows what a failed call left on disk.
//
//   for (const TBadFile& c : BadSaveTargets()) {
//     SCOPED_TRACE(c.Case);
//     TScratchFolder scratch;  // a fresh folder per case
//     const std::string name = c.Make(scratch);
//     const auto before = scratch.Listing();
//     EXPECT_THROW_MESSAGE(Save(name), EFCreateError, CreateError(name, c.Reason));
//     EXPECT_EQ(scratch.Listing(), before);
//   }
//
// Header only, so that the rooms tested on their own (trevalo_test ... ALONE) can use it.
#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

// A fresh folder below testing::TempDir(), removed with everything in it at the end.
class TScratchFolder {
 public:
  TScratchFolder() {
    std::string pattern = ::testing::TempDir() + "scratch-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "mkdtemp: " << std::strerror(errno);
    FDir = pattern;
  }
  ~TScratchFolder() {
    std::error_code ec;
    std::filesystem::permissions(FDir, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(FDir, ec);
  }
  TScratchFolder(const TScratchFolder&) = delete;
  TScratchFolder& operator=(const TScratchFolder&) = delete;

  std::string Path(const std::string& Name) const { return (FDir / Name).string(); }
  const std::filesystem::path& Dir() const { return FDir; }

  static void Write(const std::string& Path, const std::string& Bytes) {
    std::ofstream(Path, std::ios::binary) << Bytes;
  }
  static std::string Read(const std::string& Path) {
    std::ifstream in(Path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  // Every entry of the folder and its sub-folders, sorted: name, kind, mode and owner, and the
  // contents of regular files or the target of links.
  std::vector<std::string> Listing() const {
    std::vector<std::string> lines;
    for (const auto& e : std::filesystem::recursive_directory_iterator(FDir)) {
      struct stat st {};
      const std::string path = e.path().string();
      if (::lstat(path.c_str(), &st) != 0) continue;
      std::string line = path.substr(FDir.string().size()) + " mode " + std::to_string(st.st_mode) +
                         " owner " + std::to_string(st.st_uid) + ":" + std::to_string(st.st_gid);
      if (S_ISREG(st.st_mode)) line += " holds \"" + Read(path) + "\"";
      if (S_ISLNK(st.st_mode)) line += " -> " + std::filesystem::read_symlink(e.path()).string();
      lines.push_back(line);
    }
    std::sort(lines.begin(), lines.end());
    return lines;
  }

 private:
  std::filesystem::path FDir;
};

// One bad file: Make builds it in the folder and returns the name to call with; Reason is what
// the error says after the file's name.
struct TBadFile {
  const char* Case;
  std::function<std::string(TScratchFolder&)> Make;
  std::string Reason;
};

inline std::string OpenError(const std::string& Name, const std::string& Reason) {
  return "Cannot open file \"" + Name + "\": " + Reason;
}
inline std::string CreateError(const std::string& Name, const std::string& Reason) {
  return "Cannot create file \"" + Name + "\": " + Reason;
}

namespace file_cases {

inline std::string Fifo(TScratchFolder& S, const std::string& Name) {
  const std::string path = S.Path(Name);
  if (::mkfifo(path.c_str(), 0644) != 0) ADD_FAILURE() << "mkfifo: " << std::strerror(errno);
  return path;
}

inline std::string Link(TScratchFolder& S, const std::string& Name, const std::string& To) {
  std::filesystem::create_symlink(To, S.Path(Name));
  return S.Path(Name);
}

// A character device like /dev/null, made in the folder so that a fault cannot break the real
// one; "" where devices cannot be made (no privilege).
inline std::string NullDevice(TScratchFolder& S) {
  const std::string path = S.Path("null");
  return ::mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0 ? path : "";
}

}  // namespace file_cases

// Targets that a save refuses before it touches anything. The device row is left out where no
// device can be made.
inline std::vector<TBadFile> BadSaveTargets() {
  using namespace file_cases;
  std::vector<TBadFile> cases = {
      {"read-only file",
       [](TScratchFolder& S) {
         const std::string path = S.Path("read-only.txt");
         TScratchFolder::Write(path, "old");
         ::chmod(path.c_str(), 0444);
         return path;
       },
       std::strerror(EACCES)},
      {"FIFO", [](TScratchFolder& S) { return Fifo(S, "fifo"); }, "not a regular file"},
      {"folder",
       [](TScratchFolder& S) {
         std::filesystem::create_directory(S.Path("folder"));
         return S.Path("folder");
       },
       std::strerror(EISDIR)},
      {"missing folder", [](TScratchFolder& S) { return S.Path("missing/file"); },
       std::strerror(ENOENT)},
      {"link to a FIFO", [](TScratchFolder& S) { return Link(S, "to-fifo", Fifo(S, "fifo")); },
       "not a regular file"},
      {"link loop",
       [](TScratchFolder& S) {
         Link(S, "loop-b", S.Path("loop-a"));
         return Link(S, "loop-a", S.Path("loop-b"));
       },
       std::strerror(ELOOP)},
      {"empty name", [](TScratchFolder&) { return std::string(); }, std::strerror(ENOENT)},
  };
  TScratchFolder probe;
  if (!file_cases::NullDevice(probe).empty()) {
    cases.push_back({"character device", [](TScratchFolder& S) { return NullDevice(S); },
                     "not a regular file"});
    cases.push_back({"link to a character device",
                     [](TScratchFolder& S) { return Link(S, "to-null", NullDevice(S)); },
                     "not a regular file"});
  }
  return cases;
}

// Sources that a load refuses without blocking; a FIFO without a writer would block a reader
// that opened it for ever.
inline std::vector<TBadFile> BadLoadSources() {
  using namespace file_cases;
  return {
      {"missing file", [](TScratchFolder& S) { return S.Path("missing"); }, std::strerror(ENOENT)},
      {"folder", [](TScratchFolder& S) { return S.Dir().string(); }, std::strerror(EISDIR)},
      {"FIFO without a writer", [](TScratchFolder& S) { return Fifo(S, "fifo"); },
       "not a regular file"},
      {"endless device", [](TScratchFolder& S) { return Link(S, "zero", "/dev/zero"); },
       "not a regular file"},
      {"link loop", [](TScratchFolder& S) { return Link(S, "loop", S.Path("loop")); },
       std::strerror(ELOOP)},
      {"empty name", [](TScratchFolder&) { return std::string(); }, std::strerror(ENOENT)},
  };
}

// While it lives, writes past Bytes fail with EFBIG (and no SIGXFSZ ends the program).
class TFileSizeLimit {
 public:
  explicit TFileSizeLimit(rlim_t Bytes) {
    ::getrlimit(RLIMIT_FSIZE, &FSaved);
    FOldHandler = ::signal(SIGXFSZ, SIG_IGN);
    rlimit small = FSaved;
    small.rlim_cur = Bytes;
    if (::setrlimit(RLIMIT_FSIZE, &small) != 0)
      ADD_FAILURE() << "setrlimit: " << std::strerror(errno);
  }
  ~TFileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &FSaved);
    ::signal(SIGXFSZ, FOldHandler);
  }
  TFileSizeLimit(const TFileSizeLimit&) = delete;
  TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;

 private:
  rlimit FSaved{};
  void (*FOldHandler)(int) = nullptr;
};

// A sparse file of Size bytes (no disk space taken), for the size limits of the loaders.
inline std::string SparseFile(TScratchFolder& S, const std::string& Name, std::uint64_t Size) {
  const std::string path = S.Path(Name);
  TScratchFolder::Write(path, "");
  if (::truncate(path.c_str(), static_cast<off_t>(Size)) != 0)
    ADD_FAILURE() << "truncate: " << std::strerror(errno);
  return path;
}
