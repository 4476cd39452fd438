// TMemoStrings: the Lines of a memo as a TStrings. Every read and write goes to the memo's
// text: line i is the text between the i-th and the (i+1)-th CR LF. Adding to a text that ends
// in a line break fills that last empty line; adding to one that does not first breaks the
// line. Changes inside BeginUpdate/EndUpdate fire the memo's OnChange once, at the end.
#pragma once

#include "platform/rtl/StringList.h"

class TCustomMemo;

class TMemoStrings : public TStrings {
 public:
  explicit TMemoStrings(TCustomMemo* Memo) : FMemo(Memo) {}

  void Insert(int index, const AnsiString& s) override;
  void Delete(int index) override;
  void Clear() override;

 protected:
  AnsiString Get(int index) const override;
  void Put(int index, const AnsiString& s) override;
  int GetCount() const override;
  void SetUpdateState(bool updating) override;

 private:
  void CheckIndex(int index, int count) const;
  TCustomMemo* FMemo;
};
