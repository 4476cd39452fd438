/*
 * Presents the memo's text as a list of lines without storing any. Positions come from the memo's
 * line index, and changes to single lines become replacements of character ranges in the text.
 */
#include "platform/stdctrls/TMemoStrings.h"

#include "platform/stdctrls/TCustomMemo.h"

void TMemoStrings::CheckIndex(int index, int count) const {
  if (index < 0 || index >= count)
    throw EListError("List index out of bounds (" + IntToStr(index) + ")");
}

// "A", break, "B", break has three indexed lines, the last one empty, and so counts 2; an empty
// text counts 0.
int TMemoStrings::GetCount() const {
  const edittext::TLineIndex& lines = FMemo->LineIndex();
  const int n = lines.Count();
  // The empty line after a final break (or of an empty text) is no line of the list.
  return lines.Length(n - 1) == 0 ? n - 1 : n;
}

AnsiString TMemoStrings::Get(int index) const {
  CheckIndex(index, GetCount());
  const edittext::TLineIndex& lines = FMemo->LineIndex();
  return FMemo->Text().substr(static_cast<size_t>(lines.Start(index)),
                              static_cast<size_t>(lines.Length(index)));
}

void TMemoStrings::Put(int index, const AnsiString& s) {
  CheckIndex(index, GetCount());
  const edittext::TLineIndex& lines = FMemo->LineIndex();
  const int start = lines.Start(index);
  // The break after the line lies outside the range and stays. Breaks within s split the line into
  // several.
  FMemo->ReplaceRange(start, start + lines.Length(index), edittext::NormalizeBreaks(s));
}

void TMemoStrings::Insert(int index, const AnsiString& s) {
  const int count = GetCount();
  if (index < 0 || index > count)
    throw EListError("List index out of bounds (" + IntToStr(index) + ")");
  const edittext::TLineIndex& lines = FMemo->LineIndex();
  const AnsiString line = edittext::NormalizeBreaks(s);
  // After a final break the index still has an empty last line, so appending lands here too. Only
  // a text without a final break takes the other branch, which puts the break first.
  if (index < lines.Count()) {
    const int at = lines.Start(index);
    FMemo->ReplaceRange(at, at, line + "\r\n");
  } else {
    const int at = static_cast<int>(FMemo->Text().size());
    FMemo->ReplaceRange(at, at, "\r\n" + line);
  }
}

void TMemoStrings::Delete(int index) {
  CheckIndex(index, GetCount());
  const edittext::TLineIndex& lines = FMemo->LineIndex();
  const int start = lines.Start(index);
  // The range includes the line's break. The last indexed line has none, so the break before it
  // remains.
  const int end = index + 1 < lines.Count() ? lines.Start(index + 1) : start + lines.Length(index);
  FMemo->ReplaceRange(start, end, "");
}

void TMemoStrings::Clear() {
  FMemo->SetText("");
}

void TMemoStrings::SetUpdateState(bool updating) {
  if (updating)
    FMemo->BeginChangeGroup();
  else
    FMemo->EndChangeGroup();
}
