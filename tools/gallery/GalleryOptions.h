// The command line of component-gallery.
//   --out DIR      write every page (or the one of --page) as DIR/NN-<slug>.png on the headless
//                  backend and print each file's absolute path
//   --page N       the page to show first (1..13), or the only one to write with --out
//   --tour         show each page for 2 s, then end
//   --list         print the pages and end
//   --version, --help
// --backend=headless|x11 and --quit-after=MS are the library's (TApplication::Initialize).
// Options take their value as the next argument or after '=' ("--page 3", "--page=3").
#pragma once

#include <vector>

#include "platform/rtl/SysUtils.h"

struct TGalleryOptions {
  AnsiString OutDir;
  int Page = 0;  // 1-based; 0: none given
  bool Tour = false;
  bool List = false;
  bool Version = false;
  bool Help = false;
};

// A bad command line; the message names the argument and what is wrong with it.
class EGalleryUsage : public Exception {
 public:
  using Exception::Exception;
};

// Reads the arguments after argv[0]; PageCount bounds --page. Throws EGalleryUsage.
TGalleryOptions ParseGalleryOptions(int argc, const char* const* argv, int PageCount);

extern const char* const kGalleryUsage;
