// trevalo-render: plays the window animation of one effect type on a form on the headless
// screen and writes what the screen shows (--out), a contact sheet of every type (--sheet), or
// the region of every tick as text (--regions).
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "platform/Version.h"
#include "platform/graphics/Apng.h"
#include "platform/graphics/Png.h"
#include "platform/rtl/FileIO.h"
#include "tools/effect_renderer/ContactSheet.h"
#include "tools/effect_renderer/EffectStage.h"
#include "tools/effect_renderer/RenderOptions.h"

using namespace render;

namespace {

// A tick lasts 10 ms; viewers slow frames of 10 ms or less down to 100 ms, so the animation
// shows each tick for 20 ms. The last frame stays a second before the loop starts again.
constexpr int kTickDelayMs = 20;
constexpr int kHoldLastMs = 1000;
constexpr int kSheetColumns = 9;
constexpr int kSheetCellWidth = 200;  // at most, before the label

void RunRegions(TEffectStage& stage, bool close) {
  stage.OnTick = [](const TTick& tick) { std::fputs(RegionLines(tick).c_str(), stdout); };
  stage.PlayShow();
  if (close && !Application->Terminated()) stage.PlayClose();
  stage.OnTick = nullptr;
}

// Every distinct screen of the run as a numbered PNG, and the whole run as an animated PNG.
// Inside the ticks the screens are only encoded; the files are written after the run, so that
// a failure to write ends the program instead of being shown and passed over by the loop.
void RunImages(TEffectStage& stage, const std::string& dir, bool close) {
  CreateFolders(dir);
  backend::Image last;
  std::vector<std::vector<std::uint8_t>> frames;
  TApngWriter animation;
  auto keep = [&] {
    backend::Image screen = stage.Screen();
    if (!frames.empty() && screen == last) return;
    frames.push_back(EncodePng(screen.View(), TPngFilter::Sub));
    animation.AddPngFrame(frames.back(), kTickDelayMs);
    last = std::move(screen);
  };
  stage.OnRunStart = [&](bool) { keep(); };
  stage.OnTick = [&](const TTick&) { keep(); };
  stage.PlayShow();
  if (close && !Application->Terminated()) stage.PlayClose();
  stage.OnRunStart = nullptr;
  stage.OnTick = nullptr;

  for (std::size_t i = 0; i < frames.size(); ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "frame-%04zu.png", i);
    ReplaceFile(dir + "/" + name, frames[i]);
  }
  animation.SetLastFrameDelay(kHoldLastMs);
  animation.Save(dir + "/run.png");
  std::printf(
      "wrote %zu frames to %s/frame-0000.png .. frame-%04zu.png and the animation %s/run.png\n",
      frames.size(), dir.c_str(), frames.empty() ? 0 : frames.size() - 1, dir.c_str());
}

// Frame `frame` of every type's show run (or the end of a run that is over before it).
void RunSheet(TEffectStage& stage, const TRenderOptions& o) {
  const int factor = (o.Width + kSheetCellWidth - 1) / kSheetCellWidth;
  std::vector<backend::Image> cells;
  std::vector<int> labels;
  for (int type = 1; type <= trevalo::kTypeCount && !Application->Terminated(); ++type) {
    bool taken = false;
    stage.OnTick = [&](const TTick& tick) {
      if (taken || (tick.N < o.Frame && !tick.RunEnded)) return;
      cells.push_back(Shrink(stage.Screen(), factor));
      taken = true;
    };
    stage.Trevalo()->SetTyp(type);
    stage.PlayShow();
    labels.push_back(type);
  }
  stage.OnTick = nullptr;
  const backend::Image sheet = ContactSheet(cells, labels, kSheetColumns);
  SavePng(sheet.View(), o.SheetFile.c_str());
  std::printf("wrote the contact sheet of frame %d of %zu types to %s\n", o.Frame, cells.size(),
              o.SheetFile.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  TRenderOptions o;
  try {
    o = ParseRenderOptions(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const EUsageError& e) {
    std::fprintf(stderr, "trevalo-render: %s\n%s", e.Message().c_str(), kRenderUsage);
    return 2;
  }
  if (o.Help) {
    std::fputs(kRenderUsage, stdout);
    return 0;
  }
  if (o.Version) {
    std::printf("trevalo-render (Trevalo) %s\n", TREVALO_VERSION_STRING);
    return 0;
  }
  try {
    TEffectStage stage(o.Width, o.Height, o.Type, o.Steps, !o.Regions);
    Application->SetQuitAfter(o.QuitAfterMs);
    if (stage.Trevalo()->Steps() != o.Steps)
      std::fprintf(stderr, "trevalo-render: steps %d clamped to %d\n", o.Steps,
                   stage.Trevalo()->Steps());
    if (o.Regions) RunRegions(stage, o.Close);
    if (!o.OutDir.empty()) RunImages(stage, o.OutDir, o.Close);
    if (!o.SheetFile.empty()) RunSheet(stage, o);
    // An exception inside a tick is shown by the application's loop, which then goes on.
    if (!Application->ShownErrors().empty()) {
      std::fprintf(stderr, "trevalo-render: failed: %s\n",
                   Application->ShownErrors().front().c_str());
      return 1;
    }
  } catch (const Exception& e) {
    std::fprintf(stderr, "trevalo-render: %s\n", e.Message().c_str());
    return 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "trevalo-render: %s\n", e.what());
    return 1;
  }
  return 0;
}
