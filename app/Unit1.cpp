/*
 * Connects Form1's controls to the window animation and to Form2. The form description fills the
 * parts and binds the handlers by name, so RegisterUnit1 has to run before a TForm1 is
 * constructed.
 */
#include "app/Unit1.h"

#include "app/Unit2.h"
#include "platform/forms/StreamingForms.h"
#include "platform/streaming/Published.h"

TForm1* Form1 = nullptr;

TForm1::TForm1(TComponent* Owner) : TForm(Owner) {
  ReadFormResource(this);
}

void TForm1::FormShow(TObject*) {
  Trevalo1->Show();
}

void TForm1::FormClose(TObject*, TCloseAction&) {
  Trevalo1->Close();
}

void TForm1::Button1Click(TObject*) {
  // Both are set before ShowModal, because Form2's FormShow starts the animation that uses them.
  Form2->Trevalo1->SetTyp(UpDown1->Position());
  Form2->Trevalo1->SetSteps(UpDown2->Position());
  Form2->ShowModal();
}

void TForm1::UpDown1ChangingEx(TObject*, bool&, short NewValue, TUpDownDirection) {
  // NewValue, not Position, because the change has not been made yet; AllowChange is left alone,
  // so this handler vetoes nothing.
  Label1->SetCaption(IntToStr(NewValue));
}

void TForm1::UpDown2ChangingEx(TObject*, bool&, short NewValue, TUpDownDirection) {
  Label4->SetCaption(IntToStr(NewValue));
}

void RegisterUnit1() {
  // The texts have to match the names in the form description, so a new part or handler needs its
  // line here.
  TPublishClass<TForm1, TForm>();
  RegisterHandler<TForm1>("FormShow", &TForm1::FormShow);
  RegisterHandler<TForm1>("FormClose", &TForm1::FormClose);
  RegisterHandler<TForm1>("Button1Click", &TForm1::Button1Click);
  RegisterHandler<TForm1>("UpDown1ChangingEx", &TForm1::UpDown1ChangingEx);
  RegisterHandler<TForm1>("UpDown2ChangingEx", &TForm1::UpDown2ChangingEx);
  RegisterField<TForm1>("Label1", &TForm1::Label1);
  RegisterField<TForm1>("Label2", &TForm1::Label2);
  RegisterField<TForm1>("Label3", &TForm1::Label3);
  RegisterField<TForm1>("Label4", &TForm1::Label4);
  RegisterField<TForm1>("Button1", &TForm1::Button1);
  RegisterField<TForm1>("UpDown1", &TForm1::UpDown1);
  RegisterField<TForm1>("Memo1", &TForm1::Memo1);
  RegisterField<TForm1>("UpDown2", &TForm1::UpDown2);
  RegisterField<TForm1>("Trevalo1", &TForm1::Trevalo1);
}
