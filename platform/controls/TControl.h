// TControl: the base of everything visible. A control has bounds in its parent's client
// coordinates, a caption, a colour, a font, visibility and enabled state, and it receives
// messages through its replaceable WindowProc.
//
// Message path: Perform(msg) -> WindowProc (replaceable; a component may save it, install its
// own and pass every message on) -> WndProc (mouse pre-processing) -> Dispatch (the handler
// table of each class: a class handles its messages and hands the rest to its ancestor's
// Dispatch) -> DefaultHandler.
//
// Repaints: every visible change goes through Invalidate, which only marks the area; the loop
// paints all marked areas of a form in one pass per turn. Setting a property to the value it
// already has changes nothing and schedules no repaint.
#pragma once

#include <memory>

#include "platform/controls/ControlTypes.h"
#include "platform/controls/Messages.h"
#include "platform/controls/TPopupMenuBase.h"
#include "platform/controls/TSizeConstraints.h"
#include "platform/graphics/TColor.h"
#include "platform/graphics/TFont.h"
#include "platform/rtl/Classes.h"

class TCanvas;
class TWinControl;
class TBasicAction;
class TControlActionLink;

// The class of a control's action link, as a factory (Actions.h: ActionLinkClassOf<T>()).
using TControlActionLinkClass = TControlActionLink* (*)(TControl* Client);
// Frees an action link (defined with the links, so that TControl needs only their name).
void FreeActionLink(TControlActionLink* Link);

// The bounds of every control's geometry. A size is at most kMaxControlSize a side (a form of
// 16384 x 16384 already paints into 1 GiB of pixels), and a negative size (which shows
// nothing but is kept as set) at least -kMaxControlSize; a position lies within
// +-kMaxControlPosition (about a million pixels; X servers place windows within 16 bits). Larger
// values, from code or a stored description, are clamped to them, so such descriptions still
// load, and any sum of positions and sizes along the deepest chain of nested controls a
// description can hold (200 levels) stays far within int.
constexpr int kMaxControlSize = 16384;
constexpr int kMaxControlPosition = 1 << 20;

class TControl : public TComponent {
 public:
  explicit TControl(TComponent* AOwner);
  ~TControl() override;

  // --- messages ---------------------------------------------------------------------------
  // The window procedure; replace it to see the control's messages, and call the saved one
  // for everything you pass on.
  TWndMethod WindowProc;
  LRESULT Perform(UINT Msg, WPARAM WParam = 0, LPARAM LParam = 0);
  virtual void WndProc(TMessage& Message);
  virtual void Dispatch(TMessage& Message);
  virtual void DefaultHandler(TMessage& Message);

  // --- tree -------------------------------------------------------------------------------
  TWinControl* Parent() const { return FParent; }
  virtual void SetParent(TWinControl* AParent);
  // The outermost windowed ancestor (the form), or this control's own top if it has none.
  TWinControl* RootParent() const;
  bool HasParent() const { return FParent != nullptr; }
  void BringToFront();
  void SendToBack();

  // --- geometry (parent's client coordinates; a form's are screen coordinates) --------------
  int Left() const { return FLeft; }
  int Top() const { return FTop; }
  int Width() const { return FWidth; }
  int Height() const { return FHeight; }
  void SetLeft(int Value) { SetBounds(Value, FTop, FWidth, FHeight); }
  void SetTop(int Value) { SetBounds(FLeft, Value, FWidth, FHeight); }
  void SetWidth(int Value) { SetBounds(FLeft, FTop, Value, FHeight); }
  void SetHeight(int Value) { SetBounds(FLeft, FTop, FWidth, Value); }
  // Applies the constraints, then clamps to the bounds above.
  virtual void SetBounds(int ALeft, int ATop, int AWidth, int AHeight);
  TRect BoundsRect() const { return Bounds(FLeft, FTop, FWidth, FHeight); }
  void SetBoundsRect(const TRect& R) { SetBounds(R.Left, R.Top, R.Width(), R.Height()); }
  // The client area in client coordinates: (0, 0) to (ClientWidth, ClientHeight).
  virtual TRect ClientRect() const;
  int ClientWidth() const { return ClientRect().Width(); }
  int ClientHeight() const { return ClientRect().Height(); }
  void SetClientWidth(int Value);
  void SetClientHeight(int Value);
  void SetClientSize(TSize Size);
  // Screen position of the client area's top-left.
  TPoint ClientOrigin() const;
  TPoint ClientToScreen(TPoint P) const;
  TPoint ScreenToClient(TPoint P) const;
  // Client point of this control in the client coordinates of AParent (default: Parent).
  TPoint ClientToParent(TPoint P, TWinControl* AParent = nullptr) const;
  TPoint ParentToClient(TPoint P, TWinControl* AParent = nullptr) const;

  TAlign Align() const { return FAlign; }
  void SetAlign(TAlign Value);
  TAnchors Anchors() const { return FAnchors; }
  void SetAnchors(TAnchors Value) { FAnchors = Value; }
  TSizeConstraints* Constraints() const { return FConstraints.get(); }
  void SetConstraints(TSizeConstraints* Value) { FConstraints->Assign(Value); }

  // --- state ------------------------------------------------------------------------------
  bool Visible() const { return FVisible; }
  virtual void SetVisible(bool Value);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  // Visible, all ancestors visible and the top one showing on the screen.
  virtual bool Showing() const;
  bool Enabled() const { return FEnabled; }
  virtual void SetEnabled(bool Value);
  // Enabled and every ancestor enabled.
  bool IsEnabledInTree() const;

  const AnsiString& Caption() const { return FText; }
  void SetCaption(const AnsiString& Value) { SetText(Value); }
  const AnsiString& Text() const { return FText; }
  virtual void SetText(const AnsiString& Value);

  TColor Color() const { return FColor; }
  void SetColor(TColor Value);
  bool ParentColor() const { return FParentColor; }
  void SetParentColor(bool Value);
  TFont* Font() const { return FFont.get(); }
  void SetFont(TFont* Value);
  bool ParentFont() const { return FParentFont; }
  void SetParentFont(bool Value);
  TCursor Cursor() const { return FCursor; }
  void SetCursor(TCursor Value);
  TPopupMenuBase* PopupMenu() const { return FPopupMenu; }
  void SetPopupMenu(TPopupMenuBase* Value);
  const AnsiString& Hint() const { return FHint; }
  void SetHint(const AnsiString& Value) { FHint = Value; }
  bool ShowHint() const { return FShowHint; }
  void SetShowHint(bool Value);
  bool ParentShowHint() const { return FParentShowHint; }
  void SetParentShowHint(bool Value);
  int HelpContext() const { return FHelpContext; }
  void SetHelpContext(int Value) { FHelpContext = Value; }

  TControlStyle ControlStyle() const { return FControlStyle; }
  void SetControlStyle(TControlStyle Value) { FControlStyle = Value; }
  TControlState ControlState() const { return FControlState; }
  void SetControlState(TControlState Value) { FControlState = Value; }

  TDragMode DragMode() const { return FDragMode; }
  void SetDragMode(TDragMode Value) { FDragMode = Value; }
  TDragKind DragKind() const { return FDragKind; }
  void SetDragKind(TDragKind Value) { FDragKind = Value; }
  TCursor DragCursor() const { return FDragCursor; }
  void SetDragCursor(TCursor Value) { FDragCursor = Value; }

  // --- painting ---------------------------------------------------------------------------
  // Marks the control's area for the next paint pass.
  virtual void Invalidate();
  // Marks a part of the client area (client coordinates) for the next paint pass.
  void InvalidateClientRect(const TRect& R);
  // Paints what is marked on the control's form now.
  virtual void Update();
  // Invalidate, then Update.
  virtual void Repaint();
  void Refresh() { Repaint(); }
  // Paints this control (and its children) into Canvas with its top-left at (X, Y).
  void PaintTo(TCanvas* Canvas, int X, int Y);
  // Paints what lies beneath this control (its parent's own painting and the siblings below
  // it in z-order) into Canvas, with this control's top-left at the canvas's (0, 0).
  void PaintParentBackground(TCanvas* Canvas);

  // --- mouse --------------------------------------------------------------------------------
  bool MouseCapture() const;
  void SetMouseCapture(bool Value);
  virtual void Click();
  virtual void DblClick();
  bool Dragging() const;
  void BeginDrag(bool Immediate, int Threshold = -1);
  void EndDrag(bool Drop);

  // --- events -------------------------------------------------------------------------------
  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;
  TNotifyEvent OnResize;
  TMouseEvent OnMouseDown;
  TMouseMoveEvent OnMouseMove;
  TMouseEvent OnMouseUp;
  TMouseWheelEvent OnMouseWheel;
  TContextPopupEvent OnContextPopup;
  TDragDropEvent OnDragDrop;
  TDragOverEvent OnDragOver;
  TStartDragEvent OnStartDrag;
  TEndDragEvent OnEndDrag;
  TStartDockEvent OnStartDock;
  TEndDockEvent OnEndDock;
  TCanResizeEvent OnCanResize;

  void SetName(const AnsiString& Value) override;
  void Loaded() override;

  // Drag and drop hooks (the drag engine calls them).
  virtual void DragOver(TObject* Source, int X, int Y, TDragState State, bool& Accept);
  virtual void DragDrop(TObject* Source, int X, int Y);
  virtual void DoStartDrag(TDragObject*& DragObject);
  virtual void DoEndDrag(TObject* Target, int X, int Y);

  // --- actions (Actions.h) ---------------------------------------------------------------
  TBasicAction* Action() const;
  void SetAction(TBasicAction* Value);
  TControlActionLink* ActionLink() const { return FActionLink.get(); }

  // The design state comes from the owner chain: true while a designer edits the control.
  bool Designing() const { return ComponentState().Contains(csDesigning); }

 protected:
  friend class TWinControl;

  virtual void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
  virtual void MouseMove(TShiftState Shift, int X, int Y);
  virtual void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y);
  virtual bool DoMouseWheel(TShiftState Shift, int WheelDelta, TPoint MousePos);
  virtual void Resize();
  // Asked before every change of size (SetBounds): fires OnCanResize, whose handler may change
  // the new size or refuse the change (then the bounds stay as they are, the position too).
  // The constraints apply after it.
  virtual bool CanResize(int& NewWidth, int& NewHeight);
  virtual TPopupMenuBase* GetPopupMenu() const { return FPopupMenu; }
  // A newly linked action (CheckDefaults: only where the control still has its defaults) or a
  // change of the linked one: takes over caption, enabled, hint, visibility and help context.
  virtual void ActionChange(TObject* Sender, bool CheckDefaults);
  // The link class that SetAction creates (TControlActionLink unless overridden).
  virtual TControlActionLinkClass GetActionLinkClass() const;
  // Called when the bounds changed (after they are stored).
  virtual void BoundsChanged(bool Moved, bool Sized);
  // Called when Constraints changed: brings the bounds inside them.
  virtual void ConstraintsChanged();
  // Asks the parent to realign its children.
  void RequestAlign();
  // The control's area in its parent's client coordinates that Invalidate marks.
  void InvalidateControl(bool IsVisible, bool IsOpaque);
  // Paints the control itself (not its children) into Canvas, whose origin is the control's
  // top-left. TGraphicControl and TWinControl override it.
  virtual void PaintSelf(TCanvas* Canvas);
  void Notification(TComponent* AComponent, TOperation Operation) override;
  // Into a TCustomAction (Action->Assign(Control)): caption, enabled, hint, help context and
  // visibility, and OnClick as the action's OnExecute.
  void AssignTo(TPersistent* Dest) override;

  // Message handlers of the table in TControl::Dispatch.
  void WMLButtonDown(TMessage& Message);
  void WMLButtonUp(TMessage& Message);
  void WMLButtonDblClk(TMessage& Message);
  void WMRButtonDown(TMessage& Message);
  void WMRButtonUp(TMessage& Message);
  void WMMButtonDown(TMessage& Message);
  void WMMButtonUp(TMessage& Message);
  void WMMouseMove(TMessage& Message);
  void WMMouseWheel(TMessage& Message);
  void WMContextMenu(TMessage& Message);
  void WMCancelMode(TMessage& Message);
  void CMEnabledChanged(TMessage& Message);
  void CMVisibleChanged(TMessage& Message);
  void CMTextChanged(TMessage& Message);
  void CMFontChanged(TMessage& Message);
  void CMColorChanged(TMessage& Message);
  void CMParentFontChanged(TMessage& Message);
  void CMParentColorChanged(TMessage& Message);
  void CMParentShowHintChanged(TMessage& Message);

  // State of the fields; derived classes may read and set them directly.
  TWinControl* FParent = nullptr;
  int FLeft = 0;
  int FTop = 0;
  int FWidth = 0;
  int FHeight = 0;
  TControlStyle FControlStyle;
  TControlState FControlState;
  AnsiString FText;
  TColor FColor = clWindow;
  bool FVisible = true;
  bool FEnabled = true;

 private:
  void DoMouseDown(TMessage& Message, TMouseButton Button, TShiftState Shift);
  void DoMouseUp(TMessage& Message, TMouseButton Button);
  void FontChanged(TObject* Sender);
  void ApplyParentFont();
  void ApplyParentColor();

  TAlign FAlign = alNone;
  TAnchors FAnchors{akLeft, akTop};
  std::unique_ptr<TSizeConstraints> FConstraints;
  bool FParentColor = true;
  std::unique_ptr<TFont> FFont;
  bool FParentFont = true;
  bool FUpdatingFont = false;
  TCursor FCursor = crDefault;
  TPopupMenuBase* FPopupMenu = nullptr;
  AnsiString FHint;
  bool FShowHint = false;
  bool FParentShowHint = true;
  int FHelpContext = 0;
  TDragMode FDragMode = dmManual;
  TDragKind FDragKind = dkDrag;
  TCursor FDragCursor = crDrag;
  std::unique_ptr<TControlActionLink, void (*)(TControlActionLink*)> FActionLink{nullptr,
                                                                                 &FreeActionLink};
};

// The control at a screen point: the deepest visible control of the topmost form there
// (disabled ones too when AllowDisabled), or nullptr.
TControl* FindDragTarget(TPoint Pos, bool AllowDisabled);
// The control that holds the mouse capture, or nullptr.
TControl* GetCaptureControl();
void SetCaptureControl(TControl* Control);
// The control the pointer is over, as the last CM_MOUSEENTER told it.
TControl* GetMouseControl();
