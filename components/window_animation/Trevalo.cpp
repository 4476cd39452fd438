#include "components/window_animation/Trevalo.h"

#include <algorithm>

#include "platform/rtl/Random.h"
#include "platform/streaming/Published.h"
#include "platform/streaming/StreamingRegistration.h"

using namespace trevalo;

TTrevalo::TTrevalo(TComponent* AOwner) : TComponent(AOwner) {
  Randomize();
  FRegion = nullptr;
  FOwnerForm = dynamic_cast<TForm*>(AOwner);
  if (FOwnerForm != nullptr) FOwnerHandle = FOwnerForm->Handle();
  FTimer = new TTimer(this);
  FTimer->SetEnabled(false);
  FTimer->SetInterval(10);
  FTimer->OnTimer = [this](TObject* Sender) { timerFunction(Sender); };
  FClosing = false;
  FClosed = false;
  FStepsReal = 100.0;
  FAngleStep = 0;
  FSteps = 100;
}

TTrevalo::~TTrevalo() {
  // A run cut short must not leave a live window as a single pixel or half cut away. The
  // owner is asked through its TComponent part: it may be in its own destructor already.
  const bool ownerLive = FOwnerForm != nullptr && Owner() != nullptr &&
                         !Owner()->ComponentState().Contains(csDestroying);
  if (RunInProgress() && ownerLive) SetWindowRgn(FOwnerHandle, nullptr, true);
  delete FTimer;
  FTimer = nullptr;
  if (FRegion != nullptr) DeleteObject(FRegion);
}

bool TTrevalo::RunInProgress() const {
  return FTimer != nullptr && FTimer->Enabled();
}

void TTrevalo::Show() {
  if (FOwnerForm == nullptr) return;
  if (FOwnerForm->WindowState() == wsMinimized || RunInProgress()) return;
  FClosed = false;
  FFormWidth = FOwnerForm->Width();
  FFormHeight = FOwnerForm->Height();
  FHalfWidth = FFormWidth / 2;
  FHalfHeight = FFormHeight / 2;
  SetTypValues();
  if (FRegion != nullptr) DeleteObject(FRegion);
  // A show run starts from one pixel; a close run from the whole window.
  if (!FClosing) SetWindowRgn(FOwnerHandle, CreateRectRgn(0, 0, 1, 1), true);
  FRegion = nullptr;
  FTimer->SetTag(0);
  FTimer->SetEnabled(true);
}

void TTrevalo::Show(int ATyp) {
  SetTyp(ATyp);
  Show();
}

void TTrevalo::ShowLock() {
  if (FOwnerForm == nullptr) return;
  SetWindowRgn(FOwnerHandle, CreateRectRgn(0, 0, 1, 1), true);
}

void TTrevalo::Close() {
  if (FOwnerForm == nullptr) return;
  FClosing = true;
  Show();
  if (!RunInProgress()) {  // minimised: no run could start, so nothing to wait for
    FClosing = false;
    return;
  }
  // Handlers run while we wait and may free this component: check `alive` after every turn of
  // the loop before touching a member. The wait also ends when no run is in progress any more
  // (a handler may have started a show run after the close run ended).
  const TAliveToken alive = AliveToken();
  for (;;) {
    if (IsClosed()) return;
    if (!alive) return;
    // The last tick may have run inside IsClosed(): look again before blocking.
    if (FClosed || !RunInProgress()) return;
    Application->HandleMessage();  // blocks until the next message or timer tick
    if (!alive) return;
  }
}

void TTrevalo::Close(int ATyp) {
  SetTyp(ATyp);
  Close();
}

bool TTrevalo::IsClosed() {
  // Read before the messages run: a handler among them may free this component.
  const bool closed = FClosed;
  if (!closed) Application->ProcessMessages();
  return closed;
}

void TTrevalo::SetTyp(int Value) {
  FTyp = Value < 0 || Value > kTypeCount ? 0 : Value;
}

void TTrevalo::SetSteps(int Value) {
  FSteps = std::clamp(Value, kMinSteps, kMaxSteps);
  FStepsReal = FSteps;
}

void TTrevalo::SetTypValues() {
  FAngleStep = 160.0 / FSteps;
  FRunTyp = FTyp;
  if (FTyp == 0) FRunTyp = Random(kTypeCount) + 1;
  TTypValues values =
      TypValues(FRunTyp, FSteps, FStepsReal, FFormWidth, FFormHeight, FHalfWidth, FHalfHeight);
  FStepX = values.StepX;
  FStepY = values.StepY;
  FAngleStep = values.AngleStep;
}

void TTrevalo::timerFunction(TObject* /*Sender*/) {
  FTimer->SetEnabled(false);
  if (FRegion != nullptr) DeleteObject(FRegion);
  FRegion = nullptr;
  int n = FTimer->Tag() + 1;
  if (FClosing) ++n;

  TRunGeometry run;
  run.RunTyp = FRunTyp;
  run.Growth = {FStepX, FStepY, FAngleStep};
  run.W = FFormWidth;
  run.H = FFormHeight;
  run.W2 = FHalfWidth;
  run.H2 = FHalfHeight;
  FRegion = BuildFrame(run, n, FClosing);
  FTimer->SetTag(n);

  SetWindowRgn(FOwnerHandle, FRegion, true);  // the window takes the region over
  FRegion = nullptr;
  if (n >= FStepsReal) {
    if (FClosing)
      FClosed = true;
    else
      SetWindowRgn(FOwnerHandle, nullptr, true);  // the window is whole again
    FClosing = false;
  } else {
    FTimer->SetEnabled(true);
  }
}

void RegisterTrevaloClasses() {
  RegisterStreamingClasses();  // TComponent's table, which this one extends
  TPublishClass<TTrevalo, TComponent>()
      .Integer("Typ", &TTrevalo::Typ, &TTrevalo::SetTyp, TTrevalo::DefaultTyp)
      .Integer("Steps", &TTrevalo::Steps, &TTrevalo::SetSteps, TTrevalo::DefaultSteps);
}
