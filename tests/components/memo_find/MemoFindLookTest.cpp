// The demo page: its occurrence selected, the question box open over it, and its sample files,
// which live in a temporary folder of the page's own and go with the page. Pictures go to
// build/look/memo_find_tests/.
#include <filesystem>

#include "MemoFindHost.h"
#include "components/memo_find/demo/MemoFindDemo.h"

namespace {

class MemoFindDemoTest : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    form = ShowForm(20, 20, 760, 580);
    page = Make<TPanel>(form, 0, 0, 720, 520);
    BuildMemoFindDemo(page);
    Pump();
    for (int i = 0; i < page->ComponentCount(); ++i)
      if (auto* m = dynamic_cast<TMemoFind*>(page->Components(i))) memo = m;
    ASSERT_NE(memo, nullptr);
  }
  void TearDown() override {
    SetMessageBoxHook(nullptr);
    HostTest::TearDown();
  }

  TButton* ButtonNamed(const AnsiString& Caption) {
    for (int i = 0; i < page->ControlCount(); ++i)
      if (auto* b = dynamic_cast<TButton*>(page->Controls(i)); b && b->Caption() == Caption)
        return b;
    ADD_FAILURE() << "no button " << Caption;
    return nullptr;
  }

  TForm* form = nullptr;
  TPanel* page = nullptr;
  TMemoFind* memo = nullptr;
};

TEST_F(MemoFindDemoTest, AnOccurrenceSelectedAndTheQuestionOpen) {
  EXPECT_EQ(memo->SelText(), "memo");
  SaveLook(page, "found");

  // Replace asks about the next occurrence first; the picture shows the box over the page,
  // then Yes answers it.
  const int next = memo->Text().find("memo", memo->SelStart() + 1);
  AnsiString asked;
  WhileModal([&] {
    asked = memo->SelText();
    SaveLook(page, "question");
    hb->TypeChar('y', backend::kAlt);
  });
  Click(ButtonNamed("Replace"), 20, 10);
  EXPECT_EQ(asked, "memo");
  EXPECT_EQ(memo->Text().substr(next, 4), "MEMO");
  EXPECT_EQ(memo->SelStart(), next + 4);
}

TEST_F(MemoFindDemoTest, SampleFilesInAFolderOfItsOwn) {
  ASSERT_EQ(memo->Files()->Count(), 2);
  const std::filesystem::path first(memo->Files()->Strings(0).c_str());
  const std::filesystem::path folder = first.parent_path();
  EXPECT_TRUE(std::filesystem::is_regular_file(first));
  EXPECT_EQ(first.filename(), "first.txt");
  EXPECT_EQ(folder.parent_path(), std::filesystem::temp_directory_path());
  EXPECT_EQ(folder.string().find(TREVALO_SOURCE_DIR), std::string::npos);

  // Find next runs on into the files.
  TButton* findNext = ButtonNamed("Find next");
  for (int i = 0; i < 20 && memo->CurrentFile().empty(); ++i) Click(findNext, 20, 10);
  EXPECT_EQ(memo->CurrentFile(), first.string());
  SaveLook(page, "walk");

  // Replace all without questions through the walk writes both files back.
  SetMessageBoxHook([](const AnsiString&, const AnsiString&, UINT) { return IDYES; });
  Click(ButtonNamed("Replace all"), 20, 10);
  TStringList second;
  second.LoadFromFile(memo->Files()->Strings(1));
  EXPECT_NE(second.Text().find("MEMO"), AnsiString::npos) << second.Text();

  delete page;
  EXPECT_FALSE(std::filesystem::exists(folder)) << "the folder goes with the page";
}

}  // namespace
