// Registers the published tables of the controls room for form descriptions: TSizeConstraints,
// TControl, TWinControl, TGraphicControl, TCustomControl, TTimer, TPopupMenuBase, TBasicAction,
// TCustomAction and TAction. It registers the graphics room's classes (and the rtl's) first;
// calling it again changes nothing. The names of the room's enumerations are here for the
// tables of the rooms above (stdctrls, forms, components) to reuse.
#pragma once

#include "platform/streaming/PublishedTypes.h"

void RegisterControlsClasses();

const TIdentTable& AlignIdents();        // alNone, alTop, ...
const TIdentTable& AlignmentIdents();    // taLeftJustify, taRightJustify, taCenter
const TIdentTable& AnchorIdents();       // akLeft, akTop, akRight, akBottom
const TIdentTable& DragModeIdents();     // dmManual, dmAutomatic
const TIdentTable& DragKindIdents();     // dkDrag, dkDock
const TIdentTable& BorderStyleIdents();  // bsNone, bsSingle, bsSizeable, ...
const TIdentTable& CursorIdents();       // crDefault, crArrow, ... crHandPoint
