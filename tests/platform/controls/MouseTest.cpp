// Mouse input as the components rely on it: press and release order, double clicks, capture,
// enter and leave, hit testing of non-windowed and disabled controls, and taking pending mouse
// messages out of the queue and posting them back.
#include "Probe.h"

namespace {

class MouseTest : public HostTest {};

// A non-windowed control that logs its presses.
class TGraphicProbe : public TGraphicControl {
 public:
  TGraphicProbe(TComponent* Owner, Log* L) : TGraphicControl(Owner), log(L) {}
  Log* log;

 protected:
  void MouseDown(TMouseButton, TShiftState, int X, int Y) override {
    log->push_back("g:Down " + std::to_string(X) + "," + std::to_string(Y));
  }
};

TEST_F(MouseTest, ClickOrderDependsOnWhereTheButtonIsReleased) {
  struct Case {
    int releaseX;  // client x of the release (the press is at 10)
    Log expected;
  };
  const Case cases[] = {
      {20, {"a:Down+cap", "a:Click", "a:Up"}},  // inside: Click before MouseUp
      {90, {"a:Down+cap", "a:Up"}},             // outside (over b): no Click, b sees nothing
  };
  for (const Case& c : cases) {
    TForm* f = ShowForm();
    Log log;
    TProbe* a = AddProbe(f, &log, "a", Bounds(0, 0, 50, 50));
    AddProbe(f, &log, "b", Bounds(60, 0, 50, 50));
    Pump();
    MoveTo(a, 10, 10);
    log.clear();
    hb->Press();
    TPoint q = At(a, c.releaseX, 10);
    hb->MoveMouse(q.x, q.y);
    hb->Release();
    Pump();
    EXPECT_EQ(ClicksOnly(log), c.expected) << "release at " << c.releaseX;
    EXPECT_EQ(GetCaptureControl(), nullptr);
    delete f;
  }
}

TEST_F(MouseTest, DoubleClickIsDblClickThenPressWithDoubleFlagAndNoSecondClick) {
  TForm* f = ShowForm();
  Log log;
  TProbe* a = AddProbe(f, &log, "a", Bounds(0, 0, 50, 50));
  Pump();
  MoveTo(a, 5, 5);
  log.clear();
  DoubleClick(a, 5, 5);
  Log expected{"a:Down+cap", "a:Click", "a:Up", "a:DblClick", "a:Down+dbl+cap", "a:Up"};
  EXPECT_EQ(ClicksOnly(log), expected);
}

TEST_F(MouseTest, WithoutDoubleClickStyleTheSecondPressIsAPlainPress) {
  TForm* f = ShowForm();
  Log log;
  TProbe* a = AddProbe(f, &log, "a", Bounds(0, 0, 50, 50));
  a->SetControlStyle(a->ControlStyle() - TControlStyle{csDoubleClicks});
  Pump();
  MoveTo(a, 5, 5);
  log.clear();
  DoubleClick(a, 5, 5);
  Log expected{"a:Down+cap", "a:Click", "a:Up", "a:Down+cap", "a:Click", "a:Up"};
  EXPECT_EQ(ClicksOnly(log), expected);
}

TEST_F(MouseTest, EnterAndLeaveFollowThePointerWhileAnotherControlHoldsTheCapture) {
  TForm* f = ShowForm();
  Log log;
  TProbe* a = AddProbe(f, &log, "a", Bounds(0, 0, 50, 50));
  TProbe* b = AddProbe(f, &log, "b", Bounds(60, 0, 50, 50));
  Pump();
  TPoint pa = At(a, 10, 10), pb = At(b, 10, 10);
  hb->MoveMouse(pa.x, pa.y);
  hb->Press();
  hb->MoveMouse(pb.x, pb.y);
  Pump();
  // The move over b still goes to a (the capture), but b is entered and a left.
  Log expected{"a:Enter", "a:Move", "a:Down+cap", "a:Leave", "b:Enter", "a:Move"};
  EXPECT_EQ(log, expected);
  EXPECT_EQ(GetMouseControl(), b);
  EXPECT_EQ(GetCaptureControl(), a);
  hb->Release();
  Pump();
  EXPECT_EQ(GetCaptureControl(), nullptr);
}

TEST_F(MouseTest, NonWindowedChildrenGetTheirPressesAndDisabledOnesPassThem) {
  TForm* f = ShowForm();
  Log log;
  auto* g = new TGraphicProbe(f, &log);
  g->SetParent(f);
  g->SetBounds(20, 30, 40, 40);
  Pump();
  Click(f, 25, 40);
  EXPECT_EQ(log, Log{"g:Down 5,10"});
  log.clear();
  g->SetEnabled(false);
  std::vector<int> formDowns;
  f->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int X, int) { formDowns.push_back(X); };
  Click(f, 25, 40);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(formDowns, std::vector<int>{25});
  EXPECT_EQ(FindDragTarget(At(f, 25, 40), true), g);
  EXPECT_EQ(FindDragTarget(At(f, 25, 40), false), f);
}

TEST_F(MouseTest, PendingMouseMessagesCanBeTakenOutAndPostedBack) {
  TForm* f = ShowForm();
  Log log;
  TProbe* a = AddProbe(f, &log, "a", Bounds(0, 0, 50, 50));
  Pump();
  HWND h = a->Handle();
  TPoint p = At(a, 5, 5);
  hb->MoveMouse(p.x, p.y);
  Pump();
  log.clear();
  hb->Press();
  hb->Release();
  std::vector<UINT> taken;
  TMsg m;
  while (PeekMessage(m, nullptr, WM_LBUTTONDOWN, WM_MBUTTONDBLCLK, PM_REMOVE)) {
    EXPECT_EQ(m.hwnd, h);
    EXPECT_EQ(m.pt, p);
    taken.push_back(m.message);
  }
  EXPECT_EQ(taken, (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP}));
  EXPECT_FALSE(PeekMessage(m, nullptr, 0, 0, PM_NOREMOVE));
  EXPECT_TRUE(log.empty());
  // Posted back, they are delivered as they came (the coordinates are in the lParam).
  PostMessage(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  PostMessage(h, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  Pump();
  EXPECT_EQ(log, (Log{"a:Down+cap", "a:Click", "a:Up"}));
}

TEST_F(MouseTest, AHandlerMayFreeItsControlInsideAPressAClickOrADoubleClick) {
  // After each handler the control's own message code must not touch it again (a use after
  // free that AddressSanitizer reports); the automatic drag mode makes the press path read the
  // control after OnMouseDown, and a right release goes on to the context menu.
  enum class FreeIn { MouseDown, Click, DblClick, RightUp };
  for (FreeIn when : {FreeIn::MouseDown, FreeIn::Click, FreeIn::DblClick, FreeIn::RightUp}) {
    for (bool windowed : {false, true}) {
      TForm* f = ShowForm();
      TControl* c = windowed ? static_cast<TControl*>(Make<TCustomControl>(f, 10, 10, 50, 50))
                             : Make<TGraphicControl>(f, 10, 10, 50, 50);
      c->SetDragMode(dmAutomatic);
      bool freed = false;
      auto freeIt = [&] {
        if (freed) return;
        freed = true;
        delete c;
      };
      if (when == FreeIn::MouseDown)
        c->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { freeIt(); };
      if (when == FreeIn::Click) c->OnClick = [&](TObject*) { freeIt(); };
      if (when == FreeIn::DblClick) c->OnDblClick = [&](TObject*) { freeIt(); };
      if (when == FreeIn::RightUp)
        c->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int, int) { freeIt(); };
      if (when == FreeIn::DblClick)
        DoubleClick(c, 5, 5);
      else if (when == FreeIn::RightUp)
        RightClick(c, 5, 5);
      else
        Click(c, 5, 5);
      EXPECT_TRUE(freed) << "case " << static_cast<int>(when) << (windowed ? " windowed" : "");
      EXPECT_EQ(f->ControlCount(), 0);
      EXPECT_EQ(GetCaptureControl(), nullptr);
      delete f;
    }
  }
}

}  // namespace
