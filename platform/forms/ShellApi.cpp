/*
 * Hands an open request to the running backend, then reports the target to the single observer,
 * which the setter and ShellExecute share through a function-local static.
 */
#include "platform/forms/ShellApi.h"

#include <cstring>
#include <utility>

#include "platform/backend/Backend.h"

namespace {

TShellOpenObserver& InstalledObserver() {
  static TShellOpenObserver observer;
  return observer;
}

}  // namespace

TShellOpenObserver SetShellOpenObserver(TShellOpenObserver Observer) {
  // Moves the old observer out, so a caller can put it back later.
  return std::exchange(InstalledObserver(), std::move(Observer));
}

HINSTANCE ShellExecute(HWND, const char* Operation, const char* File, const char* Parameters,
                       const char*, int) {
  if (File == nullptr || *File == '\0') return SE_ERR_FNF;
  bool open = Operation == nullptr || *Operation == '\0' || std::strcmp(Operation, "open") == 0;
  // Parameters would have to reach a program's command line: not offered.
  if (!open || (Parameters != nullptr && *Parameters != '\0')) return SE_ERR_NOASSOC;
  backend::CurrentBackend().OpenAddress(File);
  if (InstalledObserver()) InstalledObserver()(File);
  return 42;
}
