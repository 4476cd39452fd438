// TWindowSurface: the backend window of a top-level control (a form), the bitmap the form's
// control tree is painted into, the part of it waiting to be repainted, and the window shape.
//
// Painting is coalesced: Invalidate only widens the dirty rectangle; Paint repaints it once
// (non-client frame, then the control tree, parents first and children clipped to them) and
// presents the changed part to the backend. The message loop paints every dirty surface once
// per turn, before it waits.
//
// The shape is kept here as well as in the backend, so that hit testing of controls follows
// it: a point outside the shape is not on the window.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/backend/Backend.h"
#include "platform/regions/Region.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Types.h"

class TBitmap;
class TCanvas;
class TControl;
class TWinControl;

class TWindowSurface {
 public:
  TWindowSurface(TWinControl* Owner, const backend::WindowParams& Params);
  ~TWindowSurface();
  TWindowSurface(const TWindowSurface&) = delete;
  TWindowSurface& operator=(const TWindowSurface&) = delete;

  TWinControl* Owner() const { return FOwner; }
  backend::WindowId Window() const { return FWindow; }
  TBitmap* Buffer() const { return FBuffer.get(); }

  // The owner's outer bounds changed: moves/resizes the backend window and the bitmap.
  void SetBounds(int Left, int Top, int Width, int Height);
  // The window moved on the screen by itself (a move drag): only the bookkeeping follows.
  void NoteMoved(int Left, int Top);
  // The window manager gave the window new bounds (screen coordinates): the owner takes them
  // as far as its constraints and OnCanResize let it, and the window follows the owner.
  void NoteResized(const TRect& Bounds);
  void SetTitle(const AnsiString& Title);

  // Dirty areas in window coordinates.
  void Invalidate(const TRect& R);
  void InvalidateAll();
  bool NeedsPaint() const { return !FDirty.IsEmpty() || !FDrawn.IsEmpty(); }
  // Something drew straight into the bitmap (a canvas outside the paint cycle): present that
  // part at the end of the turn without repainting it.
  void NoteDrawn(const TRect& R);
  // Repaints the dirty part and presents it (also what was drawn outside the paint cycle).
  void Paint();
  // Paints Control and its children into Canvas with Control's top-left at the device point
  // Origin, clipped to Clip (device coordinates). The canvas's origin and clip are restored.
  static void PaintControl(TControl* Control, TCanvas* Canvas, TPoint Origin, const TRect& Clip);
  // Paints only the control's own background and contents (erase and paint, no children).
  static void PaintOwnContents(TControl* Control, TCanvas* Canvas, TPoint Origin,
                               const TRect& Clip);
  // Finds where a control is: its surface, the window position of its client top-left and
  // the part of the window where its client area is visible (clipped by its parents). Returns
  // nullptr when the control is not on a form's window.
  static TWindowSurface* Locate(const TControl* Control, TPoint& ClientOrigin, TRect& Clip);

  // Shape (window coordinates); nullopt is the whole rectangle. Applied to the backend at
  // once, visible or not; it stays through hide, show and moves.
  void SetShape(std::optional<Region> Shape);
  const std::optional<Region>& Shape() const { return FShape; }
  // True when the window point lies in the window rectangle and its shape.
  bool ContainsPoint(TPoint P) const;

  // How the desktop treats the window (the backend's SetWindowKind, SetModal, SetIcons and
  // SetSizeLimits); a modal window without an Owner is modal for the whole program.
  void SetKind(backend::WindowKind Kind);
  void SetModal(bool Modal, const TWindowSurface* Owner);
  void SetIcons(const std::vector<backend::Image>& Icons);
  void SetSizeLimits(const backend::SizeLimits& Limits);

  // Visibility and stacking. Show presents the first frame before the window is mapped.
  void Show();
  void Hide();
  bool Visible() const { return FVisible; }
  void Raise();  // to the front and active
  void Minimize();
  void Restore();
  // Asks the window manager to maximise the window or end that; false without one.
  bool SetMaximized(bool Maximized);
  void BeginMoveDrag(TPoint ScreenPos);
  // Hands a size drag by this edge to the window manager; false where none takes it.
  bool BeginSizeDrag(backend::WindowEdge Edge, TPoint ScreenPos);

  // The surface of a backend window, or nullptr.
  static TWindowSurface* FromWindow(backend::WindowId Window);
  // All surfaces, topmost first (the order the program raised them in).
  static std::vector<TWindowSurface*> ZOrder();
  // Paints every surface that needs it.
  static void PaintAll();
  static bool AnyNeedsPaint();

 private:
  void PaintTree(const TRect& Area);
  void PresentArea(const TRect& Area);

  TWinControl* FOwner;
  backend::WindowId FWindow = 0;
  std::unique_ptr<TBitmap> FBuffer;
  std::unique_ptr<TCanvas> FCanvas;
  TRect FBounds;  // outer bounds on the screen
  TRect FDirty;   // to repaint, window coordinates
  TRect FDrawn;   // drawn outside the paint cycle, to present
  std::optional<Region> FShape;
  bool FVisible = false;
  bool FPainting = false;
};
