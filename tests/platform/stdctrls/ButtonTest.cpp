// TButton and TBitBtn: clicks by mouse and keys, the default and cancel roles, accelerators,
// ModalResult ending a modal showing, and the stock close button.
#include <algorithm>

#include "platform/stdctrls/StdCtrls.h"
#include "tests/support/TestHost.h"

namespace {

class ButtonTest : public ControlTest {};

TEST_F(ButtonTest, MouseClickInsideOnlyAndSpaceBar) {
  auto* b = Make<TButton>(10, 10, 80, 25);
  int clicks = 0;
  b->OnClick = [&](TObject*) { ++clicks; };
  Click(b, 10, 10);
  EXPECT_EQ(clicks, 1);
  // The click also gives the button the focus, which the space bar further down relies on.
  EXPECT_TRUE(b->Focused());
  // Pressed inside, released outside: no click.
  Press(b, 10, 10);
  EXPECT_TRUE(b->Pressed());
  MoveTo(b, 200, 100);
  // Leaving the button with the mouse held lifts it again, and the release out there must not
  // count, so the total stays at 1.
  EXPECT_FALSE(b->Pressed());
  Release();
  EXPECT_EQ(clicks, 1);
  Key(VK_SPACE);
  EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonTest, QuickSecondClickIsASecondClick) {
  auto* b = Make<TButton>(10, 10, 80, 25);
  int clicks = 0;
  b->OnClick = [&](TObject*) { ++clicks; };
  // The second press of a double click must not be swallowed: two quick clicks give two OnClick
  // calls.
  DoubleClick(b, 10, 10);
  EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonTest, DefaultAndCancelTakeEnterAndEscape) {
  auto* ok = Make<TButton>(10, 10, 80, 25);
  auto* cancel = Make<TButton>(100, 10, 80, 25);
  auto* other = Make<TEdit>(10, 50, 80, 21);
  ok->SetDefault(true);
  cancel->SetCancel(true);
  std::vector<std::string> log;
  ok->OnClick = [&](TObject*) { log.push_back("ok"); };
  cancel->OnClick = [&](TObject*) { log.push_back("cancel"); };
  // With the focus in an edit, Enter and Escape can reach the buttons only through their default
  // and cancel roles.
  other->SetFocus();
  Key(VK_RETURN);
  Key(VK_ESCAPE);
  EXPECT_EQ(log, (std::vector<std::string>{"ok", "cancel"}));
  // Not with Shift or Ctrl held.
  Key(VK_RETURN, backend::kShift);
  Key(VK_ESCAPE, backend::kControl);
  EXPECT_EQ(log.size(), 2u);
  // With another button focused, Enter clicks that one instead.
  cancel->SetFocus();
  Key(VK_RETURN);
  // The third entry comes from the focused cancel button, although ok is still the default one.
  EXPECT_EQ(log, (std::vector<std::string>{"ok", "cancel", "cancel"}));
}

TEST_F(ButtonTest, AcceleratorClicks) {
  auto* b = Make<TButton>(10, 10, 80, 25);
  b->SetCaption("&Go");
  int clicks = 0;
  b->OnClick = [&](TObject*) { ++clicks; };
  TypeChar('g', backend::kAlt);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ModalResultEndsShowModal) {
  auto* dialog = new TForm(Application);
  dialog->SetBounds(150, 150, 200, 120);
  auto* b = new TButton(dialog);
  b->SetParent(dialog);
  b->SetBounds(10, 10, 80, 25);
  // No OnClick is set, so the result and the end of the dialog can come only from this property.
  b->SetModalResult(mrOk);
  // Once the dialog is up, its button is clicked.
  WhileModal([&] {
    // The position is worked out inside the callback, when the dialog is already on screen.
    const TPoint p = At(b, 5, 5);
    hb->Click(p.x, p.y);
  });
  // ShowModal does not return until the dialog ends, so the click has to be arranged before this
  // call.
  EXPECT_EQ(dialog->ShowModal(), mrOk);
  EXPECT_FALSE(dialog->Visible());
}

TEST_F(ButtonTest, BitBtnCloseKind) {
  auto* b = Make<TBitBtn>(16, 200, 145, 41);
  b->SetKind(bkClose);
  EXPECT_EQ(b->Caption(), "&Close");
  ASSERT_FALSE(b->Glyph()->Empty());
  // The form is not shown modally here, and the button has no result to hand over; closing the
  // form is the work of the kind itself.
  EXPECT_EQ(b->ModalResult(), mrNone);
  int clicks = 0;
  b->OnClick = [&](TObject*) { ++clicks; };
  Click(b, 20, 20);
  // The handler runs as well as the stock action: one click is counted and the form is closed.
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(form->Visible());
}

TEST_F(ButtonTest, BitBtnStockKinds) {
  struct Case {
    TBitBtnKind kind;
    const char* caption;
    TModalResult result;
    bool isDefault, isCancel;
  };
  // OK and Yes take the default role, Cancel and No the cancel role. Abort, Retry, Ignore and All
  // have only a result, and Help has neither. bkClose is left to the test above because it closes
  // the form.
  const Case cases[] = {
      {bkOK, "OK", mrOk, true, false},
      {bkCancel, "Cancel", mrCancel, false, true},
      {bkYes, "&Yes", mrYes, true, false},
      {bkNo, "&No", mrNo, false, true},
      {bkAbort, "Abort", mrAbort, false, false},
      {bkRetry, "&Retry", mrRetry, false, false},
      {bkIgnore, "&Ignore", mrIgnore, false, false},
      {bkAll, "&All", mrAll, false, false},
      {bkHelp, "&Help", mrNone, false, false},
  };
  for (const Case& c : cases) {
    auto* b = Make<TBitBtn>(10, 10, 90, 30);
    b->SetKind(c.kind);
    EXPECT_EQ(b->Caption(), c.caption);
    EXPECT_EQ(b->ModalResult(), c.result) << c.caption;
    EXPECT_EQ(b->Default(), c.isDefault) << c.caption;
    EXPECT_EQ(b->Cancel(), c.isCancel) << c.caption;
    EXPECT_FALSE(b->Glyph()->Empty());
    // Removed on each pass, so that no two default or cancel buttons are on the form together.
    delete b;
  }
}

TEST_F(ButtonTest, BitBtnDrawsItsGlyph) {
  // Both buttons have the same size and the same caption, so a difference in dark pixels can come
  // only from the glyph.
  auto* stock = Make<TBitBtn>(16, 20, 145, 41);
  stock->SetKind(bkClose);
  auto* plain = Make<TBitBtn>(16, 80, 145, 41);
  plain->SetCaption("&Close");
  Pump();
  // The glyph adds dark pixels to the face that the caption alone does not have.
  auto dark = [&](TControl* c) {
    const backend::Image img = PaintedPixels(c);
    return std::count_if(img.pixels.begin(), img.pixels.end(),
                         [](std::uint32_t p) { return p < 0x202020; });
  };
  // The margin of 20 pixels keeps a slight difference in how the captions are drawn from passing
  // as a glyph.
  EXPECT_GT(dark(stock), dark(plain) + 20);
}

}  // namespace
