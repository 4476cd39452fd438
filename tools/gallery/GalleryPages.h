// The pages of the component gallery, one per subsystem in the order of the collection: the
// demo application, the window animation and the twelve visual components. Each page is filled
// by its component's builder (the component's demo/ library); a page that needs more than the
// loop running for its headless picture says so in its stage.
#pragma once

#include <functional>
#include <vector>

#include "platform/controls/TWinControl.h"

class TGalleryStage;

struct TGalleryPage {
  const char* Title;  // in the list and above the page
  const char* Slug;   // the headless picture is NN-<slug>.png
  const char* What;   // a line on what the component does
  const char* Try;    // a line on what to try on the page
  std::function<void(TWinControl* Page)> Build;
  // Prepares the headless picture of the built page (empty: the loop runs 1.5 s).
  std::function<void(TGalleryStage& Stage)> Stage;
};

// The pages in their order; page N (1-based) is GalleryPages()[N - 1].
const std::vector<TGalleryPage>& GalleryPages();

// What the headless run needs besides the pages: the shaped buttons' flash timer ticks on the
// virtual clock instead of its own thread, so the pictures come out alike on every run. The
// timer belongs to Owner.
void PrepareHeadlessPages(TComponent* Owner);
