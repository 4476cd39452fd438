/*
 * Finds the TWindowSurface behind a window handle and moves region copies in and out of the
 * optional shape stored there. A handle with no control or no surface makes SetWindowRgn return 0
 * and the two queries report no shape.
 */
#include "platform/forms/WindowRgn.h"

#include "platform/controls/TWinControl.h"
#include "platform/controls/TWindowSurface.h"

namespace {

TWindowSurface* SurfaceOf(HWND hWnd) {
  TWinControl* w = FindControl(hWnd);
  return w != nullptr ? w->Surface() : nullptr;
}

}  // namespace

int SetWindowRgn(HWND hWnd, HRGN hRgn, bool) {
  std::optional<Region> shape;
  if (hRgn != nullptr) {
    shape = *hRgn;
    DeleteObject(hRgn);  // the window took it over, whatever happens next
  }
  TWindowSurface* s = SurfaceOf(hWnd);
  if (s == nullptr) return 0;
  s->SetShape(std::move(shape));
  return 1;
}

int GetWindowRgn(HWND hWnd, HRGN hRgn) {
  TWindowSurface* s = SurfaceOf(hWnd);
  if (s == nullptr || hRgn == nullptr || !s->Shape()) return ERROR;
  *hRgn = *s->Shape();
  // An empty region is a shape too and gives NULLREGION; having no shape has already returned
  // ERROR.
  int n = hRgn->RectCount();
  return n == 0 ? NULLREGION : n == 1 ? SIMPLEREGION : COMPLEXREGION;
}

std::optional<Region> WindowShape(HWND hWnd) {
  TWindowSurface* s = SurfaceOf(hWnd);
  if (s == nullptr) return std::nullopt;
  return s->Shape();
}
