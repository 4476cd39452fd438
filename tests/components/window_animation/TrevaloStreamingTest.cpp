// Typ and Steps in form descriptions: what is written, and reading through the writers.
#include "components/window_animation/Trevalo.h"
#include "platform/forms/FormsRegistration.h"
#include "platform/streaming/Streaming.h"
#include "tests/support/TestHost.h"

namespace {

class TrevaloStreaming : public HostTest {
 protected:
  // RegisterTrevaloClasses has to run before a description is read: the reader gets only the class
  // name TTrevalo from the text and must create the object from it.
  void SetUp() override {
    HostTest::SetUp();
    RegisterFormsClasses();
    RegisterTrevaloClasses();
    FForm = new TForm(Application);
    FForm->SetName("Form2");
  }
  TForm* FForm = nullptr;
};

}  // namespace

TEST_F(TrevaloStreaming, TypIsAlwaysWrittenAndStepsOnlyWhenNotDefault) {
  TTrevalo* t = new TTrevalo(FForm);
  t->SetName("Trevalo1");
  AnsiString text = WriteComponentDescription(FForm, "TForm");
  EXPECT_NE(text.find("object Trevalo1: TTrevalo"), AnsiString::npos) << text;
  EXPECT_NE(text.find("Typ = 0"), AnsiString::npos) << text;
  // A new component has Typ 0 and Steps 100. The 0 is written all the same, while 100 is the
  // default and leaves no Steps line.
  EXPECT_EQ(text.find("Steps"), AnsiString::npos) << text;
  t->SetTyp(17);
  t->SetSteps(60);
  text = WriteComponentDescription(FForm, "TForm");
  EXPECT_NE(text.find("Typ = 17"), AnsiString::npos) << text;
  EXPECT_NE(text.find("Steps = 60"), AnsiString::npos) << text;
}

TEST_F(TrevaloStreaming, ReadValuesGoThroughTheWriters) {
  ReadComponentDescription(FForm,
                           "object Form2: TForm\n"
                           "  object Trevalo1: TTrevalo\n"
                           "    Typ = 55\n"
                           "    Steps = 3\n"
                           "  end\n"
                           "end\n",
                           "TEST", "TForm");
  auto* t = dynamic_cast<TTrevalo*>(FForm->FindComponent("Trevalo1"));
  ASSERT_NE(t, nullptr);
  // Typ runs from 0 to 54, so 55 becomes 0; Steps is held between 5 and 200, so 3 becomes 5.
  // Values stored past SetTyp and SetSteps would come back as 55 and 3.
  EXPECT_EQ(t->Typ(), 0);
  EXPECT_EQ(t->Steps(), 5);
}
