#include "components/memo_find/MemoFind.h"

#include "components/memo_find/TextOccurrences.h"
#include "platform/forms/Forms.h"
#include "platform/streaming/Published.h"

namespace {

// Where an upward walk puts the caret in a file it loads: past any end, so the memo clamps it
// to the end of its text.
constexpr int kPastTheEnd = 1000000;

TTextOccurrences OccurrencesOf(const AnsiString& TextFind, TFindOptions Options) {
  return TTextOccurrences(TextFind, Options.Contains(frMatchCase), Options.Contains(frWholeWord));
}

}  // namespace

TMemoFind::TMemoFind(TComponent* AOwner)
    : TCustomMemo(AOwner), FFiles(std::make_unique<TStringList>()) {
  FFiles->OnChange = [this](TObject* Sender) { FileChange(Sender); };
  SetWordWrap(false);
}

TMemoFind::~TMemoFind() = default;

void TMemoFind::SetFiles(TStringList* Value) {
  if (Value != nullptr)
    FFiles->Assign(Value);
  else
    FFiles->Clear();
  ResetWalk();
}

void TMemoFind::FileChange(TObject*) {
  ResetWalk();
}

void TMemoFind::ResetWalk() {
  FFileIndex = -1;
  FCurrentFile.clear();
  ++FWalkResets;
}

// --- searching --------------------------------------------------------------------------------

void TMemoFind::SelectFound(int Pos, int Length) {
  // SetFocus raises for a control that cannot take the focus; the search goes on without it.
  if (CanFocus() && GetParentForm(this) != nullptr) SetFocus();
  SetSelStart(Pos);
  SetSelLength(Length);
}

bool TMemoFind::FindInMemo(TFindOptions Options) {
  const TTextOccurrences occurrences = OccurrencesOf(FTextFind, Options);
  const int length = static_cast<int>(FTextFind.size());
  if (Options.Contains(frDown)) {
    const int origin = SelLength() > 0 ? SelStart() + 1 : SelStart();
    const int found = occurrences.First(Text(), origin);
    if (found < 0) return false;
    SelectFound(found, length);
    return true;
  }
  const int origin = SelStart();
  // With an earlier occurrence the result is that one, whether or not one follows the origin
  // (the selected text then always equals the search text).
  if (const int prev = occurrences.LastBefore(Text(), origin); prev >= 0) {
    SelectFound(prev, length);
    return true;
  }
  if (occurrences.First(Text(), origin) < 0) return false;
  // None before, one at or after the origin: the search text's length is selected at the
  // origin and kept only when it is the search text (case aside), an occurrence at the caret.
  SelectFound(origin, length);
  if (AnsiUpperCase(SelText()) != AnsiUpperCase(FTextFind)) SetSelStart(SelStart());
  return false;
}

bool TMemoFind::FindFirst(TFindOptions Options) {
  FFileIndex = -1;
  SetSelStart(0);
  return FindInMemo(Options);
}

bool TMemoFind::FindLast(TFindOptions Options) {
  SetSelStart(0);
  bool found = false;
  while (FindInMemo(Options)) found = true;
  return found;
}

bool TMemoFind::FindNext(TFindOptions Options) {
  if (FindInMemo(Options)) return true;
  const bool down = Options.Contains(frDown);
  const unsigned walk = FWalkResets;
  for (int next = NextExistingFile(down); next >= 0; next = NextExistingFile(down)) {
    FFileIndex = next;
    LoadWalkFile(down);
    if (FindInMemo(Options)) return true;
    if (FWalkResets != walk) return false;
  }
  return false;
}

// --- replacing --------------------------------------------------------------------------------

TMemoFind::TStepResult TMemoFind::ReplaceSelected(bool ThreeButtons, bool CaretToStart) {
  if (FConfirmReplace) {
    const int answer = MessageBox(GetActiveWindow(), FConfirmText, FConfirmTitle,
                                  MB_ICONQUESTION | (ThreeButtons ? MB_YESNOCANCEL : MB_YESNO));
    if (answer == IDNO) return TStepResult::No;
    if (answer != IDYES) return TStepResult::Cancel;
  }
  const int start = SelStart();
  bool replace = true;
  if (OnReplace) OnReplace(this, start, replace);
  if (replace) {
    SetSelText(FTextReplace);
    if (CaretToStart) SetSelStart(start);
  }
  return TStepResult::Done;
}

bool TMemoFind::ReplaceFirst(TFindOptions Options) {
  FFileIndex = -1;
  SetSelStart(0);
  return FindInMemo(Options) && ReplaceSelected(false, false) == TStepResult::Done;
}

bool TMemoFind::ReplaceLast(TFindOptions Options) {
  SetSelStart(0);
  bool found = false;
  while (FindInMemo(Options)) found = true;
  return found && ReplaceSelected(false, false) == TStepResult::Done;
}

bool TMemoFind::ReplaceNext(TFindOptions Options) {
  const bool down = Options.Contains(frDown);
  const bool threeButtons = Options.Contains(frReplaceAll);
  const unsigned walk = FWalkResets;
  for (;;) {
    while (FindInMemo(Options)) {
      const TStepResult step = ReplaceSelected(threeButtons, !down);
      if (step == TStepResult::Done) return true;
      if (step == TStepResult::Cancel) return false;
    }
    if (FWalkResets != walk) return false;
    // The file due is found first and the one the memo holds offered next; only then does the
    // walk move, so neither a failed write nor a failed load makes it pass a file.
    const int next = NextExistingFile(down);
    OfferCurrentFile();
    if (next < 0 || FWalkResets != walk) return false;
    FFileIndex = next;
    LoadWalkFile(down);
  }
}

bool TMemoFind::ReplaceAll(TFindOptions Options) {
  if (Options.Contains(frDown)) {
    FFileIndex = -1;
    SetSelStart(0);
  } else {
    FFileIndex = FFiles->Count();
    SetSelStart(kPastTheEnd);
  }
  Options << frReplaceAll;
  bool replaced = false;
  while (ReplaceNext(Options)) replaced = true;
  return replaced;
}

bool TMemoFind::DoNext(TFindOptions Options) {
  if (Options.Contains(frFindNext)) return FindNext(Options);
  if (Options.Contains(frReplace)) return ReplaceNext(Options);
  if (Options.Contains(frReplaceAll)) return ReplaceAll(Options);
  return false;
}

// --- the walk through Files -------------------------------------------------------------------

int TMemoFind::NextExistingFile(bool Down) const {
  const int step = Down ? 1 : -1;
  for (int i = FFileIndex + step; i >= 0 && i < FFiles->Count(); i += step)
    if (FileExists(FFiles->Strings(i))) return i;
  return -1;
}

void TMemoFind::LoadWalkFile(bool Down) {
  const AnsiString name = FFiles->Strings(FFileIndex);
  Lines()->LoadFromFile(name);  // reads the whole file before it touches the memo
  FCurrentFile = name;
  const int lastIndex = Down ? FFiles->Count() - 1 : 0;
  if (OnChangeFile) OnChangeFile(this, name, FFileIndex == lastIndex);
  SetSelStart(Down ? 0 : kPastTheEnd);
}

void TMemoFind::OfferCurrentFile() {
  if (FCurrentFile.empty()) return;
  bool save = true;
  if (OnSave) OnSave(this, FCurrentFile, save);
  if (save) Lines()->SaveToFile(FCurrentFile);
}

// --- registration -----------------------------------------------------------------------------

void RegisterMemoFindClasses() {
  RegisterStdCtrlsClasses();
  TPublishClass<TMemoFind, TCustomMemo>()
      .String("TextFind", &TMemoFind::TextFind, &TMemoFind::SetTextFind, "")
      .String("TextReplace", &TMemoFind::TextReplace, &TMemoFind::SetTextReplace, "")
      .Object("Files", "TStrings", &TMemoFind::Files)
      .Boolean("ConfirmReplace", &TMemoFind::ConfirmReplace, &TMemoFind::SetConfirmReplace, true)
      .String("ConfirmText", &TMemoFind::ConfirmText, &TMemoFind::SetConfirmText, "Replace ?")
      .String("ConfirmTitle", &TMemoFind::ConfirmTitle, &TMemoFind::SetConfirmTitle, "Replace")
      .Event("OnChangeFile", &TMemoFind::OnChangeFile)
      .Event("OnReplace", &TMemoFind::OnReplace)
      .Event("OnSave", &TMemoFind::OnSave)
      // Word wrap stays off; the rest are what other controls publish and a memo does not.
      .Hide("WordWrap")
      .Hide("Action")
      .Hide("AutoSelect")
      .Hide("AutoSize")
      .Hide("CharCase")
      .Hide("OnCanResize")
      .Hide("OnContextPopup")
      .Hide("OnMouseWheel")
      .Hide("OnResize");
}
