// libFuzzer target of the BMP reader: any input must either decode or raise EInvalidGraphic,
// without touching memory outside its buffers. Decoded pictures are written back and read
// again; formats that keep every pixel exactly must survive that unchanged.
#include <cstdint>
#include <cstdlib>

#include "platform/graphics/BmpCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  DecodedBmp bmp;
  try {
    bmp = DecodeBmp({data, size}, "fuzz input");
  } catch (const EInvalidGraphic&) {
    return 0;
  }
  const std::vector<std::uint8_t> encoded =
      EncodeBmp(bmp.Pixels, bmp.Width, bmp.Height, bmp.Format, bmp.Palette);
  const DecodedBmp back = DecodeBmp(encoded, "re-encoded");
  const bool exact = bmp.Format == pf24bit || bmp.Format == pf32bit || bmp.Format <= pf8bit;
  if (back.Width != bmp.Width || back.Height != bmp.Height || (exact && back.Pixels != bmp.Pixels))
    std::abort();
  return 0;
}
