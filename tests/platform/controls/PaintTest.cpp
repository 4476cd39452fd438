// Painting: each form paints its tree into its own bitmap, parents first and children clipped
// to them; repaints are coalesced; equal assignments schedule nothing; a replaced window
// procedure sees WM_SIZE and WM_PAINT; invalidation from another thread reaches the loop.
#include <thread>

#include "Probe.h"
#include "platform/graphics/TBitmap.h"

namespace {

// Checks painting by counting Paint calls and by reading pixels back after the message loop has
// run. Changes to a control only request a paint, and ProcessMessages carries the requests out, so
// the tests run it once to use up the first paints before they take a count or look for pending
// work. Drawing straight on a control's canvas and painting a background into a bitmap are covered
// as well, as are requests from a second thread.
class PaintTest : public HostTest {};

// Fills its whole client area with lime, read back as 0x00FF00, and counts its paints, so a test
// can tell a repaint from pixels that merely stayed.
class TSquare : public TGraphicControl {
 public:
  using TGraphicControl::TGraphicControl;
  int paints = 0;

 protected:
  void Paint() override {
    ++paints;
    Canvas()->Brush->SetColor(clLime);
    Canvas()->FillRect(ClientRect());
  }
};

TEST_F(PaintTest, ChildrenPaintAfterTheirParentAndClippedToIt) {
  TForm* f = ShowForm();
  f->SetColor(clWhite);
  Log log;
  TProbe* outer = AddProbe(f, &log, "outer", Bounds(10, 10, 50, 50));
  outer->SetColor(clRed);
  // Reaches from 30 to 70 in a parent only 50 wide and high, so just its first 20 by 20 pixels can
  // show.
  TProbe* inner = AddProbe(outer, &log, "inner", Bounds(30, 30, 40, 40));
  inner->SetColor(clBlue);
  auto* g = new TSquare(outer);
  g->SetParent(outer);
  g->SetBounds(0, 0, 10, 10);
  Application->ProcessMessages();
  EXPECT_EQ(PaintedPixel(outer, 5, 20), 0xFF0000u);   // the parent
  EXPECT_EQ(PaintedPixel(outer, 2, 2), 0x00FF00u);    // its non-windowed child
  EXPECT_EQ(PaintedPixel(inner, 5, 5), 0x0000FFu);    // the windowed child over it
  // Inner pixel 25 lies at 30 + 25 = 55 in the parent, past its edge at 50.
  EXPECT_EQ(PaintedPixel(inner, 25, 25), 0xFFFFFFu);  // beyond the parent: the form, not the child
}

TEST_F(PaintTest, InvalidationsAreCoalescedIntoOnePassPerTurn) {
  TForm* f = ShowForm();
  Log log;
  TProbe* p = AddProbe(f, &log, "p", Bounds(0, 0, 20, 20));
  Application->ProcessMessages();
  int before = p->paints;
  for (int i = 0; i < 5; ++i) p->Invalidate();
  // The colour set after the five requests still gets into the same single paint.
  p->SetColor(clYellow);
  EXPECT_EQ(p->paints, before);  // nothing painted yet
  Application->ProcessMessages();
  EXPECT_EQ(p->paints, before + 1);
  EXPECT_EQ(PaintedPixel(p, 1, 1), 0xFFFF00u);
}

TEST_F(PaintTest, AssigningAnEqualValueSchedulesNoRepaint) {
  TForm* f = ShowForm();
  Log log;
  TProbe* p = AddProbe(f, &log, "p", Bounds(5, 5, 20, 20));
  p->SetColor(clRed);
  p->SetCaption("x");
  Application->ProcessMessages();
  TFont same;
  // A separate font object with equal contents, so the font case compares values and not pointers.
  same.Assign(p->Font());
  std::vector<std::pair<const char*, std::function<void()>>> cases = {
      {"bounds", [&] { p->SetBounds(5, 5, 20, 20); }},
      {"colour", [&] { p->SetColor(clRed); }},
      {"font", [&] { p->SetFont(&same); }},
      {"visible", [&] { p->SetVisible(true); }},
      {"caption", [&] { p->SetCaption("x"); }},
      {"enabled", [&] { p->SetEnabled(true); }},
  };
  for (auto& [name, assign] : cases) {
    assign();
    // No messages run between the cases, so a request made by one would stay pending and fail the
    // later ones too; the first name reported is the culprit.
    EXPECT_FALSE(PaintsPending()) << name;
  }
  // The counter-check: a different value does schedule a paint, so the checks above can fail.
  p->SetColor(clBlue);
  EXPECT_TRUE(PaintsPending());
}

TEST_F(PaintTest, AReplacedWindowProcedureSeesSizeAndPaintAndCanBePutBack) {
  TForm* f = ShowForm();
  Log log;
  TProbe* p = AddProbe(f, &log, "p", Bounds(0, 0, 20, 20));
  Application->ProcessMessages();
  std::vector<UINT> seen;
  TWndMethod saved = p->WindowProc;
  p->WindowProc = [&](TMessage& m) {
    if (m.Msg == WM_SIZE || m.Msg == WM_PAINT) seen.push_back(m.Msg);
    // The paint count below rises only because WM_PAINT still gets to the saved procedure.
    saved(m);  // everything is passed on
  };
  int paints = p->paints;
  p->SetWidth(30);
  Application->ProcessMessages();
  EXPECT_EQ(seen, (std::vector<UINT>{WM_SIZE, WM_PAINT}));
  EXPECT_EQ(p->paints, paints + 1);
  // The replacement captures locals of this test by reference, so it must be gone before they are,
  // as the control lives on in the form.
  p->WindowProc = saved;
  seen.clear();
  p->SetWidth(40);
  Application->ProcessMessages();
  EXPECT_TRUE(seen.empty());
}

TEST_F(PaintTest, AGraphicControlsCanvasDrawsOutsideThePaintCycle) {
  TForm* f = ShowForm();
  auto* g = new TSquare(f);
  g->SetParent(f);
  g->SetBounds(10, 10, 20, 20);
  Application->ProcessMessages();
  int paints = g->paints;
  g->Canvas()->Brush->SetColor(clFuchsia);
  // Covers only the top left 5 by 5 pixels; pixel (8, 8) keeps the lime of the earlier paint.
  g->Canvas()->FillRect({0, 0, 5, 5});
  Application->ProcessMessages();
  EXPECT_EQ(g->paints, paints);  // presented, not repainted
  EXPECT_EQ(PaintedPixel(g, 1, 1), 0xFF00FFu);
  EXPECT_EQ(PaintedPixel(g, 8, 8), 0x00FF00u);
}

TEST_F(PaintTest, AControlPaintsWhatLiesBeneathItIntoAnotherCanvas) {
  TForm* f = ShowForm();
  Log log;
  TProbe* parent = AddProbe(f, &log, "parent", Bounds(0, 0, 100, 100));
  parent->SetColor(clRed);
  auto* below = new TSquare(parent);  // a sibling under the top-left quarter
  below->SetParent(parent);
  below->SetBounds(10, 10, 10, 10);
  TProbe* self = AddProbe(parent, &log, "self", Bounds(10, 10, 20, 20));
  self->SetColor(clBlue);
  TBitmap bmp(20, 20);
  // The bitmap's origin stands for the control's own corner at (10, 10) in the parent. Pixel (2,
  // 2) is thus parent point (12, 12), inside the sibling that spans 10 to 19, and (15, 15) is (25,
  // 25), beyond it. The control's own blue must not appear.
  self->PaintParentBackground(bmp.Canvas());
  EXPECT_EQ(bmp.ScanLine(2)[2], 0x00FF00u);    // the sibling beneath
  EXPECT_EQ(bmp.ScanLine(15)[15], 0xFF0000u);  // the parent's own background
  // The shift used for painting is undone, so the caller gets its canvas back with the origin at
  // zero.
  EXPECT_EQ(bmp.Canvas()->ViewportOrg(), TPoint(0, 0));
}

TEST_F(PaintTest, InvalidationFromAnotherThreadReachesTheLoop) {
  TForm* f = ShowForm();
  Log log;
  TProbe* p = AddProbe(f, &log, "p", Bounds(0, 0, 20, 20));
  Application->ProcessMessages();
  // Fetched on the main thread; the other thread gets only a copy of the handle and never touches
  // the control.
  HWND h = p->Handle();
  int paints = p->paints;
  std::thread other([h] {
    for (int i = 0; i < 100; ++i) InvalidateRect(h, nullptr, true);
  });
  // Joined before the loop runs, so all 100 requests are in and must merge into one paint. Pumping
  // earlier could split them over several.
  other.join();
  EXPECT_TRUE(WaitMessage());  // the requests woke the loop
  Application->ProcessMessages();
  EXPECT_EQ(p->paints, paints + 1);
}

}  // namespace
