// The Windows-named drawing helpers the components call: DrawText, DrawEdge, a few rectangle
// helpers and MulDiv. A device context is a canvas (HDC = TCanvas*, Canvas->Handle()); the
// SaveDC/RestoreDC/SetViewportOrgEx/IntersectClipRect family maps onto the canvas state.
#pragma once

#include "platform/graphics/TCanvas.h"

using HDC = TCanvas*;

// DrawText formats.
constexpr unsigned DT_TOP = 0x0000;
constexpr unsigned DT_LEFT = 0x0000;
constexpr unsigned DT_CENTER = 0x0001;
constexpr unsigned DT_RIGHT = 0x0002;
constexpr unsigned DT_VCENTER = 0x0004;
constexpr unsigned DT_BOTTOM = 0x0008;
constexpr unsigned DT_WORDBREAK = 0x0010;
constexpr unsigned DT_SINGLELINE = 0x0020;
constexpr unsigned DT_EXPANDTABS = 0x0040;
constexpr unsigned DT_TABSTOP = 0x0080;
constexpr unsigned DT_NOCLIP = 0x0100;
constexpr unsigned DT_EXTERNALLEADING = 0x0200;
constexpr unsigned DT_CALCRECT = 0x0400;
constexpr unsigned DT_NOPREFIX = 0x0800;
constexpr unsigned DT_INTERNAL = 0x1000;
constexpr unsigned DT_EDITCONTROL = 0x2000;
constexpr unsigned DT_END_ELLIPSIS = 0x8000;
constexpr unsigned DT_HIDEPREFIX = 0x00100000;
constexpr unsigned DT_PREFIXONLY = 0x00200000;

// DrawEdge edges and flags.
constexpr unsigned BDR_RAISEDOUTER = 0x0001;
constexpr unsigned BDR_SUNKENOUTER = 0x0002;
constexpr unsigned BDR_RAISEDINNER = 0x0004;
constexpr unsigned BDR_SUNKENINNER = 0x0008;
constexpr unsigned BDR_OUTER = BDR_RAISEDOUTER | BDR_SUNKENOUTER;
constexpr unsigned BDR_INNER = BDR_RAISEDINNER | BDR_SUNKENINNER;
constexpr unsigned BDR_RAISED = BDR_RAISEDOUTER | BDR_RAISEDINNER;
constexpr unsigned BDR_SUNKEN = BDR_SUNKENOUTER | BDR_SUNKENINNER;
constexpr unsigned EDGE_RAISED = BDR_RAISEDOUTER | BDR_RAISEDINNER;  // 5
constexpr unsigned EDGE_SUNKEN = BDR_SUNKENOUTER | BDR_SUNKENINNER;  // 10
constexpr unsigned EDGE_ETCHED = BDR_SUNKENOUTER | BDR_RAISEDINNER;  // 6
constexpr unsigned EDGE_BUMP = BDR_RAISEDOUTER | BDR_SUNKENINNER;    // 9

constexpr unsigned BF_LEFT = 0x0001;
constexpr unsigned BF_TOP = 0x0002;
constexpr unsigned BF_RIGHT = 0x0004;
constexpr unsigned BF_BOTTOM = 0x0008;
constexpr unsigned BF_TOPLEFT = BF_TOP | BF_LEFT;
constexpr unsigned BF_TOPRIGHT = BF_TOP | BF_RIGHT;
constexpr unsigned BF_BOTTOMLEFT = BF_BOTTOM | BF_LEFT;
constexpr unsigned BF_BOTTOMRIGHT = BF_BOTTOM | BF_RIGHT;
constexpr unsigned BF_RECT = BF_LEFT | BF_TOP | BF_RIGHT | BF_BOTTOM;  // 0x000F
constexpr unsigned BF_MIDDLE = 0x0800;
constexpr unsigned BF_SOFT = 0x1000;
constexpr unsigned BF_ADJUST = 0x2000;
constexpr unsigned BF_FLAT = 0x4000;
constexpr unsigned BF_MONO = 0x8000;

// Draws (or with DT_CALCRECT measures) Text in Rect with the canvas font. Count -1 means the
// whole text. "&x" underlines x and "&&" draws "&" unless DT_NOPREFIX. With DT_CALCRECT the
// rectangle's right and bottom are set to the text's extent and nothing is drawn. Returns the
// height of the text. Text is drawn on the canvas brush unless the brush is clear.
int DrawText(HDC DC, const AnsiString& Text, int Count, TRect* Rect, unsigned Format);
// Draws a 3D edge: the outer ring first, then the inner ring one pixel inside; the top and left
// sides in the light colour of the edge, the right and bottom sides (and the top-right and
// bottom-left corner pixels) in the dark one. BF_MIDDLE fills the rest with clBtnFace,
// BF_ADJUST shrinks Rect by the edge. Returns true.
bool DrawEdge(HDC DC, TRect* Rect, unsigned Edge, unsigned Flags);

// DrawFrameControl types and states: the caption buttons of a window's frame.
constexpr unsigned DFC_CAPTION = 1;
constexpr unsigned DFCS_CAPTIONCLOSE = 0x0000;
constexpr unsigned DFCS_CAPTIONMIN = 0x0001;
constexpr unsigned DFCS_CAPTIONMAX = 0x0002;
constexpr unsigned DFCS_CAPTIONRESTORE = 0x0003;
constexpr unsigned DFCS_CAPTIONHELP = 0x0004;
constexpr unsigned DFCS_INACTIVE = 0x0100;
constexpr unsigned DFCS_PUSHED = 0x0200;
// Draws a caption button (Type DFC_CAPTION) filling Rect: a raised face with the close cross,
// the minimise bar, the maximise box, the two boxes of restore or the help question mark, its
// size following the button's (16 x 14 on a caption, 12 x 10 on a tool window's). DFCS_PUSHED
// sinks the face and moves the glyph one pixel right and down; DFCS_INACTIVE draws the glyph
// grey with a white shadow. Returns false for other types.
bool DrawFrameControl(HDC DC, TRect* Rect, unsigned Type, unsigned State);

// a * b / c with a 64-bit product, rounded to the nearest integer with halves away from zero;
// -1 when c is 0 or the result does not fit in an int.
int MulDiv(int a, int b, int c);

bool InflateRect(TRect* Rect, int dx, int dy);
bool OffsetRect(TRect* Rect, int dx, int dy);
bool IntersectRect(TRect* Dest, const TRect& A, const TRect& B);
bool UnionRect(TRect* Dest, const TRect& A, const TRect& B);
bool PtInRect(const TRect& Rect, TPoint Point);
bool IsRectEmpty(const TRect& Rect);
bool SetRect(TRect* Rect, int Left, int Top, int Right, int Bottom);

// Device context state, mapped onto the canvas.
int SaveDC(HDC DC);
bool RestoreDC(HDC DC, int SavedDC);
bool SetViewportOrgEx(HDC DC, int X, int Y, TPoint* Old);
bool GetViewportOrgEx(HDC DC, TPoint* Org);
// The clipping helpers return the region kinds that platform/regions/Regions.h names: 0 (ERROR)
// without a device context, 1 (NULLREGION) for an empty clip, 2 (SIMPLEREGION) otherwise.
int IntersectClipRect(HDC DC, int Left, int Top, int Right, int Bottom);
int GetClipBox(HDC DC, TRect* Rect);
