// TWinControl: a control that has a window handle of its own, children, the keyboard focus
// and a tab order. Only a form (a top-level control) owns a window of the window system; every
// other windowed control lives inside its form, and its handle is an identity for messages,
// focus and child clipping.
//
// The handle is created lazily: on the first call of Handle() or HandleNeeded(), when the form
// it lives on is shown, or when it is placed on a control that is showing. Creation sends
// WM_CREATE, then WM_SIZE and WM_MOVE, through the control's WindowProc.
//
// Painting of a windowed control: WM_ERASEBKGND, then WM_PAINT (both carry the TCanvas* in
// WParam), then its non-windowed children in z-order, then its windowed children in z-order,
// each clipped to its parent's client area.
#pragma once

#include <vector>

#include "platform/controls/TControl.h"

class TWindowSurface;

class TWinControl : public TControl {
 public:
  explicit TWinControl(TComponent* AOwner);
  ~TWinControl() override;

  // --- handle -------------------------------------------------------------------------------
  HWND Handle();
  bool HandleAllocated() const { return FHandle != nullptr; }
  void HandleNeeded();

  // --- children -----------------------------------------------------------------------------
  int ControlCount() const { return static_cast<int>(FControls.size()); }
  // Children in z-order, bottom first.
  TControl* Controls(int Index) const { return FControls.at(static_cast<size_t>(Index)); }
  void InsertControl(TControl* AControl);
  void RemoveControl(TControl* AControl);
  bool ContainsControl(TControl* Control) const;
  // The child at a client point: the topmost visible child (enabled unless AllowDisabled;
  // windowed ones only when AllowWinControls).
  TControl* ControlAtPos(TPoint Pos, bool AllowDisabled, bool AllowWinControls = false) const;
  // Sends the message to every child until one sets a non-zero Result.
  void Broadcast(TMessage& Message);

  // --- alignment ----------------------------------------------------------------------------
  void DisableAlign();
  void EnableAlign();
  void Realign();
  bool AlignDisabled() const { return FAlignLevel > 0; }

  // --- focus --------------------------------------------------------------------------------
  bool Focused() const;
  virtual bool CanFocus() const;
  virtual void SetFocus();
  int TabOrder() const;
  void SetTabOrder(int Value);
  bool TabStop() const { return FTabStop; }
  void SetTabStop(bool Value) { FTabStop = Value; }
  // Windowed descendants in tab order, depth first.
  void GetTabOrderList(std::vector<TWinControl*>& List) const;
  TWinControl* FindNextControl(TWinControl* CurControl, bool GoForward, bool CheckTabStop,
                               bool CheckParent) const;
  void SelectNext(TWinControl* CurControl, bool GoForward, bool CheckTabStop);
  // Of a top-level control: the windowed control that has (or had, while the form is not
  // active) the focus.
  TWinControl* FocusedControl() const { return FFocusedControl; }

  // --- non-client area ------------------------------------------------------------------------
  // Widths of the frame around the client area (left, top, right, bottom in Left..Bottom).
  virtual TRect ClientInsets() const { return {}; }
  TRect ClientRect() const override;
  // Hit code (HTCLIENT, HTCAPTION, HTCLOSE, HTBORDER, HTNOWHERE) of a point in control
  // coordinates (the outer top-left is 0, 0).
  virtual int NonClientHitTest(TPoint P) const;

  void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
  void SetEnabled(bool Value) override;
  void SetVisible(bool Value) override;
  bool Showing() const override;
  void Invalidate() override;

  // The window surface of a top-level control (its backend window, bitmap and shape), or
  // nullptr for controls inside a form.
  TWindowSurface* Surface() const { return FSurface.get(); }

  // Of a top-level control: how many handlers of it (or of its controls and components) are
  // running now. The loop counts them (THandlerScope), so that a form is freed only when none
  // runs.
  int HandlerDepth() const { return FHandlerDepth; }
  // Of a top-level control: sees a keyboard message before the focused control does (a form
  // with KeyPreview). Returns true when the key was used up (set to 0).
  virtual bool PreviewKey(UINT Msg, Word& Key, TShiftState Shift);

  TNotifyEvent OnEnter;
  TNotifyEvent OnExit;
  TKeyEvent OnKeyDown;
  TKeyPressEvent OnKeyPress;
  TKeyEvent OnKeyUp;

  void Dispatch(TMessage& Message) override;
  void WndProc(TMessage& Message) override;
  // Also does the alignment its children asked for while it was loading.
  void Loaded() override;

 protected:
  friend class TControl;
  friend class TWindowSurface;

  virtual void CreateHandle();
  virtual void DestroyHandle();
  // Creates the handles of the windowed children (called once this control has one).
  void CreateChildHandles();
  virtual void AlignControls(TControl* AControl, TRect& Rect);
  virtual void KeyDown(Word& Key, TShiftState Shift);
  virtual void KeyUp(Word& Key, TShiftState Shift);
  virtual void KeyPress(char& Key);
  virtual void DoEnter();
  virtual void DoExit();
  // Paints the client area's contents (after erasing). TCustomControl calls Paint.
  virtual void PaintWindow(TCanvas* Canvas);
  // Paints the frame around the client area; Canvas's origin is the control's top-left.
  virtual void PaintNonClient(TCanvas* Canvas);
  // Of a top-level control: moves the focus to Control (CM_EXIT/WM_KILLFOCUS to the old one,
  // CM_ENTER/WM_SETFOCUS to the new one). Returns false when it cannot be focused.
  virtual bool SetFocusedControl(TWinControl* Control);
  void PaintSelf(TCanvas* Canvas) override;
  void BoundsChanged(bool Moved, bool Sized) override;
  void Notification(TComponent* AComponent, TOperation Operation) override;
  // Installs the surface of a top-level control (forms do this when they create their handle).
  void SetSurface(std::unique_ptr<TWindowSurface> Surface);

  void WMKeyDown(TMessage& Message);
  void WMKeyUp(TMessage& Message);
  void WMChar(TMessage& Message);
  void WMEraseBkgnd(TMessage& Message);
  void WMPaint(TMessage& Message);
  void WMSize(TMessage& Message);
  void CMEnter(TMessage& Message);
  void CMExit(TMessage& Message);

  std::vector<TControl*> FControls;  // z-order, bottom first
  std::vector<TWinControl*> FTabList;

 private:
  bool IsControlMouseMsg(TMessage& Message);
  void AlignChildren();

  friend class THandlerScope;
  HWND FHandle = nullptr;
  std::unique_ptr<TWindowSurface> FSurface;
  int FHandlerDepth = 0;
  TWinControl* FFocusedControl = nullptr;
  bool FTabStop = false;
  int FAlignLevel = 0;
  bool FAlignPending = false;
};

// Marks a handler of the top-level control that owns Component (through parents, then
// owners) as running for the scope's lifetime. Safe when the control goes away meanwhile.
class THandlerScope {
 public:
  explicit THandlerScope(TComponent* Component);
  ~THandlerScope();
  THandlerScope(const THandlerScope&) = delete;
  THandlerScope& operator=(const THandlerScope&) = delete;

 private:
  HWND FRoot = nullptr;
};

// The windowed control with this handle, or nullptr (GUI thread only).
TWinControl* FindControl(HWND Handle);
// The top-level control (form) a control lives on, or nullptr.
TWinControl* GetParentTopLevel(TControl* Control);
// The top-level control that has the keyboard focus (the active form), or nullptr.
TWinControl* GetActiveTopLevel();
void SetActiveTopLevel(TWinControl* TopLevel);
