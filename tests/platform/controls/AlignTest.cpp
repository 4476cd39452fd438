// Alignment of children to the edges of their parent's client area, and realignment.
#include "Probe.h"

namespace {

class AlignTest : public HostTest {};

TEST_F(AlignTest, EdgesAreTakenInOrderTopBottomLeftRightClient) {
  TForm* f = ShowForm(0, 0, 208, 127);  // client area 200 x 100
  ASSERT_EQ(f->ClientRect(), TRect(0, 0, 200, 100));
  Log log;
  struct Case {
    TAlign align;
    TRect initial;
    TRect expected;
  };
  const Case cases[] = {
      {alTop, Bounds(50, 50, 10, 10), Bounds(0, 0, 200, 10)},
      {alBottom, Bounds(0, 0, 10, 20), Bounds(0, 80, 200, 20)},
      {alLeft, Bounds(70, 70, 30, 5), Bounds(0, 10, 30, 70)},
      {alRight, Bounds(0, 0, 40, 5), Bounds(160, 10, 40, 70)},
      {alClient, Bounds(0, 0, 1, 1), Bounds(30, 10, 130, 70)},
  };
  std::vector<TProbe*> probes;
  for (const Case& c : cases) {
    TProbe* p = AddProbe(f, &log, "p", c.initial);
    p->SetAlign(c.align);
    probes.push_back(p);
  }
  for (size_t i = 0; i < probes.size(); ++i)
    EXPECT_EQ(probes[i]->BoundsRect(), cases[i].expected) << i;
  // Resizing the parent realigns; hiding a child gives its room to the others.
  f->SetBounds(0, 0, 308, 127);
  EXPECT_EQ(probes[0]->BoundsRect(), Bounds(0, 0, 300, 10));
  EXPECT_EQ(probes[3]->BoundsRect(), Bounds(260, 10, 40, 70));
  probes[0]->SetVisible(false);
  EXPECT_EQ(probes[4]->BoundsRect(), Bounds(30, 0, 230, 80));
}

TEST_F(AlignTest, AlignmentWaitsWhileDisabledOrLoading) {
  TForm* f = ShowForm(0, 0, 208, 127);
  Log log;
  TProbe* p = AddProbe(f, &log, "p", Bounds(5, 5, 10, 10));
  f->DisableAlign();
  p->SetAlign(alClient);
  EXPECT_EQ(p->BoundsRect(), Bounds(5, 5, 10, 10));
  f->EnableAlign();
  EXPECT_EQ(p->BoundsRect(), Bounds(0, 0, 200, 100));
  // A loading parent aligns its children once it has been loaded.
  TProbe* panel = AddProbe(f, &log, "panel", Bounds(0, 0, 50, 40));
  p->SetAlign(alNone);
  panel->SetComponentStateFlag(csLoading, true);
  TProbe* child = AddProbe(panel, &log, "child", Bounds(3, 3, 5, 5));
  child->SetAlign(alBottom);
  EXPECT_EQ(child->BoundsRect(), Bounds(3, 3, 5, 5));
  panel->Loaded();
  EXPECT_EQ(child->BoundsRect(), Bounds(0, 35, 50, 5));
}

TEST_F(AlignTest, AResizeHandlerMayFreeItsControl) {
  // After OnCanResize or OnResize frees the control, neither its own bounds code nor the
  // parent's alignment pass touches it again (AddressSanitizer watches); a freed aligned
  // control takes no room from the ones aligned after it.
  enum class FreeIn { CanResize, Resize };
  for (FreeIn when : {FreeIn::CanResize, FreeIn::Resize}) {
    for (bool windowed : {false, true}) {
      for (bool aligned : {false, true}) {
        SCOPED_TRACE(testing::Message()
                     << (when == FreeIn::Resize ? "OnResize" : "OnCanResize")
                     << (windowed ? " windowed" : "") << (aligned ? " aligned" : ""));
        TForm* f = ShowForm(0, 0, 208, 127);
        TControl* c = windowed ? static_cast<TControl*>(Make<TCustomControl>(f, 0, 0, 50, 10))
                               : Make<TGraphicControl>(f, 0, 0, 50, 10);
        TControl* after = Make<TGraphicControl>(f, 0, 40, 50, 10);
        if (aligned) {
          c->SetAlign(alTop);
          after->SetAlign(alTop);
        }
        if (when == FreeIn::CanResize)
          c->OnCanResize = [c](TObject*, int&, int&, bool&) { delete c; };
        else
          c->OnResize = [c](TObject*) { delete c; };
        if (aligned)
          f->SetBounds(0, 0, 308, 127);  // the alignment pass gives both a new width
        else
          c->SetBounds(0, 0, 60, 20);
        EXPECT_EQ(f->ControlCount(), 1);
        if (aligned) {
          EXPECT_EQ(after->BoundsRect(), Bounds(0, 0, 300, 10));
        }
        delete f;
      }
    }
  }
}

}  // namespace
