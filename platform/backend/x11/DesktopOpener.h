// Hands addresses and files to the desktop's opener program (xdg-open), started directly with
// the target as its only argument, so that no text can become a shell command. Starting never
// blocks; finished openers are reaped by Reap(), which the event loop calls on every turn.
#pragma once

#include <sys/types.h>
#include <string>
#include <vector>

namespace backend::x11 {

class DesktopOpener {
 public:
  explicit DesktopOpener(std::string program = "xdg-open");
  ~DesktopOpener();
  DesktopOpener(const DesktopOpener&) = delete;
  DesktopOpener& operator=(const DesktopOpener&) = delete;

  // Starts the opener for `target` (8-bit Windows-1252 text, handed over as UTF-8). A target
  // that is empty, starts with '-' (it would be read as an option) or holds control characters
  // is refused; "www." gets "http://" put in front. Refusals and failed starts write one line
  // to standard error. Returns true when an opener was started.
  bool Open(const std::string& target);
  // Collects the exit status of finished openers; never waits.
  void Reap();
  std::size_t Running() const { return FChildren.size(); }

  static bool Acceptable(const std::string& target);
  // The argument the opener receives for an acceptable target.
  static std::string Argument(const std::string& target);

 private:
  std::string FProgram;
  std::vector<pid_t> FChildren;
};

}  // namespace backend::x11
