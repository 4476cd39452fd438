// Cursors loaded from the program's resources: LoadCursor(HInstance, "HAND") reads a cursor
// file (.cur: one 32 x 32 or smaller two-colour image with its hot spot) embedded under that
// name and registers it with the backend; Screen->SetCursors(Index, ...) then puts it under a
// program index.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "platform/controls/Cursors.h"

// The program's module, the first argument of LoadCursor and of the resource calls.
using HINSTANCE = std::intptr_t;
constexpr HINSTANCE HInstance = 0;

// The image of a .cur file (its first image; black, white and transparent pixels, the hot
// spot), or nullopt when the bytes are not a two-colour cursor file.
std::optional<backend::CursorImage> DecodeCursorFile(std::span<const std::uint8_t> Data);
// The cursor of the named resource; the arrow when there is no such resource or it is not a
// cursor file (a missing cursor must not stop a control from being made).
HCURSOR LoadCursor(HINSTANCE Instance, const char* Name);
