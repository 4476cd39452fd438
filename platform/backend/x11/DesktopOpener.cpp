/*
 * Hands an address to an external program, started as a child process whose end is not waited for.
 * Open checks the address, converts it to UTF-8, spawns the program and remembers its pid.
 * Children that have exited are collected at the next Open or in the destructor, and stay zombies
 * until then.
 */
#include "platform/backend/x11/DesktopOpener.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#include "platform/backend/x11/Cp1252.h"

extern char** environ;

namespace backend::x11 {

DesktopOpener::DesktopOpener(std::string program) : FProgram(std::move(program)) {}

DesktopOpener::~DesktopOpener() {
  Reap();
}

bool DesktopOpener::Acceptable(const std::string& target) {
  // A leading '-' could be taken by the program for an option instead of an address.
  if (target.empty() || target[0] == '-') return false;
  for (char ch : target) {
    // Unsigned, because where plain char is signed the bytes from 0x80 up would compare below 0x20
    // and be refused.
    const auto b = static_cast<unsigned char>(ch);
    if (b < 0x20 || b == 0x7F) return false;
  }
  return true;
}

std::string DesktopOpener::Argument(const std::string& target) {
  const std::string utf8 = Cp1252ToUtf8(target);
  return utf8.rfind("www.", 0) == 0 ? "http://" + utf8 : utf8;
}

bool DesktopOpener::Open(const std::string& target) {
  Reap();
  if (!Acceptable(target)) {
    std::fprintf(stderr,
                 "x11 backend: not opening an address that is empty, starts with '-' or holds "
                 "control characters\n");
    return false;
  }
  std::string argument = Argument(target);
  char* argv[] = {FProgram.data(), argument.data(), nullptr};

  // The opener gets default signal handling, no blocked signals and no terminal input.
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  sigset_t none, defaults;
  sigemptyset(&none);
  sigemptyset(&defaults);
  // An ignored signal stays ignored across exec, so these two are reset explicitly.
  sigaddset(&defaults, SIGPIPE);
  sigaddset(&defaults, SIGCHLD);
  posix_spawnattr_setsigmask(&attr, &none);
  posix_spawnattr_setsigdefault(&attr, &defaults);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);

  pid_t pid = 0;
  const int err = posix_spawnp(&pid, FProgram.c_str(), &actions, &attr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attr);
  if (err != 0) {
    std::fprintf(stderr, "x11 backend: cannot start %s: %s\n", FProgram.c_str(),
                 std::strerror(err));
    return false;
  }
  FChildren.push_back(pid);
  return true;
}

void DesktopOpener::Reap() {
  // Only our own children are waited for, so other code's child processes keep their status.
  std::erase_if(FChildren, [](pid_t pid) {
    int status = 0;
    const pid_t r = waitpid(pid, &status, WNOHANG);
    // A result of 0 means the child still runs, so its pid stays; EINTR keeps it for a later call,
    // and other errors such as ECHILD drop it.
    return r == pid || (r < 0 && errno != EINTR);
  });
}

}  // namespace backend::x11
