// The class registry: class names of form descriptions mapped to factories, and per class the
// table of its published properties in declaration order, chained to the parent class's table.
// Root classes (forms) also register their handler table and their component fields here.
//
// Registration is explicit: every room has one function that registers its classes, beside
// them, and a program calls the functions of the rooms it uses before it creates a form (static
// registration objects in a static library would be dropped by the linker). Each registers the
// rooms below it first:
//   RegisterStreamingClasses()  the rtl's classes (TComponent, TStrings, TStringList)
//   RegisterGraphicsClasses()   platform/graphics (TFont, TBitmap, TPicture)
//   RegisterControlsClasses()   platform/controls (TControl ... TTimer, the actions)
//   RegisterFormsClasses()      platform/forms (TForm) and the form-description loader
//   RegisterStdCtrlsClasses()   platform/stdctrls (TLabel, TButton, ...)
// Each is idempotent. Component units offer the same (RegisterTrevaloClasses(), ...).
// The typed builder for tables is in Published.h.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <typeindex>
#include <vector>

#include "platform/streaming/PublishedTypes.h"

using TComponentFactory = std::function<TComponent*(TComponent* Owner)>;

// How a component read from a description is attached to the object that encloses it there
// (a control's Parent, a menu item's menu). Returns false when the enclosing object does not
// take such a child.
using TChildAttacher = std::function<bool(TComponent* Enclosing, TComponent* Child)>;
// The component whose object block a component is written in (a control's Parent, a menu
// item's menu); nullptr: the root's. The writer writes the components the root owns, each
// inside the one this names, in the order the root owns them.
using TParentGetter = std::function<TComponent*(TComponent* Component)>;

struct TClassInfo {
  AnsiString Name;
  AnsiString ParentName;                // "" for the first class of a chain
  TComponentFactory Factory;            // empty for abstract and non-component classes
  std::vector<TPropInfo> Properties;    // this class's own, in declaration order
  std::vector<AnsiString> Hidden;       // inherited properties this class does not publish
  TChildAttacher AttachChild;           // empty: inherit the parent class's
  TParentGetter ParentComponent;        // empty: inherit the parent class's
  std::optional<std::type_index> Type;  // the C++ class, when registered through TPublishClass
};

// Adds or replaces a class (a later registration of the same name replaces the earlier one).
TClassInfo& RegisterClassInfo(TClassInfo Info);
// The class of this name (case-insensitive), or nullptr.
const TClassInfo* FindClassInfo(const AnsiString& Name);
TClassInfo* FindClassInfoForUpdate(const AnsiString& Name);
// The class of an object: its own class when registered, else Fallback's.
const TClassInfo* ClassInfoOf(const TObject* Object, const AnsiString& Fallback = "");
// True when Name is Ancestor or one of its registered descendants.
bool InheritsFromClass(const AnsiString& Name, const AnsiString& Ancestor);

// Every published property of a class, the ancestors' first, in declaration order; a property
// redeclared by a descendant keeps its ancestor's place and takes the descendant's descriptor.
std::vector<const TPropInfo*> PublishedProperties(const TClassInfo& Class);
// A published property of the class or an ancestor (case-insensitive), or nullptr.
const TPropInfo* FindPublishedProperty(const TClassInfo& Class, const AnsiString& Name);
// The attach and parent hooks in effect for a class (its own or the nearest ancestor's).
TChildAttacher ChildAttacherOf(const TClassInfo& Class);
TParentGetter ParentGetterOf(const TClassInfo& Class);

// --- root classes: handlers and component fields ----------------------------------------------
// A component field of a root class (TForm1::Label1): Assign stores the component read under
// that name and returns false when its class does not fit the field.
struct TFieldInfo {
  AnsiString Name;
  std::function<bool(TComponent* Root, TComponent* Component)> Assign;
};

struct TRootClassInfo {
  std::vector<THandlerInfo> Handlers;
  std::vector<TFieldInfo> Fields;
};

// The handler and field table of a root class (created on first use), by C++ type.
TRootClassInfo& RootClassInfoFor(std::type_index Type);
// The table of an object's dynamic class or, when that registered none, of the nearest
// registered ancestor of Class (a test's subclass of TForm1 uses TForm1's); nullptr if none.
const TRootClassInfo* FindRootClassInfo(const TObject* Root, const TClassInfo* Class = nullptr);
const THandlerInfo* FindHandler(const TRootClassInfo& Info, const AnsiString& Name);
