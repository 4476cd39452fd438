// The process-wide FormatSettings and their defaults from the user's LC_TIME locale.
#include "platform/rtl/LocaleFormats.h"

#include <langinfo.h>
#include <locale.h>

#include <cstdlib>
#include <cstring>

namespace {

// Windows-1252 bytes 0x80..0x9F and the Unicode characters they stand for (0 = unused).
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Appends the Windows-1252 byte for cp. ASCII and 0xA0..0xFF have the same value in both sets;
// other characters are searched in the table, where the position gives the byte: 0x20AC is entry 0
// and becomes 0x80, 0x2122 is entry 25 and becomes 0x99. The code points 0x80..0x9F themselves
// have no counterpart and return false.
bool CodePointToAnsi(char32_t cp, AnsiString& out) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
    out += static_cast<char>(cp);
    return true;
  }
  for (int i = 0; i < 32; ++i) {
    if (kCp1252High[i] != 0 && kCp1252High[i] == cp) {
      out += static_cast<char>(0x80 + i);
      return true;
    }
  }
  return false;
}

// Decodes one UTF-8 sequence at text[i]; advances i. False for a malformed sequence.
bool NextCodePoint(const AnsiString& text, size_t& i, char32_t& cp) {
  auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  unsigned char lead = byte(i);
  int extra = lead < 0x80         ? 0
              : (lead >> 5) == 6  ? 1
              : (lead >> 4) == 14 ? 2
              : (lead >> 3) == 30 ? 3
                                  : -1;
  // Refuses a byte that cannot start a sequence, and a sequence cut off by the end of the text,
  // before any following byte is read.
  if (extra < 0 || i + static_cast<size_t>(extra) >= text.size()) return false;
  // The mask keeps the payload bits of the lead byte. For E2 82 AC, extra is 2 and the mask 0x0F,
  // so cp starts as 2; the next two bytes add six bits each, giving 0x82 and then 0x20AC.
  cp = extra == 0 ? lead : lead & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return false;
    cp = (cp << 6) | (byte(i + k) & 0x3F);
  }
  i += static_cast<size_t>(extra) + 1;
  return true;
}

// Shared state of one translation.
struct TTranslation {
  bool isDate = false;
  AnsiString out;
  // Stays 0 until Literal meets a character that can serve as separator; callers read 0 as "none
  // found".
  char separator = 0;
  // Collected while translating and judged at the end by TranslateStrftimeFormat, because an am/pm
  // marker may come long after the hour it belongs to.
  bool twelveHour = false, sawHour = false, markerBeforeHour = false, marker = false;
};

bool IsLetterOrDigit(char ch) {
  return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9');
}

// The first punctuation character becomes the separator; letters are quoted so that they are
// not read as specifiers.
void Literal(TTranslation& t, char ch) {
  // With "%d.%m.%Y" the first dot becomes the separator and both dots are written as "/", giving
  // "dd/mm/yyyy". A different punctuation character later on is plain literal text.
  if (t.separator == 0 && ch != ' ' && !IsLetterOrDigit(ch) && ch != '"' && ch != '\'')
    t.separator = ch;
  if (ch == t.separator) {
    t.out += t.isDate ? '/' : ':';
  } else if (ch == '"') {
    // A double quote cannot stand inside double quotes, so it is wrapped in apostrophes instead.
    t.out += "'\"'";
  } else if (IsLetterOrDigit(ch) || ch == '/' || ch == ':' || ch == '\'') {
    t.out += '"';
    t.out += ch;
    t.out += '"';
  } else {
    t.out += ch;
  }
}

void Hour(TTranslation& t, const char* spec, bool twelve) {
  t.out += spec;
  t.sawHour = true;
  t.twelveHour = t.twelveHour || twelve;
}

// Declared ahead because Conversion and Translate call each other: composite conversions such as
// %D are expanded by translating their parts into the same state.
bool Translate(TTranslation& t, const AnsiString& in, const AnsiString& ampm, int depth);

// One conversion; noPad is set by glibc's "-" flag.
bool Conversion(TTranslation& t, char conv, bool noPad, const AnsiString& ampm, int depth) {
  switch (conv) {
    case 'd':
      t.out += noPad ? "d" : "dd";
      return true;
    case 'e':
      t.out += "d";
      return true;
    case 'm':
      t.out += noPad ? "m" : "mm";
      return true;
    case 'y':
      t.out += "yy";
      return true;
    case 'Y':
      t.out += "yyyy";
      return true;
    case 'b':
    case 'h':
      t.out += "mmm";
      return true;
    case 'B':
      t.out += "mmmm";
      return true;
    case 'a':
      t.out += "ddd";
      return true;
    case 'A':
      t.out += "dddd";
      return true;
    case 'H':
      Hour(t, noPad ? "h" : "hh", false);
      return true;
    case 'k':
      Hour(t, "h", false);
      return true;
    case 'I':
      Hour(t, noPad ? "h" : "hh", true);
      return true;
    case 'l':
      Hour(t, "h", true);
      return true;
    case 'M':
      // Minutes are written with "n", since "m" already stands for the month.
      t.out += noPad ? "n" : "nn";
      return true;
    case 'S':
      t.out += noPad ? "s" : "ss";
      return true;
    case 'p':
    case 'P':
      t.marker = true;
      // Once a marker has been seen before any hour, this stays true even if an hour follows.
      t.markerBeforeHour = t.markerBeforeHour || !t.sawHour;
      t.out += "ampm";
      return true;
    case 'D':
      return Translate(t, "%m/%d/%y", ampm, depth + 1);
    case 'F':
      return Translate(t, "%Y-%m-%d", ampm, depth + 1);
    case 'T':
      return Translate(t, "%H:%M:%S", ampm, depth + 1);
    case 'R':
      return Translate(t, "%H:%M", ampm, depth + 1);
    case 'r':
      // The text for %r comes from the locale and could itself contain %r; the depth limit in
      // Translate ends such a recursion.
      return Translate(t, ampm, ampm, depth + 1);
    case 'n':
    case 't':
      t.out += ' ';
      return true;
    case '%':
      Literal(t, '%');
      return true;
    default:
      return false;
  }
}

bool Translate(TTranslation& t, const AnsiString& in, const AnsiString& ampm, int depth) {
  // The outer format has depth 0, so two nested expansions are possible, for example %r whose text
  // contains %T. A third is refused.
  if (depth > 2) return false;
  for (size_t i = 0; i < in.size(); ++i) {
    if (in[i] != '%') {
      Literal(t, in[i]);
      continue;
    }
    bool noPad = false;
    // Skips flags and modifiers between "%" and the conversion letter. "-" is remembered as noPad,
    // so "%-d" gives "d" instead of "dd"; the others leave no trace in the output.
    while (i + 1 < in.size() && std::strchr("-_0^#EO", in[i + 1]) != nullptr) {
      noPad = noPad || in[i + 1] == '-';
      ++i;
    }
    // A "%" with no conversion letter after it fails the whole translation. The increment steps
    // onto the letter, and the loop's own ++i then steps past it.
    if (i + 1 >= in.size() || !Conversion(t, in[++i], noPad, ampm, depth)) return false;
  }
  return true;
}

// The locale name the environment selects for LC_TIME.
AnsiString EnvironmentTimeLocale() {
  // The order is the precedence POSIX gives these variables. One that is set but empty counts as
  // unset and the next is tried.
  for (const char* var : {"LC_ALL", "LC_TIME", "LANG"}) {
    const char* value = std::getenv(var);
    if (value != nullptr && *value != '\0') return value;
  }
  return "C";
}

bool IsPlainCLocale(const AnsiString& name) {
  // Searching backwards from position 0 can match only at the start, so this is a prefix test that
  // accepts names such as "C.UTF-8".
  return name == "C" || name == "POSIX" || name.rfind("C.", 0) == 0;
}

// Reads locale texts as Windows-1252. UTF-8 and Latin-1 are converted; text in any other code
// set is taken only when it is plain ASCII.
struct TLocaleTexts {
  locale_t loc;
  AnsiString codeset;
  // Turns false at the first text that cannot be converted and stays false, so callers can fetch
  // many texts and check once.
  bool ok = true;
  AnsiString Get(nl_item item) {
    AnsiString raw = nl_langinfo_l(item, loc), ansi;
    bool latin1 = codeset == "ISO-8859-1" || codeset == "ISO8859-1";
    if (!LocaleTextToAnsi(raw, codeset == "UTF-8", ansi)) ok = false;
    // Bytes of an unknown code set were read as Latin-1 above, which is right for ASCII alone; a
    // higher byte therefore rejects the locale.
    if (codeset != "UTF-8" && !latin1)
      for (char c : raw) ok = ok && static_cast<unsigned char>(c) < 0x80;
    return ansi;
  }
};

bool FillNames(TLocaleTexts& texts, TFormatSettings& s) {
  static constexpr nl_item kAbMon[12] = {ABMON_1, ABMON_2, ABMON_3, ABMON_4,  ABMON_5,  ABMON_6,
                                         ABMON_7, ABMON_8, ABMON_9, ABMON_10, ABMON_11, ABMON_12};
  static constexpr nl_item kMon[12] = {MON_1, MON_2, MON_3, MON_4,  MON_5,  MON_6,
                                       MON_7, MON_8, MON_9, MON_10, MON_11, MON_12};
  // ABDAY_1 and DAY_1 are Sunday, so index 0 of the day names is Sunday.
  static constexpr nl_item kAbDay[7] = {ABDAY_1, ABDAY_2, ABDAY_3, ABDAY_4,
                                        ABDAY_5, ABDAY_6, ABDAY_7};
  static constexpr nl_item kDay[7] = {DAY_1, DAY_2, DAY_3, DAY_4, DAY_5, DAY_6, DAY_7};
  for (int i = 0; i < 12; ++i) {
    s.ShortMonthNames[i] = texts.Get(kAbMon[i]);
    s.LongMonthNames[i] = texts.Get(kMon[i]);
  }
  for (int i = 0; i < 7; ++i) {
    s.ShortDayNames[i] = texts.Get(kAbDay[i]);
    s.LongDayNames[i] = texts.Get(kDay[i]);
  }
  AnsiString am = texts.Get(AM_STR), pm = texts.Get(PM_STR);
  // Locales with a 24-hour clock may have empty markers. The defaults in s are replaced only when
  // both texts are present, so the pair never mixes two sources.
  if (!am.empty() && !pm.empty()) s.TimeAMString = am, s.TimePMString = pm;
  return texts.ok;
}

bool FillFormats(TLocaleTexts& texts, TFormatSettings& s) {
  AnsiString ampm = texts.Get(T_FMT_AMPM);
  AnsiString dateFormat, timeFormat;
  char dateSep = 0, timeSep = 0;
  // Get reports failure through texts.ok, not through its result, so the flag is tested before the
  // translations and again after D_FMT and T_FMT have been fetched.
  if (!texts.ok || !TranslateStrftimeFormat(texts.Get(D_FMT), true, ampm, dateFormat, dateSep) ||
      !TranslateStrftimeFormat(texts.Get(T_FMT), false, ampm, timeFormat, timeSep) || !texts.ok)
    return false;
  s.ShortDateFormat = dateFormat;
  // A format without a separator leaves the default one in s.
  if (dateSep != 0) s.DateSeparator = dateSep;
  if (timeSep != 0) s.TimeSeparator = timeSep;
  s.LongTimeFormat = timeFormat;
  // The short time is the long one without its seconds.
  s.ShortTimeFormat = timeFormat;
  // Translated times use ":" whatever the locale's own separator is, so one search suits them:
  // "hh:nn:ss ampm" becomes "hh:nn ampm".
  if (size_t at = s.ShortTimeFormat.find(":ss"); at != AnsiString::npos)
    s.ShortTimeFormat.erase(at, 3);
  return true;
}

TFormatSettings InitialFormatSettings() {
  TFormatSettings settings;
  TFormatSettings fromLocale;
  if (LocaleFormatSettings("", fromLocale)) settings = fromLocale;
  return settings;
}

}  // namespace

bool LocaleTextToAnsi(const AnsiString& text, bool utf8, AnsiString& ansi) {
  // Cleared before text is read, so text and ansi must be different strings. After a failure ansi
  // holds the part converted so far.
  ansi.clear();
  for (size_t i = 0; i < text.size();) {
    char32_t cp = static_cast<unsigned char>(text[i]);
    if (utf8) {
      if (!NextCodePoint(text, i, cp)) return false;
    } else {
      ++i;
    }
    if (!CodePointToAnsi(cp, ansi)) return false;
  }
  return true;
}

bool TranslateStrftimeFormat(const AnsiString& strftimeFormat, bool isDate,
                             const AnsiString& timeAmPm, AnsiString& format, char& separator) {
  TTranslation t;
  t.isDate = isDate;
  // format and separator are assigned only after all checks pass, so a refused format leaves the
  // caller's values as they were. "%I:%M:%S %p" passes as "hh:nn:ss ampm"; the same without %p is
  // refused.
  if (!Translate(t, strftimeFormat, timeAmPm, 0)) return false;
  // Our hours follow the 12-hour clock only when a marker comes after them.
  if (t.twelveHour != t.marker || t.markerBeforeHour) return false;
  format = t.out;
  separator = t.separator;
  return true;
}

bool LocaleFormatSettings(const char* localeName, TFormatSettings& out) {
  AnsiString name =
      localeName != nullptr && *localeName != '\0' ? localeName : EnvironmentTimeLocale();
  if (IsPlainCLocale(name)) return false;
  // Builds a separate locale object and leaves the process locale alone. LC_CTYPE is included
  // because CODESET is taken from it. A null result means the locale could not be created, for
  // example because it is not installed.
  locale_t loc = ::newlocale(LC_TIME_MASK | LC_CTYPE_MASK, name.c_str(), static_cast<locale_t>(0));
  if (loc == static_cast<locale_t>(0)) return false;
  TLocaleTexts texts{loc, nl_langinfo_l(CODESET, loc)};
  TFormatSettings s;
  // Must finish before freelocale, since texts reads through loc.
  bool ok = FillNames(texts, s) && FillFormats(texts, s);
  ::freelocale(loc);
  // All or nothing: out is not given a mix of locale texts and defaults from a failed attempt.
  if (ok) out = s;
  return ok;
}

// Set during static initialisation from the environment at that moment; a later change to LC_TIME
// does not reach it by itself.
TFormatSettings FormatSettings = InitialFormatSettings();
