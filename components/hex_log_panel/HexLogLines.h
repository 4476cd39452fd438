// THexLogLines: the line store of the hex log panel. It keeps the entries (a prefix and any
// bytes of data each, oldest first), lays every entry out as one or more shown lines in the
// text or the hex view, and keeps those lines in a TStrings that it is given (the panel's list
// box items), with the raw lines, which keep the byte 0, parallel at every index.
//
// Line layout, with W = PrefixWidth and M = MaxChars: every line starts with a field of W + 1
// characters (the prefix cut to W and padded with spaces on an entry's first line, only spaces
// on its further lines); then a piece of up to M data bytes, as they are in the text view or as
// two upper-case hex digits and a space per byte in the hex view. Empty data has no line but is
// still an entry. MaxLines counts entries; adding beyond it pushes out the oldest entry's lines
// from the oldest end of the display. Every change of a setting rebuilds the lines at once and
// hands them over in one Assign, so a rebuild costs time linear in the stored data.
#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "platform/rtl/StringList.h"

enum THexView { hvText, hvHex };

// The two upper-case hexadecimal digits of a byte.
AnsiString GetHexzahl(unsigned char Byte);
// The byte of the two hex digits at p[0] and p[1] (either case; any other character counts 0),
// as a string of one character. p must address two characters.
AnsiString GetNumberFromHex(const char* p);
// The string with every byte 0 replaced by a space.
AnsiString Remove0x00(const AnsiString& S);

class THexLogLines {
 public:
  // Shown receives the shown lines; it is not owned and must outlive the store.
  explicit THexLogLines(TStrings* Shown);
  THexLogLines(const THexLogLines&) = delete;
  THexLogLines& operator=(const THexLogLines&) = delete;

  // Adds an entry; the byte-count forms copy exactly Count bytes from Data (which may be null
  // only when Count is 0); the forms without a prefix take the present date and time.
  void Add(const AnsiString& Prefix, const AnsiString& Data);
  void Add(const AnsiString& Prefix, const void* Data, unsigned Count);
  void Add(const AnsiString& Data);
  void Add(const void* Data, unsigned Count);
  // Removes every entry and every shown line.
  void Clear();

  // The shown lines of one entry in the present view and settings.
  std::unique_ptr<TStringList> GetListBoxText(const AnsiString& Data,
                                              const AnsiString& Prefix) const;
  // How many lines an entry of DataLength bytes shows.
  int LineCount(std::size_t DataLength) const;
  // Converts every shown line to the view To, keeping the lines as they are cut. A line that
  // does not hold hex pairs converts without reading past its end (a missing digit counts 0).
  void ConvertLines(THexView To);

  // Characters (bytes in the hex view) per line: 10 up to the multiple of 10 at or above
  // 170 - PrefixWidth, in steps of 10. True when the value changed (the lines are rebuilt).
  int MaxChars() const { return FMaxChars; }
  bool SetMaxChars(int Value);
  // 0 to 100. A different value (compared before clamping) re-applies MaxChars under the new
  // limit and always rebuilds; true then.
  int PrefixWidth() const { return FPrefixWidth; }
  bool SetPrefixWidth(int Value);
  // At least 1; lowering it below the number of entries keeps the newest ones.
  int MaxLines() const { return FMaxLines; }
  void SetMaxLines(int Value);
  // Newest entry at the top (true) or at the bottom. A change shows the entries in the other
  // order, each with its lines in order; true then.
  bool AddAtTop() const { return FAddAtTop; }
  bool SetAddAtTop(bool Value);
  // The view new lines are laid out in; a plain store (ConvertLines converts the lines).
  THexView View() const { return FView; }
  void SetView(THexView Value) { FView = Value; }

  const TStringList& PrefixList() const { return FPrefixList; }
  const TStringList& DataList() const { return FDataList; }
  const std::deque<AnsiString>& RawLines() const { return FRawLines; }

  // The clamp of SetMaxChars for a prefix width.
  static int ClampMaxChars(int Value, int PrefixWidth);

 private:
  void AppendLines(const AnsiString& Data, const AnsiString& Prefix,
                   std::vector<AnsiString>& Out) const;
  void PushOutOldest();
  void ShowEntry(const AnsiString& Data, const AnsiString& Prefix);
  void DeleteOldestEntries(int Count);
  void Rebuild();
  // Replaces every shown line and raw line by Raw, in one hand-over to the shown list.
  void ShowAll(std::vector<AnsiString> Raw);

  TStringList FPrefixList;
  TStringList FDataList;
  std::deque<AnsiString> FRawLines;
  TStrings* FShown;
  int FMaxChars = 100;
  int FPrefixWidth = 20;
  int FMaxLines = 1000;
  bool FAddAtTop = true;
  THexView FView = hvText;
};
