// Publishing a class for form descriptions: one table per class, in declaration order, built
// with TPublishClass; the handlers and component fields of a form class with RegisterHandler
// and RegisterField. The form-description reader and writer use nothing else.
//
// Example (a component unit registers its class from one function that programs call):
//
//   void RegisterTrevaloClasses() {
//     TPublishClass<TTrevalo, TComponent>()
//         .Integer("Typ", &TTrevalo::Typ, &TTrevalo::SetTyp, -1)
//         .Integer("Steps", &TTrevalo::Steps, &TTrevalo::SetSteps, 100);
//   }
//
//   void RegisterUnit1() {  // a form class: its table, its handlers, its fields
//     TPublishClass<TForm1, TForm>();
//     RegisterHandler<TForm1>("FormShow", &TForm1::FormShow);
//     RegisterHandler<TForm1>("Button1Click", &TForm1::Button1Click);
//     RegisterField<TForm1>("Button1", &TForm1::Button1);
//   }
//
// Getters and setters are anything std::invoke can call with a T* (member functions, member
// data pointers, lambdas). A default of std::nullopt means "no default": always written. The
// optional last argument is the stored test (bool Is...Stored() const, or a lambda taking T*).
// Registering a class again replaces its table; properties of the parent class that T
// redeclares (same name) keep their place and take T's descriptor; Hide drops one.
//
// A class whose objects hold other components in a description says how a child is attached
// (AttachChildren: a control's Parent, a menu item's menu) and which component a written one
// sits in (ParentComponent); TControl and TWinControl do this for controls already.
#pragma once

#include <functional>
#include <optional>
#include <type_traits>
#include <typeinfo>

#include "platform/streaming/ClassRegistry.h"

// The class name of a C++ type as TObject::ClassName() reports it ("TForm1").
AnsiString TypeClassName(const std::type_info& Type);

// A std::function holding this is an event bound by name: the writer writes Name back.
template <class Sig>
struct TBoundHandler;
template <class R, class... A>
struct TBoundHandler<R(A...)> {
  AnsiString Name;
  std::function<R(A...)> Call;
  R operator()(A... Args) const { return Call(std::forward<A>(Args)...); }
};

namespace published_detail {

template <class F>
struct FunctionSig;
template <class Sig>
struct FunctionSig<std::function<Sig>> {
  using Type = Sig;
};

template <class D>
std::optional<TPropValue> IntDefault(const D& Default) {
  if constexpr (std::is_same_v<D, std::nullopt_t>) {
    return std::nullopt;
  } else {
    return TPropValue(static_cast<std::int64_t>(Default));
  }
}

template <class T, class St>
std::function<bool(TObject*)> StoredTest(St Stored) {
  if constexpr (std::is_same_v<St, std::nullptr_t>) {
    return {};
  } else {
    return
        [Stored](TObject* O) { return static_cast<bool>(std::invoke(Stored, static_cast<T*>(O))); };
  }
}

}  // namespace published_detail

template <class T, class TParent = void>
class TPublishClass {
 public:
  // Registers T (with a factory when T can be built from an owner) under its class name,
  // chained to TParent's table.
  TPublishClass() : FInfo(Register()) {}

  template <class G, class S, class D, class St = std::nullptr_t>
  TPublishClass& Integer(const AnsiString& Name, G Get, S Set, D Default, St Stored = nullptr) {
    return Number(Name, TPropKind::Integer, nullptr, Get, Set, Default, Stored);
  }
  // An integer that may be written by name (cursors, charsets).
  template <class G, class S, class D, class St = std::nullptr_t>
  TPublishClass& IntegerNamed(const AnsiString& Name, const TIdentTable& Idents, G Get, S Set,
                              D Default, St Stored = nullptr) {
    return Number(Name, TPropKind::Integer, &Idents, Get, Set, Default, Stored);
  }
  // A colour: a number or one of the names of Idents (the graphics room's ColorIdents()).
  template <class G, class S, class D, class St = std::nullptr_t>
  TPublishClass& Color(const AnsiString& Name, const TIdentTable& Idents, G Get, S Set, D Default,
                       St Stored = nullptr) {
    return Number(Name, TPropKind::Color, &Idents, Get, Set, Default, Stored);
  }
  template <class G, class S, class D, class St = std::nullptr_t>
  TPublishClass& Boolean(const AnsiString& Name, G Get, S Set, D Default, St Stored = nullptr) {
    return Number(Name, TPropKind::Boolean, nullptr, Get, Set, Default, Stored);
  }
  template <class G, class S, class D, class St = std::nullptr_t>
  TPublishClass& Enum(const AnsiString& Name, const TIdentTable& Idents, G Get, S Set, D Default,
                      St Stored = nullptr) {
    return Number(Name, TPropKind::Enumeration, &Idents, Get, Set, Default, Stored);
  }
  // A set property (TSet<E>); Idents names the elements by their bit index.
  template <class G, class S, class D, class St = std::nullptr_t>
  TPublishClass& Set(const AnsiString& Name, const TIdentTable& Idents, G Get, S Set, D Default,
                     St Stored = nullptr) {
    using SetT = std::decay_t<std::invoke_result_t<G, T*>>;
    TPropInfo p = Base(Name, TPropKind::Set, Stored);
    p.Idents = &Idents;
    if constexpr (!std::is_same_v<D, std::nullopt_t>) {
      p.Default = TPropValue(static_cast<std::int64_t>(SetT(Default).Bits()));
    }
    p.Get = [Get](TObject* O) {
      return TPropValue(static_cast<std::int64_t>(std::invoke(Get, static_cast<T*>(O)).Bits()));
    };
    p.Set = [Set](TObject* O, const TPropValue& V) {
      std::invoke(Set, static_cast<T*>(O),
                  SetT::FromBits(static_cast<std::uint64_t>(std::get<std::int64_t>(V))));
    };
    return Add(std::move(p));
  }
  template <class G, class S, class D, class St = std::nullptr_t>
  TPublishClass& String(const AnsiString& Name, G Get, S Set, D Default, St Stored = nullptr) {
    TPropInfo p = Base(Name, TPropKind::String, Stored);
    if constexpr (!std::is_same_v<D, std::nullopt_t>) p.Default = TPropValue(AnsiString(Default));
    p.Get = [Get](TObject* O) {
      return TPropValue(AnsiString(std::invoke(Get, static_cast<T*>(O))));
    };
    p.Set = [Set](TObject* O, const TPropValue& V) {
      std::invoke(Set, static_cast<T*>(O), std::get<AnsiString>(V));
    };
    return Add(std::move(p));
  }
  // A nested object (Font, Constraints, Lines, Glyph), described by the table of its own
  // class or, when that is not registered, by ObjectClass's.
  template <class G, class St = std::nullptr_t>
  TPublishClass& Object(const AnsiString& Name, const AnsiString& ObjectClass, G Get,
                        St Stored = nullptr) {
    TPropInfo p = Base(Name, TPropKind::Class, Stored);
    p.ObjectClass = ObjectClass;
    p.GetObject = [Get](TObject* O) -> TPersistent* {
      return std::invoke(Get, static_cast<T*>(O));
    };
    return Add(std::move(p));
  }
  // A list of strings (the Strings of a TStrings). Get returns a TStringVector.
  template <class G, class S>
  TPublishClass& StringList(const AnsiString& Name, G Get, S Set) {
    TPropInfo p = Base(Name, TPropKind::Strings, nullptr);
    p.Default = TPropValue(TStringVector{});
    p.Get = [Get](TObject* O) { return TPropValue(std::invoke(Get, static_cast<T*>(O))); };
    p.Set = [Set](TObject* O, const TPropValue& V) {
      std::invoke(Set, static_cast<T*>(O), std::get<TStringVector>(V));
    };
    return Add(std::move(p));
  }
  // Bytes (a bitmap's Data). Get returns TBytes; empty bytes are not written.
  template <class G, class S>
  TPublishClass& Binary(const AnsiString& Name, G Get, S Set) {
    TPropInfo p = Base(Name, TPropKind::Binary, nullptr);
    p.Default = TPropValue(TBytes{});
    p.Get = [Get](TObject* O) { return TPropValue(std::invoke(Get, static_cast<T*>(O))); };
    p.Set = [Set](TObject* O, const TPropValue& V) {
      std::invoke(Set, static_cast<T*>(O), std::get<TBytes>(V));
    };
    return Add(std::move(p));
  }
  // A reference to a component of class C (or a descendant), resolved by name after the
  // whole description is read; nullptr is the default.
  template <class C, class G, class S, class St = std::nullptr_t>
  TPublishClass& Component(const AnsiString& Name, G Get, S Set, St Stored = nullptr) {
    TPropInfo p = Base(Name, TPropKind::Component, Stored);
    p.Default = TPropValue(static_cast<TComponent*>(nullptr));
    p.Accepts = [](TComponent* C0) { return C0 == nullptr || dynamic_cast<C*>(C0) != nullptr; };
    p.Get = [Get](TObject* O) {
      return TPropValue(static_cast<TComponent*>(std::invoke(Get, static_cast<T*>(O))));
    };
    p.Set = [Set](TObject* O, const TPropValue& V) {
      std::invoke(Set, static_cast<T*>(O), dynamic_cast<C*>(std::get<TComponent*>(V)));
    };
    return Add(std::move(p));
  }
  // An event member (std::function); bound by name to a handler of the root's class.
  template <class M, class F>
  TPublishClass& Event(const AnsiString& Name, F M::*Member) {
    using Sig = typename published_detail::FunctionSig<F>::Type;
    TPropInfo p = Base(Name, TPropKind::Event, nullptr);
    p.EventType = typeid(F);
    p.BindEvent = [Member](TObject* O, const THandlerInfo& H, TComponent* Root) {
      F f;
      H.Make(Root, &f);
      static_cast<T*>(O)->*Member = std::move(f);
    };
    p.EventHandlerName = [Member](TObject* O) -> AnsiString {
      const auto* bound = (static_cast<T*>(O)->*Member).template target<TBoundHandler<Sig>>();
      return bound != nullptr ? bound->Name : AnsiString();
    };
    return Add(std::move(p));
  }
  // The property added last is set once the whole description is read, in ascending order
  // of its values across all components (see TPropInfo::AfterReading).
  TPublishClass& AfterReading() {
    FInfo.Properties.back().AfterReading = true;
    return *this;
  }
  // An inherited property that T does not publish.
  TPublishClass& Hide(const AnsiString& Name) {
    FInfo.Hidden.push_back(Name);
    return *this;
  }
  TPublishClass& AttachChildren(TChildAttacher Attach) {
    FInfo.AttachChild = std::move(Attach);
    return *this;
  }
  TPublishClass& ParentComponent(TParentGetter Get) {
    FInfo.ParentComponent = std::move(Get);
    return *this;
  }
  TClassInfo& Info() { return FInfo; }

 private:
  static TClassInfo& Register() {
    TClassInfo info;
    info.Name = TypeClassName(typeid(T));
    info.Type = std::type_index(typeid(T));
    if constexpr (!std::is_void_v<TParent>) info.ParentName = TypeClassName(typeid(TParent));
    if constexpr (std::is_constructible_v<T, TComponent*> && !std::is_abstract_v<T> &&
                  std::is_base_of_v<TComponent, T>) {
      info.Factory = [](TComponent* Owner) -> TComponent* { return new T(Owner); };
    }
    return RegisterClassInfo(std::move(info));
  }
  template <class St>
  static TPropInfo Base(const AnsiString& Name, TPropKind Kind, St Stored) {
    TPropInfo p;
    p.Name = Name;
    p.Kind = Kind;
    p.Stored = published_detail::StoredTest<T>(Stored);
    return p;
  }
  template <class G, class S, class D, class St>
  TPublishClass& Number(const AnsiString& Name, TPropKind Kind, const TIdentTable* Idents, G Get,
                        S Set, D Default, St Stored) {
    using V = std::decay_t<std::invoke_result_t<G, T*>>;
    TPropInfo p = Base(Name, Kind, Stored);
    p.Idents = Idents;
    p.Default = published_detail::IntDefault(Default);
    p.Get = [Get](TObject* O) {
      return TPropValue(static_cast<std::int64_t>(std::invoke(Get, static_cast<T*>(O))));
    };
    p.Set = [Set](TObject* O, const TPropValue& Value) {
      std::invoke(Set, static_cast<T*>(O), static_cast<V>(std::get<std::int64_t>(Value)));
    };
    return Add(std::move(p));
  }
  TPublishClass& Add(TPropInfo P) {
    FInfo.Properties.push_back(std::move(P));
    return *this;
  }

  TClassInfo& FInfo;
};

// Binds the handler name of a form description to a method of the root class TRoot, e.g.
// RegisterHandler<TForm1>("FormShow", &TForm1::FormShow). The method's parameters must be
// those of the event it is bound to.
template <class TRoot, class R, class... A>
void RegisterHandler(const AnsiString& Name, R (TRoot::*Method)(A...)) {
  THandlerInfo h;
  h.Name = Name;
  h.Type = typeid(std::function<R(A...)>);
  h.Make = [Name, Method](TComponent* Root, void* Event) {
    TRoot* self = static_cast<TRoot*>(Root);
    *static_cast<std::function<R(A...)>*>(Event) = TBoundHandler<R(A...)>{
        Name, [self, Method](A... Args) -> R { return (self->*Method)(std::forward<A>(Args)...); }};
  };
  auto& handlers = RootClassInfoFor(typeid(TRoot)).Handlers;
  std::erase_if(handlers, [&](const THandlerInfo& x) { return x.Name == Name; });
  handlers.push_back(std::move(h));
}

// Stores the component read under Name in a field of the root class, e.g.
// RegisterField<TForm1>("Label1", &TForm1::Label1).
template <class TRoot, class C>
void RegisterField(const AnsiString& Name, C* TRoot::*Field) {
  TFieldInfo f;
  f.Name = Name;
  f.Assign = [Field](TComponent* Root, TComponent* Component) {
    C* c = dynamic_cast<C*>(Component);
    if (c == nullptr) return false;
    static_cast<TRoot*>(Root)->*Field = c;
    return true;
  };
  auto& fields = RootClassInfoFor(typeid(TRoot)).Fields;
  std::erase_if(fields, [&](const TFieldInfo& x) { return x.Name == Name; });
  fields.push_back(std::move(f));
}
