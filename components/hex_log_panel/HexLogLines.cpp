/*
 * Keeps a log of byte blocks, each with a prefix, and lays it out as text or hex lines in a string
 * list handed in from outside. Entries sit in two parallel lists, oldest first; their lines are
 * held twice in the same order, raw in FRawLines and with byte 0 blanked in FShown. Adding an
 * entry drops the oldest ones past the limit, then shows only the new lines. Layout changes
 * rebuild every line from the entries, while ConvertLines works from the raw lines alone.
 */
#include "components/hex_log_panel/HexLogLines.h"

#include <algorithm>

#include "platform/rtl/DateUtils.h"

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

// A character that is no hex digit counts as 0 instead of failing, so the pair "G1" gives 16 * 0 +
// 1 = 1.
int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return 0;
}

char HexPairValue(char high, char low) {
  return static_cast<char>(16 * HexDigitValue(high) + HexDigitValue(low));
}

// Appends two hex digits and a space for every byte of [first, last); the conversions of whole
// logs go through here, so it writes into the grown string directly.
void AppendHex(AnsiString& line, const char* first, const char* last) {
  std::size_t at = line.size();
  line.resize(at + 3 * static_cast<std::size_t>(last - first));
  for (; first != last; ++first) {
    // Where char is signed, bytes from 128 up would give negative indexes without the cast. Byte
    // 165 gives 165 / 16 = 10 and 165 % 16 = 5, so "A5 ".
    const auto byte = static_cast<unsigned char>(*first);
    line[at++] = kHexDigits[byte / 16];
    line[at++] = kHexDigits[byte % 16];
    line[at++] = ' ';
  }
}

// The first Width + 1 characters of a line: the prefix cut to Width and padded with spaces.
AnsiString PrefixField(const AnsiString& prefix, int width) {
  // The extra character guarantees a gap before the data: width 4 turns "Input" into "Inpu ".
  AnsiString field = prefix.substr(0, static_cast<std::size_t>(width));
  field.resize(static_cast<std::size_t>(width) + 1, ' ');
  return field;
}

AnsiString HexToText(const AnsiString& raw, std::size_t fieldLength) {
  AnsiString line = raw.substr(0, fieldLength);
  if (raw.size() <= fieldLength) return line;
  // Rounds up so that a last group lacking its space still counts: "41 42" has 5 characters and
  // gives (5 + 2) / 3 = 2 bytes. A lone last digit is taken as the high one, with 0 as the low.
  line.resize(fieldLength + (raw.size() - fieldLength + 2) / 3);
  std::size_t at = fieldLength;
  for (std::size_t p = fieldLength; p < raw.size(); p += 3)
    line[at++] = HexPairValue(raw[p], p + 1 < raw.size() ? raw[p + 1] : '0');
  return line;
}

AnsiString TextToHex(const AnsiString& raw, std::size_t fieldLength) {
  AnsiString line = raw.substr(0, fieldLength);
  if (raw.size() > fieldLength) AppendHex(line, raw.data() + fieldLength, raw.data() + raw.size());
  return line;
}

AnsiString BytesOf(const void* data, unsigned count) {
  // Tested before the pointer, so null with a count of 0 is accepted and gives an empty entry.
  if (count == 0) return {};
  if (data == nullptr)
    throw EInvalidOperation("THexPanel.Add: no data given for " + IntToStr(count) + " bytes");
  return AnsiString(static_cast<const char*>(data), count);
}

AnsiString TimestampPrefix() {
  return FormatDateTime("ddddd tt", Now());
}

}  // namespace

AnsiString GetHexzahl(unsigned char Byte) {
  return AnsiString{kHexDigits[Byte / 16], kHexDigits[Byte % 16]};
}

// Reads p[0] and p[1] unconditionally, so two characters must be there. The result is one byte
// long even for "00".
AnsiString GetNumberFromHex(const char* p) {
  return AnsiString(1, HexPairValue(p[0], p[1]));
}

AnsiString Remove0x00(const AnsiString& S) {
  AnsiString result = S;
  // find is a memchr: most lines hold no byte 0 and are passed over quickly.
  for (std::size_t at = result.find('\0'); at != AnsiString::npos; at = result.find('\0', at + 1))
    result[at] = ' ';
  return result;
}

THexLogLines::THexLogLines(TStrings* Shown) : FShown(Shown) {}

int THexLogLines::ClampMaxChars(int Value, int PrefixWidth) {
  // The upper limit is applied before rounding up to a multiple of 10, so the result can pass it:
  // with prefix width 25 the limit is 145, and 200 becomes 150.
  const int v = std::min(std::max(Value, 10), 170 - PrefixWidth);
  return (v + 9) / 10 * 10;
}

// ---- layout ----------------------------------------------------------------------------------

int THexLogLines::LineCount(std::size_t DataLength) const {
  // Must agree with AppendLines, since PushOutOldest removes lines by this count. At 20 bytes a
  // line, 41 bytes take (41 + 19) / 20 = 3 lines; empty data takes none.
  const std::size_t m = static_cast<std::size_t>(FMaxChars);
  return static_cast<int>((DataLength + m - 1) / m);
}

void THexLogLines::AppendLines(const AnsiString& Data, const AnsiString& Prefix,
                               std::vector<AnsiString>& Out) const {
  const std::size_t m = static_cast<std::size_t>(FMaxChars);
  const AnsiString continuation(static_cast<std::size_t>(FPrefixWidth) + 1, ' ');
  // The step counts data bytes in both views, so lines break at the same bytes in text and hex;
  // ConvertLines relies on this.
  for (std::size_t start = 0; start < Data.size(); start += m) {
    AnsiString line = start == 0 ? PrefixField(Prefix, FPrefixWidth) : continuation;
    const std::size_t length = std::min(m, Data.size() - start);
    if (FView == hvText)
      line.append(Data, start, length);
    else
      AppendHex(line, Data.data() + start, Data.data() + start + length);
    Out.push_back(std::move(line));
  }
}

std::unique_ptr<TStringList> THexLogLines::GetListBoxText(const AnsiString& Data,
                                                          const AnsiString& Prefix) const {
  std::vector<AnsiString> lines;
  AppendLines(Data, Prefix, lines);
  auto list = std::make_unique<TStringList>();
  for (const AnsiString& line : lines) list->Add(line);
  return list;
}

// ---- entries ---------------------------------------------------------------------------------

void THexLogLines::Add(const AnsiString& Prefix, const AnsiString& Data) {
  // Stored before the limit is applied, so the new entry counts toward it. The oldest go first,
  // and a limit of at least 1, as SetMaxLines sets it, spares the new entry, whose lines are not
  // shown yet.
  FPrefixList.Add(Prefix);
  FDataList.Add(Data);
  FShown->BeginUpdate();
  try {
    while (FPrefixList.Count() > FMaxLines) PushOutOldest();
    ShowEntry(Data, Prefix);
  } catch (...) {
    FShown->EndUpdate();
    throw;
  }
  FShown->EndUpdate();
}

void THexLogLines::Add(const AnsiString& Prefix, const void* Data, unsigned Count) {
  Add(Prefix, BytesOf(Data, Count));
}

void THexLogLines::Add(const AnsiString& Data) {
  Add(TimestampPrefix(), Data);
}

void THexLogLines::Add(const void* Data, unsigned Count) {
  Add(TimestampPrefix(), BytesOf(Data, Count));
}

// Removes the oldest entry and its lines, counted with the present settings, from the oldest
// end of the display.
void THexLogLines::PushOutOldest() {
  // The minimum keeps the loop from popping more lines than FRawLines holds.
  const int lines =
      std::min(LineCount(FDataList.Strings(0).size()), static_cast<int>(FRawLines.size()));
  for (int i = 0; i < lines; ++i) {
    if (FAddAtTop) {
      FRawLines.pop_back();
      FShown->Delete(FShown->Count() - 1);
    } else {
      FRawLines.pop_front();
      FShown->Delete(0);
    }
  }
  FPrefixList.Delete(0);
  FDataList.Delete(0);
}

void THexLogLines::ShowEntry(const AnsiString& Data, const AnsiString& Prefix) {
  std::vector<AnsiString> lines;
  AppendLines(Data, Prefix, lines);
  if (FAddAtTop) {
    // Last line first, so that the entry keeps its order above all older lines.
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
      // The shown copy has to be made before the move below empties the line of its usable value.
      FShown->Insert(0, Remove0x00(*line));
      FRawLines.push_front(std::move(*line));
    }
  } else {
    for (AnsiString& line : lines) {
      FShown->Add(Remove0x00(line));
      FRawLines.push_back(std::move(line));
    }
  }
}

void THexLogLines::Clear() {
  FPrefixList.Clear();
  FDataList.Clear();
  FRawLines.clear();
  FShown->Clear();
}

// Keeps the entries from index Count on, copying them once instead of deleting from the front.
void THexLogLines::DeleteOldestEntries(int Count) {
  // Only the entries change here; the caller must rebuild the display afterwards.
  TStringList prefixes;
  TStringList data;
  for (int i = Count; i < FPrefixList.Count(); ++i) {
    prefixes.Add(FPrefixList.Strings(i));
    data.Add(FDataList.Strings(i));
  }
  FPrefixList.Assign(&prefixes);
  FDataList.Assign(&data);
}

// ---- whole display ---------------------------------------------------------------------------

void THexLogLines::ShowAll(std::vector<AnsiString> Raw) {
  TStringList shown;
  // Byte 0 is blanked in the shown copy only. The raw line keeps it, so a later conversion to hex
  // gives "00" and not "20".
  for (const AnsiString& line : Raw) shown.Add(Remove0x00(line));
  FRawLines.assign(std::make_move_iterator(Raw.begin()), std::make_move_iterator(Raw.end()));
  FShown->Assign(&shown);
}

void THexLogLines::Rebuild() {
  std::vector<AnsiString> raw;
  const int count = FPrefixList.Count();
  for (int k = 0; k < count; ++k) {
    const int i = FAddAtTop ? count - 1 - k : k;  // the newest first at the top
    AppendLines(FDataList.Strings(i), FPrefixList.Strings(i), raw);
  }
  ShowAll(std::move(raw));
}

void THexLogLines::ConvertLines(THexView To) {
  // The prefix field is copied unchanged and only what follows is converted. The lines must be in
  // the other view beforehand: text read as hex would be garbled. FView is not set here.
  const std::size_t field = static_cast<std::size_t>(FPrefixWidth) + 1;
  std::vector<AnsiString> raw;
  raw.reserve(FRawLines.size());
  for (const AnsiString& line : FRawLines)
    raw.push_back(To == hvText ? HexToText(line, field) : TextToHex(line, field));
  ShowAll(std::move(raw));
}

// ---- settings --------------------------------------------------------------------------------

bool THexLogLines::SetMaxChars(int Value) {
  const int v = ClampMaxChars(Value, FPrefixWidth);
  if (v == FMaxChars) return false;
  FMaxChars = v;
  Rebuild();
  return true;
}

bool THexLogLines::SetPrefixWidth(int Value) {
  if (Value == FPrefixWidth) return false;
  FPrefixWidth = std::clamp(Value, 0, 100);
  // The limit depends on the prefix width, so a wider prefix can shorten the lines: 150 at width
  // 20 becomes 70 at width 100. Narrowing the prefix again does not bring the 150 back.
  FMaxChars = ClampMaxChars(FMaxChars, FPrefixWidth);
  Rebuild();
  return true;
}

void THexLogLines::SetMaxLines(int Value) {
  // The limit counts entries, not display lines. Raising it later does not restore entries already
  // dropped.
  FMaxLines = std::max(Value, 1);
  if (FPrefixList.Count() <= FMaxLines) return;
  DeleteOldestEntries(FPrefixList.Count() - FMaxLines);
  Rebuild();
}

bool THexLogLines::SetAddAtTop(bool Value) {
  if (Value == FAddAtTop) return false;
  FAddAtTop = Value;
  Rebuild();
  return true;
}
