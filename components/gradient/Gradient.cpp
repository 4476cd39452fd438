#include "components/gradient/Gradient.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/controls/ControlsRegistration.h"
#include "platform/graphics/DrawText.h"
#include "platform/graphics/GraphicsRegistration.h"
#include "platform/graphics/TBitmap.h"
#include "platform/streaming/Published.h"

namespace {

constexpr int kBands = 256;

// Rectangle edges are worked out in 64 bits and then held within +-2^30: far past any bitmap,
// so what is drawn stays the same, and the fill's own arithmetic cannot overflow.
int Edge(std::int64_t V) {
  constexpr std::int64_t far = std::int64_t(1) << 30;
  return static_cast<int>(std::clamp(V, -far, far));
}

TRect Band(std::int64_t L, std::int64_t T, std::int64_t R, std::int64_t B) {
  return {Edge(L), Edge(T), Edge(R), Edge(B)};
}

// The colour step of band n: n itself, or the soft curve trunc(ln(n + 1) * 46).
int SoftStep(int N) {
  static const std::array<int, kBands> steps = [] {
    std::array<int, kBands> s{};
    for (int n = 0; n < kBands; ++n) s[size_t(n)] = Trunc(std::log(n + 1.0) * 46);
    return s;
  }();
  return steps[size_t(N)];
}

// The rectangles of band n of a pattern in the order they are filled; returns how many.
int BandRects(GRADIENT_DIRECTION D, std::int64_t X, std::int64_t Y, int W, int H, int n,
              std::array<TRect, 4>& Out) {
  const std::int64_t a0 = MulDiv(n, W, kBands), a1 = MulDiv(n + 1, W, kBands);
  const std::int64_t b0 = MulDiv(n, H, kBands), b1 = MulDiv(n + 1, H, kBands);
  switch (D) {
    case gr_Horiz:
      Out[0] = Band(X + a0, Y, X + a1, Y + H);
      return 1;
    case gr_Vert:
      Out[0] = Band(X, Y + b0, X + W, Y + b1);
      return 1;
    case gr_Center:
      Out[0] = Band(X + a1 / 2, Y + b0 / 2, X + W - a1 / 2, Y + b1 / 2);
      Out[1] = Band(X + a1 / 2, Y + H - b0 / 2, X + W - a1 / 2, Y + H - b1 / 2);
      Out[2] = Band(X + W - (a0 - 1) / 2, Y + b0 / 2, X + W - a1 / 2, Y + H - b1 / 2 + 1);
      Out[3] = Band(X + (a0 - 1) / 2, Y + b0 / 2, X + a1 / 2, Y + H - b1 / 2 + 1);
      return 4;
    case gr_LeftDiag:
      Out[0] = Band(X + a0, Y + b0, X + W, Y + b1);
      Out[1] = Band(X + a0, Y + b0, X + a1, Y + H);
      return 2;
    case gr_RightDiag:
      Out[0] = Band(X + W - a0, Y + b0, X, Y + b1);
      Out[1] = Band(X + W - a0, Y + b0, X + W - a1, Y + H);
      return 2;
    case gr_HorizCenter:
      Out[0] = Band(X, Y + b0 / 2, X + W, Y + b1 / 2 + 1);
      Out[1] = Band(X, Y + H - b0 / 2, X + W, Y + H - b1 / 2);
      return 2;
    case gr_VertCenter:
      Out[0] = Band(X + a0 / 2, Y, X + a1 / 2 + 1, Y + H);
      Out[1] = Band(X + W - a0 / 2, Y, X + W - a1 / 2, Y + H);
      return 2;
  }
  return 0;
}

// --- tiling -------------------------------------------------------------------------------

// One tile along one axis: where it starts and its length as Zeichne gets it.
struct TTileSpan {
  int Pos;
  int Size;
  bool operator==(const TTileSpan&) const = default;
};

// The pixels a gradient of length Size at Pos can touch along its axis, inclusive: the band
// edges lie in Pos + min(0, Size) .. Pos + max(0, Size) + 1.
std::int64_t FirstPixel(const TTileSpan& S) {
  return std::int64_t(S.Pos) + std::min(0, S.Size);
}
std::int64_t LastPixel(const TTileSpan& S) {
  return std::int64_t(S.Pos) + std::max(0, S.Size) + 1;
}

// The tiles along one axis in Paint's order: Count tiles over Total pixels from Start, tile i
// (from 1) of real length Total / Count, plus 1 while i < Total mod Count; each starts at the
// previous start plus that real length, cut toward zero. Only the tiles that can touch the
// clip range [ClipFirst, ClipEnd) are kept, and a tile equal to the one kept before it is
// dropped: painting a tile again at once changes no pixel, and neither does a tile outside
// the clip. The starts move one way only (forwards for a positive Total, backwards for a
// negative one), so the walk ends once a tile lies beyond the clip, or once the tiles past the
// longer ones stop moving (all the rest are that same tile): a Count up to INT_MAX ends soon.
std::vector<TTileSpan> TileSpans(int Start, int Total, int Count, int ClipFirst, int ClipEnd) {
  const int rem = Total % Count;
  const double length = double(Total) / Count;
  std::vector<TTileSpan> spans;
  int pos = Start;
  for (std::int64_t i = 1; i <= Count; ++i) {
    const double size = length + (i < rem ? 1 : 0);
    const TTileSpan span{pos, Trunc(size)};
    if (Total >= 0 ? FirstPixel(span) >= ClipEnd : LastPixel(span) < ClipFirst) break;
    const bool touches = LastPixel(span) >= ClipFirst && FirstPixel(span) < ClipEnd;
    if (touches && (spans.empty() || !(spans.back() == span))) spans.push_back(span);
    const int next = Trunc(pos + size);
    if (next == pos && i >= rem) break;
    pos = next;
  }
  return spans;
}

// Stamps are kept to small tiles: a large tile costs its area either way.
constexpr std::int64_t kMaxStampArea = std::int64_t(1) << 16;

// One gradient of a tile size painted off screen, with the mask of the pixels it set; Left and
// Top place the picture relative to the tile's (X, Y).
struct TStamp {
  TBitmap Image;
  std::vector<std::uint8_t> Mask;
  int Left = 0;
  int Top = 0;
};

using TPainter = std::function<void(TCanvas* Canvas, int X, int Y, int W, int H)>;

// Paints the gradient of size W x H on black and on white: the pixels that come out alike are
// the ones it sets.
std::unique_ptr<TStamp> MakeStamp(int W, int H, const TPainter& Paint) {
  const std::int64_t area = (std::abs(std::int64_t(W)) + 3) * (std::abs(std::int64_t(H)) + 3);
  if (area > kMaxStampArea) return nullptr;
  const int w = std::abs(W) + 3, h = std::abs(H) + 3;
  auto s = std::make_unique<TStamp>();
  s->Left = std::min(0, W) - 1;
  s->Top = std::min(0, H) - 1;
  TBitmap light(w, h);
  s->Image.SetSize(w, h);
  s->Image.Canvas()->Brush->SetColor(clBlack);
  s->Image.Canvas()->FillRect({0, 0, w, h});
  Paint(s->Image.Canvas(), -s->Left, -s->Top, W, H);
  Paint(light.Canvas(), -s->Left, -s->Top, W, H);
  s->Mask.resize(size_t(w) * size_t(h));
  for (size_t i = 0; i < s->Mask.size(); ++i)
    s->Mask[i] = s->Image.PixelData()[i] == light.PixelData()[i];
  return s;
}

std::int64_t Uses(const std::vector<TTileSpan>& Spans, int Size) {
  return std::count_if(Spans.begin(), Spans.end(),
                       [Size](const TTileSpan& S) { return S.Size == Size; });
}

}  // namespace

// --- construction and properties ------------------------------------------------------------

TGradient::TGradient(TComponent* AOwner) : TGraphicControl(AOwner) {
  FDirection = gr_Center;
  FInverted = false;
  FSoft = false;
  FColor1 = clWhite;
  FColor2 = clBlack;
  FRows = 1;
  FCols = 1;
  FTargetCanvas = nullptr;
}

TGradient::~TGradient() = default;

void TGradient::SetColor1(TColor Value) {
  FColor1 = Value;
  PaintNow();
}

void TGradient::SetColor2(TColor Value) {
  FColor2 = Value;
  PaintNow();
}

void TGradient::SetDirection(GRADIENT_DIRECTION Value) {
  FDirection = Value;
  PaintNow();
}

void TGradient::SetInverted(bool Value) {
  FInverted = Value;
  PaintNow();
}

void TGradient::SetSoft(bool Value) {
  FSoft = Value;
  PaintNow();
}

void TGradient::SetRows(int Value) {
  FRows = std::max(1, Value);
  PaintNow();
}

void TGradient::SetCols(int Value) {
  FCols = std::max(1, Value);
  PaintNow();
}

void TGradient::SetCanvas(TCanvas* Canvas, TRect Rect) {
  FTargetCanvas = Canvas;
  FTargetLeft = Rect.Left;
  FTargetTop = Rect.Top;
  // Differences of far-apart edges wrap around instead of overflowing.
  FTargetWidth = static_cast<int>(static_cast<unsigned>(Rect.Right) - unsigned(Rect.Left));
  FTargetHeight = static_cast<int>(static_cast<unsigned>(Rect.Bottom) - unsigned(Rect.Top));
}

void TGradient::PaintNow() {
  if (FTargetCanvas == nullptr) {
    if (Parent() != nullptr) Repaint();
    return;
  }
  // As the own canvas is clipped to the control, the foreign one is clipped to its area.
  const TCanvasSaver saver(FTargetCanvas);
  FTargetCanvas->IntersectClipRect(Band(FTargetLeft, FTargetTop,
                                        std::int64_t(FTargetLeft) + FTargetWidth,
                                        std::int64_t(FTargetTop) + FTargetHeight));
  Paint();
}

// --- painting -------------------------------------------------------------------------------

void TGradient::Zeichne(TCanvas* Canvas, int X, int Y, int W, int H) {
  TColor c1 = FColor1, c2 = FColor2;
  if (FInverted) std::swap(c1, c2);
  const TColor rgb1 = ColorToRGB(c1), rgb2 = ColorToRGB(c2);
  const int r1 = rgb1 & 0xFF, g1 = (rgb1 >> 8) & 0xFF, b1 = (rgb1 >> 16) & 0xFF;
  const int r2 = rgb2 & 0xFF, g2 = (rgb2 >> 8) & 0xFF, b2 = (rgb2 >> 16) & 0xFF;
  const bool soft = FSoft && FDirection == gr_VertCenter;
  std::array<TRect, 4> rects;
  for (int n = 0; n < kBands; ++n) {
    const int t = soft ? SoftStep(n) : n;
    const int r = (r1 + MulDiv(t, r2 - r1, 255)) & 0xFF;
    const int g = (g1 + MulDiv(t, g2 - g1, 255)) & 0xFF;
    const int b = (b1 + MulDiv(t, b2 - b1, 255)) & 0xFF;
    Canvas->Brush->SetColor(RGB(r, g, b));
    const int count = BandRects(FDirection, X, Y, W, H, n, rects);
    for (int i = 0; i < count; ++i) Canvas->FillRect(rects[size_t(i)]);
  }
  if (FDirection == gr_Center)
    Canvas->SetPixel(Edge(std::int64_t(X) + W / 2), Edge(std::int64_t(Y) + H / 2), c2);
}

void TGradient::Paint() {
  if (FTargetCanvas != nullptr)
    PaintTiles(FTargetCanvas, FTargetLeft, FTargetTop, FTargetWidth, FTargetHeight);
  else
    PaintTiles(Canvas(), 0, 0, Width(), Height());
}

void TGradient::PaintTiles(TCanvas* Target, int X0, int Y0, int W, int H) {
  const TRect clip = Target->ClipRect();
  const std::vector<TTileSpan> cols = TileSpans(X0, W, FCols, clip.Left, clip.Right);
  const std::vector<TTileSpan> rows = TileSpans(Y0, H, FRows, clip.Top, clip.Bottom);
  if (cols.size() == 1 && rows.size() == 1) {
    Zeichne(Target, cols[0].Pos, rows[0].Pos, cols[0].Size, rows[0].Size);
    return;
  }
  // A tile's pixels depend only on its size, shifted by its place, and there are at most two
  // sizes along each axis: a size painted more than once is painted once off screen and then
  // copied through its mask, in the tiles' order.
  const TPainter paint = [this](TCanvas* C, int X, int Y, int W, int H) { Zeichne(C, X, Y, W, H); };
  std::vector<std::unique_ptr<TStamp>> stamps;  // by size; null: painted directly
  std::vector<std::pair<int, int>> sizes;
  auto stampFor = [&](int W, int H) -> const TStamp* {
    for (size_t i = 0; i < sizes.size(); ++i)
      if (sizes[i] == std::pair(W, H)) return stamps[i].get();
    sizes.emplace_back(W, H);
    stamps.push_back(Uses(cols, W) * Uses(rows, H) > 1 ? MakeStamp(W, H, paint) : nullptr);
    return stamps.back().get();
  };
  for (const TTileSpan& row : rows)
    for (const TTileSpan& col : cols) {
      if (const TStamp* s = stampFor(col.Size, row.Size))
        Target->DrawMasked(Edge(std::int64_t(col.Pos) + s->Left),
                           Edge(std::int64_t(row.Pos) + s->Top), &s->Image, s->Mask);
      else
        Zeichne(Target, col.Pos, row.Pos, col.Size, row.Size);
    }
}

// --- registration ---------------------------------------------------------------------------

namespace {

const TIdentTable& GradientDirectionIdents() {
  static const TIdentTable t =
      TIdentTable::Ordinal({"gr_Horiz", "gr_Vert", "gr_Center", "gr_LeftDiag", "gr_RightDiag",
                            "gr_HorizCenter", "gr_VertCenter"});
  return t;
}

}  // namespace

void RegisterGradientClasses() {
  RegisterControlsClasses();
  auto table =
      TPublishClass<TGradient, TGraphicControl>()
          .Color("Color1", ColorIdents(), &TGradient::Color1, &TGradient::SetColor1, clWhite)
          .Color("Color2", ColorIdents(), &TGradient::Color2, &TGradient::SetColor2, clBlack)
          .Enum("Direction", GradientDirectionIdents(), &TGradient::Direction,
                &TGradient::SetDirection, gr_Center)
          .Boolean("Inverted", &TGradient::Inverted, &TGradient::SetInverted, false)
          .Boolean("Soft", &TGradient::Soft, &TGradient::SetSoft, false)
          .Integer("Rows", &TGradient::Rows, &TGradient::SetRows, 1)
          .Integer("Cols", &TGradient::Cols, &TGradient::SetCols, 1);
  // Of what TControl's table holds the gradient publishes only Visible and Align, besides the
  // place, size, cursor and hint every control has.
  for (const char* name :
       {"Action",      "Anchors",      "Caption",        "Color",       "Constraints",
        "DragCursor",  "DragKind",     "DragMode",       "Enabled",     "Font",
        "ParentColor", "ParentFont",   "ParentShowHint", "PopupMenu",   "ShowHint",
        "OnCanResize", "OnClick",      "OnContextPopup", "OnDblClick",  "OnDragDrop",
        "OnDragOver",  "OnEndDock",    "OnEndDrag",      "OnMouseDown", "OnMouseMove",
        "OnMouseUp",   "OnMouseWheel", "OnResize",       "OnStartDock", "OnStartDrag"})
    table.Hide(name);
}
