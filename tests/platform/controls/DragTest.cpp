// Drag and drop between two controls on the headless backend.
#include "platform/controls/DragDrop.h"
#include "tests/support/TestHost.h"

namespace {

// Drives drags with simulated presses and moves and checks them through a text log that the
// handlers of the two controls write. SetUp makes the source start its drags automatically and
// logs start and end; AcceptOnTarget adds the target's answers, and PressOnSourceAndDragToTarget
// brings the drag over the target with the left button still down. The test then ends it by
// release, cancel or EndDrag and reads the log, the form's cursor and the drag state. Tests that
// loop clear the log first, since they look at its last entries.
class DragTest : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    form = NewForm(100, 100, 300, 200);
    source = Add("Source", 10);
    target = Add("Target", 150);
    source->SetDragMode(dmAutomatic);
    // The drag object parameter is left alone here, so the drag handlers see the source control
    // itself as Src and may cast it to TComponent.
    source->OnStartDrag = [this](TObject*, TDragObject*&) { log.push_back("start"); };
    source->OnEndDrag = [this](TObject*, TObject* T, int, int) {
      // T is null when the drag ends without a drop, which is logged as "end none".
      log.push_back("end " + (T ? static_cast<TComponent*>(T)->Name() : std::string("none")));
    };
    form->Show();
    Pump();
  }
  TCustomControl* Add(const char* Name, int Left) {
    auto* s = new TCustomControl(form);
    s->SetName(Name);
    s->SetParent(form);
    s->SetBounds(Left, 10, 100, 100);
    return s;
  }
  void AcceptOnTarget(bool Accept) {
    target->OnDragOver = [this, Accept](TObject*, TObject* Src, int, int, TDragState St, bool& A) {
      // Indexed by the drag state, so the order must match the values of TDragState: 0 enter, 1
      // leave, 2 move.
      static const char* names[] = {"enter", "leave", "move"};
      // Logged before A is overwritten, so " accept" shows the value the handler was called with,
      // not its answer. That is why a refusing handler still logs it.
      log.push_back(std::string("over ") + names[St] + " from " +
                    static_cast<TComponent*>(Src)->Name() + (A ? " accept" : ""));
      A = Accept;
    };
  }
  void PressOnSourceAndDragToTarget() {
    hb->AdvanceClock(1000);  // not a double click of an earlier press
    Press(source, 20, 20);
    MoveTo(source, 30, 20);  // past the threshold: the drag starts
    MoveTo(target, 20, 20);
    MoveTo(target, 25, 20);
  }
  backend::CursorId FormCursor() const { return hb->WindowCursor(WindowOf(form)); }

  TForm* form = nullptr;
  TCustomControl* source = nullptr;
  TCustomControl* target = nullptr;
  std::vector<std::string> log;
};

}  // namespace

TEST_F(DragTest, DropOnAControlThatAccepts) {
  // Starts at a point no drop on the target can report, so a handler that never ran shows up.
  TPoint dropAt{-1, -1};
  TObject* dropped = nullptr;
  AcceptOnTarget(true);
  target->OnDragDrop = [&](TObject*, TObject* Src, int X, int Y) {
    dropped = Src;
    dropAt = {X, Y};
  };
  PressOnSourceAndDragToTarget();
  EXPECT_TRUE(source->Dragging());
  EXPECT_EQ(FormCursor(), GetCursorHandle(crDrag));
  Release();
  EXPECT_EQ(dropped, source);
  // The drop point is in the target's client coordinates and equals the last move, (25, 20).
  EXPECT_EQ(dropAt.x, 25);
  EXPECT_EQ(dropAt.y, 20);
  EXPECT_FALSE(source->Dragging());
  EXPECT_EQ(GetCaptureControl(), nullptr);
  // An accepted drop ends with no "over leave" entry, unlike a refused or cancelled one.
  EXPECT_EQ(log, (std::vector<std::string>{"start", "over enter from Source accept",
                                           "over move from Source accept",
                                           "over move from Source accept", "end Target"}));
}

TEST_F(DragTest, RefusedOrUnhandledDropsReachNobody) {
  for (bool handler : {true, false}) {
    SCOPED_TRACE(handler ? "handler refuses" : "no handler");
    log.clear();
    bool dropped = false;
    if (handler)
      AcceptOnTarget(false);
    else
      target->OnDragOver = nullptr;
    // Set anew in each pass because it captures that pass's local flag by reference.
    target->OnDragDrop = [&](TObject*, TObject*, int, int) { dropped = true; };
    PressOnSourceAndDragToTarget();
    EXPECT_EQ(FormCursor(), GetCursorHandle(crNoDrop));
    Release();
    EXPECT_FALSE(dropped);
    EXPECT_EQ(log.back(), "end none");
    // Without a handler nothing logs the "over" entries, so the entry before the last would be
    // "start".
    if (handler) {
      EXPECT_EQ(log[log.size() - 2], "over leave from Source accept");
    }
  }
}

TEST_F(DragTest, EscapeAndTheRightButtonCancel) {
  // Pass 0 cancels with Escape, pass 1 with the right button, both while the left button is held
  // over an accepting target.
  for (int way = 0; way < 2; ++way) {
    log.clear();
    AcceptOnTarget(true);
    bool dropped = false;
    target->OnDragDrop = [&](TObject*, TObject*, int, int) { dropped = true; };
    PressOnSourceAndDragToTarget();
    if (way == 0)
      hb->KeyDown(VK_ESCAPE);
    else
      hb->Press(backend::MouseButton::Right);
    Pump();
    EXPECT_FALSE(source->Dragging());
    EXPECT_EQ(log.back(), "end none");
    EXPECT_EQ(log[log.size() - 2], "over leave from Source accept");
    if (way == 1) hb->Release(backend::MouseButton::Right);
    // The left button comes up only after the cancel; this late release must not drop anything,
    // and it leaves the buttons up for the next pass.
    Release();
    EXPECT_FALSE(dropped);
  }
}

TEST_F(DragTest, AShortPressIsAClickAndStartsNoDrag) {
  int clicks = 0;
  source->OnClick = [&](TObject*) { ++clicks; };
  Press(source, 20, 20);
  // Only 2 pixels across and 1 down from the press, against 10 across in the drag helper.
  MoveTo(source, 22, 21);  // within the threshold
  Release();
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(source->Dragging());
}

TEST_F(DragTest, BeginDragImmediateAndADragObjectOfTheSource) {
  TDragObject object;
  // In manual mode the press alone starts nothing; BeginDrag(true) then starts the drag at once,
  // without waiting for the pointer to pass the threshold.
  source->SetDragMode(dmManual);
  // Replaces the logging handler and hands in an object of its own, which then arrives as Src in
  // place of the source control. The object is a local, so the drag has to end before the test
  // returns.
  source->OnStartDrag = [&](TObject*, TDragObject*& D) { D = &object; };
  TObject* seen = nullptr;
  target->OnDragOver = [&](TObject*, TObject* Src, int, int, TDragState, bool&) { seen = Src; };
  Press(source, 20, 20);
  source->BeginDrag(true);
  MoveTo(target, 5, 5);
  EXPECT_EQ(seen, &object);
  EXPECT_EQ(object.DragTarget(), target);
  source->EndDrag(false);
  EXPECT_FALSE(source->Dragging());
  Release();
}
