// TObject, TPersistent and TComponent: the object model that every component stands on.
//
// Ownership follows the component tree: a component created with an owner is freed by that
// owner, in reverse order of creation, unless it is deleted earlier, in which case it leaves its
// owner's list. Free notification lets unrelated components learn when another one goes away.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/rtl/Sets.h"
#include "platform/rtl/SysUtils.h"

class TObject {
 public:
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject() = default;

  // The class name as written in the source ("TForm1"), taken from the dynamic type.
  AnsiString ClassName() const;
};

// TNotifyEvent and friends are std::function members; an empty one is never called.
using TNotifyEvent = std::function<void(TObject* Sender)>;

class TPersistent : public TObject {
 public:
  // Copies the state of Source into this object. The default asks Source to do it (AssignTo);
  // when neither side knows the other, EConvertError "Cannot assign a X to a Y" is raised.
  virtual void Assign(TPersistent* Source);

 protected:
  virtual void AssignTo(TPersistent* Dest);
};

enum class TComponentStateItem { csLoading, csReading, csWriting, csDestroying, csDesigning };
using TComponentState = TSet<TComponentStateItem>;
constexpr TComponentStateItem csLoading = TComponentStateItem::csLoading;
constexpr TComponentStateItem csReading = TComponentStateItem::csReading;
constexpr TComponentStateItem csWriting = TComponentStateItem::csWriting;
constexpr TComponentStateItem csDestroying = TComponentStateItem::csDestroying;
constexpr TComponentStateItem csDesigning = TComponentStateItem::csDesigning;

enum TOperation { opInsert, opRemove };

// Tells whether a component still exists. Code that calls out (an event handler, a nested
// message loop) during which the component may be freed takes a token first and asks it before
// it touches the component again. A default token is never alive.
class TAliveToken {
 public:
  TAliveToken() = default;
  explicit operator bool() const { return FFlag != nullptr && *FFlag; }

 private:
  friend class TComponent;
  explicit TAliveToken(std::shared_ptr<const bool> Flag) : FFlag(std::move(Flag)) {}
  std::shared_ptr<const bool> FFlag;
};

class TComponent : public TPersistent {
 public:
  explicit TComponent(TComponent* AOwner);
  ~TComponent() override;

  TComponent* Owner() const { return FOwner; }
  int ComponentCount() const { return static_cast<int>(FComponents.size()); }
  TComponent* Components(int index) const { return FComponents.at(static_cast<size_t>(index)); }
  // The owned component with this name (case-insensitive), or nullptr.
  TComponent* FindComponent(const AnsiString& name) const;

  const AnsiString& Name() const { return FName; }
  virtual void SetName(const AnsiString& value);
  int Tag() const { return FTag; }
  void SetTag(int value) { FTag = value; }

  TComponentState ComponentState() const { return FComponentState; }
  void SetComponentStateFlag(TComponentStateItem flag, bool on);

  // Moves ownership: the component leaves its current owner (if any) and joins this one.
  void InsertComponent(TComponent* AComponent);
  void RemoveComponent(TComponent* AComponent);

  // Asks to be told (Notification with opRemove) when AComponent is destroyed.
  void FreeNotification(TComponent* AComponent);
  void RemoveFreeNotification(TComponent* AComponent);

  // A token that stays alive until this component's destruction reaches TComponent's part.
  TAliveToken AliveToken() const { return TAliveToken(FAlive); }

  // Called after a component and all its owned components have been read from a description.
  virtual void Loaded();

  // Starts destruction: marks csDestroying on this component and everything it owns.
  void Destroying();
  // Frees every owned component now, in reverse order of creation. A derived destructor calls
  // it when its owned components must go while the derived part still exists.
  void DestroyComponents();

 protected:
  // AComponent was inserted into or removed from this component's owned list, or (opRemove)
  // a component this one asked FreeNotification of is being destroyed.
  virtual void Notification(TComponent* AComponent, TOperation Operation);

 private:
  void DetachFromOwner();

  TComponent* FOwner = nullptr;
  std::vector<TComponent*> FComponents;
  std::vector<TComponent*> FFreeNotifies;
  AnsiString FName;
  int FTag = 0;
  TComponentState FComponentState;
  std::shared_ptr<bool> FAlive = std::make_shared<bool>(true);
};

// The lists belong to the object model: including this header gives all of it.
#include "platform/rtl/Lists.h"       // IWYU pragma: export
#include "platform/rtl/StringList.h"  // IWYU pragma: export
