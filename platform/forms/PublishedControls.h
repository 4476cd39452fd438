// The published tables of the platform's classes and the names of their enumerations, for the
// tables of the rooms above (stdctrls, components) to reuse.
#pragma once

#include "platform/controls/ControlsRegistration.h"
#include "platform/graphics/GraphicsRegistration.h"
#include "platform/streaming/Published.h"

// TComponent, TFont, TStrings, TSizeConstraints, TBitmap, TPicture, TControl, TWinControl,
// TGraphicControl, TCustomControl, TTimer, TPopupMenuBase, TBasicAction, TCustomAction.
// Idempotent.
void RegisterControlsClasses();
// The above, TCustomForm and TForm, and the loader that reads a form's description when
// TApplication::CreateForm creates it (StreamingForms.h). Idempotent.
void RegisterFormsClasses();

const TIdentTable& AlignIdents();        // alNone, alTop, ...
const TIdentTable& AlignmentIdents();    // taLeftJustify, taRightJustify, taCenter
const TIdentTable& AnchorIdents();       // akLeft, akTop, akRight, akBottom
const TIdentTable& FontStyleIdents();    // fsBold, fsItalic, fsUnderline, fsStrikeOut
const TIdentTable& FontPitchIdents();    // fpDefault, fpVariable, fpFixed
const TIdentTable& DragModeIdents();     // dmManual, dmAutomatic
const TIdentTable& DragKindIdents();     // dkDrag, dkDock
const TIdentTable& BorderStyleIdents();  // bsNone, bsSingle, bsSizeable, ...
