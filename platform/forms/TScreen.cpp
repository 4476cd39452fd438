/*
 * Keeps the program's form pointers and the active form, and asks the current backend for sizes at
 * each call instead of caching them. Forms are added, removed and made active through private
 * methods open to TCustomForm. The list does not own its forms, so a form must be removed before
 * it dies.
 */
#include "platform/forms/TScreen.h"

#include <algorithm>

#include "platform/forms/TCustomForm.h"

TScreen::TScreen(TComponent* AOwner) : TComponent(AOwner) {}

TScreen::~TScreen() = default;

int TScreen::Width() const {
  return backend::CurrentBackend().ScreenWidth();
}
int TScreen::Height() const {
  return backend::CurrentBackend().ScreenHeight();
}
TRect TScreen::WorkAreaRect() const {
  const backend::Box a = backend::CurrentBackend().WorkArea();
  return {a.left, a.top, a.right, a.bottom};
}

TWinControl* TScreen::ActiveControl() const {
  return FActiveForm != nullptr ? FActiveForm->ActiveControl() : nullptr;
}

void TScreen::AddForm(TCustomForm* Form) {
  FForms.push_back(Form);
}

void TScreen::RemoveForm(TCustomForm* Form) {
  FForms.erase(std::remove(FForms.begin(), FForms.end(), Form), FForms.end());
  // Cleared directly and not through SetActiveForm, so OnActiveFormChange does not fire when the
  // active form leaves the list.
  if (FActiveForm == Form) FActiveForm = nullptr;
}

void TScreen::SetActiveForm(TCustomForm* Form) {
  if (Form == FActiveForm) return;
  // Stored before the event, so that a handler reading ActiveForm gets the new form.
  FActiveForm = Form;
  if (OnActiveFormChange) OnActiveFormChange(this);
}

void SysColorsChanged() {
  if (Screen == nullptr) return;
  // A handler may close a form meanwhile: walk a copy and skip what has gone.
  std::vector<TCustomForm*> forms;
  for (int i = 0; i < Screen->FormCount(); ++i) forms.push_back(Screen->Forms(i));
  for (TCustomForm* form : forms) {
    bool alive = false;
    for (int i = 0; i < Screen->FormCount(); ++i) alive = alive || Screen->Forms(i) == form;
    if (!alive) continue;
    form->Perform(CM_SYSCOLORCHANGE, 0, 0);
    form->Invalidate();
  }
}
