// Draws a form holding every stock control on the headless screen and writes it to a PNG file
// (default stdctrls-sample.png) for looking at.
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/stdctrls/StdCtrls.h"

// Builds one form with a control of several kinds on it, lets the message loop settle and saves
// the form's screen area as a picture. Controls get the form as owner when constructed; the add
// lambda then sets parent and bounds. The first argument, if given, replaces the output path.
int main(int argc, char** argv) {
  const AnsiString out = argc > 1 ? argv[1] : "stdctrls-sample.png";
  backend::InstallHeadlessBackend();
  auto* form = new TForm(Application);
  form->SetBounds(20, 20, 640, 420);
  form->SetCaption("Stock controls");
  form->SetColor(clBtnFace);
  auto add = [&](TControl* c, int l, int t, int w, int h) {
    c->SetParent(form);
    c->SetBounds(l, t, w, h);
  };
  auto* label = new TLabel(form);
  label->SetCaption("&Label with accelerator");
  add(label, 10, 10, 150, 16);
  auto* button = new TButton(form);
  button->SetCaption("&Button");
  button->SetDefault(true);
  add(button, 10, 34, 90, 25);
  auto* close = new TBitBtn(form);
  close->SetKind(bkClose);
  add(close, 110, 34, 100, 25);
  auto* edit = new TEdit(form);
  edit->SetText("Edit text selected");
  add(edit, 10, 70, 200, 21);
  auto* memo = new TMemo(form);
  memo->SetScrollBars(ssVertical);
  for (int i = 1; i <= 12; ++i) memo->Lines()->Add("Memo line " + IntToStr(i));
  add(memo, 10, 100, 200, 90);
  auto* ud = new TUpDown(form);
  add(ud, 220, 34, 17, 32);
  form->Show();
  Application->ProcessMessages();
  edit->SetFocus();
  // Start 5 and length 4 select the word "text" in "Edit text selected".
  edit->SetSelStart(5);
  edit->SetSelLength(4);
  // Pumps again so that focus and selection are handled before the picture is taken.
  Application->ProcessMessages();
  SaveScreenAreaToPng(out, Bounds(form->Left(), form->Top(), form->Width(), form->Height()));
  return 0;
}
