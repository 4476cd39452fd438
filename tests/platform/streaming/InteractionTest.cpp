// The interaction services on the headless backend: drag and drop between two controls,
// clipboard text, the desktop opener, cursors.
#include "StreamTestClasses.h"
#include "platform/backend/VirtualKeys.h"
#include "platform/controls/CursorsLoad.h"
#include "platform/controls/DragDrop.h"
#include "platform/forms/Clipbrd.h"
#include "platform/forms/ShellApi.h"
#include "platform/rtl/Resources.h"

namespace {

// Drives drags between two controls with headless mouse, key and clock input, then covers
// clipboard text, ShellExecute and cursors loaded from resources. The drag handlers append to one
// shared log, which the tests compare whole or from its end. Messages are pumped after input is
// injected, so the handlers have run by the time the log is read. AcceptOnTarget sets the target's
// answer and is called before the drag starts.
class DragTest : public StreamingTest {
 protected:
  void SetUp() override {
    StreamingTest::SetUp();
    form = new TForm(Application);
    form->SetBounds(100, 100, 300, 200);
    source = Add("Source", 10);
    target = Add("Target", 150);
    // Automatic mode lets a press and a move start the drag, without a call to BeginDrag.
    source->SetDragMode(dmAutomatic);
    source->OnStartDrag = [this](TObject*, TDragObject*&) { log.push_back("start"); };
    source->OnEndDrag = [this](TObject*, TObject* T, int, int) {
      log.push_back("end " + (T ? static_cast<TComponent*>(T)->Name() : std::string("none")));
    };
    form->Show();
    Application->ProcessMessages();
  }
  TSample* Add(const char* Name, int Left) {
    auto* s = new TSample(form);
    s->SetName(Name);
    s->SetParent(form);
    s->SetBounds(Left, 10, 100, 100);
    return s;
  }
  void AcceptOnTarget(bool Accept) {
    target->OnDragOver = [this, Accept](TObject*, TObject* Src, int, int, TDragState St, bool& A) {
      // Indexed by the TDragState value, so the order must match the enum.
      static const char* names[] = {"enter", "leave", "move"};
      // Logs A before overwriting it, which shows the value passed in. That is why a target that
      // refuses still logs "accept".
      log.push_back(std::string("over ") + names[St] + " from " +
                    static_cast<TComponent*>(Src)->Name() + (A ? " accept" : ""));
      A = Accept;
    };
  }
  void Move(TControl* C, int X, int Y) {
    // X and Y are client coordinates of C, while the backend takes screen positions.
    TPoint p = C->ClientToScreen({X, Y});
    hb->MoveMouse(p.x, p.y);
    Application->ProcessMessages();
  }
  // Leaves the left button down over the target at 25, 20, so the caller decides how the drag
  // ends.
  void PressOnSourceAndDragToTarget() {
    hb->AdvanceClock(1000);  // not a double click of an earlier press
    Move(source, 20, 20);
    hb->Press();
    Application->ProcessMessages();
    Move(source, 30, 20);  // past the threshold: the drag starts
    Move(target, 20, 20);
    Move(target, 25, 20);
  }
  // Read from the form's window, where the drag cursor appears whichever control is under the
  // mouse.
  backend::CursorId FormCursor() const { return hb->WindowCursor(form->Surface()->Window()); }

  TForm* form = nullptr;
  TSample* source = nullptr;
  TSample* target = nullptr;
  std::vector<std::string> log;
};

}  // namespace

TEST_F(DragTest, DropOnAControlThatAccepts) {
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
  hb->Release();
  Application->ProcessMessages();
  // OnStartDrag left its drag object alone, so the handler receives the source control itself.
  EXPECT_EQ(dropped, source);
  // The drop point is in the target's client coordinates and equals the last move, 25, 20.
  EXPECT_EQ(dropAt.x, 25);
  EXPECT_EQ(dropAt.y, 20);
  EXPECT_FALSE(source->Dragging());
  EXPECT_EQ(GetCaptureControl(), nullptr);
  // A successful drop logs no "leave": the target's last over event is a move, followed directly
  // by the end.
  EXPECT_EQ(log, (std::vector<std::string>{"start", "over enter from Source accept",
                                           "over move from Source accept",
                                           "over move from Source accept", "end Target"}));
}

TEST_F(DragTest, RefusedOrUnhandledDropsReachNobody) {
  // Both passes use the same form and controls, so the log is cleared and the handlers are set
  // anew each time.
  for (bool handler : {true, false}) {
    SCOPED_TRACE(handler ? "handler refuses" : "no handler");
    log.clear();
    bool dropped = false;
    if (handler)
      AcceptOnTarget(false);
    else
      target->OnDragOver = nullptr;
    target->OnDragDrop = [&](TObject*, TObject*, int, int) { dropped = true; };
    PressOnSourceAndDragToTarget();
    EXPECT_EQ(FormCursor(), GetCursorHandle(crNoDrop));
    hb->Release();
    Application->ProcessMessages();
    EXPECT_FALSE(dropped);
    EXPECT_EQ(log.back(), "end none");
    // Only the handler writes "over" entries, so without one there is no leave to look for.
    if (handler) {
      EXPECT_EQ(log[log.size() - 2], "over leave from Source accept");
    }
  }
}

TEST_F(DragTest, EscapeAndTheRightButtonCancel) {
  // Pass 0 cancels with Escape, pass 1 with the right button, both while the left button is still
  // down.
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
    Application->ProcessMessages();
    // Checked before any button is released: the cancelling input alone must end the drag.
    EXPECT_FALSE(source->Dragging());
    EXPECT_EQ(log.back(), "end none");
    EXPECT_EQ(log[log.size() - 2], "over leave from Source accept");
    if (way == 1) hb->Release(backend::MouseButton::Right);
    // Releasing the left button over the target after the cancel must not count as a drop.
    hb->Release();
    Application->ProcessMessages();
    EXPECT_FALSE(dropped);
  }
}

TEST_F(DragTest, AShortPressIsAClickAndStartsNoDrag) {
  int clicks = 0;
  source->OnClick = [&](TObject*) { ++clicks; };
  Move(source, 20, 20);
  hb->Press();
  Application->ProcessMessages();
  // Two pixels across and one down, against the ten across that start a drag in
  // PressOnSourceAndDragToTarget.
  Move(source, 22, 21);  // within the threshold
  hb->Release();
  Application->ProcessMessages();
  EXPECT_EQ(clicks, 1);
  // Even OnStartDrag must not have run, although the source is in automatic mode.
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(source->Dragging());
}

TEST_F(DragTest, BeginDragImmediateAndADragObjectOfTheSource) {
  // Lives on the test's stack, so the drag is ended with EndDrag before the test returns.
  TDragObject object;
  source->SetDragMode(dmManual);
  source->OnStartDrag = [&](TObject*, TDragObject*& D) { D = &object; };
  TObject* seen = nullptr;
  target->OnDragOver = [&](TObject*, TObject* Src, int, int, TDragState, bool&) { seen = Src; };
  Move(source, 20, 20);
  hb->Press();
  Application->ProcessMessages();
  // True starts the drag at once, without waiting for the mouse to pass the threshold.
  source->BeginDrag(true);
  Move(target, 5, 5);
  // With a drag object supplied by OnStartDrag, the target sees that object as the source instead
  // of the control.
  EXPECT_EQ(seen, &object);
  EXPECT_EQ(object.DragTarget(), target);
  source->EndDrag(false);
  EXPECT_FALSE(source->Dragging());
  hb->Release();
  Application->ProcessMessages();
}

TEST_F(StreamingTest, ClipboardTextAndTheOpenerGoThroughTheBackend) {
  // The byte above 127 must pass through unchanged, with no conversion on the way.
  Clipboard()->SetAsText("copied \xE9");
  EXPECT_EQ(hb->GetClipboardText(), "copied \xE9");
  hb->SetClipboardText("from outside");
  EXPECT_EQ(Clipboard()->AsText(), "from outside");

  // Only a null or "open" verb with a file and no parameters reaches the backend; empty parameters
  // count as none. The file is handed on as given, including the spaces around the first one.
  struct Case {
    const char* verb;
    const char* file;
    const char* params;
    bool opened;
  } cases[] = {
      {"open", " https://example.com/ ", nullptr, true},
      {nullptr, "/tmp/file.txt", "", true},
      {"print", "/tmp/file.txt", nullptr, false},
      {"open", "prog", "--flag; rm -rf /", false},
      {"open", "", nullptr, false},
  };
  std::vector<std::string> expected;
  for (const Case& c : cases) {
    HINSTANCE r = ShellExecute(nullptr, c.verb, c.file, c.params, nullptr, SW_SHOWNORMAL);
    // ShellExecute reports success by a value above 32.
    EXPECT_EQ(r > 32, c.opened) << c.file;
    if (c.opened) expected.push_back(c.file);
  }
  EXPECT_EQ(hb->OpenedAddresses(), expected);
}

TEST_F(StreamingTest, CursorFromAResourceRegisteredUnderAnIndexAndShownOverItsControl) {
  std::vector<std::uint8_t> file;
  {
    TStringList dummy;  // read the project's hand cursor as the demo embeds it
    FILE* f = std::fopen(TREVALO_SOURCE_DIR "/resources/hand.cur", "rb");
    ASSERT_NE(f, nullptr);
    int c;
    while ((c = std::fgetc(f)) != EOF) file.push_back(static_cast<std::uint8_t>(c));
    std::fclose(f);
  }
  // Static, so the bytes behind the pointer given to RegisterResource outlive the test.
  static std::vector<std::uint8_t> keep;
  keep = file;
  RegisterResource("TESTHAND", keep.data(), keep.size());
  auto img = DecodeCursorFile(keep);
  ASSERT_TRUE(img.has_value());
  EXPECT_EQ(img->width, 32);
  EXPECT_EQ(img->height, 32);
  EXPECT_EQ(img->hot_x, 5);
  EXPECT_EQ(img->hot_y, 0);
  // Pixels are stored row by row: hot spot 5, 0 in a 32 wide image is index 0 * 32 + 5 = 5.
  EXPECT_NE(img->pixels[static_cast<size_t>(img->hot_y * 32 + img->hot_x)], 0);  // opaque tip

  // The index 5 chosen here is the number the control's SetCursor uses below.
  Screen->SetCursors(5, LoadCursor(HInstance, "TESTHAND"));
  const backend::CursorImage* registered = hb->RegisteredCursor(Screen->Cursors(5));
  ASSERT_NE(registered, nullptr);
  EXPECT_EQ(registered->pixels, img->pixels);
  // An unknown name yields the arrow rather than a null handle.
  EXPECT_EQ(LoadCursor(HInstance, "NO-SUCH-CURSOR"), GetCursorHandle(crArrow));

  auto* form = new TForm(Application);
  form->SetBounds(50, 50, 200, 150);
  auto* c = new TSample(form);
  c->SetParent(form);
  c->SetBounds(10, 10, 50, 50);
  c->SetCursor(5);
  form->Show();
  Application->ProcessMessages();
  TPoint over = c->ClientToScreen({5, 5});
  hb->MoveMouse(over.x, over.y);
  Application->ProcessMessages();
  backend::WindowId w = form->Surface()->Window();
  EXPECT_EQ(hb->WindowCursor(w), Screen->Cursors(5));
  // The screen cursor overrides the control's at once, without a mouse move, and crDefault gives
  // the control's cursor back.
  Screen->SetCursor(crHourGlass);
  EXPECT_EQ(hb->WindowCursor(w), Screen->Cursors(crHourGlass));
  Screen->SetCursor(crDefault);
  EXPECT_EQ(hb->WindowCursor(w), Screen->Cursors(5));
}
