/*
 * Connects Form2's show and close events to its own Trevalo1, whose type and steps Form1 sets
 * before showing the form.
 */
#include "app/Unit2.h"

#include "platform/forms/StreamingForms.h"
#include "platform/streaming/Published.h"

TForm2* Form2 = nullptr;

TForm2::TForm2(TComponent* Owner) : TForm(Owner) {
  ReadFormResource(this);
}

void TForm2::FormShow(TObject*) {
  Trevalo1->Show();
}

void TForm2::FormClose(TObject*, TCloseAction&) {
  Trevalo1->Close();
}

void RegisterUnit2() {
  // Needed before a TForm2 is constructed, because reading the form description relies on these
  // names.
  TPublishClass<TForm2, TForm>();
  RegisterHandler<TForm2>("FormShow", &TForm2::FormShow);
  RegisterHandler<TForm2>("FormClose", &TForm2::FormClose);
  RegisterField<TForm2>("Label1", &TForm2::Label1);
  RegisterField<TForm2>("UrlLabel1", &TForm2::UrlLabel1);
  RegisterField<TForm2>("BitBtn1", &TForm2::BitBtn1);
  RegisterField<TForm2>("Memo1", &TForm2::Memo1);
  RegisterField<TForm2>("Trevalo1", &TForm2::Trevalo1);
}
