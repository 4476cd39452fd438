// TCustomForm and TForm: a top-level window with its own frame. The form owns a backend window,
// created once on the first use of Handle() (possibly while the form is still loading and
// hidden) and kept for the form's whole life; Left, Top, Width and Height are the outer bounds
// on the screen, frame and caption included.
//
// The frame is drawn by the form itself, as BorderStyle and BorderIcons make it (FormFrame.h):
// a sizeable form has a 4-pixel raised 3D border on each side and a caption bar with the icon,
// the caption text and the minimise, maximise and close boxes, so its client area is the outer
// size less 8 pixels across and 8 + the caption height down (a 646-pixel-wide form has a
// 638-pixel-wide client area). Dragging the caption moves the form; the boxes minimise,
// maximise or restore and close it, as the system commands (WM_SYSCOMMAND) do; a double click
// on the caption maximises or restores it, one on the caption's icon closes it. Dragging a sizeable
// border or corner sizes the form (through the window manager where one takes the drag, else the
// form follows the pointer itself; Constraints and OnCanResize hold, the edges not dragged stay;
// the manager knows Constraints as the window's size limits, so its drags stop there). The system
// menu (SystemMenu) opens by Alt+Space, a click on the icon or a right click on the caption; its
// Move and Size let the arrow keys move or size the form. Alt+F4 is the close command. A disabled
// box, and a disabled form (another one is modal), take no input; a close request to a
// disabled form (its close box, Alt+F4, the manager's) raises the modal form instead.
//
// Window state: WindowState is what the window system last reported (iconified, maximised by
// a window manager), or what the program asked for since. Where no window manager keeps a
// maximised state, the form maximises itself to the work area of the screen and gets its
// previous bounds back on restore. A form shown with wsMaximized or wsMinimized appears so.
//
// Closing: Close asks OnCloseQuery, then OnClose with the action (caHide by default); closing
// the main form ends the application. A modal form's Close sets ModalResult, and the modal loop
// does the rest. A close request that arrives while a close of the same showing is still
// running (a handler waiting in the loop) runs the handlers again, but hides the form and ends
// the modal loop or the application only once. A form is never freed while one of its
// handlers runs: Release (and caFree) free it once they have all returned.
#pragma once

#include <memory>

#include "platform/controls/Controls.h"
#include "platform/controls/TPressTracker.h"
#include "platform/forms/FormFrame.h"
#include "platform/forms/FormTypes.h"

class TPopupMenu;

using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;
using TCloseQueryEvent = std::function<void(TObject* Sender, bool& CanClose)>;

class TCustomForm : public TWinControl {
 public:
  // Frame geometry of the sizeable and single borders (pixels).
  static constexpr int kFrameWidth = 4;
  static constexpr int kCaptionHeight = TFormFrame::kCaptionBar + 1;  // bar and a line below
  static constexpr int kCloseBoxWidth = TFormFrame::kButtonWidth;
  static constexpr int kCloseBoxHeight = TFormFrame::kButtonHeight;

  explicit TCustomForm(TComponent* AOwner);
  ~TCustomForm() override;

  // Runs after construction (TApplication::CreateForm calls it): loads the form's
  // description through the installed loader, if any, then fires OnCreate.
  virtual void AfterConstruction();
  // The loader that reads a form class's description into a new form (installed by the
  // form-description reader); it receives the form after its constructor ran.
  static std::function<void(TCustomForm* Form)>& DescriptionLoader();

  // --- window -------------------------------------------------------------------------------
  TPosition Position() const { return FPosition; }
  void SetPosition(TPosition Value) { FPosition = Value; }
  TWindowState WindowState() const { return FWindowState; }
  void SetWindowState(TWindowState Value);
  TFormBorderStyle BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TFormBorderStyle Value);
  TBorderIcons BorderIcons() const { return FBorderIcons; }
  void SetBorderIcons(TBorderIcons Value);
  TFormStyle FormStyle() const { return FFormStyle; }
  void SetFormStyle(TFormStyle Value) { FFormStyle = Value; }
  bool KeyPreview() const { return FKeyPreview; }
  void SetKeyPreview(bool Value) { FKeyPreview = Value; }
  // Design-time pixels per inch of the description (stored, not used for scaling).
  int PixelsPerInch() const { return FPixelsPerInch; }
  void SetPixelsPerInch(int Value) { FPixelsPerInch = Value; }
  bool Scaled() const { return FScaled; }
  void SetScaled(bool Value) { FScaled = Value; }

  TRect ClientInsets() const override;
  // The frame as the form draws it now.
  TFormFrame Frame() const;
  // The caption bar and the close box in window coordinates (empty without a caption).
  TRect CaptionRect() const;
  TRect CloseBoxRect() const;
  // The system menu (Restore, Move, Size, Minimize, Maximize, Close), its items shown and
  // enabled for the present border and state; made on first use, owned by the form.
  TPopupMenu* SystemMenu();

  // --- focus and activation ---------------------------------------------------------------
  TWinControl* ActiveControl() const { return FocusedControl(); }
  void SetActiveControl(TWinControl* Control);
  bool Active() const;
  void SetFocus() override;
  // Gives the focus to Control if it can take it (used by the form-description reader).
  void FocusControl(TWinControl* Control);

  // --- showing and closing ----------------------------------------------------------------
  void Show();
  void Hide();
  void SetVisible(bool Value) override;
  void Close();
  bool CloseQuery();
  int ShowModal();
  bool Modal() const { return FModalLevel > 0; }
  TModalResult ModalResult() const { return FModalResult; }
  void SetModalResult(TModalResult Value) { FModalResult = Value; }
  // Frees the form once none of its handlers runs any more.
  void Release();
  bool Releasing() const { return FReleasing; }
  // True while a handler of this form (or of one of its controls) runs.
  bool HandlerRunning() const { return HandlerDepth() > 0; }

  // The form's own canvas (its client area) and paint event.
  TCanvas* Canvas();

  TNotifyEvent OnCreate;
  TNotifyEvent OnDestroy;
  TNotifyEvent OnShow;
  TNotifyEvent OnHide;
  TNotifyEvent OnActivate;
  TNotifyEvent OnDeactivate;
  TNotifyEvent OnPaint;
  TCloseEvent OnClose;
  TCloseQueryEvent OnCloseQuery;

  void Dispatch(TMessage& Message) override;
  void WndProc(TMessage& Message) override;
  void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
  void SetText(const AnsiString& Value) override;
  void Loaded() override;

 protected:
  // What the window is to the desktop: by default what the border style makes it. A form of
  // kind PopupMenu is shown and raised without ever becoming the active form.
  virtual backend::WindowKind DesktopKind() const;
  bool TakesActivation() const { return DesktopKind() != backend::WindowKind::PopupMenu; }
  void CreateHandle() override;
  void BoundsChanged(bool Moved, bool Sized) override;
  void ConstraintsChanged() override;
  void DestroyHandle() override;
  bool SetFocusedControl(TWinControl* Control) override;
  bool PreviewKey(UINT Msg, Word& Key, TShiftState Shift) override;
  void PaintNonClient(TCanvas* Canvas) override;
  void PaintWindow(TCanvas* Canvas) override;
  int NonClientHitTest(TPoint P) const override;
  virtual void Activate();
  virtual void Deactivate();
  virtual void DoShow();
  virtual void DoHide();
  virtual void DoClose(TCloseAction& Action);
  virtual void Paint();

 private:
  friend class TApplication;
  void PlaceOnShow();
  void ShowWindowNow();
  void HideWindowNow();
  void CloseModal();
  void FinishClose(TCloseAction Action, int ShowSerial);
  void ActivateWindow(bool Active);
  // No longer the active form or top level (ActivateWindow(false) without repaint or event).
  void DropActivation();
  // The window manager's size limits as the border, its icons and Constraints make them.
  void UpdateSizeLimits();
  // The topmost other shown form that can take the activation gets it (when the active form
  // hides or goes).
  void ActivateNextForm();
  void RaiseModalForm();
  // The frame's input (TCustomFormFrame.cpp).
  void WMNCButtonDown(TMessage& Message);
  void WMNCButtonDblClk(TMessage& Message);
  void WMNCButtonUp(TMessage& Message);
  void WMNCMouseMove(TMessage& Message);
  // A caption button held down follows the pointer through the form's mouse capture; true when
  // the message was part of that.
  bool TrackCaptionButton(TMessage& Message);
  void PressCaptionButton(int Hit);
  void CaptionButtonClicked(int Hit);
  void CancelFrameTracking();
  void DrawCaptionIcon(TCanvas* Canvas, const TRect& Where);
  void WMNCRButtonUp(TMessage& Message);
  void ShowFrameCursor(int Hit);
  // Moving and sizing by the program itself (TCustomFormTracking.cpp).
  struct TFrameTracking {
    int Hit = HTNOWHERE;    // HTCAPTION: moving; HTLEFT ... HTBOTTOMRIGHT: sizing by that edge
    bool Keyboard = false;  // the system menu's Move or Size: the arrow keys drive it
    TPoint Start;           // the pointer at the press (screen)
    TRect StartBounds;
    TPoint Keyed;  // how far the arrow keys have gone
  };
  void BeginSizeDrag(int Hit, TPoint ScreenPos);
  void BeginFrameTracking(int Hit, TPoint ScreenPos, bool Keyboard);
  void EndFrameTracking(bool Cancel);
  void TrackTo(int DX, int DY);
  bool TrackFrame(TMessage& Message);  // true when the message was part of the tracking
  void TrackFrameKey(Word& Key);
  // The system menu (TCustomFormSystemMenu.cpp); false where the form has none.
  bool ShowSystemMenu(TPoint ScreenPos);
  void ShowSystemMenuFromIcon(TPoint PressedAt);
  void UpdateSystemMenu();
  // Window state (TCustomFormState.cpp).
  void ApplyWindowState(TWindowState Old);
  void Zoom(bool Maximize);
  void Restore();
  void WMSysCommand(TMessage& Message);
  void CMWindowStateChanged(TMessage& Message);
  void WMActivate(TMessage& Message);
  void CMDialogKey(TMessage& Message);

  TPosition FPosition = poDesigned;
  TWindowState FWindowState = wsNormal;
  TFormBorderStyle FBorderStyle = bsSizeable;
  TBorderIcons FBorderIcons{biSystemMenu, biMinimize, biMaximize};
  TFormStyle FFormStyle = fsNormal;
  bool FKeyPreview = false;
  int FPixelsPerInch = 96;
  bool FScaled = true;
  TModalResult FModalResult = mrNone;
  int FModalLevel = 0;
  bool FActive = false;
  bool FReleasing = false;
  int FShowSerial = 0;            // counts showings; a close acts once per showing
  int FClosedSerial = -1;         // the showing that a close has already ended
  TPressTracker FCaptionButtons;  // parts: hit codes
  TFrameTracking FTracking;
  TCursor FFrameCursor = crDefault;       // the frame's own cursor shown now (crDefault: none)
  TPopupMenu* FSystemMenu = nullptr;      // made on first use; the form owns it
  bool FZoomed = false;                   // maximised (also while iconified: restore returns to it)
  TRect FNormalBounds;                    // before the form maximised itself
  TWinControl* FPendingActive = nullptr;  // ActiveControl read while loading
  std::unique_ptr<TControlCanvas> FCanvas;
};

class TForm : public TCustomForm {
 public:
  using TCustomForm::TCustomForm;
};

// The form a control lives on, or nullptr.
TCustomForm* GetParentForm(TControl* Control);
