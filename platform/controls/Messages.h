// Window messages: the record a window procedure receives, the message numbers the library and
// its components use, and the small helpers that pack and unpack their parameters.
//
// A message goes to a control's WindowProc, which passes it to the control's WndProc, which
// hands it to Dispatch (the per-class handler table) and from there to DefaultHandler.
// Numbers below 0x0400 are the window messages (WM_); CM_ (0xB000 on) are the class
// library's own control messages; CN_ (0xBC00 on) are notifications a parent reflects back to
// the child they concern (CN_BASE + the original message number).
#pragma once

#include <cstdint>

// The virtual key codes (VK_...) that WM_KEYDOWN and WM_KEYUP carry in WParam. The backends
// make them from their raw keys, so they are defined there; the rooms above take them from
// here, as part of the messages' vocabulary, and never include the backend for them.
#include "platform/backend/VirtualKeys.h"
#include "platform/rtl/Types.h"

using UINT = unsigned int;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using Word = unsigned short;

// A window handle: an identity for a windowed control (never dereferenced; compare and pass
// it on). nullptr is "no window". Handles are not reused while the program runs.
struct HWND__;
using HWND = HWND__*;

struct TMessage {
  UINT Msg = 0;
  WPARAM WParam = 0;
  LPARAM LParam = 0;
  LRESULT Result = 0;

  Word WParamLo() const { return static_cast<Word>(WParam & 0xFFFF); }
  Word WParamHi() const { return static_cast<Word>((WParam >> 16) & 0xFFFF); }
  Word LParamLo() const { return static_cast<Word>(LParam & 0xFFFF); }
  Word LParamHi() const {
    return static_cast<Word>((static_cast<std::uintptr_t>(LParam) >> 16) & 0xFFFF);
  }
};

// A queued message as PeekMessage hands it out: target, message, parameters, the time it was
// queued (backend clock) and the pointer position on the screen at that moment.
struct TMsg {
  HWND hwnd = nullptr;
  UINT message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
  std::int64_t time = 0;
  TPoint pt;
};

constexpr Word LOWORD(std::uintptr_t v) {
  return static_cast<Word>(v & 0xFFFF);
}
constexpr Word HIWORD(std::uintptr_t v) {
  return static_cast<Word>((v >> 16) & 0xFFFF);
}
constexpr LPARAM MAKELPARAM(int lo, int hi) {
  return static_cast<LPARAM>((static_cast<unsigned>(lo) & 0xFFFFu) |
                             ((static_cast<unsigned>(hi) & 0xFFFFu) << 16));
}
constexpr WPARAM MAKEWPARAM(int lo, int hi) {
  return static_cast<WPARAM>(MAKELPARAM(lo, hi));
}
// Signed coordinates packed in the low and high words (mouse messages).
constexpr int GET_X_LPARAM(LPARAM l) {
  return static_cast<short>(l & 0xFFFF);
}
constexpr int GET_Y_LPARAM(LPARAM l) {
  return static_cast<short>((l >> 16) & 0xFFFF);
}
constexpr LPARAM PointToLParam(TPoint p) {
  return MAKELPARAM(p.x, p.y);
}
constexpr TPoint LParamToPoint(LPARAM l) {
  return {GET_X_LPARAM(l), GET_Y_LPARAM(l)};
}

// --- window messages ---------------------------------------------------------------------
constexpr UINT WM_NULL = 0x0000;
constexpr UINT WM_CREATE = 0x0001;
constexpr UINT WM_DESTROY = 0x0002;
constexpr UINT WM_MOVE = 0x0003;      // LParam: new client origin in the parent (x, y)
constexpr UINT WM_SIZE = 0x0005;      // WParam SIZE_*, LParam: new client width and height
constexpr UINT WM_ACTIVATE = 0x0006;  // WParam WA_INACTIVE / WA_ACTIVE / WA_CLICKACTIVE
constexpr UINT WM_SETFOCUS = 0x0007;
constexpr UINT WM_KILLFOCUS = 0x0008;
constexpr UINT WM_ENABLE = 0x000A;
constexpr UINT WM_SETTEXT = 0x000C;
constexpr UINT WM_GETTEXT = 0x000D;
constexpr UINT WM_PAINT = 0x000F;  // WParam: the TCanvas* to paint into
constexpr UINT WM_CLOSE = 0x0010;
constexpr UINT WM_QUIT = 0x0012;
constexpr UINT WM_ERASEBKGND = 0x0014;  // WParam: the TCanvas* to erase
constexpr UINT WM_SHOWWINDOW = 0x0018;
constexpr UINT WM_ACTIVATEAPP = 0x001C;
constexpr UINT WM_HELP = 0x0053;  // LParam: the THelpInfo* of the request
constexpr UINT WM_CANCELMODE = 0x001F;
constexpr UINT WM_SETCURSOR = 0x0020;
constexpr UINT WM_WINDOWPOSCHANGING = 0x0046;
constexpr UINT WM_WINDOWPOSCHANGED = 0x0047;
constexpr UINT WM_CONTEXTMENU = 0x007B;  // LParam: screen point
constexpr UINT WM_NCHITTEST = 0x0084;
constexpr UINT WM_NCPAINT = 0x0085;
constexpr UINT WM_GETDLGCODE = 0x0087;
constexpr UINT WM_NCMOUSEMOVE = 0x00A0;  // WParam: hit code, LParam: screen point
constexpr UINT WM_NCLBUTTONDOWN = 0x00A1;
constexpr UINT WM_NCLBUTTONUP = 0x00A2;
constexpr UINT WM_NCLBUTTONDBLCLK = 0x00A3;
constexpr UINT WM_NCRBUTTONDOWN = 0x00A4;
constexpr UINT WM_NCRBUTTONUP = 0x00A5;
constexpr UINT WM_KEYFIRST = 0x0100;
constexpr UINT WM_KEYDOWN = 0x0100;  // WParam: virtual key, LParam: key data (KF_ALTDOWN)
constexpr UINT WM_KEYUP = 0x0101;
constexpr UINT WM_CHAR = 0x0102;  // WParam: the 8-bit character
constexpr UINT WM_SYSKEYDOWN = 0x0104;
constexpr UINT WM_SYSKEYUP = 0x0105;
constexpr UINT WM_SYSCHAR = 0x0106;
constexpr UINT WM_KEYLAST = 0x0108;
constexpr UINT WM_COMMAND = 0x0111;
constexpr UINT WM_SYSCOMMAND = 0x0112;  // WParam: SC_*
constexpr UINT WM_TIMER = 0x0113;       // WParam: timer id
constexpr UINT WM_HSCROLL = 0x0114;     // low word of WParam: SB_* code, high word: position
constexpr UINT WM_VSCROLL = 0x0115;
constexpr UINT WM_CTLCOLOREDIT = 0x0133;
constexpr UINT WM_CTLCOLORLISTBOX = 0x0134;
constexpr UINT WM_MOUSEFIRST = 0x0200;
constexpr UINT WM_MOUSEMOVE = 0x0200;  // WParam: MK_* keys, LParam: client point
constexpr UINT WM_LBUTTONDOWN = 0x0201;
constexpr UINT WM_LBUTTONUP = 0x0202;
constexpr UINT WM_LBUTTONDBLCLK = 0x0203;
constexpr UINT WM_RBUTTONDOWN = 0x0204;
constexpr UINT WM_RBUTTONUP = 0x0205;
constexpr UINT WM_RBUTTONDBLCLK = 0x0206;
constexpr UINT WM_MBUTTONDOWN = 0x0207;
constexpr UINT WM_MBUTTONUP = 0x0208;
constexpr UINT WM_MBUTTONDBLCLK = 0x0209;
constexpr UINT WM_MOUSEWHEEL = 0x020A;  // high word of WParam: delta, LParam: screen point
constexpr UINT WM_MOUSELAST = 0x020A;
constexpr UINT WM_CAPTURECHANGED = 0x0215;
constexpr UINT WM_MOUSELEAVE = 0x02A3;
constexpr UINT WM_USER = 0x0400;
constexpr UINT WM_APP = 0x8000;

// WM_SIZE kinds.
constexpr WPARAM SIZE_RESTORED = 0;
constexpr WPARAM SIZE_MINIMIZED = 1;
constexpr WPARAM SIZE_MAXIMIZED = 2;
// WM_ACTIVATE states.
constexpr WPARAM WA_INACTIVE = 0;
constexpr WPARAM WA_ACTIVE = 1;
constexpr WPARAM WA_CLICKACTIVE = 2;
// WM_SYSCOMMAND commands (the low four bits are free for the command's own use).
constexpr WPARAM SC_SIZE = 0xF000;
constexpr WPARAM SC_MOVE = 0xF010;
constexpr WPARAM SC_MINIMIZE = 0xF020;
constexpr WPARAM SC_MAXIMIZE = 0xF030;
constexpr WPARAM SC_CLOSE = 0xF060;
constexpr WPARAM SC_KEYMENU = 0xF100;  // LParam: the character typed with Alt (' ': system menu)
constexpr WPARAM SC_RESTORE = 0xF120;
constexpr WPARAM SC_CONTEXTHELP = 0xF180;
// Key data bit of keyboard messages: the Alt key is held.
constexpr LPARAM KF_ALTDOWN = 0x20000000;
// Mouse message key flags (WParam).
constexpr WPARAM MK_LBUTTON = 0x0001;
constexpr WPARAM MK_RBUTTON = 0x0002;
constexpr WPARAM MK_SHIFT = 0x0004;
constexpr WPARAM MK_CONTROL = 0x0008;
constexpr WPARAM MK_MBUTTON = 0x0010;
// Hit codes of the non-client area (WM_NCHITTEST results, WParam of WM_NC* mouse messages).
constexpr int HTNOWHERE = 0;
constexpr int HTCLIENT = 1;
constexpr int HTCAPTION = 2;
constexpr int HTSYSMENU = 3;
constexpr int HTMINBUTTON = 8;
constexpr int HTMAXBUTTON = 9;
constexpr int HTLEFT = 10;
constexpr int HTRIGHT = 11;
constexpr int HTTOP = 12;
constexpr int HTTOPLEFT = 13;
constexpr int HTTOPRIGHT = 14;
constexpr int HTBOTTOM = 15;
constexpr int HTBOTTOMLEFT = 16;
constexpr int HTBOTTOMRIGHT = 17;
constexpr int HTBORDER = 18;
constexpr int HTCLOSE = 20;
constexpr int HTHELP = 21;
// WM_GETDLGCODE results: the keys a focused control wants for itself.
constexpr LRESULT DLGC_WANTARROWS = 0x0001;
constexpr LRESULT DLGC_WANTTAB = 0x0002;
constexpr LRESULT DLGC_WANTALLKEYS = 0x0004;
constexpr LRESULT DLGC_WANTCHARS = 0x0080;
// Scroll bar codes (low word of WM_HSCROLL / WM_VSCROLL) and bars.
constexpr int SB_LINELEFT = 0, SB_LINEUP = 0;
constexpr int SB_LINERIGHT = 1, SB_LINEDOWN = 1;
constexpr int SB_PAGELEFT = 2, SB_PAGEUP = 2;
constexpr int SB_PAGERIGHT = 3, SB_PAGEDOWN = 3;
constexpr int SB_THUMBPOSITION = 4;
constexpr int SB_THUMBTRACK = 5;
constexpr int SB_LEFT = 6, SB_TOP = 6;
constexpr int SB_RIGHT = 7, SB_BOTTOM = 7;
constexpr int SB_ENDSCROLL = 8;
constexpr int SB_HORZ = 0;
constexpr int SB_VERT = 1;
constexpr int SB_CTL = 2;

// --- control messages of the class library --------------------------------------------------
constexpr UINT CM_BASE = 0xB000;
constexpr UINT CM_ACTIVATE = CM_BASE + 0;
constexpr UINT CM_DEACTIVATE = CM_BASE + 1;
constexpr UINT CM_GOTFOCUS = CM_BASE + 2;
constexpr UINT CM_LOSTFOCUS = CM_BASE + 3;
constexpr UINT CM_CANCELMODE = CM_BASE + 4;
constexpr UINT CM_DIALOGKEY = CM_BASE + 5;   // 45061; WParam: virtual key, LParam: key data
constexpr UINT CM_DIALOGCHAR = CM_BASE + 6;  // 45062; WParam: character, LParam: key data
constexpr UINT CM_FOCUSCHANGED = CM_BASE + 7;
constexpr UINT CM_PARENTFONTCHANGED = CM_BASE + 8;
constexpr UINT CM_PARENTCOLORCHANGED = CM_BASE + 9;
constexpr UINT CM_HITTEST = CM_BASE + 10;
constexpr UINT CM_VISIBLECHANGED = CM_BASE + 11;
constexpr UINT CM_ENABLEDCHANGED = CM_BASE + 12;  // 45068
constexpr UINT CM_COLORCHANGED = CM_BASE + 13;
constexpr UINT CM_FONTCHANGED = CM_BASE + 14;  // 45070
constexpr UINT CM_CURSORCHANGED = CM_BASE + 15;
constexpr UINT CM_CTL3DCHANGED = CM_BASE + 16;
constexpr UINT CM_PARENTCTL3DCHANGED = CM_BASE + 17;
constexpr UINT CM_TEXTCHANGED = CM_BASE + 18;  // 45074
constexpr UINT CM_MOUSEENTER = CM_BASE + 19;   // 45075; LParam: the control
constexpr UINT CM_MOUSELEAVE = CM_BASE + 20;   // 45076; LParam: the control
constexpr UINT CM_MENUCHANGED = CM_BASE + 21;
constexpr UINT CM_APPKEYDOWN = CM_BASE + 22;
constexpr UINT CM_APPSYSCOMMAND = CM_BASE + 23;
constexpr UINT CM_BUTTONPRESSED = CM_BASE + 24;
constexpr UINT CM_SHOWINGCHANGED = CM_BASE + 25;
constexpr UINT CM_ENTER = CM_BASE + 26;
constexpr UINT CM_EXIT = CM_BASE + 27;
constexpr UINT CM_DESIGNHITTEST = CM_BASE + 28;
constexpr UINT CM_ICONCHANGED = CM_BASE + 29;
constexpr UINT CM_WANTSPECIALKEY = CM_BASE + 30;
constexpr UINT CM_INVOKEHELP = CM_BASE + 31;
constexpr UINT CM_WINDOWHOOK = CM_BASE + 32;
constexpr UINT CM_RELEASE = CM_BASE + 33;
constexpr UINT CM_SHOWHINTCHANGED = CM_BASE + 34;
constexpr UINT CM_PARENTSHOWHINTCHANGED = CM_BASE + 35;
constexpr UINT CM_SYSCOLORCHANGE = CM_BASE + 36;  // 45092; windowed controls pass it on
constexpr UINT CM_CONTROLLISTCHANGE = CM_BASE + 44;
constexpr UINT CM_GETDATALINK = CM_BASE + 45;
constexpr UINT CM_CHILDKEY = CM_BASE + 46;
constexpr UINT CM_DRAG = CM_BASE + 47;
constexpr UINT CM_HINTSHOW = CM_BASE + 48;
constexpr UINT CM_RECREATEWND = CM_BASE + 50;
constexpr UINT CM_CONTROLCHANGE = CM_BASE + 54;
constexpr UINT CM_MOUSEWHEEL = CM_BASE + 67;
// Our own: asks a control for its scroll information (WParam: bar, LParam: TScrollInfo*);
// Result 1 when the control filled it in. GetScrollInfo sends it.
constexpr UINT CM_GETSCROLLINFO = CM_BASE + 0x200;

// --- reflected notifications (a parent hands these back to the child they concern) ---------
constexpr UINT CN_BASE = 0xBC00;
constexpr UINT CN_COMMAND = CN_BASE + WM_COMMAND;            // 48401
constexpr UINT CN_CTLCOLOREDIT = CN_BASE + WM_CTLCOLOREDIT;  // 48435
constexpr UINT CN_CTLCOLORLISTBOX = CN_BASE + WM_CTLCOLORLISTBOX;
constexpr UINT CN_HSCROLL = CN_BASE + WM_HSCROLL;
constexpr UINT CN_VSCROLL = CN_BASE + WM_VSCROLL;
constexpr UINT CN_KEYDOWN = CN_BASE + WM_KEYDOWN;
constexpr UINT CN_KEYUP = CN_BASE + WM_KEYUP;
constexpr UINT CN_CHAR = CN_BASE + WM_CHAR;

// Scroll information of a control (GetScrollInfo / SetScrollInfo).
constexpr UINT SIF_RANGE = 0x1;
constexpr UINT SIF_PAGE = 0x2;
constexpr UINT SIF_POS = 0x4;
constexpr UINT SIF_TRACKPOS = 0x10;
constexpr UINT SIF_ALL = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_TRACKPOS;
struct TScrollInfo {
  UINT cbSize = sizeof(TScrollInfo);
  UINT fMask = 0;
  int nMin = 0;
  int nMax = 0;
  UINT nPage = 0;
  int nPos = 0;
  int nTrackPos = 0;
};
using SCROLLINFO = TScrollInfo;

// A press on a disabled form (posted to it; the form raises its modal form instead).
constexpr UINT CM_DISABLEDINPUT = CM_BASE + 0x201;
// The window system changed the state of a form's window; WParam says how.
constexpr UINT CM_WINDOWSTATECHANGED = CM_BASE + 0x202;
constexpr WPARAM WSC_DEICONIFIED = 0;  // back from its icon (normal or maximised as before)
constexpr WPARAM WSC_ICONIFIED = 1;
constexpr WPARAM WSC_MAXIMIZED = 2;
constexpr WPARAM WSC_UNMAXIMIZED = 3;

// What WM_HELP asks about: the control under the pointer when context help was asked for.
class TControl;
struct THelpInfo {
  TControl* Control = nullptr;
  TPoint MousePos;  // on the screen
};
