#include "platform/rtl/Classes.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <typeinfo>

AnsiString TObject::ClassName() const {
  const char* mangled = typeid(*this).name();
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  AnsiString name = status == 0 && demangled ? demangled.get() : mangled;
  // Keep the last name of a qualified one ("ns::TFoo" -> "TFoo").
  auto colon = name.rfind("::");
  return colon == AnsiString::npos ? name : name.substr(colon + 2);
}

void TPersistent::Assign(TPersistent* Source) {
  // Raised here rather than through AssignTo(this): a class that overrides AssignTo would copy
  // itself into itself instead of reporting the missing source.
  if (Source == nullptr) throw EConvertError("Cannot assign a nil to a " + ClassName());
  Source->AssignTo(this);
}

void TPersistent::AssignTo(TPersistent* Dest) {
  throw EConvertError("Cannot assign a " + ClassName() + " to a " + Dest->ClassName());
}

TComponent::TComponent(TComponent* AOwner) {
  if (AOwner != nullptr) AOwner->InsertComponent(this);
}

TComponent::~TComponent() {
  *FAlive = false;  // the derived parts are gone already
  Destroying();
  // Tell everyone who asked; they may call RemoveFreeNotification on us meanwhile.
  while (!FFreeNotifies.empty()) {
    TComponent* other = FFreeNotifies.back();
    FFreeNotifies.pop_back();
    auto& theirs = other->FFreeNotifies;
    theirs.erase(std::remove(theirs.begin(), theirs.end(), this), theirs.end());
    other->Notification(this, opRemove);
  }
  DestroyComponents();
  DetachFromOwner();
}

void TComponent::DestroyComponents() {
  // Reverse order of creation; each one removes itself from the list as it goes.
  while (!FComponents.empty()) delete FComponents.back();
}

void TComponent::DetachFromOwner() {
  if (FOwner != nullptr) FOwner->RemoveComponent(this);
}

TComponent* TComponent::FindComponent(const AnsiString& name) const {
  if (name.empty()) return nullptr;
  AnsiString wanted = AnsiUpperCase(name);
  for (TComponent* c : FComponents)
    if (AnsiUpperCase(c->FName) == wanted) return c;
  return nullptr;
}

void TComponent::SetName(const AnsiString& value) {
  FName = value;
}

void TComponent::SetComponentStateFlag(TComponentStateItem flag, bool on) {
  if (on)
    FComponentState << flag;
  else
    FComponentState >> flag;
}

void TComponent::InsertComponent(TComponent* AComponent) {
  if (AComponent == nullptr || AComponent->FOwner == this) return;
  AComponent->DetachFromOwner();
  FComponents.push_back(AComponent);
  AComponent->FOwner = this;
  // A component created inside a designed or loading owner shares its design state.
  if (FComponentState.Contains(csDesigning)) AComponent->SetComponentStateFlag(csDesigning, true);
  Notification(AComponent, opInsert);
}

void TComponent::RemoveComponent(TComponent* AComponent) {
  if (AComponent == nullptr || AComponent->FOwner != this) return;
  Notification(AComponent, opRemove);
  FComponents.erase(std::remove(FComponents.begin(), FComponents.end(), AComponent),
                    FComponents.end());
  AComponent->FOwner = nullptr;
}

void TComponent::FreeNotification(TComponent* AComponent) {
  if (AComponent == nullptr || AComponent == this) return;
  auto add = [](std::vector<TComponent*>& list, TComponent* c) {
    if (std::find(list.begin(), list.end(), c) == list.end()) list.push_back(c);
  };
  // Both sides keep the link so that whichever goes first tells the other.
  add(FFreeNotifies, AComponent);
  add(AComponent->FFreeNotifies, this);
}

void TComponent::RemoveFreeNotification(TComponent* AComponent) {
  if (AComponent == nullptr) return;
  auto drop = [](std::vector<TComponent*>& list, TComponent* c) {
    list.erase(std::remove(list.begin(), list.end(), c), list.end());
  };
  drop(FFreeNotifies, AComponent);
  drop(AComponent->FFreeNotifies, this);
}

void TComponent::Loaded() {
  SetComponentStateFlag(csLoading, false);
}

void TComponent::Destroying() {
  if (FComponentState.Contains(csDestroying)) return;
  FComponentState << csDestroying;
  for (TComponent* c : FComponents) c->Destroying();
}

void TComponent::Notification(TComponent* AComponent, TOperation Operation) {
  if (Operation == opRemove && AComponent != nullptr) {
    auto& list = FFreeNotifies;
    list.erase(std::remove(list.begin(), list.end(), AComponent), list.end());
  }
  // By index from the end, so that a handler that frees an owned component cannot leave this
  // loop on a dangling iterator.
  for (size_t i = FComponents.size(); i > 0; --i)
    if (i <= FComponents.size()) FComponents[i - 1]->Notification(AComponent, Operation);
}
