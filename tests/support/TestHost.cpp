/*
 * Drives forms on the headless backend as a user would. Input helpers turn a control's point into
 * a screen point, hand the event to the backend and pump the loop, so its effects are there on
 * return. Time is the backend's clock, which RunFor and SingleClick move on. Delayed actions are
 * timers kept in FPending, which fire while a message loop runs, a modal one included.
 */
#include "tests/support/TestHost.h"

#include "platform/forms/TPopupMenu.h"

namespace {

// Well past the double-click time of every backend.
constexpr int kDoubleClickPauseMs = 1000;
// How often WhenReady looks at its condition.
constexpr int kReadyCheckMs = 10;

}  // namespace

void HostTest::SetUp() {
  Application->Reset();
  hb = &backend::InstallHeadlessBackend();
}

void HostTest::TearDown() {
  // The timers go first, so that no waiting action outlives its test.
  FPending.clear();
  Application->Reset();
}

TForm* HostTest::NewForm(int Left, int Top, int Width, int Height, const AnsiString& Caption) {
  auto* f = new TForm(Application);
  f->SetBounds(Left, Top, Width, Height);
  f->SetCaption(Caption);
  return f;
}

TForm* HostTest::ShowForm(int Left, int Top, int Width, int Height) {
  TForm* f = NewForm(Left, Top, Width, Height);
  f->Show();
  Pump();
  return f;
}

backend::WindowId HostTest::WindowOf(const TCustomForm* Form) {
  return Form->Surface() != nullptr ? Form->Surface()->Window() : 0;
}

TPoint HostTest::CloseBoxPoint(const TCustomForm* Form) {
  const TRect box = Form->CloseBoxRect();
  // The box is relative to the form's corner: a form at 100 with a box from 380 to 396 gives 100 +
  // 388 = 488.
  return {Form->Left() + (box.Left + box.Right) / 2, Form->Top() + (box.Top + box.Bottom) / 2};
}

void HostTest::Click(TControl* C, int X, int Y, unsigned Mods, backend::MouseButton Button) {
  const TPoint p = At(C, X, Y);
  hb->Click(p.x, p.y, Button, Mods);
  Pump();
}

void HostTest::SingleClick(TControl* C, int X, int Y) {
  // The pause keeps this click from pairing with an earlier one as a double click.
  hb->AdvanceClock(kDoubleClickPauseMs);
  Click(C, X, Y);
}

void HostTest::DoubleClick(TControl* C, int X, int Y) {
  const TPoint p = At(C, X, Y);
  hb->DoubleClick(p.x, p.y);
  Pump();
}

// The button stays down until Release, so MoveTo calls in between make a drag.
void HostTest::Press(TControl* C, int X, int Y, backend::MouseButton Button) {
  const TPoint p = At(C, X, Y);
  hb->MoveMouse(p.x, p.y);
  hb->Press(Button);
  Pump();
}

void HostTest::MoveTo(TControl* C, int X, int Y) {
  const TPoint p = At(C, X, Y);
  hb->MoveMouse(p.x, p.y);
  Pump();
}

void HostTest::Release(backend::MouseButton Button) {
  hb->Release(Button);
  Pump();
}

void HostTest::ClickScreen(int X, int Y) {
  hb->Click(X, Y);
  Pump();
}

void HostTest::Key(int VirtualKey, unsigned Mods) {
  hb->KeyDown(VirtualKey, Mods);
  hb->KeyUp(VirtualKey, Mods);
  Pump();
}

void HostTest::TypeChar(std::uint8_t Ch, unsigned Mods) {
  hb->TypeChar(Ch, Mods);
  Pump();
}

void HostTest::Type(const std::string& Text) {
  hb->TypeText(Text);
  Pump();
}

// Goes from timer to timer rather than jumping to the end, so that each runs at its own time. With
// one due every 40 ms, RunFor(100) stops at 40 and 80; 120 is too late, so the clock then moves on
// to 100.
void HostTest::RunFor(int Ms) {
  const std::int64_t until = hb->NowMs() + Ms;
  Pump();
  while (hb->NowMs() < until) {
    // Wait for the next timer when it is due in time; otherwise let the rest pass at once.
    const int due = NextTimerDueIn();
    if (due < 0 || hb->NowMs() + due > until)
      hb->AdvanceClock(until - hb->NowMs());
    else
      WaitMessage();
    Pump();
  }
}

// Done is asked before each message and once more at the end, so it must bear repeated calls.
bool HostTest::RunUntil(const std::function<bool()>& Done, int LimitMs) {
  const std::int64_t end = hb->NowMs() + LimitMs;
  while (!Done() && hb->NowMs() < end && !Application->Terminated()) Application->HandleMessage();
  return Done();
}

void HostTest::After(int Ms, std::function<void()> Action) {
  auto& timer = FPending.emplace_back(std::make_unique<TTimer>(nullptr));
  timer->SetInterval(static_cast<unsigned>(Ms));
  timer->OnTimer = [t = timer.get(), Action = std::move(Action)](TObject*) {
    // Switched off before Action, which may run a loop of its own in which the timer would fire
    // again. The timer object stays in FPending, as it must not be destroyed inside its own
    // handler.
    t->SetEnabled(false);
    Action();
  };
}

void HostTest::WhenReady(std::function<bool()> Ready, std::function<void()> Action) {
  auto& timer = FPending.emplace_back(std::make_unique<TTimer>(nullptr));
  timer->SetInterval(kReadyCheckMs);
  timer->OnTimer = [t = timer.get(), Ready = std::move(Ready),
                    Action = std::move(Action)](TObject*) {
    if (!Ready()) return;
    t->SetEnabled(false);
    Action();
  };
}

void HostTest::WhileModal(std::function<void()> Action) {
  // The level is taken now, so call this before opening the dialog. From level 1 the action waits
  // for level 2, and a dialog already open does not set it off.
  const int level = Application->ModalLevel();
  WhenReady([level] { return Application->ModalLevel() > level; }, std::move(Action));
}

void ControlTest::SetUp() {
  HostTest::SetUp();
  form = ShowForm(100, 100, 420, 320);
}

void HostTest::WhileMenuOpen(std::function<void()> Action) {
  WhenReady([] { return TPopupMenu::OpenMenuWindow() != nullptr; }, std::move(Action));
}
