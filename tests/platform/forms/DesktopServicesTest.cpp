// The desktop services on the headless backend: clipboard text and the opener.
#include "tests/support/TestHost.h"

using DesktopServicesTest = HostTest;

TEST_F(DesktopServicesTest, ClipboardTextAndTheOpenerGoThroughTheBackend) {
  // The byte above ASCII checks that the text reaches the backend unchanged.
  Clipboard()->SetAsText("copied \xE9");
  EXPECT_EQ(hb->GetClipboardText(), "copied \xE9");
  hb->SetClipboardText("from outside");
  EXPECT_EQ(Clipboard()->AsText(), "from outside");

  // A null verb and empty parameters are accepted; another verb, real parameters or an empty file
  // name is refused.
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
  std::vector<std::string> observed;
  // The previous observer is kept to be put back at the end, because this lambda refers to a local
  // vector.
  TShellOpenObserver before =
      SetShellOpenObserver([&](const AnsiString& Target) { observed.push_back(Target); });
  for (const Case& c : cases) {
    HINSTANCE r = ShellExecute(nullptr, c.verb, c.file, c.params, nullptr, SW_SHOWNORMAL);
    // ShellExecute reports success with a value above 32.
    EXPECT_EQ(r > 32, c.opened) << c.file;
    // Expected exactly as passed in, so the spaces around the address must survive.
    if (c.opened) expected.push_back(c.file);
  }
  EXPECT_EQ(hb->OpenedAddresses(), expected);
  // The observer hears what was handed on, and nothing that was refused.
  EXPECT_EQ(observed, expected);
  // Restores the earlier observer; the one returned must be the lambda set above, hence not null.
  EXPECT_FALSE(SetShellOpenObserver(std::move(before)) == nullptr);
}
