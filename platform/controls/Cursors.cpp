/*
 * Holds the program-wide cursor table and decides which cursor a window shows. An index is looked
 * up first among the program's own handles and then among the backend's standard cursors. A screen
 * cursor other than crDefault overrides the controls; otherwise the nearest non-default cursor,
 * from the control up through its parents, applies.
 */
#include "platform/controls/Cursors.h"

#include <map>

#include "platform/controls/TWinControl.h"
#include "platform/controls/TWindowSurface.h"

namespace {

struct CursorTable {
  std::map<TCursor, HCURSOR> custom;  // program cursors and replaced standard ones
  TCursor screen = crDefault;
};

// Built on first use, so it is ready even for a call made while other globals are being
// initialized.
CursorTable& Table() {
  static CursorTable table;
  return table;
}

backend::StandardCursor StandardFor(TCursor Index) {
  using backend::StandardCursor;
  switch (Index) {
    case crCross:
      return StandardCursor::Cross;
    case crIBeam:
      return StandardCursor::IBeam;
    case crSizeNESW:
      return StandardCursor::SizeNESW;
    case crSizeNS:
      return StandardCursor::SizeNS;
    case crSizeNWSE:
      return StandardCursor::SizeNWSE;
    case crSizeWE:
      return StandardCursor::SizeWE;
    case crUpArrow:
      return StandardCursor::UpArrow;
    case crHourGlass:
      return StandardCursor::Wait;
    case crDrag:
      return StandardCursor::Drag;
    case crNoDrop:
      return StandardCursor::NoDrop;
    case crHSplit:
      return StandardCursor::HSplit;
    case crVSplit:
      return StandardCursor::VSplit;
    case crMultiDrag:
      return StandardCursor::MultiDrag;
    case crSQLWait:
      return StandardCursor::SqlWait;
    case crNo:
      return StandardCursor::No;
    case crAppStart:
      return StandardCursor::AppStart;
    case crHelp:
      return StandardCursor::Help;
    case crHandPoint:
      return StandardCursor::HandPoint;
    // Also serves crSize, which has the same value, -22; a second case for it would not compile.
    case crSizeAll:
      return StandardCursor::SizeAll;
    default:
      return StandardCursor::Arrow;
  }
}

}  // namespace

HCURSOR GetCursorHandle(TCursor Index) {
  auto& t = Table();
  auto it = t.custom.find(Index);
  // Looking here first lets a program replace a standard cursor under its own index.
  if (it != t.custom.end()) return it->second;
  return backend::CurrentBackend().StandardCursorId(StandardFor(Index));
}

void SetCursorHandle(TCursor Index, HCURSOR Handle) {
  Table().custom[Index] = Handle;
}

HCURSOR CreateCursorFromImage(const backend::CursorImage& Image) {
  return backend::CurrentBackend().RegisterCursor(Image);
}

TCursor GetScreenCursor() {
  return Table().screen;
}

void SetScreenCursor(TCursor Value) {
  Table().screen = Value;
  // Shows the change at once instead of at the next mouse move.
  UpdateCursorFor(GetMouseControl());
}

void UpdateCursorFor(TControl* Control) {
  if (Control == nullptr) return;
  TWinControl* root = Control->RootParent();
  if (root == nullptr || root->Surface() == nullptr) return;
  // A screen cursor such as crHourGlass ends the loop before its first step. With crDefault, a
  // control set to crDefault on a parent set to crHandPoint gets crHandPoint.
  TCursor cursor = Table().screen;
  // A control with the default cursor shows its parent's.
  for (TControl* c = Control; cursor == crDefault && c != nullptr; c = c->Parent())
    cursor = c->Cursor();
  backend::CurrentBackend().SetCursor(root->Surface()->Window(), GetCursorHandle(cursor));
}
