/*
 * Reads what a control painted and writes pictures for a person to look at. PaintedPixels and
 * PaintedPixel find the control's form, take its last frame from the headless backend and map
 * screen points into it, so that other windows on the screen play no part. SaveLook captures the
 * screen area instead, and SaveLookSheet lays out images it is handed; both take their path from
 * the running program and test.
 */
#include "tests/support/PaintedPixels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/controls/TWinControl.h"
#include "platform/controls/TWindowSurface.h"
#include "platform/forms/ScreenCapture.h"
#include "platform/graphics/Png.h"

namespace {

// Pixels read from a frame are masked to 24 bits, so this value cannot be mistaken for one.
constexpr std::uint32_t kNoPixel = 0xFFFFFFFFu;

// The frame the control's form presented last: what the control painted, whatever other
// windows, the form's shape or the screen's edge do to it on the screen.
backend::Image LastFrame(const TControl* C) {
  // A control without a form, a form without a surface or another backend than the headless one
  // gives an empty image.
  const TWinControl* root = C->RootParent();
  backend::HeadlessBackend* hb = backend::CurrentHeadless();
  if (root == nullptr || root->Surface() == nullptr || hb == nullptr) return {};
  return hb->WindowPixels(root->Surface()->Window());
}

// A screen point in the coordinates of the window of the control's form.
TPoint InWindow(const TControl* C, TPoint Screen) {
  const TWinControl* root = C->RootParent();
  return {Screen.x - root->Left(), Screen.y - root->Top()};
}

// Left and Top count from the parent's client area, or from the screen for a control without a
// parent. Going through the parent keeps the control's own frame in the rectangle, which its own
// ClientToScreen would leave out.
TPoint OuterTopLeftOnScreen(const TControl* C) {
  if (C->Parent() == nullptr) return {C->Left(), C->Top()};
  return C->Parent()->ClientToScreen({C->Left(), C->Top()});
}

// The file name of a look picture for the running test.
std::string LookFileName(const std::string& Name) {
  std::string base = "look";
  if (const auto* test = ::testing::UnitTest::GetInstance()->current_test_info())
    base = std::string(test->test_suite_name()) + "." + test->name();
  if (!Name.empty()) base += "-" + Name;
  std::replace(base.begin(), base.end(), '/', '_');  // parameterised tests name "Suite/0"
  return base + ".png";
}

std::filesystem::path LookFolder() {
  // With the error code a failed link read gives an empty path, and so the folder "tests", rather
  // than an exception.
  std::error_code ignored;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ignored);
  const std::string name = program.empty() ? "tests" : program.filename().string();
  return std::filesystem::path(TREVALO_LOOK_DIR) / name;
}

}  // namespace

backend::Image PaintedPixels(const TControl* C) {
  const backend::Image frame = LastFrame(C);
  backend::Image out(C->Width(), C->Height());
  // This return comes before InWindow, which needs a form and does not check for one.
  if (frame.width == 0) return out;
  const TPoint origin = InWindow(C, OuterTopLeftOnScreen(C));
  for (int y = 0; y < out.height; ++y) {
    const int fy = origin.y + y;
    if (fy < 0 || fy >= frame.height) continue;
    for (int x = 0; x < out.width; ++x) {
      const int fx = origin.x + x;
      if (fx >= 0 && fx < frame.width) out.At(x, y) = frame.At(fx, fy) & 0x00FFFFFFu;
    }
  }
  return out;
}

std::uint32_t PaintedPixel(const TControl* C, int X, int Y) {
  const backend::Image frame = LastFrame(C);
  const TPoint p = InWindow(C, C->ClientToScreen({X, Y}));
  if (p.x < 0 || p.y < 0 || p.x >= frame.width || p.y >= frame.height) {
    ADD_FAILURE() << "client point (" << X << ", " << Y << ") of " << C->ClassName()
                  << " is not in its form's last frame (" << frame.width << " x " << frame.height
                  << ")";
    return kNoPixel;
  }
  return frame.At(p.x, p.y) & 0x00FFFFFFu;
}

std::string SaveLook(const TControl* C, const std::string& Name) {
  const std::filesystem::path folder = LookFolder();
  std::filesystem::create_directories(folder);
  const std::string file = (folder / LookFileName(Name)).string();
  const TPoint origin = OuterTopLeftOnScreen(C);
  SaveScreenAreaToPng(file, Bounds(origin.x, origin.y, C->Width(), C->Height()));
  return file;
}

std::string SaveLookSheet(const std::vector<backend::Image>& Pictures, const std::string& Name,
                          int Scale, int Columns) {
  constexpr int kGap = 2;
  constexpr std::uint32_t kGapGrey = 0x808080u;
  Scale = std::max(Scale, 1);
  const int count = static_cast<int>(Pictures.size());
  // Without Columns all pictures go in one row. At least one column keeps the division below
  // valid: 5 pictures in 3 columns give (5 + 3 - 1) / 3 = 2 rows.
  const int columns = Columns > 0 ? std::min(Columns, std::max(count, 1)) : std::max(count, 1);
  const int rows = (count + columns - 1) / columns;
  int cellW = 0, cellH = 0;
  for (const backend::Image& p : Pictures) {
    cellW = std::max(cellW, p.width * Scale);
    cellH = std::max(cellH, p.height * Scale);
  }
  // A gap runs before the first cell and after each one: 3 columns of 10 pixels make 2 + 3 * 12 =
  // 38. No pictures at all still give a 4 x 4 grey sheet.
  backend::Image sheet(kGap + columns * (cellW + kGap), kGap + std::max(rows, 1) * (cellH + kGap),
                       kGapGrey);
  for (int i = 0; i < count; ++i) {
    const backend::Image& p = Pictures[static_cast<std::size_t>(i)];
    const int x0 = kGap + (i % columns) * (cellW + kGap),
              y0 = kGap + (i / columns) * (cellH + kGap);
    // Dividing by Scale repeats each source pixel: at Scale 3, x 0 to 2 read column 0. Cells have
    // the size of the largest picture, so a smaller one leaves grey to its right and below.
    for (int y = 0; y < p.height * Scale; ++y)
      for (int x = 0; x < p.width * Scale; ++x)
        sheet.At(x0 + x, y0 + y) = p.At(x / Scale, y / Scale) & 0x00FFFFFFu;
  }
  const std::filesystem::path folder = LookFolder();
  std::filesystem::create_directories(folder);
  const std::string file = (folder / LookFileName(Name)).string();
  SavePng(sheet.View(), file);
  return file;
}
