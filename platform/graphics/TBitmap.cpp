/*
 * Holds a picture as one vector of pixel words, together with a size, format and palette that have
 * to agree with it. Changing the format or palette sends the pixels through RemapToPalette and
 * MapPixel, so that a palette bitmap holds only palette colours. The setters return early when
 * nothing would change and otherwise call Changed last, when the fields fit together again.
 * Loaders decode into a local result before they touch the bitmap.
 */
#include "platform/graphics/TBitmap.h"

#include <algorithm>

#include "platform/graphics/BmpCodec.h"
#include "platform/graphics/TCanvas.h"
#include "platform/rtl/FileIO.h"
#include "platform/rtl/Resources.h"

namespace {

// Squared distance in RGB, at most 3 x 255 x 255 = 195075. The pixel word has red in its high
// colour byte while TColor has it in the low one, hence the different ways of extracting the
// channels.
std::uint32_t PaletteDistance(std::uint32_t a, TColor c) {
  const int dr = int((a >> 16) & 0xFF) - GetRValue(c);
  const int dg = int((a >> 8) & 0xFF) - GetGValue(c);
  const int db = int(a & 0xFF) - GetBValue(c);
  return std::uint32_t(dr * dr + dg * dg + db * db);
}

}  // namespace

// Takes 64-bit sizes so that header values beyond int arrive unchanged. A side of exactly 16384
// passes, and two such sides give 2^28 pixels, just the bitmap limit. Zero and negative sizes are
// not tested here.
void CheckPictureSize(std::int64_t Width, std::int64_t Height, const AnsiString& Name) {
  if (Width > kMaxPictureSide || Height > kMaxPictureSide)
    throw EInvalidGraphic(Name + ": image too large (" + std::to_string(Width) + " x " +
                          std::to_string(Height) + ", at most " + std::to_string(kMaxPictureSide) +
                          " pixels a side)");
}

TBitmap::TBitmap() = default;

TBitmap::TBitmap(int AWidth, int AHeight) {
  Reallocate(AWidth, AHeight);
}

// Defined here because destroying the owned canvas needs the complete TCanvas type.
TBitmap::~TBitmap() = default;

// Resizes without notifying; SetSize does that. Negative sizes count as 0. The members change only
// after the new buffer is filled, so a size that is refused leaves the bitmap as it was.
void TBitmap::Reallocate(int AWidth, int AHeight) {
  AWidth = std::max(AWidth, 0);
  AHeight = std::max(AHeight, 0);
  if (AWidth == FWidth && AHeight == FHeight) return;
  // Multiplied in 64 bits, since 65536 x 65536 would overflow an int.
  if (std::int64_t(AWidth) * AHeight > kMaxPicturePixels)
    throw EInvalidGraphic("Bitmap too large: " + std::to_string(AWidth) + " x " +
                          std::to_string(AHeight));
  // White goes through MapPixel because the palette may not contain it; new pixels then take the
  // nearest entry.
  std::vector<std::uint32_t> pixels(std::size_t(AWidth) * std::size_t(AHeight), MapPixel(0xFFFFFF));
  const int w = std::min(AWidth, FWidth);
  const int h = std::min(AHeight, FHeight);
  // Rows are copied one by one because their offsets differ: growing from 4 to 6 pixels wide moves
  // row 1 from index 4 to index 6.
  for (int y = 0; y < h; ++y)
    std::copy_n(FPixels.begin() + std::ptrdiff_t(y) * FWidth, w,
                pixels.begin() + std::ptrdiff_t(y) * AWidth);
  FPixels = std::move(pixels);
  FWidth = AWidth;
  FHeight = AHeight;
}

void TBitmap::SetWidth(int Value) {
  SetSize(Value, FHeight);
}
void TBitmap::SetHeight(int Value) {
  SetSize(FWidth, Value);
}

void TBitmap::SetSize(int AWidth, int AHeight) {
  // Compares the clamped sizes, so asking for -5 on a bitmap of width 0 raises no change.
  if (std::max(AWidth, 0) == FWidth && std::max(AHeight, 0) == FHeight) return;
  Reallocate(AWidth, AHeight);
  Changed(this);
}

void TBitmap::Assign(TPersistent* Source) {
  if (Source == this) return;
  // A null source empties the picture but keeps its format, palette and transparency settings.
  if (Source == nullptr) {
    FPixels.clear();
    FWidth = FHeight = 0;
    Changed(this);
    return;
  }
  // The canvas is not copied: each bitmap keeps its own, which draws into that bitmap.
  if (auto* src = dynamic_cast<TBitmap*>(Source)) {
    FWidth = src->FWidth;
    FHeight = src->FHeight;
    FPixels = src->FPixels;
    FPixelFormat = src->FPixelFormat;
    FPalette = src->FPalette;
    FTransparent = src->FTransparent;
    FTransparentColor = src->FTransparentColor;
    FTransparentMode = src->FTransparentMode;
    Changed(this);
    return;
  }
  TGraphic::Assign(Source);
}

void TBitmap::SetPixelFormat(TPixelFormat Value) {
  if (Value == FPixelFormat) return;
  FPixelFormat = Value;
  // A present palette that fits is kept: going from 4 to 8 bits keeps the 16 colours, while going
  // from 8 bits with 256 entries to 4 bits takes the default 16.
  const std::size_t entries = BitsPerPixel(Value) <= 8 ? std::size_t(1) << BitsPerPixel(Value) : 0;
  if (entries == 0) {
    FPalette.clear();
  } else if (FPalette.empty() || FPalette.size() > entries) {
    FPalette = DefaultPalette(Value);
  }
  RemapToPalette();
  Changed(this);
}

bool TBitmap::Monochrome() const {
  return FPixelFormat == pf1bit && FPalette.size() == 2 && (FPalette[0] & 0xFFFFFF) == clBlack &&
         (FPalette[1] & 0xFFFFFF) == clWhite;
}

void TBitmap::SetMonochrome(bool Value) {
  // Monochrome also looks at the palette, so a 1-bit bitmap with two other colours is still
  // converted.
  if (Value == Monochrome()) return;
  if (Value) {
    // The colour-to-monochrome conversion: pixels of the background colour (the canvas brush,
    // white without a canvas) turn white, all others black.
    const std::uint32_t background = FCanvas ? ColorToPixel(FCanvas->Brush->Color()) : 0xFFFFFF;
    for (std::uint32_t& p : FPixels) p = (p & 0xFFFFFF) == background ? 0xFFFFFF : 0;
    FPixelFormat = pf1bit;
    FPalette = DefaultPalette(pf1bit);
  } else {
    // Going back to colour leaves the pixels black and white; without a palette the remap below
    // does nothing.
    FPixelFormat = pfDevice;
    FPalette.clear();
  }
  RemapToPalette();
  Changed(this);
}

void TBitmap::SetPalette(const std::vector<TColor>& Value) {
  const int bits = BitsPerPixel(FPixelFormat);
  // Formats above 8 bits have no palette, so the call is ignored.
  if (bits > 8) return;
  FPalette = Value;
  if (FPalette.size() > (std::size_t(1) << bits)) FPalette.resize(std::size_t(1) << bits);
  if (FPalette.empty()) FPalette = DefaultPalette(FPixelFormat);
  // Resolves each entry to a plain colour and strips flag bits, as Palette() promises.
  for (TColor& c : FPalette) c = ColorToRGB(c) & 0xFFFFFF;
  RemapToPalette();
  Changed(this);
}

// Linear search for the nearest entry. With black and white, 0x808080 is 49152 from black and
// 48387 from white, so it becomes white.
std::uint32_t TBitmap::MapPixel(std::uint32_t Pixel) const {
  Pixel &= 0xFFFFFF;
  if (FPalette.empty()) return Pixel;
  TColor best = FPalette[0];
  std::uint32_t bestDist = PaletteDistance(Pixel, best);
  for (TColor c : FPalette) {
    const std::uint32_t d = PaletteDistance(Pixel, c);
    // Strictly less, so the first of equally near entries wins.
    if (d < bestDist) {
      bestDist = d;
      best = c;
    }
  }
  return ColorToPixel(best);
}

void TBitmap::RemapToPalette() {
  if (FPalette.empty()) return;
  // Pictures with palettes hold few colours: remember the last mapping.
  std::uint32_t lastIn = ~0u, lastOut = 0;
  for (std::uint32_t& p : FPixels) {
    if (p != lastIn) {
      lastIn = p;
      lastOut = MapPixel(p);
    }
    p = lastOut;
  }
}

// Writes through this pointer are neither mapped to the palette nor reported by Changed; the
// caller sees to both. A resize, assignment or load can invalidate the pointer.
std::uint32_t* TBitmap::ScanLine(int y) {
  if (y < 0 || y >= FHeight) throw EInvalidGraphic("Scan line index out of range");
  return FPixels.data() + std::ptrdiff_t(y) * FWidth;
}

const std::uint32_t* TBitmap::ScanLine(int y) const {
  if (y < 0 || y >= FHeight) throw EInvalidGraphic("Scan line index out of range");
  return FPixels.data() + std::ptrdiff_t(y) * FWidth;
}

TCanvas* TBitmap::Canvas() {
  if (!FCanvas) {
    FCanvas = std::make_unique<TCanvas>(this);
    // Drawing on the canvas counts as a change of the bitmap. Capturing this works because the
    // bitmap owns the canvas.
    FCanvas->OnChange = [this](TObject*) { Changed(this); };
  }
  return FCanvas.get();
}

void TBitmap::SetTransparent(bool Value) {
  TGraphic::SetTransparent(Value);
}

TColor TBitmap::TransparentColor() const {
  if (FTransparentMode == tmFixed && FTransparentColor != clDefault) return FTransparentColor;
  if (Empty()) return clNone;
  // The first pixel of the last row: index 8 in a 4 x 3 bitmap.
  return PixelToColor(FPixels[std::size_t(FHeight - 1) * std::size_t(FWidth)]) | clPaletteRelative;
}

void TBitmap::SetTransparentColor(TColor Value) {
  if (Value == FTransparentColor) return;
  FTransparentColor = Value;
  // Colour and mode are set together, so clDefault goes with tmAuto and other colours with
  // tmFixed.
  FTransparentMode = Value == clDefault ? tmAuto : tmFixed;
  Changed(this);
}

void TBitmap::SetTransparentMode(TTransparentMode Value) {
  if (Value == FTransparentMode) return;
  if (Value == tmAuto) {
    SetTransparentColor(clDefault);
  } else {
    // Freezes the colour found by the automatic rule, so later drawing over the bottom-left pixel
    // no longer changes it.
    SetTransparentColor(TransparentColor());
  }
}

void TBitmap::Changed(TObject* Sender) {
  TGraphic::Changed(Sender);
}

void TBitmap::LoadFromBytes(std::span<const std::uint8_t> Data, const AnsiString& Name) {
  // Decoding comes first, so an exception from it leaves the members alone. The transparency
  // settings survive a load.
  DecodedBmp bmp = DecodeBmp(Data, Name);
  FWidth = bmp.Width;
  FHeight = bmp.Height;
  FPixels = std::move(bmp.Pixels);
  FPixelFormat = bmp.Format;
  FPalette = std::move(bmp.Palette);
  Changed(this);
}

void TBitmap::LoadFromFile(const AnsiString& FileName) {
  const AnsiString data = ReadRegularFile(FileName, kMaxPictureFileBytes);
  // The span only borrows the bytes, so data must live until the call returns.
  LoadFromBytes({reinterpret_cast<const std::uint8_t*>(data.data()), data.size()}, FileName);
}

std::vector<std::uint8_t> TBitmap::SaveToBytes() const {
  return EncodeBmp(FPixels, FWidth, FHeight, FPixelFormat, FPalette);
}

void TBitmap::SaveToFile(const AnsiString& FileName) {
  // The contents are encoded completely before the file is touched.
  ReplaceFile(FileName, SaveToBytes());
}

void TBitmap::LoadFromResourceName(const AnsiString& ResName) {
  const std::span<const unsigned char> data = FindResource(ResName);
  // An empty resource is treated the same as a missing one.
  if (data.empty()) throw EResNotFound("Resource " + ResName + " not found");
  LoadFromBytes(data, "resource " + ResName);
}

void TBitmap::Draw(TCanvas* ACanvas, const TRect& Rect) {
  ACanvas->StretchDraw(Rect, this);
}
