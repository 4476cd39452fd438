// TStrings, the abstract list of strings with one object pointer per string, and TStringList,
// its stored implementation with sorting and change events.
//
// Strings are AnsiString bytes (the byte 0 included). Objects are not owned by the list.
// Text joins the lines with CR LF after each line and splits at CR LF, LF or CR. Files are
// read and written as bytes; a failed load leaves the list as it was, and a save goes through
// a temporary file in the same folder that replaces the old file only when it is complete.
#pragma once

#include <functional>
#include <vector>

#include "platform/rtl/Classes.h"

enum TDuplicates { dupIgnore, dupAccept, dupError };

class TStrings : public TPersistent {
 public:
  // Element access, through the virtual primitives below.
  AnsiString Strings(int index) const { return Get(index); }
  void SetStrings(int index, const AnsiString& s) { Put(index, s); }
  AnsiString operator[](int index) const { return Get(index); }
  TObject* Objects(int index) const { return GetObject(index); }
  void SetObjects(int index, TObject* object) { PutObject(index, object); }
  int Count() const { return GetCount(); }

  virtual int Add(const AnsiString& s);
  virtual int AddObject(const AnsiString& s, TObject* object);
  virtual void InsertObject(int index, const AnsiString& s, TObject* object);
  // Adds the strings of another list with their objects, as one update, each the way
  // AddObject adds it; a list may override it to add them all in one go with that result.
  // Adding a list to itself adds each of its strings once.
  virtual void AddStrings(const TStrings* strings);
  virtual void Insert(int index, const AnsiString& s) = 0;
  virtual void Delete(int index) = 0;
  virtual void Clear() = 0;
  virtual void Exchange(int index1, int index2);
  // Moves the string and its object from curIndex to newIndex.
  virtual void Move(int curIndex, int newIndex);
  // Case-insensitive (Windows-1252) unless a list says otherwise; -1 when absent.
  virtual int IndexOf(const AnsiString& s) const;
  int IndexOfObject(const TObject* object) const;

  // "Name=Value" lines: the name part of line index, the index of a name, the value of a name.
  AnsiString Names(int index) const;
  int IndexOfName(const AnsiString& name) const;
  AnsiString Values(const AnsiString& name) const;

  // Every line followed by CR LF.
  AnsiString Text() const;
  // Replaces the lines; splits at CR LF, LF or CR; a final line break adds no empty line.
  void SetText(const AnsiString& text);

  // Changes between BeginUpdate and the matching EndUpdate are reported once, at the end.
  void BeginUpdate();
  void EndUpdate();
  int UpdateCount() const { return FUpdateCount; }

  // Reads a regular file of at most 1 GiB (kMaxTextFileBytes, FileIO.h); raises EFOpenError
  // (file name and the system's reason) and leaves the list unchanged when it cannot.
  void LoadFromFile(const AnsiString& fileName);
  // Replaces the file safely (ReplaceFile, FileIO.h); raises EFCreateError (file name and
  // reason) when it cannot, and the old file, if any, is then left as it was.
  void SaveToFile(const AnsiString& fileName) const;

  bool Equals(const TStrings* other) const;
  // Copies strings and objects from another TStrings; other sources go to TPersistent.
  void Assign(TPersistent* Source) override;

 protected:
  virtual AnsiString Get(int index) const = 0;
  virtual void Put(int index, const AnsiString& s);
  virtual TObject* GetObject(int index) const;
  virtual void PutObject(int index, TObject* object);
  virtual int GetCount() const = 0;
  // Called with true when the first BeginUpdate starts and false when the last EndUpdate ends.
  virtual void SetUpdateState(bool updating);
  // Compares two strings the way IndexOf does.
  virtual int CompareStrings(const AnsiString& s1, const AnsiString& s2) const;

 private:
  int FUpdateCount = 0;
};

class TStringList : public TStrings {
 public:
  using TStringListSortCompare = std::function<int(TStringList* List, int Index1, int Index2)>;

  TStringList() = default;

  int Add(const AnsiString& s) override;
  int AddObject(const AnsiString& s, TObject* object) override;
  // Raises EListError on a sorted list: use Add there.
  void Insert(int index, const AnsiString& s) override;
  void InsertObject(int index, const AnsiString& s, TObject* object) override;
  void Delete(int index) override;
  void Clear() override;
  void Exchange(int index1, int index2) override;
  // Raises EListError on a sorted list, before anything is removed.
  void Move(int curIndex, int newIndex) override;
  int IndexOf(const AnsiString& s) const override;

  // Binary search of a sorted list: true when found; index is the match or the insert point.
  bool Find(const AnsiString& s, int& index) const;
  void Sort();
  void CustomSort(const TStringListSortCompare& compare);

  bool Sorted() const { return FSorted; }
  // Turning Sorted on sorts the list at once.
  void SetSorted(bool value);
  // Applies to sorted lists: dupIgnore keeps one copy, dupError raises EListError.
  TDuplicates Duplicates() const { return FDuplicates; }
  void SetDuplicates(TDuplicates value) { FDuplicates = value; }
  bool CaseSensitive() const { return FCaseSensitive; }
  void SetCaseSensitive(bool value);

  TNotifyEvent OnChange;
  TNotifyEvent OnChanging;

 protected:
  AnsiString Get(int index) const override;
  void Put(int index, const AnsiString& s) override;
  TObject* GetObject(int index) const override;
  void PutObject(int index, TObject* object) override;
  int GetCount() const override { return static_cast<int>(FList.size()); }
  void SetUpdateState(bool updating) override;
  int CompareStrings(const AnsiString& s1, const AnsiString& s2) const override;
  // Fire OnChanging / OnChange unless an update is in progress.
  virtual void Changing();
  virtual void Changed();

 private:
  struct TStringItem {
    AnsiString FString;
    TObject* FObject = nullptr;
  };
  void CheckIndex(int index, int limit) const;
  void CheckNotSorted() const;
  void InsertItem(int index, const AnsiString& s, TObject* object);

  std::vector<TStringItem> FList;
  bool FSorted = false;
  TDuplicates FDuplicates = dupIgnore;
  bool FCaseSensitive = false;
};
