// Forms: creation, showing and hiding, activation, closing and the modal loop.
#include "platform/forms/TCustomForm.h"

#include <algorithm>

#include "platform/forms/FormDesktop.h"
#include "platform/forms/TApplication.h"
#include "platform/forms/TScreen.h"

// Carries a top-level window through its life: shown, activated, closed or run modally, and freed.
// Messages enter at WndProc, which drops input for a disabled form and gives frame tracking first
// refusal; Dispatch then routes what the form handles itself. Showing ends in ActivateWindow,
// which keeps FActive, Screen's active form and the active top level in step. Close either
// finishes the form through FinishClose or, when it is modal, only sets FModalResult for the loop
// in ShowModal to act on. Handlers may re-enter these paths, so state is set before they run and
// checked again after.
TCustomForm::TCustomForm(TComponent* AOwner) : TWinControl(AOwner) {
  FVisible = false;
  FLeft = 0;
  FTop = 0;
  FWidth = 320;
  FHeight = 240;
  FColor = clBtnFace;
  SetParentColor(false);
  FControlStyle = {csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks};
  FCanvas = std::make_unique<TControlCanvas>(this);
  FCaptionButtons.OnChange = [this] { Invalidate(); };
  if (Screen != nullptr) Screen->AddForm(this);
}

TCustomForm::~TCustomForm() {
  Destroying();
  if (OnDestroy) {
    // Destructors are noexcept by default, so an exception that escaped from the handler would end
    // the program; it is reported through Application instead.
    try {
      OnDestroy(this);
    } catch (...) {
      Application->HandleException(this);
    }
  }
  if (FActive) {  // freed while active: the activation passes on, as when it hides
    DropActivation();
    if (Screen != nullptr) ActivateNextForm();
  }
  Application->FormGone(this);
  if (Screen != nullptr) Screen->RemoveForm(this);
}

std::function<void(TCustomForm*)>& TCustomForm::DescriptionLoader() {
  // A static local is built on the first call, so a loader can be installed during static
  // initialisation whatever the order of the source files.
  static std::function<void(TCustomForm*)> loader;
  return loader;
}

void TCustomForm::AfterConstruction() {
  // The loader runs before OnCreate is tested, so a handler that the loader assigns is fired too,
  // and it finds the description already applied.
  if (DescriptionLoader()) DescriptionLoader()(this);
  if (OnCreate) OnCreate(this);
}

void TCustomForm::Loaded() {
  // While loading, SetVisible only records the wish in FVisible. It is taken out here and the flag
  // cleared, so that the form counts as hidden during alignment and focusing; ShowWindowNow then
  // does the real showing last.
  bool show = FVisible;
  FVisible = false;
  TWinControl::Loaded();
  Realign();
  if (FPendingActive != nullptr) {
    TWinControl* c = FPendingActive;
    FPendingActive = nullptr;
    // A recorded control that has left the form or cannot take the focus is passed over quietly,
    // where SetActiveControl would throw.
    if (ContainsControl(c) && c->CanFocus()) SetFocusedControl(c);
  }
  if (show) ShowWindowNow();
}

// --- window -----------------------------------------------------------------------------------

void TCustomForm::CreateHandle() {
  backend::WindowParams p;
  p.title = FText;
  p.left = FLeft;
  p.top = FTop;
  // The window is at least 1 by 1 pixel even when the form's own width or height is 0; FWidth and
  // FHeight keep their values.
  p.width = std::max(1, FWidth);
  p.height = std::max(1, FHeight);
  SetSurface(std::make_unique<TWindowSurface>(this, p));
  Surface()->SetKind(DesktopKind());
  UpdateSizeLimits();
  Surface()->SetIcons(ApplicationIcons());
  TWinControl::CreateHandle();
}

void TCustomForm::DestroyHandle() {
  TWinControl::DestroyHandle();
}

void TCustomForm::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
  TWinControl::SetBounds(ALeft, ATop, AWidth, AHeight);
}

void TCustomForm::BoundsChanged(bool Moved, bool Sized) {
  // The window follows first, so that handlers of WM_SIZE paint into the new bitmap; a form of
  // fixed size tells the window manager its new size before it asks for it.
  if (Sized) UpdateSizeLimits();
  if (Surface() != nullptr) Surface()->SetBounds(FLeft, FTop, FWidth, FHeight);
  TWinControl::BoundsChanged(Moved, Sized);
}

void TCustomForm::ConstraintsChanged() {
  // The window manager learns the new limits before the bounds are brought inside them.
  UpdateSizeLimits();
  TWinControl::ConstraintsChanged();
}

// The limits derive from the border, the frame and the constraints, so a setter that changes one
// of these calls this again. Before the window exists the call does nothing, and CreateHandle
// makes up for it once the surface is set.
void TCustomForm::UpdateSizeLimits() {
  if (Surface() != nullptr)
    Surface()->SetSizeLimits(DesktopSizeLimits(FBorderStyle, Frame(), *Constraints()));
}

void TCustomForm::SetText(const AnsiString& Value) {
  if (Value == FText) return;
  TWinControl::SetText(Value);
  if (Surface() != nullptr) Surface()->SetTitle(Value);
}

void TCustomForm::SetBorderStyle(TFormBorderStyle Value) {
  if (Value == FBorderStyle) return;
  FBorderStyle = Value;
  if (Surface() != nullptr) Surface()->SetKind(DesktopKind());
  UpdateSizeLimits();
  // ClientInsets depends on the border style, so the children are laid out again for the changed
  // client area.
  Realign();
  Invalidate();
}

backend::WindowKind TCustomForm::DesktopKind() const {
  return WindowKindOf(FBorderStyle);
}

void TCustomForm::SetBorderIcons(TBorderIcons Value) {
  if (Value == FBorderIcons) return;
  FBorderIcons = Value;
  UpdateSizeLimits();
  Invalidate();
}

// --- focus and activation -----------------------------------------------------------------------

void TCustomForm::SetActiveControl(TWinControl* Control) {
  // During loading the control may not be ready for the focus, so it is only remembered,
  // unchecked; Loaded makes the checks.
  if (ComponentState().Contains(csLoading)) {
    FPendingActive = Control;
    return;
  }
  if (Control != nullptr && (!ContainsControl(Control) || !Control->CanFocus()))
    throw EInvalidOperation("Cannot focus a disabled or invisible window");
  SetFocusedControl(Control);
}

void TCustomForm::FocusControl(TWinControl* Control) {
  if (Control != nullptr && ContainsControl(Control) && Control->CanFocus())
    SetFocusedControl(Control);
}

bool TCustomForm::SetFocusedControl(TWinControl* Control) {
  return TWinControl::SetFocusedControl(Control);
}

bool TCustomForm::Active() const {
  return FActive;
}

void TCustomForm::SetFocus() {
  if (!FVisible || !IsEnabledInTree())
    throw EInvalidOperation("Cannot focus a disabled or invisible window");
  Surface()->Raise();
  ActivateWindow(true);
}

// Switching from form A to form B runs in a fixed order: A drops its state and fires OnDeactivate,
// then B becomes active and fires OnActivate. Both directions return early when nothing would
// change, so repeated calls, as from SetVisible on an active form, fire no second event.
void TCustomForm::ActivateWindow(bool Activating) {
  if (!Activating) {
    if (!FActive) return;
    DropActivation();
    Invalidate();
    Deactivate();
    return;
  }
  if (!IsEnabledInTree()) {  // another form is modal: it comes to the front instead
    RaiseModalForm();
    return;
  }
  if (!FVisible || FActive || !TakesActivation()) return;
  TCustomForm* old = Screen->ActiveForm();
  if (old != nullptr && old != this) old->ActivateWindow(false);
  FActive = true;
  Screen->SetActiveForm(this);
  SetActiveTopLevel(this);
  // The first control is chosen only when nothing is focused yet, so a form that is activated
  // again keeps the control the user left.
  if (FocusedControl() == nullptr) {
    TWinControl* first = FindNextControl(nullptr, true, true, false);
    if (first != nullptr) SetFocusedControl(first);
  }
  Invalidate();
  Activate();
}

// The shared records are cleared only if they still name this form; otherwise the activation of
// another form would be wiped out.
void TCustomForm::DropActivation() {
  FActive = false;
  if (GetActiveTopLevel() == this) SetActiveTopLevel(nullptr);
  if (Screen != nullptr && Screen->ActiveForm() == this) Screen->SetActiveForm(nullptr);
}

// With nested modal forms only the innermost passes the test, because its ShowModal disabled the
// ones below it. The form found is enabled, so its ActivateWindow does not come back here.
void TCustomForm::RaiseModalForm() {
  for (int i = Screen->FormCount() - 1; i >= 0; --i) {
    TCustomForm* f = Screen->Forms(i);
    if (f != this && f->Modal() && f->Visible() && f->IsEnabledInTree() && f->Surface()) {
      f->Surface()->Raise();
      f->ActivateWindow(true);
      return;
    }
  }
}

void TCustomForm::Activate() {
  if (OnActivate) OnActivate(this);
}

void TCustomForm::Deactivate() {
  if (OnDeactivate) OnDeactivate(this);
}

// --- showing ------------------------------------------------------------------------------------

void TCustomForm::Show() {
  SetVisible(true);
}

void TCustomForm::Hide() {
  SetVisible(false);
}

void TCustomForm::SetVisible(bool Value) {
  if (ComponentState().Contains(csLoading)) {  // a description's Visible shows it when loaded
    FVisible = Value;
    return;
  }
  if (Value) {
    if (!FVisible) {
      ShowWindowNow();
    } else if (Surface() != nullptr && Surface()->Visible()) {
      Surface()->Raise();
      ActivateWindow(true);
    }  // else: being shown right now (Show from OnShow)
  } else if (FVisible) {
    HideWindowNow();
  }
}

void TCustomForm::PlaceOnShow() {
  int sw = Screen->Width(), sh = Screen->Height();
  switch (FPosition) {
    case poScreenCenter:
    case poDesktopCenter:
      // On a 1024 by 768 screen a 320 by 240 form goes to (1024 - 320) / 2 = 352 across and (768 -
      // 240) / 2 = 264 down.
      SetBounds((sw - FWidth) / 2, (sh - FHeight) / 2, FWidth, FHeight);
      break;
    case poMainFormCenter:
    case poOwnerFormCenter: {
      // Both positions centre on the main form, and the main form itself falls back to the screen.
      // With the main form at Left 100 and 800 wide, a form 320 wide gets Left 100 + 240 = 340; a
      // form wider than the main form sticks out equally on both sides.
      TCustomForm* m = Application->MainForm();
      if (m == nullptr || m == this) m = nullptr;
      if (m != nullptr)
        SetBounds(m->Left() + (m->Width() - FWidth) / 2, m->Top() + (m->Height() - FHeight) / 2,
                  FWidth, FHeight);
      else
        SetBounds((sw - FWidth) / 2, (sh - FHeight) / 2, FWidth, FHeight);
      break;
    }
    default:
      break;
  }
}

void TCustomForm::ShowWindowNow() {
  HandleNeeded();
  ++FShowSerial;
  PlaceOnShow();
  // Set before OnShow runs, so that a Show from inside the handler takes the "being shown right
  // now" path in SetVisible instead of starting a second showing.
  FVisible = true;
  CreateChildHandles();
  Realign();
  // OnShow runs before the window appears: a shape set here is in place for the first frame.
  DoShow();
  if (!FVisible || Surface()->Visible()) return;  // OnShow hid or showed it already
  // A maximised form is in place before it appears (or the window manager knows to do it).
  if (FWindowState == wsMaximized) Zoom(true);
  Surface()->InvalidateAll();
  Surface()->Show();
  if (FWindowState == wsMinimized) {
    Surface()->Minimize();
    return;
  }
  Surface()->Raise();
  ActivateWindow(true);
}

void TCustomForm::HideWindowNow() {
  DoHide();
  FVisible = false;
  if (Surface() != nullptr) Surface()->Hide();
  // A control of this form that still held the mouse capture would go on receiving the mouse after
  // the window is gone from the screen.
  if (GetCaptureControl() != nullptr && GetCaptureControl()->RootParent() == this)
    SetCaptureControl(nullptr);
  // Hiding a form that is not active leaves the activation where it is.
  if (!FActive) return;
  ActivateWindow(false);
  ActivateNextForm();
}

void TCustomForm::ActivateNextForm() {
  for (TWindowSurface* s : TWindowSurface::ZOrder()) {
    auto* f = dynamic_cast<TCustomForm*>(s->Owner());
    if (f != nullptr && f != this && f->Visible() && f->IsEnabledInTree() && f->TakesActivation() &&
        !f->ComponentState().Contains(csDestroying)) {
      s->Raise();
      f->ActivateWindow(true);
      return;
    }
  }
}

void TCustomForm::DoShow() {
  if (OnShow) OnShow(this);
}

void TCustomForm::DoHide() {
  if (OnHide) OnHide(this);
}

// --- closing ------------------------------------------------------------------------------------

bool TCustomForm::CloseQuery() {
  bool can = true;
  if (OnCloseQuery) OnCloseQuery(this, can);
  return can;
}

void TCustomForm::DoClose(TCloseAction& Action) {
  if (OnClose) OnClose(this, Action);
}

void TCustomForm::Close() {
  if (Modal()) {  // the modal loop asks the handlers and ends
    FModalResult = mrCancel;
    return;
  }
  // Taken before the handlers run, since one may wait in the loop while the form is closed and
  // shown again. If showing 3 was closed meanwhile and showing 4 has begun, this close still
  // carries 3, and FinishClose leaves the new showing alone.
  int serial = FShowSerial;
  if (!CloseQuery()) return;
  TCloseAction action = caHide;
  DoClose(action);
  if (action != caNone) FinishClose(action, serial);
}

void TCustomForm::FinishClose(TCloseAction Action, int ShowSerial) {
  // A nested close of the same showing (a second request while the first one's handler
  // waited in the loop) has already hidden the form and ended what it ends.
  if (FClosedSerial == ShowSerial) return;
  // Recorded before anything is hidden, so a Close from OnHide finds the showing already ended. A
  // form never shown has serial 0 against the initial -1, so it can be closed once as well.
  FClosedSerial = ShowSerial;
  // Closing the main form ends the application whatever the action, minimising included; caNone
  // never gets here from Close.
  if (Application->MainForm() == this) Application->Terminate();
  switch (Action) {
    case caMinimize:
      SetWindowState(wsMinimized);
      break;
    case caFree:
      Hide();
      Release();
      break;
    default:
      Hide();
      break;
  }
}

// A refusal puts FModalResult back to mrNone, which keeps the loop running: a button sets mrOk,
// OnCloseQuery answers false, the action stays caNone and the form remains open. Any other action
// lets the result stand, and ShowModal's cleanup hides the form.
void TCustomForm::CloseModal() {
  TCloseAction action = caNone;
  if (CloseQuery()) {
    action = caHide;
    DoClose(action);
  }
  if (action == caNone)
    FModalResult = mrNone;
  else if (action == caFree)
    Release();
}

int TCustomForm::ShowModal() {
  if (FVisible || !FEnabled || Modal())
    throw EInvalidOperation("Cannot make a visible window modal");
  TCustomForm* previous = Screen->ActiveForm();
  // The handle is kept rather than the pointer because the form may be freed during the loop;
  // cleanup looks it up again and does nothing if no form is found.
  HWND previousHandle = previous != nullptr ? previous->Handle() : nullptr;
  // The other forms are disabled while this one is modal. A handler may free one meanwhile,
  // so they are looked up in Screen's list again afterwards.
  std::vector<TCustomForm*> disabled;
  for (int i = 0; i < Screen->FormCount(); ++i) {
    TCustomForm* f = Screen->Forms(i);
    // Forms already disabled are not recorded, so nested loops restore only their own. If modal B
    // has disabled A and then opens C, C records only B; when C ends, B is enabled again and A
    // stays disabled until B ends.
    if (f == this || !f->Enabled()) continue;
    disabled.push_back(f);
    f->SetEnabled(false);
  }
  ++FModalLevel;
  ++Application->FModalLevel;
  FModalResult = mrNone;
  auto cleanup = [&] {
    --FModalLevel;
    --Application->FModalLevel;
    // The forms are enabled before this one hides, because ActivateNextForm passes over disabled
    // forms and would find none to take the activation.
    for (TCustomForm* f : disabled)
      for (int i = 0; i < Screen->FormCount(); ++i)
        if (Screen->Forms(i) == f) f->SetEnabled(true);
    if (FVisible) Hide();
    if (Surface() != nullptr) Surface()->SetModal(false, nullptr);
    auto* back = dynamic_cast<TCustomForm*>(FindControl(previousHandle));
    if (back != nullptr && back->Visible() && back->IsEnabledInTree()) {
      back->Surface()->Raise();
      back->ActivateWindow(true);
      // The control that had the focus has it again.
      if (back->FocusedControl() != nullptr) SetActiveTopLevel(back);
    }
  };
  try {
    // The desktop keeps it above the form that was active, modal for the program.
    HandleNeeded();
    Surface()->SetModal(true,
                        previous != nullptr && previous != this ? previous->Surface() : nullptr);
    Show();
    while (true) {
      // Termination is tested first and skips CloseModal, so a handler that refuses to close
      // cannot hold up the end of the program.
      if (Application->Terminated()) {
        if (FModalResult == mrNone) FModalResult = mrCancel;
        break;
      }
      if (FModalResult != mrNone) {
        CloseModal();
        if (FModalResult != mrNone) break;
      }
      if (!FVisible) {  // hidden by a handler
        if (FModalResult == mrNone) FModalResult = mrCancel;
        break;
      }
      Application->HandleMessage();
    }
  } catch (...) {
    // The exception path needs the same cleanup, or the other forms would stay disabled and the
    // modal levels too high.
    cleanup();
    throw;
  }
  cleanup();
  return FModalResult;
}

void TCustomForm::Release() {
  FReleasing = true;
  Application->QueueRelease(this);
}

// --- painting and messages ----------------------------------------------------------------------

TCanvas* TCustomForm::Canvas() {
  return FCanvas->ForDrawing();
}

void TCustomForm::PaintWindow(TCanvas* Target) {
  const TPaintScope painting(FCanvas.get(), Target);
  Paint();
}

void TCustomForm::Paint() {
  if (OnPaint) OnPaint(this);
}

bool TCustomForm::PreviewKey(UINT Msg, Word& Key, TShiftState Shift) {
  if (FTracking.Hit != HTNOWHERE) {  // moving or sizing takes every key
    if (Msg == WM_KEYDOWN || Msg == WM_SYSKEYDOWN) TrackFrameKey(Key);
    Key = 0;
    return true;
  }
  if (!FKeyPreview) return false;
  if (Msg == WM_KEYDOWN || Msg == WM_SYSKEYDOWN) {
    KeyDown(Key, Shift);
  } else if (Msg == WM_KEYUP || Msg == WM_SYSKEYUP) {
    KeyUp(Key, Shift);
  } else {
    char c = static_cast<char>(Key & 0xFF);
    KeyPress(c);
    // The cast through unsigned char keeps the code within a byte: where char is signed, 0xE9
    // would otherwise widen to 0xFFE9. A handler that sets the character to 0 makes Key 0, which
    // reports the key as used up.
    Key = static_cast<unsigned char>(c);
  }
  return Key == 0;
}

void TCustomForm::WndProc(TMessage& Message) {
  // Input that was queued before the form became disabled is dropped as well.
  bool input = (Message.Msg >= WM_MOUSEFIRST && Message.Msg <= WM_MOUSELAST) ||
               (Message.Msg >= WM_NCMOUSEMOVE && Message.Msg <= WM_NCRBUTTONUP) ||
               (Message.Msg >= WM_KEYFIRST && Message.Msg <= WM_KEYLAST);
  // WM_CLOSE and WM_SYSCOMMAND lie outside the three ranges, so a disabled form still receives
  // them.
  if (input && !IsEnabledInTree()) return;
  if (TrackFrame(Message)) return;
  if (TrackCaptionButton(Message)) return;
  // Back in the client area from the frame: the controls' cursors hold again.
  if (Message.Msg == WM_MOUSEMOVE && FFrameCursor != crDefault) ShowFrameCursor(HTCLIENT);
  TWinControl::WndProc(Message);
}

void TCustomForm::Dispatch(TMessage& Message) {
  switch (Message.Msg) {
    case WM_NCLBUTTONDOWN:
      WMNCButtonDown(Message);
      break;
    case WM_NCLBUTTONDBLCLK:
      WMNCButtonDblClk(Message);
      break;
    case WM_NCLBUTTONUP:
      WMNCButtonUp(Message);
      break;
    case WM_NCMOUSEMOVE:
      WMNCMouseMove(Message);
      break;
    case WM_NCRBUTTONUP:
      WMNCRButtonUp(Message);
      break;
    case WM_SYSCOMMAND:
      WMSysCommand(Message);
      break;
    case WM_CLOSE:
      Close();
      break;
    case WM_ACTIVATE:
      WMActivate(Message);
      break;
    case CM_WINDOWSTATECHANGED:
      CMWindowStateChanged(Message);
      break;
    case CM_DISABLEDINPUT:
      RaiseModalForm();
      break;
    case CM_DIALOGKEY:
      CMDialogKey(Message);
      break;
    case WM_CANCELMODE:
    case WM_CAPTURECHANGED:
      CancelFrameTracking();
      TWinControl::Dispatch(Message);
      break;
    case CM_ENABLEDCHANGED:
      // A form disabled in the middle of a drag or a button press gives it up, since the input
      // that would finish it is now dropped in WndProc.
      if (!Enabled()) CancelFrameTracking();
      TWinControl::Dispatch(Message);
      break;
    default:
      TWinControl::Dispatch(Message);
      break;
  }
}

void TCustomForm::WMActivate(TMessage& Message) {
  ActivateWindow(Message.WParam != WA_INACTIVE);
}

void TCustomForm::CMDialogKey(TMessage& Message) {
  TShiftState shift = KeyDataToShiftState(Message.LParam);
  // With Ctrl or Alt held the key goes to the base class. Shift reverses Tab but makes no
  // difference to the arrow keys.
  if (!shift.Contains(ssCtrl) && !shift.Contains(ssAlt)) {
    switch (Message.WParam) {
      case VK_TAB:
        SelectNext(ActiveControl(), !shift.Contains(ssShift), true);
        Message.Result = 1;
        return;
      case VK_LEFT:
      case VK_UP:
        SelectNext(ActiveControl(), false, false);
        Message.Result = 1;
        return;
      case VK_RIGHT:
      case VK_DOWN:
        SelectNext(ActiveControl(), true, false);
        Message.Result = 1;
        return;
      default:
        break;
    }
  }
  TWinControl::Dispatch(Message);
}

TCustomForm* GetParentForm(TControl* Control) {
  // The result is also nullptr when the topmost parent is not a form.
  return Control != nullptr ? dynamic_cast<TCustomForm*>(Control->RootParent()) : nullptr;
}
