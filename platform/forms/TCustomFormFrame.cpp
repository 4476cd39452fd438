// TCustomForm's frame, which the form draws itself (FormFrame.h lays it out): the border, the
// caption bar with the icon, the caption text and the caption buttons, and the mouse handling
// of that frame (moving by the caption, the buttons, the double click on the caption).
#include "platform/controls/Cursors.h"
#include "platform/forms/AppIcon.h"
#include "platform/forms/TCustomForm.h"
#include "platform/graphics/DrawText.h"

namespace {

unsigned GlyphOf(int Hit, bool Maximized) {
  switch (Hit) {
    case HTMINBUTTON:
      return DFCS_CAPTIONMIN;
    case HTMAXBUTTON:
      return Maximized ? DFCS_CAPTIONRESTORE : DFCS_CAPTIONMAX;
    case HTHELP:
      return DFCS_CAPTIONHELP;
    default:
      return DFCS_CAPTIONCLOSE;
  }
}

// The colour a pixel of alpha Alpha (0..255) and colour Over (0x00RRGGBB) gives on Under.
std::uint32_t Blend(std::uint32_t Over, std::uint32_t Under, std::uint32_t Alpha) {
  std::uint32_t out = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    const std::uint32_t o = (Over >> shift) & 0xFF, u = (Under >> shift) & 0xFF;
    out |= ((o * Alpha + u * (255 - Alpha) + 127) / 255) << shift;
  }
  return out;
}

}  // namespace

TFormFrame TCustomForm::Frame() const {
  return LayoutFormFrame(FBorderStyle, FBorderIcons, FWindowState, FWidth, FHeight);
}

TRect TCustomForm::ClientInsets() const {
  return Frame().Insets();
}

TRect TCustomForm::CaptionRect() const {
  return Frame().Caption;
}

TRect TCustomForm::CloseBoxRect() const {
  return Frame().CloseBox;
}

int TCustomForm::NonClientHitTest(TPoint P) const {
  return Frame().HitTest(P);
}

void TCustomForm::PaintNonClient(TCanvas* Canvas) {
  const TFormFrame f = Frame();
  if (f.Border == 0 && f.CaptionHeight == 0) return;
  TRect outer{0, 0, FWidth, FHeight};
  const TRect ins = f.Insets();
  // Frame background, then the raised edge on its outer two pixels.
  Canvas->Brush->SetColor(clBtnFace);
  Canvas->FillRect({0, 0, FWidth, ins.Top});
  Canvas->FillRect({0, FHeight - ins.Bottom, FWidth, FHeight});
  Canvas->FillRect({0, 0, ins.Left, FHeight});
  Canvas->FillRect({FWidth - ins.Right, 0, FWidth, FHeight});
  DrawEdge(Canvas, &outer, EDGE_RAISED, BF_RECT);
  if (f.CaptionHeight == 0) return;
  // Caption bar.
  const TColor bar = FActive ? clActiveCaption : clInactiveCaption;
  Canvas->Brush->SetColor(bar);
  Canvas->FillRect(f.Caption);
  if (!f.Icon.IsEmpty()) DrawCaptionIcon(Canvas, f.Icon);
  TRect text = f.TextRect();
  Canvas->Font->Assign(Font());
  Canvas->Font->SetStyle(TFontStyles{fsBold});
  Canvas->Font->SetColor(FActive ? clCaptionText : clInactiveCaptionText);
  Canvas->Brush->SetStyle(bsClear);
  DrawText(Canvas, FText, -1, &text,
           DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
  Canvas->Brush->SetStyle(bsSolid);
  for (int hit : {HTMINBUTTON, HTMAXBUTTON, HTCLOSE, HTHELP}) {
    TRect box = f.ButtonRect(hit);
    if (box.IsEmpty()) continue;
    unsigned state = GlyphOf(hit, f.Maximized);
    if (FCaptionButtons.Down(hit)) state |= DFCS_PUSHED;
    if (!f.ButtonEnabled(hit) || !IsEnabledInTree()) state |= DFCS_INACTIVE;
    DrawFrameControl(Canvas, &box, DFC_CAPTION, state);
  }
}

void TCustomForm::DrawCaptionIcon(TCanvas* Canvas, const TRect& Where) {
  const backend::Image& icon = ApplicationIcon(Where.Width());
  const std::uint32_t under = ColorToPixel(FActive ? clActiveCaption : clInactiveCaption);
  for (int y = 0; y < icon.height; ++y) {
    for (int x = 0; x < icon.width; ++x) {
      const std::uint32_t p = icon.At(x, y), alpha = p >> 24;
      if (alpha == 0) continue;
      Canvas->SetPixel(Where.Left + x, Where.Top + y,
                       PixelToColor(Blend(p & 0xFFFFFF, under, alpha)));
    }
  }
}

// --- input ------------------------------------------------------------------------------------

void TCustomForm::WMNCButtonDown(TMessage& Message) {
  const TPoint screen = LParamToPoint(Message.LParam);
  const int hit = static_cast<int>(Message.WParam);
  CancelFrameTracking();
  if (!FActive) ActivateWindow(true);
  const TFormFrame f = Frame();
  if (f.Sizeable && IsSizingHit(hit)) return BeginSizeDrag(hit, screen);
  switch (hit) {
    case HTCAPTION:
      // A maximised form stays where it is.
      if (Surface() != nullptr && FWindowState == wsNormal) Surface()->BeginMoveDrag(screen);
      break;
    case HTSYSMENU:
      ShowSystemMenuFromIcon(screen);
      break;
    case HTMINBUTTON:
    case HTMAXBUTTON:
    case HTCLOSE:
    case HTHELP:
      if (f.ButtonEnabled(hit)) PressCaptionButton(hit);
      break;
    default:
      break;
  }
}

void TCustomForm::WMNCButtonDblClk(TMessage& Message) {
  if (Message.WParam != HTCAPTION) return WMNCButtonDown(Message);
  CancelFrameTracking();
  if (!Frame().MaxEnabled) return;
  Perform(WM_SYSCOMMAND, FWindowState == wsMaximized ? SC_RESTORE : SC_MAXIMIZE);
}

void TCustomForm::WMNCButtonUp(TMessage& Message) {
  const int part = FCaptionButtons.Part();
  if (FCaptionButtons.ReleasePart(static_cast<int>(Message.WParam))) CaptionButtonClicked(part);
}

void TCustomForm::WMNCMouseMove(TMessage& Message) {
  FCaptionButtons.MovePart(static_cast<int>(Message.WParam));
  ShowFrameCursor(static_cast<int>(Message.WParam));
}

// A right click on the caption (its icon and buttons too) opens the system menu at the pointer.
void TCustomForm::WMNCRButtonUp(TMessage& Message) {
  const int hit = static_cast<int>(Message.WParam);
  if (hit == HTCAPTION || hit == HTSYSMENU || Frame().ButtonRect(hit).Width() > 0)
    ShowSystemMenu(LParamToPoint(Message.LParam));
}

// Over a border that can be dragged the pointer shows which way it sizes the form; elsewhere
// the controls' cursors hold again.
void TCustomForm::ShowFrameCursor(int Hit) {
  const TCursor cursor = Frame().Sizeable ? SizingCursor(Hit) : crDefault;
  if (cursor == FFrameCursor) return;
  FFrameCursor = cursor;
  if (cursor == crDefault || GetScreenCursor() != crDefault || Surface() == nullptr) {
    UpdateCursorFor(GetMouseControl());
    return;
  }
  backend::CurrentBackend().SetCursor(Surface()->Window(), GetCursorHandle(cursor));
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
      if (over) CaptionButtonClicked(part);
      break;
    }
    default:
      break;
  }
  return true;
}

void TCustomForm::CaptionButtonClicked(int Hit) {
  switch (Hit) {
    case HTMINBUTTON:
      Perform(WM_SYSCOMMAND, SC_MINIMIZE);
      break;
    case HTMAXBUTTON:
      Perform(WM_SYSCOMMAND, FWindowState == wsMaximized ? SC_RESTORE : SC_MAXIMIZE);
      break;
    case HTCLOSE:
      Perform(WM_SYSCOMMAND, SC_CLOSE);
      break;
    case HTHELP:
      Perform(WM_SYSCOMMAND, SC_CONTEXTHELP);
      break;
    default:
      break;
  }
}

void TCustomForm::CancelFrameTracking() {
  FCaptionButtons.Cancel();
  EndFrameTracking(false);
}
