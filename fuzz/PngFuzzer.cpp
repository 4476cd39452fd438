// libFuzzer target of the PNG reader: any input must either decode or raise EInvalidGraphic,
// and a size the header declares is checked before anything is allocated (the picture bounds,
// and no more pixels than the data can produce). A decoded picture is encoded again and read
// back; its pixels must survive that unchanged.
#include <cstdint>
#include <cstdlib>

#include "platform/graphics/Png.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TBitmap bitmap;
  try {
    LoadPngFromBytes(bitmap, {data, size}, "fuzz input");
  } catch (const EInvalidGraphic&) {
    return 0;
  }
  const std::vector<std::uint8_t> encoded = EncodePng(bitmap.View());
  TBitmap back;
  LoadPngFromBytes(back, encoded, "re-encoded");
  if (back.Width() != bitmap.Width() || back.Height() != bitmap.Height() ||
      !std::equal(back.PixelData().begin(), back.PixelData().end(), bitmap.PixelData().begin()))
    std::abort();
  return 0;
}
