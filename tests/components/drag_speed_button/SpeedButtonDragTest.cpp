// The drag-aware speed button: drops refused without a handler, accepted with source and
// point, OnStartDrag from BeginDrag, the button back up after a drag from it, its published
// table beside the stock speed button's, descriptions that bind its events, and its page.
#include <algorithm>
#include <string>

#include "components/drag_speed_button/SBDrag.h"
#include "components/drag_speed_button/demo/SBDragDemo.h"
#include "platform/controls/DragDrop.h"
#include "platform/stdctrls/StdCtrls.h"
#include "platform/streaming/Streaming.h"
#include "tests/support/TestHost.h"

namespace {

class SpeedButtonDragTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    RegisterSBDragClasses();
    source = Make<TPanel>(10, 10, 100, 100);
    source->SetName("Source");
    source->SetDragMode(dmAutomatic);
    source->OnEndDrag = [this](TObject*, TObject* Target, int, int) { endedOn = Target; };
    button = Make<TSpeedButtonDrag>(200, 40, 80, 30);
  }
  // Presses From at its client point (X, Y) and moves past the threshold: the drag starts.
  void StartDrag(TControl* From, int X, int Y) {
    hb->AdvanceClock(1000);  // no double click with an earlier press
    Press(From, X, Y);
    MoveTo(From, X + 20, Y);
  }
  // Moves onto To's client point (X, Y), arriving from just beside it.
  void DragOnto(TControl* To, int X, int Y) {
    MoveTo(To, X - 2, Y);
    MoveTo(To, X, Y);
  }
  // From the source onto the button's client point (X, Y), released there.
  void DragOntoButton(int X, int Y) {
    StartDrag(source, 20, 20);
    DragOnto(button, X, Y);
    Release();
  }

  TPanel* source = nullptr;
  TSpeedButtonDrag* button = nullptr;
  TObject* endedOn = reinterpret_cast<TObject*>(1);
};

TEST_F(SpeedButtonDragTest, WithoutAHandlerEveryDropIsRefused) {
  bool dropped = false;
  button->OnDragDrop = [&](TObject*, TObject*, int, int) { dropped = true; };
  DragOntoButton(10, 10);
  EXPECT_FALSE(dropped);
  EXPECT_EQ(endedOn, nullptr);
}

TEST_F(SpeedButtonDragTest, AHandlerThatLeavesAcceptTakesTheDropWithSourceAndPoint) {
  std::vector<TDragState> states;
  std::vector<bool> acceptIn;
  button->OnDragOver = [&](TObject* Sender, TObject* Src, int, int, TDragState S, bool& Accept) {
    EXPECT_EQ(Sender, button);
    EXPECT_EQ(Src, source);
    states.push_back(S);
    acceptIn.push_back(Accept);
  };
  TObject* from = nullptr;
  TPoint at{-1, -1};
  button->OnDragDrop = [&](TObject* Sender, TObject* Src, int X, int Y) {
    EXPECT_EQ(Sender, button);
    from = Src;
    at = {X, Y};
  };
  DragOntoButton(30, 12);
  EXPECT_EQ(from, source);
  EXPECT_EQ(at, (TPoint{30, 12}));
  EXPECT_EQ(endedOn, button);
  ASSERT_GE(states.size(), 2u);
  EXPECT_EQ(states.front(), dsDragEnter);
  EXPECT_EQ(states.back(), dsDragMove);
  EXPECT_TRUE(std::all_of(acceptIn.begin(), acceptIn.end(), [](bool a) { return a; }));
  // Refused in the handler: no drop.
  from = nullptr;
  button->OnDragOver = [](TObject*, TObject*, int, int, TDragState, bool& Accept) {
    Accept = false;
  };
  DragOntoButton(30, 12);
  EXPECT_EQ(from, nullptr);
  EXPECT_EQ(endedOn, nullptr);
}

// A drag the program starts from the button: OnStartDrag may hand in its own drag object,
// which the target then sees as the source; the press comes back up without a click.
TEST_F(SpeedButtonDragTest, ADragStartedFromTheButtonAndItsPressComingBackUp) {
  TDragObject carried;
  int starts = 0, clicks = 0;
  button->OnStartDrag = [&](TObject* Sender, TDragObject*& Object) {
    EXPECT_EQ(Sender, button);
    EXPECT_EQ(Object, nullptr);
    ++starts;
    Object = &carried;
  };
  button->OnClick = [&](TObject*) { ++clicks; };
  button->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) {
    button->BeginDrag(false);
  };
  TObject* got = nullptr;
  source->OnDragOver = [](TObject*, TObject*, int, int, TDragState, bool&) {};
  source->OnDragDrop = [&](TObject*, TObject* Src, int, int) { got = Src; };
  hb->AdvanceClock(1000);
  Press(button, 10, 10);
  EXPECT_EQ(starts, 0) << "not before the pointer moves";
  MoveTo(button, 30, 10);
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(button->State(), bsDown);
  DragOnto(source, 50, 50);
  Release();
  EXPECT_EQ(got, &carried);
  EXPECT_EQ(button->State(), bsUp);
  EXPECT_EQ(clicks, 0);
  // BeginDrag(true) from code starts at once.
  button->OnMouseDown = nullptr;
  button->BeginDrag(true);
  EXPECT_EQ(starts, 2);
  EXPECT_TRUE(button->Dragging());
  button->EndDrag(false);
  EXPECT_FALSE(button->Dragging());
  // Clicks are the speed button's.
  SingleClick(button, 10, 10);
  EXPECT_EQ(clicks, 1);
}

TEST_F(SpeedButtonDragTest, TheTableIsTheSpeedButtonsPlusThreeEvents) {
  auto names = [](const char* Class) {
    std::vector<AnsiString> list;
    for (const TPropInfo* p : PublishedProperties(*FindClassInfo(Class))) list.push_back(p->Name);
    return list;
  };
  const std::vector<AnsiString> plain = names("TSpeedButton");
  const std::vector<AnsiString> drag = names("TSpeedButtonDrag");
  std::vector<AnsiString> expected = plain;
  for (const char* e : {"OnDragOver", "OnDragDrop", "OnStartDrag"}) {
    EXPECT_EQ(std::count(plain.begin(), plain.end(), e), 0) << e;
    expected.push_back(e);
  }
  EXPECT_EQ(drag, expected);
  EXPECT_EQ(std::count(drag.begin(), drag.end(), "DragMode"), 0);
  EXPECT_EQ(FindClassInfo("TSpeedButtonDrag")->ParentName, "TSpeedButton");
}

// A form whose description binds the three events of a drag button by name.
class TDragForm : public TForm {
 public:
  using TForm::TForm;
  std::vector<std::string> calls;
  void ButtonDragOver(TObject*, TObject*, int, int, TDragState, bool&) { calls.push_back("over"); }
  void ButtonDragDrop(TObject*, TObject*, int, int) { calls.push_back("drop"); }
  void ButtonStartDrag(TObject*, TDragObject*&) { calls.push_back("start"); }
};

constexpr const char* kEvents = R"(
    OnDragOver = ButtonDragOver
    OnDragDrop = ButtonDragDrop
    OnStartDrag = ButtonStartDrag
)";

TEST_F(SpeedButtonDragTest, ADescriptionBindsTheEventsOnlyOnTheDragButton) {
  TPublishClass<TDragForm, TForm>();
  RegisterHandler<TDragForm>("ButtonDragOver", &TDragForm::ButtonDragOver);
  RegisterHandler<TDragForm>("ButtonDragDrop", &TDragForm::ButtonDragDrop);
  RegisterHandler<TDragForm>("ButtonStartDrag", &TDragForm::ButtonStartDrag);
  auto describe = [](const char* Class) {
    return std::string("object DragForm: TDragForm\n  Left = 0\n  Top = 0\n  Width = 300\n") +
           "  Height = 200\n  Caption = 'Drag'\n  object Button1: " + Class +
           "\n    Left = 20\n    Top = 20\n    Width = 80\n    Height = 30" + kEvents +
           "  end\nend\n";
  };
  auto* f = new TDragForm(Application);
  ReadFormDescription(f, describe("TSpeedButtonDrag"), "DragForm");
  auto* b = dynamic_cast<TSpeedButtonDrag*>(f->FindComponent("Button1"));
  ASSERT_NE(b, nullptr);
  bool accept = true;
  b->DragOver(f, 1, 1, dsDragMove, accept);
  b->DragDrop(f, 1, 1);
  TDragObject* object = nullptr;
  b->DoStartDrag(object);
  EXPECT_EQ(f->calls, (std::vector<std::string>{"over", "drop", "start"}));
  const AnsiString written = WriteComponentDescription(f);
  const size_t events = written.find(
      "    OnDragOver = ButtonDragOver\n"
      "    OnDragDrop = ButtonDragDrop\n"
      "    OnStartDrag = ButtonStartDrag\n");
  EXPECT_NE(events, AnsiString::npos) << written;
  auto* plain = new TDragForm(Application);
  EXPECT_THROW_CONTAINING(ReadFormDescription(plain, describe("TSpeedButton"), "DragForm"),
                          EReadError, "OnDragOver is unknown");
}

// The page, looked at during a drag of "Red" over the accepting and over the refusing button.
TEST_F(SpeedButtonDragTest, DemoPage) {
  auto* f = NewForm(20, 20, 760, 580, "Drag-aware speed button");
  auto* page = new TPanel(f);
  page->SetParent(f);
  page->SetBounds(10, 10, 720, 520);
  page->SetBevelOuter(bvNone);
  BuildSBDragDemo(page);
  f->Show();
  Pump();
  TListBox* list = nullptr;
  std::vector<TSpeedButtonDrag*> buttons;
  TLabel* status = nullptr;
  for (int i = 0; i < page->ControlCount(); ++i) {
    TControl* c = page->Controls(i);
    if (auto* l = dynamic_cast<TListBox*>(c)) list = l;
    if (auto* b = dynamic_cast<TSpeedButtonDrag*>(c)) buttons.push_back(b);
    if (auto* l = dynamic_cast<TLabel*>(c))  // the status line is the lowest label
      if (status == nullptr || l->Top() > status->Top()) status = l;
  }
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(buttons.size(), 4u);
  TSpeedButtonDrag* accepting = buttons[0];
  TSpeedButtonDrag* refusing = buttons[1];
  TSpeedButtonDrag* plain = buttons[2];
  TSpeedButtonDrag* from = buttons[3];
  // Red, the first colour, dragged over the accepting button and then the refusing one.
  StartDrag(list, 20, 6);
  DragOnto(accepting, 104, 22);
  EXPECT_NE(status->Caption().find("accepting"), AnsiString::npos) << status->Caption();
  EXPECT_EQ(hb->WindowCursor(WindowOf(f)), GetCursorHandle(crDrag));
  SaveLook(page, "over-accepting");
  DragOnto(refusing, 104, 22);
  EXPECT_NE(status->Caption().find("refused"), AnsiString::npos) << status->Caption();
  EXPECT_EQ(hb->WindowCursor(WindowOf(f)), GetCursorHandle(crNoDrop));
  SaveLook(page, "over-refusing");
  DragOnto(plain, 104, 22);
  Release();
  EXPECT_NE(status->Caption().find("nowhere"), AnsiString::npos) << status->Caption();
  // Dropped on the accepting button, the colour is taken.
  StartDrag(list, 20, 6);
  DragOnto(accepting, 104, 22);
  Release();
  EXPECT_EQ(accepting->Caption(), "Took Red");
  EXPECT_EQ(accepting->Font()->Color(), clRed);
  // A drag from the Lime button into the list adds Lime; the button comes back up.
  const int before = list->Items()->Count();
  StartDrag(from, 20, 20);
  DragOnto(list, 62, 202);
  Release();
  EXPECT_EQ(list->Items()->Count(), before + 1);
  EXPECT_EQ(list->Items()->Strings(before), "Lime");
  EXPECT_EQ(from->State(), bsUp);
  SaveLook(page, "after");
}

}  // namespace
