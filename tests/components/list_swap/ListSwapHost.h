// The selector on the shared test host: made on the shown form the way a form description
// makes it (no size given), and read back as the strings and objects of its lists.
#pragma once

#include <vector>

#include "components/list_swap/ListSwap.h"
#include "tests/support/TestHost.h"

struct TItem {
  AnsiString Text;
  TObject* Object;
  bool operator==(const TItem&) const = default;
};

inline std::vector<TItem> ItemsOf(const TCustomListBox* List) {
  std::vector<TItem> out;
  for (int i = 0; i < List->Items()->Count(); ++i)
    out.push_back({List->Items()->Strings(i), List->Items()->Objects(i)});
  return out;
}

inline std::vector<AnsiString> TextsOf(const TCustomListBox* List) {
  std::vector<AnsiString> out;
  for (const TItem& i : ItemsOf(List)) out.push_back(i.Text);
  return out;
}

class ListSwapTest : public ControlTest {
 protected:
  // A selector on `form` at (Left, Top) with the size it makes for itself.
  TListSwap* NewSwap(int Left = 10, int Top = 10) {
    auto* s = new TListSwap(form);
    s->SetParent(form);
    s->SetLeft(Left);
    s->SetTop(Top);
    Pump();
    return s;
  }
  // The first tick lays the selector out and sets the buttons.
  void FirstTick() { RunFor(500); }
  void Fill(TStrings* Items, std::initializer_list<const char*> Texts) {
    for (const char* t : Texts) Items->AddObject(t, Next());
  }
  TObject* Next() { return &FObjects[FUsed++ % 64]; }
  TObject* Object(int I) { return &FObjects[I]; }
  static void Select(TCustomListBox* List, std::initializer_list<int> Indexes) {
    for (int i : Indexes) List->SetSelected(i, true);
  }

 private:
  TObject FObjects[64];
  int FUsed = 0;
};
