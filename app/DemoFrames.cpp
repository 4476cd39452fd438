/*
 * Turns recorded scenes into PNG files that share one crop. RecordedArea finds the box around the
 * windows of the whole recording, then WriteDemoFrames composes the kept frames and the stills
 * over that box, so all pictures show the same part of the screen. Frames must come in time order,
 * since a picture's length is the distance to the next different one.
 */
#include "app/DemoFrames.h"

#include <algorithm>
#include <filesystem>

#include "platform/graphics/Apng.h"
#include "platform/graphics/Png.h"
#include "platform/rtl/FileIO.h"

namespace {

// The last frame is held this long when the animation loops.
constexpr int kFinalHoldMs = 1500;

}  // namespace

backend::Box RecordedArea(const std::vector<backend::RecordedFrame>& Frames, int ScreenWidth,
                          int ScreenHeight) {
  // Starts inside out, {800, 600, 0, 0} on an 800 x 600 screen, so that min and max take over the
  // first window's edges; with no window it stays inverted and ends in the whole-screen fallback.
  backend::Box area{ScreenWidth, ScreenHeight, 0, 0};
  for (const auto& f : Frames) {
    for (const auto& w : f.scene.windows) {
      area.left = std::min(area.left, w.bounds.left);
      area.top = std::min(area.top, w.bounds.top);
      area.right = std::max(area.right, w.bounds.right);
      area.bottom = std::max(area.bottom, w.bounds.bottom);
    }
  }
  area.left = std::max(area.left, 0);
  area.top = std::max(area.top, 0);
  area.right = std::min(area.right, ScreenWidth);
  area.bottom = std::min(area.bottom, ScreenHeight);
  if (area.left >= area.right || area.top >= area.bottom) return {0, 0, ScreenWidth, ScreenHeight};
  return area;
}

TDemoFrameFiles WriteDemoFrames(const std::vector<backend::RecordedFrame>& Frames,
                                const std::vector<TDemoStill>& Stills, const AnsiString& Dir) {
  CreateFolders(Dir);
  TDemoFrameFiles files;
  // front() and back() below need at least one frame; without any, the folder is made but no file
  // is written, stills included.
  if (Frames.empty()) return files;

  const backend::Scene& first = Frames.front().scene;
  backend::Box area = RecordedArea(Frames, first.screen_width, first.screen_height);
  // Several changes can happen at one moment (a shape, then the pixels): only the last state
  // of each moment is a frame, and a frame equal to the one before only lengthens it.
  TApngWriter apng;
  backend::Image shown;
  std::int64_t shownSince = Frames.front().time_ms;
  for (std::size_t i = 0; i < Frames.size(); ++i) {
    if (i + 1 < Frames.size() && Frames[i + 1].time_ms == Frames[i].time_ms) continue;
    backend::Image now = Frames[i].scene.Compose(area);
    // shownSince stays put here: with frames at 0, 100 and 250 ms where the first two are equal,
    // the first picture lasts 250 ms.
    if (!shown.pixels.empty() && now == shown) continue;
    if (!shown.pixels.empty()) {
      apng.AddFrame(shown.View(),
                    static_cast<int>(std::max<std::int64_t>(Frames[i].time_ms - shownSince, 1)));
    }
    shown = std::move(now);
    shownSince = Frames[i].time_ms;
  }
  // The last picture has no successor to set its length.
  apng.AddFrame(shown.View(), kFinalHoldMs);

  std::filesystem::path dir(Dir);
  files.Animation = (dir / "session.png").string();
  files.LastFrame = (dir / "last-frame.png").string();
  apng.Save(files.Animation);
  SavePng(shown.View(), files.LastFrame, TPngFilter::Sub);
  for (const TDemoStill& still : Stills) {
    files.Stills.push_back((dir / (still.Name + ".png")).string());
    SavePng(still.Scene.Compose(area).View(), files.Stills.back(), TPngFilter::Sub);
  }
  files.FrameCount = apng.FrameCount();
  files.DurationMs =
      static_cast<int>(Frames.back().time_ms - Frames.front().time_ms) + kFinalHoldMs;
  return files;
}
