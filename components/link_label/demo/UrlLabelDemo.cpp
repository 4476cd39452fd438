/*
 * Fills a gallery page with three links, each under a bold heading, and a status line that tells
 * what was last opened. Clicking a link sends its target to the shell opener; TOpenerWatch,
 * created last, observes that call and writes the target into the status line. The page owns the
 * links and the watch, so the builder keeps no pointer to them, and destroying the page also ends
 * the observation.
 */
#include "components/link_label/demo/UrlLabelDemo.h"

#include "components/link_label/UrlLabel.h"
#include "platform/forms/ShellApi.h"
#include "platform/stdctrls/TLabel.h"

namespace {

// Shows every target handed to the opener on a label, for as long as the page lives.
class TOpenerWatch : public TComponent {
 public:
  TOpenerWatch(TComponent* Owner, TLabel* Shown) : TComponent(Owner) {
    // Setting an observer hands back the one that was in place. It is kept so that the destructor
    // can restore it, which means that watches created one after another have to be destroyed in
    // reverse order.
    FBefore = SetShellOpenObserver([Shown](const AnsiString& Target) {
      Shown->SetCaption("Handed to the opener: " + Target);
    });
  }
  ~TOpenerWatch() override { SetShellOpenObserver(std::move(FBefore)); }

 private:
  TShellOpenObserver FBefore;
};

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
  NewLabel(Page, 16, 16, "With an address: the caption is text, the URL is what opens")
      ->Font()
      ->SetStyle({fsBold});
  AddLink(Page, 40, "The home page of the example project", "https://www.example.com/");
  NewLabel(Page, 40, 58, "URL = https://www.example.com/");

  NewLabel(Page, 16, 100, "With a blank URL: the caption itself is opened")
      ->Font()
      ->SetStyle({fsBold});
  AddLink(Page, 124, "https://www.example.org/docs/", "");
  NewLabel(Page, 40, 142, "URL = \"\"");

  NewLabel(Page, 16, 184, "A mail address, in a larger font and another active colour")
      ->Font()
      ->SetStyle({fsBold});
  // AddLink sets only place, caption and URL, so the link is held here to give it its own size and
  // active colour afterwards.
  TUrlLabel* mail =
      AddLink(Page, 208, "Write to the maintainers", "mailto:maintainers@example.com");
  mail->Font()->SetSize(16);
  mail->SetActiveColor(clRed);
  NewLabel(Page, 40, 238, "URL = mailto:maintainers@example.com, ActiveColor = clRed");

  NewLabel(Page, 16, 290, "Point at a link: the pointer becomes a hand. Hold the button down: the")
      ->Font()
      ->SetStyle({fsBold});
  NewLabel(Page, 16, 308,
           "link takes its active colour. Right-click it: \"Copy\" puts its caption on")
      ->Font()
      ->SetStyle({fsBold});
  NewLabel(Page, 16, 326, "the clipboard.")->Font()->SetStyle({fsBold});

  TLabel* opened = NewLabel(Page, 16, 370, "Handed to the opener: nothing yet; click a link.");
  opened->Font()->SetColor(clNavy);
  new TOpenerWatch(Page, opened);
}
