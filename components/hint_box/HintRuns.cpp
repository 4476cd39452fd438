/*
 * Walks a display line run by run, either adding up widths or drawing. TextOutEx hands each run to
 * GebeTextAus, which sizes it, gets a rectangle from RunTarget, picks a font size with
 * SearchRunSize and stretches the finished image into place. TextExtentEx walks the same runs
 * without drawing. Both pass tags to ApplyTag, which changes the drawing canvas's font, so the
 * order of calls matters: TextExtentEx puts the font back, while TextOutEx leaves it changed for
 * the next line.
 */
#include "components/hint_box/HintRuns.h"

#include <algorithm>
#include <climits>

namespace hint_runs {

namespace {

using hint_markup::THintTag;

// The parameters are wide so that two ints are added without overflow before the clamp: INT_MAX
// and 1 give INT_MAX.
int Sum(long long A, long long B) {
  return ClampToInt(A + B);
}

// A run's target rectangle, or false when the alignment code draws nothing.
bool RunTarget(const THintRunContext& C, int X, int Y, int W, int H, TRect& Target) {
  if (C.Stretch) {
    Target = {X, Sum(Y, 1), Sum(X, W), Sum(Sum(Y, H), 1)};
    return true;
  }
  const int y0 = Trunc(Y / C.ScaleY);
  if (C.CurrentAlignment == hint_markup::AlignLeft) {
    Target = {X, Sum(y0, 1), Sum(X, W), Sum(Sum(y0, H), 1)};
    return true;
  }
  if (C.CurrentAlignment == hint_markup::AlignCenter ||
      C.CurrentAlignment == hint_markup::AlignRight) {
    // The factor is at least 1, so d <= 0: the run moves right by half the width it lost.
    const double d = W * (1.0 - C.ScaleX) * 0.5;
    // Both edges move by the same d, so the width stays W: with X 10, W 100 and ScaleX 1.5, d is
    // -25 and the run spans 35 to 135.
    Target = {Trunc(X - d), Sum(y0, 1), Trunc(static_cast<double>(X) + W - d), Sum(Sum(y0, H), 1)};
    return true;
  }
  return false;
}

}  // namespace

int ClampToInt(long long Value) {
  return static_cast<int>(std::clamp<long long>(Value, INT_MIN, INT_MAX));
}

void NormaliseFactor(double& Factor) {
  // Written as a negation because a NaN fails every comparison; testing Factor < 1.0 would let it
  // through to the divisions.
  if (!(Factor >= 1.0)) Factor = 1.0;
}

int THintRunContext::StretchWidth(int V) const {
  // The cast keeps the quotient fractional: V 50 with RefWidth 200 and Width 300 gives 75, where
  // integer division would give 0.
  return Stretch && RefWidth != 0 ? Trunc(static_cast<double>(V) / RefWidth * Width) : V;
}

int THintRunContext::StretchHeight(int V) const {
  return Stretch && RefHeight != 0 ? Trunc(static_cast<double>(V) / RefHeight * Height) : V;
}

// Although const, this writes through the reference members, so the factors of whoever lent the
// context are corrected too.
void THintRunContext::NormaliseScale() const {
  NormaliseFactor(ScaleX);
  NormaliseFactor(ScaleY);
}

void ApplyTag(const THintTag& Tag, TFont& Font, TColor& MarkupBackColor) {
  switch (Tag.Kind) {
    case THintTag::tkAddStyle:
      Font.SetStyle(Font.Style() << Tag.Style);
      break;
    case THintTag::tkRemoveStyle:
      Font.SetStyle(Font.Style() >> Tag.Style);
      break;
    case THintTag::tkSize:
      Font.SetSize(Tag.Points);
      break;
    case THintTag::tkFontColor:
      Font.SetColor(Tag.Color);
      break;
    case THintTag::tkBackColor:
      MarkupBackColor = Tag.Color;
      break;
    case THintTag::tkFace:
      Font.SetName(Tag.FaceName);
      break;
    case THintTag::tkNone:
      break;
  }
}

TSize TextExtentEx(const THintRunContext& C, const AnsiString& Line) {
  C.NormaliseScale();
  TFont& font = *C.DrawCanvas->Font;
  font.SetSize(8);
  const int probe = C.DrawCanvas->TextHeight("O");
  font.SetSize(C.FontSize);
  TFont saved;
  // Saved after the size is set, so the restore below undoes the tags' changes but keeps that
  // size.
  saved.Assign(&font);
  const int height =
      C.Stretch && C.RefHeight != 0 ? C.StretchHeight(probe) : Trunc(probe / C.ScaleY);
  int width = 0;
  hint_markup::ScanRuns(
      Line,
      [&](const AnsiString& Run, bool) {
        // Each run is truncated before it is added, as TextOutEx does for its advance: at 300 /
        // 200, two runs of 5 pixels count 7 + 7 = 14, not 15.
        if (!Run.empty()) width = Sum(width, C.StretchWidth(C.DrawCanvas->TextWidth(Run)));
      },
      [&](const THintTag& Tag) { ApplyTag(Tag, font, C.MarkupBackColor); });
  font.Assign(&saved);
  return {width, height};
}

void TextOutEx(const THintRunContext& C, int X, int Y, const AnsiString& Line) {
  int advance = 0;
  hint_markup::ScanRuns(
      Line,
      [&](const AnsiString& Run, bool EndsAtTag) {
        GebeTextAus(C, Sum(X, advance), Y, Run);
        // Measured before the tag that ends the run is applied, so the width belongs to the font
        // the run was drawn in.
        if (EndsAtTag) advance = Sum(advance, C.StretchWidth(C.DrawCanvas->TextWidth(Run)));
      },
      [&](const THintTag& Tag) { ApplyTag(Tag, *C.DrawCanvas->Font, C.MarkupBackColor); });
}

// At most six sizes are measured. If every height is too large they are 128, 64, 32, 16, 8 and 4,
// and 4 is returned.
int SearchRunSize(TCanvas& Image, int TargetHeight) {
  int size = 128;
  int step = 64;
  do {
    Image.Font->SetSize(size);
    const int t = Image.TextHeight("I");
    if (t > TargetHeight)
      size -= step;
    else if (t < TargetHeight)
      size += step;
    else
      break;
    step /= 2;
  } while (step != 1);
  // Read from the font, because the local size has already moved on from the one measured last.
  return Image.Font->Size();
}

void GebeTextAus(const THintRunContext& C, int X, int Y, const AnsiString& Text) {
  if (Text.empty() || X < -100 || Y < -100) return;
  C.NormaliseScale();
  const TSize extent = C.DrawCanvas->TextExtent(Text);
  int w = Trunc(extent.cx / C.ScaleX);
  int h = Trunc(extent.cy / C.ScaleY);
  // Needs both reference sizes; if either is 0, the sizes divided by the shrink factors stand even
  // while stretching.
  if (C.Stretch && C.RefWidth != 0 && C.RefHeight != 0) {
    w = Trunc(static_cast<double>(extent.cx) / C.RefWidth * C.Width);
    h = Trunc(static_cast<double>(extent.cy) / C.RefHeight * C.Height);
  }
  TRect target;
  if (!RunTarget(C, X, Y, w, h, target)) return;
  // A run that would land wholly outside the canvas draws nothing: its image is not made.
  if (!C.OnDrawRun && target.Normalized().Intersect(C.DrawCanvas->ClipRect()).IsEmpty()) return;
  TBitmap image;
  TCanvas& canvas = *image.Canvas();
  canvas.Brush->SetColor(C.DrawCanvas->Brush->Color());
  canvas.Font->Assign(C.DrawCanvas->Font);
  SearchRunSize(canvas, h);
  // The image takes the text's size at the font size found, which may miss w and h; the stretch
  // into the target makes up the difference.
  const TSize size = canvas.TextExtent(Text);
  image.SetSize(size.cx, size.cy);
  canvas.TextOut(0, 0, Text);
  if (C.OnDrawRun)
    C.OnDrawRun(C.DrawCanvas, target, &image);
  else
    C.DrawCanvas->StretchDraw(target, &image);
}

}  // namespace hint_runs
