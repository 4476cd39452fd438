/*
 * Runs the gallery program as a child and hands back its exit code and what it printed. Output and
 * errors go to two temporary files, read only after waitpid returns and then deleted. With files
 * instead of pipes the child can print at length while the parent only waits, since there is no
 * pipe to fill up.
 */
#include "tests/gallery/GalleryRunner.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

extern char** environ;

namespace {

std::string ReadAll(const std::filesystem::path& File) {
  std::ifstream in(File, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

std::vector<std::string> TGalleryRun::OutLines() const {
  std::vector<std::string> lines;
  std::istringstream in(Out);
  // Text ending in a newline gives no extra empty entry.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TGalleryRun RunGallery(const std::vector<std::string>& Args, const std::string& Display) {
  // Process id and counter keep the file names apart between test processes and between calls in
  // one process.
  static std::atomic<int> serial{0};
  const std::filesystem::path base =
      std::filesystem::path(testing::TempDir()) /
      ("gallery-run-" + std::to_string(getpid()) + "-" + std::to_string(serial++));
  const std::string out = base.string() + ".out", err = base.string() + ".err";

  std::vector<std::string> argv = {TREVALO_GALLERY_PATH};
  argv.insert(argv.end(), Args.begin(), Args.end());
  std::vector<char*> args;
  // args points into the strings of argv, and envp into those of env, so neither list may change
  // before posix_spawn.
  for (std::string& a : argv) args.push_back(a.data());
  args.push_back(nullptr);

  // The child's environment: ours, with DISPLAY as asked.
  std::vector<std::string> env;
  // An inherited DISPLAY is left out in every case, so an empty Display really means none.
  for (char** e = environ; *e != nullptr; ++e)
    if (std::string_view(*e).rfind("DISPLAY=", 0) != 0) env.emplace_back(*e);
  if (!Display.empty()) env.push_back("DISPLAY=" + Display);
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);

  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&files, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  TGalleryRun run;
  pid_t child = 0;
  const int spawned = posix_spawn(&child, args[0], &files, nullptr, args.data(), envp.data());
  posix_spawn_file_actions_destroy(&files);
  if (spawned != 0) {
    run.Err = "cannot start " + argv[0];
    return run;
  }
  int status = 0;
  waitpid(child, &status, 0);
  // A child killed by a signal keeps the -1.
  if (WIFEXITED(status)) run.ExitCode = WEXITSTATUS(status);
  run.Out = ReadAll(out);
  run.Err = ReadAll(err);
  std::filesystem::remove(out);
  std::filesystem::remove(err);
  return run;
}
