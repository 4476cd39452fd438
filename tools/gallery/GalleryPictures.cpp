/*
 * Takes a gallery form through its pages on the headless screen and saves a PNG for each page that
 * succeeds. For each chosen page the form is cleared, the page is built, its stage runs the
 * message loop, and the union of the shown windows is written. Failures of a builder or stage come
 * back as text, so the walk goes on to the next page, while a failed write ends it at once. A
 * scoped object replaces Now() for the whole walk and puts the former function back however the
 * walk ends.
 */
#include "tools/gallery/GalleryPictures.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/backend/headless/HeadlessBackend.h"
#include "tools/gallery/GalleryStage.h"

namespace {

// Standing in for the wall clock while it lives.
class TPinnedNow {
 public:
  // SetNowFunction hands back the function it replaces, which is kept for the destructor. Nested
  // pins therefore have to end in reverse order, as scopes do.
  explicit TPinnedNow(TDateTime Moment) : FBefore(SetNowFunction([Moment] { return Moment; })) {}
  ~TPinnedNow() { SetNowFunction(std::move(FBefore)); }
  TPinnedNow(const TPinnedNow&) = delete;
  TPinnedNow& operator=(const TPinnedNow&) = delete;

 private:
  TNowFunction FBefore;
};

// The smallest rectangle holding every visible window, on the screen.
TRect ShownWindowsArea(const backend::HeadlessBackend& Screen) {
  TRect area;
  for (backend::WindowId id : Screen.StackingOrder()) {
    if (!Screen.WindowVisible(id) || Screen.WindowMinimized(id)) continue;
    const backend::Box b = Screen.WindowBounds(id);
    const TRect r(b.left, b.top, b.right, b.bottom);
    // An empty area means no window has been taken in yet, so the first one replaces it. After
    // that the union grows: (20, 20, 320, 220) and (300, 100, 500, 400) give (20, 20, 500, 400).
    area = area.IsEmpty() ? r
                          : TRect(std::min(area.Left, r.Left), std::min(area.Top, r.Top),
                                  std::max(area.Right, r.Right), std::max(area.Bottom, r.Bottom));
  }
  const TRect screen(0, 0, Screen.ScreenWidth(), Screen.ScreenHeight());
  // Windows may hang over the screen's edge, so the union is cut to what the screen holds: a left
  // of -10 becomes 0.
  return TRect(std::max(area.Left, screen.Left), std::max(area.Top, screen.Top),
               std::min(area.Right, screen.Right), std::min(area.Bottom, screen.Bottom));
}

AnsiString PictureName(int Number, const char* Slug) {
  char number[16];
  // Two digits are a minimum, so page 3 gives "03-" and page 100 gives "100-"; 16 bytes hold any
  // 32-bit int with its dash.
  std::snprintf(number, sizeof number, "%02d-", Number);
  return number + AnsiString(Slug) + ".png";
}

void ReportFailure(int Number, const TGalleryPage& Page, const AnsiString& Message) {
  std::fprintf(stderr, "component-gallery: page %d \"%s\" failed: %s\n", Number, Page.Title,
               Message.c_str());
}

// Runs the page's stage; the message of what it threw, or "" when it did not.
AnsiString StageFailure(const TGalleryPage& Page, TGalleryStage& Stage) {
  try {
    if (Page.Stage)
      Page.Stage(Stage);
    else
      Stage.RunFor(TGalleryStage::kDefaultRunMs);
    return "";
  } catch (const Exception& E) {
    return E.Message();
  } catch (const std::exception& E) {
    return E.what();
  }
}

}  // namespace

TDateTime GalleryPictureTime() {
  return EncodeDate(2004, 3, 15) + EncodeTime(14, 5, 30, 0);
}

int WriteGalleryPictures(TGalleryForm& Gallery, const AnsiString& OutDir, int OnlyPage) {
  namespace fs = std::filesystem;
  std::error_code error;
  // The error_code overload reports through error instead of throwing, and a folder that already
  // exists is no error.
  fs::create_directories(fs::path(OutDir), error);
  if (error || !fs::is_directory(fs::path(OutDir))) {
    const AnsiString reason = error ? AnsiString(error.message()) : AnsiString("not a folder");
    std::fprintf(stderr, "component-gallery: cannot make the folder \"%s\": %s\n", OutDir.c_str(),
                 reason.c_str());
    return 2;
  }
  backend::HeadlessBackend* screen = backend::CurrentHeadless();
  if (screen == nullptr)
    throw EInvalidOperation("The gallery's pictures need the headless backend");

  TPinnedNow pinned(GalleryPictureTime());
  PrepareHeadlessPages(&Gallery);
  Gallery.Show();
  int status = 0;
  for (int i = 0; i < Gallery.PageCount(); ++i) {
    if (OnlyPage != 0 && i + 1 != OnlyPage) continue;
    const TGalleryPage& page = Gallery.PageInfo(i);
    // Every page starts alike, whatever the one before did: the pointer away from every
    // window, the gallery active again (ClearPage).
    screen->MoveMouse(0, 0);
    Gallery.ClearPage();
    Gallery.ShowPage(i);
    TGalleryStage stage(*screen, Gallery.Page());
    AnsiString failure = Gallery.BuildFailure();
    // A page whose builder failed is not staged, and the builder's message is the one reported.
    if (failure.empty()) failure = StageFailure(page, stage);
    if (!failure.empty()) {
      ReportFailure(i + 1, page, failure);
      status = 1;
      continue;
    }
    const fs::path file = fs::absolute(fs::path(OutDir) / PictureName(i + 1, page.Slug).c_str());
    try {
      SaveScreenAreaToPng(file.string(), ShownWindowsArea(*screen));
    } catch (const Exception& E) {
      std::fprintf(stderr, "component-gallery: cannot write into the folder \"%s\": %s\n",
                   OutDir.c_str(), E.Message().c_str());
      return 2;
    }
    std::printf("%s\n", file.string().c_str());
    // Standard output is usually buffered in blocks when piped, so the flush lets a reader see
    // each path as soon as its file exists.
    std::fflush(stdout);
  }
  Gallery.ClearPage();
  return status;
}
