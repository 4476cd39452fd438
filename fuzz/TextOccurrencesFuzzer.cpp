// libFuzzer target of the memo find's occurrence search over outside text (the files a walk
// loads): the first byte holds the options (bit 0 match case, bit 1 whole words), the second
// the search text's length, then the search text and the text. The searches from every
// position must agree with the plain reading of what an occurrence is.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "components/memo_find/TextOccurrences.h"
#include "tests/components/memo_find/PlainOccurrences.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const bool matchCase = (data[0] & 1) != 0, wholeWords = (data[0] & 2) != 0;
  const size_t length = std::min<size_t>(data[1] % 40, size - 2);
  const AnsiString needle(reinterpret_cast<const char*>(data) + 2, length);
  const AnsiString text(reinterpret_cast<const char*>(data) + 2 + length, size - 2 - length);
  const TTextOccurrences occurrences(needle, matchCase, wholeWords);
  const std::vector<int> expected = PlainOccurrences(text, needle, matchCase, wholeWords);
  if (occurrences.All(text) != expected) std::abort();
  size_t next = 0;
  for (int from = 0; from <= static_cast<int>(text.size()); ++from) {
    while (next < expected.size() && expected[next] < from) ++next;
    if (occurrences.First(text, from) != (next < expected.size() ? expected[next] : -1))
      std::abort();
    if (occurrences.LastBefore(text, from) != (next > 0 ? expected[next - 1] : -1)) std::abort();
  }
  return 0;
}
