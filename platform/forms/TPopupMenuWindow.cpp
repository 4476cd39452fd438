/*
 * Shows a menu's items in a borderless window and runs a message loop of its own until one is
 * chosen or the menu is dismissed. Run places the window, takes the mouse capture and pumps
 * messages; mouse and key handlers move the highlight FHot or end in CloseMenu, which sets the
 * flag the loop watches. MenuSize, ItemRect and the painting walk the same list with the same row
 * heights, so what is drawn is what the mouse hits.
 */
#include "platform/forms/TPopupMenuWindow.h"

#include <algorithm>

#include "platform/controls/MessageLoop.h"
#include "platform/controls/Messages.h"
#include "platform/forms/TApplication.h"
#include "platform/forms/TScreen.h"
#include "platform/graphics/DrawText.h"

namespace {

constexpr int kTextLeft = 18;     // room for a check mark
constexpr int kTextRight = 18;    // room for a sub-menu arrow
constexpr int kShortcutGap = 16;  // between an item's text and its shortcut

// An item's caption split at its first tab: the text, and the shortcut drawn at the right.
struct TItemText {
  AnsiString Text;
  AnsiString Shortcut;
};

// A caption "&Close\tAlt+F4" gives "&Close" and "Alt+F4"; one without a tab has an empty shortcut.
TItemText SplitCaption(const AnsiString& Caption) {
  const auto tab = Caption.find('\t');
  if (tab == AnsiString::npos) return {Caption, {}};
  return {Caption.substr(0, tab), Caption.substr(tab + 1)};
}

int TextWidth(TCanvas* Canvas, const AnsiString& Text, unsigned Format) {
  if (Text.empty()) return 0;
  TRect r;
  DrawText(Canvas, Text, -1, &r, DT_CALCRECT | DT_SINGLELINE | Format);
  return r.Width();
}

bool IsKeyMessage(UINT m) {
  return m == WM_KEYDOWN || m == WM_KEYUP || m == WM_CHAR || m == WM_SYSKEYDOWN ||
         m == WM_SYSKEYUP || m == WM_SYSCHAR;
}

}  // namespace

TPopupMenuWindow::TPopupMenuWindow(TMenuItem* Items) : TCustomForm(nullptr), FItems(Items) {
  // The menu holds the capture itself for as long as it is open; a release must not drop it.
  FControlStyle >> csCaptureMouse >> csClickEvents;
  SetBorderStyle(bsNone);
  SetColor(clMenu);
  SetParentFont(false);
  const TSize size = MenuSize();
  SetBounds(0, 0, size.cx, size.cy);
}

// MenuSize adds this same frame twice to each dimension; the two must change together or the rows
// no longer fit the client area.
TRect TPopupMenuWindow::ClientInsets() const {
  return {kFrame, kFrame, kFrame, kFrame};
}

TSize TPopupMenuWindow::MenuSize() {
  TCanvas measure;
  measure.Font->Assign(Font());
  int width = 60;
  int height = 0;
  for (int i = 0; i < FItems->Count(); ++i) {
    TMenuItem* item = FItems->Items(i);
    if (!item->Visible()) continue;
    if (item->IsLine()) {
      height += kLineHeight;
      continue;
    }
    const TItemText text = SplitCaption(item->Caption());
    int w = TextWidth(&measure, text.Text, 0);
    // DT_NOPREFIX measures the shortcut as it is painted, with "&" as an ordinary character. A
    // text of 50 and a shortcut of 40 need 50 + 16 + 40 = 106, so the row is 18 + 106 + 18 = 142
    // wide before the frame.
    if (!text.Shortcut.empty()) w += kShortcutGap + TextWidth(&measure, text.Shortcut, DT_NOPREFIX);
    width = std::max(width, kTextLeft + w + kTextRight);
    height += kItemHeight;
  }
  return {width + 2 * kFrame, std::max(height, 4) + 2 * kFrame};
}

// A hidden item or an index out of range gets an empty rectangle, which ItemAt cannot hit and
// PaintWindow skips.
TRect TPopupMenuWindow::ItemRect(int Index) {
  int top = 0;
  for (int i = 0; i < FItems->Count(); ++i) {
    TMenuItem* item = FItems->Items(i);
    if (!item->Visible()) {
      if (i == Index) return {};
      continue;
    }
    const int h = item->IsLine() ? kLineHeight : kItemHeight;
    if (i == Index) return {0, top, ClientWidth(), top + h};
    top += h;
  }
  return {};
}

int TPopupMenuWindow::ItemAt(TPoint P) {
  if (!ClientRect().Contains(P)) return -1;
  for (int i = 0; i < FItems->Count(); ++i)
    if (ItemRect(i).Contains(P)) return i;
  return -1;
}

// Disabled items count as selectable: they can be highlighted, and Choose is what refuses them.
bool TPopupMenuWindow::Selectable(int Index) const {
  if (Index < 0 || Index >= FItems->Count()) return false;
  TMenuItem* item = FItems->Items(Index);
  return item->Visible() && !item->IsLine();
}

void TPopupMenuWindow::SetHot(int Index) {
  if (Index == FHot) return;
  FHot = Index;
  Invalidate();
}

void TPopupMenuWindow::MoveHot(int Delta) {
  const int n = FItems->Count();
  if (n == 0) return;
  int i = FHot;
  for (int step = 0; step < n; ++step) {
    // With no highlight the walk starts at the end it comes from. Adding n before the remainder
    // wraps both ways: of 7 items, 6 and +1 give 0, and 0 and -1 give 6. The loop stops after n
    // steps, so a menu of nothing but lines ends it too.
    i = i < 0 ? (Delta > 0 ? 0 : n - 1) : (i + Delta + n) % n;
    if (Selectable(i)) return SetHot(i);
  }
}

void TPopupMenuWindow::Choose(int Index) {
  if (!Selectable(Index)) return;
  TMenuItem* item = FItems->Items(Index);
  if (!item->Enabled()) return;  // a disabled item keeps the menu open
  CloseMenu(item);
}

void TPopupMenuWindow::CloseMenu(TMenuItem* Chosen) {
  // The first close wins: a later dismissal, such as one from the capture being released, cannot
  // wipe out the chosen item.
  if (FClosed) return;
  FClosed = true;
  FChosen = Chosen;
}

// --- the menu's loop ------------------------------------------------------------------------

void TPopupMenuWindow::PumpOnce() {
  TMsg msg;
  if (!PeekMessage(msg, nullptr, 0, 0, PM_REMOVE)) {
    // Pending paints go out before the wait, so a moved highlight shows while the menu is idle.
    UpdatePendingPaints();
    // Nothing can ever arrive (an idle headless run): the menu goes as if dismissed.
    if (!PeekMessage(msg, nullptr, 0, 0, PM_NOREMOVE) && !WaitMessage()) CloseMenu(nullptr);
    return;
  }
  if (msg.message == WM_QUIT) {
    // Posted again because this loop has taken it off the queue and the loop outside needs it to
    // end as well.
    PostQuitMessage(static_cast<int>(msg.wParam));
    CloseMenu(nullptr);
    return;
  }
  // Keys go to the menu whichever window they were addressed to, so the focused control behind it
  // gets none.
  if (IsKeyMessage(msg.message)) {
    Perform(msg.message, msg.wParam, msg.lParam);
    return;
  }
  DispatchMessage(msg);
}

TMenuItem* TPopupMenuWindow::Run(int X, int Y) {
  const TSize size = MenuSize();
  const int sw = Screen->Width(), sh = Screen->Height();
  // On a screen 1920 wide, a menu 200 wide asked for at 1800 opens at 1720. The inner max keeps
  // the clamp's limits in order when the menu is wider than the screen.
  int x = std::clamp(X, 0, std::max(0, sw - size.cx));
  // A menu that would pass the bottom opens upwards from Y instead: at 1000 with height 150 on a
  // screen 1080 high, its top is at 850.
  int y = Y + size.cy > sh ? std::max(0, Y - size.cy) : Y;
  SetBounds(x, y, size.cx, size.cy);
  TWinControl* previous = GetActiveTopLevel();
  // The handle is kept, not only the pointer, because code run by the loop may free that form; it
  // is looked up again afterwards.
  HWND previousHandle = previous != nullptr ? previous->Handle() : nullptr;
  Show();
  SetMouseCapture(true);
  while (!FClosed) {
    if (Application != nullptr && Application->Terminated()) break;
    try {
      PumpOnce();
    } catch (...) {
      // A reported exception leaves the menu open and the loop running; without an Application it
      // passes on to Popup.
      if (Application != nullptr)
        Application->HandleException(this);
      else
        throw;
    }
  }
  if (MouseCapture()) SetMouseCapture(false);
  Hide();
  // The form that had the activation keeps it; one that lost it meanwhile gets it back.
  if (auto* form = dynamic_cast<TCustomForm*>(FindControl(previousHandle)))
    if (form->Visible() && form->CanFocus() && !form->Active()) form->SetFocus();
  return FChosen;
}

// --- input ----------------------------------------------------------------------------------

void TPopupMenuWindow::Dispatch(TMessage& Message) {
  switch (Message.Msg) {
    case WM_CANCELMODE:
    case WM_CAPTURECHANGED:
      // The capture went elsewhere: the menu cannot follow the mouse any more.
      if (!MouseCapture()) CloseMenu(nullptr);
      break;
    case WM_GETDLGCODE:
      Message.Result = DLGC_WANTALLKEYS | DLGC_WANTARROWS | DLGC_WANTCHARS | DLGC_WANTTAB;
      return;
    case WM_SYSCHAR:  // Alt+letter picks an item as the letter alone does
      // Changed in place, so the dispatch below treats it as a plain character.
      Message.Msg = WM_CHAR;
      break;
    default:
      break;
  }
  TCustomForm::Dispatch(Message);
}

void TPopupMenuWindow::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  // A press outside the menu dismisses it.
  if (!ClientRect().Contains({X, Y})) {
    const TRect ins = ClientInsets();
    // X and Y are client points, so the insets turn them into window points. A press on the frame
    // is therefore inside the menu: it only clears the highlight.
    if (!TRect(0, 0, Width(), Height()).Contains({X + ins.Left, Y + ins.Top})) {
      // TCustomForm::ShowSystemMenuFromIcon reads this place and time to tell whether the press
      // makes a double click with the one that opened the menu.
      FDismissPress = TMenuDismissPress{ClientToScreen({X, Y}), backend::CurrentBackend().NowMs()};
      CloseMenu(nullptr);
      return;
    }
  }
  SetHot(Selectable(ItemAt({X, Y})) ? ItemAt({X, Y}) : -1);
  TCustomForm::MouseDown(Button, Shift, X, Y);
}

void TPopupMenuWindow::MouseMove(TShiftState Shift, int X, int Y) {
  const int i = ItemAt({X, Y});
  // Over a line or off the items the highlight stays where it was.
  if (Selectable(i)) SetHot(i);
  TCustomForm::MouseMove(Shift, X, Y);
}

void TPopupMenuWindow::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  const int i = ItemAt({X, Y});
  // A release is enough to choose, with no press on the item needed; a release elsewhere leaves
  // the menu open.
  if (Selectable(i)) Choose(i);
  TCustomForm::MouseUp(Button, Shift, X, Y);
}

void TPopupMenuWindow::KeyDown(Word& Key, TShiftState Shift) {
  // The Alt key closes the menu when it is let go with no other key in between: held down, it
  // is the start of an Alt+letter.
  FAltAlone = Key == VK_MENU;
  switch (Key) {
    case VK_UP:
      MoveHot(-1);
      break;
    case VK_DOWN:
      MoveHot(1);
      break;
    case VK_HOME:
      // Clearing the highlight makes MoveHot start at the first item; for End, a step of -1 starts
      // at the last.
      FHot = -1;
      MoveHot(1);
      break;
    case VK_END:
      FHot = -1;
      MoveHot(-1);
      break;
    case VK_RETURN:
    case VK_SPACE:
      Choose(FHot);
      break;
    case VK_ESCAPE:
    case VK_LEFT:
      CloseMenu(nullptr);
      break;
    default:
      break;
  }
  // Cleared for unused keys too, so none is handled further while the menu is open.
  Key = 0;
  (void)Shift;
}

void TPopupMenuWindow::KeyUp(Word& Key, TShiftState) {
  if (Key == VK_MENU && FAltAlone) CloseMenu(nullptr);
  FAltAlone = false;
  Key = 0;
}

void TPopupMenuWindow::KeyPress(char& Key) {
  for (int i = 0; i < FItems->Count(); ++i) {
    // The first match ends the search even if it is disabled: it is then highlighted, the menu
    // stays open, and a later item with the same letter is not reached.
    if (Selectable(i) && IsAccel(static_cast<unsigned char>(Key), FItems->Items(i)->Caption())) {
      SetHot(i);
      Choose(i);
      break;
    }
  }
  Key = 0;
}

// --- painting -------------------------------------------------------------------------------

void TPopupMenuWindow::PaintNonClient(TCanvas* Canvas) {
  TRect r(0, 0, Width(), Height());
  Canvas->Brush->SetColor(clMenu);
  Canvas->FillRect(r);
  DrawEdge(Canvas, &r, EDGE_RAISED, BF_RECT);
}

void TPopupMenuWindow::PaintWindow(TCanvas* Canvas) {
  Canvas->Font->Assign(Font());
  for (int i = 0; i < FItems->Count(); ++i) {
    TMenuItem* item = FItems->Items(i);
    const TRect r = ItemRect(i);
    if (r.IsEmpty()) continue;
    if (item->IsLine()) {
      // A strip two pixels high in the middle of the row: height 8 at top 20 gives 23 to 25.
      TRect line(r.Left + 1, r.Top + r.Height() / 2 - 1, r.Right - 1, r.Top + r.Height() / 2 + 1);
      DrawEdge(Canvas, &line, EDGE_ETCHED, BF_TOP);
      continue;
    }
    const bool hot = i == FHot;
    Canvas->Brush->SetColor(hot ? clHighlight : clMenu);
    Canvas->FillRect(r);
    TColor text = hot ? clHighlightText : clMenuText;
    // Set last, so a disabled item stays grey on the highlight colour as well.
    if (!item->Enabled()) text = clGrayText;
    Canvas->Font->SetColor(text);
    Canvas->Font->SetStyle(item->Default() ? TFontStyles{fsBold} : TFontStyles{});
    Canvas->Brush->SetStyle(bsClear);
    if (item->Checked()) {
      TRect check(r.Left, r.Top, r.Left + kTextLeft, r.Bottom);
      Canvas->Pen->SetColor(text);
      // The tick runs from (5, 7) down to (7, 9) and up to (12, 4) within the row; the second
      // pass, one pixel lower, thickens it.
      const int cx = check.Left + 5, cy = check.Top + 9;
      for (int d = 0; d < 2; ++d) {
        Canvas->MoveTo(cx, cy - 2 + d);
        Canvas->LineTo(cx + 2, cy + d);
        Canvas->LineTo(cx + 7, cy - 5 + d);
      }
    }
    const TItemText caption = SplitCaption(item->Caption());
    // Text and shortcut share this rectangle, aligned left and right; the gap counted in MenuSize
    // keeps them apart.
    TRect tr(r.Left + kTextLeft, r.Top, r.Right - kTextRight, r.Bottom);
    DrawText(Canvas, caption.Text, -1, &tr, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
    if (!caption.Shortcut.empty())
      DrawText(Canvas, caption.Shortcut, -1, &tr,
               DT_SINGLELINE | DT_VCENTER | DT_RIGHT | DT_NOPREFIX);
    // The text needed a clear brush; the next row's fill needs a solid one.
    Canvas->Brush->SetStyle(bsSolid);
  }
}
