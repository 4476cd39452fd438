// TBitmap: a device-independent picture whose pixels are always kept as 32-bit words, one row
// after the other, top row first; the bytes of a pixel are blue, green, red and an unused byte
// (the word 0x00RRGGBB). The pixel format says how the picture is stored in a file and which
// colours it can hold: 1, 4 and 8 bits carry a palette, and every pixel of such a bitmap is
// one of its palette colours (drawing through the canvas maps colours to the nearest entry).
//
// BMP files of 1, 4, 8, 16, 24 and 32 bits (uncompressed, RLE4, RLE8, bit fields) are read and
// written by our own code (BmpCodec.h); malformed or truncated files raise EInvalidGraphic with
// the file name and the reason.
//
// Sizes are bounded so that no input can make a picture allocate without limit: a bitmap holds
// at most kMaxPicturePixels pixels (2^28, 1 GiB of pixel words: a picture filling the largest
// form, 16384 x 16384), and a picture read from a file or a description is at most
// kMaxPictureSide pixels a side. Larger sizes raise EInvalidGraphic with the reason.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/backend/Image.h"
#include "platform/graphics/TGraphic.h"

enum TPixelFormat {
  pfDevice,
  pf1bit,
  pf4bit,
  pf8bit,
  pf15bit,
  pf16bit,
  pf24bit,
  pf32bit,
  pfCustom
};
enum TTransparentMode { tmAuto, tmFixed };

constexpr int kMaxPictureSide = 16384;
constexpr std::int64_t kMaxPicturePixels = std::int64_t(1) << 28;

// Raises EInvalidGraphic("<Name>: image too large (W x H)") for a picture read from outside that
// is larger than kMaxPictureSide a side; the readers call it before they allocate anything.
void CheckPictureSize(std::int64_t Width, std::int64_t Height, const AnsiString& Name);

// A resource asked for by name that does not exist.
class EResNotFound : public Exception {
 public:
  using Exception::Exception;
};

class TBitmap : public TGraphic {
 public:
  TBitmap();
  TBitmap(int AWidth, int AHeight);
  ~TBitmap() override;

  void Assign(TPersistent* Source) override;

  bool Empty() const override { return FWidth == 0 || FHeight == 0; }
  int Width() const override { return FWidth; }
  int Height() const override { return FHeight; }
  void SetWidth(int Value) override;
  void SetHeight(int Value) override;
  // Resizes keeping the overlapping top-left part; new pixels are white.
  void SetSize(int AWidth, int AHeight);

  TPixelFormat PixelFormat() const { return FPixelFormat; }
  // Changing to a palette format maps every pixel to the nearest colour of the (default or
  // present) palette of that depth.
  void SetPixelFormat(TPixelFormat Value);
  // A 1-bit bitmap with the palette black, white. Turning a colour bitmap monochrome makes
  // the pixels of its canvas brush colour (the background colour) white and the rest black.
  bool Monochrome() const;
  void SetMonochrome(bool Value);
  // Palette entries as plain colours (0x00BBGGRR); empty for formats above 8 bits.
  const std::vector<TColor>& Palette() const { return FPalette; }
  // Replaces the palette (at most 2^bits entries are used) and remaps the pixels to it.
  void SetPalette(const std::vector<TColor>& Value);
  // The pixel word that the colour takes in this bitmap (nearest palette colour if any).
  std::uint32_t MapPixel(std::uint32_t Pixel) const;

  // Direct pixel access: row y (0 = top), Width() words. Out-of-range rows raise EInvalidGraphic.
  std::uint32_t* ScanLine(int y);
  const std::uint32_t* ScanLine(int y) const;
  std::span<std::uint32_t> PixelData() { return FPixels; }
  std::span<const std::uint32_t> PixelData() const { return FPixels; }
  // The pixels as the platform's plain pixel buffer lays them out (backend/Image.h): the one
  // conversion between a bitmap and an Image, a view of the same words without a copy. Valid
  // until the bitmap is resized.
  backend::PixelView View() const { return {FWidth, FHeight, FWidth, FPixels.data()}; }

  // The canvas that draws into this bitmap (created on first use, owned by the bitmap).
  TCanvas* Canvas();
  bool HandleAllocated() const { return true; }
  // Gives up device resources; pixels live in memory, so nothing is lost and nothing happens.
  void Dormant() {}
  void FreeImage() {}

  void SetTransparent(bool Value) override;
  // tmAuto: the colour of the bottom-left pixel (with the palette-relative flag, or clNone
  // for an empty bitmap); tmFixed: the colour set by SetTransparentColor.
  TColor TransparentColor() const;
  void SetTransparentColor(TColor Value);
  TTransparentMode TransparentMode() const { return FTransparentMode; }
  void SetTransparentMode(TTransparentMode Value);

  // Reads a BMP file of at most 256 MiB (kMaxPictureFileBytes); EFOpenError when the file
  // cannot be read (FileIO.h), EInvalidGraphic when it is malformed. A failure leaves the
  // bitmap as it was.
  void LoadFromFile(const AnsiString& FileName) override;
  // Writes in the present pixel format (pfDevice and pfCustom as 32 bits); the file is
  // replaced safely (ReplaceFile, FileIO.h) or EFCreateError says why not.
  void SaveToFile(const AnsiString& FileName) override;
  // Reads BMP data; Name is used in error messages.
  void LoadFromBytes(std::span<const std::uint8_t> Data, const AnsiString& Name);
  std::vector<std::uint8_t> SaveToBytes() const;
  // Loads the BMP resource of this name (FindResource); EResNotFound when there is none.
  void LoadFromResourceName(const AnsiString& ResName);

  void Draw(TCanvas* ACanvas, const TRect& Rect) override;

  // Raised by the canvas after it drew, and by every change of size or contents.
  void Changed(TObject* Sender) override;

 private:
  void Reallocate(int AWidth, int AHeight);
  void RemapToPalette();

  int FWidth = 0;
  int FHeight = 0;
  std::vector<std::uint32_t> FPixels;
  TPixelFormat FPixelFormat = pfDevice;
  std::vector<TColor> FPalette;
  TColor FTransparentColor = clDefault;
  TTransparentMode FTransparentMode = tmAuto;
  std::unique_ptr<TCanvas> FCanvas;
};

// The default palette of a format: black/white, the 16 VGA colours, or 256 colours (the 16
// VGA colours, a 6 x 6 x 6 cube and a grey ramp). Empty for formats above 8 bits.
std::vector<TColor> DefaultPalette(TPixelFormat Format);
// Bits per pixel of a format (pfDevice and pfCustom count as 32).
int BitsPerPixel(TPixelFormat Format);
