// Shared by the stock-control tests: a fresh headless backend and application per test, a
// shown form to put controls on, and input helpers in a control's client coordinates.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/forms/Forms.h"
#include "platform/stdctrls/StdCtrls.h"

class StdCtrlsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Application->Reset();
    hb = &backend::InstallHeadlessBackend();
    form = new TForm(Application);
    form->SetBounds(100, 100, 420, 320);
    form->Show();
    Pump();
  }
  void TearDown() override { Application->Reset(); }

  template <class T>
  T* Make(int left, int top, int width, int height) {
    auto* c = new T(form);
    c->SetParent(form);
    c->SetBounds(left, top, width, height);
    Pump();
    return c;
  }
  void Pump() { Application->ProcessMessages(); }
  static TPoint At(TControl* c, int x, int y) { return c->ClientToScreen({x, y}); }
  void Click(TControl* c, int x, int y, unsigned mods = 0,
             backend::MouseButton b = backend::MouseButton::Left) {
    const TPoint p = At(c, x, y);
    hb->Click(p.x, p.y, b, mods);
    Pump();
  }
  void Press(TControl* c, int x, int y) {
    const TPoint p = At(c, x, y);
    hb->MoveMouse(p.x, p.y);
    hb->Press();
    Pump();
  }
  void MoveTo(TControl* c, int x, int y) {
    const TPoint p = At(c, x, y);
    hb->MoveMouse(p.x, p.y);
    Pump();
  }
  void Release() {
    hb->Release();
    Pump();
  }
  void Key(int vk, unsigned mods = 0) {
    hb->KeyDown(vk, mods);
    hb->KeyUp(vk, mods);
    Pump();
  }
  void Type(const std::string& text) {
    hb->TypeText(text);
    Pump();
  }
  // Lets Ms of virtual time pass with the loop running (timers tick).
  void RunFor(int Ms) {
    const std::int64_t until = hb->NowMs() + Ms;
    while (hb->NowMs() < until) {
      Pump();
      const int due = NextTimerDueIn();
      if (due < 0 || hb->NowMs() + due > until) {
        hb->AdvanceClock(until - hb->NowMs());
        Pump();
        break;
      }
      WaitMessage();
    }
  }

  backend::HeadlessBackend* hb = nullptr;
  TForm* form = nullptr;
};
