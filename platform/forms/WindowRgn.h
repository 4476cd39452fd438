// Window shapes: the whole outer window of a form (frame included) shows only the pixels of a
// region, and input outside it goes to what lies below.
#pragma once

#include <optional>

#include "platform/controls/Messages.h"
#include "platform/regions/Regions.h"

// Gives the window the region as its shape (window coordinates: the outer top-left is 0, 0).
// The window takes the region over in every case, also when the call fails; the caller must
// neither use nor free it afterwards. nullptr gives back the full rectangle; an empty region
// is a shape too (the window shows no pixel). The shape stays through hide, show, move and
// WindowState changes until it is set again; set on a hidden window it applies when the
// window is shown. bRedraw has no further effect: the window's pixels stay as presented.
// Returns non-zero on success (0 when hWnd is not a form's window).
int SetWindowRgn(HWND hWnd, HRGN hRgn, bool bRedraw);
// Copies the window's shape into hRgn and returns its complexity; ERROR when the window has
// no shape (the full rectangle) or hWnd is not a form's window.
int GetWindowRgn(HWND hWnd, HRGN hRgn);
// The window's shape, nullopt for "no shape" (the full rectangle), for tests.
std::optional<Region> WindowShape(HWND hWnd);
