// The library's error box: a small modal form with the message and an OK button, drawn by
// itself (the stock buttons live in a room above this one). Enter, Escape, Space, a click on
// OK and the close box all dismiss it.
#include <algorithm>
#include "platform/forms/TApplication.h"

#include "platform/graphics/DrawText.h"
#include "platform/graphics/TBitmap.h"

namespace {

class TErrorBox : public TForm {
 public:
  TErrorBox(const AnsiString& Title, const AnsiString& Message)
      : TForm(nullptr), FMessage(Message) {
    SetCaption(Title);
    SetPosition(poScreenCenter);
    SetBorderIcons({biSystemMenu});
    // Size the box to the message: at most 420 pixels of text per line.
    TBitmap scratch(1, 1);
    TCanvas* c = scratch.Canvas();
    c->Font->Assign(Font());
    TRect r{0, 0, 420, 0};
    DrawText(c, FMessage, -1, &r, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    int textW = std::max(r.Width(), 160), textH = std::max(r.Height(), 13);
    // Text 16 pixels from the top, then 12, the 23-pixel button and 12 more.
    SetClientSize({textW + 32, textH + 63});
    SetKeyPreview(true);
    OnKeyDown = [this](TObject*, Word& Key, TShiftState) {
      if (Key == VK_RETURN || Key == VK_ESCAPE || Key == VK_SPACE) SetModalResult(mrOk);
    };
    OnMouseUp = [this](TObject*, TMouseButton, TShiftState, int X, int Y) {
      if (OkRect().Contains({X, Y})) SetModalResult(mrOk);
    };
    OnPaint = [this](TObject*) { PaintBox(); };
  }

 private:
  TRect OkRect() const {
    int w = 75, h = 23;
    return Bounds((ClientWidth() - w) / 2, ClientHeight() - h - 12, w, h);
  }
  void PaintBox() {
    TCanvas* c = Canvas();
    TRect text{16, 16, ClientWidth() - 16, ClientHeight() - 47};
    c->Brush->SetStyle(bsClear);
    DrawText(c, FMessage, -1, &text, DT_WORDBREAK | DT_NOPREFIX);
    TRect ok = OkRect();
    c->Brush->SetStyle(bsSolid);
    c->Brush->SetColor(clBtnFace);
    c->FillRect(ok);
    TRect edge = ok;
    DrawEdge(c, &edge, EDGE_RAISED, BF_RECT);
    c->Brush->SetStyle(bsClear);
    DrawText(c, "OK", -1, &ok, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  }
  AnsiString FMessage;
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
