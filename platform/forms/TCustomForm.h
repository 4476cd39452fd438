// TCustomForm and TForm: a top-level window with its own frame. The form owns a backend window,
// created once on the first use of Handle() (possibly while the form is still loading and
// hidden) and kept for the form's whole life; Left, Top, Width and Height are the outer bounds
// on the screen, frame and caption included.
//
// The frame is drawn by the form itself: a 4-pixel raised 3D border on each side and a
// caption bar with the caption text and a close box, so the client area is the outer size less
// 8 pixels across and 8 + the caption height down (a 646-pixel-wide form has a 638-pixel-wide
// client area). Dragging the caption moves the form; the close box and the system close
// command close it. A disabled form (another one is modal) ignores all input; a close request
// to it raises the modal form instead.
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

enum TWindowState { wsNormal, wsMinimized, wsMaximized };
enum TPosition {
  poDesigned,
  poDefault,
  poDefaultPosOnly,
  poDefaultSizeOnly,
  poScreenCenter,
  poDesktopCenter,
  poMainFormCenter,
  poOwnerFormCenter,
};
enum TCloseAction { caNone, caHide, caFree, caMinimize };
enum TBorderIcon { biSystemMenu, biMinimize, biMaximize, biHelp };
using TBorderIcons = TSet<TBorderIcon>;
enum TFormStyle { fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop };

using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;
using TCloseQueryEvent = std::function<void(TObject* Sender, bool& CanClose)>;

class TCustomForm : public TWinControl {
 public:
  // Frame geometry (pixels).
  static constexpr int kFrameWidth = 4;
  static constexpr int kCaptionHeight = 19;  // caption bar 18 and a 1-pixel line below it
  static constexpr int kCloseBoxWidth = 16;
  static constexpr int kCloseBoxHeight = 14;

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
  // The caption bar and the close box in window coordinates (empty without a caption).
  TRect CaptionRect() const;
  TRect CloseBoxRect() const;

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
  void CreateHandle() override;
  void BoundsChanged(bool Moved, bool Sized) override;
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
  void RaiseModalForm();
  void WMNCButtonDown(TMessage& Message);
  void WMNCButtonUp(TMessage& Message);
  void WMNCMouseMove(TMessage& Message);
  // A caption button held down follows the pointer through the form's mouse capture; true when
  // the message was part of that.
  bool TrackCaptionButton(TMessage& Message);
  void PressCaptionButton(int Hit);
  void CancelFrameTracking();
  void WMSysCommand(TMessage& Message);
  void WMActivate(TMessage& Message);
  void CMWindowStateChanged(TMessage& Message);
  void CMDialogKey(TMessage& Message);
  void DrawCloseBox(TCanvas* Canvas, bool Pressed);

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
  int FShowSerial = 0;                    // counts showings; a close acts once per showing
  int FClosedSerial = -1;                 // the showing that a close has already ended
  TPressTracker FCaptionButtons;          // parts: hit codes
  TWinControl* FPendingActive = nullptr;  // ActiveControl read while loading
  std::unique_ptr<TControlCanvas> FCanvas;
};

class TForm : public TCustomForm {
 public:
  using TCustomForm::TCustomForm;
};

// The form a control lives on, or nullptr.
TCustomForm* GetParentForm(TControl* Control);
