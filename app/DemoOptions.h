// The demo's command line. The program takes no arguments of its own in normal use; these are
// for scripted runs:
//   --backend=headless|x11   the window system (read by the library)
//   --quit-after=MS          end the program after MS milliseconds (read by the library)
//   --type=N, --type N       the effect type preset on UpDown1 (0..54)
//   --steps=N, --steps N     the step count preset on UpDown2 (5..200, steps of 5)
//   --out=DIR, --out DIR     where the headless run writes its recorded frames
//   --version                print the program's version and end
// Anything else is ignored with a one-line warning, as are out-of-range values (clamped).
#pragma once

#include <optional>
#include <vector>

#include "platform/rtl/SysUtils.h"

struct TDemoOptions {
  std::optional<int> Typ;
  std::optional<int> Steps;
  AnsiString OutDir;
  AnsiString Backend;  // "" when not given
  bool Version = false;
  std::vector<AnsiString> Warnings;
};

// Reads the arguments after argv[0]. Never throws: problems become warnings.
TDemoOptions ParseDemoOptions(int argc, const char* const* argv);

// The nearest value the up-downs can hold: types 0..54; steps 5..200, a multiple of 5.
int ClampDemoTyp(int Value);
int ClampDemoSteps(int Value);
