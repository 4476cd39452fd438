// ReadRegularFile and ReplaceFile: whole files read and written through POSIX calls, so that
// every failure has the system's reason.
#include "platform/rtl/FileIO.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <new>
#include <random>

namespace {

constexpr const char* kNotRegular = "not a regular file";
constexpr int kMaxLinkHops = 40;  // as the kernel allows when it resolves a path

AnsiString Reason(int error) {
  return std::strerror(error);
}

// "1 GiB", "256 MiB", or the number of bytes.
AnsiString SizeText(std::uint64_t bytes) {
  if (bytes >= (1u << 30) && bytes % (1u << 30) == 0) return IntToStr(bytes >> 30) + " GiB";
  if (bytes >= (1u << 20) && bytes % (1u << 20) == 0) return IntToStr(bytes >> 20) + " MiB";
  return IntToStr(static_cast<long long>(bytes)) + " bytes";
}

// Closes a descriptor on every path out of a scope.
struct FileDescriptor {
  int fd = -1;
  explicit FileDescriptor(int f) : fd(f) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd >= 0) ::close(fd);
  }
  // Closes now; the errno of a failed close, or 0.
  int Close() {
    const int was = fd;
    fd = -1;
    return ::close(was) == 0 ? 0 : errno;
  }
};

AnsiString FolderOf(const AnsiString& path) {
  const size_t slash = path.rfind('/');
  return slash == AnsiString::npos ? AnsiString() : path.substr(0, slash + 1);
}

// --- reading ----------------------------------------------------------------------------------

void CheckRegular(const AnsiString& name, const struct stat& st) {
  if (S_ISDIR(st.st_mode)) RaiseFileOpenError(name, Reason(EISDIR));
  if (!S_ISREG(st.st_mode)) RaiseFileOpenError(name, kNotRegular);
}

[[noreturn]] void RaiseTooLarge(const AnsiString& name, std::uint64_t limit) {
  RaiseFileOpenError(name, "file too large (the limit is " + SizeText(limit) + ")");
}

// --- replacing ---------------------------------------------------------------------------------

// The file a save really writes: symbolic links are followed to their final target (which may
// not exist yet). 0 or the errno.
int ResolveLinks(const AnsiString& name, AnsiString& target) {
  target = name;
  for (int hops = 0;; ++hops) {
    struct stat st {};
    if (::lstat(target.c_str(), &st) != 0) return errno == ENOENT ? 0 : errno;
    if (!S_ISLNK(st.st_mode)) return 0;
    if (hops == kMaxLinkHops) return ELOOP;
    char link[PATH_MAX];
    const ssize_t n = ::readlink(target.c_str(), link, sizeof link);
    if (n < 0) return errno;
    if (static_cast<size_t>(n) >= sizeof link) return ENAMETOOLONG;
    const AnsiString to(link, static_cast<size_t>(n));
    target = to.front() == '/' ? to : FolderOf(target) + to;
  }
}

// Why an existing target must not be replaced, or "" when it may be (or does not exist).
AnsiString RefusalOf(const AnsiString& target, struct stat& st, bool& exists) {
  exists = ::stat(target.c_str(), &st) == 0;
  if (!exists) return errno == ENOENT ? AnsiString() : Reason(errno);
  if (S_ISDIR(st.st_mode)) return Reason(EISDIR);
  if (!S_ISREG(st.st_mode)) return kNotRegular;
  if ((st.st_mode & 0222) == 0) return Reason(EACCES);
  if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) return Reason(errno);
  return AnsiString();
}

// A short random tag; unique names come from trying again when one is taken (O_EXCL).
AnsiString RandomTag() {
  static std::atomic<unsigned long long> counter{0};
  static const unsigned long long seed =
      std::random_device{}() ^
      static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
  std::mt19937_64 mix(seed + counter.fetch_add(1) * 0x9E3779B97F4A7C15ull);
  static const char kChars[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  AnsiString tag;
  for (unsigned long long v = mix(), i = 0; i < 8; ++i, v /= 36) tag += kChars[v % 36];
  return tag;
}

// Creates a new file of a unique name in the target's folder, never through a link. Mode 0666
// lets the umask decide, as for any new file; an existing target's mode is copied later.
int CreateTemporary(const AnsiString& target, AnsiString& tempName, int& error) {
  const AnsiString folder = FolderOf(target);
  // Shortened so that a target name at the length limit still leaves room for the tag.
  const AnsiString base = target.substr(folder.size()).substr(0, 200);
  for (int attempt = 0; attempt < 100; ++attempt) {
    tempName = folder + "." + base + "." + RandomTag() + ".tmp";
    const int fd = ::open(tempName.c_str(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd >= 0 || errno != EEXIST) {
      error = fd >= 0 ? 0 : errno;
      return fd;
    }
  }
  error = EEXIST;
  return -1;
}

// The old file's owner, group and mode on the new one. Where the owner cannot be kept, the
// set-user and set-group bits are dropped: they would otherwise grant our own rights.
void CopyOwnerAndMode(int fd, const struct stat& old) {
  mode_t mode = old.st_mode & 07777;
  if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
    mode &= ~mode_t(06000);
    (void)::fchown(fd, static_cast<uid_t>(-1), old.st_gid);  // our own file, its group if we may
  }
  (void)::fchmod(fd, mode);
}

int WriteAll(int fd, std::string_view bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    done += static_cast<size_t>(n);
  }
  return 0;
}

// Flushes the folder's entry of the renamed file; file systems that cannot flush a folder
// (EINVAL) keep the rename as they do.
int SyncFolder(const AnsiString& target) {
  const AnsiString folder = FolderOf(target);
  FileDescriptor dir{
      ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
  if (dir.fd < 0) return errno;
  if (::fsync(dir.fd) != 0 && errno != EINVAL) return errno;
  return 0;
}

// Writes the new file and renames it over the target; 0 or the errno of the first failure.
int WriteAndRename(const AnsiString& target, const AnsiString& tempName, FileDescriptor& temp,
                   std::string_view bytes) {
  int error = WriteAll(temp.fd, bytes);
  if (error == 0 && ::fsync(temp.fd) != 0) error = errno;
  if (const int closed = temp.Close(); error == 0) error = closed;
  if (error == 0 && ::rename(tempName.c_str(), target.c_str()) != 0) error = errno;
  return error;
}

}  // namespace

void RaiseFileOpenError(const AnsiString& FileName, const AnsiString& Reason) {
  throw EFOpenError("Cannot open file \"" + FileName + "\": " + Reason);
}

void RaiseFileCreateError(const AnsiString& FileName, const AnsiString& Reason) {
  throw EFCreateError("Cannot create file \"" + FileName + "\": " + Reason);
}

void CreateFolders(const AnsiString& FolderName) {
  std::error_code ec;
  std::filesystem::create_directories(FolderName, ec);
  if (ec) throw EFCreateError("Cannot create folder \"" + FolderName + "\": " + ec.message());
}

AnsiString ReadRegularFile(const AnsiString& FileName, std::uint64_t MaxBytes) {
  // A stat before the open keeps devices from being opened at all; the check on the open file
  // settles it.
  struct stat st {};
  if (::stat(FileName.c_str(), &st) != 0) RaiseFileOpenError(FileName, Reason(errno));
  CheckRegular(FileName, st);
  FileDescriptor file{::open(FileName.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
  if (file.fd < 0) RaiseFileOpenError(FileName, Reason(errno));
  if (::fstat(file.fd, &st) != 0) RaiseFileOpenError(FileName, Reason(errno));
  CheckRegular(FileName, st);
  if (static_cast<std::uint64_t>(st.st_size) > MaxBytes) RaiseTooLarge(FileName, MaxBytes);
  AnsiString bytes;
  try {
    bytes.reserve(static_cast<size_t>(st.st_size));
    char buffer[65536];
    for (;;) {
      const ssize_t n = ::read(file.fd, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) RaiseFileOpenError(FileName, Reason(errno));
      if (n == 0) return bytes;
      // The file may grow while it is read.
      if (bytes.size() + static_cast<size_t>(n) > MaxBytes) RaiseTooLarge(FileName, MaxBytes);
      bytes.append(buffer, static_cast<size_t>(n));
    }
  } catch (const std::bad_alloc&) {
    RaiseFileOpenError(FileName, Reason(ENOMEM));
  }
}

void ReplaceFile(const AnsiString& FileName, std::string_view Bytes) {
  if (FileName.empty()) RaiseFileCreateError(FileName, Reason(ENOENT));
  AnsiString target;
  if (const int error = ResolveLinks(FileName, target); error != 0)
    RaiseFileCreateError(FileName, Reason(error));
  struct stat old {};
  bool exists = false;
  if (const AnsiString refusal = RefusalOf(target, old, exists); !refusal.empty())
    RaiseFileCreateError(FileName, refusal);

  AnsiString tempName;
  int error = 0;
  FileDescriptor temp{CreateTemporary(target, tempName, error)};
  if (temp.fd < 0) RaiseFileCreateError(FileName, Reason(error));
  if (exists) CopyOwnerAndMode(temp.fd, old);
  error = WriteAndRename(target, tempName, temp, Bytes);
  if (error != 0) {
    ::unlink(tempName.c_str());
    RaiseFileCreateError(FileName, Reason(error));
  }
  if (const int synced = SyncFolder(target); synced != 0)
    RaiseFileCreateError(FileName, Reason(synced));
}

void ReplaceFile(const AnsiString& FileName, std::span<const std::uint8_t> Bytes) {
  ReplaceFile(FileName,
              std::string_view(reinterpret_cast<const char*>(Bytes.data()), Bytes.size()));
}
