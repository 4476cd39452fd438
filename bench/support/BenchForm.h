// A benchmark's own headless program: a fresh application on the headless backend with one form
// of the given size at the screen's top-left, reset again when the fixture goes. Benchmark
// fixtures derive from it, place their controls on the form and then show it.
#pragma once

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/forms/Forms.h"

struct TBenchForm {
  TBenchForm(int Width, int Height);
  ~TBenchForm();
  TBenchForm(const TBenchForm&) = delete;
  TBenchForm& operator=(const TBenchForm&) = delete;

  // A new control of type T, owned by the form and placed on it.
  template <class T>
  T* Place(int Left, int Top, int Width, int Height) {
    auto* control = new T(form);
    control->SetParent(form);
    control->SetBounds(Left, Top, Width, Height);
    return control;
  }
  // Shows the form and lets the messages of its showing through.
  void Show();
  // The frames the form's window has shown so far.
  int Presents() const;

  backend::HeadlessBackend* hb = nullptr;
  TForm* form = nullptr;
};
