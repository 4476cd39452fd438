// The reader of form descriptions: the parsed tree applied to a root and the components it
// makes, with references fixed up at the end and everything undone when something fails.
#include <algorithm>
#include <memory>

#include "platform/streaming/Streaming.h"

namespace {

AnsiString Names(const TIdentTable& Idents) {
  AnsiString s;
  for (size_t i = 0; i < Idents.Entries.size() && i < 8; ++i)
    s += (i ? ", " : "") + Idents.Entries[i].first;
  if (Idents.Entries.size() > 8) s += ", ...";
  return s;
}

class Reader {
 public:
  Reader(TComponent* Root, const AnsiString& Resource) : FRoot(Root), FResource(Resource) {}

  // The class checks come before the root is changed, so a wrong class leaves it untouched. Inside
  // the try, a failure goes through Undo. References are set before the deferred values, and
  // fields last. The Loaded loop lies after the try: an exception there no longer takes the tree
  // apart.
  void Read(const TDescObject& Desc, const AnsiString& FallbackClass) {
    const TClassInfo* rootClass = ClassInfoOf(FRoot, FallbackClass);
    if (rootClass == nullptr)
      Fail(Desc.ClassPos, "registered class of " + FRoot->ClassName() + " expected");
    // The description may name the root's own class or the class whose table is used: a TForm1
    // read with the TForm table accepts both TForm1 and TForm.
    if (AnsiUpperCase(Desc.ClassName) != AnsiUpperCase(FRoot->ClassName()) &&
        AnsiUpperCase(Desc.ClassName) != AnsiUpperCase(rootClass->Name))
      Fail(Desc.ClassPos, "class " + FRoot->ClassName() + " expected");
    FRootInfo = FindRootClassInfo(FRoot, rootClass);
    AnsiString oldName = FRoot->Name();
    SetLoading(FRoot, true);
    try {
      if (!Desc.Name.empty()) Guard(Desc.Pos, [&] { FRoot->SetName(Desc.Name); });
      Apply(FRoot, *rootClass, Desc);
      FixUp();
      SetDeferred();
      AssignFields();
    } catch (...) {
      Undo(oldName);
      throw;
    }
    // Loaded clears csLoading; it is cleared here too for a Loaded that does not pass it on.
    for (TComponent* c : AllRead()) {
      c->SetComponentStateFlag(csReading, false);
      c->Loaded();
      c->SetComponentStateFlag(csLoading, false);
    }
  }

 private:
  // The root first, then the components in the order they were read.
  std::vector<TComponent*> AllRead() const {
    std::vector<TComponent*> all{FRoot};
    all.insert(all.end(), FCreated.begin(), FCreated.end());
    return all;
  }

  struct Deferred {
    TObject* Instance;
    const TPropInfo* Prop;
    TPropValue Value;
    TDescPos Pos;
  };

  // Keeps the name rather than a component, because the one named may stand further down in the
  // text. Instance and Prop must stay valid until FixUp.
  struct Fixup {
    TObject* Instance;
    const TPropInfo* Prop;
    AnsiString Name;
    TDescPos Pos;
  };

  [[noreturn]] void Fail(TDescPos At, const AnsiString& What) const {
    throw EReadError(FResource, At.Line, At.Column, What);
  }
  // Runs F, turning a failure of a setter or constructor into an error at At.
  template <class F>
  void Guard(TDescPos At, F&& Body) {
    // EReadError passes unchanged because it already carries its own position; another Exception
    // gets the position At and keeps its message. Other exception types go through as they are.
    try {
      Body();
    } catch (const EReadError&) {
      throw;
    } catch (const Exception& e) {
      Fail(At, e.Message());
    }
  }
  static void SetLoading(TComponent* C, bool On) {
    C->SetComponentStateFlag(csLoading, On);
    C->SetComponentStateFlag(csReading, On);
  }

  // Deletes in reverse order, so a component made inside another goes before the one enclosing it,
  // even if that one would free what it holds. Of the root, only the name and the loading flags
  // are put back, not properties already set. A failure to restore the name is swallowed so that
  // the first error reaches the caller.
  void Undo(const AnsiString& OldName) {
    for (auto it = FCreated.rbegin(); it != FCreated.rend(); ++it) delete *it;
    FCreated.clear();
    FCreatedAt.clear();
    SetLoading(FRoot, false);
    try {
      FRoot->SetName(OldName);
    } catch (const Exception&) {
    }
  }

  // An object's own properties come before its nested objects, whatever their order in the text.
  void Apply(TComponent* Object, const TClassInfo& Class, const TDescObject& Desc) {
    for (const TDescProperty& p : Desc.Properties) ApplyProperty(Object, Class, p);
    for (const TDescObject& child : Desc.Children) ReadChild(Object, Class, child);
  }

  // Makes one component, then recurses through Apply for what it encloses. At any depth the root
  // is the owner, so a single lookup on the root finds a name already taken at another level.
  void ReadChild(TComponent* Enclosing, const TClassInfo& EnclosingClass, const TDescObject& Desc) {
    const TClassInfo* cls = FindClassInfo(Desc.ClassName);
    if (cls == nullptr)
      Fail(Desc.ClassPos, "registered class expected, " + Desc.ClassName + " is unknown");
    if (!cls->Factory) Fail(Desc.ClassPos, "class " + Desc.ClassName + " cannot be created");
    if (!Desc.Name.empty()) {
      TComponent* same = FRoot->FindComponent(Desc.Name);
      if (same != nullptr || AnsiUpperCase(Desc.Name) == AnsiUpperCase(FRoot->Name()))
        Fail(Desc.Pos, "unique component name expected, " + Desc.Name + " is taken");
    }
    TComponent* c = nullptr;
    Guard(Desc.ClassPos, [&] { c = cls->Factory(FRoot); });
    // Recorded straight after it is made, so Undo frees it when naming, attaching or a property
    // fails.
    FCreated.push_back(c);
    FCreatedAt.push_back(Desc.Pos);
    SetLoading(c, true);
    Guard(Desc.Pos, [&] {
      if (!Desc.Name.empty()) c->SetName(Desc.Name);
      // Attached before its properties are applied, so setters run with the enclosing object in
      // place. A class without an attacher raises no error; the child is then not attached here.
      TChildAttacher attach = ChildAttacherOf(EnclosingClass);
      if (attach && !attach(Enclosing, c))
        Fail(Desc.Pos, EnclosingClass.Name + " cannot hold a " + Desc.ClassName);
    });
    Apply(c, *cls, Desc);
  }

  // Walks a dotted path one part at a time: for Font.Name, head is Font, target moves on to the
  // font object with its table, and Name remains to be assigned. A path without a dot skips the
  // loop.
  void ApplyProperty(TObject* Object, const TClassInfo& Class, const TDescProperty& P) {
    TObject* target = Object;
    const TClassInfo* cls = &Class;
    AnsiString path = P.Path;
    size_t dot;
    while ((dot = path.find('.')) != AnsiString::npos) {
      AnsiString head = path.substr(0, dot);
      const TPropInfo* nested = FindPublishedProperty(*cls, head);
      if (nested == nullptr)
        Fail(P.Pos, "property of " + cls->Name + " expected, " + head + " is unknown");
      if (nested->Kind != TPropKind::Class) Fail(P.Pos, head + " has no properties");
      TPersistent* sub = nested->GetObject(target);
      cls = ClassInfoOf(sub, nested->ObjectClass);
      if (sub == nullptr || cls == nullptr) Fail(P.Pos, "properties of " + head + " expected");
      target = sub;
      path = path.substr(dot + 1);
    }
    const TPropInfo* prop = FindPublishedProperty(*cls, path);
    if (prop == nullptr)
      Fail(P.Pos, "property of " + cls->Name + " expected, " + path + " is unknown");
    Assign(target, *prop, P.Value);
  }

  // Sorts a property by when it can be set: events are bound now, component references wait for
  // FixUp, AfterReading values for SetDeferred, and the rest go to their setter at once.
  void Assign(TObject* Target, const TPropInfo& Prop, const TDescValue& V) {
    if (Prop.Kind == TPropKind::Event) return BindEvent(Target, Prop, V);
    if (Prop.Kind == TPropKind::Component) {
      if (V.Kind != TDescValueKind::Identifier) Fail(V.Pos, "component name expected");
      FFixups.push_back({Target, &Prop, V.Text, V.Pos});
      return;
    }
    TPropValue value = Convert(Prop, V);
    if (Prop.AfterReading) {
      FDeferred.push_back({Target, &Prop, value, V.Pos});
      return;
    }
    Guard(V.Pos, [&] { Prop.Set(Target, value); });
  }

  // Checks the kind as written against the kind of the property: an enumeration rejects a plain
  // number, and an integer accepts a name only with an ident table.
  TPropValue Convert(const TPropInfo& Prop, const TDescValue& V) {
    switch (Prop.Kind) {
      case TPropKind::Integer:
      case TPropKind::Color: {
        if (V.Kind == TDescValueKind::Integer) return V.Int;
        if (V.Kind == TDescValueKind::Identifier && Prop.Idents != nullptr)
          if (auto n = Prop.Idents->Find(V.Text)) return *n;
        Fail(V.Pos, Prop.Kind == TPropKind::Color ? "colour (number or name) expected"
                                                  : "integer expected");
      }
      case TPropKind::Boolean:
        if (V.Kind == TDescValueKind::Identifier) {
          AnsiString u = AnsiUpperCase(V.Text);
          if (u == "TRUE" || u == "FALSE") return std::int64_t{u == "TRUE"};
        }
        Fail(V.Pos, "True or False expected");
      case TPropKind::Enumeration:
        if (V.Kind == TDescValueKind::Identifier)
          if (auto n = Prop.Idents->Find(V.Text)) return *n;
        Fail(V.Pos, "value of " + Prop.Name + " expected (" + Names(*Prop.Idents) + ")");
      case TPropKind::Set: {
        if (V.Kind != TDescValueKind::Set) Fail(V.Pos, "set expected");
        std::uint64_t bits = 0;
        for (const TDescValue& item : V.Items) {
          auto n = Prop.Idents->Find(item.Text);
          if (!n)
            Fail(item.Pos, "element of " + Prop.Name + " expected (" + Names(*Prop.Idents) + ")");
          // Names map to bit indexes, which must lie in 0 to 63: elements of value 0 and 2 give 1
          // | 4 = 5. A repeated element changes nothing and [] gives 0.
          bits |= std::uint64_t{1} << *n;
        }
        return static_cast<std::int64_t>(bits);
      }
      case TPropKind::String:
        if (V.Kind != TDescValueKind::String) Fail(V.Pos, "string expected");
        return V.Text;
      case TPropKind::Strings: {
        if (V.Kind != TDescValueKind::List) Fail(V.Pos, "list of strings expected");
        TStringVector list;
        for (const TDescValue& item : V.Items) {
          if (item.Kind != TDescValueKind::String) Fail(item.Pos, "string expected");
          list.push_back(item.Text);
        }
        return list;
      }
      case TPropKind::Binary:
        if (V.Kind != TDescValueKind::Binary) Fail(V.Pos, "binary data expected");
        return V.Bytes;
      default:
        Fail(V.Pos, "nested properties expected (" + Prop.Name + ".Name = ...)");
    }
  }

  void BindEvent(TObject* Target, const TPropInfo& Prop, const TDescValue& V) {
    if (V.Kind != TDescValueKind::Identifier) Fail(V.Pos, "handler name expected");
    const THandlerInfo* h = FRootInfo != nullptr ? FindHandler(*FRootInfo, V.Text) : nullptr;
    if (h == nullptr)
      Fail(V.Pos, "handler of " + FRoot->ClassName() + " expected, " + V.Text + " is unknown");
    // The types must be equal because Make writes through an untyped pointer; a handler of another
    // type would be stored into the wrong std::function.
    if (h->Type != Prop.EventType)
      Fail(V.Pos,
           "handler fitting " + Prop.Name + " expected, " + V.Text + " has other parameters");
    Prop.BindEvent(Target, *h, FRoot);
  }

  // Runs when all components exist, so a reference may point forward, backward or to the root
  // itself, whose name is compared first.
  void FixUp() {
    for (const Fixup& f : FFixups) {
      TComponent* c = AnsiUpperCase(f.Name) == AnsiUpperCase(FRoot->Name())
                          ? FRoot
                          : FRoot->FindComponent(f.Name);
      if (c == nullptr) Fail(f.Pos, "component name expected, " + f.Name + " is unknown");
      if (f.Prop->Accepts && !f.Prop->Accepts(c))
        Fail(f.Pos, "component fitting " + f.Prop->Name + " expected, " + f.Name + " is a " +
                        c->ClassName());
      Guard(f.Pos, [&] { f.Prop->Set(f.Instance, TPropValue(c)); });
    }
  }

  void SetDeferred() {
    // Values 2, 0, 1 are set as 0, 1, 2; equal ones keep the order in which they were read. The
    // sort spans the whole description, which still leaves each group of siblings ascending.
    std::stable_sort(FDeferred.begin(), FDeferred.end(),
                     [](const Deferred& a, const Deferred& b) { return a.Value < b.Value; });
    for (const Deferred& d : FDeferred) Guard(d.Pos, [&] { d.Prop->Set(d.Instance, d.Value); });
  }

  void AssignFields() {
    if (FRootInfo == nullptr) return;
    for (const TFieldInfo& field : FRootInfo->Fields) {
      TComponent* c = FRoot->FindComponent(field.Name);
      // A field without a component of its name is left as it is.
      if (c == nullptr) continue;
      if (!field.Assign(FRoot, c))
        Fail(PositionOf(c),
             "component fitting field " + field.Name + " expected, it is a " + c->ClassName());
    }
  }

  TDescPos PositionOf(TComponent* C) const {
    for (size_t i = 0; i < FCreated.size(); ++i)
      if (FCreated[i] == C) return FCreatedAt[i];
    // Reached for a component that this reader did not make, such as one the root owned before.
    return {1, 1};
  }

  TComponent* FRoot;
  AnsiString FResource;
  const TRootClassInfo* FRootInfo = nullptr;
  std::vector<TComponent*> FCreated;  // in the order read
  std::vector<TDescPos> FCreatedAt;
  std::vector<Fixup> FFixups;
  std::vector<Deferred> FDeferred;
};

}  // namespace

void ReadComponentDescription(TComponent* Root, std::string_view Text, const AnsiString& Resource,
                              const AnsiString& FallbackClass) {
  // The whole text is parsed first, so a syntax error leaves Root unchanged.
  TDescObject desc = ParseDescription(Text, Resource);
  Reader(Root, Resource).Read(desc, FallbackClass);
}

TComponent* CreateComponentFromDescription(std::string_view Text, TComponent* Owner,
                                           const AnsiString& Resource) {
  TDescObject desc = ParseDescription(Text, Resource);
  const TClassInfo* cls = FindClassInfo(desc.ClassName);
  if (cls == nullptr || !cls->Factory)
    throw EReadError(Resource, desc.ClassPos.Line, desc.ClassPos.Column,
                     "registered class expected, " + desc.ClassName + " is unknown");
  // Frees the root if Read throws, after Undo has deleted the components made so far; release
  // hands it over on success.
  std::unique_ptr<TComponent> root(cls->Factory(Owner));
  Reader(root.get(), Resource).Read(desc, cls->Name);
  return root.release();
}
