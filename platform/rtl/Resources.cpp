/*
 * Keeps a sorted map from upper-cased names to byte spans; registering and finding fold the name
 * the same way, which is what makes lookups ignore case.
 */
#include "platform/rtl/Resources.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace {

std::string UpperAscii(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// Function-local so that registrations from static initialisers of any order find it built.
std::map<std::string, std::span<const unsigned char>>& Table() {
  static std::map<std::string, std::span<const unsigned char>> table;
  return table;
}

}  // namespace

bool RegisterResource(const char* name, const unsigned char* data, std::size_t size) {
  // Stores a view, not a copy, of the bytes. Assigning through [] replaces an earlier entry of the
  // same name.
  Table()[UpperAscii(name)] = std::span<const unsigned char>(data, size);
  return true;
}

std::span<const unsigned char> FindResource(const std::string& name) {
  auto it = Table().find(UpperAscii(name));
  return it == Table().end() ? std::span<const unsigned char>() : it->second;
}

std::vector<std::string> ResourceNames() {
  std::vector<std::string> names;
  for (const auto& [name, bytes] : Table()) names.push_back(name);
  return names;
}
