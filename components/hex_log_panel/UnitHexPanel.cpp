#include "components/hex_log_panel/UnitHexPanel.h"

#include <algorithm>

#include "platform/controls/ControlsRegistration.h"
#include "platform/stdctrls/StdCtrlsRegistration.h"
#include "platform/streaming/Published.h"

namespace {

constexpr TColor kTopColor = 14211288;  // red, green and blue 216
constexpr TColor kFieldColor = clWhite;
// Cell colours by the parity of the character position: odd, even.
constexpr TColor kTextOdd = 12312063;   // red 255, green 221, blue 187
constexpr TColor kTextEven = 10932991;  // red 255, green 210, blue 166
constexpr TColor kHexOdd = 13233660;    // red 252, green 237, blue 201
constexpr TColor kHexEven = 11461627;   // red 251, green 227, blue 174

// The list sits 67 pixels down and leaves 2 at the bottom.
constexpr int kListTop = 67;
constexpr int kListHeightLess = 69;

TSpeedButton* MakeSpeedButton(THexPanel* Owner, TWinControl* Parent, int Left) {
  auto* button = new TSpeedButton(Owner);
  button->SetParent(Parent);
  button->SetLeft(Left);
  button->SetTop(4);
  return button;
}

}  // namespace

THexPanel::THexPanel(TComponent* AOwner) : TCustomPanel(AOwner) {
  SetWidth(300);
  SetHeight(200);

  FPanelTop = new TPanel(this);
  FPanelTop->SetParent(this);
  FPanelTop->SetAlign(alTop);
  FPanelTop->SetCaption("");
  FPanelTop->SetHeight(31);
  FPanelTop->SetColor(kTopColor);

  FMemoRuler = new TMemo(this);
  FMemoRuler->SetParent(this);
  FMemoRuler->Font()->SetName("Courier");
  FMemoRuler->SetReadOnly(true);
  FMemoRuler->SetEnabled(false);
  FMemoRuler->SetBounds(2, 35, Width() - 2, 32);
  FMemoRuler->SetWordWrap(false);

  FListBox = new TListBox(this);
  FListBox->SetParent(this);
  FListBox->Font()->SetName("Courier");
  FListBox->SetBounds(2, kListTop, Width() - 4, ListHeight());
  FSavedListBoxWndProc = FListBox->WindowProc;
  FListBox->WindowProc = [this](TMessage& Message) { WndProcListBoxReceive(Message); };
  FListBox->OnDrawItem = [this](TWinControl* Control, int Index, TRect Rect,
                                TOwnerDrawState State) {
    ListBoxDrawItem(Control, Index, Rect, State);
  };
  FListBox->SetStyle(lbOwnerDrawFixed);

  FLines = std::make_unique<THexLogLines>(FListBox->Items());

  FBASCII = MakeSpeedButton(this, FPanelTop, 4);
  FBASCII->SetCaption("A");
  FBASCII->SetGroupIndex(1);
  FBASCII->OnClick = [this](TObject* Sender) { BASCIIOnClick(Sender); };
  FBASCII->SetEnabled(false);

  FBHex = MakeSpeedButton(this, FPanelTop, FBASCII->Width() + 6);
  FBHex->SetGroupIndex(1);
  FBHex->SetCaption("H");
  FBHex->OnClick = [this](TObject* Sender) { BHexOnClick(Sender); };
  FBASCII->SetDown(true);

  FButtonClear = MakeSpeedButton(this, FPanelTop, 0);
  FButtonClear->SetLeft(Width() - FButtonClear->Width() - 6);
  FButtonClear->SetHint("Clear");
  FButtonClear->SetShowHint(true);
  FButtonClear->OnClick = [this](TObject* Sender) { SpeedButtonClearOnClick(Sender); };
  FButtonClear->Glyph()->LoadFromResourceName("TRASH");

  FButtonSave = MakeSpeedButton(this, FPanelTop, 0);
  FButtonSave->SetLeft(FButtonClear->Left() - FButtonSave->Width() - 4);
  FButtonSave->SetHint("Save");
  FButtonSave->SetShowHint(true);
  FButtonSave->OnClick = [this](TObject* Sender) { SpeedButtonSaveOnClick(Sender); };
  FButtonSave->Glyph()->LoadFromResourceName("SAVE");

  FScrollBarSigns = new TScrollBar(this);
  FScrollBarSigns->SetParent(FPanelTop);
  FScrollBarSigns->SetBounds(FBHex->Left() + FBHex->Width() + 10, 4, 120, FBHex->Height());
  FScrollBarSigns->SetMin(10);
  FScrollBarSigns->SetMax(170);
  FScrollBarSigns->SetLargeChange(20);
  FScrollBarSigns->SetSmallChange(10);
  FScrollBarSigns->SetPosition(MaxChars());
  AttachScrollBar();
  FScrollBarSigns->SetShowHint(true);
  FScrollBarSigns->SetHint(IntToStr(FScrollBarSigns->Position()));

  FSavedWndProc = WindowProc;
  WindowProc = [this](TMessage& Message) { WndProcReceive(Message); };
}

THexPanel::~THexPanel() {
  WindowProc = FSavedWndProc;
  FListBox->WindowProc = FSavedListBoxWndProc;
  // The children go while the panel is still whole: none of their events can reach a panel
  // that is half destroyed.
  DestroyComponents();
}

// ---- view --------------------------------------------------------------------------------

void THexPanel::SetListBoxText(TObject* Sender) {
  FLines->ConvertLines(Sender == FBASCII ? hvText : hvHex);
}

// Both lines as the memo's whole text: no line break after the last one, so that no empty
// third row scrolls the numbers out of the two rows the memo shows. The new text starts at the
// left, so the ruler is put back in step with the list.
void THexPanel::ShowRuler(const THexRulerLines& Ruler) {
  FMemoRuler->SetText(Ruler.Numbers + "\r\n" + Ruler.Marks);
  SyncRulerToList();
}

void THexPanel::RedrawRuler(bool TextView) {
  if (TextView)
    BASCIIOnClick(nullptr);
  else
    BHexOnClick(nullptr);
}

void THexPanel::BASCIIOnClick(TObject* Sender) {
  ShowView(hvText, Sender);
}

void THexPanel::BHexOnClick(TObject* Sender) {
  ShowView(hvHex, Sender);
}

void THexPanel::ShowView(THexView View, TObject* Sender) {
  const bool text = View == hvText;
  ShowRuler(text ? TextViewRuler(PrefixWidth(), MaxChars())
                 : HexViewRuler(PrefixWidth(), MaxChars()));
  if (Sender == nullptr) return;
  SetExtent(text ? eoTextClick : eoHexClick, text);
  FLines->SetView(View);
  SetListBoxText(Sender);
  FBASCII->SetEnabled(!text);
  FBHex->SetEnabled(text);
}

// ---- horizontal extent and scrolling -----------------------------------------------------

int THexPanel::CharWidth() const {
  TCanvas measure;
  measure.Font->Assign(FListBox->Font());
  return measure.TextWidth("O");
}

void THexPanel::SetExtent(TExtentOccasion Occasion, bool TextView) {
  const int m = MaxChars();
  const int w = PrefixWidth();
  int chars = 0;
  switch (Occasion) {
    case eoResize:
      chars = TextView ? m + w + 1 : 3 * m + w;
      break;
    case eoTextClick:
      chars = m + w + 2;
      break;
    case eoHexClick:
      chars = 3 * m + w + 1;
      break;
    case eoChange:
      chars = TextView ? m + w + 1 : 3 * m + w + 1;
      break;
  }
  const int extent = CharWidth() * chars;
  // Setting the extent repaints the list, so an unchanged one is not set again (this also runs
  // while the list paints).
  if (FListBox->Perform(LB_GETHORIZONTALEXTENT) != extent)
    FListBox->Perform(LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(extent), 0);
  // A narrower extent may have moved the list back.
  SyncRulerToList();
}

void THexPanel::SyncRulerToList() {
  if (!FListBox->HandleAllocated()) return;
  TScrollInfo info;
  info.fMask = SIF_POS;
  if (!GetScrollInfo(FListBox->Handle(), SB_HORZ, &info)) return;
  FMemoRuler->Perform(WM_HSCROLL, MAKEWPARAM(SB_THUMBTRACK, info.nPos), 0);
}

// ---- scroll bar and setters --------------------------------------------------------------

void THexPanel::AttachScrollBar() {
  FScrollBarSigns->OnChange = [this](TObject* Sender) { ScrollBarSignsOnChange(Sender); };
}

void THexPanel::ScrollBarSignsOnChange(TObject*) {
  ApplyScrollBar(false);
}

void THexPanel::ApplyScrollBar(bool Force) {
  FScrollBarSigns->OnChange = nullptr;
  FScrollBarSigns->SetPosition((FScrollBarSigns->Position() + 9) / 10 * 10);
  if (Force || FScrollBarSigns->Position() != MaxChars()) {
    ApplyMaxChars(FScrollBarSigns->Position());
    const bool textView = FBHex->Enabled();
    RedrawRuler(textView);
    SetExtent(eoChange, textView);
  }
  AttachScrollBar();
  FScrollBarSigns->SetHint(IntToStr(FScrollBarSigns->Position()));
}

void THexPanel::SetMaxChars(int Value) {
  if (ComponentState().Contains(csLoading)) FLoadedMaxChars = Value;
  ApplyMaxChars(Value);
}

void THexPanel::ApplyMaxChars(int Value) {
  FLines->SetMaxChars(Value);
  // A value the bar does not show (set in code, or above the limit for the prefix width)
  // becomes the bar's position and its highest value.
  if (FScrollBarSigns->Position() == MaxChars()) return;
  FScrollBarSigns->SetMax(MaxChars());
  FScrollBarSigns->SetPosition(MaxChars());
  ApplyScrollBar(true);
}

void THexPanel::SetPrefixWidth(int Value) {
  if (!FLines->SetPrefixWidth(Value)) return;
  FScrollBarSigns->SetMax(MaxChars());
  FScrollBarSigns->SetPosition(MaxChars());
  ApplyScrollBar(true);
  FMemoRuler->Invalidate();
  FListBox->Invalidate();
}

void THexPanel::SetAddAtTop(bool Value) {
  if (!FLines->SetAddAtTop(Value)) return;
  ApplyMaxChars(FScrollBarSigns->Position());
  const bool textView = FBHex->Enabled();
  RedrawRuler(textView);
  SetExtent(eoChange, textView);
}

// A MaxChars read before the PrefixWidth that allows it is applied again once all is read.
void THexPanel::Loaded() {
  TCustomPanel::Loaded();
  if (FLoadedMaxChars >= 0 && FLoadedMaxChars != MaxChars()) ApplyMaxChars(FLoadedMaxChars);
  FLoadedMaxChars = -1;
}

// ---- window procedure hooks --------------------------------------------------------------

// The ruler is as wide as the list less its vertical scroll bar, so that it shows what the
// list's client area shows and can scroll as far.
int THexPanel::RulerWidth() const {
  const int frame = FListBox->BorderStyle() == bsSingle ? 4 : 0;
  return std::min(FListBox->Width(), FListBox->ClientWidth() + frame);
}

int THexPanel::ListHeight() const {
  return std::max(0, Height() - kListHeightLess);
}

void THexPanel::LayOut() {
  FListBox->SetWidth(std::max(0, ClientWidth() - 4));
  FListBox->SetHeight(ListHeight());
  FMemoRuler->SetWidth(RulerWidth());
  FButtonClear->SetLeft(ClientWidth() - FButtonClear->Width() - 6);
  FButtonSave->SetLeft(FButtonClear->Left() - FButtonSave->Width() - 4);
  SetExtent(eoResize, FBASCII->Down());
}

void THexPanel::WndProcReceive(TMessage& Message) {
  switch (Message.Msg) {
    case WM_CREATE:
      // The first ruler, of the view the buttons show (a view chosen before the window was
      // made keeps its own ruler).
      RedrawRuler(FBASCII->Down());
      break;
    case WM_SIZE:
      LayOut();
      break;
    default:
      break;
  }
  FSavedWndProc(Message);
}

void THexPanel::WndProcListBoxReceive(TMessage& Message) {
  switch (Message.Msg) {
    case WM_HSCROLL:
      FMemoRuler->Perform(WM_HSCROLL, Message.WParam, Message.LParam);
      FSavedListBoxWndProc(Message);
      // The memo's page is narrower than the list's, so the ruler follows the list's own
      // position rather than the forwarded steps alone.
      SyncRulerToList();
      return;
    case WM_WINDOWPOSCHANGED:
      // Sent once the new bounds are stored; setting the height sends it again.
      if (!FInListBoxPosChanged) {
        FInListBoxPosChanged = true;
        FMemoRuler->SetWidth(RulerWidth());
        FListBox->SetHeight(ListHeight());
        FInListBoxPosChanged = false;
      }
      break;
    case CN_COMMAND:
    case CN_CTLCOLOREDIT:
    case WM_PAINT:
      // The selection notification and the colour message (which nothing sends here, so the
      // paint that would follow it does its work): the ruler follows the list, and the extent
      // fits the present view. New lines may have brought the
      // vertical bar, which narrows the ruler too.
      FMemoRuler->SetWidth(RulerWidth());
      SyncRulerToList();
      SetExtent(eoChange, FBASCII->Down());
      break;
    default:
      break;
  }
  FSavedListBoxWndProc(Message);
}

// ---- drawing -----------------------------------------------------------------------------

void THexPanel::ListBoxDrawItem(TWinControl*, int Index, TRect Rect, TOwnerDrawState State) {
  TCanvas* canvas = FListBox->Canvas();
  const AnsiString line = FListBox->Items()->Strings(Index);
  if (State.Contains(odSelected)) {
    canvas->FillRect(Rect);
    canvas->TextOut(Rect.Left + 1, Rect.Top, line);
    return;
  }
  const int w = canvas->TextWidth("o");
  const int fieldWidth = PrefixWidth() + 1;
  canvas->Brush->SetColor(kFieldColor);
  canvas->FillRect(TRect(Rect.Left, Rect.Top, Rect.Left + w * fieldWidth, Rect.Bottom));
  const AnsiString field = line.substr(0, static_cast<std::size_t>(fieldWidth));
  canvas->TextOut(Rect.Left, Rect.Top, field);
  if (FBASCII->Down())
    DrawTextCells(canvas, line, Rect, fieldWidth);
  else
    DrawHexCells(canvas, line, Rect, fieldWidth);
  // A separator above the first line of an entry.
  if (!Trim(field).empty()) {
    canvas->MoveTo(Rect.Left, Rect.Top);
    canvas->LineTo(Rect.Right, Rect.Top);
  }
}

// One cell of w per character from the field on, to the item's right edge. Cells outside the
// canvas's clip are skipped: they would not change a pixel.
void THexPanel::DrawTextCells(TCanvas* Canvas, const AnsiString& Line, TRect Rect, int FieldWidth) {
  const int w = Canvas->TextWidth("o");
  const TRect clip = Canvas->ClipRect();
  const int n = static_cast<int>(Line.size());
  const int right = std::min(Rect.Right, clip.Right + w);
  for (int i = FieldWidth, x = Rect.Left + w * FieldWidth; x < right; ++i, x += w) {
    if (x + w <= clip.Left) continue;
    Canvas->Brush->SetColor(i % 2 != 0 ? kTextOdd : kTextEven);
    Canvas->FillRect(TRect(x, Rect.Top, x + w, Rect.Bottom));
    if (i < n) Canvas->TextOut(x, Rect.Top, Line.substr(static_cast<std::size_t>(i), 1));
  }
}

// One cell of 3 w per byte, its two digits centred.
void THexPanel::DrawHexCells(TCanvas* Canvas, const AnsiString& Line, TRect Rect, int FieldWidth) {
  const int w = Canvas->TextWidth("o");
  const TRect clip = Canvas->ClipRect();
  const int n = static_cast<int>(Line.size());
  const int right = std::min(Rect.Right, clip.Right + 3 * w);
  for (int i = FieldWidth, x = Rect.Left + w * FieldWidth; x < right; i += 3, x += 3 * w) {
    if (x + 3 * w <= clip.Left) continue;
    Canvas->Brush->SetColor(i % 2 != 0 ? kHexOdd : kHexEven);
    Canvas->FillRect(TRect(x, Rect.Top, x + 3 * w, Rect.Bottom));
    if (i < n) {
      const AnsiString digits = Line.substr(static_cast<std::size_t>(i), 2);
      Canvas->TextOut(x + (3 * w - Canvas->TextWidth(digits)) / 2, Rect.Top, digits);
    }
  }
}

// ---- buttons -----------------------------------------------------------------------------

void THexPanel::SpeedButtonClearOnClick(TObject*) {
  Clear();
}

void THexPanel::SpeedButtonSaveOnClick(TObject*) {
  const std::unique_ptr<TSaveDialog> dialog = std::make_unique<TSaveDialog>(this);
  dialog->SetDefaultExt("txt");
  dialog->SetFilter("Textfile|*.txt");
  if (dialog->Execute()) FListBox->Items()->SaveToFile(dialog->FileName());
}

// ---- registration ------------------------------------------------------------------------

void RegisterHexPanelClasses() {
  // The tables the panel's own chains to and nests (the panel, the speed buttons).
  RegisterStdCtrlsClasses();
  TPublishClass<THexPanel, TCustomPanel>()
      .Integer("MaxChars", &THexPanel::MaxChars, &THexPanel::SetMaxChars, 100)
      .Integer("PrefixWidth", &THexPanel::PrefixWidth, &THexPanel::SetPrefixWidth, 20)
      .Boolean("AddAtTop", &THexPanel::AddAtTop, &THexPanel::SetAddAtTop, true)
      .Integer("MaxLines", &THexPanel::MaxLines, &THexPanel::SetMaxLines, 1000)
      .Object("ButtonSave", "TSpeedButton", &THexPanel::ButtonSave)
      .Object("ButtonClear", "TSpeedButton", &THexPanel::ButtonClear)
      .Enum("Align", AlignIdents(), &TControl::Align, &TControl::SetAlign, alNone)
      // Align follows the log's own properties; the rest of what the inherited tables hold
      // the log does not publish (its caption, colour, font, bevels, tab place and events are
      // the panel's own business).
      .Hide("Align")
      .Hide("Action")
      .Hide("Anchors")
      .Hide("Caption")
      .Hide("Color")
      .Hide("Constraints")
      .Hide("DragCursor")
      .Hide("DragKind")
      .Hide("DragMode")
      .Hide("Enabled")
      .Hide("Font")
      .Hide("ParentColor")
      .Hide("ParentFont")
      .Hide("ParentShowHint")
      .Hide("PopupMenu")
      .Hide("ShowHint")
      .Hide("Visible")
      .Hide("OnCanResize")
      .Hide("OnClick")
      .Hide("OnContextPopup")
      .Hide("OnDblClick")
      .Hide("OnDragDrop")
      .Hide("OnDragOver")
      .Hide("OnEndDock")
      .Hide("OnEndDrag")
      .Hide("OnMouseDown")
      .Hide("OnMouseMove")
      .Hide("OnMouseUp")
      .Hide("OnMouseWheel")
      .Hide("OnResize")
      .Hide("OnStartDock")
      .Hide("OnStartDrag")
      .Hide("TabOrder")
      .Hide("TabStop")
      .Hide("OnEnter")
      .Hide("OnExit")
      .Hide("OnKeyDown")
      .Hide("OnKeyPress")
      .Hide("OnKeyUp")
      .Hide("Alignment")
      .Hide("BevelInner")
      .Hide("BevelOuter")
      .Hide("BevelWidth")
      .Hide("BorderWidth")
      .Hide("BorderStyle")
      .Hide("FullRepaint")
      .Hide("Locked");
}
