#include "components/folding_panel/Paneldow.h"

#include "platform/controls/MessageLoop.h"
#include "platform/controls/TTimer.h"
#include "platform/stdctrls/StdCtrlsRegistration.h"
#include "platform/streaming/Published.h"

namespace {

// The window messages the panel reacts to.
constexpr UINT kWindowCreated = 1;  // WM_CREATE
constexpr UINT kLeftPress = 513;    // WM_LBUTTONDOWN
constexpr unsigned kLeaveCheckMs = 1000;

}  // namespace

TPanelDown::TPanelDown(TComponent* AOwner) : TPanel(AOwner) {
  // The alignment is still alNone here, so the size is the height.
  SetSize(40);
  if (!Designing()) {
    FTimer1 = new TTimer(this);
    FTimer1->SetEnabled(false);
    FTimer1->SetInterval(kLeaveCheckMs);
    FTimer1->OnTimer = [this](TObject* Sender) { Timer1Timer(Sender); };
  }
  FOldWndProc = WindowProc;
  WindowProc = [this](TMessage& Message) { wndProc(Message); };
}

TPanelDown::~TPanelDown() {
  // The saved procedure goes back first: no message reaches wndProc of a panel in destruction.
  WindowProc = FOldWndProc;
  delete FTimer1;
  FTimer1 = nullptr;
}

void TPanelDown::SetSize(int Value) {
  if (Align() == alLeft || Align() == alRight)
    SetWidth(Value);
  else
    SetHeight(Value);
}

void TPanelDown::SetHeightDown(int Value) {
  FHeightDown = Value;
  if (FIsDown) SetIsDown(true);
}

void TPanelDown::SetHeightUp(int Value) {
  FHeightUp = Value;
  if (!FIsDown) SetIsDown(false);
}

void TPanelDown::SetIsDown(bool Value) {
  FIsDown = Value;
  const TAliveToken alive = AliveToken();  // BeforeDown or BeforeUp may free the panel
  if (Value) {
    if (!Designing() && FCreated) {
      SetCaption(FSavedCaption);
      FCaptionHidden = false;
    }
    if (BeforeDown) BeforeDown(this);
    if (!alive) return;
    SetSize(FHeightDown);
    if (OnDown) OnDown(this);
  } else {
    if (FCaptionHideOnUp && !Designing()) {
      if (!FCaptionHidden) FSavedCaption = Caption();
      SetCaption("");
      FCaptionHidden = true;
    }
    if (BeforeUp) BeforeUp(this);
    if (!alive) return;
    SetSize(FHeightUp);
    if (OnUp) OnUp(this);
  }
}

void TPanelDown::MouseMove(TShiftState Shift, int X, int Y) {
  const TAliveToken alive = AliveToken();  // OnMouseMove or an opening's events may free it
  TPanel::MouseMove(Shift, X, Y);
  if (!alive) return;
  if (FIsDown && !FWaitForClick) SetIsDown(false);
  if (!alive) return;
  // A running timer keeps its beat: enabling it again changes nothing.
  if (FTimer1 != nullptr) FTimer1->SetEnabled(true);
}

void TPanelDown::Timer1Timer(TObject*) {
  TPoint p;
  GetCursorPos(p);
  p = ScreenToClient(p);
  if (p.x >= 0 && p.x <= Width() && p.y >= 0 && p.y <= Height()) return;
  if (FTimer1 != nullptr) FTimer1->SetEnabled(false);
  if (!FIsDown) SetIsDown(true);
}

void TPanelDown::wndProc(TMessage& Message) {
  if (Message.Msg == kWindowCreated && !Designing()) {
    FCreated = true;
    // An open state applied before the window existed holds the caption aside already.
    if (!FCaptionHidden) FSavedCaption = Caption();
  } else if (Message.Msg == kLeftPress && FWaitForClick && !Designing() && FIsDown) {
    const TAliveToken alive = AliveToken();
    SetIsDown(false);
    if (!alive) return;  // an opening's event freed the panel: the press goes nowhere
  }
  if (FOldWndProc) FOldWndProc(Message);
}

void RegisterPaneldowClasses() {
  RegisterStdCtrlsClasses();
  TPublishClass<TPanelDown, TPanel>()
      .Integer("HeightDown", &TPanelDown::HeightDown, &TPanelDown::SetHeightDown, 5)
      .Integer("HeightUp", &TPanelDown::HeightUp, &TPanelDown::SetHeightUp, 40)
      .Boolean("IsDown", &TPanelDown::IsDown, &TPanelDown::SetIsDown, false)
      .Boolean("WaitForClick", &TPanelDown::WaitForClick, &TPanelDown::SetWaitForClick, false)
      .Boolean("CaptionHideOnUp", &TPanelDown::CaptionHideOnUp, &TPanelDown::SetCaptionHideOnUp,
               true)
      .Event("OnUp", &TPanelDown::OnUp)
      .Event("OnDown", &TPanelDown::OnDown)
      .Event("BeforeUp", &TPanelDown::BeforeUp)
      .Event("BeforeDown", &TPanelDown::BeforeDown);
}
