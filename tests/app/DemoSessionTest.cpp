// Whole sessions of the demo on the headless backend with injected input: Form1 grows into
// view, Button1 opens Form2 modally with the chosen type and steps, Form2 grows, closes through
// its close box (or a close request during its show animation) and hides, the link label on it
// works, and closing Form1 ends the program.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/forms/Clipbrd.h"
#include "tests/app/DemoTestSupport.h"

namespace {

// What the screen showed at one tick.
struct TSample {
  bool MainShowing = false, MainShaped = false, MainEnabled = false;
  bool AdvertShowing = false, AdvertShaped = false;
  int ModalLevel = 0;
};

TSample Sample() {
  TSample s;
  s.MainShowing = Form1->Showing();
  s.MainShaped = WindowShape(Form1->Handle()).has_value();
  s.MainEnabled = Form1->Enabled();
  s.AdvertShowing = Form2->Showing();
  s.AdvertShaped = WindowShape(Form2->Handle()).has_value();
  s.ModalLevel = Application->ModalLevel();
  return s;
}

// The ticks of one animation: from Begin on, the samples in which the form shows with a shape.
int ShapedRun(const std::vector<TSample>& Samples, std::size_t& Begin, bool Main) {
  auto shaped = [&](const TSample& s) {
    return Main ? s.MainShowing && s.MainShaped : s.AdvertShowing && s.AdvertShaped;
  };
  while (Begin < Samples.size() && !shaped(Samples[Begin])) ++Begin;
  int n = 0;
  while (Begin < Samples.size() && shaped(Samples[Begin])) ++n, ++Begin;
  return n;
}

class DemoSessionTest : public DemoTest {
 protected:
  void SetUp() override {
    DemoTest::SetUp();
    // Made after the application's reset, which drops every timer there was.
    driver = std::make_unique<TStepDriver>();
    driver->Watch = [this] { samples.push_back(Sample()); };
  }
  void TearDown() override {
    driver.reset();
    DemoTest::TearDown();
  }
  // Steps that click an up-down's arrow until it holds Target.
  void StepTo(TUpDown* UpDown, int Target) {
    for (int i = 0; i < 60; ++i) {
      driver->Then(
          "an up-down step", [] { return true; },
          [=, this] {
            if (UpDown->Position() != Target) ClickArrow(UpDown, UpDown->Position() < Target);
          });
    }
  }
  void WaitMainGrown() {
    driver->Then(
        "Form1 to grow", [] { return FormFullyShown(Form1); }, [] {});
  }
  void CloseMainAtTheEnd() {
    driver->Then(
        "Form2 to hide", [] { return !Form2->Visible() && FormFullyShown(Form1); },
        [this] { ClickCloseBox(Form1); });
  }

  std::unique_ptr<TStepDriver> driver;
  std::vector<TSample> samples;
};

}  // namespace

TEST_F(DemoSessionTest, Button1OpensForm2ModallyWithTheChosenTypeAndSteps) {
  WaitMainGrown();
  StepTo(Form1->UpDown1, 17);
  StepTo(Form1->UpDown2, 60);
  driver->Then(
      "the labels", [] { return true; },
      [this] {
        EXPECT_EQ(Form1->Label1->Caption(), "17");
        EXPECT_EQ(Form1->Label4->Caption(), "60");
        ClickMiddle(Form1->Button1);
      });
  driver->Then(
      "Form2 to grow", [] { return FormFullyShown(Form2); },
      [this] {
        EXPECT_EQ(Form2->Trevalo1->Typ(), 17);
        EXPECT_EQ(Form2->Trevalo1->Steps(), 60);
        EXPECT_TRUE(Form2->Modal());
        EXPECT_EQ(Application->ModalLevel(), 1);
        EXPECT_FALSE(Form1->Enabled());
        // Centred on the 1280 x 1024 screen.
        EXPECT_EQ(Form2->Left(), (1280 - 646) / 2);
        EXPECT_EQ(Form2->Top(), (1024 - 430) / 2);
        // The disabled main form takes no click: no second Form2, no nested modal loop.
        ClickMiddle(Form1->Button1);
      });
  driver->Then(
      "a click on the disabled Form1", [] { return true; },
      [this] {
        EXPECT_EQ(Application->ModalLevel(), 1);
        ClickCloseBox(Form2);
      });
  CloseMainAtTheEnd();
  driver->Run();
  ASSERT_TRUE(driver->Done()) << driver->Waiting();
  EXPECT_FALSE(Form1->Visible());
  EXPECT_FALSE(Form2->Visible());
  EXPECT_TRUE(Application->Terminated());

  // Form1: its show run (Typ 1, 100 steps) first; Form2's runs later, at 60 steps, where type
  // 17, growing twice as fast downwards, ends at frame 30; the close runs take two steps per
  // tick. Meanwhile Form1 is disabled and the loop modal. The virtual clock makes the counts of
  // shaped samples (one every 10 ms, beside the animation's 10 ms ticks) exact.
  std::size_t at = 0;
  EXPECT_EQ(ShapedRun(samples, at, true), 100);
  std::size_t advert = at;
  EXPECT_EQ(ShapedRun(samples, advert, false), 31);
  ASSERT_LT(advert, samples.size());
  EXPECT_FALSE(samples[advert].AdvertShaped);  // the whole rectangle after the show run
  EXPECT_TRUE(samples[advert].AdvertShowing);
  EXPECT_EQ(ShapedRun(samples, advert, false), 14);
  ASSERT_LT(advert, samples.size());
  EXPECT_FALSE(samples[advert].AdvertShowing);  // hidden when its close run ended
  for (std::size_t i = at; i < advert; ++i) {
    if (!samples[i].AdvertShowing) continue;
    EXPECT_EQ(samples[i].ModalLevel, 1) << i;
    EXPECT_FALSE(samples[i].MainEnabled) << i;
  }
  EXPECT_EQ(ShapedRun(samples, advert, true), 49);  // Form1's close run
}

TEST_F(DemoSessionTest, ACloseRequestDuringTheShowAnimationTurnsItIntoTheCloseAnimation) {
  WaitMainGrown();
  driver->Then(
      "Button1", [] { return true; }, [this] { ClickMiddle(Form1->Button1); });
  std::size_t requested = 0;
  driver->Then(
      "Form2 to be a few frames into its show run",
      [this] {
        return Form2->Showing() && WindowShape(Form2->Handle()) &&
               std::count_if(samples.begin(), samples.end(),
                             [](const TSample& s) { return s.AdvertShowing; }) >= 20;
      },
      [&, this] {
        requested = samples.size();
        hb->RequestClose(WindowOf(Form2));
      });
  CloseMainAtTheEnd();
  driver->Run();
  ASSERT_TRUE(driver->Done()) << driver->Waiting();
  // From the request on, Form2 never got its whole rectangle: it vanished and was hidden.
  ASSERT_GT(requested, 0u);
  std::size_t i = requested;
  for (; i < samples.size() && samples[i].AdvertShowing; ++i) EXPECT_TRUE(samples[i].AdvertShaped);
  EXPECT_LT(i, samples.size());
  EXPECT_LT(i - requested, 60u);  // not a whole show run and a close run
  EXPECT_EQ(samples[i].ModalLevel, 0);
  EXPECT_TRUE(samples[i].MainEnabled);
}

TEST_F(DemoSessionTest, Form2CanBeShownAgainAndGrowsEveryTime) {
  WaitMainGrown();
  StepTo(Form1->UpDown1, 1);  // a type that runs all its steps (0 would draw one each time)
  for (int visit = 0; visit < 2; ++visit) {
    driver->Then(
        "Form1 to be back", [] { return !Form2->Visible() && FormFullyShown(Form1); },
        [this] { ClickMiddle(Form1->Button1); });
    driver->Then(
        "Form2 to grow", [] { return FormFullyShown(Form2); },
        [this] { ClickMiddle(Form2->BitBtn1); });  // the stock close button
  }
  CloseMainAtTheEnd();
  driver->Run();
  ASSERT_TRUE(driver->Done()) << driver->Waiting();
  std::size_t at = 0;
  ShapedRun(samples, at, true);        // Form1's show run
  for (int run = 0; run < 4; ++run) {  // show and close, twice
    EXPECT_NEAR(ShapedRun(samples, at, false), run % 2 == 0 ? 100 : 50, 3) << run;
  }
}

// Alt+C is the accelerator of Form2's "&Close": it closes Form2 through its close run, also
// while the memo, which takes typed characters, has the focus (and types no "c").
TEST_F(DemoSessionTest, AltCPressesForm2sCloseButton) {
  WaitMainGrown();
  StepTo(Form1->UpDown1, 1);
  driver->Then(
      "Button1", [] { return true; }, [this] { ClickMiddle(Form1->Button1); });
  AnsiString memo;
  std::size_t pressed = 0;
  driver->Then(
      "Form2 to grow", [] { return FormFullyShown(Form2); },
      [&, this] {
        Form2->Memo1->SetFocus();
        memo = Form2->Memo1->Text();
        pressed = samples.size();
        hb->TypeChar('c', backend::kAlt);
      });
  CloseMainAtTheEnd();
  driver->Run();
  ASSERT_TRUE(driver->Done()) << driver->Waiting();
  EXPECT_EQ(Form2->Memo1->Text(), memo);
  std::size_t at = pressed;
  EXPECT_NEAR(ShapedRun(samples, at, false), 50, 3);  // the close run, two steps per tick
  ASSERT_LT(at, samples.size());
  EXPECT_FALSE(samples[at].AdvertShowing);
}

TEST_F(DemoSessionTest, ClosingForm1DuringItsShowAnimationEndsTheProgramAfterItsCloseRun) {
  std::size_t requested = 0;
  driver->Then(
      "Form1 to be 30 frames into its show run", [this] { return samples.size() >= 30; },
      [&, this] {
        ASSERT_TRUE(Form1->Showing());
        ASSERT_TRUE(WindowShape(Form1->Handle()).has_value());
        requested = samples.size();
        hb->RequestClose(WindowOf(Form1));
      });
  driver->Run();
  ASSERT_TRUE(driver->Done());
  EXPECT_TRUE(Application->Terminated());
  EXPECT_FALSE(Form1->Visible());
  for (std::size_t i = requested; i < samples.size() && samples[i].MainShowing; ++i)
    EXPECT_TRUE(samples[i].MainShaped) << i;
}

TEST_F(DemoSessionTest, TheLinkLabelOnForm2OpensCopiesAndChangesColour) {
  TUrlLabel* link = Form2->UrlLabel1;
  auto over = [link] { return link->ClientToScreen({20, 6}); };
  WaitMainGrown();
  driver->Then(
      "Button1", [] { return true; }, [this] { ClickMiddle(Form1->Button1); });
  driver->Then(
      "Form2 to grow", [] { return FormFullyShown(Form2); },
      [&, this] {
        hb->AdvanceClock(1000);
        hb->MoveMouse(over().x, over().y);
        hb->Press();
      });
  driver->Then(
      "the press", [] { return true; },
      [&, this] {
        EXPECT_EQ(link->Font()->Color(), clPurple);
        EXPECT_EQ(hb->WindowCursor(WindowOf(Form2)), Screen->Cursors(5));
        hb->Release();
      });
  driver->Then(
      "the release", [] { return true; },
      [&, this] {
        EXPECT_EQ(link->Font()->Color(), clBlue);
        ASSERT_EQ(hb->OpenedAddresses().size(), 1u);
        EXPECT_EQ(hb->OpenedAddresses()[0], "https://www.example.com/");
        hb->AdvanceClock(1000);
        hb->Click(over().x, over().y, backend::MouseButton::Right);
      });
  driver->Then(
      "the menu", [] { return TPopupMenu::OpenMenuWindow() != nullptr; },
      [this] {
        hb->KeyDown(VK_DOWN);
        hb->KeyUp(VK_DOWN);
        hb->KeyDown(VK_RETURN);
        hb->KeyUp(VK_RETURN);
      });
  driver->Then(
      "the menu to close", [] { return TPopupMenu::OpenMenuWindow() == nullptr; },
      [&, this] {
        EXPECT_EQ(Clipboard()->AsText(), "Homepage");
        EXPECT_EQ(hb->OpenedAddresses().size(), 1u);  // a right click opens nothing
        link->SetURL("  ");
        hb->AdvanceClock(1000);
        hb->Click(over().x, over().y);
      });
  driver->Then(
      "the click with a blank address", [] { return true; },
      [this] {
        ASSERT_EQ(hb->OpenedAddresses().size(), 2u);
        EXPECT_EQ(hb->OpenedAddresses()[1], "Homepage");
        ClickCloseBox(Form2);
      });
  CloseMainAtTheEnd();
  driver->Run();
  ASSERT_TRUE(driver->Done()) << driver->Waiting();
}

TEST(DemoProgram, TheScriptedHeadlessRunPlaysTheSessionAndWritesItsFrames) {
  Application->Reset();
  const std::filesystem::path out =
      std::filesystem::path(testing::TempDir()) / "trevalo-demo-session";
  std::filesystem::remove_all(out);
  const std::string outArg = "--out=" + out.string();
  const char* argv[] = {"trevalo-demo", "--backend=headless", "--type=5", "--steps",
                        "20",           outArg.c_str(),       "--bogus"};
  EXPECT_EQ(RunDemo(7, const_cast<char**>(argv)), 0);
  ASSERT_NE(Form1, nullptr);
  EXPECT_EQ(Form1->Label1->Caption(), "5");  // clicked there on the arrows
  EXPECT_EQ(Form1->Label4->Caption(), "20");
  EXPECT_EQ(Form2->Trevalo1->Typ(), 5);
  EXPECT_EQ(Form2->Trevalo1->Steps(), 20);
  EXPECT_FALSE(Form1->Visible());
  EXPECT_TRUE(Application->ShownErrors().empty());

  for (const char* name : {"session.png", "last-frame.png", "form1.png", "form2.png"})
    EXPECT_TRUE(std::filesystem::is_regular_file(out / name)) << name;
  std::ifstream in(out / "session.png", std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(bytes.substr(1, 3), "PNG");
  EXPECT_NE(bytes.find("acTL"), std::string::npos);  // animated
  EXPECT_NE(bytes.find("fdAT"), std::string::npos);  // with more than one frame
  std::filesystem::remove_all(out);
  Application->Reset();
  Form1 = nullptr;
  Form2 = nullptr;
}
