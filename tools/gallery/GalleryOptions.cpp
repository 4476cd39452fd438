/*
 * Reads the gallery's command line into a TGalleryOptions, throwing EGalleryUsage at the first
 * argument that does not fit. Each argument is cut at its first '='; the value and flag helpers
 * then fetch a value or refuse one, and PageNumber checks the page against the count the caller
 * passes. The rule that joins --tour and --out comes after the loop, so their order does not
 * matter.
 */
#include "tools/gallery/GalleryOptions.h"

#include <cerrno>
#include <cstdlib>
#include <string_view>

const char* const kGalleryUsage =
    "usage: component-gallery [--page N] [--tour] [--out DIR] [--list] [--version] [--help]\n"
    "                         [--backend=headless|x11] [--quit-after=MS]\n"
    "  --page N     show page N first (1..13); with --out write page N alone\n"
    "  --tour       show each page for 2 s, then end\n"
    "  --out DIR    write the pages as DIR/NN-<name>.png on the headless backend\n"
    "  --list       print the pages\n"
    "  --version    print the program's version\n"
    "  --help       print this text\n";

namespace {

int PageNumber(const AnsiString& Text, int PageCount) {
  char* end = nullptr;
  errno = 0;
  const long n = std::strtol(Text.c_str(), &end, 10);
  // With 13 pages "0", "14" and "3x" are all refused. The upper bound also keeps the cast to int
  // below from losing anything.
  if (Text.empty() || *end != '\0' || errno != 0 || n < 1 || n > PageCount)
    throw EGalleryUsage("--page needs a page number from 1 to " + IntToStr(PageCount) + ", not \"" +
                        Text + "\"");
  return static_cast<int>(n);
}

}  // namespace

TGalleryOptions ParseGalleryOptions(int argc, const char* const* argv, int PageCount) {
  TGalleryOptions o;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const size_t equals = arg.find('=');
    // Without an '=' the position is npos, and substr then returns the whole argument.
    const std::string_view name = arg.substr(0, equals);
    const bool inlineValue = equals != std::string_view::npos;
    auto value = [&]() -> AnsiString {
      if (inlineValue) return AnsiString(arg.substr(equals + 1));
      if (i + 1 >= argc) throw EGalleryUsage(AnsiString(name) + " needs a value");
      return argv[++i];
    };
    auto flag = [&](bool& Target) {
      if (inlineValue) throw EGalleryUsage(AnsiString(name) + " takes no value");
      Target = true;
    };
    if (name == "--out") {
      o.OutDir = value();
      if (o.OutDir.empty()) throw EGalleryUsage("--out needs a folder name");
    } else if (name == "--page") {
      o.Page = PageNumber(value(), PageCount);
    } else if (name == "--tour") {
      flag(o.Tour);
    } else if (name == "--list") {
      flag(o.List);
    } else if (name == "--version") {
      flag(o.Version);
    } else if (name == "--help" || name == "-h") {
      flag(o.Help);
    } else if (name == "--backend" || name == "--quit-after") {
      // Only the form is checked and nothing is stored, since the library reads these options
      // itself; "--quit-after 500" is refused here.
      if (!inlineValue) throw EGalleryUsage(AnsiString(name) + " takes its value after '='");
    } else {
      throw EGalleryUsage("unknown argument \"" + AnsiString(arg) + "\"");
    }
  }
  if (o.Tour && !o.OutDir.empty())
    throw EGalleryUsage("--tour shows the pages on a screen; leave out --out");
  return o;
}
