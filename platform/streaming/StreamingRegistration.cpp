// The published tables of the rtl's classes, which every described component builds on.
#include "platform/streaming/StreamingRegistration.h"

#include "platform/rtl/StringList.h"
#include "platform/streaming/Published.h"

namespace {

// Publishes Tag and Strings once per process, with the lines of a TStrings carried as a plain
// vector that is copied out for reading and written back as a whole.
TStringVector StringsToVector(const TStrings* S) {
  TStringVector v;
  for (int i = 0; i < S->Count(); ++i) v.push_back(S->Strings(i));
  return v;
}

void VectorToStrings(TStrings* S, const TStringVector& V) {
  S->BeginUpdate();
  // Clearing first makes the given lines replace the old ones instead of following them.
  S->Clear();
  for (const AnsiString& s : V) S->Add(s);
  S->EndUpdate();
}

}  // namespace

void RegisterStreamingClasses() {
  static const bool done = [] {
    TPublishClass<TComponent>().Integer("Tag", &TComponent::Tag, &TComponent::SetTag, 0);
    TPublishClass<TStrings>().StringList(
        "Strings", [](TStrings* S) { return StringsToVector(S); },
        [](TStrings* S, const TStringVector& V) { VectorToStrings(S, V); });
    TPublishClass<TStringList, TStrings>();
    return true;
  }();
  (void)done;
}
