// The gallery's speed: all its pages written by the headless program (wall time of the whole
// process), and a switch to each page on the x11 backend until the server has the new frame.
// Run it under Xvfb for the second: xvfb-run -a -s "-screen 0 1280x1024x24" build/bin/gallery_bench
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/backend/x11/X11Backend.h"
#include "tools/gallery/GalleryForm.h"

extern char** environ;

namespace {

void BM_HeadlessPictures(benchmark::State& State) {
  const std::string out =
      (std::filesystem::temp_directory_path() / "gallery-bench-pictures").string();
  std::string program = TREVALO_GALLERY_PATH, option = "--out", dir = out;
  char* argv[] = {program.data(), option.data(), dir.data(), nullptr};
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  for (auto _ : State) {
    pid_t child = 0;
    if (posix_spawn(&child, argv[0], &quiet, nullptr, argv, environ) != 0) {
      State.SkipWithError("cannot start the gallery");
      break;
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) State.SkipWithError("the gallery failed");
  }
  posix_spawn_file_actions_destroy(&quiet);
  std::filesystem::remove_all(out);
}
BENCHMARK(BM_HeadlessPictures)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// The gallery on the x11 backend, shown once for all the switches.
TGalleryForm* X11Gallery() {
  static TGalleryForm* gallery = [] {
    try {
      auto x11 = std::make_unique<backend::x11::X11Backend>();
      backend::SetBackend(std::move(x11));
    } catch (const std::runtime_error&) {
      return static_cast<TGalleryForm*>(nullptr);
    }
    TGalleryForm* form = nullptr;
    Application->CreateForm(form);
    form->Show();
    form->ShowPage(0);
    Application->ProcessMessages();
    return form;
  }();
  return gallery;
}

void Present() {
  Application->ProcessMessages();  // paints the form and hands its frame to the server
  static_cast<backend::x11::X11Backend&>(backend::CurrentBackend()).Sync();
}

// From the page before it (not timed) to page N: the old page freed, the new one built, painted
// and taken by the server.
void BM_X11PageSwitch(benchmark::State& State) {
  TGalleryForm* gallery = X11Gallery();
  if (gallery == nullptr) {
    State.SkipWithError("no X display");
    return;
  }
  const int page = static_cast<int>(State.range(0)) - 1;
  for (auto _ : State) {
    State.PauseTiming();
    gallery->ShowPage((page + gallery->PageCount() - 1) % gallery->PageCount());
    Present();
    State.ResumeTiming();
    gallery->ShowPage(page);
    Present();
  }
  State.SetLabel(gallery->PageInfo(page).Slug);
}
BENCHMARK(BM_X11PageSwitch)->DenseRange(1, 13)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
