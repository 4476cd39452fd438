/*
 * Plays the session from timer ticks. Tick checks the time limit, counts down the current pause
 * and then lets Step do one thing for the current stage; Next sets the following stage and its
 * pause. Waiting stages test their condition again on each tick, and the up-down stages send one
 * click per tick until the position fits.
 */
#include "app/DemoScript.h"

#include "app/Unit1.h"
#include "app/Unit2.h"
#include "platform/forms/Forms.h"

namespace {

// Ticks of rest between the actions, so that the recording shows each state for a moment.
constexpr int kRestTicks = 30;

const char* StageName(int Stage) {
  // In the order of TStage, whose value is the index; Done (8) and GaveUp (9) have no entry and
  // give "nothing".
  static const char* const names[] = {"Form1 to grow",
                                      "UpDown1 to reach the type",
                                      "UpDown2 to reach the steps",
                                      "the click on Button1",
                                      "Form2 to grow",
                                      "the close of Form2",
                                      "Form2 to hide",
                                      "the close of Form1"};
  return Stage >= 0 && Stage < 8 ? names[Stage] : "nothing";
}

}  // namespace

bool FormFullyShown(TCustomForm* Form) {
  return Form->Showing() && !WindowShape(Form->Handle()).has_value();
}

TDemoScript::TDemoScript(backend::HeadlessBackend& Backend, TForm1* Main, TForm2* Advert, int Typ,
                         int Steps)
    : FBackend(Backend), FMain(Main), FAdvert(Advert), FTyp(Typ), FSteps(Steps) {
  FStartMs = FBackend.NowMs();
  FTimer = std::make_unique<TTimer>(nullptr);
  FTimer->SetInterval(10);
  // Captures this, so the script must stay where it is; FTimer is destroyed with it, which ends
  // the calls.
  FTimer->OnTimer = [this](TObject* Sender) { Tick(Sender); };
}

TDemoScript::~TDemoScript() = default;

void TDemoScript::Tick(TObject*) {
  if (FBackend.NowMs() - FStartMs > kTimeLimitMs) {
    // Built before FStage changes, as it names the stage that was being waited for.
    FFailure = AnsiString("gave up waiting for ") + StageName(static_cast<int>(FStage));
    FStage = TStage::GaveUp;
  }
  if (FStage == TStage::Done || FStage == TStage::GaveUp) {
    FTimer->SetEnabled(false);
    if (FStage == TStage::GaveUp) Application->Terminate();
    return;
  }
  // A pause of 30 spends 30 ticks here and acts on the 31st, about 310 ms at 10 ms a tick.
  if (FPause > 0) {
    --FPause;
    return;
  }
  Step();
}

void TDemoScript::Step() {
  switch (FStage) {
    case TStage::WaitMainGrown:
      if (FormFullyShown(FMain)) Next(TStage::SetTyp, kRestTicks);
      break;
    case TStage::SetTyp:
      if (!StepUpDown(FMain->UpDown1, FTyp)) Next(TStage::SetSteps, kRestTicks / 3);
      break;
    case TStage::SetSteps:
      if (!StepUpDown(FMain->UpDown2, FSteps)) Next(TStage::ClickButton, kRestTicks);
      break;
    case TStage::ClickButton:
      ClickAt(FMain->Button1, FMain->Button1->Width() / 2, FMain->Button1->Height() / 2);
      Next(TStage::WaitAdvertGrown, 0);
      break;
    case TStage::WaitAdvertGrown:
      if (FormFullyShown(FAdvert)) Next(TStage::CloseAdvert, kRestTicks * 2);
      break;
    case TStage::CloseAdvert:
      // Taken before the click, while the form is still whole: closing plays its shapes again.
      FStills.push_back({"form2", FBackend.CurrentScene()});
      ClickCloseBox(FAdvert);
      Next(TStage::WaitAdvertGone, 0);
      break;
    case TStage::WaitAdvertGone:
      if (!FAdvert->Visible() && FormFullyShown(FMain)) Next(TStage::CloseMain, kRestTicks);
      break;
    case TStage::CloseMain:
      FStills.push_back({"form1", FBackend.CurrentScene()});
      ClickCloseBox(FMain);
      Next(TStage::Done, 0);
      break;
    // Tick returns before calling Step for Done and GaveUp.
    default:
      break;
  }
}

bool TDemoScript::StepUpDown(TUpDown* UpDown, int Target) {
  int now = UpDown->Position();
  // Only an exact match ends the clicking; a target that the arrows step over would be clicked
  // back and forth until the time limit.
  if (now == Target) return false;
  // The upper half of an up-down is its up arrow, the lower half its down arrow; the click
  // lands a little left or right of the middle in turn.
  int x = UpDown->Width() / 2 + (FClicks % 2 == 0 ? -6 : 6);
  int y = now < Target ? UpDown->Height() / 4 : UpDown->Height() * 3 / 4;
  ClickAt(UpDown, x, y);
  return true;
}

void TDemoScript::ClickAt(TControl* Control, int X, int Y) {
  TPoint p = Control->ClientToScreen(TPoint{X, Y});
  ++FClicks;
  FBackend.Click(p.x, p.y);
}

void TDemoScript::ClickCloseBox(TCustomForm* Form) {
  // Measured from the form's own corner, hence Left and Top rather than ClientToScreen; a box from
  // 100 to 116 is hit at 108.
  TRect box = Form->CloseBoxRect();
  ++FClicks;
  FBackend.Click(Form->Left() + (box.Left + box.Right) / 2,
                 Form->Top() + (box.Top + box.Bottom) / 2);
}

void TDemoScript::Next(TStage Stage, int PauseTicks) {
  FStage = Stage;
  FPause = PauseTicks;
}
