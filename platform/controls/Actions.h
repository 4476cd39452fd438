// Actions: one command (its caption, state and OnExecute) shared by the controls that show
// it. A control's Action property links it through an action link: the link passes every
// change of the action to its client where the client still shows the action's value (the
// Is...Linked tests), and the control's Click executes the action when it has no OnClick of
// its own. A control class supplies its own link class by overriding GetActionLinkClass
// (return ActionLinkClassOf<TMyActionLink>()), and reacts to a newly linked action in
// ActionChange.
#pragma once

#include <vector>

#include "platform/controls/TControl.h"

class TBasicActionLink;

class TBasicAction : public TComponent {
 public:
  explicit TBasicAction(TComponent* AOwner);
  ~TBasicAction() override;

  // Fires OnExecute; false when there is none.
  virtual bool Execute();
  // Fires OnUpdate; false when there is none.
  virtual bool Update();
  // The component whose click executes the action now (while Execute runs from a link).
  TComponent* ActionComponent() const { return FActionComponent; }
  void SetActionComponent(TComponent* Value) { FActionComponent = Value; }

  void RegisterChanges(TBasicActionLink* Link);
  void UnRegisterChanges(TBasicActionLink* Link);
  int ClientCount() const { return static_cast<int>(FClients.size()); }

  TNotifyEvent OnExecute;
  TNotifyEvent OnUpdate;

 protected:
  // Tells every link that the action changed (the links' OnChange).
  void Change();
  std::vector<TBasicActionLink*> FClients;

 private:
  TComponent* FActionComponent = nullptr;
};

class TBasicActionLink : public TObject {
 public:
  explicit TBasicActionLink(TObject* AClient);
  ~TBasicActionLink() override;

  TBasicAction* Action() const { return FAction; }
  virtual void SetAction(TBasicAction* Value);
  // Executes the action with AComponent as its ActionComponent; false without an action.
  virtual bool Execute(TComponent* AComponent = nullptr);
  virtual bool Update();
  virtual bool IsOnExecuteLinked() { return true; }

  TNotifyEvent OnChange;

 protected:
  friend class TBasicAction;
  virtual void AssignClient(TObject*) {}
  virtual void Change();
  TBasicAction* FAction = nullptr;
};

class TCustomAction : public TBasicAction {
 public:
  explicit TCustomAction(TComponent* AOwner);

  const AnsiString& Caption() const { return FCaption; }
  void SetCaption(const AnsiString& Value);
  bool Checked() const { return FChecked; }
  void SetChecked(bool Value);
  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool Value);
  int HelpContext() const { return FHelpContext; }
  void SetHelpContext(int Value);
  const AnsiString& Hint() const { return FHint; }
  void SetHint(const AnsiString& Value);
  int ImageIndex() const { return FImageIndex; }
  void SetImageIndex(int Value);
  bool Visible() const { return FVisible; }
  void SetVisible(bool Value);

  bool Execute() override;

 protected:
  void AssignTo(TPersistent* Dest) override;

 private:
  template <class F>
  void ForEachLink(F&& Tell);

  AnsiString FCaption;
  bool FChecked = false;
  bool FEnabled = true;
  int FHelpContext = 0;
  AnsiString FHint;
  int FImageIndex = -1;
  bool FVisible = true;
};

class TAction : public TCustomAction {
 public:
  using TCustomAction::TCustomAction;
};

// The link of TCustomAction's properties: each Is...Linked says whether the client follows
// the action for that property; each Set... passes a new value to the client when it does.
class TActionLink : public TBasicActionLink {
 public:
  using TBasicActionLink::TBasicActionLink;
  TCustomAction* CustomAction() const { return dynamic_cast<TCustomAction*>(FAction); }

  virtual bool IsCaptionLinked() { return CustomAction() != nullptr; }
  virtual bool IsCheckedLinked() { return CustomAction() != nullptr; }
  virtual bool IsEnabledLinked() { return CustomAction() != nullptr; }
  virtual bool IsHelpContextLinked() { return CustomAction() != nullptr; }
  virtual bool IsHintLinked() { return CustomAction() != nullptr; }
  virtual bool IsImageIndexLinked() { return CustomAction() != nullptr; }
  virtual bool IsVisibleLinked() { return CustomAction() != nullptr; }

  virtual void SetCaption(const AnsiString&) {}
  virtual void SetChecked(bool) {}
  virtual void SetEnabled(bool) {}
  virtual void SetHelpContext(int) {}
  virtual void SetHint(const AnsiString&) {}
  virtual void SetImageIndex(int) {}
  virtual void SetVisible(bool) {}
};

// The link of a control: caption, enabled, hint, help context and visibility follow the action
// while the control shows the action's value.
class TControlActionLink : public TActionLink {
 public:
  explicit TControlActionLink(TControl* AClient);
  TControl* Client() const { return FClient; }

  bool IsCaptionLinked() override;
  bool IsEnabledLinked() override;
  bool IsHelpContextLinked() override;
  bool IsHintLinked() override;
  bool IsVisibleLinked() override;
  void SetCaption(const AnsiString& Value) override;
  void SetEnabled(bool Value) override;
  void SetHelpContext(int Value) override;
  void SetHint(const AnsiString& Value) override;
  void SetVisible(bool Value) override;

 protected:
  void AssignClient(TObject* AClient) override;
  TControl* FClient = nullptr;
};

template <class TLink>
TControlActionLinkClass ActionLinkClassOf() {
  return [](TControl* Client) -> TControlActionLink* { return new TLink(Client); };
}
