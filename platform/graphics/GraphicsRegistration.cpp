// The published tables of the graphics objects.
#include "platform/graphics/GraphicsRegistration.h"

#include <span>

#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TFont.h"
#include "platform/graphics/TPicture.h"
#include "platform/streaming/Published.h"
#include "platform/streaming/StreamingRegistration.h"

const TIdentTable& FontStyleIdents() {
  static const TIdentTable t =
      TIdentTable::Ordinal({"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"});
  return t;
}
const TIdentTable& FontPitchIdents() {
  static const TIdentTable t = TIdentTable::Ordinal({"fpDefault", "fpVariable", "fpFixed"});
  return t;
}

namespace {

// A bitmap's Data: its size as 4 bytes (least significant first), then the BMP file.
TBytes BitmapData(const TBitmap* B) {
  // No bytes at all, not even a zero size, stand for an empty bitmap; SetBitmapData reads them
  // back as size 0 x 0.
  if (B->Empty()) return {};
  std::vector<std::uint8_t> file = B->SaveToBytes();
  TBytes out(4);
  // A file of 310 bytes (0x136) gets the prefix 54, 1, 0, 0.
  for (int i = 0; i < 4; ++i) out[i] = static_cast<std::uint8_t>(file.size() >> (8 * i));
  out.insert(out.end(), file.begin(), file.end());
  return out;
}

void SetBitmapData(TBitmap* B, const TBytes& Data) {
  if (Data.empty()) {
    B->SetSize(0, 0);
    return;
  }
  std::span<const std::uint8_t> file(Data);
  if (Data.size() >= 4) {  // skip the size prefix when it is there
    // The prefix is recognised only when it equals the number of bytes after it; otherwise the
    // whole block is loaded as the file. The top byte is widened before its shift because 128 or
    // more would not fit a signed 32-bit int.
    std::size_t n = Data[0] | (Data[1] << 8) | (Data[2] << 16) | (std::size_t(Data[3]) << 24);
    if (n == Data.size() - 4) file = file.subspan(4);
  }
  B->LoadFromBytes(file, "Data");
}

void RegisterFont() {
  // Pitch is the one property given a default value, fpDefault; the others pass nullopt. Size also
  // carries a callback that answers false for every font.
  TPublishClass<TFont>()
      .IntegerNamed("Charset", CharsetIdents(), &TFont::Charset, &TFont::SetCharset, std::nullopt)
      .Color("Color", ColorIdents(), &TFont::Color, &TFont::SetColor, std::nullopt)
      .Integer("Height", &TFont::Height, &TFont::SetHeight, std::nullopt)
      .String("Name", &TFont::Name, &TFont::SetName, std::nullopt)
      .Enum("Pitch", FontPitchIdents(), &TFont::Pitch, &TFont::SetPitch, fpDefault)
      .Integer("Size", &TFont::Size, &TFont::SetSize, std::nullopt, [](TFont*) { return false; })
      .Set("Style", FontStyleIdents(), &TFont::Style, &TFont::SetStyle, std::nullopt);
}

void RegisterImages() {
  TPublishClass<TBitmap>().Binary(
      "Data", [](TBitmap* B) { return BitmapData(B); },
      [](TBitmap* B, const TBytes& D) { SetBitmapData(B, D); });
  // A picture holds a bitmap: its Data is the class name (a length byte and the letters)
  // followed by the bitmap's Data.
  TPublishClass<TPicture>().Binary(
      "Data",
      [](TPicture* P) {
        // Tested before P->Bitmap() is called, so a picture without an image writes no bytes and
        // reads back as Assign(nullptr).
        if (P->Graphic() == nullptr || P->Graphic()->Empty()) return TBytes{};
        // The leading 7 is the length of the name and must change with it, since the reader uses
        // it to find where the bitmap's data starts.
        TBytes out{7, 'T', 'B', 'i', 't', 'm', 'a', 'p'};
        TBytes data = BitmapData(P->Bitmap());
        out.insert(out.end(), data.begin(), data.end());
        return out;
      },
      [](TPicture* P, const TBytes& D) {
        if (D.empty()) return P->Assign(nullptr);
        // For "TBitmap" this is 1 + 7 = 8. The name itself is skipped without being compared. Data
        // that ends right after the name passes the check below and leaves the bitmap empty.
        size_t skip = 1u + D[0];
        if (skip > D.size()) throw EInvalidGraphic("Picture data without a graphic");
        SetBitmapData(P->Bitmap(), TBytes(D.begin() + static_cast<long>(skip), D.end()));
      });
}

}  // namespace

void RegisterGraphicsClasses() {
  // The static's initialiser runs once, even with concurrent first callers. If a registration
  // throws, the next call runs it again.
  static const bool done = [] {
    RegisterStreamingClasses();
    RegisterFont();
    RegisterImages();
    return true;
  }();
  (void)done;
}
