/*
 * Holds the program's single Backend in a function-local static and picks its kind at start-up.
 * SelectBackend reads the arguments, falls back on DISPLAY and hands the factory's result to
 * SetBackend; CurrentBackend creates a headless one if nothing was set. A factory that throws
 * leaves the backend already held in place.
 */
#include "platform/backend/Backend.h"

#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace backend {

namespace {

std::unique_ptr<Backend>& Current() {
  static std::unique_ptr<Backend> current;
  return current;
}

}  // namespace

Backend& CurrentBackend() {
  // A program or test that never chose one runs headless.
  if (!Current()) Current() = CreateHeadlessBackend();
  return *Current();
}

bool HasBackend() {
  return Current() != nullptr;
}

void SetBackend(std::unique_ptr<Backend> b) {
  // Destroys the backend held before, so references to it from CurrentBackend end here.
  Current() = std::move(b);
}

void SelectBackend(int argc, char** argv) {
  std::string wanted;
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    // The last one wins, and a bare "--backend=" counts as none given.
    if (std::strncmp(arg, "--backend=", 10) == 0) wanted = arg + 10;
  }
  if (wanted.empty()) {
    const char* display = std::getenv("DISPLAY");
    wanted = display != nullptr && *display != '\0' ? "x11" : "headless";
  }
  if (wanted == "headless") {
    SetBackend(CreateHeadlessBackend());
  } else if (wanted == "x11") {
    SetBackend(CreateX11Backend());
  } else {
    throw std::runtime_error("unknown backend '" + wanted + "' (use headless or x11)");
  }
}

#ifndef TREVALO_HAVE_X11
std::unique_ptr<Backend> CreateX11Backend() {
  throw std::runtime_error("this build has no x11 backend");
}
#endif

}  // namespace backend
