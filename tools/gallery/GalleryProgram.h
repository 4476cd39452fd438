// The whole program component-gallery (main calls it with GalleryPages()).
#pragma once

#include <vector>

#include "tools/gallery/GalleryPages.h"

// Reads the command line (GalleryOptions.h), chooses the backend (--out implies the headless
// one), and writes the pages as pictures (GalleryPictures.h) or shows the gallery window until
// it is closed or the tour has ended. Returns the exit status: 0 done, 1 a failure (named on
// standard error), 2 a bad command line or an output folder that cannot be made or written.
int RunComponentGallery(int argc, char** argv, const std::vector<TGalleryPage>& Pages);
