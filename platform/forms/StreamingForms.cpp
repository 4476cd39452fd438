/*
 * Finds a form's description under its upper-cased class name and streams it into the form, on
 * request or through the installed loader.
 */
#include "platform/forms/StreamingForms.h"

#include "platform/forms/FormsRegistration.h"
#include "platform/graphics/TBitmap.h"
#include "platform/rtl/Resources.h"
#include "platform/streaming/Streaming.h"

AnsiString FormResourceName(const TCustomForm* Form) {
  return AnsiUpperCase(Form->ClassName());
}

bool HasFormResource(const TCustomForm* Form) {
  return !FindResource(FormResourceName(Form)).empty();
}

void ReadFormDescription(TCustomForm* Form, std::string_view Text, const AnsiString& Resource) {
  // The class tables must be registered before the description is read.
  RegisterFormsClasses();
  ReadComponentDescription(Form, Text, Resource, "TForm");
}

void ReadFormResource(TCustomForm* Form) {
  AnsiString name = FormResourceName(Form);
  auto bytes = FindResource(name);
  if (bytes.empty()) throw EResNotFound("Resource " + name + " not found");
  ReadFormDescription(
      Form, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), name);
}

void InstallFormDescriptionLoader() {
  TCustomForm::DescriptionLoader() = [](TCustomForm* Form) {
    // A name already set means the constructor has read the description, and reading it again
    // would apply it twice.
    if (Form->Name().empty() && HasFormResource(Form)) ReadFormResource(Form);
  };
}
