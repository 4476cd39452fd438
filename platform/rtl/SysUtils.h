// AnsiString and the exception classes of the runtime library.
//
// AnsiString is std::string used as a string of 8-bit bytes (Windows-1252 text); it may hold the
// byte 0. Helpers that take or return character positions count from 1 and say so.
#pragma once

#include <cstdint>
#include <exception>
#include <string>

using AnsiString = std::string;
// An unsigned 16-bit word (date parts, key codes).
using Word = std::uint16_t;

// Base of every exception the platform raises. Message() is the text the application's error
// box shows.
class Exception : public std::exception {
 public:
  explicit Exception(AnsiString message) : message_(std::move(message)) {}
  const AnsiString& Message() const { return message_; }
  void SetMessage(AnsiString message) { message_ = std::move(message); }
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  AnsiString message_;
};

// An operation that is not allowed in the object's current state.
class EInvalidOperation : public Exception {
 public:
  using Exception::Exception;
};

// A value that cannot be converted (a string that is not a number, an invalid date, an
// assignment between unrelated classes).
class EConvertError : public Exception {
 public:
  using Exception::Exception;
};

// A file that cannot be opened for reading.
class EFOpenError : public Exception {
 public:
  using Exception::Exception;
};

// A file that cannot be created or written.
class EFCreateError : public Exception {
 public:
  using Exception::Exception;
};

// A graphic file or resource that is malformed, truncated or of an unsupported kind.
class EInvalidGraphic : public Exception {
 public:
  using Exception::Exception;
};

// An index outside a list's bounds.
class EListError : public Exception {
 public:
  using Exception::Exception;
};

// Blanks and control characters (bytes 0..32) removed from both ends.
AnsiString Trim(const AnsiString& s);
AnsiString TrimLeft(const AnsiString& s);
AnsiString TrimRight(const AnsiString& s);

// Upper and lower case under Windows-1252 (accented letters included).
AnsiString AnsiUpperCase(const AnsiString& s);
AnsiString AnsiLowerCase(const AnsiString& s);
// The byte order of AnsiUpperCase(a) and AnsiUpperCase(b) (-1, 0 or 1), found without copying.
int CompareTextAnsi(const AnsiString& a, const AnsiString& b);
char AnsiUpperChar(char c);
char AnsiLowerChar(char c);

AnsiString IntToStr(long long value);
// Decimal (optionally signed, blanks around allowed, "$" prefix for hex); EConvertError
// "'x' is not a valid integer value" otherwise.
int StrToInt(const AnsiString& s);
int StrToIntDef(const AnsiString& s, int fallback);
// The leading decimal number of s as the C library's atol reads it: optional white space
// (space, tab, LF, VT, FF, CR), an optional sign, then digits up to the first other byte; no
// digits give 0. Bytes 128..255 are neither blanks nor digits. Numbers of any length have a
// value: beyond the 32-bit range they saturate to its ends.
int LeadingInt(const AnsiString& s);
// A real number cut towards zero, saturated to the 32-bit range; NaN gives 0.
int Trunc(double x);

// Helpers that count from 1: Copy1(s, index, count), Pos1(sub, s) (0 = not found).
AnsiString Copy1(const AnsiString& s, int index, int count);
int Pos1(const AnsiString& sub, const AnsiString& s);

// Regular file (not a folder or device) that exists.
bool FileExists(const AnsiString& path);
