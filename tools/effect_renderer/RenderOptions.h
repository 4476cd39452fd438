// The command line of trevalo-render.
#pragma once

#include <string>
#include <vector>

#include "platform/rtl/SysUtils.h"

namespace render {

struct TRenderOptions {
  int Type = 0;  // 0: a random type per run
  int Steps = 100;
  int Width = 670;
  int Height = 407;
  bool Close = false;     // also play the close run
  std::string OutDir;     // one PNG per frame and an animated PNG of the run
  std::string SheetFile;  // a contact sheet of all types at frame `Frame`
  int Frame = 30;
  bool Regions = false;  // the frames' regions as text on standard output
  int QuitAfterMs = 0;   // the library's --quit-after: stop after this much virtual time
  bool Help = false;
  bool Version = false;
};

// A bad command line; the message names the option and what was wrong.
class EUsageError : public Exception {
 public:
  using Exception::Exception;
};

// Reads the arguments after the program name. Options take their value as the next argument
// or after '=' ("--type 7", "--type=7"). Throws EUsageError.
TRenderOptions ParseRenderOptions(const std::vector<std::string>& args);

extern const char* const kRenderUsage;

}  // namespace render
