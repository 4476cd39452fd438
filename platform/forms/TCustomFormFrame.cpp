// TCustomForm's frame, which the form draws itself: a 4-pixel 3D border, the caption bar with
// the caption text and a close box, and the mouse handling of that frame (moving by the
// caption, the close box).
#include "platform/forms/TCustomForm.h"
#include "platform/graphics/DrawText.h"

namespace {

bool HasFrame(TFormBorderStyle Style) {
  return Style != bsNone;
}

}  // namespace

TRect TCustomForm::ClientInsets() const {
  if (!HasFrame(FBorderStyle)) return {};
  return {kFrameWidth, kFrameWidth + kCaptionHeight, kFrameWidth, kFrameWidth};
}

TRect TCustomForm::CaptionRect() const {
  if (!HasFrame(FBorderStyle)) return {};
  return {kFrameWidth, kFrameWidth, FWidth - kFrameWidth, kFrameWidth + kCaptionHeight - 1};
}

TRect TCustomForm::CloseBoxRect() const {
  if (!HasFrame(FBorderStyle) || !FBorderIcons.Contains(biSystemMenu)) return {};
  TRect cap = CaptionRect();
  int top = cap.Top + (cap.Height() - kCloseBoxHeight) / 2;
  return Bounds(cap.Right - 2 - kCloseBoxWidth, top, kCloseBoxWidth, kCloseBoxHeight);
}

int TCustomForm::NonClientHitTest(TPoint P) const {
  if (!Bounds(0, 0, FWidth, FHeight).Contains(P)) return HTNOWHERE;
  TRect ins = ClientInsets();
  if (ClientRect().Offset(ins.Left, ins.Top).Contains(P)) return HTCLIENT;
  if (CloseBoxRect().Contains(P)) return HTCLOSE;
  if (CaptionRect().Contains(P)) return HTCAPTION;
  return HTBORDER;
}

void TCustomForm::PaintNonClient(TCanvas* Canvas) {
  if (!HasFrame(FBorderStyle)) return;
  TRect outer{0, 0, FWidth, FHeight};
  TRect ins = ClientInsets();
  // Frame background, then the raised edge on its outer two pixels.
  Canvas->Brush->SetColor(clBtnFace);
  Canvas->FillRect({0, 0, FWidth, ins.Top});
  Canvas->FillRect({0, FHeight - ins.Bottom, FWidth, FHeight});
  Canvas->FillRect({0, 0, ins.Left, FHeight});
  Canvas->FillRect({FWidth - ins.Right, 0, FWidth, FHeight});
  DrawEdge(Canvas, &outer, EDGE_RAISED, BF_RECT);
  // Caption bar.
  TRect cap = CaptionRect();
  Canvas->Brush->SetColor(FActive ? clActiveCaption : clInactiveCaption);
  Canvas->FillRect(cap);
  TRect box = CloseBoxRect();
  TRect text{cap.Left + 4, cap.Top, box.IsEmpty() ? cap.Right - 2 : box.Left - 2, cap.Bottom};
  Canvas->Font->Assign(Font());
  Canvas->Font->SetStyle(TFontStyles{fsBold});
  Canvas->Font->SetColor(FActive ? clCaptionText : clInactiveCaptionText);
  Canvas->Brush->SetStyle(bsClear);
  DrawText(Canvas, FText, -1, &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  Canvas->Brush->SetStyle(bsSolid);
  if (!box.IsEmpty()) DrawCloseBox(Canvas, FCaptionButtons.Down(HTCLOSE));
}

void TCustomForm::DrawCloseBox(TCanvas* Canvas, bool Pressed) {
  TRect box = CloseBoxRect();
  Canvas->Brush->SetColor(clBtnFace);
  Canvas->FillRect(box);
  TRect edge = box;
  DrawEdge(Canvas, &edge, Pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
  // The cross: two 2-pixel-wide diagonals, 8 x 7 pixels, one pixel lower right when pressed.
  int x0 = box.Left + 4 + (Pressed ? 1 : 0);
  int y0 = box.Top + 3 + (Pressed ? 1 : 0);
  TColor ink = IsEnabledInTree() ? clBtnText : clGrayText;
  for (int i = 0; i < 7; ++i) {
    Canvas->SetPixel(x0 + i, y0 + i, ink);
    Canvas->SetPixel(x0 + i + 1, y0 + i, ink);
    Canvas->SetPixel(x0 + 6 - i, y0 + i, ink);
    Canvas->SetPixel(x0 + 7 - i, y0 + i, ink);
  }
}

void TCustomForm::WMNCButtonDown(TMessage& Message) {
  TPoint screen = LParamToPoint(Message.LParam);
  CancelFrameTracking();
  if (!FActive) ActivateWindow(true);
  switch (Message.WParam) {
    case HTCAPTION:
      if (Surface() != nullptr) Surface()->BeginMoveDrag(screen);
      break;
    case HTCLOSE:
      PressCaptionButton(HTCLOSE);
      break;
    default:
      break;
  }
}

void TCustomForm::WMNCButtonUp(TMessage& Message) {
  if (FCaptionButtons.ReleasePart(static_cast<int>(Message.WParam)))
    Perform(WM_SYSCOMMAND, SC_CLOSE);
}

void TCustomForm::WMNCMouseMove(TMessage& Message) {
  FCaptionButtons.MovePart(static_cast<int>(Message.WParam));
}

// The form holds the mouse capture while a caption button is down, so that the release is seen
// wherever it happens, and a lost capture lets the button up.
void TCustomForm::PressCaptionButton(int Hit) {
  FCaptionButtons.PressPart(Hit);
  SetMouseCapture(true);
}

bool TCustomForm::TrackCaptionButton(TMessage& Message) {
  if (!FCaptionButtons.Pressed()) return false;
  if (Message.Msg < WM_MOUSEFIRST || Message.Msg > WM_MOUSELAST) return false;
  // Under the capture mouse messages carry client points; the frame is hit-tested in window
  // coordinates.
  const TRect ins = ClientInsets();
  const TPoint client = LParamToPoint(Message.LParam);
  const int hit = NonClientHitTest({client.x + ins.Left, client.y + ins.Top});
  switch (Message.Msg) {
    case WM_MOUSEMOVE:
      FCaptionButtons.MovePart(hit);
      break;
    case WM_LBUTTONUP: {
      const int part = FCaptionButtons.Part();
      const bool over = FCaptionButtons.ReleasePart(hit);
      SetMouseCapture(false);
      if (over && part == HTCLOSE) Perform(WM_SYSCOMMAND, SC_CLOSE);
      break;
    }
    default:
      break;
  }
  return true;
}

void TCustomForm::CancelFrameTracking() {
  FCaptionButtons.Cancel();
}
