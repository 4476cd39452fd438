/*
 * Turns the text of a form description into a tree of TDescObject without making or looking up any
 * component. The lexer hands out one token at a time and keeps the line and column; the
 * recursive-descent parser holds one token of lookahead and picks its rule by it. ParseDescription
 * ties the two together and returns the finished tree. A syntax error at either level leaves as
 * EReadError through the lexer's Fail, so no partial tree is returned. Only braces break the token
 * pattern: their content is read straight from the characters.
 */
#include "platform/streaming/StreamingParser.h"

#include <cctype>

EReadError::EReadError(const AnsiString& Resource, int Line, int Column, const AnsiString& What)
    : Exception("Error reading " + Resource + " at line " + IntToStr(Line) + ", column " +
                IntToStr(Column) + ": " + What),
      FResource(Resource),
      FLine(Line),
      FColumn(Column),
      FWhat(What) {}

namespace {

enum class Tok { End, Ident, Integer, String, Symbol };

struct Token {
  Tok Kind = Tok::End;
  TDescPos Pos;
  AnsiString Text;  // Ident: the name; String: the bytes; Symbol: the character
  std::int64_t Int = 0;
};

bool IsIdentStart(char c) {
  return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}
bool IsIdentChar(char c) {
  return IsIdentStart(c) || std::isdigit(static_cast<unsigned char>(c));
}
bool IsDigit(char c) {
  return std::isdigit(static_cast<unsigned char>(c)) != 0;
}
bool IsHex(char c) {
  return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

// Expects a character that passed IsHex or IsDigit; 'B' gives ('b' - 'a') + 10 = 11.
int HexValue(char c) {
  if (IsDigit(c)) return c - '0';
  return (std::tolower(static_cast<unsigned char>(c)) - 'a') + 10;
}

class Lexer {
 public:
  Lexer(std::string_view Text, const AnsiString& Resource) : FText(Text), FResource(Resource) {}

  [[noreturn]] void Fail(TDescPos At, const AnsiString& What) const {
    throw EReadError(FResource, At.Line, At.Column, What);
  }
  TDescPos Here() const { return {FLine, FColumn}; }

  // At the end of the text this returns an End token, however often it is called. A minus sign
  // starts a number only before a digit or '$'. A dot is not part of a name: Font.Style arrives as
  // three tokens and the parser joins them.
  Token Next() {
    SkipBlanks();
    Token t;
    t.Pos = Here();
    if (AtEnd()) return t;
    char c = Peek();
    if (IsIdentStart(c)) {
      t.Kind = Tok::Ident;
      while (!AtEnd() && IsIdentChar(Peek())) t.Text += Take();
    } else if (IsDigit(c) || c == '$' || (c == '-' && (IsDigit(PeekAt(1)) || PeekAt(1) == '$'))) {
      ReadNumber(t);
    } else if (c == '\'' || c == '#') {
      t.Kind = Tok::String;
      t.Text = ReadString();
    } else {
      t.Kind = Tok::Symbol;
      t.Text = AnsiString(1, Take());
    }
    return t;
  }

  // The hexadecimal digits after "{" up to "}" as bytes.
  TBytes ReadBinary(TDescPos Open) {
    TBytes bytes;
    // The first digit of a pair waits here, -1 meaning none. Blanks are skipped between digits
    // too, so 0A 1B and 0 A1B both give the bytes 10 and 27.
    int pending = -1;
    while (true) {
      SkipBlanks();
      if (AtEnd()) Fail(Open, "'}' expected to close binary data");
      TDescPos at = Here();
      char c = Take();
      if (c == '}') break;
      if (!IsHex(c)) Fail(at, "hexadecimal digit expected");
      if (pending < 0) {
        pending = HexValue(c);
      } else {
        bytes.push_back(static_cast<std::uint8_t>(pending * 16 + HexValue(c)));
        pending = -1;
      }
    }
    if (pending >= 0) Fail(Open, "even number of hexadecimal digits expected");
    return bytes;
  }

 private:
  bool AtEnd() const { return FPos >= FText.size(); }
  char Peek() const { return FText[FPos]; }
  char PeekAt(size_t Offset) const {
    return FPos + Offset < FText.size() ? FText[FPos + Offset] : '\0';
  }
  char Take() {
    char c = FText[FPos++];
    if (c == '\n') {
      ++FLine;
      FColumn = 1;
    } else {
      ++FColumn;
    }
    return c;
  }
  void SkipBlanks() {
    while (!AtEnd() && static_cast<unsigned char>(Peek()) <= ' ') Take();
  }

  void ReadNumber(Token& t) {
    t.Kind = Tok::Integer;
    bool negative = Peek() == '-';
    if (negative) Take();
    bool hex = Peek() == '$';
    if (hex) Take();
    std::uint64_t value = 0;
    int digits = 0;
    while (!AtEnd() && (hex ? IsHex(Peek()) : IsDigit(Peek()))) {
      value = value * (hex ? 16 : 10) + static_cast<std::uint64_t>(HexValue(Take()));
      // Checked after each digit, so value is below 2^32 before the next multiplication and the
      // 64-bit number cannot overflow. The limit applies before the sign, which allows -4294967295
      // to 4294967295.
      if (value > 0xFFFFFFFFull) Fail(t.Pos, "integer within 32 bits expected");
      ++digits;
    }
    // Rejects a lone $ and a number that runs into a name, such as 12ab, instead of splitting it
    // into two tokens.
    if (digits == 0 || (!AtEnd() && IsIdentChar(Peek()))) Fail(t.Pos, "integer expected");
    std::int64_t v = static_cast<std::int64_t>(value);
    t.Int = negative ? -v : v;
  }

  // Quoted segments and #nnn codes written next to each other form one string.
  AnsiString ReadString() {
    AnsiString s;
    // No blanks are skipped between segments: 'a'#39'b' is one string, while 'a' 'b' is two tokens
    // and so two items of a list.
    while (!AtEnd() && (Peek() == '\'' || Peek() == '#')) {
      TDescPos start = Here();
      if (Take() == '#') {
        bool hex = !AtEnd() && Peek() == '$';
        if (hex) Take();
        int code = 0, digits = 0;
        while (!AtEnd() && (hex ? IsHex(Peek()) : IsDigit(Peek())) && digits < 6) {
          code = code * (hex ? 16 : 10) + HexValue(Take());
          ++digits;
        }
        if (digits == 0) Fail(start, "character code expected after '#'");
        // Codes beyond 8 bits have no Windows-1252 byte.
        s += code <= 255 ? static_cast<char>(code) : '?';
        continue;
      }
      while (true) {
        // A quoted run must close on its own line; longer text is continued with +. The error
        // points at the opening quote of this run.
        if (AtEnd() || Peek() == '\n' || Peek() == '\r') Fail(start, "unterminated string");
        char c = Take();
        if (c != '\'') {
          s += c;
        } else if (!AtEnd() && Peek() == '\'') {
          s += Take();
        } else {
          break;
        }
      }
    }
    return s;
  }

  std::string_view FText;
  AnsiString FResource;
  size_t FPos = 0;
  int FLine = 1;
  int FColumn = 1;
};

bool IsWord(const Token& t, const char* Word) {
  return t.Kind == Tok::Ident && AnsiUpperCase(t.Text) == AnsiUpperCase(Word);
}
bool IsSymbol(const Token& t, char c) {
  return t.Kind == Tok::Symbol && t.Text[0] == c;
}

class Parser {
 public:
  Parser(std::string_view Text, const AnsiString& Resource) : FLex(Text, Resource) { Advance(); }

  TDescObject Root() {
    if (!IsObjectWord(FTok)) Fail("'object' expected");
    TDescObject root = Object();
    if (FTok.Kind != Tok::End) Fail("end of description expected");
    return root;
  }

 private:
  [[noreturn]] void Fail(const AnsiString& What) const { FLex.Fail(FTok.Pos, What); }
  void Advance() { FTok = FLex.Next(); }
  // The three words are treated alike, and the tree does not record which one was written.
  static bool IsObjectWord(const Token& t) {
    return IsWord(t, "object") || IsWord(t, "inherited") || IsWord(t, "inline");
  }
  AnsiString Ident(const char* What) {
    if (FTok.Kind != Tok::Ident) Fail(AnsiString(What) + " expected");
    AnsiString s = FTok.Text;
    Advance();
    return s;
  }

  // Objects and lists nest by recursion; a limit keeps a broken text from exhausting the stack.
  static constexpr int kMaxDepth = 200;
  struct Nest {
    Parser& P;
    explicit Nest(Parser& Owner) : P(Owner) {
      // Objects and lists share this counter: the 201st open level, of whichever kind, raises the
      // error. The destructor gives the level back on leaving the rule.
      if (++P.FDepth > kMaxDepth)
        P.Fail("at most " + IntToStr(kMaxDepth) + " nested levels expected");
    }
    ~Nest() { --P.FDepth; }
  };

  TDescObject Object() {
    Nest nest(*this);
    TDescObject obj;
    obj.Pos = FTok.Pos;
    Advance();  // "object"
    obj.ClassPos = FTok.Pos;
    // The first name can be the component's or the class's; only a colon after it tells. "object
    // Label1: TLabel" has both, "object TLabel" leaves Name empty and sets ClassName to TLabel.
    AnsiString first = Ident("component name");
    if (IsSymbol(FTok, ':')) {
      Advance();
      obj.Name = first;
      obj.ClassPos = FTok.Pos;
      obj.ClassName = Ident("class name");
    } else {
      obj.ClassName = first;
    }
    while (!IsWord(FTok, "end")) {
      if (FTok.Kind == Tok::End)
        Fail("'end' expected to close object " + (obj.Name.empty() ? obj.ClassName : obj.Name) +
             " of line " + IntToStr(obj.Pos.Line));
      // Properties and nested objects may alternate in the text, but they land in two lists: each
      // keeps its own order, and the order between them is lost.
      if (IsObjectWord(FTok)) {
        obj.Children.push_back(Object());
      } else {
        obj.Properties.push_back(Property());
      }
    }
    Advance();  // "end"
    return obj;
  }

  TDescProperty Property() {
    TDescProperty p;
    p.Pos = FTok.Pos;
    p.Path = Ident("property name or 'end'");
    while (IsSymbol(FTok, '.')) {
      Advance();
      p.Path += "." + Ident("property name");
    }
    if (!IsSymbol(FTok, '=')) Fail("'=' expected");
    Advance();
    p.Value = Value();
    return p;
  }

  TDescValue Value() {
    TDescValue v;
    v.Pos = FTok.Pos;
    switch (FTok.Kind) {
      case Tok::Integer:
        v.Kind = TDescValueKind::Integer;
        v.Int = FTok.Int;
        Advance();
        return v;
      case Tok::String:
        v.Kind = TDescValueKind::String;
        v.Text = StringExpr();
        return v;
      case Tok::Ident:
        v.Kind = TDescValueKind::Identifier;
        v.Text = Ident("identifier");
        while (IsSymbol(FTok, '.')) {  // a component of another form: Form2.Button1
          Advance();
          v.Text += "." + Ident("component name");
        }
        return v;
      default:
        break;
    }
    if (IsSymbol(FTok, '[')) return SetValue(v);
    if (IsSymbol(FTok, '(')) return ListValue(v);
    if (IsSymbol(FTok, '{')) {
      v.Kind = TDescValueKind::Binary;
      // The current token is the brace and the lexer stands right behind it, so ReadBinary must
      // run before any Advance; otherwise 0A1B would be read as a malformed number. ReadBinary
      // takes the closing brace, and Advance then fetches the token after it.
      v.Bytes = FLex.ReadBinary(v.Pos);
      Advance();
      return v;
    }
    Fail("property value expected");
  }

  AnsiString StringExpr() {
    AnsiString s = FTok.Text;
    Advance();
    while (IsSymbol(FTok, '+')) {
      Advance();
      if (FTok.Kind != Tok::String) Fail("string expected after '+'");
      s += FTok.Text;
      Advance();
    }
    return s;
  }

  TDescValue SetValue(TDescValue v) {
    v.Kind = TDescValueKind::Set;
    Advance();  // "["
    while (!IsSymbol(FTok, ']')) {
      // A comma is demanded before each element but the first, so [] is the empty set and [a,]
      // fails on the missing element.
      if (!v.Items.empty()) {
        if (!IsSymbol(FTok, ',')) Fail("',' or ']' expected");
        Advance();
      }
      TDescValue item;
      item.Kind = TDescValueKind::Identifier;
      item.Pos = FTok.Pos;
      item.Text = Ident("set element");
      v.Items.push_back(item);
    }
    Advance();  // "]"
    return v;
  }

  TDescValue ListValue(TDescValue v) {
    Nest nest(*this);
    v.Kind = TDescValueKind::List;
    Advance();  // "("
    while (!IsSymbol(FTok, ')')) {
      if (FTok.Kind == Tok::End) FLex.Fail(v.Pos, "')' expected to close the list");
      // Items have no separator and may be lists themselves; 'a' + 'b' is one item because Value
      // joins it.
      v.Items.push_back(Value());
    }
    Advance();  // ")"
    return v;
  }

  Lexer FLex;
  Token FTok;
  int FDepth = 0;
};

}  // namespace

TDescObject ParseDescription(std::string_view Text, const AnsiString& Resource) {
  return Parser(Text, Resource).Root();
}
