#include "app/demo/DemoAppDemo.h"

#include "app/DemoProgram.h"
#include "app/Unit1.h"
#include "app/Unit2.h"
#include "platform/stdctrls/TLabel.h"

namespace {

constexpr int kFormLeft = 24;  // where Form1 opens, in page coordinates
constexpr int kFormTop = 106;
constexpr int kTextLeft = 8;

// The demo's forms are reached through its globals Form1 and Form2: they point at the page's
// forms while the page lives and at nothing once it has gone.
class TDemoFormsLease : public TComponent {
 public:
  explicit TDemoFormsLease(TComponent* Owner) : TComponent(Owner) {}
  ~TDemoFormsLease() override {
    Form1 = nullptr;
    Form2 = nullptr;
  }
};

template <class TFormClass>
TFormClass* MakeForm(TWinControl* Page) {
  auto* form = new TFormClass(Page);
  form->AfterConstruction();
  return form;
}

}  // namespace

void BuildDemoAppDemo(TWinControl* Page) {
  RegisterDemoClasses();
  new TDemoFormsLease(Page);
  Form1 = MakeForm<TForm1>(Page);
  Form2 = MakeForm<TForm2>(Page);

  NewLabel(Page, kTextLeft, 8,
           "The demo's main window, Form1 (\"Trevalo form\"), read from its form description:")
      ->Font()
      ->SetStyle({fsBold});
  NewLabel(Page, kTextLeft, 28,
           "pick an effect type (0: a random one) and a step count with its arrows, then press");
  NewLabel(Page, kTextLeft, 46,
           "\"Show window with typ\": the advertisement window Form2 (\"Hello\") grows into view");
  NewLabel(Page, kTextLeft, 64,
           "through that effect. Closing a window plays its shapes again, cut out of it; closing");
  NewLabel(Page, kTextLeft, 82, "Form1 returns to the gallery.");

  auto* again = new TButton(Page);
  again->SetParent(Page);
  again->SetBounds(kFormLeft + 16, kFormTop + 16, 160, 30);
  again->SetCaption("Open Form1 again");
  again->OnClick = [](TObject*) {
    if (Form1 != nullptr && !Form1->Visible()) Form1->Show();
  };
  // Over the page below the text, so the list and the text stay in sight.
  const TPoint at = Page->ClientToScreen(TPoint(kFormLeft, kFormTop));
  Form1->SetBounds(at.x, at.y, Form1->Width(), Form1->Height());
  Form1->Show();
}
