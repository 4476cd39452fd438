/*
 * Works on the 32-bit words of bitmaps directly. MakeColorMask selects pixels by colour into a
 * black and white mask, InvertMask can flip it, and PaintThroughMask puts a colour where it is
 * white. Comparisons drop the top byte, colours meant for a bitmap of any format go through its
 * MapPixel, and the functions that write pixels in place end with Changed.
 */
#include "components/shaped_button/BMGlyphPixels.h"

#include <algorithm>
#include <vector>

namespace {

constexpr std::uint32_t kWhitePixel = 0xFFFFFF;
constexpr std::uint32_t kBlackPixel = 0;

int Blue(std::uint32_t p) {
  return static_cast<int>(p & 0xFF);
}
int Green(std::uint32_t p) {
  return static_cast<int>((p >> 8) & 0xFF);
}
int Red(std::uint32_t p) {
  return static_cast<int>((p >> 16) & 0xFF);
}
std::uint32_t Pixel(int r, int g, int b) {
  return (std::uint32_t(r) << 16) | (std::uint32_t(g) << 8) | std::uint32_t(b);
}

// The quarter is truncated, so 3 stays 3 while 0 jumps to 50; 100 becomes 125, and from 204 up the
// result is 255.
int Brighten(int c) {
  return c == 0 ? 50 : std::min(c + c / 4, 255);
}

bool IsLowColor(const TBitmap* Bitmap) {
  return BitsPerPixel(Bitmap->PixelFormat()) <= 4;
}

// The pixel word that a listed colour matches in Source.
std::uint32_t KeyOf(const TBitmap* Source, TColor Color) {
  // Tested first because this value is a marker, not a colour to convert. Reading the last row
  // needs a source with pixels, which MakeColorMask checks before it calls here.
  if (Color == kBottomLeftColor) return Source->ScanLine(Source->Height() - 1)[0] & 0xFFFFFF;
  const std::uint32_t key = ColorToPixel(Color);
  return IsLowColor(Source) ? Source->MapPixel(key) : key;
}

}  // namespace

std::uint32_t GreyPixel(std::uint32_t Pixel) {
  // The weights add up to 256, so white stays 255 and the result needs no clamp; pure green gives
  // 255 * 150 >> 8 = 149.
  const int v = (29 * Blue(Pixel) + 150 * Green(Pixel) + 77 * Red(Pixel)) >> 8;
  // The parameter hides the function of the same name, hence the global qualifier.
  return ::Pixel(v, v, v);
}

std::uint32_t BrightenPixel(std::uint32_t Pixel) {
  return ::Pixel(Brighten(Red(Pixel)), Brighten(Green(Pixel)), Brighten(Blue(Pixel)));
}

void ApplyPixelFilter(TBitmap* Bitmap, std::uint32_t (*Filter)(std::uint32_t)) {
  for (std::uint32_t& p : Bitmap->PixelData()) p = Bitmap->MapPixel(Filter(p));
  Bitmap->Changed(Bitmap);
}

// Dest is resized and made monochrome before Source is read, so they must be different bitmaps.
// Origin (16, 0) with Size 16 x 16 masks the second cell of a strip of 16-pixel cells.
void MakeColorMask(TBitmap* Dest, const TBitmap* Source, TPoint Origin, TPoint Size,
                   std::initializer_list<TColor> Colors) {
  Dest->SetSize(Size.x, Size.y);
  Dest->SetPixelFormat(pf1bit);
  std::vector<std::uint32_t> keys;
  if (!Source->Empty())
    for (TColor c : Colors) keys.push_back(KeyOf(Source, c));
  for (int y = 0; y < Size.y; ++y) {
    std::uint32_t* row = Dest->ScanLine(y);
    const int sy = Origin.y + y;
    for (int x = 0; x < Size.x; ++x) {
      const int sx = Origin.x + x;
      bool listed = false;
      if (sy >= 0 && sy < Source->Height() && sx >= 0 && sx < Source->Width()) {
        const std::uint32_t p = Source->ScanLine(sy)[sx] & 0xFFFFFF;
        listed = std::find(keys.begin(), keys.end(), p) != keys.end();
      }
      row[x] = listed ? kWhitePixel : kBlackPixel;
    }
  }
  Dest->Changed(Dest);
}

void PaintThroughMask(const TBitmap* Mask, TBitmap* Dest, TPoint Origin, TPoint Size,
                      TColor Color) {
  const std::uint32_t pixel = Dest->MapPixel(ColorToPixel(Color));
  const int h = std::min({Size.y, Mask->Height(), Dest->Height() - Origin.y});
  const int w = std::min({Size.x, Mask->Width(), Dest->Width() - Origin.x});
  // The loops run in mask coordinates. With Origin.x = -3, a size and mask 10 wide and Dest 8
  // wide, x runs from 3 to 9 and paints columns 0 to 6.
  for (int y = std::max(0, -Origin.y); y < h; ++y) {
    const std::uint32_t* m = Mask->ScanLine(y);
    std::uint32_t* d = Dest->ScanLine(Origin.y + y);
    for (int x = std::max(0, -Origin.x); x < w; ++x)
      if ((m[x] & 0xFFFFFF) == kWhitePixel) d[Origin.x + x] = pixel;
  }
  Dest->Changed(Dest);
}

std::unique_ptr<TBitmap> CopyAsDib(const TBitmap* Source) {
  auto copy = std::make_unique<TBitmap>();
  copy->Assign(const_cast<TBitmap*>(Source));
  return copy;
}

void FillBitmap(TBitmap* Bitmap, TColor Color) {
  const std::uint32_t pixel = Bitmap->MapPixel(ColorToPixel(Color));
  std::fill(Bitmap->PixelData().begin(), Bitmap->PixelData().end(), pixel);
  Bitmap->Changed(Bitmap);
}

void CopyPixels(TBitmap* Dest, TPoint At, const TBitmap* Source, const TRect& From) {
  const TRect src = From.Intersect({0, 0, Source->Width(), Source->Height()});
  if (src.IsEmpty()) return;
  // Clipping the source moves the target by the same amount: From.Left = -2 with At.x = 5 gives dx
  // = 7.
  const int dx = At.x + src.Left - From.Left;
  const int dy = At.y + src.Top - From.Top;
  const TRect dst =
      Bounds(dx, dy, src.Width(), src.Height()).Intersect({0, 0, Dest->Width(), Dest->Height()});
  for (int y = dst.Top; y < dst.Bottom; ++y) {
    // Clipping on Dest's side skips source pixels instead: dx = -2 makes dst.Left 0, and reading
    // starts 2 pixels further right.
    const std::uint32_t* s = Source->ScanLine(src.Top + y - dy) + (src.Left + dst.Left - dx);
    std::uint32_t* d = Dest->ScanLine(y) + dst.Left;
    for (int x = 0; x < dst.Width(); ++x) d[x] = Dest->MapPixel(s[x]);
  }
  Dest->Changed(Dest);
}

TColor PixelColor(const TBitmap* Bitmap, int X, int Y) {
  return PixelToColor(Bitmap->ScanLine(Y)[X]);
}

void InvertMask(TBitmap* Mask) {
  for (std::uint32_t& p : Mask->PixelData())
    p = (p & 0xFFFFFF) == kBlackPixel ? kWhitePixel : kBlackPixel;
  Mask->Changed(Mask);
}
