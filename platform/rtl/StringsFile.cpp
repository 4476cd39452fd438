// TStrings::LoadFromFile and TStrings::SaveToFile.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "platform/rtl/StringList.h"

namespace {

AnsiString Reason(int error) {
  return std::strerror(error);
}

[[noreturn]] void RaiseOpenError(const AnsiString& name, int error) {
  throw EFOpenError("Cannot open file \"" + name + "\". " + Reason(error));
}

[[noreturn]] void RaiseCreateError(const AnsiString& name, int error) {
  throw EFCreateError("Cannot create file \"" + name + "\". " + Reason(error));
}

// Closes a descriptor on every path out of a scope.
struct FileDescriptor {
  int fd = -1;
  ~FileDescriptor() {
    if (fd >= 0) ::close(fd);
  }
};

// Reads the whole file; returns the errno of the first failure, or 0.
int ReadWholeFile(const AnsiString& name, AnsiString& bytes) {
  FileDescriptor file{::open(name.c_str(), O_RDONLY | O_CLOEXEC)};
  if (file.fd < 0) return errno;
  struct stat st {};
  if (::fstat(file.fd, &st) != 0) return errno;
  if (S_ISDIR(st.st_mode)) return EISDIR;
  char buffer[65536];
  for (;;) {
    ssize_t n = ::read(file.fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return 0;
    bytes.append(buffer, static_cast<size_t>(n));
  }
}

int WriteAll(int fd, const AnsiString& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    done += static_cast<size_t>(n);
  }
  return 0;
}

// The file a save really replaces: a symbolic link is followed, so the link stays a link and
// the temporary file goes next to its target.
AnsiString ResolveTarget(const AnsiString& name) {
  struct stat st {};
  if (::lstat(name.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return name;
  char* real = ::realpath(name.c_str(), nullptr);
  if (real == nullptr) return name;
  AnsiString resolved = real;
  std::free(real);
  return resolved;
}

AnsiString FolderOf(const AnsiString& path) {
  size_t slash = path.rfind('/');
  if (slash == AnsiString::npos) return AnsiString();
  return path.substr(0, slash + 1);
}

// Creates a new, uniquely named file in the target's folder. Mode 0666 lets the umask decide,
// as for any new file; an existing target's permissions are copied by the caller.
int CreateTemporary(const AnsiString& target, AnsiString& tempName, int& error) {
  static std::atomic<unsigned> counter{0};
  // Shortened so that a target name near the length limit still leaves room for the suffix.
  AnsiString base = target.substr(FolderOf(target).size()).substr(0, 200);
  for (int attempt = 0; attempt < 100; ++attempt) {
    tempName = FolderOf(target) + "." + base + ".tmp" + IntToStr(::getpid()) + "-" +
               IntToStr(counter.fetch_add(1));
    int fd = ::open(tempName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) {
      error = fd >= 0 ? 0 : errno;
      return fd;
    }
  }
  error = EEXIST;
  return -1;
}

// Writes bytes to the temporary file and renames it over the target; 0 or the errno.
int ReplaceFile(const AnsiString& target, const AnsiString& bytes) {
  AnsiString tempName;
  int error = 0;
  FileDescriptor temp{CreateTemporary(target, tempName, error)};
  if (temp.fd < 0) return error;
  struct stat old {};
  if (::stat(target.c_str(), &old) == 0) {
    if (S_ISDIR(old.st_mode))
      error = EISDIR;
    else
      ::fchmod(temp.fd, old.st_mode & 07777);
  }
  if (error == 0) error = WriteAll(temp.fd, bytes);
  if (error == 0 && ::fsync(temp.fd) != 0) error = errno;
  int fd = temp.fd;
  temp.fd = -1;
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && ::rename(tempName.c_str(), target.c_str()) != 0) error = errno;
  if (error != 0) ::unlink(tempName.c_str());
  return error;
}

}  // namespace

void TStrings::LoadFromFile(const AnsiString& fileName) {
  AnsiString bytes;
  // Everything is read before the list is touched, so a failure leaves it unchanged.
  if (int error = ReadWholeFile(fileName, bytes); error != 0) RaiseOpenError(fileName, error);
  SetText(bytes);
}

void TStrings::SaveToFile(const AnsiString& fileName) const {
  if (fileName.empty()) RaiseCreateError(fileName, ENOENT);
  if (int error = ReplaceFile(ResolveTarget(fileName), Text()); error != 0)
    RaiseCreateError(fileName, error);
}
