// The writer of form descriptions: stored, non-default properties in published order, the
// components a root owns nested as they are attached.
#include <cstdio>

#include "platform/streaming/Streaming.h"

// Turns a live component tree into an indented text of nested object blocks.
// WriteComponentDescription makes a fresh Writer for each call, so the output text and the root
// are shared only within one run. WriteObject prints a header, then the properties through
// WriteProperties and Format, and then calls itself for the components enclosed in the current
// one. Strings leave through the quoting function, which keeps control and non-ASCII bytes out of
// the text.
AnsiString QuoteDescriptionString(const AnsiString& S) {
  if (S.empty()) return "''";
  AnsiString out;
  bool quoted = false;
  for (char ch : S) {
    // Without the unsigned cast, a byte above 127 could be negative where char is signed and come
    // out as a negative code.
    auto c = static_cast<unsigned char>(ch);
    bool printable = c >= 32 && c < 127;
    // Quotes open and close only where printable and unprintable bytes meet. The bytes a ' b and a
    // line feed give 'a''b'#10: the inner quote is doubled, and the closing one is written before
    // the code.
    if (printable != quoted) {
      out += '\'';
      quoted = printable;
    }
    if (!printable) {
      out += "#" + IntToStr(c);
    } else {
      out += ch;
      if (ch == '\'') out += '\'';
    }
  }
  if (quoted) out += '\'';
  return out;
}

namespace {

AnsiString Indent(int Level) {
  return AnsiString(static_cast<size_t>(Level) * 2, ' ');
}

AnsiString HexBytes(const TBytes& Bytes, int Level) {
  static const char* digits = "0123456789ABCDEF";
  AnsiString out = "{";
  for (size_t i = 0; i < Bytes.size(); ++i) {
    // A new line starts before every 32nd byte, so a full line holds 64 digits. Empty data gives
    // {} on the property's own line.
    if (i % 32 == 0) out += "\n" + Indent(Level);
    out += digits[Bytes[i] >> 4];
    out += digits[Bytes[i] & 15];
  }
  return out + "}";
}

class Writer {
 public:
  Writer(TComponent* Root, const AnsiString& Fallback) : FRoot(Root), FFallback(Fallback) {}

  AnsiString Write() {
    WriteObject(FRoot, 0);
    return FOut;
  }

 private:
  void WriteObject(TComponent* C, int Level) {
    FOut += Indent(Level) + "object " + (C->Name().empty() ? "" : C->Name() + ": ") +
            C->ClassName() + "\n";
    const TClassInfo* cls = ClassInfoOf(C, C == FRoot ? FFallback : "");
    if (cls != nullptr) {
      WriteProperties(C, *cls, "", Level + 1);
    }
    // The root's component list is flat, so each call scans all of it and picks the children whose
    // encloser is C; siblings keep their list order. A child without an encloser goes under the
    // root. Leaving out a component also leaves out what it encloses, as nothing else descends to
    // those.
    for (int i = 0; i < FRoot->ComponentCount(); ++i) {
      TComponent* child = FRoot->Components(i);
      TComponent* encloser = EnclosingOf(child);
      if (encloser != C && !(C == FRoot && encloser == nullptr)) continue;
      // A component of a class that cannot be made from a description is not written.
      const TClassInfo* childClass = ClassInfoOf(child);
      if (childClass != nullptr && childClass->Factory) WriteObject(child, Level + 1);
    }
    FOut += Indent(Level) + "end\n";
  }

  static TComponent* EnclosingOf(TComponent* C) {
    const TClassInfo* cls = ClassInfoOf(C);
    TParentGetter get = cls != nullptr ? ParentGetterOf(*cls) : TParentGetter();
    return get ? get(C) : nullptr;
  }

  // Properties of a sub-object are not nested but written at the same level under a dotted name,
  // such as Font.Height, with Prefix growing by one part per recursion.
  void WriteProperties(TObject* Object, const TClassInfo& Class, const AnsiString& Prefix,
                       int Level) {
    for (const TPropInfo* p : PublishedProperties(Class)) {
      if (!p->IsStored(Object)) continue;
      if (p->Kind == TPropKind::Class) {
        TPersistent* sub = p->GetObject(Object);
        if (const TClassInfo* subClass = ClassInfoOf(sub, p->ObjectClass))
          WriteProperties(sub, *subClass, Prefix + p->Name + ".", Level);
        continue;
      }
      AnsiString text;
      if (p->Kind == TPropKind::Event) {
        text = p->EventHandlerName(Object);
        if (text.empty()) continue;
      } else {
        TPropValue v = p->Get(Object);
        // A property without a declared default is written whatever its value.
        if (p->Default && v == *p->Default) continue;
        if (!Format(*p, v, Level, text)) continue;
      }
      FOut += Indent(Level) + Prefix + p->Name + " = " + text + "\n";
    }
  }

  // Returns false when the value has no textual form here, and the caller then drops the whole
  // property line.
  bool Format(const TPropInfo& P, const TPropValue& V, int Level, AnsiString& Out) const {
    switch (P.Kind) {
      case TPropKind::Integer:
      case TPropKind::Color:
      case TPropKind::Enumeration: {
        std::int64_t n = std::get<std::int64_t>(V);
        Out = P.Idents != nullptr ? P.Idents->NameOf(n) : "";
        // A value without a name is still written, as its number.
        if (Out.empty()) Out = IntToStr(n);
        return true;
      }
      case TPropKind::Boolean:
        Out = std::get<std::int64_t>(V) ? "True" : "False";
        return true;
      case TPropKind::Set: {
        // Bit i stands for the element with ordinal i, so 5 lists the names of 0 and 2. The
        // unsigned type lets bit 63 be tested like the others.
        auto bits = static_cast<std::uint64_t>(std::get<std::int64_t>(V));
        Out = "[";
        for (int i = 0; i < 64; ++i) {
          if (!(bits & (std::uint64_t{1} << i))) continue;
          if (Out.size() > 1) Out += ", ";
          Out += P.Idents->NameOf(i);
        }
        Out += "]";
        return true;
      }
      case TPropKind::String:
        Out = QuoteDescriptionString(std::get<AnsiString>(V));
        return true;
      case TPropKind::Strings: {
        Out = "(";
        for (const AnsiString& s : std::get<TStringVector>(V))
          Out += "\n" + Indent(Level + 1) + QuoteDescriptionString(s);
        Out += ")";
        return true;
      }
      case TPropKind::Binary:
        Out = HexBytes(std::get<TBytes>(V), Level + 1);
        return true;
      case TPropKind::Component: {
        // Only references that a reader of this description can resolve are written.
        TComponent* c = std::get<TComponent*>(V);
        if (c == nullptr || c->Name().empty()) return false;
        // A reference is written by bare name, so its target must be the root itself or owned
        // directly by it.
        if (c != FRoot && c->Owner() != FRoot) return false;
        Out = c->Name();
        return true;
      }
      default:
        return false;
    }
  }

  TComponent* FRoot;
  AnsiString FFallback;  // the table of a root whose own class has none
  AnsiString FOut;
};

}  // namespace

AnsiString WriteComponentDescription(TComponent* Root, const AnsiString& FallbackClass) {
  return Writer(Root, FallbackClass).Write();
}
