// Translation of the user's LC_TIME conventions into TFormatSettings. Internal to the room;
// declared here so that the translation can be tested without installed locales.
#pragma once

#include "platform/rtl/DateUtils.h"

// Translates a strftime date or time format (as nl_langinfo's D_FMT or T_FMT gives it) into a
// FormatDateTime format. The first literal character becomes the separator, written as "/"
// (dates) or ":" (times); other literal text is quoted. False for conversions that have no
// counterpart or a 12-hour hour that no am/pm marker follows. timeAmPm is what "%r" expands to.
bool TranslateStrftimeFormat(const AnsiString& strftimeFormat, bool isDate,
                             const AnsiString& timeAmPm, AnsiString& format, char& separator);

// UTF-8 (utf8 true) or Latin-1 text as Windows-1252; false when a character has no counterpart
// or the UTF-8 is malformed.
bool LocaleTextToAnsi(const AnsiString& text, bool utf8, AnsiString& ansi);
