// Messages and window handles: the lazily created handle with WM_CREATE through a window
// procedure installed in the constructor, Perform / SendMessage / PostMessage, and messages
// for a control that is gone.
#include "Probe.h"

namespace {

class MessageTest : public HostTest {};

// A panel that hooks its own window procedure in its constructor, as components do.
class THooked : public TCustomControl {
 public:
  explicit THooked(TComponent* Owner) : TCustomControl(Owner) {
    FSaved = WindowProc;
    WindowProc = [this](TMessage& m) {
      seen.push_back(m.Msg);
      FSaved(m);
    };
  }
  ~THooked() override { WindowProc = FSaved; }
  std::vector<UINT> seen;

 private:
  TWndMethod FSaved;
};

TEST_F(MessageTest, TheHandleIsCreatedWhenTheFormIsShownAndWMCreateReachesTheHook) {
  auto* f = new TForm(Application);
  f->SetBounds(10, 10, 200, 150);
  auto* p = new THooked(f);
  p->SetParent(f);
  f->Handle();  // the form's window exists, its children have no handles yet
  EXPECT_FALSE(p->HandleAllocated());
  EXPECT_TRUE(p->seen.empty() ||
              std::find(p->seen.begin(), p->seen.end(), WM_CREATE) == p->seen.end());
  f->Show();
  EXPECT_TRUE(p->HandleAllocated());
  EXPECT_EQ(std::count(p->seen.begin(), p->seen.end(), WM_CREATE), 1);
  // A control placed on a showing form gets its handle at once.
  auto* q = new THooked(f);
  q->SetParent(f);
  EXPECT_EQ(std::count(q->seen.begin(), q->seen.end(), WM_CREATE), 1);
  f->Hide();
  f->Show();
  EXPECT_EQ(std::count(p->seen.begin(), p->seen.end(), WM_CREATE), 1);
}

TEST_F(MessageTest, PerformSendAndPostReachTheWindowProcedure) {
  TForm* f = ShowForm();
  auto* p = new THooked(f);
  p->SetParent(f);
  HWND h = p->Handle();
  p->seen.clear();
  EXPECT_EQ(p->Perform(WM_USER + 1), 0);
  SendMessage(h, WM_USER + 2, 0, 0);
  PostMessage(h, WM_USER + 3, 0, 0);
  EXPECT_EQ(p->seen, (std::vector<UINT>{WM_USER + 1, WM_USER + 2}));
  Application->ProcessMessages();
  EXPECT_EQ(p->seen.back(), WM_USER + 3);
  EXPECT_EQ(FindControl(h), p);
  // A message for a control that is gone is dropped.
  PostMessage(h, WM_USER + 4, 0, 0);
  delete p;
  EXPECT_EQ(FindControl(h), nullptr);
  Application->ProcessMessages();
  EXPECT_EQ(SendMessage(h, WM_USER, 0, 0), 0);
}

TEST_F(MessageTest, ARepostedMessageKeepsItsTimeAndPointAndGoesToTheEnd) {
  TForm* f = ShowForm();
  auto* p = new THooked(f);
  p->SetParent(f);
  p->SetBounds(10, 10, 50, 30);
  Application->ProcessMessages();
  const TPoint pressed = p->ClientToScreen({5, 6});
  hb->MoveMouse(pressed.x, pressed.y);
  hb->Press(backend::MouseButton::Left);
  TMsg press;
  ASSERT_TRUE(PeekMessage(press, nullptr, WM_LBUTTONDOWN, WM_LBUTTONDOWN, PM_REMOVE));
  hb->AdvanceClock(500);
  hb->MoveMouse(pressed.x + 20, pressed.y);
  PostMessage(p->Handle(), WM_USER + 5, 0, 0);
  RepostMessage(press);
  TMsg first, second;
  ASSERT_TRUE(PeekMessage(first, p->Handle(), WM_LBUTTONDOWN, WM_USER + 5, PM_REMOVE));
  ASSERT_TRUE(PeekMessage(second, p->Handle(), WM_LBUTTONDOWN, WM_USER + 5, PM_REMOVE));
  EXPECT_EQ(first.message, WM_USER + 5);
  EXPECT_EQ(first.pt, TPoint(pressed.x + 20, pressed.y));
  EXPECT_EQ(second.message, WM_LBUTTONDOWN);
  EXPECT_EQ(second.pt, pressed);
  EXPECT_EQ(second.time, press.time);
  EXPECT_EQ(second.lParam, PointToLParam({5, 6}));
  hb->Release(backend::MouseButton::Left);
  Application->ProcessMessages();
}

TEST_F(MessageTest, ParentFontAndColourFollowTheParentUntilSetOnTheControl) {
  TForm* f = ShowForm();
  Log log;
  TProbe* p = AddProbe(f, &log, "p", Bounds(0, 0, 10, 10));
  f->SetColor(clYellow);
  f->Font()->SetHeight(-20);
  EXPECT_EQ(p->Color(), clYellow);
  EXPECT_EQ(p->Font()->Height(), -20);
  EXPECT_TRUE(p->ParentFont());
  p->Font()->SetStyle(TFontStyles{fsBold});
  EXPECT_FALSE(p->ParentFont());
  f->Font()->SetHeight(-30);
  EXPECT_EQ(p->Font()->Height(), -20);
  p->SetColor(clRed);
  f->SetColor(clBlue);
  EXPECT_EQ(p->Color(), clRed);
}

}  // namespace
