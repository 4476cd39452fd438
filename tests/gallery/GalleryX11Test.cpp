// The real gallery on a real X server (Xvfb under ctest): --tour shows every page for 2 s and
// ends with status 0; a screenshot from the server in the middle of each page's time shows the
// gallery with that page (written under build/look/gallery_x11_tests/, the paths printed). And
// played by hand: closing the demo's Form1 returns to the gallery, a click and the arrow keys in
// the list switch pages, closing the gallery ends the program. Skipped without a display.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <thread>

#include "platform/graphics/Png.h"
#include "platform/graphics/TColor.h"
#include "tests/support/ProgramWatch.h"
#include "tools/gallery/GalleryForm.h"
#include "tools/gallery/GalleryPages.h"

namespace {

// Colours in a grid of samples of the picture, up to Enough.
size_t Colours(const backend::Image& Shot, size_t Enough) {
  std::set<std::uint32_t> seen;
  for (int y = 0; y < Shot.height && seen.size() < Enough; y += 5)
    for (int x = 0; x < Shot.width; x += 5) seen.insert(Shot.At(x, y));
  return seen.size();
}

// Where the list's rows lie in the gallery's window: the frame, the caption, the list's margin
// and its border above the first; a point right of every title, in the row's background.
constexpr int kRowsTop = TGalleryForm::kFrameWidth + TGalleryForm::kCaptionHeight + 8 + 1;
constexpr int kRowHeight = 24;
constexpr int kRowBackgroundX = 205;
// A point of the caption bar right of the title.
constexpr TPoint kCaptionPoint(300, TGalleryForm::kFrameWidth + 8);

// The rows of the list shown selected (not in the window colour) in a screenshot of the gallery.
std::vector<size_t> SelectedRows(const backend::Image& Shot) {
  std::vector<size_t> rows;
  for (size_t i = 0; i < GalleryPages().size(); ++i) {
    const int y = kRowsTop + static_cast<int>(i) * kRowHeight + kRowHeight / 2;
    if (Shot.At(kRowBackgroundX, y) != 0xFFFFFF) rows.push_back(i);
  }
  return rows;
}

}  // namespace

TEST(GalleryX11, ClosingForm1ReturnsAndTheListSwitchesPagesByClickAndKeys) {
  TProgramWatch watch;
  if (!watch.Ok()) GTEST_SKIP() << "no X display";
  if (!watch.CanPlayInput()) GTEST_SKIP() << "the X server lacks XTest";
  ASSERT_TRUE(
      watch.Start(TREVALO_GALLERY_PATH, {"--backend=x11", "--page", "1", "--quit-after=60000"}));
  std::uint64_t gallery = 0, form1 = 0;
  ASSERT_TRUE(TProgramWatch::Poll([&] {
    gallery = watch.FindWindow("Component gallery");
    form1 = watch.FindWindow("Trevalo form");
    return gallery != 0 && form1 != 0;
  })) << "the gallery and Form1 did not appear";
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));  // Form1 grows in

  watch.RequestClose(form1);
  ASSERT_TRUE(TProgramWatch::Poll([&] { return watch.FindWindow("Trevalo form") == 0; }))
      << "Form1 did not close";
  ASSERT_NE(watch.FindWindow("Component gallery"), 0u) << "closing Form1 ended the gallery";
  const TProgramWatch::TArea area = watch.Geometry(gallery);
  auto selected = [&] { return SelectedRows(watch.Screenshot(area)); };
  EXPECT_EQ(selected(), std::vector<size_t>{0});

  watch.Click(area.x + kRowBackgroundX, area.y + kRowsTop + 2 * kRowHeight + kRowHeight / 2);
  EXPECT_TRUE(TProgramWatch::Poll([&] { return selected() == std::vector<size_t>{2}; }, 5000))
      << "a click on the third title did not show its page";
  watch.PressKey("Down");
  EXPECT_TRUE(TProgramWatch::Poll([&] { return selected() == std::vector<size_t>{3}; }, 5000))
      << "the down arrow did not show the next page";
  watch.PressKey("Up");
  watch.PressKey("Up");
  EXPECT_TRUE(TProgramWatch::Poll([&] { return selected() == std::vector<size_t>{1}; }, 5000))
      << "the up arrow did not show the page before";

  watch.RequestClose(gallery);
  EXPECT_EQ(watch.WaitExit(10000), 0);
}

TEST(GalleryX11, TheTourShowsEveryPageAndEnds) {
  TProgramWatch watch;
  if (!watch.Ok()) GTEST_SKIP() << "no X display";
  ASSERT_TRUE(watch.Start(TREVALO_GALLERY_PATH, {"--backend=x11", "--tour", "--quit-after=90000"}));
  std::uint64_t gallery = 0;
  ASSERT_TRUE(TProgramWatch::Poll([&] {
    return (gallery = watch.FindWindow("Component gallery")) != 0;
  })) << "the gallery's window did not appear";
  const auto shown = std::chrono::steady_clock::now();

  const std::filesystem::path look = TREVALO_LOOK_DIR;
  std::filesystem::create_directories(look);
  std::vector<std::vector<std::uint32_t>> shots;
  for (size_t i = 0; i < GalleryPages().size(); ++i) {
    std::this_thread::sleep_until(shown + std::chrono::milliseconds(1200 + 2000 * i));
    const TProgramWatch::TArea area = watch.Geometry(gallery);
    const backend::Image shot = watch.Screenshot(area);
    ASSERT_EQ(shot.width, TGalleryForm::kWidth) << "page " << i + 1;
    ASSERT_EQ(shot.height, TGalleryForm::kHeight) << "page " << i + 1;
    EXPECT_GT(Colours(shot, 8), 4u) << "page " << i + 1 << " shows next to nothing";
    // Page 1's Form1 is the active window while it is shown; once it has gone with its page,
    // the gallery is active again, so its list takes the arrow keys.
    if (i > 0) {
      EXPECT_EQ(shot.At(kCaptionPoint.x, kCaptionPoint.y), ColorToPixel(clActiveCaption))
          << "page " << i + 1 << ": the gallery is not the active window";
    }
    char name[64];
    std::snprintf(name, sizeof name, "%02zu-%s.png", i + 1, GalleryPages()[i].Slug);
    SavePng(shot.View(), (look / name).string());
    std::printf("page %zu from the server: %s\n", i + 1, (look / name).c_str());
    shots.push_back(shot.pixels);
  }
  EXPECT_EQ(std::set<std::vector<std::uint32_t>>(shots.begin(), shots.end()).size(), shots.size())
      << "two pages looked alike";
  EXPECT_EQ(watch.WaitExit(20000), 0);
}
