// libFuzzer target of the hint box's tag language: any input, read as the lines of a box, must
// parse, be checked for tags and be painted formatted into a small box without a sanitizer
// report. The display lines must also keep the promises the layout relies on: at least one per
// source line, none with a layout tag that ParseLine would have split at.
#include <cstdint>
#include <cstdlib>

#include "components/hint_box/HintBox.h"
#include "components/hint_box/HintMarkup.h"
#include "platform/graphics/TBitmap.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const AnsiString text(reinterpret_cast<const char*>(data), size);
  TStringList lines;
  lines.SetText(text);

  THTMLHintBox box(nullptr);
  TBitmap target(64, 48);
  box.SetCanvas(target.Canvas());
  box.SetBounds(0, 0, 64, 48);
  box.SetLines(&lines);  // parses and paints
  const TStrings* display = box.DisplayLines();
  if (display == nullptr || display->Count() < lines.Count()) std::abort();
  for (int i = 0; i < display->Count(); ++i) {
    const AnsiString line = display->Strings(i);
    box.OnlyContainsTags(line);
    if (hint_markup::ParseLine(line).size() != 1) std::abort();  // no layout tag left in it
  }
  for (int i = 0; i < lines.Count(); ++i) box.ParseLine(lines.Strings(i));
  box.SetShadowSize(3);
  box.FixToStretch(true);
  box.SetBounds(0, 0, 96, 40);
  box.Paint();
  box.SetHTMLFormatting(false);
  box.SetCanvas(nullptr);
  return 0;
}
