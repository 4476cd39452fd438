// FormatDateTime: walks the format once, expanding specifiers from the date's fields and the
// settings. Named formats (c, ddddd, t, ...) expand recursively, but only one level deep, so a
// format that names itself cannot recurse without end.
#include <strings.h>
#include <cstdlib>

#include "platform/rtl/DateParts.h"

namespace {

class TDateFormatter {
 public:
  TDateFormatter(const TFormatSettings& settings, TDateTime value)
      : fs_(settings), p_(SplitDateTime(value)) {}

  void Append(const AnsiString& format) {
    if (level_ >= 2) return;
    ++level_;
    Walk(format);
    --level_;
  }
  const AnsiString& Result() const { return out_; }

 private:
  // State of one format string: where we are, the last letter specifier, and whether an
  // am/pm marker switched the hours to the 12-hour clock.
  struct TCursor {
    const AnsiString& f;
    size_t i = 0;
    char lastToken = ' ';
    bool use12Hour = false;
  };

  static char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }

  static bool HasAt(const TCursor& c, size_t at, const char* word) {
    size_t n = std::char_traits<char>::length(word);
    return at + n <= c.f.size() && ::strncasecmp(c.f.data() + at, word, n) == 0;
  }

  // Number of further characters equal to the starter; consumes them. Returns the run length.
  static int RunLength(TCursor& c, char starter) {
    int count = 1;
    while (c.i < c.f.size() && c.f[c.i] == starter) ++c.i, ++count;
    return count;
  }

  void Number(std::int64_t value, int digits) {
    AnsiString text = std::to_string(value < 0 ? -value : value);
    if (static_cast<int>(text.size()) < digits) text.insert(0, digits - text.size(), '0');
    if (value < 0) out_ += '-';
    out_ += text;
  }

  void Walk(const AnsiString& format) {
    TCursor c{format};
    while (c.i < c.f.size()) {
      char starter = c.f[c.i++];
      char token = Upper(starter);
      if (token >= 'A' && token <= 'Z') {
        if (token == 'M' && c.lastToken == 'H') token = 'N';  // "h:mm" means minutes
        c.lastToken = token;
      }
      Specifier(c, starter, token);
    }
  }

  void Specifier(TCursor& c, char starter, char token) {
    switch (token) {
      case 'Y':
        Year(RunLength(c, starter));
        break;
      case 'M':
        Month(RunLength(c, starter));
        break;
      case 'D':
        Day(RunLength(c, starter));
        break;
      case 'H':
        Hour(c, RunLength(c, starter));
        break;
      case 'N':
        Number(p_.Min, std::min(RunLength(c, starter), 2));
        break;
      case 'S':
        Number(p_.Sec, std::min(RunLength(c, starter), 2));
        break;
      case 'Z':
        Number(p_.MSec, RunLength(c, starter) <= 2 ? 1 : 3);
        break;
      case 'T':
        Append(RunLength(c, starter) == 1 ? fs_.ShortTimeFormat : fs_.LongTimeFormat);
        break;
      case 'A':
        AmPm(c, starter);
        break;
      case 'C':
        DateAndTime(c, starter);
        break;
      case '/':  // a separator of 0 means none
        if (fs_.DateSeparator != '\0') out_ += fs_.DateSeparator;
        break;
      case ':':
        if (fs_.TimeSeparator != '\0') out_ += fs_.TimeSeparator;
        break;
      case '\'':
      case '"':
        Quoted(c, starter);
        break;
      default:
        out_ += starter;
    }
  }

  void Year(int count) {
    if (count <= 2)
      Number((p_.Year % 100 + 100) % 100, 2);
    else
      Number(p_.Year, 4);
  }

  void Month(int count) {
    if (count <= 2)
      Number(p_.Month, count);
    else
      out_ += count == 3 ? fs_.ShortMonthNames[p_.Month - 1] : fs_.LongMonthNames[p_.Month - 1];
  }

  void Day(int count) {
    switch (count) {
      case 1:
      case 2:
        Number(p_.Day, count);
        break;
      case 3:
        out_ += fs_.ShortDayNames[p_.DayOfWeek - 1];
        break;
      case 4:
        out_ += fs_.LongDayNames[p_.DayOfWeek - 1];
        break;
      case 5:
        Append(fs_.ShortDateFormat);
        break;
      default:
        Append(fs_.LongDateFormat);
    }
  }

  // The hour is on the 12-hour clock when the next letter "a" outside quotes, before any
  // further "h", starts an am/pm marker; once switched, the clock stays so for this format.
  void Hour(TCursor& c, int count) {
    bool quoted = false;
    for (size_t at = c.i; at < c.f.size(); ++at) {
      char ch = c.f[at];
      if ((ch == 'a' || ch == 'A') && !quoted) {
        if (HasAt(c, at, "am/pm") || HasAt(c, at, "a/p") || HasAt(c, at, "ampm"))
          c.use12Hour = true;
        break;
      }
      if (ch == 'h' || ch == 'H') break;
      if (ch == '\'' || ch == '"') quoted = !quoted;
    }
    int hour = p_.Hour;
    if (c.use12Hour) hour = hour == 0 ? 12 : (hour > 12 ? hour - 12 : hour);
    Number(hour, std::min(count, 2));
  }

  // am/pm and a/p copy the letters as the format writes them.
  void AmPm(TCursor& c, char starter) {
    size_t at = c.i - 1;
    bool pm = p_.Hour >= 12;
    if (HasAt(c, at, "am/pm")) {
      out_ += c.f.substr(pm ? at + 3 : at, 2);
      c.i = at + 5;
      c.use12Hour = true;
    } else if (HasAt(c, at, "a/p")) {
      out_ += c.f[pm ? at + 2 : at];
      c.i = at + 3;
      c.use12Hour = true;
    } else if (HasAt(c, at, "ampm")) {
      out_ += pm ? fs_.TimePMString : fs_.TimeAMString;
      c.i = at + 4;
      c.use12Hour = true;
    } else if (HasAt(c, at, "aaaa")) {
      out_ += fs_.LongDayNames[p_.DayOfWeek - 1];
      c.i = at + 4;
    } else if (HasAt(c, at, "aaa")) {
      out_ += fs_.ShortDayNames[p_.DayOfWeek - 1];
      c.i = at + 3;
    } else {
      out_ += starter;
    }
  }

  void DateAndTime(TCursor& c, char starter) {
    RunLength(c, starter);
    Append(fs_.ShortDateFormat);
    if (p_.Hour != 0 || p_.Min != 0 || p_.Sec != 0) {
      out_ += ' ';
      Append(fs_.LongTimeFormat);
    }
  }

  // Literal text up to the matching quote (or the end of the format).
  void Quoted(TCursor& c, char quote) {
    size_t end = c.f.find(quote, c.i);
    if (end == AnsiString::npos) end = c.f.size();
    out_ += c.f.substr(c.i, end - c.i);
    c.i = end < c.f.size() ? end + 1 : end;
  }

  const TFormatSettings& fs_;
  TDateParts p_;
  AnsiString out_;
  int level_ = 0;
};

}  // namespace

AnsiString FormatDateTime(const AnsiString& format, TDateTime value,
                          const TFormatSettings& settings) {
  TDateFormatter formatter(settings, value);
  formatter.Append(format.empty() ? AnsiString("c") : format);
  return formatter.Result();
}

AnsiString FormatDateTime(const AnsiString& format, TDateTime value) {
  return FormatDateTime(format, value, FormatSettings);
}
