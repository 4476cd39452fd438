#include "components/link_label/demo/UrlLabelDemo.h"

#include "components/link_label/UrlLabel.h"
#include "platform/forms/ShellApi.h"

namespace {

// Shows every target handed to the opener on a label, for as long as the page lives.
class TOpenerWatch : public TComponent {
 public:
  TOpenerWatch(TComponent* Owner, TLabel* Shown) : TComponent(Owner) {
    FBefore = SetShellOpenObserver([Shown](const AnsiString& Target) {
      Shown->SetCaption("Handed to the opener: " + Target);
    });
  }
  ~TOpenerWatch() override { SetShellOpenObserver(std::move(FBefore)); }

 private:
  TShellOpenObserver FBefore;
};

TLabel* AddLabel(TWinControl* Page, int Left, int Top, const AnsiString& Text) {
  auto* label = new TLabel(Page);
  label->SetParent(Page);
  label->SetLeft(Left);
  label->SetTop(Top);
  label->SetCaption(Text);
  return label;
}

TUrlLabel* AddLink(TWinControl* Page, int Top, const AnsiString& Caption, const AnsiString& URL) {
  auto* link = new TUrlLabel(Page);
  link->SetParent(Page);
  link->SetLeft(40);
  link->SetTop(Top);
  link->SetCaption(Caption);
  link->SetURL(URL);
  return link;
}

}  // namespace

void BuildUrlLabelDemo(TWinControl* Page) {
  AddLabel(Page, 16, 16, "With an address: the caption is text, the URL is what opens")
      ->Font()
      ->SetStyle({fsBold});
  AddLink(Page, 40, "The home page of the example project", "https://www.example.com/");
  AddLabel(Page, 40, 58, "URL = https://www.example.com/");

  AddLabel(Page, 16, 100, "With a blank URL: the caption itself is opened")
      ->Font()
      ->SetStyle({fsBold});
  AddLink(Page, 124, "https://www.example.org/docs/", "");
  AddLabel(Page, 40, 142, "URL = \"\"");

  AddLabel(Page, 16, 184, "A mail address, in a larger font and another active colour")
      ->Font()
      ->SetStyle({fsBold});
  TUrlLabel* mail =
      AddLink(Page, 208, "Write to the maintainers", "mailto:maintainers@example.com");
  mail->Font()->SetSize(16);
  mail->SetActiveColor(clRed);
  AddLabel(Page, 40, 238, "URL = mailto:maintainers@example.com, ActiveColor = clRed");

  AddLabel(Page, 16, 290, "Point at a link: the pointer becomes a hand. Hold the button down: the")
      ->Font()
      ->SetStyle({fsBold});
  AddLabel(Page, 16, 308,
           "link takes its active colour. Right-click it: \"Copy\" puts its caption on")
      ->Font()
      ->SetStyle({fsBold});
  AddLabel(Page, 16, 326, "the clipboard.")->Font()->SetStyle({fsBold});

  TLabel* opened = AddLabel(Page, 16, 370, "Handed to the opener: nothing yet; click a link.");
  opened->Font()->SetColor(clNavy);
  new TOpenerWatch(Page, opened);
}
