// TScrollBarPair: where the two bars lie in a frame, which bar a press belongs to (moved by the
// owner's insets; the corner square belongs to none), the codes that reach the owner, the end
// of a press by a lost capture, the scroll information and the corner's paint. The list box
// and the memo are the pair's owners.
#include "platform/stdctrls/StdCtrls.h"
#include "tests/support/TestHost.h"

namespace {

using Codes = std::vector<std::pair<UINT, int>>;  // scroll message and code, in order

// Records the scroll messages a control's window procedure sees.
class TScrollSpy {
 public:
  explicit TScrollSpy(TControl* Control) : FControl(Control), FSaved(Control->WindowProc) {
    Control->WindowProc = [this](TMessage& m) {
      if (m.Msg == WM_VSCROLL || m.Msg == WM_HSCROLL) codes.push_back({m.Msg, LOWORD(m.WParam)});
      FSaved(m);
    };
  }
  ~TScrollSpy() { FControl->WindowProc = FSaved; }
  Codes codes;

 private:
  TControl* FControl;
  TWndMethod FSaved;
};

class ScrollBarPairTest : public ControlTest {
 protected:
  // A list box of 120 x 100 with both bars: many items and a wide horizontal extent.
  TListBox* ListWithBothBars() {
    auto* list = Make<TListBox>(10, 10, 120, 100);
    for (int i = 0; i < 50; ++i) list->Items()->Add("item " + IntToStr(i));
    list->Perform(LB_SETHORIZONTALEXTENT, 600, 0);
    Pump();
    return list;
  }
  // A memo of 120 x 100 with both bars and rows and columns to scroll.
  TMemo* MemoWithBothBars() {
    auto* memo = Make<TMemo>(10, 10, 120, 100);
    memo->SetWordWrap(false);
    memo->SetScrollBars(ssBoth);
    for (int i = 0; i < 50; ++i) memo->Lines()->Add(AnsiString(80, 'x'));
    Pump();
    return memo;
  }
};

TEST_F(ScrollBarPairTest, TheBarsLieInsideTheBorderAndLeaveTheCornerToNeither) {
  auto* list = ListWithBothBars();
  // The frame: a 2-pixel border, the 16-pixel bars on the right and at the bottom.
  EXPECT_EQ(list->ClientWidth(), 120 - 4 - 16);
  EXPECT_EQ(list->ClientHeight(), 100 - 4 - 16);
  const int cw = list->ClientWidth(), ch = list->ClientHeight();
  TScrollInfo v, h;
  ASSERT_TRUE(GetScrollInfo(list->Handle(), SB_VERT, &v));
  ASSERT_TRUE(GetScrollInfo(list->Handle(), SB_HORZ, &h));
  EXPECT_EQ(v.nMax, 49);
  EXPECT_EQ(h.nMax, 599);

  TScrollSpy spy(list);
  Click(list, cw + 8, ch + 8);  // the square between the bars
  EXPECT_TRUE(spy.codes.empty());
  Click(list, cw + 8, ch - 4);  // the lower arrow of the vertical bar
  Click(list, cw - 4, ch + 8);  // the right arrow of the horizontal bar
  EXPECT_EQ(spy.codes, (Codes{{WM_VSCROLL, SB_LINEDOWN},
                              {WM_VSCROLL, SB_ENDSCROLL},
                              {WM_HSCROLL, SB_LINERIGHT},
                              {WM_HSCROLL, SB_ENDSCROLL}}));
  EXPECT_EQ(list->TopIndex(), 1);
  EXPECT_GT(list->HorzPosition(), 0);

  // The corner is painted in the face colour.
  const auto img = hb->Screenshot();
  const TPoint corner = At(list, cw + 8, ch + 8);
  EXPECT_EQ(img.At(corner.x, corner.y) & 0xFFFFFF, ColorToRGB(clBtnFace) & 0xFFFFFF);
}

TEST_F(ScrollBarPairTest, APressBelongsToItsBarUntilTheRelease) {
  const std::function<TWinControl*()> views[] = {[this] { return ListWithBothBars(); },
                                                 [this] { return MemoWithBothBars(); }};
  for (const auto& make : views) {
    TWinControl* view = make();
    const int cw = view->ClientWidth(), ch = view->ClientHeight();
    {
      TScrollSpy spy(view);
      Press(view, cw + 8, ch - 4);   // the lower arrow of the vertical bar
      MoveTo(view, cw - 4, ch + 8);  // over the horizontal bar's arrow: still the vertical press
      MoveTo(view, 5, 5);            // and over the client area
      Release();
      EXPECT_EQ(spy.codes, (Codes{{WM_VSCROLL, SB_LINEDOWN}, {WM_VSCROLL, SB_ENDSCROLL}}))
          << view->ClassName();
    }
    delete view;
  }
}

TEST_F(ScrollBarPairTest, ALostCaptureEndsThePressWithoutItsEnd) {
  auto* list = ListWithBothBars();
  const int cw = list->ClientWidth(), ch = list->ClientHeight();
  TScrollSpy spy(list);
  Press(list, cw + 8, ch - 4);
  list->Perform(WM_CANCELMODE, 0, 0);
  RunFor(1000);  // no repeats after the press was cancelled
  Release();
  EXPECT_EQ(spy.codes, (Codes{{WM_VSCROLL, SB_LINEDOWN}}));
  // The next press is the list's own again: a click on an item selects it.
  Click(list, 5, 5);
  EXPECT_EQ(list->ItemIndex(), list->TopIndex());
}

TEST_F(ScrollBarPairTest, ABarThatShowsAloneReachesTheCorner) {
  auto* memo = Make<TMemo>(10, 10, 120, 100);
  memo->SetScrollBars(ssVertical);
  for (int i = 0; i < 50; ++i) memo->Lines()->Add("line");
  Pump();
  memo->Perform(WM_VSCROLL, MAKEWPARAM(SB_TOP, 0), 0);
  TScrollSpy spy(memo);
  // Without a horizontal bar the vertical one runs down to the bottom border.
  Click(memo, memo->ClientWidth() + 8, memo->ClientHeight() - 4);
  EXPECT_EQ(spy.codes, (Codes{{WM_VSCROLL, SB_LINEDOWN}, {WM_VSCROLL, SB_ENDSCROLL}}));
  EXPECT_EQ(memo->TopRow(), 1);
}

}  // namespace
