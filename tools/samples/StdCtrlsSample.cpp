// Draws a form holding every stock control on the headless screen and writes it to PNG files
// for looking at: the form (PREFIX-form.png), the form with its popup menu open (-menu), a
// question box (-question) and the save dialog (-save). PREFIX defaults to "stdctrls".
#include <functional>
#include <memory>

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/forms/Forms.h"
#include "platform/stdctrls/StdCtrls.h"

namespace {

// Set from the command line at the start of main, before the first Shot builds a file name from
// it.
AnsiString gPrefix = "stdctrls";

void Shot(const char* Name, const TRect& Area) {
  SaveScreenAreaToPng(gPrefix + "-" + Name + ".png", Area);
}

// Runs Action from the loop once a modal dialog or menu is up.
std::unique_ptr<TTimer> Later(std::function<void()> Action) {
  // The timer has no owner, so the returned pointer alone keeps it alive. The caller must hold it
  // until Action has run, since destroying the timer earlier means Action never happens.
  auto t = std::make_unique<TTimer>(nullptr);
  t->SetInterval(30);
  // The handler cannot use t, which is gone once the function returns; the raw pointer stays good
  // because the timer itself does not move.
  TTimer* raw = t.get();
  t->OnTimer = [raw, Action](TObject*) {
    // Switched off before Action, which may handle messages itself: a timer still running could
    // fire again inside it and repeat the shot.
    raw->SetEnabled(false);
    Action();
  };
  return t;
}

// Returns a new bitmap that the caller must delete; main holds both of its glyphs in unique_ptr.
TBitmap* MakeGlyph(TColor Color) {
  auto* b = new TBitmap(16, 16);
  b->Canvas()->Brush->SetColor(clOlive);
  b->Canvas()->FillRect(TRect(0, 0, 16, 16));
  b->Canvas()->Brush->SetColor(Color);
  b->Canvas()->Pen->SetColor(clBlack);
  b->Canvas()->Ellipse(2, 2, 14, 14);
  return b;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1) gPrefix = argv[1];
  // The headless backend has to be in place before the form gets a window. The reference is also
  // used below to send keys and clicks.
  auto& hb = backend::InstallHeadlessBackend();
  auto* form = new TForm(Application);
  form->SetBounds(20, 20, 640, 440);
  form->SetCaption("Stock controls");
  form->SetColor(clBtnFace);
  // Returns the control with its own type, so that setters of the concrete class can be called on
  // the result. Left and top count from the parent, so the buttons on the top panel are placed
  // relative to it.
  auto add = [&](auto* c, TWinControl* parent, int l, int t, int w, int h) {
    c->SetParent(parent);
    c->SetBounds(l, t, w, h);
    return c;
  };
  // The width of 0 does not matter, because alTop stretches the panel across the form and keeps
  // only its height of 32.
  auto* top = add(new TPanel(form), form, 0, 0, 0, 32);
  top->SetAlign(alTop);
  top->SetCaption("");
  top->SetBevelInner(bvLowered);
  auto* text = add(new TSpeedButton(form), top, 4, 4, 23, 22);
  text->SetCaption("A");
  // Sharing a group index other than 0 makes this button and the next exclusive: pressing one
  // releases the other.
  text->SetGroupIndex(1);
  text->SetDown(true);
  auto* hex = add(new TSpeedButton(form), top, 29, 4, 23, 22);
  hex->SetCaption("H");
  hex->SetGroupIndex(1);
  std::unique_ptr<TBitmap> g1(MakeGlyph(clRed)), g2(MakeGlyph(clLime));
  auto* glyph = add(new TSpeedButton(form), top, 58, 4, 23, 22);
  glyph->SetGlyph(g1.get());
  auto* flat = add(new TSpeedButton(form), top, 84, 4, 23, 22);
  flat->SetGlyph(g2.get());
  flat->SetFlat(true);
  auto* disabled = add(new TSpeedButton(form), top, 110, 4, 23, 22);
  disabled->SetGlyph(g2.get());
  disabled->SetEnabled(false);
  auto* bar = add(new TScrollBar(form), top, 140, 7, 120, 16);
  // Position 100 in a range from 10 to 170 puts the thumb at 90 / 160, a little past the middle.
  bar->SetParams(100, 10, 170);
  auto* label = add(new TLabel(form), form, 10, 40, 150, 16);
  label->SetCaption("&Label with accelerator");
  auto* big = add(new TLabel(form), form, 280, 40, 40, 24);
  // A negative height measures the characters without the internal leading: 19 pixels are about 14
  // points at 96 dpi.
  big->Font()->SetHeight(-19);
  big->Font()->SetStyle({fsBold});
  big->SetCaption("54");
  auto* button = add(new TButton(form), form, 10, 64, 120, 30);
  button->SetCaption("&Show window");
  button->SetDefault(true);
  auto* close = add(new TBitBtn(form), form, 140, 64, 120, 30);
  close->SetKind(bkClose);
  auto* ud = add(new TUpDown(form), form, 330, 40, 33, 49);
  auto* edit = add(new TEdit(form), form, 10, 104, 250, 21);
  edit->SetText("Edit text selected");
  auto* memo = add(new TMemo(form), form, 10, 134, 250, 110);
  memo->SetScrollBars(ssVertical);
  memo->Font()->SetHeight(-13);
  memo->Font()->SetStyle({fsBold});
  for (const char* line : {"It's so easy to use,", "simply call  Trevalo1->Show in the show",
                           "event of a form and Trevalo1->Close in", "the close event.", "",
                           "The best, all is free, even source.", "More", "and more", "lines"})
    memo->Lines()->Add(line);
  memo->SetSelStart(0);
  auto* list = add(new TListBox(form), form, 280, 100, 160, 144);
  // Set before the selections below, since a single-selection list could not hold three of them.
  // The indices count from 0 and the captions from 1, so 1, 2 and 4 select items number 2, 3 and
  // 5.
  list->SetMultiSelect(true);
  for (int i = 1; i <= 14; ++i) list->Items()->Add("List item number " + IntToStr(i));
  list->SetSelected(1, true);
  list->SetSelected(2, true);
  list->SetSelected(4, true);
  // An extent of 260 pixels exceeds the list's width of 160, which gives it something to scroll
  // sideways.
  list->Perform(LB_SETHORIZONTALEXTENT, 260, 0);
  auto* owner = add(new TListBox(form), form, 450, 100, 170, 80);
  owner->SetStyle(lbOwnerDrawFixed);
  owner->SetItemHeight(16);
  for (const char* s : {"red", "green", "blue", "olive"}) owner->Items()->Add(s);
  owner->OnDrawItem = [owner](TWinControl*, int i, TRect r, TOwnerDrawState s) {
    TCanvas* c = owner->Canvas();
    // The row is filled with the brush as the list box hands it over, so this must come before the
    // swatch colour replaces it.
    c->FillRect(r);
    // Indexed by item number, so the array must keep one colour for each string added above, in
    // the same order.
    const TColor colors[] = {clRed, clGreen, clBlue, clOlive};
    c->Brush->SetColor(colors[i]);
    // With rows 16 pixels high, the insets make a 12 by 12 swatch.
    c->FillRect(TRect(r.Left + 2, r.Top + 2, r.Left + 14, r.Bottom - 2));
    c->Brush->SetStyle(bsClear);
    c->TextOut(r.Left + 20, r.Top + 1, owner->Items()->Strings(i));
    (void)s;
  };
  owner->SetItemIndex(2);
  auto* panel = add(new TPanel(form), form, 450, 190, 170, 54);
  panel->SetCaption("Panel caption");
  panel->SetBevelInner(bvLowered);
  panel->SetBevelWidth(2);
  auto* image = add(new TImage(form), form, 10, 256, 120, 90);
  image->Canvas()->Brush->SetColor(clWhite);
  image->Canvas()->FillRect(TRect(0, 0, 120, 90));
  // Each disc is 40 pixels wide and moves 16 right and 10 down, so the last ends at (120, 90),
  // exactly the corner of the image.
  for (int i = 0; i < 6; ++i) {
    image->Canvas()->Brush->SetColor(RGB(40 * i, 255 - 40 * i, 128));
    image->Canvas()->Ellipse(i * 16, i * 10, i * 16 + 40, i * 10 + 40);
  }
  auto* menu = new TPopupMenu(form);
  for (const char* caption : {"&Copy", "&Paste", "-", "&Select all", "Disabled"}) {
    auto* item = new TMenuItem(menu);
    item->SetCaption(caption);
    menu->Items()->Add(item);
  }
  // The indices count the separator too: 0 is Copy, 3 is Select all and 4 is Disabled.
  menu->Items()->Items(0)->SetDefault(true);
  menu->Items()->Items(3)->SetChecked(true);
  menu->Items()->Items(4)->SetEnabled(false);
  label->SetPopupMenu(menu);
  (void)ud;
  (void)bar;

  form->Show();
  Application->ProcessMessages();
  // Focus is given only after Show, as a window that is not visible cannot take it.
  edit->SetFocus();
  // Start 5 and length 4 select the word "text" in "Edit text selected".
  edit->SetSelStart(5);
  edit->SetSelLength(4);
  Application->ProcessMessages();
  const TRect formArea = Bounds(form->Left(), form->Top(), form->Width(), form->Height());
  Shot("form", formArea);

  // The popup menu, opened by a right click on the label, with its second item hot.
  std::unique_ptr<TTimer> look;
  auto peek = Later([&] {
    hb.KeyDown(VK_DOWN);
    hb.KeyDown(VK_DOWN);
    // The second timer gives the menu's own loop time to handle both keys before the shot. It is
    // kept in look, outside this lambda, because a local pointer would destroy it as soon as the
    // lambda returned.
    look = Later([&] {
      Application->ProcessMessages();
      Shot("menu", Bounds(form->Left(), form->Top(), form->Width() + 100, form->Height()));
      // Closes the menu, so that its loop ends and main can go on.
      hb.KeyDown(VK_ESCAPE);
    });
  });
  const TPoint p = label->ClientToScreen({20, 8});
  hb.Click(p.x, p.y, backend::MouseButton::Right);
  Application->ProcessMessages();

  // Armed before MessageBox, which does not return until the box is closed. The timer fires inside
  // the box's own loop, takes the shot and sends Escape, which answers Cancel.
  auto ask = Later([&] {
    Application->ProcessMessages();
    Shot("question", TRect(0, 0, 0, 0));
    hb.KeyDown(VK_ESCAPE);
  });
  MessageBox(form->Handle(), "Replace ?", "Replace", MB_YESNOCANCEL | MB_ICONQUESTION);

  auto save = Later([&] {
    // Typed before the shot so that the picture shows a file name being entered; Escape then
    // cancels the dialog, and the result of Execute is not needed.
    hb.TypeText("log");
    Application->ProcessMessages();
    Shot("save", TRect(0, 0, 0, 0));
    hb.KeyDown(VK_ESCAPE);
  });
  TSaveDialog dialog(nullptr);
  dialog.SetDefaultExt("txt");
  // Pairs of description and mask separated by bars, here two entries.
  dialog.SetFilter("Textfile|*.txt|All files|*.*");
  dialog.Execute();
  Application->Reset();
  return 0;
}
