// Shared by the controls tests: a fresh headless backend and application per test, a form to
// put controls on, and a probe control that records what happens to it.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/forms/Forms.h"

using Log = std::vector<std::string>;

// The application is reset before the backend is installed and again in TearDown, which googletest
// also runs after a failed ASSERT. A derived fixture with its own SetUp must call this one, or hb
// stays null.
class HostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Application->Reset();
    hb = &backend::InstallHeadlessBackend();
  }
  void TearDown() override { Application->Reset(); }

  // A shown form with its outer top-left at (left, top).
  TForm* MakeForm(int left = 100, int top = 100, int width = 300, int height = 200) {
    auto* f = new TForm(Application);
    f->SetBounds(left, top, width, height);
    f->Show();
    // Handles what showing the form has queued, so that it does not mix with the traffic a test
    // goes on to cause.
    Application->ProcessMessages();
    return f;
  }
  // Screen point of a control's client point.
  static TPoint At(TControl* c, int x, int y) { return c->ClientToScreen({x, y}); }
  // Takes client coordinates and maps them through At, because the backend clicks at screen
  // points. The messages are processed before returning, so a test can check the log right after
  // the call.
  void Click(TControl* c, int x, int y) {
    TPoint p = At(c, x, y);
    hb->Click(p.x, p.y);
    Application->ProcessMessages();
  }

  backend::HeadlessBackend* hb = nullptr;
};

// A windowed control that logs its mouse, key and focus traffic and paints a solid colour.
class TProbe : public TCustomControl {
 public:
  TProbe(TComponent* Owner, Log* L, const std::string& Tag)
      : TCustomControl(Owner), log(L), tag(Tag) {}
  Log* log;
  std::string tag;
  int paints = 0;
  LRESULT dialogCode = 0;
  // When set, VK_RETURN arriving as CM_DIALOGKEY is logged as DialogEnter and answered with 1;
  // otherwise it goes on to the base class.
  bool takeEnter = false;

  void Note(const std::string& s) { log->push_back(tag + ":" + s); }
  void Click() override {
    Note("Click");
    TCustomControl::Click();
  }
  // Unlike Click, this ends at the note and does not call the base class.
  void DblClick() override { Note("DblClick"); }
  void DefaultHandler(TMessage& m) override {
    // Shows that a key press got as far as default handling. The key code is written in decimal,
    // so VK_RETURN gives "Default 13".
    if (m.Msg == WM_KEYDOWN) Note("Default " + std::to_string(m.WParam));
    TCustomControl::DefaultHandler(m);
  }
  void Dispatch(TMessage& m) override {
    switch (m.Msg) {
      case CM_MOUSEENTER:
        Note("Enter");
        break;
      case CM_MOUSELEAVE:
        Note("Leave");
        break;
      case WM_GETDLGCODE:
        m.Result = dialogCode;
        return;
      case CM_DIALOGKEY:
        if (takeEnter && m.WParam == VK_RETURN) {
          Note("DialogEnter");
          m.Result = 1;
          return;
        }
        break;
      case CM_DIALOGCHAR:
        // The character in WParam is tested against the probe's own caption; without a match the
        // message goes on to the base Dispatch.
        if (IsAccel(static_cast<Word>(m.WParam), Caption())) {
          Note("Accel");
          m.Result = 1;
          return;
        }
        break;
      default:
        break;
    }
    TCustomControl::Dispatch(m);
  }

 protected:
  void MouseDown(TMouseButton, TShiftState s, int, int) override {
    Note(std::string("Down") + (s.Contains(ssDouble) ? "+dbl" : "") +
         (MouseCapture() ? "+cap" : ""));
  }
  void MouseUp(TMouseButton, TShiftState, int, int) override { Note("Up"); }
  void MouseMove(TShiftState, int, int) override { Note("Move"); }
  void KeyDown(Word& k, TShiftState s) override {
    Note("KeyDown " + std::to_string(k));
    TCustomControl::KeyDown(k, s);
  }
  void KeyPress(char& c) override {
    Note(std::string("KeyPress ") + c);
    TCustomControl::KeyPress(c);
  }
  void KeyUp(Word& k, TShiftState s) override {
    Note("KeyUp " + std::to_string(k));
    TCustomControl::KeyUp(k, s);
  }
  void DoEnter() override { Note("OnEnter"); }
  void DoExit() override { Note("OnExit"); }
  void Paint() override {
    // Counts each call, so comparing the value before and after an action tells whether it caused
    // a repaint.
    ++paints;
    Canvas()->Brush->SetColor(Color());
    Canvas()->FillRect(ClientRect());
  }
};

// The log without pointer moves and enter/leave notes.
inline Log ClicksOnly(const Log& log) {
  Log out;
  // Order is kept: a:Enter, a:Move, a:Down, a:Up comes back as a:Down, a:Up.
  for (auto& s : log)
    if (s.find("Move") == std::string::npos && s.find("Enter") == std::string::npos &&
        s.find("Leave") == std::string::npos)
      out.push_back(s);
  return out;
}

inline TProbe* AddProbe(TWinControl* parent, Log* log, const std::string& tag, TRect r) {
  auto* p = new TProbe(parent, log, tag);
  p->SetParent(parent);
  p->SetBoundsRect(r);
  return p;
}
