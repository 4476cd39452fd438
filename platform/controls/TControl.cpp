/*
 * Carries out the behaviour shared by controls: it routes messages, keeps geometry and state,
 * marks areas for repainting and turns mouse input into events. Mouse messages pass through
 * Dispatch to a WM handler, which calls a virtual method such as MouseDown that fires the matching
 * event. Several setters follow one pattern: leave if nothing changes, store the value, then
 * Perform a CM message whose handler invalidates the control. Event handlers may free the control
 * they are called for, so code that still needs the object afterwards takes an AliveToken first
 * and tests it before touching a field. The capture functions at the end work on one holder kept
 * in the loop state.
 */
#include "platform/controls/TControl.h"

#include "platform/controls/Actions.h"
#include "platform/controls/Cursors.h"
#include "platform/controls/DragDrop.h"
#include "platform/controls/LoopInternal.h"
#include "platform/controls/MessageLoop.h"
#include "platform/controls/TWinControl.h"
#include "platform/controls/TWindowSurface.h"
#include "platform/graphics/TCanvas.h"

namespace {

// A windowless control has no frame, so its insets are zero and its client area begins at its own
// top-left.
TRect InsetsOf(const TControl* c) {
  auto* w = dynamic_cast<const TWinControl*>(c);
  return w != nullptr ? w->ClientInsets() : TRect{};
}

}  // namespace

TControl::TControl(TComponent* AOwner)
    : TComponent(AOwner),
      FConstraints(std::make_unique<TSizeConstraints>()),
      FFont(std::make_unique<TFont>()) {
  // Calls the virtual WndProc, so a derived override is reached even though the lambda is
  // installed in this base constructor.
  WindowProc = [this](TMessage& m) { WndProc(m); };
  FControlStyle = {csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks};
  // Font() and Constraints() hand out the objects themselves, so a change made directly in them
  // has to report back through these callbacks.
  FFont->OnChange = [this](TObject* Sender) { FontChanged(Sender); };
  FConstraints->OnChange = [this](TObject*) { ConstraintsChanged(); };
}

TControl::~TControl() {
  Destroying();
  loop::ForgetControl(this);
  if (FParent != nullptr) FParent->RemoveControl(this);
  // The callback captures this and would Perform a message, so it is cut before the members are
  // destroyed.
  FFont->OnChange = nullptr;
}

// --- messages ---------------------------------------------------------------------------------

LRESULT TControl::Perform(UINT Msg, WPARAM WParam, LPARAM LParam) {
  // Result starts at 0, so a message that no handler answers returns 0.
  TMessage m{Msg, WParam, LParam, 0};
  if (WindowProc)
    WindowProc(m);
  else
    WndProc(m);
  return m.Result;
}

// The message is changed in place, so Dispatch and the handlers behind it see an ordinary press.
// For the left button this also means that WMLButtonDown arms csClicked again, and two quick
// clicks give two Click calls instead of one Click and one DblClick.
void TControl::WndProc(TMessage& Message) {
  // Without csDoubleClicks a quick second press is just a press.
  if (!FControlStyle.Contains(csDoubleClicks)) {
    if (Message.Msg == WM_LBUTTONDBLCLK) Message.Msg = WM_LBUTTONDOWN;
    if (Message.Msg == WM_RBUTTONDBLCLK) Message.Msg = WM_RBUTTONDOWN;
    if (Message.Msg == WM_MBUTTONDBLCLK) Message.Msg = WM_MBUTTONDOWN;
  }
  Dispatch(Message);
}

void TControl::Dispatch(TMessage& Message) {
  switch (Message.Msg) {
    case WM_LBUTTONDOWN:
      WMLButtonDown(Message);
      break;
    case WM_LBUTTONUP:
      WMLButtonUp(Message);
      break;
    case WM_LBUTTONDBLCLK:
      WMLButtonDblClk(Message);
      break;
    case WM_RBUTTONDOWN:
    // Both forms share a handler, which looks at Msg again to add ssDouble for the double click.
    case WM_RBUTTONDBLCLK:
      WMRButtonDown(Message);
      break;
    case WM_RBUTTONUP:
      WMRButtonUp(Message);
      break;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
      WMMButtonDown(Message);
      break;
    case WM_MBUTTONUP:
      WMMButtonUp(Message);
      break;
    case WM_MOUSEMOVE:
      WMMouseMove(Message);
      break;
    case WM_MOUSEWHEEL:
      WMMouseWheel(Message);
      break;
    case WM_CONTEXTMENU:
      WMContextMenu(Message);
      break;
    case WM_CANCELMODE:
      WMCancelMode(Message);
      break;
    case CM_ENABLEDCHANGED:
      CMEnabledChanged(Message);
      break;
    case CM_VISIBLECHANGED:
      CMVisibleChanged(Message);
      break;
    case CM_TEXTCHANGED:
      CMTextChanged(Message);
      break;
    case CM_FONTCHANGED:
      CMFontChanged(Message);
      break;
    case CM_COLORCHANGED:
      CMColorChanged(Message);
      break;
    case CM_PARENTFONTCHANGED:
      CMParentFontChanged(Message);
      break;
    case CM_PARENTCOLORCHANGED:
      CMParentColorChanged(Message);
      break;
    case CM_PARENTSHOWHINTCHANGED:
      CMParentShowHintChanged(Message);
      break;
    // Notifications without a case here, such as CM_SHOWHINTCHANGED and WM_CAPTURECHANGED, end in
    // DefaultHandler unless a derived class picks them up earlier.
    default:
      DefaultHandler(Message);
      break;
  }
}

void TControl::DefaultHandler(TMessage&) {}

// --- tree -------------------------------------------------------------------------------------

void TControl::SetParent(TWinControl* AParent) {
  // FParent is not assigned here; the linking is left to RemoveControl and InsertControl of the
  // parents. The check for the control itself comes before the removal, so the exception leaves
  // the control where it was.
  if (AParent == FParent) return;
  if (AParent == this) throw EInvalidOperation("A control cannot have itself as its parent");
  if (FParent != nullptr) FParent->RemoveControl(this);
  if (AParent != nullptr) AParent->InsertControl(this);
}

TWinControl* TControl::RootParent() const {
  const TControl* c = this;
  while (c->FParent != nullptr) c = c->FParent;
  // The cast gives nullptr when the topmost control is not windowed, as with a graphic control
  // that has no parent. Callers have to test for that.
  return const_cast<TWinControl*>(dynamic_cast<const TWinControl*>(c));
}

void TControl::BringToFront() {
  if (FParent == nullptr) return;
  // The order of FControls is the z-order, with the last entry on top. Removing and appending
  // keeps the order of the other siblings.
  auto& list = FParent->FControls;
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
  list.push_back(this);
  Invalidate();
}

void TControl::SendToBack() {
  if (FParent == nullptr) return;
  auto& list = FParent->FControls;
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
  list.insert(list.begin(), this);
  Invalidate();
}

// --- geometry ---------------------------------------------------------------------------------

void TControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
  const TAliveToken alive = AliveToken();  // OnCanResize or OnResize may free the control
  // Only a change of size is put to CanResize; a pure move is not. The handler gets the sizes by
  // reference, so what follows works with its values, and a refusal drops the move as well.
  if (AWidth != FWidth || AHeight != FHeight) {
    const bool resize = CanResize(AWidth, AHeight);
    if (!alive || !resize) return;
  }
  // The constraints run after the handler, so its sizes are held to them too, and the fixed limits
  // come last. With no constraints in the way, a width of 20000 is stored as 16384. Asking for
  // 20000 again passes the first comparison, since 20000 differs from 16384, but after clamping
  // nothing differs and the call ends without a repaint.
  FConstraints->Apply(AWidth, AHeight);
  ALeft = std::clamp(ALeft, -kMaxControlPosition, kMaxControlPosition);
  ATop = std::clamp(ATop, -kMaxControlPosition, kMaxControlPosition);
  AWidth = std::clamp(AWidth, -kMaxControlSize, kMaxControlSize);
  AHeight = std::clamp(AHeight, -kMaxControlSize, kMaxControlSize);
  bool moved = ALeft != FLeft || ATop != FTop;
  bool sized = AWidth != FWidth || AHeight != FHeight;
  if (!moved && !sized) return;
  // The old area is marked before the fields change and the new one after, so the place the
  // control leaves is repainted as well as the place it takes.
  if (FParent != nullptr && FVisible) FParent->InvalidateClientRect(BoundsRect());
  FLeft = ALeft;
  FTop = ATop;
  FWidth = AWidth;
  FHeight = AHeight;
  if (FParent != nullptr && FVisible) FParent->InvalidateClientRect(BoundsRect());
  // Comes after the fields are stored, so OnResize reads the new bounds. The handler may free the
  // control, so FAlign is read only if it is still alive.
  BoundsChanged(moved, sized);
  if (alive && FAlign != alNone) RequestAlign();
}

void TControl::BoundsChanged(bool, bool Sized) {
  if (Sized) Resize();
}

void TControl::ConstraintsChanged() {
  // The sizes passed equal the stored ones, so OnCanResize is not asked; only the constraints and
  // limits can alter them.
  SetBounds(FLeft, FTop, FWidth, FHeight);
}

TRect TControl::ClientRect() const {
  return {0, 0, FWidth, FHeight};
}

// The frame around the client area keeps its size; the sum saturates (SetBounds clamps it).
void TControl::SetClientWidth(int Value) {
  // The frame is the difference between outer and client width. With a width of 200 and a client
  // width of 190, asking for 300 sets the width to 310.
  SetWidth(SaturatingAdd(Value, FWidth - ClientWidth()));
}
void TControl::SetClientHeight(int Value) {
  SetHeight(SaturatingAdd(Value, FHeight - ClientHeight()));
}
void TControl::SetClientSize(TSize Size) {
  // Both sizes go into one SetBounds call, so OnCanResize and OnResize see one change rather than
  // two.
  SetBounds(FLeft, FTop, SaturatingAdd(Size.cx, FWidth - ClientWidth()),
            SaturatingAdd(Size.cy, FHeight - ClientHeight()));
}

// Adds up positions and insets from this control to the topmost one, whose position is in screen
// coordinates. For a form at (100, 50) with insets of 4 and 24, a windowless child at (10, 10)
// gets (104 + 10, 74 + 10) = (114, 84).
TPoint TControl::ClientOrigin() const {
  TRect ins = InsetsOf(this);
  TPoint p{FLeft + ins.Left, FTop + ins.Top};
  if (FParent != nullptr) {
    TPoint q = FParent->ClientOrigin();
    p = {p.x + q.x, p.y + q.y};
  }
  return p;
}

TPoint TControl::ClientToScreen(TPoint P) const {
  TPoint o = ClientOrigin();
  return {P.x + o.x, P.y + o.y};
}

TPoint TControl::ScreenToClient(TPoint P) const {
  TPoint o = ClientOrigin();
  return {P.x - o.x, P.y - o.y};
}

TPoint TControl::ClientToParent(TPoint P, TWinControl* AParent) const {
  // The conversion goes by way of the screen, so AParent need not be the direct parent. Without
  // either parent the point comes back unchanged.
  if (AParent == nullptr) AParent = FParent;
  if (AParent == nullptr) return P;
  return AParent->ScreenToClient(ClientToScreen(P));
}

TPoint TControl::ParentToClient(TPoint P, TWinControl* AParent) const {
  if (AParent == nullptr) AParent = FParent;
  if (AParent == nullptr) return P;
  return ScreenToClient(AParent->ClientToScreen(P));
}

void TControl::SetAlign(TAlign Value) {
  if (Value == FAlign) return;
  TAlign old = FAlign;
  FAlign = Value;
  if (old != alNone || Value != alNone) RequestAlign();
}

void TControl::RequestAlign() {
  if (FParent != nullptr) FParent->Realign();
}

// --- state ------------------------------------------------------------------------------------

void TControl::SetVisible(bool Value) {
  if (Value == FVisible) return;
  // Stored before the message is sent, so handlers of CM_VISIBLECHANGED already read the new
  // state.
  FVisible = Value;
  Perform(CM_VISIBLECHANGED, Value ? 1 : 0);
  // Goes to the parent directly because Invalidate marks nothing once FVisible is false, and
  // hiding must repaint what was covered.
  if (FParent != nullptr) FParent->InvalidateClientRect(BoundsRect());
  if (FAlign != alNone) RequestAlign();
}

bool TControl::Showing() const {
  // A control without a parent is not showing by this rule, so a top-level class has to answer for
  // itself by overriding it.
  return FVisible && FParent != nullptr && FParent->Showing();
}

void TControl::SetEnabled(bool Value) {
  if (Value == FEnabled) return;
  FEnabled = Value;
  Perform(CM_ENABLEDCHANGED);
}

bool TControl::IsEnabledInTree() const {
  // SetEnabled changes only the control's own flag and leaves those of its children, so the
  // ancestors have to be asked each time.
  for (const TControl* c = this; c != nullptr; c = c->FParent)
    if (!c->FEnabled) return false;
  return true;
}

void TControl::SetText(const AnsiString& Value) {
  if (Value == FText) return;
  FText = Value;
  Perform(CM_TEXTCHANGED);
}

void TControl::SetColor(TColor Value) {
  if (Value == FColor) return;
  FColor = Value;
  // A colour of its own ends the following of the parent. Setting the colour the control already
  // has returns earlier and leaves that link as it was.
  FParentColor = false;
  Perform(CM_COLORCHANGED);
}

void TControl::SetParentColor(bool Value) {
  if (Value == FParentColor) return;
  FParentColor = Value;
  if (Value) ApplyParentColor();
}

void TControl::ApplyParentColor() {
  if (FParent == nullptr || FParent->Color() == FColor) return;
  // Written directly, since SetColor would clear FParentColor and the control would stop following
  // its parent.
  FColor = FParent->Color();
  Perform(CM_COLORCHANGED);
}

void TControl::SetFont(TFont* Value) {
  if (Value == nullptr || FFont->Equals(*Value)) return;
  // The control keeps its own TFont and takes over the contents, so it holds no pointer to Value.
  // The rest happens in FontChanged, through the font's OnChange.
  FFont->Assign(Value);
}

void TControl::FontChanged(TObject*) {
  // A font change from outside ends the following of the parent; one made by ApplyParentFont does
  // not, and FUpdatingFont tells them apart.
  if (!FUpdatingFont) FParentFont = false;
  Perform(CM_FONTCHANGED);
}

void TControl::SetParentFont(bool Value) {
  if (Value == FParentFont) return;
  FParentFont = Value;
  if (Value) ApplyParentFont();
}

void TControl::ApplyParentFont() {
  if (FParent == nullptr || FFont->Equals(*FParent->Font())) return;
  FUpdatingFont = true;
  try {
    FFont->Assign(FParent->Font());
  } catch (...) {
    // If the flag stayed set after an exception, later changes to the font would no longer clear
    // FParentFont.
    FUpdatingFont = false;
    throw;
  }
  FUpdatingFont = false;
}

void TControl::SetCursor(TCursor Value) {
  if (Value == FCursor) return;
  FCursor = Value;
  // The pointer's shape needs changing at once only while the pointer is over this control.
  if (GetMouseControl() == this) UpdateCursorFor(this);
}

void TControl::SetPopupMenu(TPopupMenuBase* Value) {
  if (Value == FPopupMenu) return;
  // The menu is not owned. The registration lets Notification clear FPopupMenu when the menu is
  // freed, and it is withdrawn from the old menu before the pointer moves on.
  if (FPopupMenu != nullptr) RemoveFreeNotification(FPopupMenu);
  FPopupMenu = Value;
  if (Value != nullptr) FreeNotification(Value);
}

void TControl::SetShowHint(bool Value) {
  // Cleared before the comparison, so setting even the current value stops the control from
  // following its parent. SetColor behaves differently here.
  FParentShowHint = false;
  if (Value == FShowHint) return;
  FShowHint = Value;
  Perform(CM_SHOWHINTCHANGED, 0, 0);  // children that follow their parent's take it over
}

void TControl::SetParentShowHint(bool Value) {
  if (Value == FParentShowHint) return;
  FParentShowHint = Value;
  if (Value && FParent != nullptr) FShowHint = FParent->ShowHint();
}

void TControl::Notification(TComponent* AComponent, TOperation Operation) {
  TComponent::Notification(AComponent, Operation);
  if (Operation == opRemove && AComponent == FPopupMenu) FPopupMenu = nullptr;
}

void TControl::SetName(const AnsiString& Value) {
  // Decided before the name changes, because afterwards Name() no longer gives the old one. A
  // control named Button1 with the caption Button1 takes a new name as its caption too; with the
  // caption Save it keeps Save. While loading, the caption is left alone.
  bool follow = FControlStyle.Contains(csSetCaption) && !ComponentState().Contains(csLoading) &&
                FText == Name();
  TComponent::SetName(Value);
  if (follow) SetText(Value);
}

void TControl::Loaded() {
  TComponent::Loaded();
  if (FParent == nullptr) return;
  // The flags decide what is taken from the parent, so a font or colour of the control's own
  // stays.
  if (FParentFont) ApplyParentFont();
  if (FParentColor) ApplyParentColor();
  if (FAlign != alNone) RequestAlign();
}

// --- painting ---------------------------------------------------------------------------------

void TControl::Invalidate() {
  InvalidateControl(FVisible, FControlStyle.Contains(csOpaque));
}

void TControl::InvalidateControl(bool IsVisible, bool) {
  if (IsVisible && FParent != nullptr) FParent->InvalidateClientRect(BoundsRect());
}

void TControl::InvalidateClientRect(const TRect& R) {
  TPoint org;
  TRect clip;
  TWindowSurface* s = TWindowSurface::Locate(this, org, clip);
  // org shifts the client rectangle into the surface's coordinates and clip cuts it to the part
  // allowed there. Without a surface there is nothing to mark.
  if (s != nullptr) s->Invalidate(R.Offset(org.x, org.y).Intersect(clip));
}

void TControl::Update() {
  TWinControl* root = RootParent();
  if (root != nullptr && root->Surface() != nullptr) root->Surface()->Paint();
}

void TControl::Repaint() {
  Invalidate();
  Update();
}

void TControl::PaintSelf(TCanvas*) {}

void TControl::PaintTo(TCanvas* Canvas, int X, int Y) {
  // X and Y count from the canvas's current viewport origin, so nested drawing lands relative to
  // the caller's own origin.
  TPoint org = Canvas->ViewportOrg();
  TWindowSurface::PaintControl(this, Canvas, {org.x + X, org.y + Y}, Canvas->DeviceClip());
}

void TControl::PaintParentBackground(TCanvas* Canvas) {
  if (FParent == nullptr) return;
  TPoint org = Canvas->ViewportOrg();
  // Painting is limited to this control's own rectangle, since the parent and siblings usually
  // reach beyond it.
  TRect clip = Canvas->DeviceClip().Intersect(Bounds(org.x, org.y, FWidth, FHeight));
  if (clip.IsEmpty()) return;
  // Places the parent so that this control's corner falls on the canvas origin. With the viewport
  // at (0, 0) and the control at (30, 20), the parent starts at (-30, -20), and a sibling at (50,
  // 20) is drawn at (20, 0).
  TPoint parentOrg{org.x - FLeft, org.y - FTop};
  TWindowSurface::PaintOwnContents(FParent, Canvas, parentOrg, clip);
  // Siblings below this control: graphic ones are always below windowed ones.
  bool selfWindowed = dynamic_cast<TWinControl*>(this) != nullptr;
  // The first pass paints windowless siblings and the second windowed ones, so the latter come out
  // on top. For a windowless control the second pass paints nothing.
  for (int pass = 0; pass < 2; ++pass) {
    for (TControl* c : FParent->FControls) {
      if (c == this) break;
      bool windowed = dynamic_cast<TWinControl*>(c) != nullptr;
      if (windowed != (pass == 1) || !c->Visible()) continue;
      if (windowed && !selfWindowed) continue;
      TWindowSurface::PaintControl(c, Canvas, {parentOrg.x + c->FLeft, parentOrg.y + c->FTop},
                                   clip);
    }
  }
}

// --- mouse ------------------------------------------------------------------------------------

bool TControl::MouseCapture() const {
  return GetCaptureControl() == this;
}

// Passing false gives up the capture only if this control holds it, so it cannot take the capture
// from another control.
void TControl::SetMouseCapture(bool Value) {
  if (Value)
    SetCaptureControl(this);
  else if (MouseCapture())
    SetCaptureControl(nullptr);
}

void TControl::Click() {
  // Without a handler of its own the control executes its action.
  if (OnClick)
    OnClick(this);
  else if (FActionLink != nullptr)
    FActionLink->Execute(this);
}

void TControl::DblClick() {
  if (OnDblClick) OnDblClick(this);
}

// Dragging is started and tracked by the drag engine of the interaction services (DragDrop.h).
bool TControl::Dragging() const {
  return DragSourceControl() == this;
}
void TControl::BeginDrag(bool Immediate, int Threshold) {
  BeginControlDrag(this, Immediate, Threshold);
}
void TControl::EndDrag(bool Drop) {
  EndControlDrag(this, Drop);
}

void TControl::DragOver(TObject* Source, int X, int Y, TDragState State, bool& Accept) {
  // With a handler the drop is accepted unless the handler says no; without one it is refused.
  Accept = static_cast<bool>(OnDragOver);
  if (OnDragOver) OnDragOver(this, Source, X, Y, State, Accept);
}

void TControl::DragDrop(TObject* Source, int X, int Y) {
  if (OnDragDrop) OnDragDrop(this, Source, X, Y);
}

void TControl::DoStartDrag(TDragObject*& DragObject) {
  if (OnStartDrag) OnStartDrag(this, DragObject);
}

void TControl::DoEndDrag(TObject* Target, int X, int Y) {
  if (OnEndDrag) OnEndDrag(this, Target, X, Y);
}

void TControl::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (OnMouseDown) OnMouseDown(this, Button, Shift, X, Y);
}

void TControl::MouseMove(TShiftState Shift, int X, int Y) {
  if (OnMouseMove) OnMouseMove(this, Shift, X, Y);
}

void TControl::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (OnMouseUp) OnMouseUp(this, Button, Shift, X, Y);
}

bool TControl::DoMouseWheel(TShiftState Shift, int WheelDelta, TPoint MousePos) {
  // Stays false without a handler, which makes WMMouseWheel offer the turn to the parent.
  bool handled = false;
  if (OnMouseWheel) OnMouseWheel(this, Shift, WheelDelta, MousePos, handled);
  return handled;
}

bool TControl::CanResize(int& NewWidth, int& NewHeight) {
  bool resize = true;
  if (OnCanResize) OnCanResize(this, NewWidth, NewHeight, resize);
  return resize;
}

void TControl::Resize() {
  if (OnResize) OnResize(this);
}

// --- message handlers -------------------------------------------------------------------------

void TControl::DoMouseDown(TMessage& Message, TMouseButton Button, TShiftState Shift) {
  // This style silences the mouse events only; Click is decided separately in WMLButtonUp and
  // still happens.
  if (FControlStyle.Contains(csNoStdEvents)) return;
  TPoint p = LParamToPoint(Message.LParam);
  MouseDown(Button, KeysToShiftState(Message.WParam) + Shift, p.x, p.y);
}

void TControl::DoMouseUp(TMessage& Message, TMouseButton Button) {
  if (FControlStyle.Contains(csNoStdEvents)) return;
  TPoint p = LParamToPoint(Message.LParam);
  MouseUp(Button, KeysToShiftState(Message.WParam), p.x, p.y);
}

void TControl::WMLButtonDown(TMessage& Message) {
  // The capture brings the release here even when the pointer has left the control, so WMLButtonUp
  // can clear csClicked.
  if (FControlStyle.Contains(csCaptureMouse)) SetMouseCapture(true);
  if (FControlStyle.Contains(csClickEvents)) FControlState << csClicked;
  const TAliveToken alive = AliveToken();  // a handler may free this control
  DoMouseDown(Message, mbLeft, {});
  if (!alive) return;
  // An automatic drag starts once the pointer moves on with the button held.
  if (FDragMode == dmAutomatic && FDragKind == dkDrag && !Designing()) BeginDrag(false);
}

void TControl::WMLButtonUp(TMessage& Message) {
  // Given up before Click, so an OnClick handler that opens another window does not run with the
  // mouse still held here.
  if (FControlStyle.Contains(csCaptureMouse)) SetMouseCapture(false);
  if (FControlState.Contains(csClicked)) {
    // Cleared before Click, so a message handled inside OnClick cannot produce a second click from
    // the same press.
    FControlState >> csClicked;
    const TAliveToken alive = AliveToken();  // OnClick may free this control
    // A release outside the client area is no click: in a control 100 wide, letting go at x = 120
    // skips Click but still reaches OnMouseUp. On a real click OnClick comes before OnMouseUp.
    if (ClientRect().Contains(LParamToPoint(Message.LParam))) Click();
    if (!alive) return;
  }
  DoMouseUp(Message, mbLeft);
}

// Leaves csClicked unset, which is why WMLButtonUp skips Click on the release that follows.
void TControl::WMLButtonDblClk(TMessage& Message) {
  // A double click is OnDblClick and a press with ssDouble; its release makes no Click.
  if (FControlStyle.Contains(csCaptureMouse)) SetMouseCapture(true);
  const TAliveToken alive = AliveToken();  // OnDblClick may free this control
  if (FControlStyle.Contains(csClickEvents)) DblClick();
  if (alive) DoMouseDown(Message, mbLeft, {ssDouble});
}

void TControl::WMRButtonDown(TMessage& Message) {
  DoMouseDown(Message, mbRight,
              Message.Msg == WM_RBUTTONDBLCLK ? TShiftState{ssDouble} : TShiftState{});
}

void TControl::WMRButtonUp(TMessage& Message) {
  const TAliveToken alive = AliveToken();  // OnMouseUp may free this control
  DoMouseUp(Message, mbRight);
  if (!alive) return;
  // Mouse messages carry client coordinates and WM_CONTEXTMENU carries screen coordinates, so the
  // point is converted before it is packed.
  TPoint screen = ClientToScreen(LParamToPoint(Message.LParam));
  Perform(WM_CONTEXTMENU, 0, MAKELPARAM(screen.x, screen.y));
}

void TControl::WMMButtonDown(TMessage& Message) {
  DoMouseDown(Message, mbMiddle,
              Message.Msg == WM_MBUTTONDBLCLK ? TShiftState{ssDouble} : TShiftState{});
}

void TControl::WMMButtonUp(TMessage& Message) {
  DoMouseUp(Message, mbMiddle);
}

void TControl::WMMouseMove(TMessage& Message) {
  if (FControlStyle.Contains(csNoStdEvents)) return;
  TPoint p = LParamToPoint(Message.LParam);
  MouseMove(KeysToShiftState(Message.WParam), p.x, p.y);
}

void TControl::WMMouseWheel(TMessage& Message) {
  TPoint screen = LParamToPoint(Message.LParam);
  // The high word is unsigned, so the cast restores the sign: 0xFF88 is 65416 as a word and -120
  // as a short.
  int delta = static_cast<short>(HIWORD(Message.WParam));
  if (DoMouseWheel(KeysToShiftState(LOWORD(Message.WParam)), delta, screen)) {
    Message.Result = 1;
  } else if (FParent != nullptr) {
    // The position is in screen coordinates, so the message can climb from parent to parent
    // unchanged. The first control that handles it sets the result.
    Message.Result = FParent->Perform(Message.Msg, Message.WParam, Message.LParam);
  }
}

void TControl::WMContextMenu(TMessage& Message) {
  TPoint screen = LParamToPoint(Message.LParam);
  bool handled = false;
  // The order is handler, own menu, parent. The handler gets the point in client coordinates,
  // while the menu needs it in screen coordinates.
  if (OnContextPopup) OnContextPopup(this, ScreenToClient(screen), handled);
  if (handled) {
    Message.Result = 1;
    return;
  }
  TPopupMenuBase* menu = GetPopupMenu();
  if (menu != nullptr && menu->AutoPopup()) {
    // Set before Popup, so code run by the menu can tell which control it was opened for.
    menu->SetPopupComponent(this);
    menu->Popup(screen.x, screen.y);
    Message.Result = 1;
    return;
  }
  // A control without a usable menu passes the request up, so a menu on a form also serves the
  // controls inside it.
  if (FParent != nullptr) Message.Result = FParent->Perform(WM_CONTEXTMENU, 0, Message.LParam);
}

void TControl::WMCancelMode(TMessage&) {
  if (MouseCapture()) SetMouseCapture(false);
  // The press is forgotten, so a release that still arrives makes no Click.
  FControlState >> csClicked;
}

void TControl::CMEnabledChanged(TMessage&) {
  Invalidate();
}
// Nothing to do here, as SetVisible marks the area itself.
void TControl::CMVisibleChanged(TMessage&) {}
void TControl::CMTextChanged(TMessage&) {
  Invalidate();
}
void TControl::CMFontChanged(TMessage&) {
  Invalidate();
}
void TControl::CMColorChanged(TMessage&) {
  Invalidate();
}

void TControl::CMParentFontChanged(TMessage&) {
  if (FParentFont) ApplyParentFont();
}

void TControl::CMParentColorChanged(TMessage&) {
  if (FParentColor) ApplyParentColor();
}

void TControl::CMParentShowHintChanged(TMessage&) {
  // A control with its own setting, or one that already agrees with its parent, ends the spread
  // here, and its children are not told.
  if (!FParentShowHint || FParent == nullptr || FShowHint == FParent->ShowHint()) return;
  FShowHint = FParent->ShowHint();
  Perform(CM_SHOWHINTCHANGED, 0, 0);  // and on to their children
}

// --- capture ----------------------------------------------------------------------------------

TControl* GetCaptureControl() {
  return loop::LoopState().capture;
}

void SetCaptureControl(TControl* Control) {
  auto& s = loop::LoopState();
  TControl* old = s.capture;
  if (old == Control) return;
  // Stored before the pointer is grabbed and the old holder is told, so code running in either
  // step already finds the new holder.
  s.capture = Control;
  TWinControl* root = Control != nullptr ? Control->RootParent() : nullptr;
  // The grab belongs to the window of the outermost control, as inner controls share its surface.
  // Without a surface the holder is still recorded, but the pointer is released.
  if (root != nullptr && root->Surface() != nullptr)
    backend::CurrentBackend().GrabPointer(root->Surface()->Window());
  else
    backend::CurrentBackend().ReleasePointer();
  // Sent last, because the old holder's handler may run any code, including another change of
  // capture.
  if (old != nullptr) old->Perform(WM_CAPTURECHANGED, 0, 0);
}

HWND GetCapture() {
  TControl* c = GetCaptureControl();
  if (c == nullptr) return nullptr;
  auto* w = dynamic_cast<TWinControl*>(c);
  // A windowless control has no handle, so its parent's stands in for it. Handing that handle back
  // to SetCapture later gives the capture to the parent, not to the windowless control.
  if (w == nullptr) w = c->Parent();
  return w != nullptr && w->HandleAllocated() ? w->Handle() : nullptr;
}

HWND SetCapture(HWND hWnd) {
  // Read before the change, since afterwards GetCapture would report the new holder.
  HWND old = GetCapture();
  SetCaptureControl(FindControl(hWnd));
  return old;
}

bool ReleaseCapture() {
  SetCaptureControl(nullptr);
  // The result is true even when no control held the capture.
  return true;
}
