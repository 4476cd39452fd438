/*
 * Turns the argument list into a TDemoOptions in one pass from argv[1]. ParseDemoOptions tries the
 * options in turn; TakeOption splits off a value, and TakeNumber parses, clamps and stores it,
 * adding a warning when the number is missing, unreadable or changed by the clamp. A later valid
 * use of an option replaces an earlier one.
 */
#include "app/DemoOptions.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace {

// "--name=value" or "--name value": true when argv[i] names the option; the value (maybe
// missing) goes to Value and i moves past what was used.
bool TakeOption(int argc, const char* const* argv, int& i, std::string_view Name,
                std::optional<AnsiString>& Value) {
  std::string_view arg = argv[i];
  // A matching prefix is not enough: "--types" passes this test and fails at the '=' test, with i
  // and Value untouched, so the caller can try the next option.
  if (arg.substr(0, Name.size()) != Name) return false;
  std::string_view rest = arg.substr(Name.size());
  if (rest.empty()) {
    if (i + 1 < argc) Value = AnsiString(argv[++i]);
    return true;
  }
  if (rest.front() != '=') return false;
  Value = AnsiString(rest.substr(1));
  return true;
}

std::optional<int> ParseNumber(const AnsiString& Text) {
  // strtol gives 0 for an empty text with end on the terminator, so it would pass for a number.
  if (Text.empty()) return std::nullopt;
  char* end = nullptr;
  long v = std::strtol(Text.c_str(), &end, 10);
  // Rejects trailing text such as "12x"; overflow is caught too, as strtol then returns a limit of
  // long.
  if (*end != '\0' || v < -1000000 || v > 1000000) return std::nullopt;
  return static_cast<int>(v);
}

void TakeNumber(const char* Name, const std::optional<AnsiString>& Text, int (*Clamp)(int),
                std::optional<int>& Target, std::vector<AnsiString>& Warnings) {
  std::optional<int> v = Text ? ParseNumber(*Text) : std::nullopt;
  if (!v) {
    Warnings.push_back(AnsiString("ignoring ") + Name + ": expected a number");
    return;
  }
  Target = Clamp(*v);
  if (*Target != *v)
    Warnings.push_back(AnsiString(Name) + " " + IntToStr(*v) + " is out of range; using " +
                       IntToStr(*Target));
}

}  // namespace

int ClampDemoTyp(int Value) {
  return std::clamp(Value, 0, 54);
}

int ClampDemoSteps(int Value) {
  int v = std::clamp(Value, 5, 200);
  // Rounds to the nearest multiple of 5: 62 gives 5 + 59 / 5 * 5 = 60, 63 gives 5 + 60 / 5 * 5 =
  // 65.
  return 5 + (v - 5 + 2) / 5 * 5;
}

TDemoOptions ParseDemoOptions(int argc, const char* const* argv) {
  TDemoOptions o;
  for (int i = 1; i < argc; ++i) {
    std::optional<AnsiString> value;
    if (TakeOption(argc, argv, i, "--type", value)) {
      TakeNumber("--type", value, ClampDemoTyp, o.Typ, o.Warnings);
    } else if (TakeOption(argc, argv, i, "--steps", value)) {
      TakeNumber("--steps", value, ClampDemoSteps, o.Steps, o.Warnings);
    } else if (TakeOption(argc, argv, i, "--out", value)) {
      if (value && !value->empty())
        o.OutDir = *value;
      else
        o.Warnings.push_back("ignoring --out: expected a folder");
    } else if (std::strncmp(argv[i], "--backend=", 10) == 0) {
      o.Backend = argv[i] + 10;
    } else if (std::strcmp(argv[i], "--version") == 0) {
      o.Version = true;
    } else if (std::strncmp(argv[i], "--quit-after=", 13) == 0) {
      // The library reads it.
    } else {
      o.Warnings.push_back(AnsiString("ignoring unknown argument '") + argv[i] + "'");
    }
  }
  return o;
}
