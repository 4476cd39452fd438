// libFuzzer target of the date/time editor's word analysis: any input, read as the editor's
// Format (which form descriptions bring in from outside), must format a few values, classify
// the word at every caret and step every part in both modes without a sanitizer report or a
// hang. The only error allowed is the date encoding's refusal of a field-wise year step out of
// the years 1 to 9999. The words must also keep their promise: no separator inside a word.
#include <cstdint>
#include <cstdlib>

#include "components/date_time_editor/EditTimeSteps.h"
#include "components/date_time_editor/EditTimeWords.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 256) return 0;  // the texts grow with the format; long ones add nothing new
  const AnsiString format(reinterpret_cast<const char*>(data), size);
  const TDateTime values[] = {
      EncodeDate(2004, 2, 29) + EncodeTime(23, 59, 59, 999),
      ComposeDateTime(EncodeDate(1899, 12, 29), EncodeTime(6, 0, 0, 0)),
      EncodeDate(1, 1, 1),
      EncodeDate(9999, 12, 31) + EncodeTime(12, 0, 0, 0),
  };
  for (TDateTime value : values) {
    const AnsiString text = FormatDateTime(format, value);
    for (int caret = 0; caret <= static_cast<int>(text.size()) + 1; ++caret) {
      const int n = edit_time::GetWortIndex(text, caret);
      for (char c : edit_time::GetWortAusFormat(text, n))
        if (edit_time::IsSeparator(static_cast<unsigned char>(c))) std::abort();
      const CHANGE_TYP typ = edit_time::GetCHTyp(format, value, caret, CH_SEKUNDE);
      if (typ > CH_SEKUNDE) std::abort();
    }
    for (int typ = CH_NOTHING; typ <= CH_SEKUNDE + 1; ++typ) {
      for (bool up : {true, false}) {
        const auto part = static_cast<CHANGE_TYP>(typ);
        edit_time::CarryingStep(value, part, 1000000000, up);
        try {
          edit_time::FieldStep(value, part, 1000000000, up);
        } catch (const EConvertError&) {
          if (part != CH_JAHR) std::abort();
        }
      }
    }
  }
  return 0;
}
