// The keyboard mapping: X key symbols to virtual key codes (VirtualKeys.h) and to typed
// Windows-1252 characters.
#pragma once

namespace backend::x11 {

// The virtual key of a key symbol, or 0 for a key the components have no code for. Callers pass
// the symbol of the key's first level (without Shift), so that "1" and "!" are both key 49 and
// "=" / "+" on the main keyboard is 187; keypad digits come from the symbol that NumLock picks.
int VirtualKeyFromKeysym(unsigned long keysym);

// The Windows-1252 character that a key symbol types, or -1 for none (function keys, Delete,
// characters outside the code page).
int CharFromKeysym(unsigned long keysym);

}  // namespace backend::x11
