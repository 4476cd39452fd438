// TStrings::LoadFromFile and TStrings::SaveToFile, through the rtl's whole-file reader and
// writer (FileIO.h).
#include <cerrno>
#include <cstring>
#include <new>

#include "platform/rtl/FileIO.h"
#include "platform/rtl/StringList.h"

void TStrings::LoadFromFile(const AnsiString& fileName) {
  // Everything is read before the list is touched, so a failure to read leaves it unchanged.
  const AnsiString text = ReadRegularFile(fileName, kMaxTextFileBytes);
  try {
    SetText(text);
  } catch (const std::bad_alloc&) {
    // Memory ran out while the lines were made: the list gives up the part it holds.
    Clear();
    RaiseFileOpenError(fileName, std::strerror(ENOMEM));
  }
}

void TStrings::SaveToFile(const AnsiString& fileName) const {
  ReplaceFile(fileName, std::string_view(Text()));
}
