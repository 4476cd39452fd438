#include "components/shaped_button/BMFlashTimer.h"

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/backend/Backend.h"
#include "platform/controls/MessageLoop.h"

// --- one button's tick ------------------------------------------------------------------------

void TBMFlashFields::UpdateHighlighted() {
  if (!FFlashing.load()) return;
  int countdown = FFlashCountdown.load();
  if (countdown > 0) {
    // A pointer entry that set a new countdown meanwhile wins: it came after this tick.
    FFlashCountdown.compare_exchange_strong(countdown, countdown - 1);
    return;
  }
  if (!IsHotState(FState.load()) || !FHighlighted.load()) return;
  const int phase = (FFlashPhase.load() + 1) % 4;
  const int wait = phase == 0   ? FUnFlashedDelay.load()
                   : phase == 2 ? FFlashedDelay.load()
                                : FFlashingDelay.load();
  // Likewise an entry between the look at the countdown and here makes this tick a wait.
  if (!FFlashCountdown.compare_exchange_strong(countdown, wait)) return;
  FFlashPhase.store(phase);
  if (HWND handle = FRepaintHandle.load()) InvalidateRect(handle, nullptr, false);
}

// --- the shared timer ---------------------------------------------------------------------------

namespace {

constexpr std::chrono::milliseconds kTick{10};

// One lock of the platform.
class TBMCriticalSection {
 public:
  void Enter() { FMutex.lock(); }
  void Leave() { FMutex.unlock(); }

  class TGuard {
   public:
    explicit TGuard(TBMCriticalSection& Section) : FSection(Section) { FSection.Enter(); }
    ~TGuard() { FSection.Leave(); }
    TGuard(const TGuard&) = delete;
    TGuard& operator=(const TGuard&) = delete;

   private:
    TBMCriticalSection& FSection;
  };

 private:
  std::mutex FMutex;
};

// Exists exactly while the timer runs: the lock, the registry and the thread.
class TLocalStarter {
 public:
  ~TLocalStarter() { StopThread(); }

  void Register(TBMFlashFields* Button) {
    TBMCriticalSection::TGuard guard(FLock);
    FRegistry.push_back(Button);
  }
  void Unregister(TBMFlashFields* Button) {
    TBMCriticalSection::TGuard guard(FLock);
    std::erase(FRegistry, Button);
  }
  int Count() {
    TBMCriticalSection::TGuard guard(FLock);
    return static_cast<int>(FRegistry.size());
  }

  void Pass() {
    TBMCriticalSection::TGuard guard(FLock);
    for (TBMFlashFields* button : FRegistry) button->UpdateHighlighted();
  }

  void StartThread() {
    if (FThread.joinable()) return;
    FStop = false;
    FThread = std::thread([this] { Run(); });
  }
  // Returns once a pass that is running has finished and no other can start.
  void StopThread() {
    if (!FThread.joinable()) return;
    {
      std::lock_guard<std::mutex> guard(FWaitLock);
      FStop = true;
    }
    FWake.notify_all();
    FThread.join();
  }
  bool ThreadRunning() const { return FThread.joinable(); }

 private:
  // The next pass comes 10 ms after the last one ended, so passes never overlap.
  void Run() {
    std::unique_lock<std::mutex> wait(FWaitLock);
    while (!FWake.wait_for(wait, kTick, [this] { return FStop; })) {
      wait.unlock();
      Pass();
      wait.lock();
    }
  }

  TBMCriticalSection FLock;
  std::vector<TBMFlashFields*> FRegistry;  // in order of construction
  std::mutex FWaitLock;
  std::condition_variable FWake;
  bool FStop = false;
  std::thread FThread;
};

std::unique_ptr<TLocalStarter>& Starter() {
  static std::unique_ptr<TLocalStarter> starter;
  return starter;
}

bool& UseThread() {
  static bool use = true;
  return use;
}

// At exit the thread stops before the statics it uses (the message loop's queue, the backend)
// go: they exist before the handler is registered, so they are destroyed after it ran.
void StopAtExit() {
  if (Starter()) Starter()->StopThread();
}

void RegisterExitStop() {
  static const bool registered = [] {
    IsGuiThread();
    backend::HasBackend();
    std::atexit(StopAtExit);
    return true;
  }();
  (void)registered;
}

}  // namespace

void StartFlashTimer() {
  if (Starter()) return;
  RegisterExitStop();
  Starter() = std::make_unique<TLocalStarter>();
  if (UseThread()) Starter()->StartThread();
}

void RegisterFlashButton(TBMFlashFields* Button) {
  if (Starter()) Starter()->Register(Button);
}

void UnregisterFlashButton(TBMFlashFields* Button) {
  if (Starter()) Starter()->Unregister(Button);
}

void StopFlashTimerWhenIdle() {
  if (!Starter() || Starter()->Count() != 0) return;
  // Out of the shared reference first, then joined, then freed with its lock and registry.
  std::unique_ptr<TLocalStarter> starter = std::move(Starter());
  starter->StopThread();
}

bool FlashTimerStarted() {
  return Starter() != nullptr;
}

void FlashTimerPass() {
  if (Starter()) Starter()->Pass();
}

bool FlashThreadEnabled() {
  return UseThread();
}

void SetFlashThreadEnabled(bool Value) {
  UseThread() = Value;
  if (!Starter()) return;
  if (Value)
    Starter()->StartThread();
  else
    Starter()->StopThread();
}

bool FlashThreadRunning() {
  return Starter() && Starter()->ThreadRunning();
}

int FlashButtonCount() {
  return Starter() ? Starter()->Count() : 0;
}
