// TOpenDialog and TSaveDialog: the file dialogs, our own modal forms. Execute shows the dialog
// (the files of the folder that match the chosen filter, a name field, the filter list and the
// Open/Save and Cancel buttons) and returns true when the user confirmed a name; FileName then
// holds it, with DefaultExt added when the name has no extension of its own, and relative to
// InitialDir when one is set. Filter is "Description|*.ext;*.ext2|Other|*.*"; FilterIndex
// counts its pairs from 1.
//
// The name is only ever used as a path: nothing in it is run or expanded.
//
// Tests answer the dialog through a hook instead of clicks: while one is set, Execute shows
// nothing and calls it; the hook may set FileName (and FilterIndex) and returns whether the
// user confirmed.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/rtl/Classes.h"

enum TOpenOption {
  ofReadOnly,
  ofOverwritePrompt,
  ofHideReadOnly,
  ofNoChangeDir,
  ofShowHelp,
  ofNoValidate,
  ofAllowMultiSelect,
  ofExtensionDifferent,
  ofPathMustExist,
  ofFileMustExist,
  ofCreatePrompt,
  ofShareAware,
  ofNoReadOnlyReturn,
  ofNoTestFileCreate,
  ofNoNetworkButton,
  ofNoLongNames,
  ofOldStyleDialog,
  ofNoDereferenceLinks,
  ofEnableIncludeNotify,
  ofEnableSizing,
};
using TOpenOptions = TSet<TOpenOption>;

class TOpenDialog : public TComponent {
 public:
  explicit TOpenDialog(TComponent* AOwner);

  const AnsiString& DefaultExt() const { return FDefaultExt; }
  // Kept without a leading dot.
  void SetDefaultExt(const AnsiString& Value);
  const AnsiString& FileName() const { return FFileName; }
  void SetFileName(const AnsiString& Value) { FFileName = Value; }
  const AnsiString& Filter() const { return FFilter; }
  void SetFilter(const AnsiString& Value) { FFilter = Value; }
  int FilterIndex() const { return FFilterIndex; }
  void SetFilterIndex(int Value) { FFilterIndex = Value; }
  const AnsiString& InitialDir() const { return FInitialDir; }
  void SetInitialDir(const AnsiString& Value) { FInitialDir = Value; }
  const AnsiString& Title() const { return FTitle; }
  void SetTitle(const AnsiString& Value) { FTitle = Value; }
  TOpenOptions Options() const { return FOptions; }
  void SetOptions(TOpenOptions Value) { FOptions = Value; }

  virtual bool Execute();

  // The pairs of Filter: description and mask list.
  std::vector<std::pair<AnsiString, AnsiString>> FilterPairs() const;
  // Name as confirmed: InitialDir in front of a relative name, DefaultExt behind a name without
  // an extension.
  AnsiString CompleteName(const AnsiString& Name) const;
  // False for a Save dialog.
  virtual bool IsOpenDialog() const { return true; }

  TNotifyEvent OnShow;
  TNotifyEvent OnClose;

 private:
  bool RunDialog();

  AnsiString FDefaultExt;
  AnsiString FFileName;
  AnsiString FFilter;
  int FFilterIndex = 1;
  AnsiString FInitialDir;
  AnsiString FTitle;
  TOpenOptions FOptions{ofHideReadOnly, ofEnableSizing};
};

class TSaveDialog : public TOpenDialog {
 public:
  using TOpenDialog::TOpenDialog;
  bool IsOpenDialog() const override { return false; }
};

using TFileDialogHook = std::function<bool(TOpenDialog* Dialog)>;
// Installs the answering hook (an empty one removes it) and returns the previous one.
TFileDialogHook SetFileDialogHook(TFileDialogHook Hook);
