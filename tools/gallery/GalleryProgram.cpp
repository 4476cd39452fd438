/*
 * Takes the gallery from command line to exit status. Help, version and the page list are answered
 * before Application is initialized. Otherwise Run creates the form, gives it the pages, and
 * either hands it to the picture writer or enters the window loop, which a timer feeds with page
 * requests during a tour. Standard and platform exceptions that escape Run are printed and become
 * status 1.
 */
#include "tools/gallery/GalleryProgram.h"

#include <cstdio>
#include <string>

#include "platform/Version.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "tools/gallery/GalleryForm.h"
#include "tools/gallery/GalleryOptions.h"
#include "tools/gallery/GalleryPictures.h"

namespace {

constexpr int kTourPageMs = 2000;

void PrintPages(const std::vector<TGalleryPage>& Pages) {
  for (size_t i = 0; i < Pages.size(); ++i)
    std::printf("%2zu  %-26s %s\n", i + 1, Pages[i].Slug, Pages[i].Title);
}

// Shows each page for 2 s from the first, then ends the program.
void StartTour(TGalleryForm& Gallery) {
  // The form owns the timer, so it outlives this function and the handler can hold a raw pointer
  // to it.
  auto* timer = new TTimer(&Gallery);
  timer->SetInterval(kTourPageMs);
  timer->OnTimer = [&Gallery, timer](TObject*) {
    const int next = Gallery.CurrentPage() + 1;
    if (next < Gallery.PageCount()) {
      // This only asks for the page; RunGalleryLoop switches after HandleMessage has returned, so
      // no page is replaced while its own messages are being handled. With 5 pages, four ticks
      // move on and the fifth, at about 10 s, ends the program.
      Gallery.RequestPage(next);
      return;
    }
    timer->SetEnabled(false);
    Application->Terminate();
  };
}

// The loop of a gallery on a screen: page switches happen between messages, at the top.
void RunGalleryLoop(TGalleryForm& Gallery, int FirstPage) {
  Gallery.Show();
  Gallery.ShowPage(FirstPage);
  while (!Application->Terminated()) {
    Application->HandleMessage();
    Gallery.ShowRequestedPage();
  }
  Gallery.ClearPage();
}

int Run(int argc, char** argv, const std::vector<TGalleryPage>& Pages,
        const TGalleryOptions& Options) {
  // --out draws on the headless backend whatever else was asked for (the last --backend wins).
  std::vector<char*> args(argv, argv + argc);
  // A named string, because args holds a writable pointer into its buffer, which must stay valid
  // through Initialize.
  std::string headless = "--backend=headless";
  if (!Options.OutDir.empty()) args.push_back(headless.data());
  Application->Initialize(static_cast<int>(args.size()), args.data());
  Application->SetTitle("Component gallery");

  TGalleryForm* gallery = nullptr;
  Application->CreateForm(gallery);
  gallery->SetPages(Pages);
  if (!Options.OutDir.empty()) return WriteGalleryPictures(*gallery, Options.OutDir, Options.Page);
  // Nobody can close a window on the headless screen, so the loop is entered there only when a
  // tour or a quit-after time will end it.
  if (backend::CurrentHeadless() != nullptr && !Options.Tour && Application->QuitAfter() == 0) {
    std::fprintf(stderr,
                 "component-gallery: no display; give --out DIR to write the pages as pictures, "
                 "or --tour\n");
    return 2;
  }
  if (Options.Tour) StartTour(*gallery);
  // Options.Page counts from 1 and the form from 0, so page 4 becomes index 3. Zero means the
  // first page, and a tour starts there whatever page was given.
  RunGalleryLoop(*gallery, Options.Page > 0 && !Options.Tour ? Options.Page - 1 : 0);
  return 0;
}

}  // namespace

int RunComponentGallery(int argc, char** argv, const std::vector<TGalleryPage>& Pages) {
  TGalleryOptions options;
  try {
    options = ParseGalleryOptions(argc, argv, static_cast<int>(Pages.size()));
  } catch (const EGalleryUsage& E) {
    std::fprintf(stderr, "component-gallery: %s\n%s", E.Message().c_str(), kGalleryUsage);
    return 2;
  }
  if (options.Help) {
    std::fputs(kGalleryUsage, stdout);
    return 0;
  }
  if (options.Version) {
    std::printf("component-gallery (Trevalo) %s\n", TREVALO_VERSION_STRING);
    return 0;
  }
  if (options.List) {
    PrintPages(Pages);
    return 0;
  }
  try {
    return Run(argc, argv, Pages, options);
  } catch (const Exception& E) {
    std::fprintf(stderr, "component-gallery: %s\n", E.Message().c_str());
  } catch (const std::exception& E) {
    std::fprintf(stderr, "component-gallery: %s\n", E.what());
  }
  return 1;
}
