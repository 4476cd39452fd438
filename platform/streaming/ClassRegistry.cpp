/*
 * Holds the program-wide tables that lead from class names to published properties and from C++
 * types to handlers and fields. Registration fills them through RegisterClassInfo and
 * RootClassInfoFor. Parents are linked by name and looked up only when asked for, so a parent may
 * be registered after its descendant. Chain lists ancestors first: property lists are built in
 * that order, while hook and root lookups walk it backwards to find the nearest class.
 */
#include "platform/streaming/ClassRegistry.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <unordered_map>

#include "platform/streaming/Published.h"

namespace {

struct Registry {
  // Keyed by the upper-cased name; entries stay put so builders may keep references.
  std::map<AnsiString, std::unique_ptr<TClassInfo>> classes;
  // Rehashing an unordered_map leaves its elements in place, so references from RootClassInfoFor
  // survive later insertions.
  std::unordered_map<std::type_index, TRootClassInfo> roots;
};

// Built on first use, so it is ready however early a registration runs.
Registry& R() {
  static Registry r;
  return r;
}

bool SameText(const AnsiString& a, const AnsiString& b) {
  return AnsiUpperCase(a) == AnsiUpperCase(b);
}

}  // namespace

AnsiString TypeClassName(const std::type_info& Type) {
  int status = 0;
  // __cxa_demangle returns a malloc'd buffer, hence std::free. If it fails, the raw type name is
  // used.
  std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(Type.name(), nullptr, nullptr, &status), std::free);
  AnsiString name = status == 0 && demangled ? demangled.get() : Type.name();
  size_t colon = name.rfind("::");
  return colon == AnsiString::npos ? name : name.substr(colon + 2);
}

std::optional<std::int64_t> TIdentTable::Find(const AnsiString& Name) const {
  for (const auto& [n, v] : Entries)
    if (SameText(n, Name)) return v;
  return std::nullopt;
}

// When several names share a value, the first entry wins; an unknown value gives an empty string.
AnsiString TIdentTable::NameOf(std::int64_t Value) const {
  for (const auto& [n, v] : Entries)
    if (v == Value) return n;
  return "";
}

// Numbers the names from 0 in list order, so the list must follow the enum: udHorizontal,
// udVertical become 0 and 1.
TIdentTable TIdentTable::Ordinal(std::initializer_list<const char*> Names) {
  TIdentTable t;
  std::int64_t i = 0;
  for (const char* n : Names) t.Entries.emplace_back(n, i++);
  return t;
}

TClassInfo& RegisterClassInfo(TClassInfo Info) {
  auto& slot = R().classes[AnsiUpperCase(Info.Name)];
  // Replacing a class destroys its earlier TClassInfo, so pointers to that one must not be used
  // afterwards.
  slot = std::make_unique<TClassInfo>(std::move(Info));
  return *slot;
}

TClassInfo* FindClassInfoForUpdate(const AnsiString& Name) {
  // Uses find rather than indexing, so a failed lookup leaves no empty entry behind.
  auto it = R().classes.find(AnsiUpperCase(Name));
  return it == R().classes.end() ? nullptr : it->second.get();
}

const TClassInfo* FindClassInfo(const AnsiString& Name) {
  return FindClassInfoForUpdate(Name);
}

const TClassInfo* ClassInfoOf(const TObject* Object, const AnsiString& Fallback) {
  if (Object == nullptr) return nullptr;
  if (const TClassInfo* own = FindClassInfo(Object->ClassName())) return own;
  return Fallback.empty() ? nullptr : FindClassInfo(Fallback);
}

bool InheritsFromClass(const AnsiString& Name, const AnsiString& Ancestor) {
  const TClassInfo* c = FindClassInfo(Name);
  // The guard ends the walk after 64 classes, even if parent names form a loop. An unregistered
  // Name yields false, even when it equals Ancestor.
  for (int guard = 0; c != nullptr && guard < 64; ++guard) {
    if (SameText(c->Name, Ancestor)) return true;
    c = c->ParentName.empty() ? nullptr : FindClassInfo(c->ParentName);
  }
  return false;
}

namespace {

// The class and its ancestors, the first ancestor first.
std::vector<const TClassInfo*> Chain(const TClassInfo& Class) {
  std::vector<const TClassInfo*> chain;
  const TClassInfo* c = &Class;
  // The same bound of 64 ends a loop of parent names here.
  while (c != nullptr && chain.size() < 64) {
    chain.insert(chain.begin(), c);
    c = c->ParentName.empty() ? nullptr : FindClassInfo(c->ParentName);
  }
  return chain;
}

}  // namespace

std::vector<const TPropInfo*> PublishedProperties(const TClassInfo& Class) {
  std::vector<const TPropInfo*> list;
  for (const TClassInfo* c : Chain(Class)) {
    // Hiding comes before the class's own properties, so a class can hide an inherited one and
    // publish it afresh at the end of the list.
    for (const AnsiString& hidden : c->Hidden)
      std::erase_if(list, [&](const TPropInfo* p) { return SameText(p->Name, hidden); });
    for (const TPropInfo& p : c->Properties) {
      auto same = std::find_if(list.begin(), list.end(),
                               [&](const TPropInfo* q) { return SameText(q->Name, p.Name); });
      // If the ancestor has A and B and the descendant declares A and C, the result is the
      // descendant's A, then B, then C.
      if (same != list.end())
        *same = &p;
      else
        list.push_back(&p);
    }
  }
  return list;
}

const TPropInfo* FindPublishedProperty(const TClassInfo& Class, const AnsiString& Name) {
  // Searches the merged list, so hidden properties are not found and a redeclared one gives the
  // descendant's descriptor.
  for (const TPropInfo* p : PublishedProperties(Class))
    if (SameText(p->Name, Name)) return p;
  return nullptr;
}

// Returns an empty function when no class in the chain sets a hook, so callers must test it before
// calling.
TChildAttacher ChildAttacherOf(const TClassInfo& Class) {
  auto chain = Chain(Class);
  for (auto it = chain.rbegin(); it != chain.rend(); ++it)
    if ((*it)->AttachChild) return (*it)->AttachChild;
  return {};
}

TParentGetter ParentGetterOf(const TClassInfo& Class) {
  auto chain = Chain(Class);
  for (auto it = chain.rbegin(); it != chain.rend(); ++it)
    if ((*it)->ParentComponent) return (*it)->ParentComponent;
  return {};
}

TRootClassInfo& RootClassInfoFor(std::type_index Type) {
  return R().roots[Type];
}

const TRootClassInfo* FindRootClassInfo(const TObject* Root, const TClassInfo* Class) {
  if (Root == nullptr) return nullptr;
  auto& roots = R().roots;
  // typeid on the dereferenced pointer gives the dynamic type, so a subclass with its own table is
  // matched before any ancestor.
  auto it = roots.find(std::type_index(typeid(*Root)));
  if (it != roots.end()) return &it->second;
  if (Class == nullptr) return nullptr;
  auto chain = Chain(*Class);
  for (auto c = chain.rbegin(); c != chain.rend(); ++c) {
    // Classes registered without a C++ type cannot be matched to a root table and are passed over.
    if (!(*c)->Type) continue;
    auto found = roots.find(*(*c)->Type);
    if (found != roots.end()) return &found->second;
  }
  return nullptr;
}

const THandlerInfo* FindHandler(const TRootClassInfo& Info, const AnsiString& Name) {
  for (const THandlerInfo& h : Info.Handlers)
    if (SameText(h.Name, Name)) return &h;
  return nullptr;
}
