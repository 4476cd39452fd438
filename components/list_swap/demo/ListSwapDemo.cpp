/*
 * Builds a page with three selectors, each owned and parented by the page through AddSwap. The
 * fruit and colour items carry a TDemoTag, and that object is the only link between an item's text
 * and its number: the click handler and DrawSwatch fetch it by row index from the list that called
 * them and cast it back unchecked. An item added to either of these selectors therefore needs such
 * a tag. The third selector holds plain strings, and nothing here reads objects from it.
 */
#include "components/list_swap/demo/ListSwapDemo.h"

#include <iterator>
#include <memory>

#include "components/list_swap/ListSwap.h"
#include "platform/stdctrls/TLabel.h"

namespace {

// The object attached to an item: a number for a fruit, a colour for a swatch. The page owns
// it; the lists only point at it (a list never frees its objects).
class TDemoTag : public TComponent {
 public:
  TDemoTag(TComponent* AOwner, int Value) : TComponent(AOwner), FValue(Value) {}
  int Value() const { return FValue; }

 private:
  int FValue;
};

TListSwap* AddSwap(TWinControl* Page, const TRect& Bounds) {
  auto* swap = new TListSwap(Page);
  swap->SetParent(Page);
  swap->SetBoundsRect(Bounds);
  return swap;
}

void AddFruitSelector(TWinControl* Page) {
  NewLabel(Page, 12, 10, "Fruit with their calories per 100 g; the right list is sorted");
  TListSwap* fruit = AddSwap(Page, Bounds(12, 28, 340, 220));
  fruit->SetSorted2(true);
  const struct {
    const char* Name;
    int Calories;
  } fruits[] = {{"Pear", 57}, {"Apple", 52}, {"Orange", 47}, {"Banana", 89}, {"Cherry", 50},
                {"Plum", 46}, {"Grape", 69}, {"Mango", 60},  {"Kiwi", 61},   {"Apricot", 48}};
  for (const auto& f : fruits) fruit->Items1()->AddObject(f.Name, new TDemoTag(Page, f.Calories));
  fruit->ListBox1()->SetSelected(1, true);
  fruit->ListBox1()->SetSelected(3, true);

  TLabel* moves = NewLabel(Page, 12, 256, "Moves: 0");
  TLabel* clicked = NewLabel(Page, 12, 274, "Click an item to see its object");
  // Both events get their own copy of the handler, so the number lives in a shared int that every
  // copy points to. A plain int captured by value would count moves to the right and to the left
  // apart.
  auto count = std::make_shared<int>(0);
  const TNotifyEvent moved = [moves, count](TObject*) {
    moves->SetCaption("Moves: " + IntToStr(++*count));
  };
  fruit->OnLeftToRight = moved;
  fruit->OnRightToLeft = moved;
  // Serves both lists, so it works on Sender and not on a fixed list box. An index below zero
  // means no item and must leave before Objects is read. A click on Apple shows "Apple: 52 kcal".
  const TNotifyEvent show = [clicked](TObject* Sender) {
    auto* list = static_cast<TListBox*>(Sender);
    const int i = list->ItemIndex();
    if (i < 0) return;
    const auto* tag = static_cast<const TDemoTag*>(list->Items()->Objects(i));
    clicked->SetCaption(list->Items()->Strings(i) + ": " + IntToStr(tag->Value()) + " kcal");
  };
  fruit->OnClick1 = show;
  fruit->OnClick2 = show;

  auto* toggle = new TButton(Page);
  toggle->SetParent(Page);
  toggle->SetBounds(12, 296, 160, 25);
  toggle->SetCaption("Disable the selector");
  toggle->OnClick = [fruit, toggle](TObject*) {
    fruit->SetEnabled(!fruit->Enabled());
    toggle->SetCaption(fruit->Enabled() ? "Disable the selector" : "Enable the selector");
  };
}

void DrawSwatch(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState) {
  auto* list = static_cast<TListBox*>(Control);
  TCanvas* c = list->Canvas();
  c->FillRect(Rect);  // the brush is the selection's colour or the list's
  const auto* tag = static_cast<const TDemoTag*>(list->Items()->Objects(Index));
  // Kept because the swatch changes the brush; the next lines borrow it for the frame and the
  // fill.
  const TColor selectedBrush = c->Brush->Color();
  c->Brush->SetColor(clBlack);
  c->FrameRect({Rect.Left + 2, Rect.Top + 2, Rect.Left + 26, Rect.Bottom - 2});
  c->Brush->SetColor(tag->Value());
  // One pixel inside the frame on each side: in a row 20 high the frame is 24 x 16 and the colour
  // 22 x 14.
  c->FillRect({Rect.Left + 3, Rect.Top + 3, Rect.Left + 25, Rect.Bottom - 3});
  c->Brush->SetColor(selectedBrush);
  // With a clear brush the text leaves the row's background as filled above; solid style must
  // return afterwards for later fills.
  c->Brush->SetStyle(bsClear);
  c->TextOut(Rect.Left + 32, Rect.Top + 2, list->Items()->Strings(Index));
  c->Brush->SetStyle(bsSolid);
}

void AddColourSelector(TWinControl* Page) {
  NewLabel(Page, 372, 10, "Owner-drawn colours, the middle at 150, no add-all");
  TListSwap* colours = AddSwap(Page, Bounds(372, 28, 336, 220));
  colours->SetMiddleAuto(false);
  colours->SetMiddlePos(150);
  colours->SetShowAddAll(false);
  colours->SetStyle1(lbOwnerDrawFixed);
  colours->SetStyle2(lbOwnerDrawFixed);
  colours->SetItemHeight1(20);
  colours->SetItemHeight2(20);
  colours->OnDrawItem1 = DrawSwatch;
  colours->OnDrawItem2 = DrawSwatch;
  const struct {
    const char* Name;
    TColor Color;
  } swatches[] = {{"Red", clRed},       {"Lime", clLime},       {"Blue", clBlue},
                  {"Yellow", clYellow}, {"Fuchsia", clFuchsia}, {"Aqua", clAqua},
                  {"Maroon", clMaroon}, {"Navy", clNavy}};
  // Indexes 0 to 4 (Red to Fuchsia) go left, 5 to 7 (Aqua, Maroon, Navy) right.
  for (size_t i = 0; i < std::size(swatches); ++i) {
    TStrings* items = i < 5 ? colours->Items1() : colours->Items2();
    items->AddObject(swatches[i].Name, new TDemoTag(Page, swatches[i].Color));
  }
}

}  // namespace

void BuildListSwapDemo(TWinControl* Page) {
  AddFruitSelector(Page);
  AddColourSelector(Page);
  NewLabel(Page, 372, 280, "At its default size (180 x 140) with the default settings");
  TListSwap* plain = AddSwap(Page, Bounds(372, 298, 180, 140));
  plain->Items1()->Add("one");
  plain->Items1()->Add("two");
  plain->Items2()->Add("three");
}
