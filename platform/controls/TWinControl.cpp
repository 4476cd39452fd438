/*
 * Runs a tree of parented controls: it keeps the child and tab lists, creates and destroys
 * handles, lays out aligned children and routes messages. Mouse input entering WndProc may be
 * handed to a non-windowed child; the rest goes on to TControl::WndProc, and Dispatch calls the
 * handler methods. With a handle, a size change comes back as WM_SIZE, which realigns the children
 * and then calls Resize. Handlers may add, remove or free controls midway, so several loops over
 * children work on copies and check each child again.
 */
#include "platform/controls/TWinControl.h"

#include <algorithm>

#include "platform/controls/LoopInternal.h"
#include "platform/controls/MessageLoop.h"
#include "platform/controls/TWindowSurface.h"
#include "platform/graphics/TCanvas.h"

namespace {

// The wheel message is left out, so it is not handed to a non-windowed child by position.
bool IsMouseMessage(UINT m) {
  return m >= WM_MOUSEFIRST && m <= WM_MOUSELAST && m != WM_MOUSEWHEEL;
}

bool IsWindowed(const TControl* c) {
  return dynamic_cast<const TWinControl*>(c) != nullptr;
}

}  // namespace

TWinControl::TWinControl(TComponent* AOwner) : TControl(AOwner) {}

TWinControl::~TWinControl() {
  Destroying();
  // Children go with their parent (they leave their owners' lists as they go).
  while (!FControls.empty()) delete FControls.back();
  // The loop state holds a plain pointer to the active root, which must not outlive the object.
  if (loop::LoopState().activeRoot == this) loop::LoopState().activeRoot = nullptr;
  DestroyHandle();
  FSurface.reset();
}

// --- handle -----------------------------------------------------------------------------------

HWND TWinControl::Handle() {
  HandleNeeded();
  return FHandle;
}

void TWinControl::HandleNeeded() {
  if (FHandle != nullptr) return;
  if (FParent != nullptr) FParent->HandleNeeded();
  // Checked again because creating the parent's handle runs message handlers, which may already
  // have created this one.
  if (FHandle == nullptr) CreateHandle();
}

void TWinControl::CreateHandle() {
  // The handle is stored before the messages go out, so a handler that calls Handle() gets it
  // instead of starting a second creation. MAKELPARAM puts the first value in the low word: a 200
  // by 100 client area gives 0x006400C8.
  FHandle = loop::RegisterHandle(this);
  Perform(WM_CREATE);
  Perform(WM_SIZE, SIZE_RESTORED, MAKELPARAM(ClientWidth(), ClientHeight()));
  Perform(WM_MOVE, 0, MAKELPARAM(FLeft, FTop));
}

// Children lose their handles before their parent, the reverse of HandleNeeded. The controls and
// the child list stay, so the handles can be created again later.
void TWinControl::DestroyHandle() {
  if (FHandle == nullptr) return;
  for (TControl* c : FControls)
    if (auto* w = dynamic_cast<TWinControl*>(c)) w->DestroyHandle();
  loop::UnregisterHandle(FHandle);
  FHandle = nullptr;
}

void TWinControl::CreateChildHandles() {
  std::vector<TControl*> children = FControls;  // WM_CREATE handlers may add controls
  for (TControl* c : children) {
    // Only the pointer is compared here, so a child that an earlier handler removed or freed is
    // skipped without being touched.
    if (std::find(FControls.begin(), FControls.end(), c) == FControls.end()) continue;
    auto* w = dynamic_cast<TWinControl*>(c);
    if (w == nullptr) continue;
    w->HandleNeeded();
    w->CreateChildHandles();
  }
}

void TWinControl::SetSurface(std::unique_ptr<TWindowSurface> Surface) {
  FSurface = std::move(Surface);
}

// --- children ---------------------------------------------------------------------------------

void TWinControl::InsertControl(TControl* AControl) {
  if (AControl == nullptr || AControl->FParent == this) return;
  if (AControl == this) throw EInvalidOperation("A control cannot have itself as its parent");
  // A control is in one parent's lists at a time, so it leaves the old parent before it is added
  // here.
  if (AControl->FParent != nullptr) AControl->FParent->RemoveControl(AControl);
  FControls.push_back(AControl);
  AControl->FParent = this;
  auto* w = dynamic_cast<TWinControl*>(AControl);
  if (w != nullptr) FTabList.push_back(w);
  // The parent's font, colour and hint setting are taken over only where the child follows its
  // parent; this needs FParent to be set already.
  if (AControl->FParentFont) AControl->ApplyParentFont();
  if (AControl->FParentColor) AControl->ApplyParentColor();
  if (AControl->FParentShowHint) AControl->FShowHint = ShowHint();
  // On a control that is on the screen already, a windowed child gets its handle at once.
  if (w != nullptr && Showing() && !w->ComponentState().Contains(csLoading)) {
    w->HandleNeeded();
    w->CreateChildHandles();
  }
  AControl->Invalidate();
  if (AControl->Align() != alNone) Realign();
}

void TWinControl::RemoveControl(TControl* AControl) {
  if (AControl == nullptr || AControl->FParent != this) return;
  bool destroying = ComponentState().Contains(csDestroying);
  // Comes before FParent is cleared: without a parent, a windowed control would invalidate its own
  // surface instead of its place here.
  if (!destroying) AControl->Invalidate();
  TWinControl* root = RootParent();
  if (root != nullptr && root->FFocusedControl != nullptr) {
    auto* w = dynamic_cast<TWinControl*>(AControl);
    TWinControl* f = root->FFocusedControl;
    // The focus pointer must not keep pointing into a subtree that leaves this root, so it is
    // cleared when the focus is on the removed control or anywhere below it.
    if (f == AControl || (w != nullptr && w->ContainsControl(f))) root->FFocusedControl = nullptr;
  }
  FControls.erase(std::remove(FControls.begin(), FControls.end(), AControl), FControls.end());
  FTabList.erase(std::remove(FTabList.begin(), FTabList.end(), AControl), FTabList.end());
  AControl->FParent = nullptr;
  if (!destroying && AControl->Align() != alNone) Realign();
}

// Walks up the parents from Control. A control contains itself; null gives false.
bool TWinControl::ContainsControl(TControl* Control) const {
  for (TControl* c = Control; c != nullptr; c = c->Parent())
    if (c == this) return true;
  return false;
}

// Both passes run backwards through FControls, so of two overlapping children of the same kind the
// one inserted later is found. Hidden children are passed over, as are disabled ones unless
// AllowDisabled is set.
TControl* TWinControl::ControlAtPos(TPoint Pos, bool AllowDisabled, bool AllowWinControls) const {
  auto hit = [&](TControl* c) {
    return c->Visible() && (AllowDisabled || c->Enabled()) && c->BoundsRect().Contains(Pos);
  };
  // Windowed children lie above the non-windowed ones.
  if (AllowWinControls)
    for (auto it = FControls.rbegin(); it != FControls.rend(); ++it)
      if (IsWindowed(*it) && hit(*it)) return *it;
  for (auto it = FControls.rbegin(); it != FControls.rend(); ++it)
    if (!IsWindowed(*it) && hit(*it)) return *it;
  return nullptr;
}

void TWinControl::Broadcast(TMessage& Message) {
  std::vector<TControl*> children = FControls;
  for (TControl* c : children) {
    // An earlier handler may have removed or freed it.
    if (std::find(FControls.begin(), FControls.end(), c) == FControls.end()) continue;
    // An assigned WindowProc takes the place of the direct WndProc call.
    if (c->WindowProc)
      c->WindowProc(Message);
    else
      c->WndProc(Message);
    // The first child that sets a nonzero Result ends the broadcast, and its siblings after it do
    // not see the message.
    if (Message.Result != 0) return;
  }
}

// --- alignment --------------------------------------------------------------------------------

void TWinControl::DisableAlign() {
  ++FAlignLevel;
}

void TWinControl::EnableAlign() {
  // Calls nest, and an extra EnableAlign leaves the level at 0 instead of making it negative.
  if (FAlignLevel > 0) --FAlignLevel;
  if (FAlignLevel == 0 && FAlignPending) Realign();
}

void TWinControl::Realign() {
  TComponentState st = ComponentState();
  if (FAlignLevel > 0 || st.Contains(csLoading) || st.Contains(csDestroying)) {
    // The request is remembered, not lost: EnableAlign or Loaded runs it once the block is gone.
    FAlignPending = true;
    return;
  }
  AlignChildren();
}

void TWinControl::AlignChildren() {
  FAlignPending = false;
  TRect r = ClientRect();
  ++FAlignLevel;  // children moved here ask for realignment; this pass already does it
  try {
    AlignControls(nullptr, r);
  } catch (...) {
    // The level has to be restored on a throw too, or later Realign calls would stay blocked.
    --FAlignLevel;
    FAlignPending = false;
    throw;
  }
  --FAlignLevel;
  // Drops the requests that moved children raised during the pass; they would only repeat it.
  FAlignPending = false;
}

// Each edge takes its strip from what the earlier ones left in Rect. In a 300 by 200 client area,
// an alTop child 30 high leaves the area from y = 30, an alLeft child 50 wide then gets height
// 170, and an alClient child gets 250 by 170 at (50, 30).
void TWinControl::AlignControls(TControl*, TRect& Rect) {
  for (TAlign a : {alTop, alBottom, alLeft, alRight, alClient}) {
    std::vector<TControl*> list;
    for (TControl* c : FControls)
      if (c->Align() == a && c->Visible()) list.push_back(c);
    // Within one edge the controls keep the order of their positions.
    auto key = [a](TControl* c) {
      // Smaller keys are placed first, nearest the edge. Bottom and right edges are negated for
      // that: lower edges at 200 and 150 give -200 and -150, so the control ending at 200 stays
      // outermost.
      switch (a) {
        case alTop:
          return c->Top();
        case alBottom:
          return -(c->Top() + c->Height());
        case alLeft:
          return c->Left();
        case alRight:
          return -(c->Left() + c->Width());
        default:
          return 0;
      }
    };
    // Stable, so controls with equal keys keep their order in FControls.
    std::stable_sort(list.begin(), list.end(),
                     [&](TControl* x, TControl* y) { return key(x) < key(y); });
    // An OnResize may free its control or one aligned after it: a freed one takes no room.
    std::vector<TAliveToken> alive;
    for (TControl* c : list) alive.push_back(c->AliveToken());
    for (size_t i = 0; i < list.size(); ++i) {
      if (!alive[i]) continue;
      TControl* c = list[i];
      int w = c->Width(), h = c->Height();
      switch (a) {
        case alTop:
          c->SetBounds(Rect.Left, Rect.Top, Rect.Width(), h);
          // The height is read again after SetBounds, because constraints or a handler may have
          // changed it from h.
          if (alive[i]) Rect.Top += c->Height();
          break;
        case alBottom:
          c->SetBounds(Rect.Left, Rect.Bottom - h, Rect.Width(), h);
          if (alive[i]) Rect.Bottom -= c->Height();
          break;
        case alLeft:
          c->SetBounds(Rect.Left, Rect.Top, w, Rect.Height());
          if (alive[i]) Rect.Left += c->Width();
          break;
        case alRight:
          c->SetBounds(Rect.Right - w, Rect.Top, w, Rect.Height());
          if (alive[i]) Rect.Right -= c->Width();
          break;
        default:
          // Rect is not reduced here, so several alClient children all get the same remaining
          // area.
          c->SetBounds(Rect.Left, Rect.Top, Rect.Width(), Rect.Height());
          break;
      }
    }
  }
}

// --- geometry and state -----------------------------------------------------------------------

TRect TWinControl::ClientRect() const {
  // Client coordinates start at (0, 0) whatever the insets are. A control smaller than its insets
  // gets an empty area: width 10 with 6 on each side gives 0, not -2.
  TRect ins = ClientInsets();
  return {0, 0, std::max(0, FWidth - ins.Left - ins.Right),
          std::max(0, FHeight - ins.Top - ins.Bottom)};
}

// P is relative to the outer top-left corner, so the client rectangle is shifted by the insets
// before the test. For a 100 by 50 control with insets of 2, (1, 1) is HTBORDER, (50, 20) is
// HTCLIENT and (-1, 0) is HTNOWHERE.
int TWinControl::NonClientHitTest(TPoint P) const {
  if (!Bounds(0, 0, FWidth, FHeight).Contains(P)) return HTNOWHERE;
  TRect ins = ClientInsets();
  TRect client = ClientRect().Offset(ins.Left, ins.Top);
  return client.Contains(P) ? HTCLIENT : HTBORDER;
}

void TWinControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
  // Sent while the fields still hold the old bounds, and only when the requested ones differ from
  // them.
  if (FHandle != nullptr &&
      (ALeft != FLeft || ATop != FTop || AWidth != FWidth || AHeight != FHeight))
    Perform(WM_WINDOWPOSCHANGING);
  TControl::SetBounds(ALeft, ATop, AWidth, AHeight);
}

void TWinControl::BoundsChanged(bool Moved, bool Sized) {
  // Without a handle no messages are sent, so the children are realigned directly and Resize is
  // not called from here. With one, WM_SIZE does both through WMSize.
  if (FHandle == nullptr) {
    if (Sized) Realign();
    return;
  }
  const TAliveToken alive = AliveToken();  // OnResize may free the control
  if (Moved) Perform(WM_MOVE, 0, MAKELPARAM(FLeft, FTop));
  if (Sized) Perform(WM_SIZE, SIZE_RESTORED, MAKELPARAM(ClientWidth(), ClientHeight()));
  if (alive) Perform(WM_WINDOWPOSCHANGED);
}

void TWinControl::SetEnabled(bool Value) {
  TControl::SetEnabled(Value);
}

void TWinControl::SetVisible(bool Value) {
  if (Value == FVisible) return;
  if (!Value) {
    TWinControl* root = RootParent();
    // Focus inside a control about to be hidden is given up first, while the control is still
    // visible. A top-level control leaves its focus as it is.
    if (root != nullptr && root != this && root->FFocusedControl != nullptr &&
        ContainsControl(root->FFocusedControl))
      root->SetFocusedControl(nullptr);
  }
  TControl::SetVisible(Value);
  // Handles missing so far are created when the control appears on a showing parent; under a
  // hidden parent they wait.
  if (Value && FParent != nullptr && FParent->Showing()) {
    HandleNeeded();
    CreateChildHandles();
  }
}

bool TWinControl::Showing() const {
  if (FParent != nullptr) return TControl::Showing();
  // A top-level control shows only through its surface, so without one it is not showing even when
  // FVisible is true.
  return FVisible && FSurface != nullptr && FSurface->Visible();
}

void TWinControl::Invalidate() {
  if (FParent == nullptr) {
    if (FSurface != nullptr) FSurface->InvalidateAll();
    return;
  }
  TControl::Invalidate();
}

void TWinControl::Loaded() {
  // The base goes first: as long as csLoading is set, Realign would only mark the request as
  // pending again.
  TControl::Loaded();
  if (FAlignPending) Realign();
}

void TWinControl::Notification(TComponent* AComponent, TOperation Operation) {
  TControl::Notification(AComponent, Operation);
}

// --- messages ---------------------------------------------------------------------------------

bool TWinControl::IsControlMouseMsg(TMessage& Message) {
  TControl* target = nullptr;
  TControl* capture = GetCaptureControl();
  TPoint p = LParamToPoint(Message.LParam);
  if (capture != nullptr) {
    // A capture held by a windowed control, or by a control that is not a direct child, is not
    // passed on here; the message stays with this control.
    if (capture->Parent() != this || IsWindowed(capture)) return false;
    target = capture;
  } else {
    target = ControlAtPos(p, false);
  }
  if (target == nullptr) return false;
  // The child expects its own coordinates: with the child at (40, 10), the point (45, 12) becomes
  // (5, 2).
  TPoint q{p.x - target->Left(), p.y - target->Top()};
  // The child's result is copied back so that the sender sees it.
  Message.Result = target->Perform(Message.Msg, Message.WParam, PointToLParam(q));
  return true;
}

void TWinControl::WndProc(TMessage& Message) {
  if (IsMouseMessage(Message.Msg) && IsControlMouseMsg(Message)) return;
  TControl::WndProc(Message);
}

void TWinControl::Dispatch(TMessage& Message) {
  switch (Message.Msg) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      WMKeyDown(Message);
      break;
    case WM_KEYUP:
    case WM_SYSKEYUP:
      WMKeyUp(Message);
      break;
    case WM_CHAR:
      WMChar(Message);
      break;
    case WM_ERASEBKGND:
      WMEraseBkgnd(Message);
      break;
    case WM_PAINT:
      WMPaint(Message);
      break;
    case WM_SIZE:
      WMSize(Message);
      break;
    case CM_ENTER:
      CMEnter(Message);
      break;
    case CM_EXIT:
      CMExit(Message);
      break;
    case CM_DIALOGKEY:
    case CM_DIALOGCHAR:
    case CM_SYSCOLORCHANGE:
      Broadcast(Message);
      break;
    case CM_FONTCHANGED:
    case CM_COLORCHANGED:
    case CM_SHOWHINTCHANGED: {
      // This control handles its own change first; the children are then told with the matching
      // parent message and can read the new value.
      TControl::Dispatch(Message);
      UINT tell = Message.Msg == CM_FONTCHANGED    ? CM_PARENTFONTCHANGED
                  : Message.Msg == CM_COLORCHANGED ? CM_PARENTCOLORCHANGED
                                                   : CM_PARENTSHOWHINTCHANGED;
      // A separate message keeps the children's Result out of the original one.
      TMessage m{tell, 0, 0, 0};
      Broadcast(m);
      break;
    }
    default:
      TControl::Dispatch(Message);
      break;
  }
}

void TWinControl::WMKeyDown(TMessage& Message) {
  Word key = static_cast<Word>(Message.WParam);
  const TShiftState shift = KeyDataToShiftState(Message.LParam);
  // The key goes by reference: a handler sets it to 0 to swallow it, which ends the processing
  // below.
  if (!FControlStyle.Contains(csNoStdEvents)) KeyDown(key, shift);
  if (key == 0) return;
  // Alt+F4 and Alt+Space that no handler took are system commands of the window: close, and the
  // system menu.
  if (shift == TShiftState{ssAlt} && (key == VK_F4 || key == VK_SPACE)) {
    TWinControl* top = GetParentTopLevel(this);
    if (top == nullptr) return;
    if (key == VK_F4) {
      top->Perform(WM_SYSCOMMAND, SC_CLOSE, 0);
    } else {
      top->Perform(WM_SYSCOMMAND, SC_KEYMENU, ' ');
    }
    return;
  }
  // A handler may have replaced the key, and the default handling must see the new one.
  Message.WParam = key;
  DefaultHandler(Message);
}

void TWinControl::WMKeyUp(TMessage& Message) {
  Word key = static_cast<Word>(Message.WParam);
  if (!FControlStyle.Contains(csNoStdEvents)) KeyUp(key, KeyDataToShiftState(Message.LParam));
  if (key == 0) return;
  Message.WParam = key;
  DefaultHandler(Message);
}

void TWinControl::WMChar(TMessage& Message) {
  char ch = static_cast<char>(Message.WParam & 0xFF);
  if (!FControlStyle.Contains(csNoStdEvents)) KeyPress(ch);
  if (ch == 0) return;
  // The unsigned cast prevents sign extension: where char is signed, 0xE9 is -23 and would fill
  // the upper bits of WParam, but this way it stays 233.
  Message.WParam = static_cast<unsigned char>(ch);
  DefaultHandler(Message);
}

void TWinControl::WMEraseBkgnd(TMessage& Message) {
  auto* canvas = reinterpret_cast<TCanvas*>(Message.WParam);
  if (canvas == nullptr) return;
  canvas->Brush->SetColor(FColor);
  canvas->Brush->SetStyle(bsSolid);
  canvas->FillRect(ClientRect());
  // Reports the background as erased; without a canvas the result is left unchanged.
  Message.Result = 1;
}

void TWinControl::WMPaint(TMessage& Message) {
  auto* canvas = reinterpret_cast<TCanvas*>(Message.WParam);
  if (canvas != nullptr) PaintWindow(canvas);
}

void TWinControl::WMSize(TMessage&) {
  // Children are laid out before Resize, so its handler finds them in their new places unless
  // alignment is being held back.
  Realign();
  Resize();
}

void TWinControl::CMEnter(TMessage&) {
  DoEnter();
}
void TWinControl::CMExit(TMessage&) {
  DoExit();
}

void TWinControl::KeyDown(Word& Key, TShiftState Shift) {
  if (OnKeyDown) OnKeyDown(this, Key, Shift);
}

void TWinControl::KeyUp(Word& Key, TShiftState Shift) {
  if (OnKeyUp) OnKeyUp(this, Key, Shift);
}

void TWinControl::KeyPress(char& Key) {
  if (OnKeyPress) OnKeyPress(this, Key);
}

void TWinControl::DoEnter() {
  if (OnEnter) OnEnter(this);
}

void TWinControl::DoExit() {
  if (OnExit) OnExit(this);
}

bool TWinControl::PreviewKey(UINT, Word&, TShiftState) {
  return false;
}

void TWinControl::PaintWindow(TCanvas*) {}
void TWinControl::PaintNonClient(TCanvas*) {}

void TWinControl::PaintSelf(TCanvas* Canvas) {
  // Erasing fills the whole client area, so it has to come before the painting. Both messages
  // carry the canvas pointer in WParam.
  Perform(WM_ERASEBKGND, reinterpret_cast<WPARAM>(Canvas));
  Perform(WM_PAINT, reinterpret_cast<WPARAM>(Canvas));
}

// --- free functions ---------------------------------------------------------------------------

TWinControl* FindControl(HWND Handle) {
  if (Handle == nullptr) return nullptr;
  auto& h = loop::LoopState().handles;
  // The handle is only looked up, so one that is no longer registered gives null.
  auto it = h.find(Handle);
  return it != h.end() ? it->second : nullptr;
}

TWinControl* GetParentTopLevel(TControl* Control) {
  return Control != nullptr ? Control->RootParent() : nullptr;
}

THandlerScope::THandlerScope(TComponent* Component) {
  // A component that is not a control is followed up its owners to the first control: a timer
  // owned by a form counts on that form's root.
  TComponent* c = Component;
  while (c != nullptr && dynamic_cast<TControl*>(c) == nullptr) c = c->Owner();
  auto* control = dynamic_cast<TControl*>(c);
  TWinControl* root = control != nullptr ? control->RootParent() : nullptr;
  if (root == nullptr || !root->HandleAllocated()) return;
  // The handle is kept instead of a pointer, because the handler may free the root before the
  // scope ends.
  FRoot = root->FHandle;
  ++root->FHandlerDepth;
}

THandlerScope::~THandlerScope() {
  // The count goes down only if the handle still leads to a control; a root destroyed meanwhile is
  // not touched.
  if (TWinControl* root = FindControl(FRoot)) --root->FHandlerDepth;
}
