// Forms: moving and sizing the form by the program itself. A size drag by a border goes to the
// window manager where one takes it; otherwise, and for the system menu's Move and Size, the
// form follows the pointer or the arrow keys while it holds the mouse capture. Enter or a
// click ends the tracking where it is, Escape puts the form back where it was.
#include "platform/controls/Cursors.h"
#include "platform/forms/TCustomForm.h"

namespace {

constexpr int kKeyStep = 8;  // pixels an arrow key moves the form or an edge

// The hit code of the edges taken: H and V are -1 (left, top), 0 (none) or 1 (right, bottom).
int HitOfSides(int H, int V) {
  static constexpr int kHits[3][3] = {{HTTOPLEFT, HTTOP, HTTOPRIGHT},
                                      {HTLEFT, HTBORDER, HTRIGHT},
                                      {HTBOTTOMLEFT, HTBOTTOM, HTBOTTOMRIGHT}};
  return kHits[V + 1][H + 1];
}

int HorizontalSide(int Hit) {
  if (Hit == HTLEFT || Hit == HTTOPLEFT || Hit == HTBOTTOMLEFT) return -1;
  if (Hit == HTRIGHT || Hit == HTTOPRIGHT || Hit == HTBOTTOMRIGHT) return 1;
  return 0;
}

int VerticalSide(int Hit) {
  if (Hit == HTTOP || Hit == HTTOPLEFT || Hit == HTTOPRIGHT) return -1;
  if (Hit == HTBOTTOM || Hit == HTBOTTOMLEFT || Hit == HTBOTTOMRIGHT) return 1;
  return 0;
}

backend::WindowEdge EdgeOfHit(int Hit) {
  using backend::WindowEdge;
  switch (Hit) {
    case HTTOPLEFT:
      return WindowEdge::TopLeft;
    case HTTOP:
      return WindowEdge::Top;
    case HTTOPRIGHT:
      return WindowEdge::TopRight;
    case HTRIGHT:
      return WindowEdge::Right;
    case HTBOTTOMRIGHT:
      return WindowEdge::BottomRight;
    case HTBOTTOM:
      return WindowEdge::Bottom;
    case HTBOTTOMLEFT:
      return WindowEdge::BottomLeft;
    default:
      return WindowEdge::Left;
  }
}

}  // namespace

void TCustomForm::BeginSizeDrag(int Hit, TPoint ScreenPos) {
  if (Surface() == nullptr) return;
  if (Surface()->BeginSizeDrag(EdgeOfHit(Hit), ScreenPos)) return;  // the manager sizes it
  BeginFrameTracking(Hit, ScreenPos, false);
}

void TCustomForm::BeginFrameTracking(int Hit, TPoint ScreenPos, bool Keyboard) {
  EndFrameTracking(false);
  FTracking = TFrameTracking{Hit, Keyboard, ScreenPos, BoundsRect(), {0, 0}};
  SetMouseCapture(true);
  if (Keyboard && Surface() != nullptr && GetScreenCursor() == crDefault) {
    FFrameCursor = crSizeAll;
    backend::CurrentBackend().SetCursor(Surface()->Window(), GetCursorHandle(crSizeAll));
  }
}

void TCustomForm::EndFrameTracking(bool Cancel) {
  if (FTracking.Hit == HTNOWHERE) return;
  const TRect start = FTracking.StartBounds;
  FTracking = {};
  if (MouseCapture()) SetMouseCapture(false);
  if (Cancel) SetBounds(start.Left, start.Top, start.Width(), start.Height());
  ShowFrameCursor(HTNOWHERE);
}

// The form where the tracking has taken it, DX and DY from where it started.
void TCustomForm::TrackTo(int DX, int DY) {
  const TRect& start = FTracking.StartBounds;
  const int hit = FTracking.Hit;
  if (hit == HTCAPTION) return SetBounds(start.Left + DX, start.Top + DY, FWidth, FHeight);
  if (!IsSizingHit(hit)) return;  // keyboard sizing before an arrow chose an edge
  const TRect want = SizedBounds(start, hit, DX, DY, Frame().MinTrackSize());
  SetBounds(want.Left, want.Top, want.Width(), want.Height());
  // Constraints or OnCanResize may have kept another size: the edges the drag did not take stay
  // where they are.
  const int left = HorizontalSide(hit) < 0 ? want.Right - FWidth : want.Left;
  const int top = VerticalSide(hit) < 0 ? want.Bottom - FHeight : want.Top;
  if (left != FLeft || top != FTop) SetBounds(left, top, FWidth, FHeight);
}

bool TCustomForm::TrackFrame(TMessage& Message) {
  if (FTracking.Hit == HTNOWHERE) return false;
  switch (Message.Msg) {
    case WM_MOUSEMOVE:
      if (!FTracking.Keyboard) {
        // Under the capture mouse messages carry client points.
        const TPoint p = ClientToScreen(LParamToPoint(Message.LParam));
        TrackTo(p.x - FTracking.Start.x, p.y - FTracking.Start.y);
      }
      return true;
    case WM_LBUTTONUP:
      if (!FTracking.Keyboard) EndFrameTracking(false);
      return true;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
      if (FTracking.Keyboard) EndFrameTracking(false);
      return true;
    case CM_DIALOGKEY:  // the arrows, Enter and Escape come this way first
      Message.Result = 1;
      [[fallthrough]];
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: {
      Word key = static_cast<Word>(Message.WParam);
      TrackFrameKey(key);
      return true;
    }
    default:
      return (Message.Msg >= WM_MOUSEFIRST && Message.Msg <= WM_MOUSELAST) ||
             (Message.Msg >= WM_KEYFIRST && Message.Msg <= WM_KEYLAST);
  }
}

// Keys while the form is tracked (the focused control gets none of them): the arrows move the
// form or, when sizing, take the edge they point at and move it; Enter ends, Escape cancels.
void TCustomForm::TrackFrameKey(Word& Key) {
  int dx = 0, dy = 0;
  switch (Key) {
    case VK_RETURN:
      EndFrameTracking(false);
      break;
    case VK_ESCAPE:
      EndFrameTracking(true);
      break;
    case VK_LEFT:
      dx = -kKeyStep;
      break;
    case VK_RIGHT:
      dx = kKeyStep;
      break;
    case VK_UP:
      dy = -kKeyStep;
      break;
    case VK_DOWN:
      dy = kKeyStep;
      break;
    default:
      break;
  }
  Key = 0;
  if (!FTracking.Keyboard || (dx == 0 && dy == 0)) return;
  if (FTracking.Hit != HTCAPTION) {
    // Sizing: an arrow along an axis that has no edge yet takes the edge it points at.
    int h = HorizontalSide(FTracking.Hit), v = VerticalSide(FTracking.Hit);
    if (dx != 0 && h == 0) h = dx < 0 ? -1 : 1;
    if (dy != 0 && v == 0) v = dy < 0 ? -1 : 1;
    FTracking.Hit = HitOfSides(h, v);
  }
  FTracking.Keyed.x += dx;
  FTracking.Keyed.y += dy;
  TrackTo(FTracking.Keyed.x, FTracking.Keyed.y);
}
