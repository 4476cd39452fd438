// hello: a window with a gradient behind a dual list selector, built in code.
#include "components/gradient/Gradient.h"
#include "components/list_swap/ListSwap.h"
#include "platform/forms/Forms.h"

int main(int argc, char** argv) {
  Application->Initialize(argc, argv);  // --backend=headless|x11, --quit-after=MS
  TForm* form = nullptr;
  Application->CreateForm(form);  // the first form is the main form
  form->SetCaption("Hello, components");
  form->SetBounds(100, 100, 480, 320);
  auto* gradient = new TGradient(form);
  gradient->SetParent(form);
  gradient->SetAlign(alClient);
  auto* lists = new TListSwap(form);
  lists->SetParent(form);
  lists->SetBounds(40, 40, 392, 200);
  for (const char* item : {"one", "two", "three", "four", "five"}) lists->Items1()->Add(item);
  Application->Run();  // shows the main form; the loop runs until it is closed
}
