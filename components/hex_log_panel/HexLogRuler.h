// The two ruler lines above the hex log, for a prefix width W and MaxChars M. Both start with
// W spaces, so that column W sits over the separating space of the lines' prefix field.
//
// Text view: the marks put "|" over every fifth data character and "." over the others; the
// numbers end over every tenth character (two digits) or are centred on it (three digits).
// Hex view: every byte (two digits and a space) gets one mark over its second digit, and every
// tenth byte a number there. Where M + W exceeds 170 the hex marks stop after M - W bytes, while
// the numbers still run to M.
#pragma once

#include "platform/rtl/SysUtils.h"

struct THexRulerLines {
  AnsiString Numbers;  // the first line of the ruler
  AnsiString Marks;    // the second line
};

THexRulerLines TextViewRuler(int PrefixWidth, int MaxChars);
THexRulerLines HexViewRuler(int PrefixWidth, int MaxChars);
