// The headless run of the gallery: every page (or one) selected in turn, Now() pinned to a fixed
// date, the loop run on the virtual clock (1.5 s, or what the page's stage asks for), and the
// screen area covering the gallery and every window the page opened written as
// DIR/NN-<slug>.png, its absolute path printed on a line.
#pragma once

#include "platform/rtl/DateUtils.h"
#include "tools/gallery/GalleryForm.h"

// The exit status: 0 when every page was written; 1 when a builder or stage failed (its page
// named on standard error, the other pages still written); 2 when DIR cannot be made or a
// picture cannot be written (the folder or file named). OnlyPage (1-based) writes that page
// alone; 0 writes all. Needs the headless backend.
int WriteGalleryPictures(TGalleryForm& Gallery, const AnsiString& OutDir, int OnlyPage);

// The fixed moment Now() shows while the pages are written: 15 March 2004, 14:05:30.
TDateTime GalleryPictureTime();
