// Keyboard focus and tab order of windowed controls. Each top-level control remembers its
// focused control, also while it is not the active one, so that activating it again gives the
// focus back to the same control.
#include <algorithm>

#include "platform/controls/LoopInternal.h"
#include "platform/controls/TWinControl.h"

// The remembered control counts as focused only while its form is the active one; on an inactive
// form this is false although FocusedControl() still returns the control.
bool TWinControl::Focused() const {
  TWinControl* root = RootParent();
  return root != nullptr && GetActiveTopLevel() == root && root->FFocusedControl == this;
}

// Walks up to the top-level control. Each level below it must be visible and enabled, the
// top-level one only enabled, so controls of a form that is not visible can still take the focus.
bool TWinControl::CanFocus() const {
  const TControl* c = this;
  while (c->Parent() != nullptr) {
    if (!c->Visible() || !c->Enabled()) return false;
    c = c->Parent();
  }
  return c->Enabled();
}

void TWinControl::SetFocus() {
  if (!CanFocus()) throw EInvalidOperation("Cannot focus a disabled or invisible window");
  TWinControl* root = RootParent();
  if (root == this) {
    SetActiveTopLevel(this);
    return;
  }
  root->SetFocusedControl(this);
}

bool TWinControl::SetFocusedControl(TWinControl* Control) {
  if (Control != nullptr && !Control->CanFocus()) return false;
  if (Control == FFocusedControl) return true;
  TWinControl* old = FFocusedControl;
  // Set before any message goes out, so handlers already see the new control and a nested move can
  // be noticed afterwards.
  FFocusedControl = Control;
  bool active = GetActiveTopLevel() == this;
  HWND newHandle = Control != nullptr ? Control->Handle() : nullptr;
  if (old != nullptr) {
    HWND oldHandle = old->Handle();
    old->Perform(CM_EXIT);
    // The exit handler may have freed the old control, so its handle is looked up before the
    // pointer is used again.
    if (active && FindControl(oldHandle) == old)
      old->Perform(WM_KILLFOCUS, reinterpret_cast<WPARAM>(newHandle));
  }
  // An exit handler may have moved the focus on; then that move wins.
  if (FFocusedControl != Control || Control == nullptr) return true;
  Control->Perform(CM_ENTER);
  if (active && FFocusedControl == Control) Control->Perform(WM_SETFOCUS);
  return true;
}

int TWinControl::TabOrder() const {
  if (FParent == nullptr) return -1;
  auto& list = FParent->FTabList;
  auto it = std::find(list.begin(), list.end(), this);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void TWinControl::SetTabOrder(int Value) {
  if (FParent == nullptr) return;
  auto& list = FParent->FTabList;
  // Taken out first, so Value is the final index: in A, B, C, moving A to 2 leaves B, C and gives
  // B, C, A.
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
  int at = std::clamp(Value, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + at, this);
}

void TWinControl::GetTabOrderList(std::vector<TWinControl*>& List) const {
  for (TWinControl* w : FTabList) {
    List.push_back(w);
    w->GetTabOrderList(List);
  }
}

TWinControl* TWinControl::FindNextControl(TWinControl* CurControl, bool GoForward,
                                          bool CheckTabStop, bool CheckParent) const {
  std::vector<TWinControl*> list;
  GetTabOrderList(list);
  int n = static_cast<int>(list.size());
  if (n == 0) return nullptr;
  auto found = std::find(list.begin(), list.end(), CurControl);
  // A control outside the list starts one step before the wanted end: with n = 4, forward goes
  // from 3 to 0, backward from 0 to -1, which the double modulo turns into 3.
  int start =
      found == list.end() ? (GoForward ? n - 1 : 0) : static_cast<int>(found - list.begin());
  for (int step = 1; step <= n; ++step) {
    int i = ((start + (GoForward ? step : -step)) % n + n) % n;
    TWinControl* c = list[static_cast<size_t>(i)];
    if (c == CurControl) return nullptr;  // went round
    if (c->CanFocus() && (!CheckTabStop || c->TabStop()) && (!CheckParent || c->Parent() == this))
      return c;
  }
  return nullptr;
}

void TWinControl::SelectNext(TWinControl* CurControl, bool GoForward, bool CheckTabStop) {
  // Without the tab stop check the search accepts only direct children of this control; with it,
  // descendants at any depth.
  TWinControl* next = FindNextControl(CurControl, GoForward, CheckTabStop, !CheckTabStop);
  if (next != nullptr) next->SetFocus();
}

TWinControl* GetActiveTopLevel() {
  return loop::LoopState().activeRoot;
}

void SetActiveTopLevel(TWinControl* TopLevel) {
  auto& s = loop::LoopState();
  TWinControl* old = s.activeRoot;
  if (old == TopLevel) return;
  // Switched first, so Focused() is already false for the old control during its WM_KILLFOCUS.
  // CM_EXIT and CM_ENTER are not sent, since both forms keep their FFocusedControl.
  s.activeRoot = TopLevel;
  if (old != nullptr && old->FocusedControl() != nullptr)
    old->FocusedControl()->Perform(WM_KILLFOCUS);
  if (TopLevel != nullptr && TopLevel->FocusedControl() != nullptr)
    TopLevel->FocusedControl()->Perform(WM_SETFOCUS);
}
