// The hint engine: one pending or shown hint at a time, driven by one loop timer. A watcher
// learns when the hint window is freed by anyone else, so it is never used afterwards.
#include "platform/controls/Hints.h"

#include "platform/controls/MessageLoop.h"
#include "platform/controls/TWinControl.h"
#include "platform/controls/TWindowSurface.h"
#include "platform/graphics/DrawText.h"
#include "platform/graphics/TCanvas.h"

namespace {

constexpr int kMargin = 2;

class THintWatcher : public TComponent {
 public:
  THintWatcher() : TComponent(nullptr) {}

 protected:
  void Notification(TComponent* AComponent, TOperation Operation) override;
};

struct HintState {
  TControl* control = nullptr;  // the control the hint is for
  THintWindow* window = nullptr;
  std::uint64_t timer = 0;
  bool shown = false;
  THintWatcher* watcher = nullptr;
};

// The state of the one hint, pending, shown or none, made on first use.
HintState& CurrentHint() {
  static HintState h;
  return h;
}

void StopTimer() {
  if (CurrentHint().timer != 0) KillTimer(CurrentHint().timer);
  CurrentHint().timer = 0;
}

void Arm(int Ms, void (*Then)()) {
  StopTimer();
  CurrentHint().timer = ArmTimer(static_cast<unsigned>(Ms > 0 ? Ms : 1), [Then] {
    StopTimer();
    Then();
  });
}

void HideWindow() {
  HintState& h = CurrentHint();
  if (h.window != nullptr) {
    THintWindow* w = h.window;
    h.window = nullptr;
    delete w;
  }
  h.shown = false;
}

// The control's own ShowHint already follows its parent's while ParentShowHint is on.
bool WantsHint(TControl* C) {
  return C != nullptr && HintSettings().ShowHint && C->ShowHint() &&
         !GetShortHint(C->Hint()).empty();
}

void HidePauseOver() {
  HideWindow();
  CurrentHint().control = nullptr;
}

void PauseOver() {
  HintState& h = CurrentHint();
  TControl* c = h.control;
  if (c == nullptr || c != GetMouseControl() || !WantsHint(c)) {
    h.control = nullptr;
    return;
  }
  if (h.watcher == nullptr) h.watcher = new THintWatcher();
  // Owned by the control's form, so that it goes with the form at the latest.
  h.window = new THintWindow(GetParentTopLevel(c));
  h.window->FreeNotification(h.watcher);
  TPoint p;
  GetCursorPos(p);
  h.window->ActivateHint({p.x, p.y + 20}, GetShortHint(c->Hint()));
  h.shown = true;
  Arm(HintSettings().HintHidePause, &HidePauseOver);
}

void THintWatcher::Notification(TComponent* AComponent, TOperation Operation) {
  TComponent::Notification(AComponent, Operation);
  if (Operation == opRemove && AComponent == CurrentHint().window) {
    CurrentHint().window = nullptr;
    CurrentHint().shown = false;
  }
}

}  // namespace

THintSettings& HintSettings() {
  static THintSettings s;
  return s;
}

AnsiString GetShortHint(const AnsiString& Hint) {
  return Hint.substr(0, Hint.find('|'));
}

THintWindow* ShownHintWindow() {
  return CurrentHint().window;
}
TControl* HintControl() {
  return CurrentHint().control;
}

void HintMouseControlChanged(TControl* Control) {
  HintState& h = CurrentHint();
  if (Control == h.control) return;
  StopTimer();
  HideWindow();
  h.control = nullptr;
  if (!WantsHint(Control)) return;
  h.control = Control;
  Arm(HintSettings().HintPause, &PauseOver);
}

void CancelHint() {
  StopTimer();
  HideWindow();
  CurrentHint().control = nullptr;
}

// --- THintWindow --------------------------------------------------------------------------------

THintWindow::THintWindow(TComponent* AOwner) : TCustomControl(AOwner) {
  FVisible = false;
  FColor = clInfoBk;
  SetParentColor(false);
  Font()->SetColor(clInfoText);
}

void THintWindow::CreateHandle() {
  backend::WindowParams p;
  p.left = FLeft;
  p.top = FTop;
  p.width = std::max(1, FWidth);
  p.height = std::max(1, FHeight);
  // Tied to its form's window, so that a window manager keeps it with the form.
  auto* form = dynamic_cast<TWinControl*>(Owner());
  if (form != nullptr && form->Surface() != nullptr) p.transient_for = form->Surface()->Window();
  SetSurface(std::make_unique<TWindowSurface>(this, p));
  TCustomControl::CreateHandle();
}

TSize THintWindow::CalcHintSize(const AnsiString& Hint) {
  TRect r(0, 0, 300, 0);
  Canvas()->SetFont(Font());
  DrawText(Canvas(), Hint, -1, &r, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
  return {r.Width() + 2 * (kMargin + 1), r.Height() + 2 * (kMargin + 1)};
}

void THintWindow::ActivateHint(TPoint ScreenPos, const AnsiString& Hint) {
  SetCaption(Hint);
  TSize size = CalcHintSize(Hint);
  SetBounds(ScreenPos.x, ScreenPos.y, size.cx, size.cy);
  HandleNeeded();
  FVisible = true;
  Surface()->InvalidateAll();
  Surface()->Show();  // shown, not raised: the form below keeps the focus
}

void THintWindow::ReleaseHint() {
  FVisible = false;
  if (Surface() != nullptr) Surface()->Hide();
}

void THintWindow::Paint() {
  TCanvas* c = Canvas();
  TRect r = ClientRect();
  c->Brush->SetColor(Color());
  c->FillRect(r);
  c->Brush->SetColor(clBlack);
  c->FrameRect(r);
  c->SetFont(Font());
  c->Brush->SetStyle(bsClear);
  TRect text(r.Left + kMargin + 1, r.Top + kMargin + 1, r.Right - kMargin - 1,
             r.Bottom - kMargin - 1);
  DrawText(c, Caption(), -1, &text, DT_WORDBREAK | DT_NOPREFIX);
}
