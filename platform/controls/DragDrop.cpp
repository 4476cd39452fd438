// The drag engine. While a drag is pending or running it sees the source's messages through
// the source's window procedure (the source holds the mouse capture, so every move and release
// arrives there) and the Escape key through the window procedure of the control that gets the
// keys of the source's form. A watcher component learns when one of them is freed.
#include "platform/controls/DragDrop.h"

#include <cstdlib>

#include "platform/backend/VirtualKeys.h"
#include "platform/controls/Cursors.h"
#include "platform/controls/MessageLoop.h"
#include "platform/controls/TMouse.h"
#include "platform/controls/TWinControl.h"
#include "platform/controls/TWindowSurface.h"

namespace {

class TDragWatcher : public TComponent {
 public:
  TDragWatcher() : TComponent(nullptr) {}
  void Watch(TComponent* C) {
    if (C != nullptr) C->FreeNotification(this);
  }
  void Unwatch(TComponent* C) {
    if (C != nullptr) C->RemoveFreeNotification(this);
  }

 protected:
  void Notification(TComponent* AComponent, TOperation Operation) override;
};

}  // namespace

struct DragEngine {
  TControl* source = nullptr;
  bool active = false;
  TPoint start;
  int threshold = 5;
  TDragObject* object = nullptr;  // supplied in OnStartDrag (not owned)
  TDragObject pos;                // target and position when no object was supplied
  TControl* target = nullptr;
  bool accepted = false;
  TWndMethod savedSource;
  TWinControl* keyTarget = nullptr;
  TWndMethod savedKey;
  TDragWatcher* watcher = nullptr;

  TObject* Source() const { return object != nullptr ? static_cast<TObject*>(object) : source; }
  TDragObject& Info() { return object != nullptr ? *object : pos; }

  void Begin(TControl* Source, bool Immediate, int Threshold) {
    if (source != nullptr) return;
    if (watcher == nullptr) watcher = new TDragWatcher();
    source = Source;
    threshold = Threshold >= 0 ? Threshold : Mouse->DragThreshold();
    GetCursorPos(start);
    watcher->Watch(source);
    savedSource = source->WindowProc;
    source->WindowProc = [](TMessage& M) { Engine().SourceMessage(M); };
    if (Immediate) Start();
  }

  void Start() {
    active = true;
    TControl* s = source;
    s->SetControlState(s->ControlState() - TControlState{csClicked, csLButtonDown});
    SetCaptureControl(s);
    TWinControl* root = GetParentTopLevel(s);
    if (root != nullptr) {
      keyTarget = root->FocusedControl();
      if (keyTarget == nullptr || !keyTarget->CanFocus()) keyTarget = root;
      if (keyTarget == s) keyTarget = nullptr;  // its messages are seen already
    }
    if (keyTarget != nullptr) {
      watcher->Watch(keyTarget);
      savedKey = keyTarget->WindowProc;
      keyTarget->WindowProc = [](TMessage& M) { Engine().KeyMessage(M); };
    }
    TDragObject* supplied = nullptr;
    s->DoStartDrag(supplied);
    if (source == nullptr) return;  // the handler ended or freed it
    object = supplied;
    DragTo(CursorNow());
  }

  static TPoint CursorNow() {
    TPoint p;
    GetCursorPos(p);
    return p;
  }

  void SourceMessage(TMessage& M) {
    TWndMethod pass = savedSource;  // the drag may end while the message is handled
    switch (M.Msg) {
      case WM_MOUSEMOVE: {
        TPoint screen = source->ClientToScreen(LParamToPoint(M.LParam));
        if (!active && (std::abs(screen.x - start.x) > threshold ||
                        std::abs(screen.y - start.y) > threshold)) {
          Start();
          return;
        }
        if (active) return DragTo(screen);
        break;
      }
      case WM_LBUTTONUP:
        if (active) {
          TPoint screen = source->ClientToScreen(LParamToPoint(M.LParam));
          DragTo(screen);
          if (source != nullptr) Finish(true);
          return;
        }
        Finish(false);  // released before it started: an ordinary click
        break;
      case WM_RBUTTONDOWN:
      case WM_RBUTTONUP:
        if (active) return Finish(false);
        break;
      case WM_GETDLGCODE:
      case WM_KEYDOWN:
        if (active) return KeyMessage(M);
        break;
      case WM_CANCELMODE:
      case WM_CAPTURECHANGED:
        if (active) return Finish(false);
        break;
      default:
        break;
    }
    if (pass) pass(M);
  }

  void KeyMessage(TMessage& M) {
    if (M.Msg == WM_GETDLGCODE) {
      M.Result = DLGC_WANTALLKEYS;  // Escape must reach us, not the form's dialog keys
      return;
    }
    if (M.Msg == WM_KEYDOWN && M.WParam == VK_ESCAPE) return Finish(false);
    if (M.Msg == WM_KEYDOWN || M.Msg == WM_KEYUP || M.Msg == WM_CHAR) return;  // swallowed
    TWndMethod pass = savedKey;
    if (pass) pass(M);
  }

  void DragTo(TPoint Screen) {
    TControl* now = FindDragTarget(Screen, false);
    Info().FDragPos = Screen;
    if (now != target) {
      if (target != nullptr) Over(target, Screen, dsDragLeave);
      SetTarget(now);
      accepted = target != nullptr && Over(target, Screen, dsDragEnter);
    } else if (target != nullptr) {
      accepted = Over(target, Screen, dsDragMove);
    }
    ShowCursor();
  }

  bool Over(TControl* C, TPoint Screen, TDragState State) {
    TPoint p = C->ScreenToClient(Screen);
    bool accept = true;
    C->DragOver(Source(), p.x, p.y, State, accept);
    return accept;
  }

  void SetTarget(TControl* C) {
    if (target != nullptr && target != source && target != keyTarget) watcher->Unwatch(target);
    target = C;
    Info().FDragTarget = C;
    if (target != nullptr) watcher->Watch(target);
  }

  void ShowCursor() {
    TWinControl* root = source != nullptr ? source->RootParent() : nullptr;
    if (root == nullptr || root->Surface() == nullptr) return;
    TCursor c = accepted ? source->DragCursor() : crNoDrop;
    backend::CurrentBackend().SetCursor(root->Surface()->Window(), GetCursorHandle(c));
  }

  // Ends the drag: hooks removed and capture released first, then the drop and OnEndDrag.
  void Finish(bool Drop) {
    TControl* s = source;
    bool wasActive = active;
    TControl* t = target;
    bool take = Drop && wasActive && t != nullptr && accepted;
    TObject* src = Source();
    TPoint screen = CursorNow();
    Detach();
    if (!wasActive) return;
    if (t != nullptr && !take) {
      bool ignored = false;
      TPoint p = t->ScreenToClient(screen);
      t->DragOver(src, p.x, p.y, dsDragLeave, ignored);
    }
    TPoint p = (take ? t : s)->ScreenToClient(screen);
    if (take) t->DragDrop(src, p.x, p.y);
    s->DoEndDrag(take ? t : nullptr, p.x, p.y);
    UpdateCursorFor(GetMouseControl());
  }

  void Detach() {
    if (source != nullptr) {
      source->WindowProc = savedSource;
      watcher->Unwatch(source);
      if (GetCaptureControl() == source) SetCaptureControl(nullptr);
    }
    if (keyTarget != nullptr) {
      keyTarget->WindowProc = savedKey;
      watcher->Unwatch(keyTarget);
    }
    if (target != nullptr) watcher->Unwatch(target);
    Reset();
  }

  void Reset() {
    source = nullptr;
    active = false;
    object = nullptr;
    pos.FDragTarget = nullptr;
    target = nullptr;
    accepted = false;
    savedSource = nullptr;
    keyTarget = nullptr;
    savedKey = nullptr;
  }

  // A watched component is being freed: forget it (its window procedure goes with it).
  void Forget(TComponent* C) {
    if (C == keyTarget) keyTarget = nullptr;
    if (C == target) {
      target = nullptr;
      accepted = false;
      Info().FDragTarget = nullptr;
    }
    if (C == source) {
      source = nullptr;  // nothing to restore or tell: end the drag quietly
      if (keyTarget != nullptr) {
        keyTarget->WindowProc = savedKey;
        watcher->Unwatch(keyTarget);
      }
      if (target != nullptr) watcher->Unwatch(target);
      Reset();
    }
  }

  static DragEngine& Engine() {
    static DragEngine e;
    return e;
  }
};

void TDragWatcher::Notification(TComponent* AComponent, TOperation Operation) {
  TComponent::Notification(AComponent, Operation);
  if (Operation == opRemove) DragEngine::Engine().Forget(AComponent);
}

void BeginControlDrag(TControl* Source, bool Immediate, int Threshold) {
  DragEngine::Engine().Begin(Source, Immediate, Threshold);
}

void EndControlDrag(TControl* Source, bool Drop) {
  DragEngine& e = DragEngine::Engine();
  if (e.source == Source && Source != nullptr) e.Finish(Drop);
}

TControl* DragSourceControl() {
  return DragEngine::Engine().source;
}
bool DragActive() {
  return DragEngine::Engine().active;
}
