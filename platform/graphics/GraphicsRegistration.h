// Registers the published tables of the graphics objects for form descriptions: TFont, TBitmap
// (its Data: the BMP file) and TPicture (the class name of its graphic, then the graphic's
// Data). It registers the rtl's classes first; calling it again changes nothing. The names of
// colours, charsets and font settings are here for the tables of the rooms above.
#pragma once

#include "platform/streaming/PublishedTypes.h"

void RegisterGraphicsClasses();

const TIdentTable& ColorIdents();      // clBlack ... clWindowText, clNone, clDefault
const TIdentTable& CharsetIdents();    // ANSI_CHARSET, DEFAULT_CHARSET, ...
const TIdentTable& FontStyleIdents();  // fsBold, fsItalic, fsUnderline, fsStrikeOut
const TIdentTable& FontPitchIdents();  // fpDefault, fpVariable, fpFixed
