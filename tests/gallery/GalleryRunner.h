// Runs the real component-gallery program as a child process and keeps what it printed.
#pragma once

#include <string>
#include <vector>

struct TGalleryRun {
  int ExitCode = -1;  // -1: it did not end normally
  std::string Out;
  std::string Err;
  std::vector<std::string> OutLines() const;
};

// Starts the program with Args (after its name) and waits for it; Display empty: without one.
TGalleryRun RunGallery(const std::vector<std::string>& Args, const std::string& Display = "");
