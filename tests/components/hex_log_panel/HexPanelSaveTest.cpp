// Saving the log through the save button, and the panel in a form description.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "HexPanelHost.h"

namespace {

namespace fs = std::filesystem;

// Opened as binary so that line ends and zero bytes are compared exactly as they were written. A
// file that cannot be opened reads as an empty string.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Gives each test a fresh folder, a panel with two entries and a hook that answers the save dialog
// in place of a user.
class HexPanelSave : public HexPanelTest {
 protected:
  void SetUp() override {
    HexPanelTest::SetUp();
    // The process id keeps test programs running at the same time out of each other's folder; a
    // leftover folder of the same name is removed before use.
    dir = fs::path(testing::TempDir()) / ("hex_panel_save_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // Records what the dialog was set up with, then plays the user: an empty answer cancels, while
    // a path is chosen and confirmed.
    SetFileDialogHook([this](TOpenDialog* dialog) {
      ++dialogs;
      defaultExt = dialog->DefaultExt();
      filter = dialog->Filter();
      if (answer.empty()) return false;
      dialog->SetFileName(answer);
      return true;
    });
    // The zero byte in the middle is why Add gets an explicit length here; taken as a C string the
    // data would end after "ab".
    const char bytes[] = {'a', 'b', 0, 'c'};
    panel->Add("P1", bytes, 4);
    panel->Add("P2", "x");
  }
  void TearDown() override {
    // The hook captures this fixture, so it must be gone before the fixture is.
    SetFileDialogHook(nullptr);
    ::chmod(dir.c_str(), 0755);
    // Depends on the mode being restored just before: entries of a folder left read-only by a test
    // could not be removed.
    fs::remove_all(dir);
    HexPanelTest::TearDown();
  }

  fs::path dir;
  // The path the dialog hook hands back; while empty, the dialog counts as cancelled.
  AnsiString answer;
  int dialogs = 0;
  AnsiString defaultExt, filter;
};

TEST_F(HexPanelSave, WritesTheShownLinesInEachView) {
  // The data starts after 20 prefix columns and one separating space, 21 in all; a two-letter
  // prefix leaves 19 spaces.
  const AnsiString field = AnsiString(19, ' ');
  answer = (dir / "text.txt").string();
  Click(panel->ButtonSave(), 5, 5);
  EXPECT_EQ(dialogs, 1);
  EXPECT_EQ(defaultExt, "txt");
  EXPECT_EQ(filter, "Textfile|*.txt");
  // P2 was added last and stands first because entries go to the top by default. The zero byte is
  // written as a space, and each line ends in CR LF.
  EXPECT_EQ(ReadFile(answer), "P2" + field + "x\r\nP1" + field + "ab c\r\n");
  Click(panel->BHex(), 5, 5);
  answer = (dir / "hex.txt").string();
  Click(panel->ButtonSave(), 5, 5);
  // Each byte becomes two digits and a space, so the lines end in a space before CR LF.
  EXPECT_EQ(ReadFile(answer), "P2" + field + "78 \r\nP1" + field + "61 62 00 63 \r\n");
  // Saving again replaces the file.
  panel->Clear();
  panel->Add("P3", "y");
  Click(panel->ButtonSave(), 5, 5);
  // The new content is shorter than the old, so any remainder of the earlier file would show up
  // here.
  EXPECT_EQ(ReadFile(answer), "P3" + field + "79 \r\n");
  // Eight is the number of child components the panel is constructed with; a dialog still owned by
  // it would make nine.
  EXPECT_EQ(panel->ComponentCount(), 8) << "the dialog is freed";
}

TEST_F(HexPanelSave, CancelWritesNothing) {
  // No answer was set, so the hook returns false as a cancelled dialog does.
  Click(panel->ButtonSave(), 5, 5);
  EXPECT_EQ(dialogs, 1);
  EXPECT_TRUE(fs::is_empty(dir));
  EXPECT_EQ(panel->ComponentCount(), 8);
}

// Runs Check as a user who cannot write to a read-only folder: directly, or in a child process
// that gives up root (for whom no folder is read-only). True when Check returned true.
bool AsUnprivileged(const std::function<bool()>& Check) {
  if (::geteuid() != 0) return Check();
  const pid_t child = ::fork();
  if (child == 0) {
    // The group has to go first: once setuid has given up root, the process may no longer change
    // its group. The child leaves through _exit, so it never returns into the test runner.
    const bool dropped = ::setgid(65534) == 0 && ::setuid(65534) == 0;
    ::_exit(dropped && Check() ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  // A child ended by a signal has no exit code and counts as false.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST_F(HexPanelSave, FailedSaveNamesTheFileAndKeepsTheOldOne) {
  const fs::path target = dir / "log.txt";
  { std::ofstream(target) << "old"; }
  ::chmod(target.c_str(), 0644);
  ::chmod(dir.c_str(), 0555);
  answer = target.string();
  const auto lines = panel->RawLines();
  const int components = panel->ComponentCount();
  std::string message;
  // Check may run in a child process, where a failed expectation would not reach this one. All its
  // conditions are therefore folded into the returned bool, including that the dialog was freed.
  const bool raised = AsUnprivileged([&] {
    try {
      // The handler is called directly so that its exception arrives at the catch below.
      panel->SpeedButtonSaveOnClick(panel->ButtonSave());
    } catch (const EFCreateError& e) {
      // Only a bool comes back from the check, so the message is printed for whoever has to look
      // into a failure.
      std::fprintf(stderr, "%s\n", e.Message().c_str());
      return e.Message().find(answer) != AnsiString::npos &&
             e.Message().find("ermission") != AnsiString::npos &&
             panel->ComponentCount() == components;
    }
    return false;
  });
  EXPECT_TRUE(raised) << "EFCreateError naming the file and the reason";
  EXPECT_EQ(ReadFile(target), "old");
  // The single entry is log.txt itself.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1)
      << "no temporary file stays";
  EXPECT_EQ(panel->RawLines(), lines);
  EXPECT_EQ(panel->ComponentCount(), components);
}

TEST_F(HexPanelSave, FailedSaveOverAFolder) {
  // A folder at the target path makes the save fail for root too, so no child process is needed
  // here.
  fs::create_directories(dir / "folder.txt");
  answer = (dir / "folder.txt").string();
  EXPECT_THROW_CONTAINING(panel->SpeedButtonSaveOnClick(panel->ButtonSave()), EFCreateError,
                          answer);
  EXPECT_TRUE(fs::is_directory(dir / "folder.txt"));
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
  EXPECT_EQ(panel->ComponentCount(), 8);
}

// The published properties and the two buttons as nested objects go through a description.
// The log publishes its own properties and Align after them, besides what every control has
// (bounds, cursor, hint); nothing of the panel it is built on.
TEST_F(HexPanelTest, PublishedTableAndDefaults) {
  // The class table can be looked up by name only after registration.
  RegisterHexPanelClasses();
  const TClassInfo* info = FindClassInfo("THexPanel");
  ASSERT_NE(info, nullptr);
  std::vector<AnsiString> names;
  for (const TPropInfo* p : PublishedProperties(*info)) names.push_back(p->Name);
  // Comparing whole vectors pins the order of the names as well as the set.
  EXPECT_EQ(names,
            (std::vector<AnsiString>{"Tag", "Left", "Top", "Width", "Height", "Cursor", "Hint",
                                     "HelpContext", "MaxChars", "PrefixWidth", "AddAtTop",
                                     "MaxLines", "ButtonSave", "ButtonClear", "Align"}));
  struct Default {
    const char* Name;
    std::int64_t Value;
  } defaults[] = {{"MaxChars", 100},
                  {"PrefixWidth", 20},
                  {"AddAtTop", 1},
                  {"MaxLines", 1000},
                  {"Align", alNone}};
  for (const Default& d : defaults) {
    // Boolean and enumeration defaults are held as integers like the others, hence 1 for AddAtTop
    // and alNone for Align.
    const TPropInfo* p = FindPublishedProperty(*info, d.Name);
    ASSERT_TRUE(p != nullptr && p->Default.has_value()) << d.Name;
    EXPECT_EQ(std::get<std::int64_t>(*p->Default), d.Value) << d.Name;
  }
  // A default panel writes its bounds and its two buttons, no caption, colour or tab place.
  panel->SetName("HexPanel1");
  const AnsiString text = RoundTrip(form).Text;
  // Starts at the panel's own object, so that the form's properties before it cannot match the
  // names searched below.
  const AnsiString own = text.substr(text.find("object HexPanel1"));
  for (const char* absent : {"Caption", "ParentColor", "TabOrder", "MaxChars", "Align"})
    EXPECT_EQ(own.find(AnsiString("\n    ") + absent + " "), AnsiString::npos) << absent << own;
}

TEST_F(HexPanelTest, DescriptionRoundTrip) {
  RegisterHexPanelClasses();
  form->SetName("Form1");
  panel->SetName("HexPanel1");
  // 160 + 10 is exactly 170, the total to which setting a prefix width cuts MaxChars back, so 160
  // must survive on both sides of the trip.
  panel->SetPrefixWidth(10);
  panel->SetMaxChars(160);
  panel->SetAddAtTop(false);
  panel->SetMaxLines(50);
  panel->ButtonSave()->SetHint("Write the log");
  panel->ButtonClear()->SetHint("Forget it all");
  const DescriptionRoundTrip trip = RoundTrip(form);
  const AnsiString& text = trip.Text;
  for (const char* expected :
       {"MaxChars = 160", "PrefixWidth = 10", "AddAtTop = False", "MaxLines = 50",
        "ButtonSave.Hint = 'Write the log'", "ButtonSave.Glyph.Data = {",
        "ButtonClear.Hint = 'Forget it all'", "ButtonClear.Glyph.Data = {"})
    EXPECT_NE(text.find(expected), AnsiString::npos) << expected << "\n" << text;
  // The children are the panel's own: no object of them is written.
  EXPECT_EQ(text.find("TListBox"), AnsiString::npos) << text;

  // Null if the name is not found or belongs to another class.
  auto* copy = dynamic_cast<THexPanel*>(trip.Copy->FindComponent("HexPanel1"));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->MaxChars(), 160);
  EXPECT_EQ(copy->PrefixWidth(), 10);
  EXPECT_FALSE(copy->AddAtTop());
  EXPECT_EQ(copy->MaxLines(), 50);
  EXPECT_EQ(copy->ButtonSave()->Hint(), "Write the log");
  EXPECT_EQ(copy->ButtonClear()->Hint(), "Forget it all");
  EXPECT_EQ(copy->ButtonSave()->Glyph()->Width(), 16);
  // The bar must follow a value that came from a description, not only one set in code.
  EXPECT_EQ(copy->ScrollBarSigns()->Position(), 160);
  // Writing the copy again gives the same text, so nothing written was lost or altered by reading.
  EXPECT_EQ(trip.CopyText, text);
}

}  // namespace
