// Named resources compiled into the program (cursors, bitmaps, form descriptions). Files listed
// with trevalo_embed_resources() in CMake register themselves under their upper-cased base name
// before main() runs; FindResource looks them up by name, case-insensitively.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

// Registers `size` bytes under `name`; the bytes must outlive the program (static data).
// Returns true so that it can initialise a static. A later registration of the same name wins.
bool RegisterResource(const char* name, const unsigned char* data, std::size_t size);

// The bytes of the named resource, or an empty span when there is none.
std::span<const unsigned char> FindResource(const std::string& name);

// Names of all registered resources, sorted; for tools and diagnostics.
std::vector<std::string> ResourceNames();
