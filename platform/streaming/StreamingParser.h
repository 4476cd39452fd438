// The text syntax of form descriptions, parsed into a tree before any component is made:
//
//   object Form1: TForm1          an object: its name, its class, then its properties and the
//     Left = 200                  objects inside it, closed by "end"
//     Caption = 'It'#39's' + ' x' strings: quotes, '' for a quote, #nnn codes, + to join
//     Font.Style = [fsBold]       nested property; set of identifiers
//     Lines.Strings = ( 'a' 'b' ) list of values
//     Glyph.Data = { 0A1B }       bytes in hexadecimal
//     OnShow = FormShow           identifiers: enumeration values, True/False, colour,
//     object Label1: TLabel       handler and component names
//     end
//   end
//
// Errors raise EReadError naming the resource, the line and column (both from 1) and what was
// expected there.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/streaming/PublishedTypes.h"

class EReadError : public Exception {
 public:
  EReadError(const AnsiString& Resource, int Line, int Column, const AnsiString& What);
  const AnsiString& Resource() const { return FResource; }
  int Line() const { return FLine; }
  int Column() const { return FColumn; }
  // The message without the position ("'end' expected").
  const AnsiString& What() const { return FWhat; }

 private:
  AnsiString FResource;
  int FLine;
  int FColumn;
  AnsiString FWhat;
};

struct TDescPos {
  int Line = 1;
  int Column = 1;
};

enum class TDescValueKind { Integer, String, Identifier, Set, List, Binary };

struct TDescValue {
  TDescValueKind Kind = TDescValueKind::Integer;
  TDescPos Pos;
  std::int64_t Int = 0;
  AnsiString Text;                // String: the bytes; Identifier: the name
  std::vector<TDescValue> Items;  // Set: identifiers; List: values
  TBytes Bytes;                   // Binary
};

struct TDescProperty {
  AnsiString Path;  // "Left", "Font.Name"
  TDescPos Pos;
  TDescValue Value;
};

struct TDescObject {
  AnsiString Name;  // "" for an unnamed object
  AnsiString ClassName;
  TDescPos Pos;       // of the word "object"
  TDescPos ClassPos;  // of the class name
  std::vector<TDescProperty> Properties;
  std::vector<TDescObject> Children;
};

// Parses one description (one root object). Resource names the text in error messages.
TDescObject ParseDescription(std::string_view Text, const AnsiString& Resource);
