/*
 * Turns input flags into shift-state sets and interprets the '&' marks in captions. GetShiftState
 * reads the modifiers kept by the message loop, and the two message converters call it for what
 * their own flags leave out.
 */
#include "platform/controls/ControlTypes.h"

#include "platform/backend/Backend.h"
#include "platform/controls/LoopInternal.h"

TShiftState GetShiftState() {
  unsigned m = loop::LoopState().modifiers;
  TShiftState s;
  if (m & backend::kShift) s << ssShift;
  if (m & backend::kControl) s << ssCtrl;
  if (m & backend::kAlt) s << ssAlt;
  if (m & backend::kLeftButton) s << ssLeft;
  if (m & backend::kRightButton) s << ssRight;
  if (m & backend::kMiddleButton) s << ssMiddle;
  return s;
}

TShiftState KeysToShiftState(WPARAM Keys) {
  TShiftState s;
  if (Keys & MK_SHIFT) s << ssShift;
  if (Keys & MK_CONTROL) s << ssCtrl;
  if (Keys & MK_LBUTTON) s << ssLeft;
  if (Keys & MK_RBUTTON) s << ssRight;
  if (Keys & MK_MBUTTON) s << ssMiddle;
  // Mouse messages carry no Alt flag; take it from the keyboard state.
  if (GetShiftState().Contains(ssAlt)) s << ssAlt;
  return s;
}

TShiftState KeyDataToShiftState(LPARAM KeyData) {
  TShiftState held = GetShiftState();
  TShiftState s;
  if (held.Contains(ssShift)) s << ssShift;
  if (held.Contains(ssCtrl)) s << ssCtrl;
  if (KeyData & KF_ALTDOWN) s << ssAlt;
  return s;
}

bool IsAccel(Word VK, const AnsiString& Str) {
  // Stopping one short of the end leaves a trailing '&' without meaning and guards the read of
  // Str[i + 1].
  for (size_t i = 0; i + 1 < Str.size(); ++i) {
    if (Str[i] != '&') continue;
    if (Str[i + 1] == '&') {  // a literal ampersand
      ++i;
      continue;
    }
    // The first single '&' decides: in "&Save E&xit" only S matches.
    return AnsiUpperChar(Str[i + 1]) == AnsiUpperChar(static_cast<char>(VK & 0xFF));
  }
  return false;
}

AnsiString StripHotkey(const AnsiString& Str) {
  AnsiString out;
  for (size_t i = 0; i < Str.size(); ++i) {
    // The character after a mark is copied unexamined, so "A&&B" gives "A&B"; a trailing '&'
    // stays.
    if (Str[i] == '&' && i + 1 < Str.size()) ++i;
    out += Str[i];
  }
  return out;
}
