// MessageBox: the modal question box with its text, caption, icon and the buttons of its type,
// returning the button chosen (IDYES, IDNO, ...). Closing it without a choice answers Cancel
// when there is a Cancel button and otherwise No (or OK for a box with OK alone).
//
// Tests answer it through a hook instead of clicks: while one is set, MessageBox shows nothing
// and returns what the hook returns.
#pragma once

#include <functional>

#include "platform/controls/Messages.h"
#include "platform/rtl/SysUtils.h"

constexpr UINT MB_OK = 0x0;
constexpr UINT MB_OKCANCEL = 0x1;
constexpr UINT MB_ABORTRETRYIGNORE = 0x2;
constexpr UINT MB_YESNOCANCEL = 0x3;
constexpr UINT MB_YESNO = 0x4;
constexpr UINT MB_RETRYCANCEL = 0x5;
constexpr UINT MB_TYPEMASK = 0xF;
constexpr UINT MB_ICONHAND = 0x10;
constexpr UINT MB_ICONQUESTION = 0x20;
constexpr UINT MB_ICONEXCLAMATION = 0x30;
constexpr UINT MB_ICONASTERISK = 0x40;
constexpr UINT MB_ICONERROR = MB_ICONHAND;
constexpr UINT MB_ICONWARNING = MB_ICONEXCLAMATION;
constexpr UINT MB_ICONINFORMATION = MB_ICONASTERISK;
constexpr UINT MB_ICONMASK = 0xF0;
constexpr UINT MB_DEFBUTTON1 = 0x000;
constexpr UINT MB_DEFBUTTON2 = 0x100;
constexpr UINT MB_DEFBUTTON3 = 0x200;
constexpr UINT MB_DEFMASK = 0xF00;

constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDABORT = 3;
constexpr int IDRETRY = 4;
constexpr int IDIGNORE = 5;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

// hWnd is the window the box belongs to (it is centred over it); nullptr: the screen.
int MessageBox(HWND hWnd, const AnsiString& Text, const AnsiString& Caption, UINT Type);

using TMessageBoxHook =
    std::function<int(const AnsiString& Text, const AnsiString& Caption, UINT Type)>;
// Installs the answering hook (an empty one removes it) and returns the previous one.
TMessageBoxHook SetMessageBoxHook(TMessageBoxHook Hook);

// The window of the active form, or nullptr.
HWND GetActiveWindow();
