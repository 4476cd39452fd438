// The message queue and the services of the loop that delivers messages: posting and sending,
// peeking with and without removal, dispatching, waiting, timers, repaints, the mouse capture
// and the keyboard state. TApplication (platform/forms) runs the loop on top of these.
//
// Order of delivery: posted messages first (in the order posted), then input from the backend
// (translated into mouse and keyboard messages one event at a time, so that a capture taken by
// one message routes the next), then due timer ticks. Repaints are done when the loop has
// nothing else to do, once per turn, for everything invalidated meanwhile.
//
// Threads: PostMessage, InvalidateRect and WakeMainThread may be called from any thread; they
// wake a waiting loop. Everything else belongs to the GUI thread.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/controls/Messages.h"
#include "platform/rtl/Types.h"

constexpr UINT PM_NOREMOVE = 0;
constexpr UINT PM_REMOVE = 1;

// Queues a message for the window (thread-safe). A message for a window that no longer
// exists when its turn comes is dropped. hWnd nullptr: a thread message (WM_QUIT, ...).
bool PostMessage(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam);
// Puts a message that PeekMessage took out back at the end of the queue as it was: with its
// own time and screen point (PostMessage stamps the present ones). Thread-safe.
bool RepostMessage(const TMsg& Msg);
// Delivers the message to the window's WindowProc at once; 0 when there is no such window.
LRESULT SendMessage(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam);
void PostQuitMessage(int ExitCode);

// Looks for a pending message for hWnd (nullptr: any window) whose number lies in
// FilterMin..FilterMax (both 0: any), and with PM_REMOVE takes it out of the queue. Pending
// backend input is translated first, so the mouse messages waiting to be delivered can be
// taken out and posted back.
bool PeekMessage(TMsg& Msg, HWND hWnd, UINT FilterMin, UINT FilterMax, UINT RemoveMsg);
// Delivers a message taken from the queue: keyboard messages go through the dialog-key and
// accelerator handling of their form, mouse messages update the control under the pointer
// (CM_MOUSEENTER / CM_MOUSELEAVE) first. Exceptions of handlers pass through.
void DispatchMessage(const TMsg& Msg);
// Waits until input, a posted message or a wake-up arrives or the next timer is due. Returns
// false when there was nothing to wait for (no timer armed and the backend reports that no
// input can ever come, as the headless backend does when idle).
bool WaitMessage();
// Interrupts a WaitMessage from any thread.
void WakeMainThread();
// True when something is waiting to be delivered (messages, input or due timers).
bool MessagesPending();

// Marks the window's area (client coordinates; nullptr: all of it) for repainting. Callable
// from any thread; from another thread it only queues the request and wakes the loop.
bool InvalidateRect(HWND hWnd, const TRect* Rect, bool Erase);
// Repaints every form with marked areas now (the loop calls it once per turn).
void UpdatePendingPaints();
bool PaintsPending();

// Time on the backend clock, in milliseconds.
std::int64_t GetTickCount64();
// Pointer on the screen.
bool GetCursorPos(TPoint& Pos);
// The state of a key as the last input reported it: negative when held (VK_SHIFT,
// VK_CONTROL, VK_MENU and the mouse buttons 1, 2, 4 are tracked).
short GetKeyState(int VirtualKey);
// Scroll information of a control (through CM_GETSCROLLINFO); false when it has none.
bool GetScrollInfo(HWND hWnd, int Bar, TScrollInfo* Info);
// The window with the mouse capture (the capture control's window), or nullptr.
HWND GetCapture();
HWND SetCapture(HWND hWnd);
bool ReleaseCapture();
bool IsGuiThread();

// Timer table used by TTimer: arms a timer that posts WM_TIMER (WParam = the id) every
// IntervalMs from now; Kill removes it together with a tick already queued.
std::uint64_t ArmTimer(unsigned IntervalMs, std::function<void()> OnTick);
void KillTimer(std::uint64_t TimerId);
// Milliseconds until the next timer is due (0 if one is due now), or -1 when none is armed.
int NextTimerDueIn();

// Forgets every pending message (timer ticks included), the capture and the input state, and
// arms every live timer afresh from now (for tests that install a fresh backend; timers also
// follow a new backend's clock by themselves).
void ResetMessageLoop();
