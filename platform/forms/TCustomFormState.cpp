// Forms: the window state (normal, minimised, maximised) as the program sets it and as the
// window system reports it, and the system commands of the frame and the system menu.
#include "platform/forms/TCustomForm.h"
#include "platform/forms/TScreen.h"

void TCustomForm::SetWindowState(TWindowState Value) {
  if (Value == FWindowState) return;
  const TWindowState old = FWindowState;
  FWindowState = Value;
  // A form of fixed size may fill the screen once maximised; it is held to its size again when
  // its restored bounds come (BoundsChanged), not before, or the manager could not restore it.
  if (Value == wsMaximized) UpdateSizeLimits();
  Invalidate();  // the maximise box shows maximise or restore
  // A hidden form takes the state when it is shown.
  if (Surface() != nullptr && FVisible && !ComponentState().Contains(csLoading))
    ApplyWindowState(old);
}

void TCustomForm::ApplyWindowState(TWindowState Old) {
  switch (FWindowState) {
    case wsMinimized:
      Surface()->Minimize();
      break;
    case wsMaximized:
      if (Old == wsMinimized) Surface()->Restore();
      Zoom(true);
      break;
    case wsNormal:
      if (Old == wsMinimized) Surface()->Restore();
      Zoom(false);
      break;
  }
}

// Maximises the window or ends that: through the window manager where there is one (its report
// follows), else by placing the form on the work area and back on its bounds from before.
void TCustomForm::Zoom(bool Maximize) {
  if (Maximize == FZoomed) return;
  FZoomed = Maximize;
  if (Surface() != nullptr && Surface()->SetMaximized(Maximize)) return;
  if (Maximize) {
    FNormalBounds = BoundsRect();
    const TRect area = Screen->WorkAreaRect();
    SetBounds(area.Left, area.Top, area.Width(), area.Height());
  } else if (!FNormalBounds.IsEmpty()) {
    SetBounds(FNormalBounds.Left, FNormalBounds.Top, FNormalBounds.Width(), FNormalBounds.Height());
  }
}

// SC_RESTORE: a minimised form comes back as it was (maximised or not); a maximised one gets
// its bounds from before.
void TCustomForm::Restore() {
  if (FWindowState == wsMinimized)
    SetWindowState(FZoomed ? wsMaximized : wsNormal);
  else
    SetWindowState(wsNormal);
}

void TCustomForm::WMSysCommand(TMessage& Message) {
  switch (Message.WParam & 0xFFF0) {
    case SC_CLOSE:
      if (!IsEnabledInTree())
        RaiseModalForm();  // the modal form answers for a disabled one
      else
        Close();
      break;
    case SC_MINIMIZE:
      SetWindowState(wsMinimized);
      break;
    case SC_MAXIMIZE:
      SetWindowState(wsMaximized);
      break;
    case SC_RESTORE:
      Restore();
      break;
    case SC_MOVE:
      if (FWindowState == wsNormal && Frame().CaptionHeight > 0)
        BeginFrameTracking(HTCAPTION, {}, true);
      break;
    case SC_SIZE:
      if (Frame().Sizeable) BeginFrameTracking(HTBORDER, {}, true);
      break;
    case SC_KEYMENU:
      if (Message.LParam == ' ') {
        const TFormFrame f = Frame();
        ShowSystemMenu({FLeft + f.Caption.Left, FTop + f.Caption.Bottom});
      }
      break;
    default:
      break;
  }
}

// What the window system did: the form's state follows, whoever asked for it.
void TCustomForm::CMWindowStateChanged(TMessage& Message) {
  const TWindowState old = FWindowState;
  switch (Message.WParam) {
    case WSC_ICONIFIED:
      FWindowState = wsMinimized;
      break;
    case WSC_DEICONIFIED:
      if (FWindowState == wsMinimized) FWindowState = FZoomed ? wsMaximized : wsNormal;
      break;
    case WSC_MAXIMIZED:
      FZoomed = true;
      if (FWindowState != wsMinimized) FWindowState = wsMaximized;
      break;
    case WSC_UNMAXIMIZED:
      FZoomed = false;
      if (FWindowState == wsMaximized) FWindowState = wsNormal;
      break;
    default:
      return;
  }
  if (FWindowState == old) return;
  Invalidate();
  const WPARAM kind = FWindowState == wsMinimized   ? SIZE_MINIMIZED
                      : FWindowState == wsMaximized ? SIZE_MAXIMIZED
                                                    : SIZE_RESTORED;
  Perform(WM_SIZE, kind, MAKELPARAM(ClientWidth(), ClientHeight()));
}
