/*
 * Translates X key symbols into two separate answers: the virtual key code of a key, and the
 * Windows-1252 character it types. Both lookups are stateless, test the contiguous symbol ranges
 * by arithmetic first and fall back to a linear search of a small table. They report "none"
 * differently, 0 for a key code and -1 for a character, so a result of one must not be tested like
 * a result of the other.
 */
#include "platform/backend/x11/KeyMap.h"
#include "platform/backend/VirtualKeys.h"
#include "platform/backend/x11/Cp1252.h"

#include <utility>

// Xlib last: its macros would break the headers above.
// The publishing group holds the quotation marks and dashes of Windows-1252.
#define XK_PUBLISHING
#include <X11/keysym.h>

namespace backend::x11 {

namespace {

// Several symbols may share one code, so the table cannot be read backwards. Entries for letters,
// main digits, keypad digits or F1 to F24 would never be reached, because VirtualKeyFromKeysym
// tests those ranges first.
constexpr std::pair<unsigned long, int> kSpecialKeys[] = {
    {XK_BackSpace, VK_BACK},
    {XK_Tab, VK_TAB},
    {XK_ISO_Left_Tab, VK_TAB},
    {XK_Return, VK_RETURN},
    {XK_KP_Enter, VK_RETURN},
    {XK_Shift_L, VK_SHIFT},
    {XK_Shift_R, VK_SHIFT},
    {XK_Control_L, VK_CONTROL},
    {XK_Control_R, VK_CONTROL},
    {XK_Alt_L, VK_MENU},
    {XK_Alt_R, VK_MENU},
    {XK_Meta_L, VK_MENU},
    {XK_Meta_R, VK_MENU},
    {XK_ISO_Level3_Shift, VK_MENU},
    {XK_Pause, VK_PAUSE},
    {XK_Caps_Lock, VK_CAPITAL},
    {XK_Escape, VK_ESCAPE},
    {XK_space, VK_SPACE},
    {XK_Prior, VK_PRIOR},
    {XK_Next, VK_NEXT},
    {XK_End, VK_END},
    {XK_Home, VK_HOME},
    {XK_Left, VK_LEFT},
    {XK_Up, VK_UP},
    {XK_Right, VK_RIGHT},
    {XK_Down, VK_DOWN},
    {XK_Print, 44},
    {XK_Insert, VK_INSERT},
    {XK_Delete, VK_DELETE},
    {XK_Super_L, 91},
    {XK_Super_R, 92},
    {XK_Menu, 93},
    {XK_KP_Multiply, VK_MULTIPLY},
    {XK_KP_Add, VK_ADD},
    {XK_KP_Separator, 108},
    {XK_KP_Subtract, VK_SUBTRACT},
    {XK_KP_Decimal, VK_DECIMAL},
    {XK_KP_Divide, VK_DIVIDE},
    {XK_Num_Lock, 144},
    {XK_Scroll_Lock, 145},
    // The keypad's navigation keys (NumLock off) act as the keys they name.
    {XK_KP_Home, VK_HOME},
    {XK_KP_Left, VK_LEFT},
    {XK_KP_Up, VK_UP},
    {XK_KP_Right, VK_RIGHT},
    {XK_KP_Down, VK_DOWN},
    {XK_KP_Prior, VK_PRIOR},
    {XK_KP_Next, VK_NEXT},
    {XK_KP_End, VK_END},
    {XK_KP_Begin, 12},
    {XK_KP_Insert, VK_INSERT},
    {XK_KP_Delete, VK_DELETE},
    // The main keyboard's punctuation (US layout positions).
    {XK_semicolon, 186},
    {XK_equal, VK_OEM_PLUS},
    {XK_plus, VK_OEM_PLUS},
    {XK_comma, VK_OEM_COMMA},
    {XK_minus, VK_OEM_MINUS},
    {XK_period, VK_OEM_PERIOD},
    {XK_slash, 191},
    {XK_grave, 192},
    {XK_bracketleft, 219},
    {XK_backslash, 220},
    {XK_bracketright, 221},
    {XK_apostrophe, 222},
};

// Legacy key symbols of the characters that Windows-1252 adds to ISO 8859-1.
constexpr std::pair<unsigned long, char32_t> kLegacySymbols[] = {
    {XK_EuroSign, 0x20AC},
    {XK_Scaron, 0x0160},
    {XK_scaron, 0x0161},
    {XK_Zcaron, 0x017D},
    {XK_zcaron, 0x017E},
    {XK_OE, 0x0152},
    {XK_oe, 0x0153},
    {XK_Ydiaeresis, 0x0178},
    {XK_leftsinglequotemark, 0x2018},
    {XK_rightsinglequotemark, 0x2019},
    {XK_leftdoublequotemark, 0x201C},
    {XK_rightdoublequotemark, 0x201D},
    {XK_singlelowquotemark, 0x201A},
    {XK_doublelowquotemark, 0x201E},
    {XK_enopencircbullet, 0x2022},
    {XK_endash, 0x2013},
    {XK_emdash, 0x2014},
    {XK_ellipsis, 0x2026},
    {XK_dagger, 0x2020},
    {XK_doubledagger, 0x2021},
    {XK_trademark, 0x2122},
};

}  // namespace

int VirtualKeyFromKeysym(unsigned long keysym) {
  // Both cases of a letter give the code of the capital: XK_c lies 2 above XK_a, so it returns 'A'
  // + 2 = 67, as XK_C does.
  if (keysym >= XK_a && keysym <= XK_z) return static_cast<int>('A' + (keysym - XK_a));
  if (keysym >= XK_A && keysym <= XK_Z) return static_cast<int>('A' + (keysym - XK_A));
  if (keysym >= XK_0 && keysym <= XK_9) return static_cast<int>('0' + (keysym - XK_0));
  if (keysym >= XK_KP_0 && keysym <= XK_KP_9)
    return VK_NUMPAD0 + static_cast<int>(keysym - XK_KP_0);
  // The function key symbols are consecutive, so XK_F5 gives VK_F1 + 4.
  if (keysym >= XK_F1 && keysym <= XK_F24) return VK_F1 + static_cast<int>(keysym - XK_F1);
  for (const auto& [sym, vk] : kSpecialKeys) {
    if (sym == keysym) return vk;
  }
  return 0;
}

int CharFromKeysym(unsigned long keysym) {
  // Key symbols in these two ranges equal their ISO 8859-1 codes, and Windows-1252 agrees with
  // that set here: 0xE9 (e acute) returns 233 unchanged. The gap from 0x7F to 0x9F is left out
  // because the two sets differ there.
  if ((keysym >= 0x20 && keysym <= 0x7E) || (keysym >= 0xA0 && keysym <= 0xFF)) {
    return static_cast<int>(keysym);
  }
  // Keypad characters, with NumLock deciding between digits and navigation.
  if (keysym >= XK_KP_0 && keysym <= XK_KP_9) return static_cast<int>('0' + (keysym - XK_KP_0));
  // Editing keys type their control characters, and keypad operators type the same characters as
  // the main keyboard.
  switch (keysym) {
    case XK_BackSpace:
      return 8;
    case XK_Tab:
    case XK_ISO_Left_Tab:
      return 9;
    case XK_Return:
    case XK_KP_Enter:
      return 13;
    case XK_Escape:
      return 27;
    case XK_KP_Space:
      return ' ';
    case XK_KP_Multiply:
      return '*';
    case XK_KP_Add:
      return '+';
    case XK_KP_Subtract:
      return '-';
    case XK_KP_Decimal:
      return '.';
    case XK_KP_Divide:
      return '/';
    default:
      break;
  }
  // Unicode key symbols carry the code point in their low 24 bits.
  if ((keysym & 0xFF000000UL) == 0x01000000UL) {
    // The symbol 0x010020AC, for example, passes on 0x20AC, the euro sign.
    return UnicodeToCp1252(static_cast<char32_t>(keysym & 0x00FFFFFFUL));
  }
  // These symbols are unrelated to their character codes, so they go through the Unicode code
  // point and share one conversion with the symbols above.
  for (const auto& [sym, code] : kLegacySymbols) {
    if (sym == keysym) return UnicodeToCp1252(code);
  }
  return -1;
}

}  // namespace backend::x11
