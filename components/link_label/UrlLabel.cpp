#include "components/link_label/UrlLabel.h"

#include "platform/controls/CursorsLoad.h"
#include "platform/forms/Clipbrd.h"
#include "platform/forms/ShellApi.h"
#include "platform/forms/TScreen.h"
#include "platform/graphics/GraphicsRegistration.h"
#include "platform/streaming/Published.h"

TUrlLabel::TUrlLabel(TComponent* AOwner) : TLabel(AOwner) {
  // The hand replaces whatever cursor 5 was, at every construction.
  Screen->SetCursors(crUrlHand, LoadCursor(HInstance, "HAND"));
  SetCursor(crUrlHand);
  FActiveColor = clPurple;
  Font()->SetColor(clBlue);
  Font()->SetStyle(TFontStyles{fsUnderline});
  FPopup = new TPopupMenu(this);
  FCopyItem = new TMenuItem(FPopup);
  FCopyItem->SetCaption("Copy");
  FCopyItem->OnClick = [this](TObject* Sender) { OnMenuClick(Sender); };
  FPopup->Items()->Add(FCopyItem);
  SetPopupMenu(FPopup);
}

void TUrlLabel::Click() {
  TLabel::Click();  // the user's OnClick runs before the link is opened
  const AnsiString& target = Trim(FURL).empty() ? Caption() : FURL;
  if (Trim(target).empty()) return;
  // The target goes to the shell as it is, blanks included; a failure is not reported. The
  // application has no window of its own to be the parent.
  ShellExecute(nullptr, "open", target.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

void TUrlLabel::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (Button == mbLeft) {
    // A press while one is still held (no release came) keeps the colour saved first.
    if (!FPressed) FSavedColor = Font()->Color();
    FPressed = true;
    Font()->SetColor(FActiveColor);
  }
  TLabel::MouseDown(Button, Shift, X, Y);
}

void TUrlLabel::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (Button == mbLeft) RestorePressedColor();
  TLabel::MouseUp(Button, Shift, X, Y);
}

void TUrlLabel::Dispatch(TMessage& Message) {
  if (Message.Msg == WM_LBUTTONUP) {
    // The release gives the capture back before MouseUp runs; MouseUp restores the colour
    // then, after Click, as without the capture.
    struct TReleaseScope {
      bool& Flag;
      explicit TReleaseScope(bool& F) : Flag(F) { Flag = true; }
      ~TReleaseScope() { Flag = false; }
    } scope(FInRelease);
    TLabel::Dispatch(Message);
    return;
  }
  if ((Message.Msg == WM_CAPTURECHANGED || Message.Msg == WM_CANCELMODE) && !FInRelease)
    RestorePressedColor();
  TLabel::Dispatch(Message);
}

void TUrlLabel::OnMenuClick(TObject*) {
  Clipboard()->SetAsText(Caption());
}

void TUrlLabel::RestorePressedColor() {
  if (!FPressed) return;
  FPressed = false;
  Font()->SetColor(FSavedColor);
}

void RegisterUrlLabelClasses() {
  TPublishClass<TUrlLabel, TLabel>()
      .String("URL", &TUrlLabel::URL, &TUrlLabel::SetURL, std::nullopt)
      .Color("ActiveColor", ColorIdents(), &TUrlLabel::ActiveColor, &TUrlLabel::SetActiveColor,
             clPurple);
}
