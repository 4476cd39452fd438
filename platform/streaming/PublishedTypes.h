// The data of published properties: what kind a property is, the value it takes in a form
// description, and the descriptor (name, kind, default, getter, setter, stored test) that a
// class's table holds. The typed builder that fills these descriptors is in Published.h.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <typeindex>
#include <utility>
#include <variant>
#include <vector>

#include "platform/rtl/Classes.h"

enum class TPropKind {
  Integer,      // a number; may also be written as an identifier of its ident table
  Boolean,      // True / False
  Enumeration,  // an identifier of its ident table
  Set,          // [a, b] of identifiers of its ident table (bit indexes)
  String,       // 'text'
  Color,        // a number or a colour name (clBtnFace)
  Class,        // a nested object (Font, Constraints, Glyph): reached as Prop.SubProp
  Strings,      // a list of strings: ( 'a' 'b' )
  Component,    // a reference to another component of the same description, by name
  Event,        // the name of a handler of the root's class
  Binary,       // bytes in braces: { 0A1B... }
};

// Names for the numbers of an enumeration, set, colour, cursor or charset property.
struct TIdentTable {
  std::vector<std::pair<AnsiString, std::int64_t>> Entries;

  // The value of a name (case-insensitive), or nullopt.
  std::optional<std::int64_t> Find(const AnsiString& Name) const;
  // The first name of a value, or "" when it has none.
  AnsiString NameOf(std::int64_t Value) const;
  // Entries named in order with the values 0, 1, 2, ... (an enumeration's names).
  static TIdentTable Ordinal(std::initializer_list<const char*> Names);
};

// A property value as a description holds it. Integer, Boolean, Enumeration, Set (bits) and
// Color use the number; String and Event the text; Strings the list; Binary the bytes;
// Component the referenced component.
using TBytes = std::vector<std::uint8_t>;
using TStringVector = std::vector<AnsiString>;
using TPropValue = std::variant<std::int64_t, AnsiString, TStringVector, TBytes, TComponent*>;

// A handler of a form class that descriptions bind events to by name (see RegisterHandler).
// Make stores into *Event (a std::function of type Type) a function that calls the handler
// on Root.
struct THandlerInfo {
  AnsiString Name;
  std::type_index Type = typeid(void);
  std::function<void(TComponent* Root, void* Event)> Make;
};

struct TPropInfo {
  AnsiString Name;
  TPropKind Kind = TPropKind::Integer;
  // Enumeration, Set: required. Integer, Color: optional names for numbers.
  const TIdentTable* Idents = nullptr;
  // The value that is not written; nullopt: always written (the property has no default).
  std::optional<TPropValue> Default;

  // Value access (every kind but Class and Event).
  std::function<TPropValue(TObject*)> Get;
  std::function<void(TObject*, const TPropValue&)> Set;
  // False when the property is not written for this object (its Is...Stored test).
  std::function<bool(TObject*)> Stored;

  // Class: the nested object and the class whose table describes it when its own class has
  // none (a TStrings view of a memo is described by the TStrings table).
  std::function<TPersistent*(TObject*)> GetObject;
  AnsiString ObjectClass;

  // Component: the class a referenced component must have (checked on assignment).
  std::function<bool(TComponent*)> Accepts;

  // Event: the std::function type of the event, the binding of a handler of the root's class
  // (the type was checked before), and the name of the handler bound now ("" when none, or
  // when the event was assigned in code rather than bound by name).
  std::type_index EventType = typeid(void);
  std::function<void(TObject*, const struct THandlerInfo&, TComponent* Root)> BindEvent;
  std::function<AnsiString(TObject*)> EventHandlerName;

  // Set after the whole description is read, in ascending order of the values (a tab order:
  // each control's place among its siblings is only right once all of them exist).
  bool AfterReading = false;

  bool IsStored(TObject* Instance) const { return !Stored || Stored(Instance); }
};
