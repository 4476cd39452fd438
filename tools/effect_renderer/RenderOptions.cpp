/*
 * Turns the arguments of trevalo-render into a TRenderOptions, throwing EUsageError at the first
 * one it cannot accept. ParseRenderOptions splits each argument into a name and an optional inline
 * value, picks the branch by name and leaves numbers to IntOption and ParseSize, which both rest
 * on ParseInt. Rules that join several options are checked after the loop, so the order of the
 * options does not matter; a repeated option keeps its last value.
 */
#include "tools/effect_renderer/RenderOptions.h"

#include <cerrno>
#include <cstdlib>
#include <limits>

#include "platform/controls/TControl.h"

namespace render {

const char* const kRenderUsage =
    "usage: trevalo-render [--type N] [--steps S] [--size WxH] [--close]\n"
    "                      (--out DIR | --sheet FILE.png [--frame n] | --regions)\n"
    "  --type N        effect type 1..54, or 0 for a random one per run (default 0)\n"
    "  --steps S       frames of a show run; the component clamps it to 5..200 (default 100)\n"
    "  --size WxH      the form's outer size in pixels, at most 16384x16384 (default 670x407)\n"
    "  --close         also play the close run after the show run\n"
    "  --out DIR       one PNG per frame and run.png, an animated PNG of the whole run\n"
    "  --sheet FILE    a contact sheet of all 54 types at frame n of their show runs\n"
    "  --frame n       the frame of the contact sheet (default 30); a run that ends before\n"
    "                  frame n shows its end\n"
    "  --regions       print each tick's window region instead of writing images\n"
    "  --quit-after=MS stop after MS milliseconds of the virtual clock (runs under way finish)\n"
    "  --backend=headless  the only backend the renderer draws on\n"
    "  --version       print the program's version\n";

namespace {

// A whole decimal number, all of `text`, within int.
bool ParseInt(const std::string& text, int& value) {
  if (text.empty()) return false;
  char* end = nullptr;
  // strtol sets errno on overflow but does not clear it on success, so an old error would
  // otherwise reject a good number.
  errno = 0;
  const long v = std::strtol(text.c_str(), &end, 10);
  // The text must be used up: "7x" stops at the x, and a lone "-" converts nothing and leaves end
  // at the start. The int limits matter where long is wider than int.
  if (errno != 0 || *end != '\0' || v < std::numeric_limits<int>::min() ||
      v > std::numeric_limits<int>::max())
    return false;
  // strtol accepts leading blanks and a plus sign; a command-line number has neither.
  if (text[0] != '-' && (text[0] < '0' || text[0] > '9')) return false;
  value = static_cast<int>(v);
  return true;
}

int IntOption(const std::string& name, const std::string& text) {
  int value = 0;
  if (!ParseInt(text, value))
    throw EUsageError(name + " needs a whole number, not \"" + text + "\"");
  return value;
}

void ParseSize(const std::string& text, int& width, int& height) {
  // "640x480" splits at index 3 into 640 and 480. Only the first x divides, so "640x480x2" leaves
  // "480x2", which ParseInt refuses, as it does the empty half of "x480".
  const auto x = text.find_first_of("xX");
  int w = 0, h = 0;
  if (x == std::string::npos || !ParseInt(text.substr(0, x), w) ||
      !ParseInt(text.substr(x + 1), h) || w <= 0 || h <= 0)
    throw EUsageError("--size needs two positive whole numbers as WxH, not \"" + text + "\"");
  // A form is at most kMaxControlSize a side; a larger stage would only be clamped.
  if (w > kMaxControlSize || h > kMaxControlSize)
    throw EUsageError("--size is at most " + std::to_string(kMaxControlSize) + "x" +
                      std::to_string(kMaxControlSize) + ", not \"" + text + "\"");
  // Written only once both numbers have passed, so a throw leaves the caller's size as it was.
  width = w;
  height = h;
}

}  // namespace

TRenderOptions ParseRenderOptions(const std::vector<std::string>& args) {
  TRenderOptions o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i], value;
    const auto eq = name.find('=');
    // Only names with two dashes are split, at the first '=': "--out=a=b" gives the value "a=b",
    // while "-h=1" stays whole and ends as unknown.
    const bool inlineValue = name.rfind("--", 0) == 0 && eq != std::string::npos;
    if (inlineValue) {
      value = name.substr(eq + 1);
      name = name.substr(0, eq);
    }
    // The next argument is taken whatever it looks like, so "--type -1" reaches the range check.
    // Advancing i here keeps the loop from reading the value as an option. An empty inline value
    // is returned as it is, which --out and --sheet then refuse.
    auto next = [&]() -> std::string {
      if (inlineValue) return value;
      if (i + 1 >= args.size()) throw EUsageError(name + " needs a value");
      return args[++i];
    };
    auto noValue = [&] {
      if (inlineValue) throw EUsageError(name + " takes no value");
    };
    if (name == "--type") {
      o.Type = IntOption(name, next());
      if (o.Type < 0 || o.Type > 54)
        throw EUsageError("--type must lie in 0..54 (0 = random), not " + std::to_string(o.Type));
    } else if (name == "--steps") {
      o.Steps = IntOption(name, next());
    } else if (name == "--size") {
      ParseSize(next(), o.Width, o.Height);
    } else if (name == "--close") {
      noValue();
      o.Close = true;
    } else if (name == "--out") {
      o.OutDir = next();
      if (o.OutDir.empty()) throw EUsageError("--out needs a directory name");
    } else if (name == "--sheet") {
      o.SheetFile = next();
      if (o.SheetFile.empty()) throw EUsageError("--sheet needs a file name");
    } else if (name == "--frame") {
      o.Frame = IntOption(name, next());
      if (o.Frame < 1)
        throw EUsageError("--frame must be 1 or more, not " + std::to_string(o.Frame));
    } else if (name == "--regions") {
      noValue();
      o.Regions = true;
    } else if (name == "--quit-after") {
      o.QuitAfterMs = IntOption(name, next());
      if (o.QuitAfterMs < 0) throw EUsageError("--quit-after must not be negative");
    } else if (name == "--backend") {
      const std::string backend = next();
      if (backend != "headless")
        throw EUsageError("--backend: the renderer draws on the headless backend only, not \"" +
                          backend + "\"");
    } else if (name == "--help" || name == "-h") {
      o.Help = true;
    } else if (name == "--version") {
      noValue();
      o.Version = true;
    } else {
      // Quotes args[i] because name may have lost its '=' part by now.
      throw EUsageError("unknown argument \"" + args[i] + "\"");
    }
  }
  // Help and version need no output option, so they return before the checks below; a bad argument
  // has already thrown in the loop.
  if (o.Help || o.Version) return o;
  if (o.Regions && (!o.OutDir.empty() || !o.SheetFile.empty()))
    throw EUsageError("--regions prints text instead of images; leave out --out and --sheet");
  if (!o.Regions && o.OutDir.empty() && o.SheetFile.empty())
    throw EUsageError("nothing to do: give --out DIR, --sheet FILE.png or --regions");
  return o;
}

}  // namespace render
