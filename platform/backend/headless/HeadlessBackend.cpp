// Windows, stacking, focus, the clock and the event queue of the headless backend. Input
// injection is in HeadlessInput.cpp.
#include "platform/backend/headless/HeadlessBackend.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace backend {

namespace {

// Relies on SqlWait being the last enumerator. The standard cursors take ids 0 to 19, so
// registered ones start at 20.
constexpr int kStandardCursorCount = static_cast<int>(StandardCursor::SqlWait) + 1;

// A negative width or height becomes 0, so right is never less than left, nor bottom less than
// top.
Box BoundsOf(int left, int top, int width, int height) {
  return Box{left, top, left + std::max(width, 0), top + std::max(height, 0)};
}

}  // namespace

HeadlessBackend::HeadlessBackend() = default;
HeadlessBackend::~HeadlessBackend() = default;

HeadlessBackend::Window* HeadlessBackend::Find(WindowId window) {
  auto it = FWindows.find(window);
  return it == FWindows.end() ? nullptr : &it->second;
}

const HeadlessBackend::Window* HeadlessBackend::Find(WindowId window) const {
  auto it = FWindows.find(window);
  return it == FWindows.end() ? nullptr : &it->second;
}

// --- Windows ---

WindowId HeadlessBackend::CreateWindow(const WindowParams& params) {
  Window w;
  w.id = FNextId++;
  w.title = params.title;
  w.bounds = BoundsOf(params.left, params.top, params.width, params.height);
  w.transient_for = params.transient_for;
  w.cursor = StandardCursorId(StandardCursor::Arrow);
  FWindows.emplace(w.id, w);
  // FStacking runs from bottom to top, so a new window starts on top. It must hold the same ids as
  // FWindows, because the loops over it dereference Find(id) unchecked.
  FStacking.push_back(w.id);
  return w.id;
}

void HeadlessBackend::DestroyWindow(WindowId window) {
  Window* w = Find(window);
  if (w == nullptr) return;
  // Read now, because w dangles once the window is erased below.
  const bool showing = Showing(*w);
  // Events still queued for the window would reach a program that no longer knows it.
  {
    std::lock_guard lock(FQueueLock);
    std::erase_if(FQueue, [&](const Event& e) { return e.window == window; });
  }
  // These are cleared directly rather than through LoseWindow, which would queue FocusOut and
  // CaptureLost for a window that is going away.
  if (FActive == window) FActive = 0;
  if (FGrab == window) FGrab = 0;
  if (FImplicitGrab == window) FImplicitGrab = 0;
  if (FHover == window) FHover = 0;
  if (FMoveDrag && FMoveDrag->window == window) FMoveDrag.reset();
  FDoubleClick.Forget(window);
  FWindows.erase(window);
  std::erase(FStacking, window);
  // Windows that this one owned stay, but must not keep naming an owner that is gone.
  for (auto& [id, other] : FWindows) {
    if (other.transient_for == window) other.transient_for = 0;
  }
  // Comes after the erase, so the recorded scene no longer contains the window.
  if (showing) Record(RecordKind::Destroy, window);
  UpdateHover();
}

void HeadlessBackend::SetTitle(WindowId window, const std::string& title) {
  if (Window* w = Find(window)) w->title = title;
}

void HeadlessBackend::SetBounds(WindowId window, int left, int top, int width, int height) {
  Window* w = Find(window);
  if (w == nullptr) return;
  const Box bounds = BoundsOf(left, top, width, height);
  if (w->bounds == bounds) return;
  w->bounds = bounds;
  if (Showing(*w)) Record(RecordKind::Bounds, window);
  UpdateHover();
}

void HeadlessBackend::ShowWindow(WindowId window) {
  Window* w = Find(window);
  if (w == nullptr) return;
  // Runs before the visible test, so showing a window that is already visible still raises it. It
  // does not move the focus; RaiseWindow does that.
  Restack(window);
  if (w->visible) return;
  w->visible = true;
  // A minimised window is only marked visible here; RestoreWindow queues its Expose later.
  if (w->minimized) return;
  Event e = MakeEvent(EventType::Expose, w);
  // The box is in window coordinates: bounds of 100, 50, 300, 200 give 0, 0, 200, 150.
  e.box = Box{0, 0, w->bounds.right - w->bounds.left, w->bounds.bottom - w->bounds.top};
  Queue(e);
  Record(RecordKind::Show, window);
  UpdateHover();
}

void HeadlessBackend::HideWindow(WindowId window) {
  Window* w = Find(window);
  if (w == nullptr || !w->visible) return;
  // Taken before the flag changes. A window that was not showing has no focus or grab to lose and
  // leaves the scene as it was.
  const bool was_showing = Showing(*w);
  w->visible = false;
  if (!was_showing) return;
  LoseWindow(window);
  Record(RecordKind::Hide, window);
  UpdateHover();
}

void HeadlessBackend::RaiseWindow(WindowId window) {
  Window* w = Find(window);
  if (w == nullptr) return;
  Restack(window);
  if (Showing(*w) && w->kind != WindowKind::PopupMenu) Activate(window);
}

void HeadlessBackend::MinimizeWindow(WindowId window) {
  Window* w = Find(window);
  if (w == nullptr || w->minimized) return;
  const bool was_showing = Showing(*w);
  w->minimized = true;
  // Queued for a hidden window too, and ahead of any FocusOut or CaptureLost from LoseWindow.
  Queue(MakeEvent(EventType::Iconified, w));
  if (!was_showing) return;
  LoseWindow(window);
  Record(RecordKind::Minimize, window);
  UpdateHover();
}

void HeadlessBackend::RestoreWindow(WindowId window) {
  Window* w = Find(window);
  if (w == nullptr || !w->minimized) return;
  w->minimized = false;
  Queue(MakeEvent(EventType::Restored, w));
  Restack(window);
  if (!w->visible) return;
  Event e = MakeEvent(EventType::Expose, w);
  e.box = Box{0, 0, w->bounds.right - w->bounds.left, w->bounds.bottom - w->bounds.top};
  Queue(e);
  Record(RecordKind::Restore, window);
  UpdateHover();
}

void HeadlessBackend::SetShape(WindowId window, const Shape& shape) {
  Window* w = Find(window);
  if (w == nullptr) return;
  w->shape = shape;
  // Shape changes are recorded for hidden windows too: a shape set before showing is part of
  // the story the recorder tells (the window must not appear whole first).
  Record(RecordKind::Shape, window);
  UpdateHover();
}

void HeadlessBackend::Present(WindowId window, const PixelView& view, const Box& /*damage*/) {
  Window* w = Find(window);
  // A view whose rows overlap (stride below width) is not a frame: keep the last good one.
  if (w == nullptr || !FShowsPixels || view.pixels == nullptr || view.width <= 0 ||
      view.height <= 0 || view.stride < view.width) {
    return;
  }
  // The view belongs to the caller, so the pixels are copied. A new Image for each call leaves the
  // picture held by recorded scenes untouched.
  auto copy = std::make_shared<Image>(view.width, view.height);
  for (int y = 0; y < view.height; ++y) {
    // Rows are packed on the way: with width 3 and stride 4, source rows start at 0, 4, 8 and
    // copied rows at 0, 3, 6.
    std::memcpy(&copy->At(0, y), view.pixels + static_cast<std::size_t>(y) * view.stride,
                static_cast<std::size_t>(view.width) * sizeof(std::uint32_t));
  }
  w->pixels = std::move(copy);
  ++w->presents;
  Record(RecordKind::Present, window);
}

// Moves `window` to the top, then the windows transient for it (and theirs) above it in their
// present order, as a window manager keeps dialogs above their owners.
void HeadlessBackend::Restack(WindowId window) {
  // Collects the window and its direct and indirect dependants level by level. Skipping ids
  // already in the list also ends the loop when windows are transient for each other in a circle.
  std::vector<WindowId> lifted{window};
  for (std::size_t i = 0; i < lifted.size(); ++i) {  // grows while it runs; each id once
    for (WindowId id : FStacking) {
      if (Find(id)->transient_for == lifted[i] &&
          std::find(lifted.begin(), lifted.end(), id) == lifted.end()) {
        lifted.push_back(id);
      }
    }
  }
  // Keep the lifted windows' relative order for all but the raised one, which goes lowest.
  std::vector<WindowId> rest, dependants;
  for (WindowId id : FStacking) {
    if (id == window) continue;
    bool is_lifted = std::find(lifted.begin(), lifted.end(), id) != lifted.end();
    (is_lifted ? dependants : rest).push_back(id);
  }
  // With a stacking of 1 2 3 4 where 2 is transient for 1, raising 1 gives 3 4 1 2. The id is
  // appended without a lookup, so it must name an existing window.
  rest.push_back(window);
  rest.insert(rest.end(), dependants.begin(), dependants.end());
  // Compared before the move below empties rest. An unchanged order records no Raise.
  const bool changed = rest != FStacking;
  FStacking = std::move(rest);
  const Window* w = Find(window);
  if (changed && w != nullptr && Showing(*w)) Record(RecordKind::Raise, window);
  if (changed) UpdateHover();
}

void HeadlessBackend::Activate(WindowId window) {
  if (FActive == window) return;
  // When FActive is 0, no window is found and only the FocusIn is queued.
  if (const Window* old = Find(FActive)) Queue(MakeEvent(EventType::FocusOut, old));
  FActive = window;
  if (const Window* w = Find(window)) Queue(MakeEvent(EventType::FocusIn, w));
}

// The window stopped showing (hidden or minimised): it loses the focus, a grab on it ends with
// CaptureLost, and a move of it stops.
void HeadlessBackend::LoseWindow(WindowId window) {
  // The window must still be in FWindows, since the events below take their id and coordinates
  // from it.
  const Window* w = Find(window);
  if (FActive == window) {
    Queue(MakeEvent(EventType::FocusOut, w));
    FActive = 0;
  }
  if (FGrab == window) {
    FGrab = 0;
    Queue(MakeEvent(EventType::CaptureLost, w));
  }
  // An implicit grab ends without an event; only the explicit one reports CaptureLost.
  if (FImplicitGrab == window) FImplicitGrab = 0;
  if (FMoveDrag && FMoveDrag->window == window) FMoveDrag.reset();
}

// --- Reading ---

Scene HeadlessBackend::CurrentScene() const {
  Scene s;
  s.screen_width = FScreenWidth;
  s.screen_height = FScreenHeight;
  s.desktop_color = FDesktopColor;
  // Keeps the bottom-to-top order, so drawing the list in sequence puts the upper windows over the
  // lower ones.
  for (WindowId id : FStacking) {
    const Window& w = *Find(id);
    if (Showing(w)) s.windows.push_back(SceneWindow{id, w.bounds, w.shape, w.pixels});
  }
  return s;
}

WindowId HeadlessBackend::WindowAt(int screen_x, int screen_y) const {
  // Searches from the top down. The point is tested in window coordinates, so 130, 70 on a window
  // at 100, 50 is tested as 30, 20; a point outside the shape falls through to the windows below.
  for (auto it = FStacking.rbegin(); it != FStacking.rend(); ++it) {
    const Window& w = *Find(*it);
    if (!Showing(w)) continue;
    if (ShapeContains(w.shape, w.bounds.right - w.bounds.left, w.bounds.bottom - w.bounds.top,
                      screen_x - w.bounds.left, screen_y - w.bounds.top)) {
      return w.id;
    }
  }
  return 0;
}

Box HeadlessBackend::WindowBounds(WindowId window) const {
  const Window* w = Find(window);
  return w ? w->bounds : Box{};
}
bool HeadlessBackend::WindowVisible(WindowId window) const {
  const Window* w = Find(window);
  // Reports the flag alone: a minimised window that was shown still counts as visible.
  return w && w->visible;
}
bool HeadlessBackend::WindowMinimized(WindowId window) const {
  const Window* w = Find(window);
  return w && w->minimized;
}
std::string HeadlessBackend::WindowTitle(WindowId window) const {
  const Window* w = Find(window);
  return w ? w->title : std::string();
}
WindowId HeadlessBackend::WindowTransientFor(WindowId window) const {
  const Window* w = Find(window);
  return w ? w->transient_for : 0;
}
Shape HeadlessBackend::WindowShape(WindowId window) const {
  const Window* w = Find(window);
  return w ? w->shape : Shape{};
}
Image HeadlessBackend::WindowPixels(WindowId window) const {
  const Window* w = Find(window);
  // Empty until the first accepted Present.
  return w && w->pixels ? *w->pixels : Image{};
}
CursorId HeadlessBackend::WindowCursor(WindowId window) const {
  const Window* w = Find(window);
  return w ? w->cursor : StandardCursorId(StandardCursor::Arrow);
}
int HeadlessBackend::PresentCount(WindowId window) const {
  const Window* w = Find(window);
  return w ? w->presents : 0;
}

std::string HeadlessBackend::GetClipboardText() {
  // The exchange clears the failure as it throws, so it is reported once and the next call returns
  // FClipboard.
  if (!FPasteFailure.empty()) throw ClipboardError(std::exchange(FPasteFailure, std::string()));
  return FClipboard;
}

void HeadlessBackend::SetWindowKind(WindowId window, WindowKind kind) {
  if (Window* w = Find(window)) w->kind = kind;
}

void HeadlessBackend::SetSizeLimits(WindowId window, const SizeLimits& limits) {
  if (Window* w = Find(window)) w->size_limits = limits;
}

void HeadlessBackend::SetModal(WindowId window, bool modal, WindowId owner) {
  Window* w = Find(window);
  if (w == nullptr) return;
  w->modal = modal;
  // An owner that is unknown or the window itself becomes 0. Ending modality also drops the owner,
  // including one given to CreateWindow.
  w->transient_for = modal && owner != window && Find(owner) != nullptr ? owner : 0;
}

void HeadlessBackend::SetIcons(WindowId window, const std::vector<Image>& icons) {
  if (Window* w = Find(window)) w->icons = icons;
}

WindowKind HeadlessBackend::KindOfWindow(WindowId window) const {
  const Window* w = Find(window);
  return w ? w->kind : WindowKind::Normal;
}
SizeLimits HeadlessBackend::WindowSizeLimits(WindowId window) const {
  const Window* w = Find(window);
  return w ? w->size_limits : SizeLimits{};
}
bool HeadlessBackend::WindowModal(WindowId window) const {
  const Window* w = Find(window);
  return w && w->modal;
}
std::vector<Image> HeadlessBackend::WindowIcons(WindowId window) const {
  const Window* w = Find(window);
  return w ? w->icons : std::vector<Image>{};
}

Box HeadlessBackend::WorkArea() {
  return FWorkArea.value_or(Box{0, 0, FScreenWidth, FScreenHeight});
}

void HeadlessBackend::SetScreenSize(int width, int height) {
  // Keeps the screen at least one pixel in each direction; windows keep their bounds.
  FScreenWidth = std::max(width, 1);
  FScreenHeight = std::max(height, 1);
}

void HeadlessBackend::Record(RecordKind kind, WindowId window) {
  if (!FRecording) return;
  // Takes the scene as it is now, so callers change the state first. NowMs locks FQueueLock, so
  // call this with the lock free.
  FFrames.push_back(RecordedFrame{kind, NowMs(), window, CurrentScene()});
}

// --- Cursors ---

void HeadlessBackend::SetCursor(WindowId window, CursorId cursor) {
  if (Window* w = Find(window)) w->cursor = cursor;
}

CursorId HeadlessBackend::StandardCursorId(StandardCursor which) const {
  return static_cast<CursorId>(which);
}

CursorId HeadlessBackend::RegisterCursor(const CursorImage& image) {
  FCursors.push_back(image);
  // The size already counts the new image: the first one gets 20 + 1 - 1 = 20.
  return kStandardCursorCount + static_cast<CursorId>(FCursors.size()) - 1;
}

const CursorImage* HeadlessBackend::RegisteredCursor(CursorId cursor) const {
  // Undoes the numbering of RegisterCursor: 20 becomes index 0, while standard ids turn negative
  // and give null.
  const int index = cursor - kStandardCursorCount;
  if (index < 0 || index >= static_cast<int>(FCursors.size())) return nullptr;
  return &FCursors[static_cast<std::size_t>(index)];
}

// --- Clock and queue ---

std::int64_t HeadlessBackend::NowMs() const {
  std::lock_guard lock(FQueueLock);
  return FNow;
}

void HeadlessBackend::AdvanceClock(std::int64_t ms) {
  std::lock_guard lock(FQueueLock);
  // Zero and negative steps are ignored, so the clock never goes back, as DoubleClickRule
  // requires.
  if (ms > 0) FNow += ms;
}

void HeadlessBackend::SetBlockWhenIdle(bool block) {
  std::lock_guard lock(FQueueLock);
  FBlockWhenIdle = block;
}

bool HeadlessBackend::InputCanArrive() const {
  std::lock_guard lock(FQueueLock);
  // The same flag lets WaitEvent block, which only makes sense when another thread can feed the
  // queue.
  return FBlockWhenIdle;
}

void HeadlessBackend::Queue(Event event) {
  {
    std::lock_guard lock(FQueueLock);
    // Stamps the event under the same lock as the push, so clock and queue order agree.
    event.time_ms = FNow;
    FQueue.push_back(event);
  }
  // Notified after the lock is released, so a woken waiter can take it at once.
  FQueueChanged.notify_all();
}

void HeadlessBackend::PostEvent(const Event& event) {
  {
    std::lock_guard lock(FQueueLock);
    // Unlike Queue, this keeps the time_ms that the caller set.
    FQueue.push_back(event);
  }
  FQueueChanged.notify_all();
}

std::size_t HeadlessBackend::PendingEvents() const {
  std::lock_guard lock(FQueueLock);
  return FQueue.size();
}

bool HeadlessBackend::PollEvent(Event& out) {
  std::lock_guard lock(FQueueLock);
  if (FQueue.empty()) return false;
  out = FQueue.front();
  FQueue.pop_front();
  return true;
}

bool HeadlessBackend::WaitEvent(Event& out, int timeout_ms) {
  std::unique_lock lock(FQueueLock);
  // Only an unlimited wait with FBlockWhenIdle set really blocks. Every other wait returns at
  // once, with an event or with false.
  if (timeout_ms < 0 && FBlockWhenIdle) {
    // The condition is tested before sleeping too, so an event or Wake that came earlier is not
    // missed.
    FQueueChanged.wait(lock, [&] { return !FQueue.empty() || FWakePending; });
  }
  // Events go before a pending wake, which stays set for a later call that finds the queue empty.
  if (!FQueue.empty()) {
    out = FQueue.front();
    FQueue.pop_front();
    return true;
  }
  if (FWakePending) {
    FWakePending = false;
    return false;
  }
  // Nothing was pending, so the whole wait passes in virtual time: a 50 ms timeout at 1000 leaves
  // the clock at 1050. A wake returns above without moving it.
  if (timeout_ms > 0) FNow += timeout_ms;
  return false;
}

void HeadlessBackend::Wake() {
  {
    std::lock_guard lock(FQueueLock);
    // The flag stays set until WaitEvent consumes it, so several calls before then count as one
    // wake.
    FWakePending = true;
  }
  FQueueChanged.notify_all();
}

Event HeadlessBackend::MakeEvent(EventType type, const Window* w) const {
  Event e;
  e.type = type;
  e.screen_x = FPointerX;
  e.screen_y = FPointerY;
  // Without a window, the id and the window coordinates stay 0. With one, x and y are negative
  // when the pointer is left of or above it. The time is left for Queue to fill in.
  if (w != nullptr) {
    e.window = w->id;
    e.x = FPointerX - w->bounds.left;
    e.y = FPointerY - w->bounds.top;
  }
  e.modifiers = FButtons | FKeyMods;
  return e;
}

// --- Factory ---

std::unique_ptr<Backend> CreateHeadlessBackend() {
  return std::make_unique<HeadlessBackend>();
}

HeadlessBackend* CurrentHeadless() {
  // Tested first, because CurrentBackend would otherwise create a backend just to answer the
  // question.
  if (!HasBackend()) return nullptr;
  return dynamic_cast<HeadlessBackend*>(&CurrentBackend());
}

HeadlessBackend& InstallHeadlessBackend() {
  auto fresh = std::make_unique<HeadlessBackend>();
  // Moving the unique_ptr does not move the object, so the reference stays valid until another
  // SetBackend replaces it.
  HeadlessBackend& ref = *fresh;
  SetBackend(std::move(fresh));
  return ref;
}

}  // namespace backend
