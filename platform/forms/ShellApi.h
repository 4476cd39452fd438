// The desktop opener behind ShellExecute: ShellExecute(..., "open", target, ...) hands
// the target (an address or a file) to the backend's opener, which starts the desktop's
// handler without a shell, so no text of the target can become a command.
//
// Only the verb "open" (or none, which means "open") without parameters is carried out;
// anything else is refused with SE_ERR_NOASSOC and nothing is started. The call never waits.
#pragma once

#include <functional>

#include "platform/controls/CursorsLoad.h"
#include "platform/controls/Messages.h"
#include "platform/rtl/SysUtils.h"

constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_SHOW = 5;

constexpr HINSTANCE SE_ERR_FNF = 2;       // no target given
constexpr HINSTANCE SE_ERR_NOASSOC = 31;  // a verb or parameters that are not supported

// Above 32 when the request was handed on (42), else an error code. Operation, Parameters and
// Directory may be nullptr.
HINSTANCE ShellExecute(HWND Parent, const char* Operation, const char* File, const char* Parameters,
                       const char* Directory, int ShowCmd);

// Hears every target that ShellExecute hands to the opener, right after it was handed on (a
// program that shows what its links opened). Installs Observer (empty: none) and returns the
// one it replaces. GUI thread only.
using TShellOpenObserver = std::function<void(const AnsiString& Target)>;
TShellOpenObserver SetShellOpenObserver(TShellOpenObserver Observer);
