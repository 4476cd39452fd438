/*
 * Builds the tree of menu items. A parent's list holds plain pointers to items it frees, and each
 * listed item points back through FParent. Insert and Delete change both sides together, and Add
 * and Remove go through them, so list and back pointer stay in step.
 */
#include "platform/forms/TMenuItem.h"

#include <algorithm>

TMenuItem::TMenuItem(TComponent* AOwner) : TComponent(AOwner) {}

TMenuItem::~TMenuItem() {
  // Without this the parent would keep a pointer to a freed item, and its Clear would loop
  // forever.
  if (FParent != nullptr) FParent->Remove(this);
  Clear();
}

TMenuItem* TMenuItem::Items(int Index) const {
  if (Index < 0 || Index >= Count())
    throw EListError("Menu index out of range (" + IntToStr(Index) + ")");
  return FItems[static_cast<size_t>(Index)];
}

int TMenuItem::MenuIndex() const {
  return FParent != nullptr ? FParent->IndexOf(this) : -1;
}

void TMenuItem::Add(TMenuItem* Item) {
  Insert(Count(), Item);
}

void TMenuItem::Insert(int Index, TMenuItem* Item) {
  if (Item == nullptr) return;
  if (Item->FParent != nullptr)
    throw EInvalidOperation("Menu item '" + Item->FCaption + "' is already in a menu");
  // An index equal to Count() appends: with three items 0 to 3 are accepted and 4 throws, before
  // anything has changed.
  if (Index < 0 || Index > Count())
    throw EListError("Menu index out of range (" + IntToStr(Index) + ")");
  FItems.insert(FItems.begin() + Index, Item);
  Item->FParent = this;
}

void TMenuItem::Delete(int Index) {
  TMenuItem* item = Items(Index);
  FItems.erase(FItems.begin() + Index);
  item->FParent = nullptr;
}

void TMenuItem::Remove(TMenuItem* Item) {
  const int i = IndexOf(Item);
  if (i >= 0) Delete(i);
}

int TMenuItem::IndexOf(const TMenuItem* Item) const {
  auto it = std::find(FItems.begin(), FItems.end(), Item);
  return it == FItems.end() ? -1 : static_cast<int>(it - FItems.begin());
}

void TMenuItem::Clear() {
  // Each freed item takes itself out of the list.
  while (!FItems.empty()) delete FItems.back();
}

void TMenuItem::Click() {
  if (!FEnabled) return;
  if (FAutoCheck) FChecked = !FChecked;
  if (OnClick) OnClick(this);
}
