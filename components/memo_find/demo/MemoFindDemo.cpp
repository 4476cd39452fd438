/*
 * Builds a page around one TMemoFind, with edits for the texts, toggles for the options and a
 * button for each action. A click copies the edits and toggles into the memo, makes one DoNext
 * call and turns its result into the status text. The walk runs over two sample files in a
 * temporary folder that a component owned by the page creates and later removes; without them the
 * page still searches the memo's own text. The memo's events report the walk in a label.
 */
#include "components/memo_find/demo/MemoFindDemo.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "components/memo_find/MemoFind.h"
#include "platform/stdctrls/TLabel.h"

namespace {

const char* const SampleText[] = {
    "This memo finds and replaces a search text in its own lines, downward or upward.",
    "Type a search text above, then press Find next: the next memo occurrence is selected.",
    "Match case tells Memo from memo; whole words passes over memorandum and memos,",
    "but finds memo next to digits, underscores or punctuation: memo_1, (memo), 2memo.",
    "",
    "When the memo holds no further occurrence, Find next goes on in the files below: the",
    "first sample file is loaded into the memo, then the second one. A replace walk offers",
    "each file it leaves for saving; Replace all asks before each replacement while Ask",
    "first is down (Yes, No or Cancel).",
};

const char* const FirstFile[] = {
    "first.txt: a sample file of the walk.",
    "A memo line in the first file, and another memo here.",
};

// One occurrence of "memo" here and two in the first file: going down, the third hit after the
// walk starts is this one, and the next Find next fails.
const char* const SecondFile[] = {
    "second.txt: the last file of the walk.",
    "The walk ends with this memo.",
};

template <size_t N>
void FillLines(TStrings* Lines, const char* const (&Text)[N]) {
  Lines->BeginUpdate();
  Lines->Clear();
  for (const char* line : Text) Lines->Add(line);
  Lines->EndUpdate();
}

// A fresh folder of the page's own in the system's temporary folder, for the sample files of
// the walk. The folder is made new and private (never an existing one), and the files the page
// wrote there go with it when the page is freed.
class TSampleFolder : public TComponent {
 public:
  explicit TSampleFolder(TComponent* AOwner) : TComponent(AOwner) {
    // The overload with an error code does not throw; on failure the folder goes under /tmp.
    std::error_code ec;
    const std::filesystem::path tmp = std::filesystem::temp_directory_path(ec);
    std::string pattern = (ec ? std::filesystem::path("/tmp") : tmp) / "trevalo-memo-find-XXXXXX";
    // mkdtemp replaces the six X characters in place, so it needs a writable buffer, and pattern
    // holds the real name afterwards. On failure FFolder stays empty, which makes Made false and
    // leaves the destructor nothing to remove.
    if (::mkdtemp(pattern.data()) == nullptr) {
      FError = std::strerror(errno);
      return;
    }
    FFolder = pattern;
  }
  ~TSampleFolder() override {
    // Files go first, since rmdir removes only an empty folder.
    for (const AnsiString& path : FWritten) ::unlink(path.c_str());
    if (!FFolder.empty()) ::rmdir(FFolder.c_str());
  }

  bool Made() const { return !FFolder.empty(); }
  const AnsiString& Error() const { return FError; }
  const AnsiString& Folder() const { return FFolder; }

  // Writes the lines as the file Name of the folder; returns its path.
  template <size_t N>
  AnsiString Write(const AnsiString& Name, const char* const (&Text)[N]) {
    const AnsiString path = FFolder + "/" + Name;
    TStringList lines;
    FillLines(&lines, Text);
    // Noted before saving, so that a file left by a save that fails halfway is removed too.
    FWritten.push_back(path);
    lines.SaveToFile(path);
    return path;
  }

 private:
  AnsiString FFolder;
  AnsiString FError;
  std::vector<AnsiString> FWritten;
};

template <class T>
T* Add(TWinControl* Page, int Left, int Top, int Width, int Height) {
  auto* c = new T(Page);
  c->SetParent(Page);
  c->SetBounds(Left, Top, Width, Height);
  return c;
}

// A button that stays down after a click and comes up with the next one.
TSpeedButton* AddToggle(TWinControl* Page, int Left, int Group, const AnsiString& Caption) {
  // Each toggle gets a group number of its own, because speed buttons sharing a group release one
  // another; AllowAllUp lets the single button of a group come up again.
  auto* toggle = Add<TSpeedButton>(Page, Left, 44, 104, 25);
  toggle->SetGroupIndex(Group);
  toggle->SetAllowAllUp(true);
  toggle->SetCaption(Caption);
  return toggle;
}

AnsiString FileNameOf(const AnsiString& Path) {
  // "/tmp/x/first.txt" gives "first.txt"; a name without a slash comes back whole.
  const size_t slash = Path.rfind('/');
  return slash == AnsiString::npos ? Path : Path.substr(slash + 1);
}

}  // namespace

void BuildMemoFindDemo(TWinControl* Page) {
  NewLabel(Page, 10, 14, "Find what:");
  auto* findEdit = Add<TEdit>(Page, 90, 10, 230, 25);
  findEdit->SetText("memo");
  NewLabel(Page, 340, 14, "Replace with:");
  auto* replaceEdit = Add<TEdit>(Page, 440, 10, 270, 25);
  replaceEdit->SetText("MEMO");

  TSpeedButton* matchCase = AddToggle(Page, 10, 1, "Match case");
  TSpeedButton* wholeWords = AddToggle(Page, 120, 2, "Whole words");
  TSpeedButton* upward = AddToggle(Page, 230, 3, "Upward");
  TSpeedButton* askFirst = AddToggle(Page, 340, 4, "Ask first");
  askFirst->SetDown(true);

  auto* findButton = Add<TButton>(Page, 10, 80, 104, 25);
  findButton->SetCaption("Find next");
  auto* replaceButton = Add<TButton>(Page, 120, 80, 104, 25);
  replaceButton->SetCaption("Replace");
  auto* replaceAllButton = Add<TButton>(Page, 230, 80, 104, 25);
  replaceAllButton->SetCaption("Replace all");
  TLabel* status = NewLabel(Page, 350, 85, "");

  auto* memo = Add<TMemoFind>(Page, 10, 115, 700, 335);
  memo->SetScrollBars(ssBoth);
  memo->SetHideSelection(false);  // the found occurrence shows while the buttons have the focus
  FillLines(memo->Lines(), SampleText);

  TLabel* filesLabel = NewLabel(Page, 10, 460, "");
  TLabel* walkLabel = NewLabel(Page, 10, 480, "Walk: the memo's own text");
  auto* folder = new TSampleFolder(Page);
  if (!folder->Made()) {
    filesLabel->SetCaption("No sample files: " + folder->Error());
  } else {
    try {
      TStringList names;
      names.Add(folder->Write("first.txt", FirstFile));
      names.Add(folder->Write("second.txt", SecondFile));
      // Reached only when both files were written: an EFCreateError skips it, and the memo's list
      // stays empty. SetFiles copies the names, so the local list may go.
      memo->SetFiles(&names);
      // The folder's name is new on every run, so it shows as the hint only: the page itself
      // looks the same every time.
      filesLabel->SetCaption(
          "Files: first.txt, second.txt in a temporary folder of the page's own");
      filesLabel->SetHint(folder->Folder());
      filesLabel->SetShowHint(true);
    } catch (const EFCreateError& e) {
      filesLabel->SetCaption("No sample files: " + e.Message());
    }
  }

  memo->OnChangeFile = [walkLabel](TObject*, const AnsiString Filename, bool IsLastFile) {
    walkLabel->SetCaption("Walk: " + FileNameOf(Filename) + " loaded" +
                          (IsLastFile ? ", the last file" : ""));
  };
  // The flag is left at true, so the memo writes the file as soon as this returns.
  memo->OnSave = [walkLabel](TObject*, const AnsiString Filename, bool&) {
    walkLabel->SetCaption("Walk: " + FileNameOf(Filename) + " written back");
  };

  // Copies the control pointers, not their states, so each call reads the toggles afresh. With
  // only Match case down, frFindNext gives frFindNext, frDown and frMatchCase.
  const auto options = [=](TFindOption Action) {
    TFindOptions o;
    o << Action;
    if (!upward->Down()) o << frDown;
    if (matchCase->Down()) o << frMatchCase;
    if (wholeWords->Down()) o << frWholeWord;
    return o;
  };
  // The edits and toggles as they stand, then one DoNext.
  const auto run = [=](TFindOption Action) {
    // These setters leave the caret and the walk alone, so a text edited between clicks is
    // searched from where the last search stopped.
    memo->SetTextFind(findEdit->Text());
    memo->SetTextReplace(replaceEdit->Text());
    memo->SetConfirmReplace(askFirst->Down());
    return memo->DoNext(options(Action));
  };
  const auto found = [=] { return "Found at " + IntToStr(memo->SelStart()); };
  findButton->OnClick = [=](TObject*) {
    status->SetCaption(run(frFindNext) ? found() : AnsiString("No further occurrence"));
  };
  // Going down, a selected occurrence is passed over: with the one at 5 selected, the search
  // starts at 6.
  replaceButton->OnClick = [=](TObject*) {
    status->SetCaption(run(frReplace) ? "Replaced" : "Nothing more to replace");
  };
  // Starts again from one end of the walk. After a Cancel the result is still true if an earlier
  // step was done.
  replaceAllButton->OnClick = [=](TObject*) {
    status->SetCaption(run(frReplaceAll) ? "Replaced through the walk" : "Nothing replaced");
  };

  memo->SetTextFind(findEdit->Text());
  // FindFirst ignores the action flag and reads only direction, case and whole words. It selects
  // the "memo" of "This memo", so the page opens with "Found at 5".
  memo->FindFirst(options(frFindNext));
  status->SetCaption(found());
}
