/*
 * Runs the modal dialog behind both opening and saving. Execute takes its answer from the
 * installed hook if there is one, otherwise from a TFileDialogForm shown by RunDialog, and fires
 * OnShow before and OnClose after either way. The form reads its settings from the dialog object
 * and writes nothing back; RunDialog copies the name and filter index out only after mrOk, so
 * cancelling the form leaves both as they were. Confirm tests the path built by CompleteName and
 * RunDialog stores the result of the same call, so the path checked is the path returned.
 */
#include "platform/stdctrls/TSaveDialog.h"

#include <fnmatch.h>

#include <algorithm>
#include <filesystem>

#include "platform/forms/Forms.h"
#include "platform/stdctrls/MessageBox.h"
#include "platform/stdctrls/TButton.h"
#include "platform/stdctrls/TCustomEdit.h"
#include "platform/stdctrls/TCustomListBox.h"
#include "platform/stdctrls/TLabel.h"

namespace {

// One hook serves all dialogs. As a local static it is built on first use, so it can be set even
// while other statics are still being initialised.
TFileDialogHook& Hook() {
  static TFileDialogHook hook;
  return hook;
}

// The min turns "not found" into the end of the string, and start then passes the size and ends
// the loop. Pieces are trimmed and blank ones dropped: "*.txt; *.md;" gives "*.txt" and "*.md".
std::vector<AnsiString> SplitMasks(const AnsiString& Masks) {
  std::vector<AnsiString> out;
  size_t start = 0;
  while (start <= Masks.size()) {
    const size_t end = std::min(Masks.find(';', start), Masks.size());
    const AnsiString m = Trim(Masks.substr(start, end - start));
    if (!m.empty()) out.push_back(m);
    start = end + 1;
  }
  return out;
}

// The regular files of a folder that match one of the masks, sorted.
std::vector<AnsiString> MatchingFiles(const AnsiString& Dir, const AnsiString& Masks) {
  std::vector<AnsiString> names;
  // With the error_code overloads a folder that cannot be opened gives an empty list instead of an
  // exception.
  std::error_code ec;
  const std::filesystem::path dir =
      Dir.empty() ? std::filesystem::path(".") : std::filesystem::path(Dir);
  for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    const AnsiString name = it->path().filename().string();
    // Case is ignored, so "*.txt" also finds "README.TXT".
    for (const AnsiString& m : SplitMasks(Masks))
      if (fnmatch(m.c_str(), name.c_str(), FNM_CASEFOLD) == 0) {
        names.push_back(name);
        // One match is enough; without the break a name that fits two masks would be listed twice.
        break;
      }
  }
  // The directory iterator promises no order of its own.
  std::sort(names.begin(), names.end());
  return names;
}

class TFileDialogForm : public TForm {
 public:
  explicit TFileDialogForm(TOpenDialog* Dialog) : TForm(nullptr), FDialog(Dialog) {
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    SetCaption(!Dialog->Title().empty() ? Dialog->Title()
               : Dialog->IsOpenDialog() ? "Open"
                                        : "Save As");
    SetColor(clBtnFace);
    // The insets are added so that the client area is 420 by 290, which Build's fixed positions
    // count on: the file list ends at x = 412 and the filter list at y = 282.
    const TRect ins = ClientInsets();
    SetBounds(0, 0, 420 + ins.Left + ins.Right, 290 + ins.Top + ins.Bottom);
    Build();
  }

  AnsiString ChosenName() const { return Trim(FName->Text()); }
  int ChosenFilter() const { return FTypes->ItemIndex() + 1; }

 private:
  template <class T>
  T* Add(int L, int T0, int W, int H) {
    auto* c = new T(this);
    c->SetParent(this);
    c->SetBounds(L, T0, W, H);
    return c;
  }

  void Build() {
    auto* where = Add<TLabel>(8, 8, 60, 16);
    where->SetCaption(FDialog->IsOpenDialog() ? "Look in:" : "Save in:");
    auto* folder = Add<TLabel>(72, 8, 330, 16);
    folder->SetAutoSize(false);
    // Otherwise an "&" in a folder name would be taken as an accelerator mark.
    folder->SetShowAccelChar(false);
    std::error_code ec;
    const auto dir = FDialog->InitialDir().empty() ? std::filesystem::current_path(ec)
                                                   : std::filesystem::path(FDialog->InitialDir());
    folder->SetCaption(dir.string());
    FFiles = Add<TListBox>(8, 30, 404, 150);
    FFiles->OnClick = [this](TObject*) {
      if (FFiles->ItemIndex() >= 0) FName->SetText(FFiles->Items()->Strings(FFiles->ItemIndex()));
    };
    // Confirm reads the name field, not the list, so this relies on OnClick having copied the
    // selected name there.
    FFiles->OnDblClick = [this](TObject*) { Confirm(); };
    auto* nameLabel = Add<TLabel>(8, 192, 80, 16);
    nameLabel->SetCaption("File &name:");
    FName = Add<TEdit>(96, 188, 230, 21);
    FName->SetText(FDialog->FileName());
    auto* typeLabel = Add<TLabel>(8, 222, 80, 16);
    typeLabel->SetCaption("Files of &type:");
    FTypes = Add<TListBox>(96, 218, 230, 64);
    for (const auto& [description, masks] : FDialog->FilterPairs())
      FTypes->Items()->Add(description + " (" + masks + ")");
    // Keeps the list from being empty, which the clamp below needs: its upper bound must not fall
    // under 0.
    if (FTypes->Items()->Count() == 0) FTypes->Items()->Add("All files (*)");
    // FilterIndex counts from 1 and rows from 0. An index out of range moves to the nearest row: 5
    // with three filters selects row 2, and ChosenFilter then reports 3.
    FTypes->SetItemIndex(std::clamp(FDialog->FilterIndex() - 1, 0, FTypes->Items()->Count() - 1));
    FTypes->OnClick = [this](TObject*) { FillFiles(); };
    auto* ok = Add<TButton>(336, 188, 75, 23);
    ok->SetCaption(FDialog->IsOpenDialog() ? "&Open" : "&Save");
    ok->SetDefault(true);
    ok->OnClick = [this](TObject*) { Confirm(); };
    auto* cancel = Add<TButton>(336, 218, 75, 23);
    cancel->SetCaption("Cancel");
    cancel->SetCancel(true);
    cancel->SetModalResult(mrCancel);
    OnShow = [this](TObject*) {
      if (FName->CanFocus()) FName->SetFocus();
    };
    // Comes last because it reads the row selected in FTypes and fills FFiles.
    FillFiles();
  }

  void FillFiles() {
    const auto pairs = FDialog->FilterPairs();
    const int i = FTypes->ItemIndex();
    // The fallback serves the "All files" row that Build adds when the filter has no pairs.
    const AnsiString masks = i >= 0 && i < static_cast<int>(pairs.size()) ? pairs[i].second : "*";
    FFiles->Items()->BeginUpdate();
    FFiles->Items()->Clear();
    for (const AnsiString& n : MatchingFiles(FDialog->InitialDir(), masks)) FFiles->Items()->Add(n);
    FFiles->Items()->EndUpdate();
  }

  // An empty name keeps the dialog open; so does a No to replacing or a missing file.
  void Confirm() {
    const AnsiString name = ChosenName();
    if (name.empty()) return;
    // The tests below need the completed path: with DefaultExt "txt", typing "notes" must ask
    // about "notes.txt".
    const AnsiString full = FDialog->CompleteName(name);
    const TOpenOptions o = FDialog->Options();
    if (FDialog->IsOpenDialog() && o.Contains(ofFileMustExist) && !FileExists(full)) {
      MessageBox(Handle(), full + "\r\nFile not found.", Caption(), MB_OK | MB_ICONWARNING);
      return;
    }
    if (!FDialog->IsOpenDialog() && o.Contains(ofOverwritePrompt) && FileExists(full) &&
        MessageBox(Handle(), full + " already exists.\r\nDo you want to replace it?", Caption(),
                   MB_YESNO | MB_ICONWARNING) != IDYES)
      return;
    SetModalResult(mrOk);
  }

  TOpenDialog* FDialog;
  TListBox* FFiles = nullptr;
  TEdit* FName = nullptr;
  TListBox* FTypes = nullptr;
};

}  // namespace

// The previous hook is moved out before the new one goes in, so a caller can keep it and put it
// back later.
TFileDialogHook SetFileDialogHook(TFileDialogHook NewHook) {
  TFileDialogHook old = std::move(Hook());
  Hook() = std::move(NewHook);
  return old;
}

TOpenDialog::TOpenDialog(TComponent* AOwner) : TComponent(AOwner) {}

// CompleteName adds the dot itself; keeping one here would give "notes..txt".
void TOpenDialog::SetDefaultExt(const AnsiString& Value) {
  FDefaultExt = !Value.empty() && Value[0] == '.' ? Value.substr(1) : Value;
}

std::vector<std::pair<AnsiString, AnsiString>> TOpenDialog::FilterPairs() const {
  std::vector<std::pair<AnsiString, AnsiString>> pairs;
  std::vector<AnsiString> parts;
  size_t start = 0;
  // An empty filter must give no parts at all, since a single empty part would become a pair with
  // a blank description.
  while (start <= FFilter.size() && !FFilter.empty()) {
    const size_t end = std::min(FFilter.find('|', start), FFilter.size());
    parts.push_back(FFilter.substr(start, end - start));
    start = end + 1;
  }
  // Parts alternate between description and masks: "Text|*.txt|All" gives {Text, *.txt} here, and
  // the odd "All" is paired below.
  for (size_t i = 0; i + 1 < parts.size(); i += 2) pairs.push_back({parts[i], parts[i + 1]});
  // A description without its mask stands for every file.
  if (parts.size() % 2 == 1) pairs.push_back({parts.back(), "*"});
  return pairs;
}

// With InitialDir "/docs" and DefaultExt "txt", "notes" becomes "/docs/notes.txt", while
// "/tmp/a.md" stays as it is. Whatever follows the last dot counts as an extension, so "report.v2"
// gets none added.
AnsiString TOpenDialog::CompleteName(const AnsiString& Name) const {
  std::filesystem::path p(Name);
  if (!FDefaultExt.empty() && !p.has_extension()) p += "." + FDefaultExt;
  if (p.is_relative() && !FInitialDir.empty()) p = std::filesystem::path(FInitialDir) / p;
  return p.string();
}

bool TOpenDialog::RunDialog() {
  TFileDialogForm form(this);
  const bool ok = form.ShowModal() == mrOk;
  if (!ok) return false;
  FFileName = CompleteName(form.ChosenName());
  FFilterIndex = form.ChosenFilter();
  return true;
}

bool TOpenDialog::Execute() {
  if (OnShow) OnShow(this);
  bool ok = false;
  if (Hook()) {
    ok = Hook()(this);
    if (ok) {
      // A blank name turns the hook's yes into a no, the same rule that Confirm applies to the
      // form.
      ok = !Trim(FFileName).empty();
      if (ok) FFileName = CompleteName(Trim(FFileName));
    }
  } else {
    ok = RunDialog();
  }
  if (OnClose) OnClose(this);
  return ok;
}
