// hello-form: the window of hello, read from the form description HelloForm.dfm that the build
// embeds as the resource "THELLOFORM"; the components it holds are named in that text alone.
#include "components/ComponentsRegistration.h"
#include "platform/forms/Forms.h"
#include "platform/streaming/Published.h"

class THelloForm : public TForm {
 public:
  using TForm::TForm;
};

int main(int argc, char** argv) {
  RegisterComponentsClasses();  // every component may appear in a description
  TPublishClass<THelloForm, TForm>();
  Application->Initialize(argc, argv);
  THelloForm* form = nullptr;
  Application->CreateForm(form);  // reads its description, resource THELLOFORM
  Application->Run();
}
