// Shared by the controls tests (on the shared host, tests/support/TestHost.h): a probe control
// that records what happens to it.
#pragma once

#include <string>
#include <vector>

#include "tests/support/TestHost.h"

using Log = std::vector<std::string>;

// A windowed control that logs its mouse, key and focus traffic and paints a solid colour.
class TProbe : public TCustomControl {
 public:
  // The log is borrowed, not owned: it must outlive the probe, since each note writes through this
  // pointer. Probes given the same log interleave in it in call order.
  TProbe(TComponent* Owner, Log* L, const std::string& Tag)
      : TCustomControl(Owner), log(L), tag(Tag) {}
  Log* log;
  std::string tag;
  int paints = 0;
  // Handed back as it stands for WM_GETDLGCODE; the base class is not asked.
  LRESULT dialogCode = 0;
  bool takeEnter = false;

  // Entries read tag:event, so a probe tagged a logs a:Click.
  void Note(const std::string& s) { log->push_back(tag + ":" + s); }
  void Click() override {
    Note("Click");
    TCustomControl::Click();
  }
  void DblClick() override { Note("DblClick"); }
  void DefaultHandler(TMessage& m) override {
    if (m.Msg == WM_KEYDOWN) Note("Default " + std::to_string(m.WParam));
    TCustomControl::DefaultHandler(m);
  }
  // Enter and leave are noted and still passed on. The WM_GETDLGCODE answer and a taken dialog key
  // or accelerator return early with Result set, so the base class does not see those.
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
    // The suffixes keep a fixed order, so a double-click press with capture held reads
    // Down+dbl+cap. Capture is sampled while the handler runs.
    Note(std::string("Down") + (s.Contains(ssDouble) ? "+dbl" : "") +
         (MouseCapture() ? "+cap" : ""));
  }
  void MouseUp(TMouseButton, TShiftState, int, int) override { Note("Up"); }
  void MouseMove(TShiftState, int, int) override { Note("Move"); }
  void KeyDown(Word& k, TShiftState s) override {
    // Noted before the base call because k is a reference, which the base class may change.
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
    ++paints;
    Canvas()->Brush->SetColor(Color());
    Canvas()->FillRect(ClientRect());
  }
};

// The log without pointer moves and enter/leave notes.
inline Log ClicksOnly(const Log& log) {
  // Matching is by substring over the whole entry, so a:OnEnter and a:DialogEnter are dropped too,
  // while a:OnExit stays.
  Log out;
  for (auto& s : log)
    if (s.find("Move") == std::string::npos && s.find("Enter") == std::string::npos &&
        s.find("Leave") == std::string::npos)
      out.push_back(s);
  return out;
}

// The parent is passed as the owner as well; the bounds are set only once the probe has its
// parent.
inline TProbe* AddProbe(TWinControl* parent, Log* log, const std::string& tag, TRect r) {
  auto* p = new TProbe(parent, log, tag);
  p->SetParent(parent);
  p->SetBoundsRect(r);
  return p;
}
