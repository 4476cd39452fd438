// Shared by the demo's headless tests: a fresh headless backend and application with Form1 and
// Form2 created from their descriptions, and a driver that plays steps from a 10 ms timer, so
// that they also run inside Form2's modal loop and inside the waits of the close animations.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "app/DemoProgram.h"
#include "app/DemoScript.h"
#include "app/Unit1.h"
#include "app/Unit2.h"
#include "tests/support/TestHost.h"

// Steps played one after the other: each waits until its condition holds, then acts once. A
// watcher, when set, runs on every tick. The driver gives up after kLimitMs of virtual time
// and ends the application, so a test never hangs.
class TStepDriver {
 public:
  static constexpr int kLimitMs = 60000;

  TStepDriver() {
    FTimer = std::make_unique<TTimer>(nullptr);
    FTimer->SetInterval(10);
    FTimer->OnTimer = [this](TObject*) { Tick(); };
  }
  void Then(const char* Name, std::function<bool()> When, std::function<void()> Do) {
    FSteps.push_back({Name, std::move(When), std::move(Do)});
  }
  // Runs the application (Form1 shown) until it ends.
  void Run() { Application->Run(); }
  bool Done() const { return FNext == FSteps.size(); }
  const char* Waiting() const { return Done() ? "" : FSteps[FNext].Name; }
  std::function<void()> Watch;
  int Ticks() const { return FTicks; }

 private:
  struct Step {
    const char* Name;
    std::function<bool()> When;
    std::function<void()> Do;
  };
  void Tick() {
    ++FTicks;
    if (Watch) Watch();
    if (FTicks * 10 > kLimitMs) {
      ADD_FAILURE() << "gave up waiting for: " << Waiting();
      FTimer->SetEnabled(false);
      Application->Terminate();
      return;
    }
    if (!Done() && FSteps[FNext].When()) FSteps[FNext++].Do();
  }

  std::unique_ptr<TTimer> FTimer;
  std::vector<Step> FSteps;
  std::size_t FNext = 0;
  int FTicks = 0;
};

class DemoTest : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    RegisterDemoClasses();
    Application->CreateForm(Form1);
    Application->CreateForm(Form2);
  }
  void TearDown() override {
    HostTest::TearDown();
    Form1 = nullptr;
    Form2 = nullptr;
  }

  // These inject only: the steps run inside the loop, which handles what they inject.
  void ClickAt(TControl* Control, int X, int Y) {
    const TPoint p = At(Control, X, Y);
    hb->AdvanceClock(1000);  // never the second half of a double click
    hb->Click(p.x, p.y);
  }
  void ClickMiddle(TControl* Control) {
    ClickAt(Control, Control->Width() / 2, Control->Height() / 2);
  }
  // One arrow of an up-down: the upper half steps up, the lower half down.
  void ClickArrow(TUpDown* UpDown, bool Up) {
    ClickAt(UpDown, UpDown->Width() / 2, Up ? UpDown->Height() / 4 : UpDown->Height() * 3 / 4);
  }
  void ClickCloseBox(TCustomForm* Form) {
    const TPoint p = CloseBoxPoint(Form);
    hb->AdvanceClock(1000);
    hb->Click(p.x, p.y);
  }
};
