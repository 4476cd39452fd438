// The window animation's gallery page: a button per growth group with the group's types, the
// steps up-down, and a press that opens a sample window of the group's next type, which goes
// again through its close animation.
#include "components/window_animation/demo/TrevaloDemo.h"
#include "platform/stdctrls/StdCtrls.h"
#include "tests/support/TestHost.h"

namespace {

class TrevaloDemoPage : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    TForm* f = NewForm(20, 20, 760, 580, "Window animation");
    page = new TPanel(f);
    page->SetParent(f);
    page->SetBounds(10, 10, 720, 520);
    BuildTrevaloDemo(page);
    f->Show();
    Pump();
  }

  template <class T>
  std::vector<T*> Controls() const {
    std::vector<T*> found;
    for (int i = 0; i < page->ControlCount(); ++i)
      if (auto* c = dynamic_cast<T*>(page->Controls(i))) found.push_back(c);
    return found;
  }
  std::vector<TForm*> Samples() const {
    std::vector<TForm*> found;
    for (int i = 0; i < page->ComponentCount(); ++i)
      if (auto* f = dynamic_cast<TForm*>(page->Components(i)); f != nullptr && f->Visible())
        found.push_back(f);
    return found;
  }

  TPanel* page = nullptr;
};

TEST_F(TrevaloDemoPage, AButtonPerGroupWithItsTypesAndTheSteps) {
  std::vector<AnsiString> captions;
  for (TButton* b : Controls<TButton>()) captions.push_back(b->Caption());
  const std::vector<AnsiString> groups{"A: 1-6, 21, 25, 29-40",
                                       "B: 7-11, 24, 41-50",
                                       "C: 12-17, 51-54",
                                       "D: 18-20, 28",
                                       "E: 22, 23",
                                       "F: 26, 27",
                                       "Random (0)"};
  EXPECT_EQ(captions, groups);
  const std::vector<TUpDown*> steps = Controls<TUpDown>();
  ASSERT_EQ(steps.size(), 1u);
  EXPECT_EQ(steps[0]->Min(), 5);
  EXPECT_EQ(steps[0]->Max(), 200);
  EXPECT_EQ(steps[0]->Increment(), 5);
  EXPECT_EQ(steps[0]->Position(), 60);
}

TEST_F(TrevaloDemoPage, APressOpensTheGroupsNextTypeAndCloseRunsItsAnimation) {
  TButton* groupC = Controls<TButton>().at(2);
  Click(groupC, 20, 10);
  std::vector<TForm*> samples = Samples();
  ASSERT_EQ(samples.size(), 1u);
  EXPECT_EQ(samples[0]->Caption(), "Type 12, group C");
  EXPECT_EQ(samples[0]->Width(), 400);
  EXPECT_EQ(samples[0]->Height(), 260);
  RunFor(1000);
  EXPECT_GT(TrevaloDemoSampleFrame(samples[0]), 0);

  Click(groupC, 20, 10);  // the next type of the group, in a second window
  samples = Samples();
  ASSERT_EQ(samples.size(), 2u);
  EXPECT_EQ(samples[1]->Caption(), "Type 13, group C");
  RunFor(1000);

  samples[0]->Close();  // returns once the close animation has run
  EXPECT_EQ(Samples(), std::vector<TForm*>{samples[1]});
}

}  // namespace
