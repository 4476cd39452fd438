// Modal loops, closing and the application loop: other forms disabled and restored, a second
// close request while the first one waits, forms freed only after their handlers, Terminate
// ending every nested loop, exceptions shown while the loop goes on, and the end of an idle
// run where no input can arrive.
#include <thread>

#include "tests/support/TestHost.h"

namespace {

class ModalTest : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    Application->CreateForm(main);  // the first form created this way is the main form
    main->SetBounds(50, 50, 300, 200);
    main->SetCaption("main");
    dialog = NewForm(400, 100, 200, 150, "dialog");
    main->Show();
    Application->ProcessMessages();
  }
  TForm* main = nullptr;
  TForm* dialog = nullptr;
};

TEST_F(ModalTest, ShowModalDisablesTheOtherFormsAndRestoresTheActiveFormAndItsFocus) {
  auto* edit = new TCustomControl(main);
  edit->SetParent(main);
  edit->SetBounds(10, 10, 50, 20);
  edit->SetTabStop(true);
  edit->SetFocus();
  ASSERT_EQ(Screen->ActiveForm(), main);
  bool mainEnabledDuring = true;
  After(10, [&] {
    mainEnabledDuring = main->Enabled();
    EXPECT_EQ(Screen->ActiveForm(), dialog);
    dialog->SetModalResult(mrOk);
  });
  EXPECT_EQ(dialog->ShowModal(), mrOk);
  EXPECT_FALSE(mainEnabledDuring);
  EXPECT_TRUE(main->Enabled());
  EXPECT_FALSE(dialog->Visible());
  EXPECT_EQ(Screen->ActiveForm(), main);
  EXPECT_EQ(main->ActiveControl(), edit);
  EXPECT_TRUE(edit->Focused());
  EXPECT_THROW(
      {
        main->Show();
        main->ShowModal();
      },
      EInvalidOperation);
}

TEST_F(ModalTest, ADisabledFormIgnoresInputAndItsCloseRequestRaisesTheModalForm) {
  int mainClicks = 0, mainCloses = 0;
  main->OnClick = [&](TObject*) { ++mainClicks; };
  main->OnClose = [&](TObject*, TCloseAction&) { ++mainCloses; };
  After(10, [&] {
    ClickScreen(main->Left() + 100, main->Top() + 100);
    TPoint box = CloseBoxPoint(main);
    ClickScreen(box.x, box.y);
    hb->RequestClose(WindowOf(main));
    Application->ProcessMessages();
    EXPECT_EQ(Screen->ActiveForm(), dialog);
    EXPECT_EQ(hb->ActiveWindow(), WindowOf(dialog));
    dialog->Close();
  });
  EXPECT_EQ(dialog->ShowModal(), mrCancel);
  EXPECT_EQ(mainClicks, 0);
  EXPECT_EQ(mainCloses, 0);
  EXPECT_FALSE(Application->Terminated());
}

TEST_F(ModalTest, ASecondCloseRequestWhileTheFirstWaitsEndsTheModalLoopOnce) {
  int closes = 0, hides = 0, nestedReturned = 0;
  bool animationDone = false;
  dialog->OnHide = [&](TObject*) { ++hides; };
  dialog->OnClose = [&](TObject*, TCloseAction&) {
    ++closes;
    if (closes == 1) {
      // The first close waits in the loop (as a closing animation does); meanwhile the user
      // asks again through the close box.
      After(5, [&] { hb->RequestClose(WindowOf(dialog)); });
      After(50, [&] { animationDone = true; });
      while (!animationDone) Application->HandleMessage();
    }
  };
  After(10, [&] { dialog->Close(); });
  int result = dialog->ShowModal();
  ++nestedReturned;
  EXPECT_EQ(result, mrCancel);
  EXPECT_EQ(closes, 1);  // the second request found the close running and only asked again
  EXPECT_EQ(hides, 1);
  EXPECT_EQ(nestedReturned, 1);
  EXPECT_TRUE(main->Enabled());
}

TEST_F(ModalTest, ClosingTheMainFormTwiceWhileTheFirstCloseWaitsTerminatesOnce) {
  int closes = 0, hides = 0;
  main->OnHide = [&](TObject*) { ++hides; };
  main->OnClose = [&](TObject*, TCloseAction&) {
    if (++closes > 1) return;
    bool done = false;
    After(5, [&] { main->Close(); });  // nested close: runs the handler again
    After(30, [&] { done = true; });
    while (!done) Application->HandleMessage();
  };
  After(10, [&] { main->Close(); });
  ASSERT_EQ(Application->MainForm(), main);
  Application->Run();
  EXPECT_TRUE(Application->Terminated());
  EXPECT_EQ(closes, 2);
  EXPECT_EQ(hides, 1);
}

TEST_F(ModalTest, AFormIsFreedOnlyAfterItsHandlersHaveReturned) {
  bool destroyed = false;
  bool aliveAfterWait = false;
  dialog->OnDestroy = [&](TObject*) { destroyed = true; };
  dialog->OnClose = [&](TObject*, TCloseAction& a) {
    a = caFree;
    bool done = false;
    After(20, [&] { done = true; });
    while (!done) Application->HandleMessage();  // the loop runs while the handler waits
    aliveAfterWait = !destroyed;
  };
  dialog->Show();
  After(10, [&] { dialog->Close(); });
  RunUntil([&] { return destroyed; });
  EXPECT_TRUE(aliveAfterWait);
  EXPECT_TRUE(destroyed);
}

TEST_F(ModalTest, TerminateInsideAWaitingHandlerEndsEveryNestedLoop) {
  int modalReturned = 0;
  After(10, [&] {
    dialog->OnShow = [&](TObject*) { After(30, [&] { Application->Terminate(); }); };
    dialog->OnClose = [&](TObject*, TCloseAction&) {};
    dialog->ShowModal();  // nested inside Run, inside a timer handler
    ++modalReturned;
  });
  Application->Run();
  EXPECT_EQ(modalReturned, 1);
  EXPECT_TRUE(Application->Terminated());
  Application->HandleMessage();  // never blocks once terminated with nothing due
}

TEST_F(ModalTest, AnExceptionInAHandlerIsShownAndTheLoopGoesOn) {
  int ticks = 0;
  TTimer t(main);
  t.SetInterval(10);
  t.OnTimer = [&](TObject*) {
    if (++ticks == 1) throw EInvalidOperation("tick failed");
    if (ticks == 2) throw std::runtime_error("plain failure");
  };
  RunUntil([&] { return ticks >= 3; });
  EXPECT_EQ(ticks, 3);
  EXPECT_EQ(Application->ShownErrors(), (std::vector<AnsiString>{"tick failed", "plain failure"}));
  // With OnException the application hands it there instead.
  std::vector<AnsiString> handled;
  Application->OnException = [&](TObject*, Exception* e) { handled.push_back(e->Message()); };
  t.OnTimer = [&](TObject*) { throw Exception("again"); };
  hb->AdvanceClock(10);
  Application->ProcessMessages();
  EXPECT_EQ(handled, (std::vector<AnsiString>{"again"}));
  EXPECT_EQ(Application->ShownErrors().size(), 2u);
}

TEST_F(ModalTest, AModalLoopReentersHandlersWhileACallerWaitsInProcessMessages) {
  // A handler of main waits by calling ProcessMessages until the dialog has been answered;
  // the dialog runs modally from a timer meanwhile, and its handlers run inside the wait.
  std::vector<std::string> order;
  bool answered = false;
  After(10, [&] {
    order.push_back("modal start");
    After(10, [&] {
      order.push_back("dialog handler");
      dialog->SetModalResult(mrYes);
    });
    order.push_back("modal result " + std::to_string(dialog->ShowModal()));
    answered = true;
  });
  order.push_back("wait start");
  while (!answered) {
    Application->ProcessMessages();
    hb->AdvanceClock(1);
  }
  order.push_back("wait end");
  EXPECT_EQ(order, (std::vector<std::string>{"wait start", "modal start", "dialog handler",
                                             "modal result 6", "wait end"}));
}

TEST(ApplicationOptions, QuitAfterEndsTheRunAfterThatMuchBackendTime) {
  Application->Reset();
  const char* args[] = {"prog", "--backend=headless", "--quit-after=250", "--other"};
  Application->Initialize(4, const_cast<char**>(args));
  backend::HeadlessBackend* hb = backend::CurrentHeadless();
  ASSERT_NE(hb, nullptr);
  Application->Run();
  EXPECT_TRUE(Application->Terminated());
  EXPECT_EQ(hb->NowMs(), 250);
  const char* bad[] = {"prog", "--quit-after=soon"};
  EXPECT_THROW(Application->Initialize(2, const_cast<char**>(bad)), Exception);
  Application->Reset();
}

using ApplicationIdle = HostTest;

TEST_F(ApplicationIdle, EndsWhenNoInputCanArriveAndWaitsWhileAnotherThreadFeedsTheBackend) {
  hb->SetBlockWhenIdle(true);  // another thread may post input: a wake-up is no reason to end
  std::thread other([] { WakeMainThread(); });
  Application->HandleMessage();
  other.join();
  EXPECT_FALSE(Application->Terminated());
  hb->SetBlockWhenIdle(false);  // nothing can ever arrive now
  Application->HandleMessage();
  EXPECT_TRUE(Application->Terminated());
}

}  // namespace
