// TPen, TBrush and TCanvas: drawing into a TBitmap.
//
// A canvas draws into the 32-bit pixels of its target bitmap. Coordinates are logical: the
// viewport origin (SetViewportOrg) is added to every point, so a control can draw in its own
// coordinates into its form's bitmap. Every operation is clipped to the clip rectangle (device
// coordinates, intersected with the bitmap) and never writes outside the bitmap.
//
// Rectangles have exclusive right and bottom edges. FillRect fills a rectangle given with
// right < left as the columns right + 1 .. left and one with bottom < top as the rows
// bottom + 1 .. top.
//
// The drawing state (pen, brush, font, pen position, copy mode, origin, clip) can be saved and
// restored as a stack: Save()/Restore() or the scoped TCanvasSaver.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/graphics/TColor.h"
#include "platform/graphics/TFont.h"
#include "platform/rtl/Classes.h"
#include "platform/rtl/Types.h"

class TBitmap;

enum TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };
enum TPenMode {
  pmBlack,
  pmWhite,
  pmNop,
  pmNot,
  pmCopy,
  pmNotCopy,
  pmMergePenNot,
  pmMaskPenNot,
  pmMergeNotPen,
  pmMaskNotPen,
  pmMerge,
  pmNotMerge,
  pmMask,
  pmNotMask,
  pmXor,
  pmNotXor
};
enum TBrushStyle {
  bsSolid,
  bsClear,
  bsHorizontal,
  bsVertical,
  bsFDiagonal,
  bsBDiagonal,
  bsCross,
  bsDiagCross
};

// Raster operations of CopyRect/Draw: ternary codes whose bits 16..23 are the result for each
// combination of source, destination and brush bit.
using TCopyMode = unsigned;
constexpr TCopyMode cmBlackness = 0x00000042;
constexpr TCopyMode cmDstInvert = 0x00550009;
constexpr TCopyMode cmMergeCopy = 0x00C000CA;
constexpr TCopyMode cmMergePaint = 0x00BB0226;
constexpr TCopyMode cmNotSrcCopy = 0x00330008;
constexpr TCopyMode cmNotSrcErase = 0x001100A6;
constexpr TCopyMode cmPatCopy = 0x00F00021;
constexpr TCopyMode cmPatInvert = 0x005A0049;
constexpr TCopyMode cmPatPaint = 0x00FB0A09;
constexpr TCopyMode cmSrcAnd = 0x008800C6;
constexpr TCopyMode cmSrcCopy = 0x00CC0020;
constexpr TCopyMode cmSrcErase = 0x00440328;
constexpr TCopyMode cmSrcInvert = 0x00660046;
constexpr TCopyMode cmSrcPaint = 0x00EE0086;
constexpr TCopyMode cmWhiteness = 0x00FF0062;

class TPen : public TPersistent {
 public:
  void Assign(TPersistent* Source) override;
  TColor Color() const { return FColor; }
  void SetColor(TColor Value);
  int Width() const { return FWidth; }
  void SetWidth(int Value);  // values below 1 become 1
  TPenStyle Style() const { return FStyle; }
  void SetStyle(TPenStyle Value);
  TPenMode Mode() const { return FMode; }
  void SetMode(TPenMode Value);
  TNotifyEvent OnChange;

 private:
  void Changed();
  TColor FColor = clBlack;
  int FWidth = 1;
  TPenStyle FStyle = psSolid;
  TPenMode FMode = pmCopy;
};

class TBrush : public TPersistent {
 public:
  void Assign(TPersistent* Source) override;
  TColor Color() const { return FColor; }
  void SetColor(TColor Value);  // also makes a clear brush solid
  TBrushStyle Style() const { return FStyle; }
  void SetStyle(TBrushStyle Value);
  TNotifyEvent OnChange;

 private:
  void Changed();
  TColor FColor = clWhite;
  TBrushStyle FStyle = bsSolid;
};

class TCanvas : public TPersistent {
 public:
  // A canvas without a target draws nothing until SetBitmap.
  explicit TCanvas(TBitmap* Target = nullptr);
  ~TCanvas() override;

  TBitmap* Bitmap() const { return FBitmap; }
  void SetBitmap(TBitmap* Target);
  // This canvas in the role of a device context for the Windows-named helpers (DrawText.h).
  TCanvas* Handle() { return this; }
  bool HandleAllocated() const { return FBitmap != nullptr; }

  // The owned drawing tools; assign their properties (Canvas->Brush->Color...) or Assign.
  TPen* const Pen;
  TBrush* const Brush;
  TFont* const Font;
  void SetPen(TPen* Value) { Pen->Assign(Value); }
  void SetBrush(TBrush* Value) { Brush->Assign(Value); }
  void SetFont(TFont* Value) { Font->Assign(Value); }

  TCopyMode CopyMode() const { return FCopyMode; }
  void SetCopyMode(TCopyMode Value) { FCopyMode = Value; }
  TPoint PenPos() const { return FPenPos; }
  void SetPenPos(TPoint Value) { FPenPos = Value; }

  // --- coordinates and clipping ---------------------------------------------------------
  // Device offset of logical (0, 0).
  TPoint ViewportOrg() const { return FOrigin; }
  // Sets the origin and returns the previous one.
  TPoint SetViewportOrg(TPoint Value);
  // The clip rectangle in logical coordinates (the whole target when none was set).
  TRect ClipRect() const;
  // Sets the clip rectangle (logical coordinates); ResetClip removes it.
  void SetClipRect(const TRect& Rect);
  void IntersectClipRect(const TRect& Rect);
  void ResetClip();
  // The effective clip in device coordinates (clip intersected with the target bitmap).
  TRect DeviceClip() const;

  // --- state stack ------------------------------------------------------------------------
  // Pushes the drawing state; returns its level (1 for the first push).
  int Save();
  // Restores the state saved at the given level and drops it and every later save (a
  // negative value counts from the top: -1 = the last save). False when there is no such
  // level.
  bool Restore(int Level = -1);
  int SaveLevel() const { return static_cast<int>(FSaved.size()); }

  // --- pixels -------------------------------------------------------------------------------
  // The colour at a logical point, or -1 (CLR_INVALID) outside the target or clip.
  TColor Pixels(int X, int Y) const;
  void SetPixel(int X, int Y, TColor Value);

  // --- shapes -------------------------------------------------------------------------------
  void FillRect(const TRect& Rect);
  // A one-pixel outline of Rect in the brush colour.
  void FrameRect(const TRect& Rect);
  // The outline with the pen and the inside with the brush. With a clear pen only the inside
  // (Left..Right-1 by Top..Bottom-1 minus the last row and column) is filled.
  void Rectangle(int X1, int Y1, int X2, int Y2);
  void Rectangle(const TRect& Rect) { Rectangle(Rect.Left, Rect.Top, Rect.Right, Rect.Bottom); }
  void Ellipse(int X1, int Y1, int X2, int Y2);
  void Ellipse(const TRect& Rect) { Ellipse(Rect.Left, Rect.Top, Rect.Right, Rect.Bottom); }
  // Filled (alternate rule) with the brush, outlined with the pen, closed automatically.
  void Polygon(std::span<const TPoint> Points);
  void Polyline(std::span<const TPoint> Points);
  void MoveTo(int X, int Y);
  // A line from the pen position to (X, Y), the end point excluded; the pen moves there.
  void LineTo(int X, int Y);

  // --- text ---------------------------------------------------------------------------------
  // Draws Text with its cell's top-left at (X, Y): the cell is first filled with the brush
  // colour unless the brush is clear; the glyphs are antialiased in the font colour.
  void TextOut(int X, int Y, const AnsiString& Text);
  // Like TextOut but clipped to Rect, and with an opaque brush Rect is filled first.
  void TextRect(const TRect& Rect, int X, int Y, const AnsiString& Text);
  TSize TextExtent(const AnsiString& Text);
  int TextWidth(const AnsiString& Text) { return TextExtent(Text).cx; }
  int TextHeight(const AnsiString& Text) { return TextExtent(Text).cy; }

  // --- images -------------------------------------------------------------------------------
  // Copies Graphic at its size to (X, Y) with the copy mode; a transparent bitmap leaves the
  // pixels of its transparent colour untouched.
  void Draw(int X, int Y, TBitmap* Graphic);
  // Scales Graphic into Rect (nearest pixel); a rectangle with right < left or bottom < top
  // mirrors the picture.
  void StretchDraw(const TRect& Rect, TBitmap* Graphic);
  // Copies Source's rectangle (in Source's logical coordinates) into Dest (stretching).
  void CopyRect(const TRect& Dest, TCanvas* Canvas, const TRect& Source);
  // Copies the pixels of Image whose byte in Mask (one per pixel, row by row; too short a mask
  // copies nothing) is not 0 to the same place at (X, Y), ignoring the copy mode; the others
  // stay as they are.
  void DrawMasked(int X, int Y, const TBitmap* Image, std::span<const std::uint8_t> Mask);

  // Raised after every drawing operation (the target bitmap listens to it).
  TNotifyEvent OnChange;
  TNotifyEvent OnChanging;

 private:
  struct State;
  void Changed();
  friend class TCanvasPainter;

  TBitmap* FBitmap = nullptr;
  TCopyMode FCopyMode = cmSrcCopy;
  TPoint FPenPos;
  TPoint FOrigin;
  bool FHasClip = false;
  TRect FClip;  // device coordinates
  std::vector<std::unique_ptr<State>> FSaved;
};

// Saves the canvas state on construction and restores it on destruction.
class TCanvasSaver {
 public:
  explicit TCanvasSaver(TCanvas* Canvas) : FCanvas(Canvas), FLevel(Canvas->Save()) {}
  ~TCanvasSaver() { FCanvas->Restore(FLevel); }
  TCanvasSaver(const TCanvasSaver&) = delete;
  TCanvasSaver& operator=(const TCanvasSaver&) = delete;

 private:
  TCanvas* FCanvas;
  int FLevel;
};
