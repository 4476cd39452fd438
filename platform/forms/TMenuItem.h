// TMenuItem: one entry of a menu (a caption with an optional "&" accelerator, or "-" for a
// separator line) and the list of its sub-items. A menu item frees its sub-items when it is
// freed, and leaves its parent's list when it is freed first.
#pragma once

#include <vector>

#include "platform/rtl/Classes.h"

class TMenuItem : public TComponent {
 public:
  explicit TMenuItem(TComponent* AOwner);
  ~TMenuItem() override;

  const AnsiString& Caption() const { return FCaption; }
  void SetCaption(const AnsiString& Value) { FCaption = Value; }
  bool Checked() const { return FChecked; }
  void SetChecked(bool Value) { FChecked = Value; }
  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool Value) { FEnabled = Value; }
  bool Visible() const { return FVisible; }
  void SetVisible(bool Value) { FVisible = Value; }
  bool Default() const { return FDefault; }
  void SetDefault(bool Value) { FDefault = Value; }
  bool AutoCheck() const { return FAutoCheck; }
  void SetAutoCheck(bool Value) { FAutoCheck = Value; }
  const AnsiString& Hint() const { return FHint; }
  void SetHint(const AnsiString& Value) { FHint = Value; }
  // A separator line ("-").
  bool IsLine() const { return FCaption == "-"; }

  int Count() const { return static_cast<int>(FItems.size()); }
  TMenuItem* Items(int Index) const;
  TMenuItem* Parent() const { return FParent; }
  // Of a menu's root item: the menu component that holds it.
  TComponent* Menu() const { return FMenu; }
  void SetMenu(TComponent* Value) { FMenu = Value; }
  int MenuIndex() const;
  void Add(TMenuItem* Item);
  void Insert(int Index, TMenuItem* Item);
  // Takes the item out of the list without freeing it.
  void Delete(int Index);
  void Remove(TMenuItem* Item);
  int IndexOf(const TMenuItem* Item) const;
  // Frees every sub-item.
  void Clear();

  // Fires OnClick (toggling Checked first with AutoCheck); a disabled item does nothing.
  virtual void Click();
  TNotifyEvent OnClick;

 private:
  AnsiString FCaption;
  bool FChecked = false;
  bool FEnabled = true;
  bool FVisible = true;
  bool FDefault = false;
  bool FAutoCheck = false;
  AnsiString FHint;
  TMenuItem* FParent = nullptr;
  TComponent* FMenu = nullptr;
  std::vector<TMenuItem*> FItems;
};
