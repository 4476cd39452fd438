/*
 * Builds and runs a modal question box on the stack and turns its outcome into one of the button
 * ids. MessageBox first asks the installed hook and opens a box only when there is none. RunBox
 * takes the button list from the type bits, measures the text, lets LayoutModalBox place the
 * parts, then sizes, centres and shows the form. The same button list is used again at the end to
 * check the modal result.
 */
#include "platform/stdctrls/MessageBox.h"

#include <algorithm>
#include <vector>

#include "platform/forms/Forms.h"
#include "platform/forms/ModalBoxLayout.h"
#include "platform/graphics/DrawText.h"
#include "platform/stdctrls/TButton.h"
#include "platform/stdctrls/TLabel.h"

namespace {

// The hook is constructed on the first call, so it can be installed even while other static
// objects are still being initialised.
TMessageBoxHook& Hook() {
  static TMessageBoxHook hook;
  return hook;
}

// The round icon of the box with its sign ("?" for a question, "!" for a warning, ...).
class TDialogIcon : public TGraphicControl {
 public:
  TDialogIcon(TComponent* Owner, UINT Icon) : TGraphicControl(Owner), FIcon(Icon) {
    SetBounds(0, 0, 32, 32);
  }

 protected:
  void Paint() override {
    TCanvas* c = Canvas();
    const bool stop = FIcon == MB_ICONHAND;
    const bool warn = FIcon == MB_ICONEXCLAMATION;
    c->Pen->SetColor(clBlack);
    // Icon values are numbers, not bit flags: 0x30 (warning) contains the bits of both 0x10 and
    // 0x20, so they are compared whole. Any other value gets the navy "i".
    c->Brush->SetColor(stop ? clRed : warn ? clYellow : FIcon == MB_ICONQUESTION ? clBlue : clNavy);
    if (warn) {
      const TPoint tri[] = {{16, 1}, {31, 29}, {1, 29}};
      c->Polygon(tri);
    } else {
      c->Ellipse(1, 1, 31, 31);
    }
    // The brush is cleared only after the shape is filled, so that the sign's text does not paint
    // a background box over it.
    c->Brush->SetStyle(bsClear);
    c->Font->SetName("Arial");
    c->Font->SetHeight(-20);
    c->Font->SetStyle({fsBold});
    c->Font->SetColor(warn ? clBlack : clWhite);
    const char* sign = stop ? "X" : warn ? "!" : FIcon == MB_ICONQUESTION ? "?" : "i";
    const TSize s = c->TextExtent(sign);
    // The sign sits 3 pixels lower in the triangle, whose upper part is too narrow for it.
    c->TextOut((32 - s.cx) / 2, (32 - s.cy) / 2 + (warn ? 3 : 0), sign);
  }

 private:
  UINT FIcon;
};

struct ButtonKind {
  const char* Caption;
  int Id;
};

// The order of each list matters: it is the order of the layout and tabbing, and the index that
// the MB_DEFBUTTON bits select. An unknown type gets OK alone, like MB_OK.
std::vector<ButtonKind> ButtonsOf(UINT Type) {
  switch (Type & MB_TYPEMASK) {
    case MB_OKCANCEL:
      return {{"OK", IDOK}, {"Cancel", IDCANCEL}};
    case MB_ABORTRETRYIGNORE:
      return {{"&Abort", IDABORT}, {"&Retry", IDRETRY}, {"&Ignore", IDIGNORE}};
    case MB_YESNOCANCEL:
      return {{"&Yes", IDYES}, {"&No", IDNO}, {"Cancel", IDCANCEL}};
    case MB_YESNO:
      return {{"&Yes", IDYES}, {"&No", IDNO}};
    case MB_RETRYCANCEL:
      return {{"&Retry", IDRETRY}, {"Cancel", IDCANCEL}};
    default:
      return {{"OK", IDOK}};
  }
}

// The answer of a box closed without a button.
int DismissAnswer(const std::vector<ButtonKind>& Buttons) {
  for (const ButtonKind& b : Buttons)
    if (b.Id == IDCANCEL) return IDCANCEL;
  for (const ButtonKind& b : Buttons)
    if (b.Id == IDNO) return IDNO;
  // Abort/Retry/Ignore has neither Cancel nor No, so it answers IDCANCEL although no button
  // carries that id.
  return Buttons.size() == 1 ? Buttons[0].Id : IDCANCEL;
}

// 12 pixels around and between the parts; the row of icon and text is as high without an icon
// as with one.
constexpr TModalBoxMetrics kBoxMetrics{.MinRowHeight = 32};

int RunBox(HWND Owner, const AnsiString& Text, const AnsiString& Caption, UINT Type) {
  const std::vector<ButtonKind> kinds = ButtonsOf(Type);
  TForm box(nullptr);
  box.SetBorderStyle(bsDialog);
  box.SetCaption(Caption);
  box.SetColor(clBtnFace);
  box.SetName("MessageBox");
  const UINT icon = Type & MB_ICONMASK;
  TDialogIcon* sign = icon != 0 ? new TDialogIcon(&box, icon) : nullptr;
  if (sign != nullptr) sign->SetParent(&box);
  auto* label = new TLabel(&box);
  label->SetParent(&box);
  // Without this an "&" in the message would be taken as an accelerator mark instead of being
  // shown.
  label->SetShowAccelChar(false);
  label->SetCaption(Text);
  // The label's size is read after its caption is set, because the layout is built around the
  // measured text.
  const TModalBoxLayout layout = LayoutModalBox({label->Width(), label->Height()}, sign != nullptr,
                                                static_cast<int>(kinds.size()), kBoxMetrics);
  if (sign != nullptr) sign->SetBoundsRect(layout.Icon);
  label->SetBounds(layout.Text.Left, layout.Text.Top, label->Width(), label->Height());
  // The layout gives the client area; the insets are added because SetBounds takes the outer size.
  const TRect ins = box.ClientInsets();
  box.SetBounds(0, 0, layout.Client.cx + ins.Left + ins.Right,
                layout.Client.cy + ins.Top + ins.Bottom);
  // Centred over the owner's form, else on the screen.
  auto* owner = dynamic_cast<TWinControl*>(FindControl(Owner));
  // The handle may belong to a control inside a form, so the outermost parent is used for
  // centring.
  if (owner != nullptr) owner = owner->RootParent();
  const TRect area =
      owner != nullptr ? owner->BoundsRect() : TRect(0, 0, Screen->Width(), Screen->Height());
  box.SetBounds(area.Left + (area.Width() - box.Width()) / 2,
                area.Top + (area.Height() - box.Height()) / 2, box.Width(), box.Height());
  // The index is capped at the last button: MB_DEFBUTTON3 gives 2, which in a Yes/No box becomes
  // 1, the No button.
  const int defaultIndex =
      std::min(static_cast<int>(kinds.size()) - 1, static_cast<int>((Type & MB_DEFMASK) >> 8));
  TButton* focus = nullptr;
  for (size_t i = 0; i < kinds.size(); ++i) {
    auto* b = new TButton(&box);
    b->SetParent(&box);
    b->SetBoundsRect(layout.Buttons[i]);
    b->SetCaption(kinds[i].Caption);
    b->SetModalResult(kinds[i].Id);
    b->SetDefault(static_cast<int>(i) == defaultIndex);
    // A lone OK is also the cancel button, as nothing else in the box could be.
    b->SetCancel(kinds[i].Id == IDCANCEL || (kinds.size() == 1));
    b->SetTabOrder(static_cast<int>(i));
    if (static_cast<int>(i) == defaultIndex) focus = b;
  }
  // Focus waits until the box is shown, since a control in a hidden window cannot take it.
  box.OnShow = [focus](TObject*) {
    if (focus != nullptr && focus->CanFocus()) focus->SetFocus();
  };
  const int result = box.ShowModal();
  // A result that matches no button is translated: IDCANCEL from a Yes/No box becomes IDNO.
  for (const ButtonKind& b : kinds)
    if (b.Id == result) return result;
  return DismissAnswer(kinds);
}

}  // namespace

// Returning the old hook lets a caller put it back afterwards, so that hooks can be nested.
TMessageBoxHook SetMessageBoxHook(TMessageBoxHook NewHook) {
  TMessageBoxHook old = std::move(Hook());
  Hook() = std::move(NewHook);
  return old;
}

int MessageBox(HWND hWnd, const AnsiString& Text, const AnsiString& Caption, UINT Type) {
  // The hook's answer is passed on unchecked, even if the type has no such button; the hook is not
  // told the owner window.
  if (Hook()) return Hook()(Text, Caption, Type);
  return RunBox(hWnd, Text, Caption, Type);
}

HWND GetActiveWindow() {
  TWinControl* active = GetActiveTopLevel();
  return active != nullptr ? active->Handle() : nullptr;
}
