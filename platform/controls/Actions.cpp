/*
 * Lets several controls share one command and one set of properties such as caption, hint and
 * enabled state. An action keeps a list of its links in FClients and each link points back through
 * FAction, so both sides are updated together when a link changes action or either one is
 * destroyed. A property setter first passes the new value to the links, then stores it, then calls
 * Change, which reaches the control again through the link's OnChange and ends in ActionChange.
 * Execution runs the other way, from a link to its action and on to OnExecute.
 */
#include "platform/controls/Actions.h"

#include <algorithm>

// --- TBasicAction ------------------------------------------------------------------------------

TBasicAction::TBasicAction(TComponent* AOwner) : TComponent(AOwner) {}

// A link may outlive its action; with FAction null, its destructor and SetAction do not call
// UnRegisterChanges on a destroyed object.
TBasicAction::~TBasicAction() {
  // The links stay with their clients, without an action.
  for (TBasicActionLink* link : FClients) link->FAction = nullptr;
  FClients.clear();
}

// The result tells whether a handler was assigned, not what the handler achieved.
bool TBasicAction::Execute() {
  if (!OnExecute) return false;
  OnExecute(this);
  return true;
}

bool TBasicAction::Update() {
  if (!OnUpdate) return false;
  OnUpdate(this);
  return true;
}

// A link is entered once however often it registers, so one change reaches it once.
void TBasicAction::RegisterChanges(TBasicActionLink* Link) {
  if (std::find(FClients.begin(), FClients.end(), Link) == FClients.end()) FClients.push_back(Link);
}

void TBasicAction::UnRegisterChanges(TBasicActionLink* Link) {
  std::erase(FClients, Link);
}

void TBasicAction::Change() {
  // A link's OnChange may unlink it (and so change the list): walk a copy.
  std::vector<TBasicActionLink*> links = FClients;
  // The copy may hold links already destroyed by an earlier handler, so the pointer is looked up
  // in FClients before it is used. Links added during the walk are not told.
  for (TBasicActionLink* link : links)
    if (std::find(FClients.begin(), FClients.end(), link) != FClients.end()) link->Change();
}

// --- TBasicActionLink --------------------------------------------------------------------------

TBasicActionLink::TBasicActionLink(TObject* AClient) {
  AssignClient(AClient);
}

TBasicActionLink::~TBasicActionLink() {
  if (FAction != nullptr) FAction->UnRegisterChanges(this);
}

void TBasicActionLink::SetAction(TBasicAction* Value) {
  if (Value == FAction) return;
  if (FAction != nullptr) FAction->UnRegisterChanges(this);
  FAction = Value;
  if (FAction != nullptr) FAction->RegisterChanges(this);
}

bool TBasicActionLink::Execute(TComponent* AComponent) {
  if (FAction == nullptr) return false;
  // The handler may give this link another action, so the component is cleared through the pointer
  // it was set on, not through FAction.
  TBasicAction* action = FAction;
  action->SetActionComponent(AComponent);
  bool done = false;
  try {
    done = action->Execute();
  } catch (...) {
    // The component is valid only during the call, so it is cleared when the handler throws as
    // well.
    action->SetActionComponent(nullptr);
    throw;
  }
  action->SetActionComponent(nullptr);
  return done;
}

bool TBasicActionLink::Update() {
  return FAction != nullptr && FAction->Update();
}

void TBasicActionLink::Change() {
  if (OnChange) OnChange(FAction);
}

// --- TCustomAction -----------------------------------------------------------------------------

TCustomAction::TCustomAction(TComponent* AOwner) : TBasicAction(AOwner) {}

// Calls Tell for each link that is a TActionLink, skipping other kinds and, as in Change, those
// unlinked by an earlier call.
template <class F>
void TCustomAction::ForEachLink(F&& Tell) {
  std::vector<TBasicActionLink*> links = FClients;
  for (TBasicActionLink* link : links) {
    if (std::find(FClients.begin(), FClients.end(), link) == FClients.end()) continue;
    if (auto* l = dynamic_cast<TActionLink*>(link)) Tell(l);
  }
}

// Each setter tells the links before it stores the value, so that a link can still compare
// its client with the old value in its Is...Linked test.
void TCustomAction::SetCaption(const AnsiString& Value) {
  if (Value == FCaption) return;
  ForEachLink([&](TActionLink* l) { l->SetCaption(Value); });
  FCaption = Value;
  Change();
}
void TCustomAction::SetChecked(bool Value) {
  if (Value == FChecked) return;
  ForEachLink([&](TActionLink* l) { l->SetChecked(Value); });
  FChecked = Value;
  Change();
}
void TCustomAction::SetEnabled(bool Value) {
  if (Value == FEnabled) return;
  ForEachLink([&](TActionLink* l) { l->SetEnabled(Value); });
  FEnabled = Value;
  Change();
}
void TCustomAction::SetHelpContext(int Value) {
  if (Value == FHelpContext) return;
  ForEachLink([&](TActionLink* l) { l->SetHelpContext(Value); });
  FHelpContext = Value;
  Change();
}
void TCustomAction::SetHint(const AnsiString& Value) {
  if (Value == FHint) return;
  ForEachLink([&](TActionLink* l) { l->SetHint(Value); });
  FHint = Value;
  Change();
}
void TCustomAction::SetImageIndex(int Value) {
  if (Value == FImageIndex) return;
  ForEachLink([&](TActionLink* l) { l->SetImageIndex(Value); });
  FImageIndex = Value;
  Change();
}
void TCustomAction::SetVisible(bool Value) {
  if (Value == FVisible) return;
  ForEachLink([&](TActionLink* l) { l->SetVisible(Value); });
  FVisible = Value;
  Change();
}

bool TCustomAction::Execute() {
  // A disabled action does nothing (its controls look disabled too).
  if (!FEnabled) return false;
  return TBasicAction::Execute();
}

// Goes through the setters, so the links of Dest are told of each value that differs; OnExecute is
// copied without a notification.
void TCustomAction::AssignTo(TPersistent* Dest) {
  auto* a = dynamic_cast<TCustomAction*>(Dest);
  if (a == nullptr) return TBasicAction::AssignTo(Dest);
  a->SetCaption(FCaption);
  a->SetChecked(FChecked);
  a->SetEnabled(FEnabled);
  a->SetHelpContext(FHelpContext);
  a->SetHint(FHint);
  a->SetImageIndex(FImageIndex);
  a->SetVisible(FVisible);
  a->OnExecute = OnExecute;
}

// --- TControlActionLink ------------------------------------------------------------------------

TControlActionLink::TControlActionLink(TControl* AClient) : TActionLink(AClient) {
  // The base constructor cannot reach this class's AssignClient, so the call is repeated here to
  // set FClient.
  AssignClient(AClient);
}

// FClient becomes null when the object is not a TControl, so this link needs a control as its
// client.
void TControlActionLink::AssignClient(TObject* AClient) {
  FClient = dynamic_cast<TControl*>(AClient);
}

bool TControlActionLink::IsCaptionLinked() {
  return TActionLink::IsCaptionLinked() && FClient->Caption() == CustomAction()->Caption();
}
bool TControlActionLink::IsEnabledLinked() {
  return TActionLink::IsEnabledLinked() && FClient->Enabled() == CustomAction()->Enabled();
}
bool TControlActionLink::IsHelpContextLinked() {
  return TActionLink::IsHelpContextLinked() &&
         FClient->HelpContext() == CustomAction()->HelpContext();
}
bool TControlActionLink::IsHintLinked() {
  return TActionLink::IsHintLinked() && FClient->Hint() == CustomAction()->Hint();
}
bool TControlActionLink::IsVisibleLinked() {
  return TActionLink::IsVisibleLinked() && FClient->Visible() == CustomAction()->Visible();
}
// When the action goes from "Open" to "Save", Caption() still returns "Open" here, so a control
// showing "Open" passes the test and gets "Save".
void TControlActionLink::SetCaption(const AnsiString& Value) {
  if (IsCaptionLinked()) FClient->SetCaption(Value);
}
void TControlActionLink::SetEnabled(bool Value) {
  if (IsEnabledLinked()) FClient->SetEnabled(Value);
}
void TControlActionLink::SetHelpContext(int Value) {
  if (IsHelpContextLinked()) FClient->SetHelpContext(Value);
}
void TControlActionLink::SetHint(const AnsiString& Value) {
  if (IsHintLinked()) FClient->SetHint(Value);
}
void TControlActionLink::SetVisible(bool Value) {
  if (IsVisibleLinked()) FClient->SetVisible(Value);
}

// --- the Action property of TControl -----------------------------------------------------------

void FreeActionLink(TControlActionLink* Link) {
  delete Link;
}

TBasicAction* TControl::Action() const {
  return FActionLink != nullptr ? FActionLink->Action() : nullptr;
}

void TControl::SetAction(TBasicAction* Value) {
  if (Value == nullptr) {
    // Destroying the link also unregisters it from the action; the control keeps the property
    // values it has.
    FActionLink.reset();
    FControlStyle >> csActionClient;
    return;
  }
  FControlStyle << csActionClient;
  // An existing link is reused for the next action, so its class is chosen only when there is
  // none.
  if (FActionLink == nullptr) FActionLink.reset(GetActionLinkClass()(this));
  FActionLink->SetAction(Value);
  FActionLink->OnChange = [this](TObject* Sender) {
    if (Sender == Action()) ActionChange(Sender, false);
  };
  ActionChange(Value, Value->ComponentState().Contains(csLoading));
}

// The reverse of ActionChange: fills an action from this control, with OnClick becoming its
// OnExecute.
void TControl::AssignTo(TPersistent* Dest) {
  auto* a = dynamic_cast<TCustomAction*>(Dest);
  if (a == nullptr) return TComponent::AssignTo(Dest);
  a->SetCaption(Caption());
  a->SetEnabled(Enabled());
  a->SetHint(Hint());
  a->SetHelpContext(HelpContext());
  a->SetVisible(Visible());
  a->OnExecute = OnClick;
}

TControlActionLinkClass TControl::GetActionLinkClass() const {
  return ActionLinkClassOf<TControlActionLink>();
}

// With CheckDefaults, a property is taken from the action only where the control still has its
// default. A caption equal to the name counts as default: a control named Button1 gives up the
// caption "Button1" but keeps "Go", and one already disabled stays disabled. Without it, all five
// values are copied.
void TControl::ActionChange(TObject* Sender, bool CheckDefaults) {
  auto* a = dynamic_cast<TCustomAction*>(Sender);
  if (a == nullptr) return;
  if (!CheckDefaults || Caption().empty() || Caption() == Name()) SetCaption(a->Caption());
  if (!CheckDefaults || Enabled()) SetEnabled(a->Enabled());
  if (!CheckDefaults || Hint().empty()) SetHint(a->Hint());
  if (!CheckDefaults || Visible()) SetVisible(a->Visible());
  if (!CheckDefaults || HelpContext() == 0) SetHelpContext(a->HelpContext());
}
