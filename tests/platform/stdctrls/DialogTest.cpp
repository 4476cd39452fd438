// The modal dialogs: MessageBox and TSaveDialog answered through their hooks and, once each,
// through the real dialog with injected input.
#include <filesystem>

#include "platform/stdctrls/StdCtrls.h"
#include "tests/support/TestHost.h"

namespace {

class DialogTest : public ControlTest {
 protected:
  void TearDown() override {
    // The hooks are set through free functions and would outlast the test, while the lambdas may
    // refer to its local variables, so both are removed here.
    SetMessageBoxHook(nullptr);
    SetFileDialogHook(nullptr);
    ControlTest::TearDown();
  }
};

TEST_F(DialogTest, MessageBoxHookAnswers) {
  std::vector<std::string> asked;
  SetMessageBoxHook([&](const AnsiString& text, const AnsiString& caption, UINT type) {
    asked.push_back(text + "|" + caption);
    // The type packs the button set and the icon into separate bit fields; the masks take them
    // apart.
    EXPECT_EQ(type & MB_ICONMASK, MB_ICONQUESTION);
    // The answer depends on the button set, so the two calls below also show that the type reaches
    // the hook unchanged.
    return (type & MB_TYPEMASK) == MB_YESNOCANCEL ? IDCANCEL : IDYES;
  });
  EXPECT_EQ(MessageBox(GetActiveWindow(), "Replace ?", "Replace", MB_YESNO | MB_ICONQUESTION),
            IDYES);
  EXPECT_EQ(MessageBox(nullptr, "Replace ?", "Replace", MB_YESNOCANCEL | MB_ICONQUESTION),
            IDCANCEL);
  EXPECT_EQ(asked, (std::vector<std::string>{"Replace ?|Replace", "Replace ?|Replace"}));
  EXPECT_EQ(GetActiveWindow(), form->Handle());
}

TEST_F(DialogTest, RealMessageBoxTakesKeysAndButtons) {
  // The default button (No with MB_DEFBUTTON2) answers Enter.
  WhileModal([this] {
    hb->KeyDown(VK_RETURN);
    hb->KeyUp(VK_RETURN);
  });
  // The call blocks until the box is answered, so the keys are arranged beforehand. Yes is the
  // first button, so IDNO shows that Enter follows MB_DEFBUTTON2.
  EXPECT_EQ(MessageBox(form->Handle(), "Replace ?", "Replace",
                       MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2),
            IDNO);
  // Escape is Cancel in a box with a Cancel button.
  WhileModal([this] { hb->KeyDown(VK_ESCAPE); });
  EXPECT_EQ(MessageBox(form->Handle(), "Go on?", "Question", MB_YESNOCANCEL | MB_ICONQUESTION),
            IDCANCEL);
  // The accelerator of Yes.
  WhileModal([this] { hb->TypeChar('y', backend::kAlt); });
  EXPECT_EQ(MessageBox(form->Handle(), "Go on?", "Question", MB_YESNO), IDYES);
  // The box is gone and the form active again.
  EXPECT_EQ(GetActiveWindow(), form->Handle());
}

TEST_F(DialogTest, SaveDialogHookAndDefaultExtension) {
  TSaveDialog dialog(form);
  dialog.SetDefaultExt("txt");
  dialog.SetFilter("Textfile|*.txt");
  // A description and its pattern, parted by a bar, make one pair.
  EXPECT_EQ(dialog.FilterPairs().size(), 1u);
  SetFileDialogHook([](TOpenDialog* d) {
    d->SetFileName("log");
    return true;
  });
  EXPECT_TRUE(dialog.Execute());
  // The hook gives a name without an extension, so Execute adds the default one. The "notes.md"
  // below already has its own and stays as it is.
  EXPECT_EQ(dialog.FileName(), "log.txt");
  SetFileDialogHook([](TOpenDialog* d) {
    d->SetFileName("notes.md");
    return true;
  });
  EXPECT_TRUE(dialog.Execute());
  EXPECT_EQ(dialog.FileName(), "notes.md");
  SetFileDialogHook([](TOpenDialog*) { return false; });
  // A hook that returns false stands for a cancelled dialog.
  EXPECT_FALSE(dialog.Execute());
}

TEST_F(DialogTest, RealSaveDialogTypedName) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "stdctrls-dialog";
  // The folder must exist before the dialog is told to start in it.
  std::filesystem::create_directories(dir);
  TSaveDialog dialog(form);
  dialog.SetDefaultExt("txt");
  dialog.SetFilter("Textfile|*.txt|All|*.*");
  dialog.SetInitialDir(dir.string());
  WhileModal([this] {
    hb->TypeText("saved");
    hb->KeyDown(VK_RETURN);
  });
  EXPECT_TRUE(dialog.Execute());
  // The full name is put together from the initial folder, the typed "saved" and the default
  // extension.
  EXPECT_EQ(dialog.FileName(), (dir / "saved.txt").string());
  WhileModal([this] { hb->KeyDown(VK_ESCAPE); });
  EXPECT_FALSE(dialog.Execute());
  std::filesystem::remove_all(dir);
}

}  // namespace
