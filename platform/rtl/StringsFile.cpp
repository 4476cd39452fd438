// TStrings::LoadFromFile and TStrings::SaveToFile, through the rtl's whole-file reader and
// writer (FileIO.h).
#include "platform/rtl/FileIO.h"
#include "platform/rtl/StringList.h"

void TStrings::LoadFromFile(const AnsiString& fileName) {
  // Everything is read before the list is touched, so a failure leaves it unchanged.
  SetText(ReadRegularFile(fileName, kMaxTextFileBytes));
}

void TStrings::SaveToFile(const AnsiString& fileName) const {
  ReplaceFile(fileName, std::string_view(Text()));
}
