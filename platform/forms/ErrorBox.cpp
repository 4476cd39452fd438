// The library's error box: a small modal form with the message and an OK button, drawn by
// itself (the stock buttons live in a room above this one). Enter, Escape, Space, a click on
// OK and the close box all dismiss it.
#include "platform/forms/ModalBoxLayout.h"
#include "platform/forms/TApplication.h"
#include "platform/graphics/DrawText.h"
#include "platform/graphics/TBitmap.h"

namespace {

// 16 pixels beside and above the message, 12 above and below the button; at most 420 pixels of
// text per line.
constexpr int kMaxTextWidth = 420;
constexpr TModalBoxMetrics kBoxMetrics{.Side = 16, .Top = 16, .MinText = {160, 13}};

class TErrorBox : public TForm {
 public:
  TErrorBox(const AnsiString& Title, const AnsiString& Message)
      : TForm(nullptr), FMessage(Message) {
    SetCaption(Title);
    SetPosition(poScreenCenter);
    SetBorderIcons({biSystemMenu});
    TBitmap scratch(1, 1);
    TCanvas* c = scratch.Canvas();
    c->Font->Assign(Font());
    TRect r{0, 0, kMaxTextWidth, 0};
    DrawText(c, FMessage, -1, &r, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    FLayout = LayoutModalBox({r.Width(), r.Height()}, false, 1, kBoxMetrics);
    SetClientSize(FLayout.Client);
    SetKeyPreview(true);
    OnKeyDown = [this](TObject*, Word& Key, TShiftState) {
      if (Key == VK_RETURN || Key == VK_ESCAPE || Key == VK_SPACE) SetModalResult(mrOk);
    };
    OnMouseUp = [this](TObject*, TMouseButton, TShiftState, int X, int Y) {
      if (FLayout.Buttons[0].Contains({X, Y})) SetModalResult(mrOk);
    };
    OnPaint = [this](TObject*) { PaintBox(); };
  }

 private:
  void PaintBox() {
    TCanvas* c = Canvas();
    TRect text = FLayout.Text;
    c->Brush->SetStyle(bsClear);
    DrawText(c, FMessage, -1, &text, DT_WORDBREAK | DT_NOPREFIX);
    TRect ok = FLayout.Buttons[0];
    c->Brush->SetStyle(bsSolid);
    c->Brush->SetColor(clBtnFace);
    c->FillRect(ok);
    TRect edge = ok;
    DrawEdge(c, &edge, EDGE_RAISED, BF_RECT);
    c->Brush->SetStyle(bsClear);
    DrawText(c, "OK", -1, &ok, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  }
  AnsiString FMessage;
  TModalBoxLayout FLayout;
};

}  // namespace

void TApplication::ShowErrorBox(const AnsiString& Message) {
  FInErrorBox = true;
  try {
    TErrorBox box(FTitle.empty() ? AnsiString("Error") : FTitle, Message);
    box.ShowModal();
  } catch (...) {  // the box itself failed: standard error has the message already
  }
  FInErrorBox = false;
}
