// The scripted session of the headless demo: what a person would do, played on the virtual
// screen with injected input. Once Form1 has grown into view it clicks UpDown1 and UpDown2 up
// or down to the chosen type and steps, clicks Button1, waits until Form2 has grown, closes it
// through its close box, waits until it is gone, and closes Form1 through its close box.
//
// The script is a state machine on a 10 ms timer, so every action goes through the real
// message loop (and the modal loop of Form2) exactly as user input does.
#pragma once

#include <memory>

#include "app/DemoFrames.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/forms/Forms.h"

class TForm1;
class TForm2;
class TUpDown;

class TDemoScript {
 public:
  // A session that gives up (and ends the application) after this much virtual time.
  static constexpr int kTimeLimitMs = 60000;

  TDemoScript(backend::HeadlessBackend& Backend, TForm1* Main, TForm2* Advert, int Typ, int Steps);
  ~TDemoScript();
  TDemoScript(const TDemoScript&) = delete;
  TDemoScript& operator=(const TDemoScript&) = delete;

  // True once the whole session was played; false when it gave up.
  bool Finished() const { return FStage == TStage::Done; }
  // What the session was waiting for when it gave up ("" when it did not).
  const AnsiString& Failure() const { return FFailure; }
  // The screen just before each window was closed, once it had grown ("form2", "form1").
  const std::vector<TDemoStill>& Stills() const { return FStills; }

 private:
  enum class TStage {
    WaitMainGrown,
    SetTyp,
    SetSteps,
    ClickButton,
    WaitAdvertGrown,
    CloseAdvert,
    WaitAdvertGone,
    CloseMain,
    Done,
    GaveUp
  };

  void Tick(TObject* Sender);
  void Step();
  // One arrow click on an up-down towards Target; false when it already holds Target.
  bool StepUpDown(TUpDown* UpDown, int Target);
  void ClickAt(TControl* Control, int X, int Y);
  void ClickCloseBox(TCustomForm* Form);
  void Next(TStage Stage, int PauseTicks);

  backend::HeadlessBackend& FBackend;
  TForm1* FMain;
  TForm2* FAdvert;
  int FTyp;
  int FSteps;
  std::unique_ptr<TTimer> FTimer;
  TStage FStage = TStage::WaitMainGrown;
  int FPause = 0;
  int FClicks = 0;  // alternates the click position so that no two clicks make a double click
  std::int64_t FStartMs = 0;
  AnsiString FFailure;
  std::vector<TDemoStill> FStills;
};

// True when the form is on the screen with its whole rectangle (no animation shape).
bool FormFullyShown(TCustomForm* Form);
