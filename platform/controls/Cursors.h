// The program's cursor table: TCursor indexes (crDefault, crHandPoint, ... and the program's
// own positive indexes) mapped to backend cursors, and the screen-wide override cursor.
// Screen->Cursors and Screen->Cursor (platform/forms) are views of this table.
#pragma once

#include "platform/backend/Backend.h"
#include "platform/controls/ControlTypes.h"

using HCURSOR = backend::CursorId;

// The backend cursor for an index (the arrow for unknown ones).
HCURSOR GetCursorHandle(TCursor Index);
void SetCursorHandle(TCursor Index, HCURSOR Handle);
// A cursor made from a two-colour image, registered with the backend.
HCURSOR CreateCursorFromImage(const backend::CursorImage& Image);
// The cursor shown everywhere instead of the controls' own ones (crDefault: none).
TCursor GetScreenCursor();
void SetScreenCursor(TCursor Value);
// Shows the right cursor for the control under the pointer (the loop calls it on moves).
void UpdateCursorFor(TControl* Control);
