/*
 * Resets the application, installs the headless backend and only then creates the form that Show
 * and Presents use.
 */
#include "bench/support/BenchForm.h"

TBenchForm::TBenchForm(int Width, int Height) {
  Application->Reset();
  hb = &backend::InstallHeadlessBackend();
  form = new TForm(Application);
  form->SetBounds(0, 0, Width, Height);
}

TBenchForm::~TBenchForm() {
  // Application owns the form, so it is not deleted here.
  Application->Reset();
}

void TBenchForm::Show() {
  form->Show();
  Application->ProcessMessages();
}

int TBenchForm::Presents() const {
  return hb->PresentCount(form->Surface()->Window());
}
