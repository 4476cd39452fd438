#include "components/date_time_editor/EditTime.h"

#include <utility>

#include "platform/graphics/GraphicsRegistration.h"
#include "platform/stdctrls/StdCtrlsRegistration.h"
#include "platform/streaming/Published.h"

namespace {

// The character that the "Symbol" face draws as a return arrow.
constexpr char kReturnArrow = '\xBF';

// EConvertError for a value that is not finite or shows no date in the years 1 to 9999.
void RequireYears1To9999(TDateTime Value) {
  Word y, m, d;
  DecodeDate(Value, y, m, d);
}

// Later in the shown date and time (before 30 December 1899 the double runs the other way
// within a day).
bool Later(TDateTime A, TDateTime B) {
  return edit_time::ToTimeLine(A) > edit_time::ToTimeLine(B);
}

}  // namespace

TEditTime::TEditTime(TComponent* AOwner) : TCustomPanel(AOwner) {
  FDateTime = 0;
  FMaxDateTime = 0;
  FTextFont = std::make_unique<TFont>();

  // Plain stores: no setter runs, so the edit keeps its own colour until SetColor.
  FMinuteStep = 1;
  FChangeNext = true;
  FFormat = "ddddd t";
  FStartQuarterHour = false;
  FStartHour = false;
  FStartDay = false;
  FStartPast = true;
  FSpinWidth = 15;
  FColor = clBtnFace;
  FBtnNow = true;
  FBtnNowWidth = 15;
  FChangeTyp = CH_TAG;

  FSavedWndProc = WindowProc;
  WindowProc = [this](TMessage& Message) { wndProc(Message); };

  SetTag(-1);
  // The caption stays empty: the panel's name does not become its text.
  FControlStyle >> csSetCaption;
  SetCaption("");
  SetWidth(160);

  Edit1 = new TEdit(this);
  Edit1->SetParent(this);

  UpDown1 = new TUpDown(this);
  UpDown1->SetParent(this);
  UpDown1->SetIncrement(1);
  UpDown1->SetPosition(0);
  UpDown1->SetMin(-32000);
  UpDown1->SetMax(32000);

  ButtonNow = new TButton(this);
  ButtonNow->SetParent(this);
  ButtonNow->Font()->SetName("Symbol");
  ButtonNow->SetCaption(AnsiString(1, kReturnArrow));
  ButtonNow->SetVisible(false);
  ButtonNow->OnClick = [this](TObject* Sender) { ButtonNowClick(Sender); };

  UpDown1->SetWidth(FSpinWidth);
  Edit1->SetTop(0);
  Edit1->SetLeft(0);
  SetHeight(Edit1->Height());
  Edit1->SetWidth(Width() - UpDown1->Width());
  UpDown1->SetTop(0);
  UpDown1->SetHeight(Height());
  UpDown1->SetLeft(Edit1->Width());

  UpDown1->OnClick = [this](TObject* Sender, TUDBtnType Button) { UpDown1Click(Sender, Button); };
  UpDown1->OnEnter = [this](TObject* Sender) { UpDown1Enter(Sender); };

  FDateTime = Now();
  Edit1->SetText(FormatDateTime(FFormat, FDateTime));
  Edit1->SetReadOnly(true);

  Edit1->OnClick = [this](TObject* Sender) { EditClick(Sender); };
  Edit1->OnKeyUp = [this](TObject* Sender, Word& Key, TShiftState Shift) {
    Edit1KeyUp(Sender, Key, Shift);
  };
  Edit1->OnKeyDown = [this](TObject* Sender, Word& Key, TShiftState Shift) {
    Edit1KeyDown(Sender, Key, Shift);
  };
  Edit1->OnKeyPress = [this](TObject* Sender, char& Key) { Edit1KeyPress(Sender, Key); };
  Edit1->OnExit = [this](TObject* Sender) { Edit1Exit(Sender); };
  Edit1->OnEnter = [this](TObject* Sender) { Edit1Enter(Sender); };

  Edit1->Font()->Assign(FTextFont.get());
}

TEditTime::~TEditTime() {
  WindowProc = FSavedWndProc;
  // The children go while the editor is whole; each one's removal clears its pointer
  // (Notification), so whatever Reset released already is not freed twice.
  DestroyComponents();
}

void TEditTime::Reset() {
  delete std::exchange(Edit1, nullptr);
  delete std::exchange(UpDown1, nullptr);
  delete std::exchange(ButtonNow, nullptr);
  FTextFont.reset();
}

void TEditTime::Notification(TComponent* AComponent, TOperation Operation) {
  TCustomPanel::Notification(AComponent, Operation);
  if (Operation != opRemove) return;
  if (AComponent == Edit1) Edit1 = nullptr;
  if (AComponent == UpDown1) UpDown1 = nullptr;
  if (AComponent == ButtonNow) ButtonNow = nullptr;
}

// --- value ------------------------------------------------------------------------------------

TDateTime TEditTime::GetDate() {
  using edit_time::FormattedNumber;
  return EncodeDate(static_cast<Word>(FormattedNumber("yyyy", FDateTime)),
                    static_cast<Word>(FormattedNumber("m", FDateTime)),
                    static_cast<Word>(FormattedNumber("d", FDateTime)));
}

TDateTime TEditTime::GetTime() {
  using edit_time::FormattedNumber;
  return EncodeTime(static_cast<Word>(FormattedNumber("h", FDateTime)),
                    static_cast<Word>(FormattedNumber("n", FDateTime)),
                    static_cast<Word>(FormattedNumber("s", FDateTime)), 0);
}

void TEditTime::RefreshText() {
  if (Edit1 == nullptr) return;
  const AnsiString text = FormatDateTime(FFormat, FDateTime);
  Edit1->SetReadOnly(false);
  Edit1->SetText(text);
  Edit1->SetReadOnly(true);
}

void TEditTime::FireChangeIfNot(TDateTime Old) {
  if (OnChange && FDateTime != Old) OnChange(this);
}

void TEditTime::SetDateTime(TDateTime Value) {
  RequireYears1To9999(Value);
  if (Edit1 == nullptr) return;
  const TDateTime old = FDateTime;
  FDateTime = Value;
  RefreshText();
  SetStartTime();
  FireChangeIfNot(old);
}

void TEditTime::SetMaxDateTime(TDateTime Value) {
  if (Value != 0) RequireYears1To9999(Value);
  FMaxDateTime = Value;
  if (Value == 0 || Edit1 == nullptr || !Later(FDateTime, Value)) return;
  FDateTime = Value;
  RefreshText();
  if (OnChange) OnChange(this);
  Repaint();
}

void TEditTime::SetStartTime() {
  if (Edit1 == nullptr) return;
  const TDateTime old = FDateTime;
  FDateTime = edit_time::StartTimeRounded(
      FDateTime,
      {.QuarterHour = FStartQuarterHour, .Hour = FStartHour, .Day = FStartDay, .Past = FStartPast});
  RefreshText();
  FireChangeIfNot(old);
}

// --- the word under the caret -------------------------------------------------------------------

int TEditTime::GetWortIndex() {
  if (Edit1 == nullptr) return 0;
  return edit_time::GetWortIndex(FormatDateTime(FFormat, FDateTime), Edit1->SelStart());
}

AnsiString TEditTime::GetWortAusFormat(TDateTime x, int n) {
  return edit_time::GetWortAusFormat(FFormat, x, n);
}

void TEditTime::GetCHTyp() {
  if (Edit1 == nullptr) return;
  FChangeTyp = edit_time::GetCHTyp(FFormat, FDateTime, Edit1->SelStart(), FChangeTyp);
}

TDateTime TEditTime::ChangeMonth(TDateTime x, int k) {
  return edit_time::ChangeMonth(x, k);
}

int TEditTime::holeJahrestageAbschnitt(TDateTime x) {
  return edit_time::holeJahrestageAbschnitt(x);
}

// --- steps ------------------------------------------------------------------------------------

void TEditTime::CSpinButtonUpClick(TObject*) {
  Step(true);
}

void TEditTime::CSpinButtonDownClick(TObject*) {
  Step(false);
}

void TEditTime::Step(bool Up) {
  if (Edit1 == nullptr) return;
  const int caret = Edit1->SelStart();
  const TDateTime old = FDateTime;
  TDateTime next = old;
  if (FChangeNext) {
    const std::optional<TDateTime> carried =
        edit_time::CarryingStep(old, FChangeTyp, FMinuteStep, Up);
    if (!carried) return;  // it would leave the years 1 to 9999
    next = *carried;
  } else {
    // Raises for a year below 1 or above 9999, before anything has changed.
    next = edit_time::FieldStep(old, FChangeTyp, FMinuteStep, Up);
  }
  if (Up && FMaxDateTime != 0 && Later(next, FMaxDateTime)) next = FMaxDateTime;
  FDateTime = next;
  RefreshText();
  Edit1->SetSelStart(caret);
  FireChangeIfNot(old);
}

// --- layout -----------------------------------------------------------------------------------

void TEditTime::wndProc(TMessage& Message) {
  if (Message.Msg == WM_SIZE || Message.Msg == WM_PAINT) LayoutChildren();
  if (FSavedWndProc)
    FSavedWndProc(Message);
  else
    WndProc(Message);
}

// Edit, spin control and button side by side over the full height, the button (when shown) at
// the right edge. Each child gets its final bounds in one assignment: a detour through other
// bounds would mark the children for another paint, and the next paint would lay them out again.
void TEditTime::LayoutChildren() {
  if (Edit1 == nullptr || UpDown1 == nullptr || ButtonNow == nullptr || !FTextFont) return;
  const int w = Width(), h = Height();
  Edit1->SetFont(FTextFont.get());
  int spinLeft = w - UpDown1->Width();
  if (FBtnNow) {
    ButtonNow->SetBounds(w - FBtnNowWidth, ButtonNow->Top(), FBtnNowWidth, h);
    spinLeft = ButtonNow->Left() - UpDown1->Width();
  } else {
    ButtonNow->SetWidth(0);
  }
  UpDown1->SetBounds(spinLeft, UpDown1->Top(), UpDown1->Width(), h);
  Edit1->SetBounds(Edit1->Left(), Edit1->Top(), UpDown1->Left(), h);
  ButtonNow->SetVisible(FBtnNow);
}

// --- input ------------------------------------------------------------------------------------

void TEditTime::EditClick(TObject*) {
  GetCHTyp();
}

void TEditTime::Edit1KeyDown(TObject* Sender, Word& Key, TShiftState Shift) {
  if (OnKeyDown) OnKeyDown(Sender, Key, Shift);
  // The edit never acts on the up and down arrows: they step the value when they go up.
  if (Key == VK_UP) Key = VK_ESCAPE;
  if (Key == VK_DOWN) Key = VK_ESCAPE;
}

void TEditTime::Edit1KeyUp(TObject* Sender, Word& Key, TShiftState Shift) {
  if (OnKeyUp) OnKeyUp(Sender, Key, Shift);
  // The edit has moved the caret by now, so the word is the one the caret went to.
  if (Key == VK_LEFT || Key == VK_RIGHT) GetCHTyp();
  if (Key == VK_UP || Key == VK_OEM_PLUS) CSpinButtonUpClick(Sender);
  if (Key == VK_DOWN || Key == VK_OEM_MINUS) CSpinButtonDownClick(Sender);
  if (Key == VK_ESCAPE) ButtonNowClick(Sender);
}

void TEditTime::Edit1KeyPress(TObject* Sender, char& Key) {
  if (OnKeyPress) OnKeyPress(Sender, Key);
}

void TEditTime::Edit1Exit(TObject* Sender) {
  if (OnExit) OnExit(Sender);
}

void TEditTime::Edit1Enter(TObject* Sender) {
  if (OnEnter) OnEnter(Sender);
}

void TEditTime::UpDown1Click(TObject* Sender, TUDBtnType Button) {
  if (Button == btNext) CSpinButtonUpClick(Sender);
  if (Button == btPrev) CSpinButtonDownClick(Sender);
}

void TEditTime::UpDown1Enter(TObject*) {
  if (UpDown1 != nullptr) UpDown1->SetPosition(0);
}

void TEditTime::ButtonNowClick(TObject*) {
  SetDateTime(Now());
}

// --- published --------------------------------------------------------------------------------

void TEditTime::SetSpinWidth(int Value) {
  FSpinWidth = Value;
  if (UpDown1 != nullptr) UpDown1->SetWidth(Value);
}

void TEditTime::SetStartQuarterHour(bool Value) {
  FStartQuarterHour = Value;
  SetStartTime();
}

void TEditTime::SetStartHour(bool Value) {
  FStartHour = Value;
  SetStartTime();
}

void TEditTime::SetStartDay(bool Value) {
  FStartDay = Value;
  SetStartTime();
}

void TEditTime::SetStartPast(bool Value) {
  FStartPast = Value;
  SetStartTime();
}

void TEditTime::SetBtnNow(bool Value) {
  FBtnNow = Value;
  if (ButtonNow == nullptr) return;
  ButtonNow->SetVisible(Value);
  ButtonNow->SetWidth(ButtonNow->Visible() ? FBtnNowWidth : 0);
  Repaint();
}

void TEditTime::SetBtnNowWidth(int Value) {
  FBtnNowWidth = Value;
  if (ButtonNow == nullptr) return;
  if (ButtonNow->Visible()) ButtonNow->SetWidth(Value);
  Repaint();
}

void TEditTime::SetFormat(const AnsiString& Value) {
  FFormat = Value;
  RefreshText();
}

void TEditTime::SetFont(TFont* Value) {
  if (Value == nullptr || !FTextFont) return;
  FTextFont->Assign(Value);
  if (Edit1 != nullptr) Edit1->SetFont(FTextFont.get());
}

void TEditTime::SetColor(TColor Value) {
  TCustomPanel::SetColor(Value);
  if (Edit1 != nullptr) Edit1->SetColor(Value);
}

// --- registration -----------------------------------------------------------------------------

const TIdentTable& ChangeTypIdents() {
  static const TIdentTable t =
      TIdentTable::Ordinal({"CH_NOTHING", "CH_JAHR", "CH_MONAT", "CH_TAG", "CH_AMPM", "CH_STUNDE",
                            "CH_MINUTE", "CH_SEKUNDE"});
  return t;
}

void RegisterEditTimeClasses() {
  RegisterStdCtrlsClasses();
  // Tag starts at -1 here, so -1 is what is not written; the text font is written once it
  // differs from the default font. Of what the inherited tables hold, the editor keeps the
  // bounds, cursor and hint; Color, Font, Visible and the key and focus events are its own and
  // follow the editor's properties in its order; the rest is not the editor's.
  TPublishClass<TEditTime, TCustomPanel>()
      .Integer("Tag", &TEditTime::Tag, &TEditTime::SetTag, -1)
      .Hide("Align")
      .Hide("Anchors")
      .Hide("Constraints")
      .Hide("DragCursor")
      .Hide("DragKind")
      .Hide("DragMode")
      .Hide("Enabled")
      .Hide("ParentShowHint")
      .Hide("PopupMenu")
      .Hide("ShowHint")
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
      .Hide("Action")
      .Hide("Caption")
      .Hide("Alignment")
      .Hide("BevelInner")
      .Hide("BevelOuter")
      .Hide("BevelWidth")
      .Hide("BorderWidth")
      .Hide("BorderStyle")
      .Hide("FullRepaint")
      .Hide("Locked")
      .Hide("ParentColor")
      .Hide("ParentFont")
      .Hide("Color")
      .Hide("Font")
      .Hide("Visible")
      .Hide("OnEnter")
      .Hide("OnExit")
      .Hide("OnKeyDown")
      .Hide("OnKeyPress")
      .Hide("OnKeyUp")
      .Integer("MinuteStep", &TEditTime::MinuteStep, &TEditTime::SetMinuteStep, 1)
      .Integer("SpinWidth", &TEditTime::SpinWidth, &TEditTime::SetSpinWidth, 15)
      .Boolean("ChangeNext", &TEditTime::ChangeNext, &TEditTime::SetChangeNext, true)
      .Boolean("StartQuarterHour", &TEditTime::StartQuarterHour, &TEditTime::SetStartQuarterHour,
               false)
      .Boolean("StartHour", &TEditTime::StartHour, &TEditTime::SetStartHour, false)
      .Boolean("StartDay", &TEditTime::StartDay, &TEditTime::SetStartDay, false)
      .Boolean("StartPast", &TEditTime::StartPast, &TEditTime::SetStartPast, true)
      .Boolean("BtnNow", &TEditTime::BtnNow, &TEditTime::SetBtnNow, true)
      .Integer("BtnNowWidth", &TEditTime::BtnNowWidth, &TEditTime::SetBtnNowWidth, 15)
      .String("Format", &TEditTime::Format, &TEditTime::SetFormat, "ddddd t")
      .Object("Font", "TFont", &TEditTime::Font,
              [](TEditTime* E) { return E->Font() != nullptr && !E->Font()->Equals(TFont()); })
      .Color("Color", ColorIdents(), &TEditTime::Color, &TEditTime::SetColor, clBtnFace)
      .Boolean("Visible", &TEditTime::Visible, &TEditTime::SetVisible, true)
      .Enum("ChangeTyp", ChangeTypIdents(), &TEditTime::ChangeTyp, &TEditTime::SetChangeTyp, CH_TAG)
      .Event("OnKeyDown", &TEditTime::OnKeyDown)
      .Event("OnKeyUp", &TEditTime::OnKeyUp)
      .Event("OnKeyPress", &TEditTime::OnKeyPress)
      .Event("OnExit", &TEditTime::OnExit)
      .Event("OnEnter", &TEditTime::OnEnter)
      .Event("OnChange", &TEditTime::OnChange);
}
