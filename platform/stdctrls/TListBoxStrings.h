// TListBoxStrings: the Items of a list box as a TStrings (strings with their objects). Add and
// AddObject put an item in sorted place when the list box is Sorted; Insert puts it where it is
// told. AddStrings (and so Assign) adds a whole list in one go, with the result of adding its
// strings one by one.
#pragma once

#include "platform/rtl/StringList.h"

class TCustomListBox;

class TListBoxStrings : public TStrings {
 public:
  explicit TListBoxStrings(TCustomListBox* ListBox) : FListBox(ListBox) {}

  int Add(const AnsiString& s) override;
  int AddObject(const AnsiString& s, TObject* object) override;
  void AddStrings(const TStrings* strings) override;
  void Insert(int index, const AnsiString& s) override;
  void Delete(int index) override;
  void Clear() override;
  void Exchange(int index1, int index2) override;
  void Move(int curIndex, int newIndex) override;

 protected:
  AnsiString Get(int index) const override;
  void Put(int index, const AnsiString& s) override;
  TObject* GetObject(int index) const override;
  void PutObject(int index, TObject* object) override;
  int GetCount() const override;
  void SetUpdateState(bool updating) override;

 private:
  TCustomListBox* FListBox;
};
