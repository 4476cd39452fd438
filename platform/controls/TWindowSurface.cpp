/*
 * Turns invalidated areas of a form into painted and presented pixels, and passes window requests
 * on to the backend. Invalidate and NoteDrawn gather rectangles in window coordinates; Paint takes
 * them, walks the control tree recursively into the form's bitmap and hands the changed box to the
 * backend. Bounds changes run both ways: SetBounds goes from the owner to the window, NoteMoved
 * and NoteResized from the window to the owner. A registry shared by the surfaces holds their
 * stacking order, which FromWindow, PaintAll and AnyNeedsPaint walk.
 */
#include "platform/controls/TWindowSurface.h"

#include <algorithm>

#include "platform/controls/LoopInternal.h"
#include "platform/controls/TWinControl.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TCanvas.h"

namespace {

// Every surface, topmost first.
std::vector<TWindowSurface*>& Registry() {
  static std::vector<TWindowSurface*> surfaces;
  return surfaces;
}

void ToFront(TWindowSurface* s) {
  auto& r = Registry();
  r.erase(std::remove(r.begin(), r.end(), s), r.end());
  r.insert(r.begin(), s);
}

// An empty rectangle must not count: joining {0, 0, 0, 0} with {50, 50, 60, 60} by minimum and
// maximum would give {0, 0, 60, 60}. The result is one bounding box, so two distant areas also
// cover what lies between them.
TRect Union(const TRect& a, const TRect& b) {
  if (a.IsEmpty()) return b;
  if (b.IsEmpty()) return a;
  return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
          std::max(a.Bottom, b.Bottom)};
}

TRect InsetsOf(const TControl* c) {
  auto* w = dynamic_cast<const TWinControl*>(c);
  return w != nullptr ? w->ClientInsets() : TRect{};
}

// The canvas tools a control starts painting with: its font and colour, a black pen.
void ResetTools(TCanvas* Canvas, TControl* Control) {
  Canvas->Pen->SetColor(clBlack);
  Canvas->Pen->SetWidth(1);
  Canvas->Pen->SetStyle(psSolid);
  Canvas->Pen->SetMode(pmCopy);
  Canvas->Brush->SetColor(Control->Color());
  Canvas->Brush->SetStyle(bsSolid);
  Canvas->Font->Assign(Control->Font());
}

}  // namespace

// A screen that shows no pixels gets none: the bitmap stays 1 x 1 and nothing is painted.
TWindowSurface::TWindowSurface(TWinControl* Owner, const backend::WindowParams& Params)
    : FOwner(Owner),
      FBuffer(backend::CurrentBackend().ShowsPixels()
                  ? std::make_unique<TBitmap>(std::max(1, Params.width), std::max(1, Params.height))
                  : std::make_unique<TBitmap>(1, 1)),
      FCanvas(std::make_unique<TCanvas>(FBuffer.get())),
      FBounds(Bounds(Params.left, Params.top, Params.width, Params.height)) {
  FWindow = backend::CurrentBackend().CreateWindow(Params);
  // A new surface starts at the back of the order; Show or Raise brings it to the front.
  Registry().push_back(this);
  InvalidateAll();
}

TWindowSurface::~TWindowSurface() {
  auto& r = Registry();
  r.erase(std::remove(r.begin(), r.end(), this), r.end());
  // A surface may outlive the backend; then there is no window left to destroy.
  if (backend::HasBackend()) backend::CurrentBackend().DestroyWindow(FWindow);
}

void TWindowSurface::SetBounds(int Left, int Top, int Width, int Height) {
  Width = std::max(1, Width);
  Height = std::max(1, Height);
  TRect next = Bounds(Left, Top, Width, Height);
  // Equal bounds end here, which keeps NoteResized from sending the window the bounds it just
  // reported.
  if (next == FBounds) return;
  bool sized = next.Width() != FBounds.Width() || next.Height() != FBounds.Height();
  FBounds = next;
  if (sized && backend::CurrentBackend().ShowsPixels()) {
    FBuffer->SetSize(Width, Height);
    InvalidateAll();
  }
  backend::CurrentBackend().SetBounds(FWindow, Left, Top, Width, Height);
}

void TWindowSurface::NoteMoved(int Left, int Top) {
  FBounds = Bounds(Left, Top, FBounds.Width(), FBounds.Height());
  if (FOwner->FLeft == Left && FOwner->FTop == Top) return;
  // The fields are written directly, so the backend is not asked to move a window that has already
  // moved; WM_MOVE is then sent by hand.
  FOwner->FLeft = Left;
  FOwner->FTop = Top;
  FOwner->Perform(WM_MOVE, 0, MAKELPARAM(Left, Top));
}

void TWindowSurface::NoteResized(const TRect& Bounds) {
  // What the window has now; where the owner keeps other bounds, they go back to the window.
  if (Bounds.Width() != FBounds.Width() || Bounds.Height() != FBounds.Height()) {
    FBuffer->SetSize(std::max(1, Bounds.Width()), std::max(1, Bounds.Height()));
    InvalidateAll();
  }
  FBounds = Bounds;
  FOwner->SetBounds(Bounds.Left, Bounds.Top, Bounds.Width(), Bounds.Height());
  // FBounds holds what the window reported, so this reaches the backend only if the owner settled
  // on something else: with the window 50 wide and the owner holding 100, the window goes back to
  // 100.
  SetBounds(FOwner->Left(), FOwner->Top(), FOwner->Width(), FOwner->Height());
}

void TWindowSurface::SetTitle(const AnsiString& Title) {
  backend::CurrentBackend().SetTitle(FWindow, Title);
}

void TWindowSurface::Invalidate(const TRect& R) {
  TRect r = R.Intersect({0, 0, FBuffer->Width(), FBuffer->Height()});
  FDirty = Union(FDirty, r);
}

void TWindowSurface::InvalidateAll() {
  FDirty = {0, 0, FBuffer->Width(), FBuffer->Height()};
}

void TWindowSurface::NoteDrawn(const TRect& R) {
  TRect r = R.Intersect({0, 0, FBuffer->Width(), FBuffer->Height()});
  FDrawn = Union(FDrawn, r);
}

void TWindowSurface::Paint() {
  if (FPainting) return;  // a handler asked for Update while this pass runs
  TRect area = FDirty;
  // Cleared before painting, so that an area invalidated by a paint handler stays dirty for the
  // next pass.
  FDirty = {};
  if (!backend::CurrentBackend().ShowsPixels()) {
    FDrawn = {};
    return;
  }
  if (!area.IsEmpty()) {
    FPainting = true;
    try {
      PaintTree(area);
    } catch (...) {
      // Left set, the flag would make every later Paint return at once.
      FPainting = false;
      throw;
    }
    FPainting = false;
  }
  // Areas drawn outside the cycle are only presented, not repainted; the backend gets one box
  // around both.
  TRect present = Union(area, FDrawn);
  FDrawn = {};
  if (!present.IsEmpty()) PresentArea(present);
}

void TWindowSurface::PaintTree(const TRect& Area) {
  FCanvas->ResetClip();
  FCanvas->SetViewportOrg({0, 0});
  PaintControl(FOwner, FCanvas.get(), {0, 0}, Area);
}

void TWindowSurface::PresentArea(const TRect& Area) {
  backend::CurrentBackend().Present(FWindow, FBuffer->View(),
                                    backend::Box{Area.Left, Area.Top, Area.Right, Area.Bottom});
}

void TWindowSurface::PaintOwnContents(TControl* Control, TCanvas* Canvas, TPoint Origin,
                                      const TRect& Clip) {
  TRect client = Control->ClientRect().Offset(Origin.x, Origin.y).Intersect(Clip);
  if (client.IsEmpty()) return;
  TCanvasSaver saver(Canvas);
  Canvas->SetViewportOrg(Origin);
  // The clip is given relative to the viewport origin: with Origin (10, 20), a visible part {10,
  // 20, 60, 50} becomes {0, 0, 50, 30}.
  Canvas->SetClipRect(client.Offset(-Origin.x, -Origin.y));
  ResetTools(Canvas, Control);
  if (dynamic_cast<TWinControl*>(Control) != nullptr) {
    Control->Perform(WM_ERASEBKGND, reinterpret_cast<WPARAM>(Canvas));
    // The erase handler may have changed the pen, brush or font, and WM_PAINT must start from the
    // control's own.
    ResetTools(Canvas, Control);
  }
  Control->Perform(WM_PAINT, reinterpret_cast<WPARAM>(Canvas));
}

void TWindowSurface::PaintControl(TControl* Control, TCanvas* Canvas, TPoint Origin,
                                  const TRect& Clip) {
  TRect outer = Bounds(Origin.x, Origin.y, Control->Width(), Control->Height()).Intersect(Clip);
  if (outer.IsEmpty()) return;
  auto* w = dynamic_cast<TWinControl*>(Control);
  if (w == nullptr) return PaintOwnContents(Control, Canvas, Origin, outer);
  TRect ins = w->ClientInsets();
  if (ins != TRect{}) {
    TCanvasSaver saver(Canvas);
    Canvas->SetViewportOrg(Origin);
    Canvas->SetClipRect(outer.Offset(-Origin.x, -Origin.y));
    ResetTools(Canvas, Control);
    w->PaintNonClient(Canvas);
  }
  // Children are placed from the client corner, inside the frame: at Origin (0, 0) with a left
  // inset of 4 and a top inset of 23, a child at (10, 10) is painted at (14, 33).
  TPoint corg{Origin.x + ins.Left, Origin.y + ins.Top};
  TRect cclip = w->ClientRect().Offset(corg.x, corg.y).Intersect(outer);
  if (cclip.IsEmpty()) return;
  PaintOwnContents(w, Canvas, corg, cclip);
  // Children: the non-windowed ones first (they lie below), each kind in z-order. A handler
  // may change the tree, so walk a copy and skip what has left it.
  std::vector<TControl*> children = w->FControls;
  for (int pass = 0; pass < 2; ++pass) {
    for (TControl* c : children) {
      auto& now = w->FControls;
      // Until this check passes only the pointer value is compared, as an earlier handler may have
      // freed c.
      if (std::find(now.begin(), now.end(), c) == now.end()) continue;
      bool windowed = dynamic_cast<TWinControl*>(c) != nullptr;
      if (windowed != (pass == 1) || !c->Visible()) continue;
      PaintControl(c, Canvas, {corg.x + c->Left(), corg.y + c->Top()}, cclip);
    }
  }
}

// Recurses up to the top-level control, then adds up window coordinates on the way back, narrowing
// Clip by each parent. The form's own Left and Top are left out, as they are screen coordinates.
// ClientOrigin and Clip are set only when a surface is found.
TWindowSurface* TWindowSurface::Locate(const TControl* Control, TPoint& ClientOrigin, TRect& Clip) {
  TWinControl* parent = Control->Parent();
  TRect ins = InsetsOf(Control);
  if (parent == nullptr) {
    auto* w = dynamic_cast<const TWinControl*>(Control);
    if (w == nullptr || w->Surface() == nullptr) return nullptr;
    ClientOrigin = {ins.Left, ins.Top};
    Clip = w->ClientRect().Offset(ins.Left, ins.Top);
    return w->Surface();
  }
  TPoint porg;
  TRect pclip;
  TWindowSurface* s = Locate(parent, porg, pclip);
  if (s == nullptr) return nullptr;
  TPoint org{porg.x + Control->Left(), porg.y + Control->Top()};
  TRect outer = Bounds(org.x, org.y, Control->Width(), Control->Height()).Intersect(pclip);
  ClientOrigin = {org.x + ins.Left, org.y + ins.Top};
  Clip = Control->ClientRect().Offset(ClientOrigin.x, ClientOrigin.y).Intersect(outer);
  return s;
}

void TWindowSurface::SetShape(std::optional<Region> Shape) {
  FShape = std::move(Shape);
  // Without a shape the default backend::Shape is passed, which lifts an earlier one.
  backend::Shape shape;
  if (FShape) {
    std::vector<backend::Box> boxes;
    for (const TRect& r : FShape->Rects()) boxes.push_back({r.Left, r.Top, r.Right, r.Bottom});
    shape = std::move(boxes);
  }
  backend::CurrentBackend().SetShape(FWindow, shape);
}

bool TWindowSurface::ContainsPoint(TPoint P) const {
  // P counts from the window's top-left, so only the size of FBounds is used, not its screen
  // position.
  if (!TRect(0, 0, FBounds.Width(), FBounds.Height()).Contains(P)) return false;
  return !FShape || FShape->Contains(P.x, P.y);
}

void TWindowSurface::SetKind(backend::WindowKind Kind) {
  backend::CurrentBackend().SetWindowKind(FWindow, Kind);
}

void TWindowSurface::SetSizeLimits(const backend::SizeLimits& Limits) {
  backend::CurrentBackend().SetSizeLimits(FWindow, Limits);
}

void TWindowSurface::SetModal(bool Modal, const TWindowSurface* Owner) {
  backend::CurrentBackend().SetModal(FWindow, Modal, Owner != nullptr ? Owner->FWindow : 0);
}

void TWindowSurface::SetIcons(const std::vector<backend::Image>& Icons) {
  backend::CurrentBackend().SetIcons(FWindow, Icons);
}

void TWindowSurface::Show() {
  FVisible = true;
  Paint();  // the first frame is in place before the window appears
  backend::CurrentBackend().ShowWindow(FWindow);
  ToFront(this);
}

void TWindowSurface::Hide() {
  // A hidden surface keeps its place in the registry, its dirty area and its shape.
  FVisible = false;
  backend::CurrentBackend().HideWindow(FWindow);
}

void TWindowSurface::Raise() {
  ToFront(this);
  backend::CurrentBackend().RaiseWindow(FWindow);
}

void TWindowSurface::Minimize() {
  backend::CurrentBackend().MinimizeWindow(FWindow);
}

void TWindowSurface::Restore() {
  backend::CurrentBackend().RestoreWindow(FWindow);
}

bool TWindowSurface::SetMaximized(bool Maximized) {
  return backend::CurrentBackend().SetMaximized(FWindow, Maximized);
}

void TWindowSurface::BeginMoveDrag(TPoint ScreenPos) {
  backend::CurrentBackend().BeginMoveDrag(FWindow, ScreenPos.x, ScreenPos.y);
}

bool TWindowSurface::BeginSizeDrag(backend::WindowEdge Edge, TPoint ScreenPos) {
  return backend::CurrentBackend().BeginSizeDrag(FWindow, Edge, ScreenPos.x, ScreenPos.y);
}

TWindowSurface* TWindowSurface::FromWindow(backend::WindowId Window) {
  for (TWindowSurface* s : Registry())
    if (s->FWindow == Window) return s;
  return nullptr;
}

// Returned by value, so a caller can walk it while surfaces are made, freed or raised; the
// pointers in it may still go stale.
std::vector<TWindowSurface*> TWindowSurface::ZOrder() {
  return Registry();
}

void TWindowSurface::PaintAll() {
  // Paint handlers may raise, create or free surfaces, which would upset a walk over the registry
  // itself.
  std::vector<TWindowSurface*> all = Registry();
  for (TWindowSurface* s : all) {
    auto& r = Registry();
    if (std::find(r.begin(), r.end(), s) == r.end()) continue;  // freed by a paint handler
    if (s->NeedsPaint()) s->Paint();
  }
}

// Visibility plays no part: a hidden surface with a dirty area counts here and is painted by
// PaintAll.
bool TWindowSurface::AnyNeedsPaint() {
  for (TWindowSurface* s : Registry())
    if (s->NeedsPaint()) return true;
  return false;
}
