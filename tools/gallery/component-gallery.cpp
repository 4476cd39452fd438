// component-gallery: every component of the collection at work, a page each, on a screen or
// written as pictures by the headless backend (--out DIR).
#include "tools/gallery/GalleryProgram.h"

int main(int argc, char** argv) {
  return RunComponentGallery(argc, argv, GalleryPages());
}
