// The message queue, dispatching with the keyboard and mouse pre-processing, waiting, timers
// and cross-thread repaint requests.
#include "platform/controls/MessageLoop.h"

#include <algorithm>
#include <thread>

#include "platform/backend/VirtualKeys.h"
#include "platform/controls/LoopInternal.h"
#include "platform/controls/TWinControl.h"
#include "platform/controls/TWindowSurface.h"

namespace {

// The thread that initialised the program's statics is the GUI thread.
const std::thread::id kGuiThread = std::this_thread::get_id();

bool Matches(const TMsg& m, HWND hWnd, UINT FilterMin, UINT FilterMax) {
  if (hWnd != nullptr && m.hwnd != hWnd) return false;
  if (FilterMin == 0 && FilterMax == 0) return true;
  return m.message >= FilterMin && m.message <= FilterMax;
}

bool TakeQueued(TMsg& Msg, HWND hWnd, UINT FilterMin, UINT FilterMax, UINT RemoveMsg) {
  auto& s = loop::LoopState();
  std::lock_guard<std::mutex> guard(s.lock);
  for (auto it = s.posted.begin(); it != s.posted.end(); ++it) {
    if (!Matches(*it, hWnd, FilterMin, FilterMax)) continue;
    Msg = *it;
    if (RemoveMsg & PM_REMOVE) s.posted.erase(it);
    return true;
  }
  return false;
}

bool QueueEmpty() {
  auto& s = loop::LoopState();
  std::lock_guard<std::mutex> guard(s.lock);
  return s.posted.empty() && s.invalidations.empty();
}

// Due times count on the clock of one backend. When another backend was installed (tests do
// that), every armed timer starts a full interval afresh on the new clock.
void RebaseTimers(bool Always) {
  auto& s = loop::LoopState();
  const backend::Backend* now = &backend::CurrentBackend();
  if (!Always && s.timerClock == now) return;
  s.timerClock = now;
  std::int64_t t = now->NowMs();
  for (auto& [id, entry] : s.timers) {
    entry.due = t + entry.interval;
    entry.queued = false;
  }
}

// Queues a WM_TIMER for every due timer that has none waiting, the earliest due first; the
// next tick is due one interval later (or one interval from now when the loop fell behind:
// no burst).
bool PostDueTimers() {
  RebaseTimers(false);
  auto& s = loop::LoopState();
  std::int64_t now = GetTickCount64();
  std::vector<std::pair<std::int64_t, std::uint64_t>> due;
  for (auto& [id, t] : s.timers)
    if (!t.queued && t.due <= now) due.emplace_back(t.due, id);
  std::sort(due.begin(), due.end());
  for (auto& [when, id] : due) {
    loop::TimerEntry& t = s.timers[id];
    t.queued = true;
    t.due += t.interval;
    if (t.due <= now) t.due = now + t.interval;
    loop::Post(TMsg{nullptr, WM_TIMER, static_cast<WPARAM>(id), 0, now, {}});
  }
  return !due.empty();
}

void TranslatePendingInput() {
  backend::Event ev;
  while (backend::CurrentBackend().PollEvent(ev)) loop::TranslateEvent(ev);
}

bool IsMouseMessage(UINT m) {
  return (m >= WM_MOUSEFIRST && m <= WM_MOUSELAST) || (m >= WM_NCMOUSEMOVE && m <= WM_NCRBUTTONUP);
}

void DispatchTimer(const TMsg& Msg) {
  auto& s = loop::LoopState();
  auto it = s.timers.find(static_cast<std::uint64_t>(Msg.wParam));
  if (it == s.timers.end() || !it->second.queued) return;  // killed or re-armed meanwhile
  it->second.queued = false;
  auto tick = it->second.tick;  // the handler may kill the timer
  tick();
}

LRESULT DialogMask(Word Key) {
  switch (Key) {
    case VK_TAB:
      return DLGC_WANTTAB;
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
      return DLGC_WANTARROWS;
    case VK_RETURN:
    case VK_ESCAPE:
      return DLGC_WANTALLKEYS;
    default:
      return 0;
  }
}

void DispatchKeyDown(TWinControl* Target, const TMsg& Msg) {
  auto& s = loop::LoopState();
  s.dropNextChar = false;
  TWinControl* root = GetParentTopLevel(Target);
  Word key = static_cast<Word>(Msg.wParam);
  TShiftState shift = KeyDataToShiftState(Msg.lParam);
  // A form with KeyPreview sees the key before its focused control (not twice when the form
  // itself is the target).
  if (root != nullptr && root != Target && root->PreviewKey(Msg.message, key, shift)) return;
  if (key == 0) return;
  LRESULT mask = DialogMask(key);
  if (mask != 0 && root != nullptr && (Target->Perform(WM_GETDLGCODE) & mask) == 0 &&
      root->Perform(CM_DIALOGKEY, key, Msg.lParam) != 0) {
    s.dropNextChar = true;  // the key was used up: its character never arrives
    return;
  }
  Target->Perform(Msg.message, key, Msg.lParam);
}

void DispatchChar(TWinControl* Target, const TMsg& Msg) {
  auto& s = loop::LoopState();
  if (s.dropNextChar) {
    s.dropNextChar = false;
    return;
  }
  TWinControl* root = GetParentTopLevel(Target);
  Word key = static_cast<Word>(Msg.wParam);
  if (root != nullptr && root != Target &&
      root->PreviewKey(Msg.message, key, KeyDataToShiftState(Msg.lParam)))
    return;
  if (key == 0) return;
  bool alt = Msg.message == WM_SYSCHAR;
  if (root != nullptr && (alt || (Target->Perform(WM_GETDLGCODE) & DLGC_WANTCHARS) == 0) &&
      root->Perform(CM_DIALOGCHAR, key, Msg.lParam) != 0)
    return;
  if (alt) return;  // an Alt+character nobody took
  Target->Perform(WM_CHAR, key, Msg.lParam);
}

}  // namespace

namespace loop {

State& LoopState() {
  static State state;
  return state;
}

HWND RegisterHandle(TWinControl* Control) {
  auto& s = LoopState();
  HWND h = reinterpret_cast<HWND>(s.nextHandle++);
  s.handles[h] = Control;
  return h;
}

void UnregisterHandle(HWND Handle) {
  LoopState().handles.erase(Handle);
}

void Post(const TMsg& Msg) {
  auto& s = LoopState();
  {
    std::lock_guard<std::mutex> guard(s.lock);
    s.posted.push_back(Msg);
  }
  if (!IsGuiThread()) backend::CurrentBackend().Wake();
}

void DrainCrossThread() {
  std::vector<CrossThreadInvalidation> pending;
  {
    auto& s = LoopState();
    std::lock_guard<std::mutex> guard(s.lock);
    pending.swap(s.invalidations);
  }
  for (auto& inv : pending) InvalidateRect(inv.hwnd, inv.rect ? &*inv.rect : nullptr, true);
}

}  // namespace loop

bool IsGuiThread() {
  loop::LoopState();  // the loop state outlives everything that is created after it
  return std::this_thread::get_id() == kGuiThread;
}

std::int64_t GetTickCount64() {
  return backend::CurrentBackend().NowMs();
}

bool PostMessage(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
  TMsg m{hWnd, Msg, wParam, lParam, 0, {}};
  if (IsGuiThread()) {
    m.time = GetTickCount64();
    GetCursorPos(m.pt);
  }
  loop::Post(m);
  return true;
}

bool RepostMessage(const TMsg& Msg) {
  loop::Post(Msg);
  return true;
}

LRESULT SendMessage(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
  TWinControl* c = FindControl(hWnd);
  return c != nullptr ? c->Perform(Msg, wParam, lParam) : 0;
}

void PostQuitMessage(int ExitCode) {
  PostMessage(nullptr, WM_QUIT, static_cast<WPARAM>(ExitCode), 0);
}

bool PeekMessage(TMsg& Msg, HWND hWnd, UINT FilterMin, UINT FilterMax, UINT RemoveMsg) {
  loop::DrainCrossThread();
  bool filtered = hWnd != nullptr || FilterMin != 0 || FilterMax != 0;
  if (filtered) TranslatePendingInput();
  if (TakeQueued(Msg, hWnd, FilterMin, FilterMax, RemoveMsg)) return true;
  if (filtered) return false;
  // Input one event at a time, so that what the previous message did (a capture, a new
  // window) decides where the next one goes.
  backend::Event ev;
  while (backend::CurrentBackend().PollEvent(ev)) {
    loop::TranslateEvent(ev);
    if (TakeQueued(Msg, nullptr, 0, 0, RemoveMsg)) return true;
  }
  return PostDueTimers() && TakeQueued(Msg, nullptr, 0, 0, RemoveMsg);
}

void DispatchMessage(const TMsg& Msg) {
  if (Msg.message == WM_TIMER && Msg.hwnd == nullptr) {
    DispatchTimer(Msg);
    return;
  }
  TWinControl* target = FindControl(Msg.hwnd);
  if (target == nullptr) return;
  THandlerScope scope(target);
  switch (Msg.message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      DispatchKeyDown(target, Msg);
      return;
    case WM_CHAR:
    case WM_SYSCHAR:
      DispatchChar(target, Msg);
      return;
    case WM_MOUSELEAVE:
      loop::UpdateMouseControl(Msg.pt);
      return;
    default:
      break;
  }
  if (IsMouseMessage(Msg.message)) {
    loop::UpdateMouseControl(Msg.pt);
    if (FindControl(Msg.hwnd) == nullptr) return;  // an enter/leave handler freed it
  }
  target->Perform(Msg.message, Msg.wParam, Msg.lParam);
}

bool MessagesPending() {
  if (!QueueEmpty()) return true;
  if (NextTimerDueIn() == 0) return true;
  return false;
}

bool WaitMessage() {
  loop::DrainCrossThread();
  if (!QueueEmpty() || PaintsPending()) return true;
  int due = NextTimerDueIn();
  if (due == 0) return true;
  backend::Event ev;
  if (backend::CurrentBackend().WaitEvent(ev, due)) {
    loop::TranslateEvent(ev);
    return true;
  }
  if (due > 0) return true;  // waited until the next timer
  // Woken by another thread (a message or a repaint request), or idle with nothing to wait for.
  loop::DrainCrossThread();
  return !QueueEmpty() || PaintsPending();
}

void WakeMainThread() {
  backend::CurrentBackend().Wake();
}

bool InvalidateRect(HWND hWnd, const TRect* Rect, bool /*Erase*/) {
  if (!IsGuiThread()) {
    auto& s = loop::LoopState();
    {
      std::lock_guard<std::mutex> guard(s.lock);
      s.invalidations.push_back({hWnd, Rect ? std::optional<TRect>(*Rect) : std::nullopt});
    }
    backend::CurrentBackend().Wake();
    return true;
  }
  TWinControl* c = FindControl(hWnd);
  if (c == nullptr) return false;
  if (Rect == nullptr) {
    c->Invalidate();
    return true;
  }
  c->InvalidateClientRect(*Rect);
  return true;
}

void UpdatePendingPaints() {
  loop::DrainCrossThread();
  TWindowSurface::PaintAll();
}

bool PaintsPending() {
  return TWindowSurface::AnyNeedsPaint();
}

bool GetCursorPos(TPoint& Pos) {
  backend::CurrentBackend().CursorPos(Pos.x, Pos.y);
  return true;
}

short GetKeyState(int VirtualKey) {
  unsigned m = loop::LoopState().modifiers;
  unsigned bit = 0;
  switch (VirtualKey) {
    case VK_SHIFT:
      bit = backend::kShift;
      break;
    case VK_CONTROL:
      bit = backend::kControl;
      break;
    case VK_MENU:
      bit = backend::kAlt;
      break;
    case 1:
      bit = backend::kLeftButton;
      break;
    case 2:
      bit = backend::kRightButton;
      break;
    case 4:
      bit = backend::kMiddleButton;
      break;
    default:
      return 0;
  }
  return (m & bit) != 0 ? static_cast<short>(-128) : 0;
}

bool GetScrollInfo(HWND hWnd, int Bar, TScrollInfo* Info) {
  if (Info == nullptr) return false;
  return SendMessage(hWnd, CM_GETSCROLLINFO, static_cast<WPARAM>(Bar),
                     reinterpret_cast<LPARAM>(Info)) != 0;
}

std::uint64_t ArmTimer(unsigned IntervalMs, std::function<void()> OnTick) {
  RebaseTimers(false);
  auto& s = loop::LoopState();
  std::uint64_t id = s.nextTimer++;
  s.timers[id] =
      loop::TimerEntry{IntervalMs, GetTickCount64() + IntervalMs, false, std::move(OnTick)};
  return id;
}

void KillTimer(std::uint64_t TimerId) {
  loop::LoopState().timers.erase(TimerId);
}

int NextTimerDueIn() {
  RebaseTimers(false);
  auto& s = loop::LoopState();
  if (s.timers.empty()) return -1;
  std::int64_t now = GetTickCount64();
  std::int64_t best = -1;
  for (auto& [id, t] : s.timers) {
    if (t.queued) continue;  // its tick waits already
    std::int64_t in = t.due > now ? t.due - now : 0;
    if (best < 0 || in < best) best = in;
  }
  return static_cast<int>(best);
}

void ResetMessageLoop() {
  auto& s = loop::LoopState();
  {
    std::lock_guard<std::mutex> guard(s.lock);
    s.posted.clear();
    s.invalidations.clear();
  }
  RebaseTimers(true);  // timers of live TTimer objects keep running, from now on
  s.capture = nullptr;
  s.mouseControl = nullptr;
  s.modifiers = 0;
  s.dropNextChar = false;
}
